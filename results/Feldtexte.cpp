/*
 * Connects the two wing lists of the main window and the picture state to the Feldtexte
 * conversions. List 0 holds the cubital-index lines and list 1 the Hantel lines. Each list
 * function first offers the call to Naht::ersetzt, and only when that does not take it over does
 * it read the list or fill it with the current words.
 */
#include "results/Feldtexte.h"

#include "main/Betriebsart.h"
#include "main/Bild.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "platform/Naht.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QListWidget>

using namespace Haupt;

namespace Feldtexte {

namespace {

QStringList zeilen(const QListWidget* liste)
{
    QStringList l;
    // Collects the item texts in list order.
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

}  // namespace

QString Grafik1(const QString& grafikFeld1, const QString& dpiText, const QString& bildDatei, int zeilen,
                const float* x, const float* y, const QLocale& locale)
{
    if (grafikFeld1.isEmpty())
        return BildEintrag(QString(), zeilen, x, y, locale).mid(1);
    // An unset resolution is written as 8 blanks, so the head keeps its width.
    const QString aufloesung = dpiText.isEmpty() ? QString(8, QLatin1Char(' ')) : dpiText;
    return Grafik1Text(aufloesung, BildEintrag(bildDatei, zeilen, x, y, locale));
}

}  // namespace Feldtexte

QString CIListeText()
{
    QVariant r;
    // When Naht::ersetzt handles the call, r holds the text and the list is not read.
    if (Naht::ersetzt("CIListeText", {}, &r))
        return r.toString();
    return Feldtexte::CIText(Feldtexte::zeilen(HG::Form().Liste(0)), Fluegelrechnung::Woerter::aktuelle());
}

QString HIDVListeText()
{
    QVariant r;
    if (Naht::ersetzt("HIDVListeText", {}, &r))
        return r.toString();
    return Feldtexte::HIDVText(Feldtexte::zeilen(HG::Form().Liste(1)), Fluegelrechnung::Woerter::aktuelle());
}

void CIListeLaden(const QString& Feldtext)
{
    if (Naht::ersetzt("CIListeLaden", {Feldtext}))
        return;
    QListWidget* liste = HG::Form().Liste(0);
    for (const QString& zeile : Feldtexte::CIZeilen(Feldtext, Fluegelrechnung::Woerter::aktuelle()))
        FluegelzeileEinfuegen(liste, zeile);
}

void HIDVListeLaden(const QString& Feldtext)
{
    if (Naht::ersetzt("HIDVListeLaden", {Feldtext}))
        return;
    QListWidget* liste = HG::Form().Liste(1);
    const Feldtexte::HIDVGelesen g = Feldtexte::HIDVZeilen(Feldtext, Fluegelrechnung::Woerter::aktuelle());
    for (const QString& zeile : g.zeilen)
        FluegelzeileEinfuegen(liste, zeile);
    // The operating mode changes only when lines were added: 0 when no record had an index,
    // otherwise 1.
    if (liste->count() > 0)
        BetriebsartSetzen(g.ohneIndex ? 0 : 1);
}

QString Grafik1Aktuell()
{
    const QComboBox* dpi = Optionen::Form().cbo_dpi;
    const GespeicherterBildzustand bild = BildzustandZumSpeichern();
    // With no dpi entry selected (index -1), the empty text becomes 8 blanks in Grafik1.
    return Feldtexte::Grafik1(GrafikFeld[1], dpi->currentIndex() < 0 ? QString() : dpi->currentText(), bild.bildDatei,
                              HG::Form().Liste(0)->count(), bild.x, bild.y);
}
