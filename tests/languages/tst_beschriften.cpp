// The texts of the main window and the options dialog in each language: a caption table per
// window, the caste selector kept across a relabel, the options' refilled boxes, and the texts
// before any language table has run.
#include "../common/Beschriftungstabelle.h"
#include "../common/Testumgebung.h"

#include "languages/Beschriften.h"
#include "main/HG.h"
#include "main/Merkmalseingabe.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

using namespace Beschriftungstabelle;
using Haupt::Drohnen;
using Haupt::Geaendert;

namespace {
// Literal tail that rows such as File 5, File 8 and Options 9 expect after their slot's text, as
// in sBildLaden followed by "...".
const QString kPunkte = QStringLiteral("...");

// Name a row is reported under, from field and index: n("lab_", 3) gives "lab_(3)".
QString n(const char* feld, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(feld)).arg(i);
}

// Expected captions of the main window. Each row holds a name, the widget, what is compared (text,
// tooltip) and the parts the expected text is built from. Toolbar buttons and menu entries that
// are not listed here get no row.
QList<Zeile> hgZeilen(HG& hg)
{
    QList<Zeile> z;
    const char* ueber[] = {"sErgebnis", "sKoenigin", "sZuechter", "sUntersuchung"};
    for (int i = 0; i <= 3; ++i)
        z << Zeile{n("lab_Überschrift", i), hg.lab_Überschrift(i), Art::Text, {ueber[i]}};
    // Indexed by i - 3: lab_(3) expects sNummer, lab_(8) gives feld[5], sNummer again, and
    // lab_(11) expects sBegattung.
    const char* feld[] = {"sNummer", "sVolk", "sBesitzer", "sName", "sLV", "sNummer", "sNummer", "sJahr", "sBegattung"};
    for (int i = 3; i <= 11; ++i)
        z << Zeile{n("lab_", i), hg.lab_(i), Art::Text, {feld[i - 3]}};
    // Indexed by i - 14: lab_(14) expects sPanzerzeichen, lab_(18) expects sHantelindexUndDV.
    const char* ergebnis[] = {"sPanzerzeichen", "sHaarlaenge", "sFilzbinden", "sCubitalindex", "sHantelindexUndDV"};
    for (int i = 14; i <= 18; ++i)
        z << Zeile{n("lab_", i), hg.lab_(i), Art::Text, {ergebnis[i - 14]}};
    z << Zeile{"opt_Fein(0)", hg.opt_Fein(0), Art::Text, {"sAus"}}
      << Zeile{"lab_Fein", hg.lab_Fein, Art::Text, {"sFeineinstellung"}}
      << Zeile{"lab_Korrel", hg.lab_Korrel, Art::Text, {"sKorrelationHIDV"}};
    // Toolbar 13 has no parts, so its tooltip is expected empty. Toolbars 16 and 17 build theirs
    // from a slot, a literal blank and a page slot.
    const QList<QPair<int, QStringList>> tipps = {
        {0, {"sOeffnen"}}, {2, {"sMessen"}}, {3, {"sMesspunkteLoeschen"}}, {4, {"sKurven"}},
        {6, {"sGrafikprogramm"}}, {8, {"sKoerperMerkmale"}}, {9, {"sNeu"}}, {10, {"sProtokollDrucken"}},
        {11, {"sKorrelationTitel"}}, {12, {"sMesspunkte"}}, {13, {}}, {14, {"sBildLadenTitel"}},
        {15, {"sErgebnisse"}}, {16, {"sVorschauProtokoll", " ", "sSeite1"}},
        {17, {"sVorschauProtokoll", " ", "sSeite2"}}};
    for (const auto& [i, teile] : tipps)
        z << Zeile{n("bef_Toolbar", i), hg.bef_Toolbar(i), Art::Tipp, teile};
    z << Zeile{"men_Datei_", hg.men_Datei_, Art::Text, {"sDatei"}};
    const QList<QPair<int, QStringList>> datei = {
        {0, {"sNeu"}}, {1, {"sOeffnen"}}, {3, {"sImportieren"}}, {5, {"sBildLaden", kPunkte}},
        {6, {"sGrafikprogramm"}}, {8, {"sProtokollDrucken", kPunkte}}, {9, {"sVorschauProtokoll", " ", "sSeite1"}},
        {10, {"sVorschauProtokoll", " ", "sSeite2"}}, {14, {"sBeendenAltF4"}}};
    for (const auto& [i, teile] : datei)
        z << Zeile{n("men_Datei", i), hg.men_Datei(i), Art::Text, teile};
    z << Zeile{"men_Bearbeiten_", hg.men_Bearbeiten_, Art::Text, {"sBearbeiten"}};
    const QList<QPair<int, QStringList>> bearbeiten = {{0, {"sLetzteMessungLoeschen"}}, {5, {"sAusschneiden"}},
                                                       {6, {"sKopieren"}},  {7, {"sEinfuegen"}},
                                                       {8, {"sLoeschen"}},  {11, {"sAlleMessungenLoeschen"}}};
    for (const auto& [i, teile] : bearbeiten)
        z << Zeile{n("men_Bearbeiten", i), hg.men_Bearbeiten(i), Art::Text, teile};
    z << Zeile{"men_Ansicht_", hg.men_Ansicht_, Art::Text, {"sAnsicht"}};
    const QList<QPair<int, QStringList>> ansicht = {{0, {"sMessen"}}, {2, {"sKoerperMerkmale"}}, {3, {"sKurven"}},
                                                    {4, {"sKorrelation"}}, {8, {"sZoomBeiMessen"}},
                                                    {11, {"sErgebnisse"}}, {14, {"sProtokollUebersetzen"}}};
    for (const auto& [i, teile] : ansicht)
        z << Zeile{n("men_Ansicht", i), hg.men_Ansicht(i), Art::Text, teile};
    z << Zeile{"men_Zoom(1)", hg.men_Zoom(1), Art::Text, {"sOriginalgroesse"}};
    // Zoom 2 to 4 are literal parts ("Zoom x 2" and so on), not slots.
    for (int i = 2; i <= 4; ++i)
        z << Zeile{n("men_Zoom", i), hg.men_Zoom(i), Art::Text, {QStringLiteral("Zoom x %1").arg(i)}};
    z << Zeile{"men_Extras_", hg.men_Extras_, Art::Text, {"sExtras"}}
      << Zeile{"men_Extras(7)", hg.men_Extras(7), Art::Text, {"sSprache"}}
      << Zeile{"men_Extras(9)", hg.men_Extras(9), Art::Text, {"sOptionen", kPunkte}}
      << Zeile{"men_Hilfe_", hg.men_Hilfe_, Art::Text, {"sHilfe"}}
      << Zeile{"men_Hilfe(0)", hg.men_Hilfe(0), Art::Text, {"sInhalt"}}
      << Zeile{"men_Hilfe(1)", hg.men_Hilfe(1), Art::Text, {"sMesspunkte"}}
      << Zeile{"men_Hilfe(4)", hg.men_Hilfe(4), Art::Text, {"sInfo"}};
    // The language menu shows each language in its own name, given literally. Français is decoded
    // from UTF-8 because of its ç.
    const char* sprachen[] = {"Deutsch", "English", "Français"};
    for (int i = 0; i <= 2; ++i)
        z << Zeile{n("men_Sprache", i), hg.men_Sprache(i), Art::Text, {QString::fromUtf8(sprachen[i])}};
    return z;
}

// Expected captions of the body-feature panel. frm_(2) and frm_(3) both expect sPanzerzeichen, as
// do lab_Panzer(5) and lab_PanzerD(0).
QList<Zeile> merkmalZeilen(HG& hg)
{
    QList<Zeile> z;
    z << Zeile{"bef_Übernehm", hg.bef_Übernehm, Art::Text, {"sUebernehmen"}}
      << Zeile{"bef_Lösch", hg.bef_Lösch, Art::Text, {"sEntfernen"}};
    const char* rahmen[] = {"sFilzbinden", "sHaarlaenge", "sPanzerzeichen", "sPanzerzeichen", "sHaarfarbe"};
    for (int i = 0; i <= 4; ++i)
        z << Zeile{n("frm_", i), hg.frm_(i), Art::Text, {rahmen[i]}};
    z << Zeile{"lab_Panzer(5)", hg.lab_Panzer(5), Art::Text, {"sPanzerzeichen"}}
      << Zeile{"lab_Filz(0)", hg.lab_Filz(0), Art::Text, {"sFilzbinden"}}
      << Zeile{"lab_Haarlänge(0)", hg.lab_Haarlänge(0), Art::Text, {"sHaarlaenge"}}
      << Zeile{"lab_PanzerD(0)", hg.lab_PanzerD(0), Art::Text, {"sPanzerzeichen"}}
      << Zeile{"lab_Haarfarbe(0)", hg.lab_Haarfarbe(0), Art::Text, {"sHaarfarbe"}}
      << Zeile{"opt_Merkmale(0)", hg.opt_Merkmale(0), Art::Text, {"sInListeEintragen"}}
      << Zeile{"opt_Merkmale(1)", hg.opt_Merkmale(1), Art::Text, {"sSummenEingeben"}};
    return z;
}

// Expected captions of the options dialog, starting with its window title (Art::Titel). Tab rows
// carry a fifth value, the tab index: "tbs_Option tab 1" is index 0.
QList<Zeile> optionenZeilen(Optionen& o)
{
    QList<Zeile> z;
    z << Zeile{"Optionen", &o, Art::Titel, {"sOptionen"}} << Zeile{"lab_Top", o.lab_Top, Art::Text, {"sOptionen"}};
    const char* seiten[] = {"sAllgemeines", "sBild", "sBriefkopf", "sProtokoll", "sGrenzwerte"};
    for (int k = 1; k <= 5; ++k)
        z << Zeile{QStringLiteral("tbs_Option tab %1").arg(k), o.tbs_Option, Art::Text, {seiten[k - 1]}, k - 1};
    z << Zeile{"bef_OK", o.bef_OK, Art::Text, {"OK"}} << Zeile{"bef_Abbrechen", o.bef_Abbrechen, Art::Text, {"sAbbrechen"}}
      << Zeile{"chk_Nummer", o.chk_Nummer, Art::Text, {"sAutomatischErzeugen"}}
      << Zeile{"lab_Kurzzeichen", o.lab_Kurzzeichen, Art::Text, {"sKurzzeichenMax3Zeichen"}};
    const char* art[] = {"sNurCubitalindex", "sAlleMessungen", "sOhneHaarlaengenmessung"};
    for (int i = 0; i <= 2; ++i)
        z << Zeile{n("opt_Betriebsart", i), o.opt_Betriebsart(i), Art::Text, {art[i]}};
    z << Zeile{"lab_(11)", o.lab_(11), Art::Text, {"sAufloesungDesScanners"}}
      << Zeile{"frm_(6)", o.frm_(6), Art::Text, {"Zoom"}}
      << Zeile{"opt_Zoom(1)", o.opt_Zoom(1), Art::Text, {"sOriginalgroesse"}};
    for (int i = 2; i <= 4; ++i)
        z << Zeile{n("opt_Zoom", i), o.opt_Zoom(i), Art::Text, {QStringLiteral("Zoom x %1").arg(i)}};
    z << Zeile{"opt_CubiDis(0)", o.opt_CubiDis(0), Art::Text, {"sHantelindex"}}
      << Zeile{"opt_CubiDis(1)", o.opt_CubiDis(1), Art::Text, {"sCubitalindexUndDV"}}
      << Zeile{"lab_Rasse(0)", o.lab_Rasse(0), Art::Text, {"sNameViertenBienenrasse"}};
    const QList<QPair<int, QStringList>> ueber = {
        {0, {"sBetriebsart"}}, {1, {"sNummerDerUntersuchung"}}, {2, {"sKurvenform"}}, {3, {"sZweiteKurve"}},
        {4, {"sArbeitsordnerBildDateien"}}, {5, {"Zoom"}}, {6, {"sPfadDesGrafikprogramms"}}, {7, {"sKoerstelle"}},
        {8, {"sGrafik"}}, {9, {"sZahlDerSeiten"}}, {10, {"sDetails"}}, {11, {"sCubitalindex"}},
        {12, {"sPanzerzeichenKurz"}}, {13, {"sHaarlaengeKurz"}}, {14, {"sFilzbindenKurz"}}, {15, {"sPanzerzeichen"}},
        {16, {"sHaarfarbe"}}, {17, {"sCubitalindex"}}, {18, {"sKorrelationTitel"}}, {19, {"sArbeiterinnen"}},
        {20, {"sDrohnen"}}};
    for (const auto& [i, teile] : ueber)
        z << Zeile{n("lab_Überschrift", i), o.lab_Überschrift(i), Art::Text, teile};
    for (int i : {1, 2, 3})
        z << Zeile{n("lab_Durchsuchen", i), o.lab_Durchsuchen(i), Art::Text, {"sDurchsuchen"}};
    const QList<QPair<int, QStringList>> labs = {{2, {"sName"}},  {3, {"sStrasse"}}, {4, {"sOrt"}},
                                                 {5, {"sLinks"}}, {6, {"sOben"}},    {0, {"sLinks"}},
                                                 {1, {"sOben"}},  {23, {"sKlasse"}}, {31, {"sKlasse"}},
                                                 {41, {"sKlasse"}}, {34, {"sNebengipfel"}}};
    for (const auto& [i, teile] : labs)
        z << Zeile{n("lab_", i), o.lab_(i), Art::Text, teile};
    z << Zeile{"lab_Schrift(0)", o.lab_Schrift(0), Art::Text, {"sSchrift", kPunkte}}
      << Zeile{"lab_Schrift(1)", o.lab_Schrift(1), Art::Text, {"sSchrift", kPunkte}}
      << Zeile{"chk_Zeilen", o.chk_Zeilen, Art::Text, {"sZeilenwechsel"}}
      << Zeile{"opt_Verband(0)", o.opt_Verband(0), Art::Text, {"KVO"}}
      << Zeile{"opt_Verband(1)", o.opt_Verband(1), Art::Text, {"ZEL"}}
      << Zeile{"opt_Verband(2)", o.opt_Verband(2), Art::Text, {"sAndere"}};
    const char* protokoll[] = {"sEineSeiteCI", "sZweiSeitenCIKorrelation", "sEineSeiteCIDV"};
    for (int i = 0; i <= 2; ++i)
        z << Zeile{n("opt_Protokoll", i), o.opt_Protokoll(i), Art::Text, {protokoll[i]}};
    const char* datum[] = {"sDatumLetztenAenderungLang", "sDatumLetztenAenderungKurz", "sDatumHeuteLang", "sDatumHeuteKurz"};
    for (int i = 0; i <= 3; ++i)
        z << Zeile{n("opt_Datum", i), o.opt_Datum(i), Art::Text, {datum[i]}};
    z << Zeile{"chk_Übersetzen", o.chk_Übersetzen, Art::Text, {"sProtokollUebersetzen"}}
      << Zeile{"chk_Beurteilung", o.chk_Beurteilung, Art::Text, {"sAutomatischeBeurteilung"}};
    const char* rasse[] = {"sArbeiterinnen", "sDrohnen", "sGrenzlinien"};
    for (int k = 1; k <= 3; ++k)
        z << Zeile{QStringLiteral("tbs_Rasse tab %1").arg(k), o.tbs_Rasse, Art::Text, {rasse[k - 1]}, k - 1};
    const char* linien[] = {"sCubitalindex", "sHantelindex", "sDiscoidalverschiebung"};
    // Six labels cycle through three slots by i % 3: lab_Linien(4) expects sHantelindex,
    // lab_Linien(5) sDiscoidalverschiebung.
    for (int i = 0; i <= 5; ++i)
        z << Zeile{n("lab_Linien", i), o.lab_Linien(i), Art::Text, {linien[i % 3]}};
    z << Zeile{"opt_Linien(0)", o.opt_Linien(0), Art::Text, {"sGrenzlinienVorgabe"}}
      << Zeile{"opt_Linien(1)", o.opt_Linien(1), Art::Text, {"sGrenzlinienEigene"}}
      << Zeile{"chk_Zeilen tip", o.chk_Zeilen, Art::Tipp, {"sZeilenwechselTip", " "}};
    const char* abstand[] = {"sAbstandLinksMillimeter", "sAbstandObenMillimeter"};
    // By i % 2, boxes 0 and 2 expect the left-margin tip and boxes 1 and 3 the top-margin tip.
    for (int i = 0; i <= 3; ++i)
        z << Zeile{n("txt_LinksOben tip", i), o.txt_LinksOben(i), Art::Tipp, {abstand[i % 2], " "}};
    z << Zeile{"lab_Durchsuchen(1) tip", o.lab_Durchsuchen(1), Art::Tipp, {"sMsgOeffnenBeliebigeDateiImOrdner", " "}}
      << Zeile{"txt_Arbeit(2) tip", o.txt_Arbeit(2), Art::Tipp, {"sDateiGrafikEnthaelt", " "}};
    return z;
}

// Item texts of a combo box in order, to compare a refilled box with the language's entries.
QStringList eintraege(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Fills the text slots from one language's table: 0 German, 1 English, 2 French.
void sprachtabelle(int sprache)
{
    Texte::SprachtabelleFuellen(sprache);
}
}

// Each case loads the main window in a fresh temporary user. It fills one language table, runs a
// relabel operation, then compares the widgets with the expected rows, the selections and the
// message and seam records.
class TestBeschriften : public QObject {
    Q_OBJECT

private slots:
    // Runs once per process: sets up the runtime and drops the offscreen platform's raise warnings
    // from the output.
    void initTestCase()
    {
        LaufzeitEinrichten();
        Testumgebung::ohneRaiseWarnungen();
    }

    // The drawing seams get empty bodies, so a relabel that redraws curves, correlation or
    // protocol draws nothing. Drohnen is reset so a drones row does not carry into the next case.
    void init()
    {
        Testumgebung::programmVorbereiten();
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "ProtokollZeichnen"});
        Drohnen = false;
    }

    void cleanup() { Testumgebung::programmAufraeumen(); }

    // With every slot empty, as before the first language table: the texts made of slots alone
    // are empty, composed texts keep their literals, fixed texts keep theirs; no question. The
    // slots are emptied here, so what ran before in this process does not matter.
    void vorJederTabelle()
    {
        // Slots are emptied before the window loads, so loading and comparing both see the empty
        // state.
        Testumgebung::slotsLeeren();
        HG& hg = Testumgebung::hauptfenster();
        Optionen& o = Optionen::Form();
        QCOMPARE(abweichungen(hgZeilen(hg) + merkmalZeilen(hg) + optionenZeilen(o), 0, true), QStringList());
        // Even with empty slots the caste selector holds its two entries, the first selected and
        // blank.
        QCOMPARE(hg.cbo_A_D->count(), 2);
        QCOMPARE(hg.cbo_A_D->currentIndex(), 0);
        QVERIFY(hg.cbo_A_D->itemText(0).isEmpty());
        // Relabelling with empty slots raised no message box.
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void hauptfenster_data()
    {
        // Rows de, en, fr with column sprache 0, 1, 2.
        Testumgebung::dreiSprachen();
    }

    // Every caption of the main window, twice in a row; texts the operations do not own stay.
    void hauptfenster()
    {
        QFETCH(int, sprache);
        HG& hg = Testumgebung::hauptfenster();
        // Markers on four texts that have no row, so an overwrite by either relabel operation
        // shows in the checks after it.
        hg.setWindowTitle(QStringLiteral("Titel-Marke"));
        hg.men_Bearbeiten(2)->setText(QStringLiteral("Bearbeiten-Marke"));
        hg.lab_Kurven(0)->setText(QStringLiteral("Kurven-Marke"));
        hg.lab_H->setText(QStringLiteral("Hinweis-Marke"));
        sprachtabelle(sprache);
        // Run twice, so a second relabel that doubled a part or added selector entries fails the
        // comparison and the count of 2.
        for (int mal = 0; mal < 2; ++mal) {
            BeschrifteHG();
            BeschrifteMerkmale();
        }
        QCOMPARE(abweichungen(hgZeilen(hg) + merkmalZeilen(hg), sprache), QStringList());
        QCOMPARE(hg.windowTitle(), QStringLiteral("Titel-Marke"));
        QCOMPARE(hg.men_Bearbeiten(2)->text(), QStringLiteral("Bearbeiten-Marke"));
        QCOMPARE(hg.lab_Kurven(0)->text(), QStringLiteral("Kurven-Marke"));
        QCOMPARE(hg.lab_H->text(), QStringLiteral("Hinweis-Marke"));
        QCOMPARE(hg.cbo_A_D->count(), 2);
    }

    // Twins and composed texts that a swapped slot would get wrong.
    void woertlich_data()
    {
        // was picks the widget: "tb" plus an index reads a toolbar tooltip, "d" plus an index
        // reads a File menu entry.
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("was");
        QTest::addColumn<QString>("text");
        QTest::newRow("fr toolbar 14") << 2 << "tb14" << QStringLiteral("Charger l'image");
        QTest::newRow("fr File 5") << 2 << "d5" << QStringLiteral("Charger une image...");
        QTest::newRow("en toolbar 15") << 1 << "tb15" << QStringLiteral("Results");
        // The gap before Alt+F4 differs by language, so the spacing is compared letter for letter.
        QTest::newRow("en File 14") << 1 << "d14" << QStringLiteral("Exit        Alt+F4");
        QTest::newRow("de File 14") << 0 << "d14" << QStringLiteral("Beenden     Alt+F4");
        QTest::newRow("fr File 14") << 2 << "d14" << QStringLiteral("Quitter      Alt+F4");
        QTest::newRow("en toolbar 13") << 1 << "tb13" << QString();
    }

    void woertlich()
    {
        QFETCH(int, sprache);
        QFETCH(QString, was);
        QFETCH(QString, text);
        HG& hg = Testumgebung::hauptfenster();
        sprachtabelle(sprache);
        BeschrifteHG();
        // "tb15" gives mid(2) = "15", toolbar 15's tooltip; "d14" gives mid(1) = "14", File entry
        // 14.
        const QString ist = was.startsWith(QLatin1String("tb")) ? hg.bef_Toolbar(was.mid(2).toInt())->toolTip()
                                                                  : hg.men_Datei(was.mid(1).toInt())->text();
        QCOMPARE(ist, text);
    }

    // Three situations, each with Geaendert false and true: six rows. lab16Versteckt tells whether
    // lab_(16) must be hidden after the relabel.
    void kaste_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("zaehlung");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("lab15");
        QTest::addColumn<bool>("lab16Versteckt");
        for (bool g : {false, true}) {
            const char* s = g ? " changed" : "";
            QTest::newRow(qPrintable(QStringLiteral("drones, bee lines, en%1").arg(s)))
                << true << false << 1 << g << "Examination of drones" << "Colour of hair" << true;
            QTest::newRow(qPrintable(QStringLiteral("drones, counts, fr%1").arg(s)))
                << true << true << 2 << g << QString::fromUtf8("Examen des mâles") << "Couleur des poils" << true;
            QTest::newRow(qPrintable(QStringLiteral("workers, counts, en%1").arg(s)))
                << false << true << 1 << g << "Examination of workers" << "Over hair" << false;
        }
    }

    // The caste selector is refilled in the new language and keeps the examination's caste,
    // without a question and without marking the examination changed.
    void kaste()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, zaehlung);
        QFETCH(int, sprache);
        QFETCH(bool, geaendert);
        QFETCH(QString, eintrag);
        QFETCH(QString, lab15);
        QFETCH(bool, lab16Versteckt);
        HG& hg = Testumgebung::hauptfenster();
        // The examination is first set up in German: caste chosen in the selector and the feature
        // panel shown for it.
        sprachtabelle(0);
        BeschrifteHG();
        Drohnen = drohnen;
        Steuer::waehle(hg.cbo_A_D, drohnen ? 1 : 0);
        MerkmaleAnzeigen();
        QStringList zeilen;
        // Bee lines go into list 2 only for rows without counts; otherwise the expected list stays
        // empty.
        if (!zaehlung) {
            zeilen = {QStringLiteral("001 br m F"), QStringLiteral("002 gr k ff"), QStringLiteral("003 ge l f")};
            hg.Liste(2)->addItems(zeilen);
        }
        const Feld<QLineEdit>& kaesten = drohnen ? hg.txt_PanzerD : hg.txt_Panzer;
        // Count rows put 3, 6, 9 and 12 into the four boxes of the chosen caste, which must
        // survive the relabel.
        if (zaehlung)
            for (int i = 1; i <= 4; ++i)
                kaesten(i)->setText(QString::number(i * 3));
        // Geaendert is set and the message record emptied just before the language change, so both
        // checks see only what the relabel did.
        Geaendert = geaendert;
        Meldung::Test::leeren();
        sprachtabelle(sprache);
        BeschrifteHG();
        BeschrifteHG();
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Geaendert, geaendert);
        QCOMPARE(Drohnen, drohnen);
        QCOMPARE(hg.cbo_A_D->count(), 2);
        QCOMPARE(hg.cbo_A_D->currentIndex(), drohnen ? 1 : 0);
        QCOMPARE(hg.cbo_A_D->currentText(), eintrag);
        // Label 15 follows the caste and the language: "Over hair" for workers in English, "Colour
        // of hair" for drones.
        QCOMPARE(hg.lab_(15)->text(), lab15);
        QCOMPARE(hg.lab_(16)->isHidden(), lab16Versteckt);
        if (!lab16Versteckt)
            QCOMPARE(hg.lab_(16)->text(), QStringLiteral("Tomentum"));
        QCOMPARE(Testumgebung::listenZeilen(2), zeilen);
        // With bee lines the boxes were never filled and must still be empty.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(kaesten(i)->text(), zaehlung ? QString::number(i * 3) : QString());
    }

    void optionen_data() { hauptfenster_data(); }

    // Every caption of the options dialog; the four refilled boxes in the new language with the
    // stored choices selected again, and every race limit re-read from the file.
    void optionen()
    {
        QFETCH(int, sprache);
        // Stored choices: race 0, worker CI mean 1, drone CI mean 0, DV side 1. These choices, not
        // the edits below, must come back after the relabel.
        Testumgebung::hauptfenster("[Start]\nNeu=False\n[Allgemeines]\nRasse=0\n"
                                   "[Merkmale Arbeiterinnen]\nC-CI Mittel A=1\n"
                                   "[Merkmale Drohnen]\nC-CI Mittel D=0\n[Grenzlinien]\nC-DV ><=1\n");
        Optionen& o = Optionen::Form();
        // Unsaved edits: index 0 in the worker CI box and 77% in txt_Panzer(0). The checks below
        // expect index 1 and 100%, so the relabel takes the values from the file instead.
        Steuer::waehle(o.cbo_CIMittel(0), 0);
        o.txt_Panzer(0)->setText(QStringLiteral("77%"));
        sprachtabelle(sprache);
        BeschrifteOptionen();
        QCOMPARE(abweichungen(optionenZeilen(o), sprache), QStringList());
        // Expected items come from the same language's table, so the check holds in each of the
        // three rows.
        const QStringList mittel = {Texte::TextIn(sprache, "sMittelwertUeber"), Texte::TextIn(sprache, "sMittelwertUnter")};
        const QStringList seite = {Texte::TextIn(sprache, "sUeber"), Texte::TextIn(sprache, "sUnter")};
        for (int i = 0; i <= 1; ++i) {
            QCOMPARE(eintraege(o.cbo_CIMittel(i)), mittel);
            QCOMPARE(eintraege(o.cbo_DV(i)), seite);
        }
        QCOMPARE(o.cbo_CIMittel(0)->currentIndex(), 1);
        QCOMPARE(o.cbo_CIMittel(1)->currentIndex(), 0);
        QCOMPARE(o.cbo_DV(0)->currentIndex(), 1);
        QCOMPARE(o.cbo_DV(1)->currentIndex(), 1);
        QCOMPARE(o.txt_Panzer(0)->text(), QStringLiteral("100%"));
        // The resolution box is still filled after the relabel.
        QVERIFY(o.cbo_dpi->count() > 0);
    }

    // The French "Plus " keeps its blank; the fixed texts are the same in every language.
    void optionenWoertlich()
    {
        Testumgebung::hauptfenster();
        Optionen& o = Optionen::Form();
        sprachtabelle(2);
        BeschrifteOptionen();
        // Item 0 of the DV box in French is compared with its trailing blank.
        QCOMPARE(o.cbo_DV(0)->itemText(0), QStringLiteral("Plus "));
        QCOMPARE(o.lab_Überschrift(12)->text(), QStringLiteral("A. des tergites"));
        QCOMPARE(o.lab_Überschrift(15)->text(), QStringLiteral("Aspect des tergites"));
    }

    // With no race chosen the four boxes stay empty of a selection and the file is not touched.
    void optionenOhneRasse()
    {
        // Race 7 is none of the races, so no stored choice applies.
        Testumgebung::hauptfenster("[Start]\nNeu=False\n[Allgemeines]\nRasse=7\n");
        Optionen& o = Optionen::Form();
        sprachtabelle(1);
        BeschrifteOptionen();
        // The bytes after the first relabel are compared with those after the second, so a write
        // by the second shows.
        const QByteArray vorher = Testumgebung::leseDatei(Haupt::IniDatei);
        BeschrifteOptionen();
        for (int i = 0; i <= 1; ++i) {
            // -1 is a combo box with no current item.
            QCOMPARE(o.cbo_CIMittel(i)->currentIndex(), -1);
            QCOMPARE(o.cbo_DV(i)->currentIndex(), -1);
        }
        QCOMPARE(Testumgebung::leseDatei(Haupt::IniDatei), vorher);
    }

    // Called with the dialog unloaded: one dialog is built, in the language in force, with the
    // stored choices.
    void optionenEntladen()
    {
        Testumgebung::hauptfenster("[Start]\nNeu=False\n[Allgemeines]\nRasse=0\n"
                                   "[Merkmale Arbeiterinnen]\nC-CI Mittel A=1\n[Grenzlinien]\nC-DV ><=1\n");
        sprachtabelle(1);
        // Escape closes the options dialog. Processing the pending deletions then unloads it, so
        // Geladen() reports it gone.
        QTest::keyClick(&Testumgebung::optionenGezeigt(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Optionen::Geladen());
        // Recording starts empty here, so the count below holds only loads caused by
        // BeschrifteOptionen.
        Naht::aufzeichnen(true);
        Naht::leeren();
        BeschrifteOptionen();
        // Exactly one Form_Load: the relabel loads the dialog once and does not build it twice.
        QCOMPARE(Naht::protokoll().count(QStringLiteral("Optionen.Form_Load")), 1);
        Optionen& o = Optionen::Form();
        // The new dialog shows the English captions set before it was built, and the stored
        // choices, as in optionen.
        QCOMPARE(abweichungen(optionenZeilen(o), 1), QStringList());
        QCOMPARE(o.cbo_CIMittel(0)->currentIndex(), 1);
        QCOMPARE(o.cbo_DV(0)->currentIndex(), 1);
        QCOMPARE(o.cbo_DV(1)->currentIndex(), 1);
    }
};

// Prepares the temporary user before QApplication exists, fixes 96 dpi, then runs the cases of
// TestBeschriften.
ALARIX_TEST_MAIN(TestBeschriften)
#include "tst_beschriften.moc"
