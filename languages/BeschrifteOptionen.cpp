/*
 * Puts the current language's texts on the options window: captions, tab names, box entries and
 * tool tips, then runs the three card loaders. Every helper skips a null widget pointer, so a
 * control missing from the form leaves the others still captioned. When Naht::ersetzt reports this
 * step as taken over, nothing here runs, including the card loaders.
 */
#include "languages/Beschriften.h"

#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

using namespace Texte;

namespace {

// This is the field overload. feld(i) gives the i-th control or null, and a null one is left
// alone.
template <class T>
void beschrifte(const Feld<T>& feld, int i, const QString& text)
{
    if (T* w = feld(i))
        w->setText(text);
}

// This is the single-control overload, with the same null check as the field version.
template <class T>
void beschrifte(T* w, const QString& text)
{
    if (w)
        w->setText(text);
}

// Sets only the tabs both lists have. With five texts on a three-tab bar, tabs 0 to 2 change and
// the other texts are dropped; with fewer texts, the remaining tabs keep their captions.
void tabs(QTabBar* leiste, const QStringList& texte)
{
    if (!leiste)
        return;
    for (int i = 0; i < texte.size() && i < leiste->count(); ++i)
        leiste->setTabText(i, texte.at(i));
}

// Every tool tip gets a trailing space appended to its text.
template <class T>
void tipp(const Feld<T>& feld, int i, const QString& text)
{
    if (T* w = feld(i))
        w->setToolTip(text + u' ');
}
}

void BeschrifteOptionen()
{
    if (Naht::ersetzt("BeschrifteOptionen"))
        return;
    Optionen& o = Optionen::Form();
    // Appended to both font captions below.
    const QString punkte = QStringLiteral("...");

    o.setWindowTitle(sOptionen);
    beschrifte(o.lab_Top, sOptionen);
    tabs(o.tbs_Option, {sAllgemeines, sBild, sBriefkopf, sProtokoll, sGrenzwerte});
    beschrifte(o.bef_OK, QStringLiteral("OK"));
    beschrifte(o.bef_Abbrechen, sAbbrechen);

    beschrifte(o.chk_Nummer, sAutomatischErzeugen);
    beschrifte(o.lab_Kurzzeichen, sKurzzeichenMax3Zeichen);
    beschrifte(o.opt_Betriebsart, 0, sNurCubitalindex);
    beschrifte(o.opt_Betriebsart, 1, sAlleMessungen);
    beschrifte(o.opt_Betriebsart, 2, sOhneHaarlaengenmessung);

    beschrifte(o.lab_, 11, sAufloesungDesScanners);
    // A group box takes its caption through setTitle, not setText, so it is handled here rather
    // than through beschrifte.
    if (QGroupBox* zoom = o.frm_(6))
        zoom->setTitle(QStringLiteral("Zoom"));
    beschrifte(o.opt_Zoom, 1, sOriginalgroesse);
    beschrifte(o.opt_Zoom, 2, QStringLiteral("Zoom x 2"));
    beschrifte(o.opt_Zoom, 3, QStringLiteral("Zoom x 3"));
    beschrifte(o.opt_Zoom, 4, QStringLiteral("Zoom x 4"));
    beschrifte(o.opt_CubiDis, 0, sHantelindex);
    beschrifte(o.opt_CubiDis, 1, sCubitalindexUndDV);
    beschrifte(o.lab_Rasse, 0, sNameViertenBienenrasse);

    beschrifte(o.lab_Überschrift, 0, sBetriebsart);
    beschrifte(o.lab_Überschrift, 1, sNummerDerUntersuchung);
    beschrifte(o.lab_Überschrift, 2, sKurvenform);
    beschrifte(o.lab_Überschrift, 3, sZweiteKurve);
    beschrifte(o.lab_Überschrift, 4, sArbeitsordnerBildDateien);
    beschrifte(o.lab_Überschrift, 5, QStringLiteral("Zoom"));
    beschrifte(o.lab_Überschrift, 6, sPfadDesGrafikprogramms);

    beschrifte(o.lab_Durchsuchen, 1, sDurchsuchen);
    beschrifte(o.lab_Durchsuchen, 3, sDurchsuchen);

    beschrifte(o.lab_Überschrift, 7, sKoerstelle);
    beschrifte(o.lab_Überschrift, 8, sGrafik);

    beschrifte(o.lab_, 2, sName);
    beschrifte(o.lab_, 3, sStrasse);
    beschrifte(o.lab_, 4, sOrt);
    beschrifte(o.lab_, 5, sLinks);
    beschrifte(o.lab_, 6, sOben);
    beschrifte(o.lab_Schrift, 0, sSchrift + punkte);
    beschrifte(o.lab_, 0, sLinks);
    beschrifte(o.lab_, 1, sOben);
    beschrifte(o.lab_Durchsuchen, 2, sDurchsuchen);
    beschrifte(o.chk_Zeilen, sZeilenwechsel);
    // Only option 2 of opt_Verband gets a caption here.
    beschrifte(o.opt_Verband, 2, sAndere);

    beschrifte(o.lab_Überschrift, 9, sZahlDerSeiten);
    beschrifte(o.lab_Überschrift, 10, sDetails);
    beschrifte(o.lab_Schrift, 1, sSchrift + punkte);
    beschrifte(o.opt_Protokoll, 0, sEineSeiteCI);
    beschrifte(o.opt_Protokoll, 1, sZweiSeitenCIKorrelation);
    beschrifte(o.opt_Datum, 0, sDatumLetztenAenderungLang);
    beschrifte(o.opt_Datum, 1, sDatumLetztenAenderungKurz);
    beschrifte(o.opt_Datum, 2, sDatumHeuteLang);
    beschrifte(o.opt_Datum, 3, sDatumHeuteKurz);
    beschrifte(o.chk_Übersetzen, sProtokollUebersetzen);
    beschrifte(o.chk_Beurteilung, sAutomatischeBeurteilung);
    beschrifte(o.opt_Protokoll, 2, sEineSeiteCIDV);

    beschrifte(o.lab_Überschrift, 11, sCubitalindex);
    beschrifte(o.lab_Überschrift, 12, sPanzerzeichenKurz);
    beschrifte(o.lab_Überschrift, 13, sHaarlaengeKurz);
    beschrifte(o.lab_Überschrift, 14, sFilzbindenKurz);
    beschrifte(o.lab_Überschrift, 15, sPanzerzeichen);
    beschrifte(o.lab_Überschrift, 16, sHaarfarbe);
    beschrifte(o.lab_Überschrift, 17, sCubitalindex);
    beschrifte(o.lab_Überschrift, 18, sKorrelationTitel);
    beschrifte(o.lab_Überschrift, 19, sArbeiterinnen);
    beschrifte(o.lab_Überschrift, 20, sDrohnen);

    tabs(o.tbs_Rasse, {sArbeiterinnen, sDrohnen, sGrenzlinien});

    beschrifte(o.lab_, 23, sKlasse);
    beschrifte(o.lab_, 31, sKlasse);
    beschrifte(o.lab_, 41, sKlasse);
    beschrifte(o.lab_, 34, sNebengipfel);

    // Both mean boxes get the same two entries in the same order.
    Steuer::fuelle(o.cbo_CIMittel(0), {sMittelwertUeber, sMittelwertUnter});
    Steuer::fuelle(o.cbo_CIMittel(1), {sMittelwertUeber, sMittelwertUnter});

    beschrifte(o.lab_Linien, 0, sCubitalindex);
    beschrifte(o.lab_Linien, 1, sHantelindex);
    beschrifte(o.lab_Linien, 2, sDiscoidalverschiebung);
    beschrifte(o.lab_Linien, 3, sCubitalindex);
    beschrifte(o.lab_Linien, 4, sHantelindex);
    beschrifte(o.lab_Linien, 5, sDiscoidalverschiebung);
    beschrifte(o.opt_Linien, 0, sGrenzlinienVorgabe);
    beschrifte(o.opt_Linien, 1, sGrenzlinienEigene);

    // sUnter is the second entry here, and the chart code takes DV index 1 as below.
    Steuer::fuelle(o.cbo_DV(0), {sUeber, sUnter});
    Steuer::fuelle(o.cbo_DV(1), {sUeber, sUnter});

    // chk_Zeilen is a single control, not a field, so it cannot go through tipp; the same trailing
    // space is added by hand.
    if (o.chk_Zeilen)
        o.chk_Zeilen->setToolTip(sZeilenwechselTip + u' ');
    tipp(o.txt_LinksOben, 0, sAbstandLinksMillimeter);
    tipp(o.txt_LinksOben, 1, sAbstandObenMillimeter);
    tipp(o.txt_LinksOben, 2, sAbstandLinksMillimeter);
    tipp(o.txt_LinksOben, 3, sAbstandObenMillimeter);
    tipp(o.lab_Durchsuchen, 1, sMsgOeffnenBeliebigeDateiImOrdner);
    tipp(o.txt_Arbeit, 2, sDateiGrafikEnthaelt);

    // The card loaders run only after every caption above has been set.
    LadenKarte5Arbeiterinnen();
    LadenKarte5Drohnen();
    LadenKarte5Linien();
}
