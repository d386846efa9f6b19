/*
 * Puts the current language's texts onto the main window and opens or ends the translation editor.
 * BeschrifteHG works through four helpers in a fixed order: headings and field labels, toolbar
 * tooltips, menu titles and items, then the worker/drone box. BeschrifteMerkmale labels the
 * feature-input controls of the same window. UebersetzEntladen ends the translation store, which
 * also unloads the editor. UebersetzZeigen creates and loads the store if it is absent, then
 * brings the editor to the front. Each public function returns at once when Naht::ersetzt reports
 * true for its name.
 */
#include "languages/Beschriften.h"

#include "main/HG.h"
#include "main/Merkmalseingabe.h"
#include "main/Variablen.h"
#include "languages/Protokolltexte.h"
#include "languages/Uebersetz.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

using namespace Texte;

namespace {
// Sets the text only when the control exists, so an index for which an accessor returns null is
// skipped rather than dereferenced.
void setze(QLabel* l, const QString& t)
{
    if (l)
        l->setText(t);
}
void setze(QAction* a, const QString& t)
{
    if (a)
        a->setText(t);
}
// Gives toolbar button nr its tooltip; a number with no button is skipped.
void tipp(HG& hg, int nr, const QString& t)
{
    if (QToolButton* k = hg.bef_Toolbar(nr))
        k->setToolTip(t);
}

void kopfUndListen(HG& hg)
{
    setze(hg.lab_Überschrift(0), sErgebnis);
    setze(hg.lab_Überschrift(1), sKoenigin);
    setze(hg.lab_Überschrift(2), sZuechter);
    setze(hg.lab_Überschrift(3), sUntersuchung);
    // Maps lab_(3)..lab_(11) in order through feld[i - 3]: lab_(3) gets sNummer and lab_(11) gets
    // sBegattung; sNummer appears three times, for labels 3, 8 and 9.
    const QString feld[] = {sNummer, sVolk, sBesitzer, sName, sLV, sNummer, sNummer, sJahr, sBegattung};
    for (int i = 3; i <= 11; ++i)
        setze(hg.lab_(i), feld[i - 3]);
    setze(hg.lab_(14), sPanzerzeichen);
    setze(hg.lab_(15), sHaarlaenge);
    setze(hg.lab_(16), sFilzbinden);
    setze(hg.lab_(17), sCubitalindex);
    setze(hg.lab_(18), sHantelindexUndDV);
    // setze has no overload for this control, so the null check is written out here.
    if (hg.opt_Fein(0))
        hg.opt_Fein(0)->setText(sAus);
    setze(hg.lab_Fein, sFeineinstellung);
    setze(hg.lab_Korrel, sKorrelationHIDV);
}

void werkzeugleiste(HG& hg)
{
    tipp(hg, 0, sOeffnen);
    tipp(hg, 2, sMessen);
    tipp(hg, 3, sMesspunkteLoeschen);
    tipp(hg, 4, sKurven);
    tipp(hg, 6, sGrafikprogramm);
    tipp(hg, 8, sKoerperMerkmale);
    tipp(hg, 9, sNeu);
    tipp(hg, 10, sProtokollDrucken);
    tipp(hg, 11, sKorrelationTitel);
    tipp(hg, 12, sMesspunkte);
    tipp(hg, 14, sBildLadenTitel);
    tipp(hg, 15, sErgebnisse);
    // Tooltips 16 and 17 share the preview word and differ only in the page word, joined by one
    // space.
    tipp(hg, 16, sVorschauProtokoll + QStringLiteral(" ") + sSeite1);
    tipp(hg, 17, sVorschauProtokoll + QStringLiteral(" ") + sSeite2);
}

void menues(HG& hg)
{
    // Menu titles are set directly; only the items pass through setze's null check.
    hg.men_Datei_->setTitle(sDatei);
    setze(hg.men_Datei(0), sNeu);
    setze(hg.men_Datei(1), sOeffnen);
    setze(hg.men_Datei(3), sImportieren);
    setze(hg.men_Datei(5), sBildLaden + QStringLiteral("..."));
    setze(hg.men_Datei(6), sGrafikprogramm);
    setze(hg.men_Datei(8), sProtokollDrucken + QStringLiteral("..."));
    setze(hg.men_Datei(9), sVorschauProtokoll + QStringLiteral(" ") + sSeite1);
    setze(hg.men_Datei(10), sVorschauProtokoll + QStringLiteral(" ") + sSeite2);
    setze(hg.men_Datei(14), sBeendenAltF4);
    hg.men_Bearbeiten_->setTitle(sBearbeiten);
    setze(hg.men_Bearbeiten(0), sLetzteMessungLoeschen);
    setze(hg.men_Bearbeiten(5), sAusschneiden);
    setze(hg.men_Bearbeiten(6), sKopieren);
    setze(hg.men_Bearbeiten(7), sEinfuegen);
    setze(hg.men_Bearbeiten(8), sLoeschen);
    setze(hg.men_Bearbeiten(11), sAlleMessungenLoeschen);
    hg.men_Ansicht_->setTitle(sAnsicht);
    setze(hg.men_Ansicht(0), sMessen);
    setze(hg.men_Ansicht(2), sKoerperMerkmale);
    setze(hg.men_Ansicht(3), sKurven);
    setze(hg.men_Ansicht(4), sKorrelation);
    // The zoom submenu's title is set among the view items, and its items follow after them.
    hg.men_Zoom_->setTitle(sZoomBeiMessen);
    setze(hg.men_Ansicht(11), sErgebnisse);
    setze(hg.men_Ansicht(14), sProtokollUebersetzen);
    setze(hg.men_Zoom(1), sOriginalgroesse);
    setze(hg.men_Zoom(2), QStringLiteral("Zoom x 2"));
    setze(hg.men_Zoom(3), QStringLiteral("Zoom x 3"));
    setze(hg.men_Zoom(4), QStringLiteral("Zoom x 4"));
    hg.men_Extras_->setTitle(sExtras);
    hg.men_Sprache_->setTitle(sSprache);
    setze(hg.men_Extras(9), sOptionen + QStringLiteral("..."));
    hg.men_Hilfe_->setTitle(sHilfe);
    setze(hg.men_Hilfe(0), sInhalt);
    setze(hg.men_Hilfe(1), sMesspunkte);
    setze(hg.men_Hilfe(4), sInfo);
}

void kaste(HG& hg)
{
    // Entry 0 is workers and entry 1 is drones, so the selection index follows Haupt::Drohnen; for
    // drones MerkmaleAnzeigen also runs after the selection.
    Steuer::fuelle(hg.cbo_A_D, {sPruefungVonArbeiterinnen, sPruefungVonDrohnen});
    Steuer::waehle(hg.cbo_A_D, Haupt::Drohnen ? 1 : 0);
    if (Haupt::Drohnen)
        MerkmaleAnzeigen();
}
}

void BeschrifteHG()
{
    if (Naht::ersetzt("BeschrifteHG"))
        return;
    HG& hg = HG::Form();
    kopfUndListen(hg);
    werkzeugleiste(hg);
    menues(hg);
    kaste(hg);
}

void BeschrifteMerkmale()
{
    if (Naht::ersetzt("BeschrifteMerkmale"))
        return;
    HG& hg = HG::Form();
    setze(hg.bef_Übernehm, sUebernehmen);
    setze(hg.bef_Lösch, sEntfernen);
    // frm_(0)..frm_(4) take rahmen[i] in order; frames 2 and 3 both get sPanzerzeichen.
    const QString rahmen[] = {sFilzbinden, sHaarlaenge, sPanzerzeichen, sPanzerzeichen, sHaarfarbe};
    for (int i = 0; i <= 4; ++i)
        if (hg.frm_(i))
            hg.frm_(i)->setTitle(rahmen[i]);
    setze(hg.lab_Panzer(5), sPanzerzeichen);
    setze(hg.lab_Filz(0), sFilzbinden);
    setze(hg.lab_Haarlänge(0), sHaarlaenge);
    setze(hg.lab_PanzerD(0), sPanzerzeichen);
    setze(hg.lab_Haarfarbe(0), sHaarfarbe);
    if (hg.opt_Merkmale(0))
        hg.opt_Merkmale(0)->setText(sInListeEintragen);
    if (hg.opt_Merkmale(1))
        hg.opt_Merkmale(1)->setText(sSummenEingeben);
}

void UebersetzEntladen()
{
    if (Naht::ersetzt("UebersetzEntladen"))
        return;
    Uebersetzungsspeicher::Beenden();
}

void UebersetzZeigen()
{
    if (Naht::ersetzt("Übersetz"))
        return;
    // Speicher creates and loads the store when it is missing, and creates the editor hidden; only
    // after that is the editor shown, raised and activated.
    Uebersetzungsspeicher::Speicher();
    Übersetz& editor = Übersetz::Form();
    editor.show();
    editor.raise();
    editor.activateWindow();
}
