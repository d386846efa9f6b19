#include "main/Fluegel.h"

#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QListWidget>

using namespace Haupt;

namespace {

// The scan resolution: the leading number of the options' resolution box (0 with none chosen).
double scanAufloesung()
{
    return Fluegelrechnung::aufloesung(Optionen::Form().cbo_dpi->currentText());
}

// The wing's number: for a new wing one more than the last row's, for a repeat its own.
QString fluegelnummer(QListWidget* liste, int FluegelNr)
{
    if (Wiederholen)
        return Zahlen::nullen(FluegelNr, 3);
    const QString letzte = liste->count() > 0 ? liste->item(liste->count() - 1)->text() : QString();
    return Fluegelrechnung::naechsteNummer(letzte);
}
}

void FluegelAuswerten(int FluegelNr)
{
    if (Naht::ersetzt("FluegelAuswerten", {FluegelNr}))
        return;
    HG& hg = HG::Form();
    QListWidget* ciListe = hg.Liste(0);
    QListWidget* hidvListe = hg.Liste(1);
    const Fluegelrechnung::Punkte punkte = Fluegelrechnung::Punkte::aktuelle();
    const Fluegelrechnung::Woerter woerter = Fluegelrechnung::Woerter::aktuelle();

    if (ciListe->count() > 0)
        LetzteZeileWaehlen(ciListe);
    const QString nummer = fluegelnummer(ciListe, FluegelNr);

    FluegelzeileEinfuegen(ciListe, Fluegelrechnung::CIZeile(nummer, punkte, woerter));
    LetzteZeileWaehlen(ciListe);

    const QString hidv =
        Fluegelrechnung::HIDVZeile(nummer, punkte, Betriebsart, ZoomStufe, scanAufloesung(), woerter);
    FluegelzeileEinfuegen(hidvListe, hidv);
    LetzteZeileWaehlen(hidvListe);

    hg.raise();
    hg.activateWindow();
}
