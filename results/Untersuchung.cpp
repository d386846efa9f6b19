#include "results/Untersuchung.h"

#include "charts/Kurven.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Merkmalseingabe.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "record/Protokoll.h"
#include "results/Beedatei.h"
#include "results/DB.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

using namespace Haupt;

namespace {
void kopfLeeren(HG& hg)
{
    for (QLineEdit* e : {hg.txt_UNr, hg.txt_Volk})
        e->setText(QString());
    hg.cbo_Besitzer->setEditText(QString());
    hg.cbo_Name->setEditText(QString());
    for (QLineEdit* e : {hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr})
        e->setText(QString());
    hg.cbo_Begattung->setEditText(QString());
    hg.txt_Ergebnis->setText(QString());
}

void ergebnisseLeeren(HG& hg)
{
    for (int i = 0; i <= 2; ++i)
        hg.Liste(i)->clear();
    hg.txt_ErgebnisPanzer->setText(QString());
    hg.txt_ErgebnisHaar->setText(QString());
    hg.txt_ErgebnisFilz->setText(QString());
    MerkmaleLoeschen();
    MerkmalText.clear();
    AnzahlBienen = 0;
}

// Puts the pointer back to the normal arrow when the import ends, however it ends.
struct ZeigerZurueck {
    ~ZeigerZurueck() { Ablauf::Normalzeiger(); }
};

// The language in force: the ticked item of the language menu (German when none is).
int aktuelleSprache()
{
    HG& hg = HG::Form();
    for (int i : {1, 2})
        if (hg.men_Sprache(i) && hg.men_Sprache(i)->isChecked())
            return i;
    return 0;
}

// Fills the cleared main window with a parsed file: caste and race (their handlers run), the
// panel, the header, the wing lists, the mode and the results.
void importUebernehmen(HG& hg, const Beedatei::Import& d)
{
    Steuer::waehle(hg.cbo_A_D, d.drohnen ? 1 : 0);
    Drohnen = d.drohnen;
    Steuer::waehle(hg.cbo_Rasse, d.rasse);
    MerkmaleAnzeigen();
    const QList<QPair<QWidget*, QString>> kopf = {
        {hg.txt_KNr, d.knr()}, {hg.txt_Jahr, d.jahr()}, {hg.cbo_Name, d.name()},
        {hg.txt_LV, d.lv()}, {hg.txt_ZNr, d.znr()}, {hg.txt_UNr, d.unr()},
        {hg.cbo_Begattung, d.begattung()}, {hg.txt_Volk, d.volk()}, {hg.cbo_Besitzer, d.besitzer()}};
    for (const auto& [feld, text] : kopf)
        Steuer::setzeText(feld, text);
    const Fluegelrechnung::Woerter w = Fluegelrechnung::Woerter::aktuelle();
    for (const QString& z : d.ciZeilen)
        FluegelzeileEinfuegen(hg.Liste(0), Beedatei::CIZeile(z, w));
    for (const QString& z : d.hiZeilen)
        FluegelzeileEinfuegen(hg.Liste(1), Beedatei::HIDVZeile(z, w));
    BetriebsartSetzen(d.betriebsart);
    hg.txt_ErgebnisPanzer->setText(d.ergebnisPanzer);
    hg.txt_ErgebnisHaar->setText(d.ergebnisHaar);
    hg.txt_ErgebnisFilz->setText(d.ergebnisFilz);
    MerkmalText = d.merkmalText();
    AnzahlBienen = d.anzahlBienen;
}

void bildLeeren(HG& hg)
{
    for (int i = 1; i <= 4; ++i)
        GrafikFeld[i].clear();
    for (int i = 0; i <= MaxFluegel; ++i) {
        FluegelX[i] = -1000;
        FluegelY[i] = -1000;
    }
    BildDatei.clear();
    hg.pic_Alle->setAutoRedraw(true);
    hg.pic_Alle->setPicture(QImage());  // the reduced scan is not needed until the next picture
    hg.pic_Alle->Cls();
    hg.pic_Alle->hide();
    hg.pic_Alle->resize(0, 0);
    hg.HScroll->hide();
    hg.VScroll->hide();
}
}

bool NeueUntersuchung(bool Nachfragen)
{
    QVariant weiter;
    if (Naht::ersetzt("NeueUntersuchung", {Nachfragen}, &weiter))
        return !weiter.isValid() || weiter.toBool();
    if (Nachfragen && !UntersuchungSpeichern(false))
        return false;
    HG& hg = HG::Form();
    kopfLeeren(hg);
    ergebnisseLeeren(hg);
    bildLeeren(hg);
    KurvenZeichnen();
    if (MerkmaleNurErgebnis)
        return true;
    MerkmaleNurErgebnis = false;
    AnsichtEinstellen(QStringLiteral("Alle"));
    Ablauf::DoEvents();
    NamenslistenFuellen();
    Geaendert = false;
    BildGeladen = false;
    HinweisAnzeigen(1);
    return true;
}

void UntersuchungLaden()
{
    if (Naht::ersetzt("UntersuchungLaden"))
        return;
    HG::Form().txt_UNr->setText(DB::Form().aktuelleUNr());
    Geaendert = false;
}

bool UntersuchungSpeichern(bool OhneRueckfrage)
{
    QVariant r;
    if (Naht::ersetzt("UntersuchungSpeichern", {OhneRueckfrage}, &r))
        return r.toBool();
    return true;
}

void GrafikPunkteLaden()
{
    if (Naht::ersetzt("GrafikPunkteLaden"))
        return;
}

void ErgebnisseImportieren()
{
    if (Naht::ersetzt("ErgebnisseImportieren"))
        return;
    const ZeigerZurueck zeiger;
    const std::optional<QString> pfad =
        Dateidialog::oeffnen(Texte::sOeffnen, QString(), Texte::sProgrammErgebnisse + QStringLiteral(" (*.Bee)"));
    if (!pfad)
        return;
    const Beedatei::Ergebnis e = Beedatei::liesDatei(*pfad);
    if (!e.ok()) {
        Meldung::zeige(Beedatei::fehlerText(e, *pfad, aktuelleSprache()), Meldung::Symbol::Ausruf,
                       Meldung::Knoepfe::OK, Texte::sImportieren);
        return;
    }
    HinweisAnzeigen(0);
    const bool nurErgebnisVorher = MerkmaleNurErgebnis;
    MerkmaleNurErgebnis = true;
    Ablauf::DoEvents();
    if (!NeueUntersuchung(true)) {
        MerkmaleNurErgebnis = nurErgebnisVorher;
        return;
    }
    importUebernehmen(HG::Form(), e.daten);
    Ablauf::DoEvents();
    AnsichtEinstellen(QStringLiteral("Kurven"));
    Geaendert = true;
    ProtokollZeichnen();
}

void NamenslistenFuellen()
{
    if (Naht::ersetzt("NamenslistenFuellen"))
        return;
}
