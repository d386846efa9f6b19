// The wing lists and the Edit menu on the real main window: the coupled lists, the menu's
// caption for the selected wing, deleting the last wing, measuring a wing again from the picture
// history, the clipboard items with their keys, and deleting all wings.
#include "tests/common/Testumgebung.h"

#include "main/Bild.h"
#include "main/Fluegel.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace Haupt;

namespace {

// One wing with CI = d56 / 20 and all eight points set.
void fluegelPunkte(float d56)
{
    Testumgebung::messpunkteSetzen({{100, 300}, {300, 300}, {130, 250}, {180, 250}, {0, 0}, {d56, 0}, {d56, 20}, {183, 330}});
}

// Wings 1..anzahl taken over on the current picture, each with a label position.
void fluegelAufnehmen(int anzahl)
{
    for (int i = 1; i <= anzahl; ++i) {
        // Wing i gets CI = (40 + i) / 20, so wing 1 has CI 2.05 and wing 5 has 2.25. Each wing
        // therefore differs, and its list rows can be told apart.
        fluegelPunkte(40.0f + i);
        // FluegelNr is set before FluegelAuswerten, so after the loop it holds the last wing,
        // which several tests expect, e.g. 8 after fluegelAufnehmen(8).
        FluegelNr = i;
        FluegelAuswerten(FluegelNr);
        // Labels sit at x = 10·i, y = 10. The tests later check FluegelX[i] == 10·i to show that a
        // wing's position was kept rather than reset to -1000.
        FluegelX[i] = 10.0f * i;
        FluegelY[i] = 10.0f;
    }
}

using Testumgebung::listenNummern;
using Testumgebung::listenZeilen;

int aufrufe(const QString& name)
{
    // Counts only the entries exactly equal to name, without arguments. The tests call
    // Naht::leeren() just before the action, so the counts cover that action alone.
    return int(Naht::protokoll().count(name));
}

// Opens the Edit menu as the user does (its aboutToShow runs) and closes it again.
void menueOeffnen()
{
    // popup() emits aboutToShow, which sets item 2's caption and enabled state. The tests that
    // trigger item 2 call this first, so the item matches the selected wing as it would for a
    // user.
    QMenu* menue = HG::Form().men_Bearbeiten_;
    menue->popup(QPoint(0, 0));
    menue->hide();
}

// A white scan of 1200 x 900 pixels: with "Scann" 0 its overview is 400 x 300.
QString bild(const QString& name)
{
    const QString pfad = Testumgebung::heim() + QLatin1Char('/') + name;
    // The file is written only once and reused by later rows and tests. The _data functions also
    // call bild(), so the path exists before any row runs. It is always saved as BMP, whatever the
    // name.
    if (!QFile::exists(pfad)) {
        QImage b(1200, 900, QImage::Format_RGB32);
        b.fill(Qt::white);
        b.save(pfad, "BMP");
    }
    return pfad;
}

// Whether the overview shows dark-blue label text in the box where wing i's label starts.
bool etikettSichtbar(float x, float y)
{
    const QImage ueb = HG::Form().pic_Alle->image();
    // Scans a 60 × 20 box of the overview starting at the label position, clipped to the image so
    // labels near the edge cannot read past it.
    for (int py = int(y); py < int(y) + 20 && py < ueb.height(); ++py)
        for (int px = int(x); px < int(x) + 60 && px < ueb.width(); ++px) {
            const QColor c = ueb.pixelColor(px, py);
            // Blue minus red above 60 separates label text from the white scan: white
            // (255,255,255) gives 0, while a dark blue like (0,0,128) gives 128.
            if (c.blue() - c.red() > 60)
                return true;
        }
    return false;
}
}

// A Qt Test class that drives the single shared main window HG::Form() and the program's global
// wing state. It checks the wing lists, the Edit menu items and clipboard keys. init resets that
// global state before every row, and Naht seams record the calls the tests count. Actions are done
// through real clicks, key sequences or QAction::trigger().
class TestListen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the whole class: the window is created and shown here and then reused by
        // every test.
        Testumgebung::ohneRaiseWarnungen();  // the evaluation raises the main window
        LaufzeitEinrichten();
        IniDatei = Pfade::einstellungsDatei();
        Texte::SprachtabelleFuellen(0);
        HG& hg = HG::Form();
        // Scan setting "0" gives the overview a third of the scan size, 1200 × 900 to 400 × 300,
        // which etikettSichtbar's pixel coordinates rely on.
        Testumgebung::scannSetzen(QStringLiteral("0"));
        hg.show();
        // Mouse clicks, visualItemRect and focus checks need a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
    }

    void init()
    {
        // Fixes number formatting to the C locale, so list lines like "CI=2.40" do not depend on
        // the machine.
        QLocale::setDefault(QLocale::c());
        // Resets to language 0 because beschriftungBeimOeffnen switches to language 1.
        Texte::SprachtabelleFuellen(0);
        // Empties the three lists and the wing data, so every row starts with no wings.
        Testumgebung::listenUndFluegelLeeren({0, 1, 2});
        BildDatei.clear();
        Wiederholen = false;
        Betriebsart = 1;
        ZoomStufe = 1;
        FluegelNr = 0;
        FluegelNrAlt = 0;
        Geaendert = false;
        // Drops any seam replacement or recording left by an earlier row.
        Naht::alleZuruecksetzen();
        // Lets the tests read shown messages from Meldung::Test::protokoll() and set answers with
        // antworte.
        Meldung::Test::ein();
        // By default the save question before a repeat succeeds.
        // messungWiederholenSpeichernAbgelehnt overrides this with false.
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(true); });
        Naht::aufzeichnen(true);
    }

    // Resets the seams again so a replacement made inside a test cannot reach the next one.
    void cleanup() { Naht::alleZuruecksetzen(); }

    void kopplung_data();
    void kopplung();
    void kopplungNachFluegelnummer_data();
    void kopplungNachFluegelnummer();
    void beschriftungBeimOeffnen_data();
    void beschriftungBeimOeffnen();
    void letzteMessungLoeschen();
    void letzteMessungLoeschenBeiLeerenListen();
    void messungWiederholen_data();
    void messungWiederholen();
    void messungWiederholenNichtGefunden();
    void messungWiederholenSpeichernAbgelehnt();
    void bildzustandKommtZurueck();
    void bildEintragLesen_data();
    void bildEintragLesen();
    void zwischenablageTasten_data();
    void zwischenablageTasten();
    void zwischenablageOhneTextfeld();
    void alleMessungenLoeschen_data();
    void alleMessungenLoeschen();
};

// ---- Coupling --------------------------------------------------------------------------------

void TestListen::kopplung_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("zeile");
    QTest::newRow("Zeile 3 in Liste 0") << 0 << 3;
    QTest::newRow("Zeile 3 in Liste 1") << 1 << 3;
    QTest::newRow("Zeile 0 in Liste 1") << 1 << 0;
    // List 2 holds bee rows. Clicking it must leave lists 0 and 1 on their earlier row 1.
    QTest::newRow("Bienenliste koppelt nicht") << 2 << 3;
}

void TestListen::kopplung()
{
    QFETCH(int, liste);
    QFETCH(int, zeile);
    HG& hg = HG::Form();
    // Fills lists 0 and 1 with five rows each. List 2 gets its own rows below.
    fluegelAufnehmen(5);
    for (int i = 1; i <= 5; ++i)
        hg.Liste(2)->addItem(QStringLiteral("%1  O, k,  F").arg(i, 3, 10, QLatin1Char('0')));
    // The start state is row 1 in both lists, so clicking row 3 or row 0 is a real change.
    Steuer::waehle(hg.Liste(0), 1);
    QCOMPARE(hg.Liste(1)->currentRow(), 1);

    // The spies are created after the start selection, so they count only the effects of the
    // click.
    QSignalSpy spy0(hg.Liste(0), &QListWidget::currentRowChanged);
    QSignalSpy spy1(hg.Liste(1), &QListWidget::currentRowChanged);
    QListWidget* geklickt = hg.Liste(liste);
    // Scrolls first so the item's centre lies inside the viewport where the click lands.
    geklickt->scrollToItem(geklickt->item(zeile));
    QTest::mouseClick(geklickt->viewport(), Qt::LeftButton, {},
                      geklickt->visualItemRect(geklickt->item(zeile)).center());
    QCOMPARE(geklickt->currentRow(), zeile);

    // For list 2 the expected row is the start row 1. For lists 0 and 1 both follow the clicked
    // row.
    const int erwartet = liste == 2 ? 1 : zeile;
    QCOMPARE(hg.Liste(0)->currentRow(), erwartet);
    QCOMPARE(hg.Liste(1)->currentRow(), erwartet);
    // Each list changed once at most: the coupling does not echo.
    QCOMPARE(spy0.count(), liste == 2 ? 0 : 1);
    QCOMPARE(spy1.count(), liste == 2 ? 0 : 1);
}

void TestListen::kopplungNachFluegelnummer_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("zeile0");  // the rows selected afterwards, -1: none
    QTest::addColumn<int>("zeile1");
    QTest::addColumn<int>("gewaehlt");  // the wing Edit item 2 would take
    QTest::newRow("Flügel 002 in Liste 0") << 0 << 1 << 1 << 0 << 2;
    QTest::newRow("Flügel 003 in Liste 0") << 0 << 2 << 2 << 1 << 3;
    QTest::newRow("Flügel 001 ohne Partner") << 0 << 0 << 0 << -1 << 1;
    QTest::newRow("Flügel 002 in Liste 1") << 1 << 0 << 1 << 0 << 2;
    // Wing 004 has no CI row, so list 0 ends with no row. gewaehlt is then 0 even though list 1
    // shows wing 004.
    QTest::newRow("Flügel 004 ohne Partner") << 1 << 2 << -1 << 2 << 0;
}

// Imported lists of different lengths: CI rows 001, 002, 003, HI rows 002, 003, 004. A row is
// paired with the other list's row of the same wing; a row without one clears the other list.
void TestListen::kopplungNachFluegelnummer()
{
    QFETCH(int, liste);
    QFETCH(int, zeile);
    QFETCH(int, zeile0);
    QFETCH(int, zeile1);
    QFETCH(int, gewaehlt);
    HG& hg = HG::Form();
    // CI wings 001-003 and HI wings 002-004 make row numbers differ between the lists. HI row 0 is
    // wing 002, which is CI row 1.
    for (int nr : {1, 2, 3})
        FluegelzeileEinfuegen(hg.Liste(0), QStringLiteral("00%1  CI=2.40  Klasse 15.0").arg(nr));
    for (int nr : {2, 3, 4})
        FluegelzeileEinfuegen(hg.Liste(1), QStringLiteral("00%1  HI=0.850  Klasse 17.0   DV=+1.0").arg(nr));
    // Clicking list 0 starts with HI row 2 (wing 004) selected. Clicking list 1 starts with CI row
    // 0 (wing 001). The click must therefore replace or clear an existing pairing.
    Steuer::waehle(hg.Liste(1 - liste), liste == 0 ? 2 : 0);  // another wing selected before
    QListWidget* geklickt = hg.Liste(liste);
    QTest::mouseClick(geklickt->viewport(), Qt::LeftButton, {},
                      geklickt->visualItemRect(geklickt->item(zeile)).center());
    QCOMPARE(hg.Liste(0)->currentRow(), zeile0);
    QCOMPARE(hg.Liste(1)->currentRow(), zeile1);
    // Checking selectedItems as well as currentRow shows the partner list really shows no
    // selection, not only that its current row is -1.
    QCOMPARE(hg.Liste(0)->selectedItems().size(), zeile0 < 0 ? 0 : 1);
    QCOMPARE(hg.Liste(1)->selectedItems().size(), zeile1 < 0 ? 0 : 1);
    QCOMPARE(GewaehlteFluegelnummer(), gewaehlt);
}

// ---- Opening the menu ------------------------------------------------------------------------

void TestListen::beschriftungBeimOeffnen_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<int>("zeile");  // -1: no row selected
    QTest::addColumn<bool>("frei");
    QTest::addColumn<QString>("text");
    QTest::newRow("keine Zeile") << 0 << -1 << false << "Messung wiederholen";
    QTest::newRow("Flügel 7 deutsch") << 0 << 6 << true << QString::fromUtf8("Flügel 007: Messung wiederholen");
    QTest::newRow("Flügel 7 englisch") << 1 << 6 << true << "Wing 007: Repeat measurement ";
    // Row 9 is wing 10, shown padded as "010".
    QTest::newRow("Flügel 10 deutsch") << 0 << 9 << true << QString::fromUtf8("Flügel 010: Messung wiederholen");
}

void TestListen::beschriftungBeimOeffnen()
{
    QFETCH(int, sprache);
    QFETCH(int, zeile);
    QFETCH(bool, frei);
    QFETCH(QString, text);
    HG& hg = HG::Form();
    fluegelAufnehmen(10);
    Texte::SprachtabelleFuellen(sprache);
    // Row -1 clears the selection, which disables item 2 and removes the wing prefix.
    hg.Liste(0)->setCurrentRow(zeile);
    menueOeffnen();
    QCOMPARE(hg.men_Bearbeiten(2)->isEnabled(), frei);
    QCOMPARE(hg.men_Bearbeiten(2)->text(), text);
    // These items are enabled whether or not a wing is selected.
    for (int nr : {0, 5, 6, 7, 8, 11})
        QVERIFY(hg.men_Bearbeiten(nr)->isEnabled());
}

// ---- Item 0 ----------------------------------------------------------------------------------

void TestListen::letzteMessungLoeschen()
{
    HG& hg = HG::Form();
    BildDatei = bild(QStringLiteral("b.bmp"));
    // Loads the picture so an overview exists on which labels can be drawn.
    BildLaden(false, true);
    fluegelAufnehmen(5);
    // x = 20 and y = 20, 60, 100, 140, 180 put each label in its own 40-pixel band, so the
    // 20-pixel check boxes never overlap.
    for (int i = 1; i <= 5; ++i) {  // one label per line of the overview
        FluegelX[i] = 20;
        FluegelY[i] = 20.0f + 40 * (i - 1);
    }
    FluegelnummernZeichnen();
    // Wing 5's label is shown before the deletion, so its absence afterwards comes from the
    // deletion.
    QVERIFY(etikettSichtbar(FluegelX[5], FluegelY[5]));
    // Row 2 (wing 003) is selected, yet item 0 removes wing 005, the last one, and moves both
    // lists to the new last row 3.
    Steuer::waehle(hg.Liste(0), 2);
    Naht::leeren();

    hg.men_Bearbeiten(0)->trigger();

    QCOMPARE(listenNummern(0), (QStringList{"001", "002", "003", "004"}));
    QCOMPARE(listenNummern(1), (QStringList{"001", "002", "003", "004"}));
    QCOMPARE(hg.Liste(0)->currentRow(), 3);
    QCOMPARE(hg.Liste(1)->currentRow(), 3);
    QCOMPARE(FluegelNr, 4);
    QVERIFY(Geaendert);
    // The overview is built anew and only the remaining wings are labelled on it; the removed
    // wing keeps its stored position.
    QCOMPARE(Naht::protokoll().filter(QRegularExpression("^(UebersichtAufbauen|FluegelnummernZeichnen)$")),
             (QStringList{"UebersichtAufbauen", "FluegelnummernZeichnen"}));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(etikettSichtbar(FluegelX[i], FluegelY[i]));
    QVERIFY(!etikettSichtbar(FluegelX[5], FluegelY[5]));
    // The deleted wing keeps y = 20 + 40·4 = 180.
    QCOMPARE(FluegelY[5], 180.0f);
    QVERIFY(Naht::protokollMitArgumenten().contains(QStringLiteral("AnsichtEinstellen(Alle)")));
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 1);
}

void TestListen::letzteMessungLoeschenBeiLeerenListen()
{
    HG& hg = HG::Form();
    hg.men_Bearbeiten(0)->trigger();
    QCOMPARE(hg.Liste(0)->count(), 0);
    QCOMPARE(hg.Liste(1)->count(), 0);
    // FluegelNr starts at 0 from init and ends at -1 when there is no wing to remove. Geaendert
    // and the record page still follow.
    QCOMPARE(FluegelNr, -1);
    QVERIFY(Geaendert);
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 1);
}

// ---- Item 2 ----------------------------------------------------------------------------------

void TestListen::messungWiederholen_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QStringList>("verlauf");  // GrafikFeld(2..4)
    QTest::addColumn<QString>("erwartetesBild");  // "" = the current picture stays
    QTest::addColumn<QList<float>>("x");           // FluegelX(1..4) afterwards

    const QString a = bild(QStringLiteral("a.bmp"));
    // A history entry is a picture path followed by "nnn/x/y;" marks. This one covers wings
    // 001-004 at x 20, 30, 40, 50.
    const QString eintragA = a + QStringLiteral(";001/20/20;002/30/60;003/40/100;004/50/140;");
    const QList<float> ohne = {-1000, -1000, -1000, -1000};
    const QList<float> marken = {20, 30, 40, 50};
    QTest::newRow("Flügel 3 auf dem früheren Bild") << 3 << QStringList{eintragA, "", ""} << a << marken;
    QTest::newRow("Flügel 1: erste Marke") << 1 << QStringList{eintragA, "", ""} << a << marken;
    QTest::newRow("Flügel 4: letzte Marke") << 4 << QStringList{eintragA, "", ""} << a << marken;
    // Wing 6 is in the current picture's entry GrafikFeld[1], so no picture is loaded and wings
    // 1-4 stay at -1000.
    QTest::newRow("Flügel 6 auf dem aktuellen Bild") << 6 << QStringList{eintragA, "", ""} << "" << ohne;
    QTest::newRow("Eintrag aus einem Blank wird übergangen")
        << 3 << QStringList{" ", eintragA, ""} << a << marken;
    QTest::newRow("Eintrag ohne Marken wird übergangen")
        << 3 << QStringList{bild("c.bmp") + ";", eintragA, ""} << a << marken;
    QTest::newRow("älteres Bild in (4)")
        << 2 << QStringList{bild("c.bmp") + ";009/9/9;", bild("d.bmp") + ";007/7/7;", eintragA} << a << marken;
    QTest::newRow("Komma und Punkt in Marken")
        << 3 << QStringList{a + ";001/20,5/20;002/30.5/60,25;003/40/100;004/50/140;", "", ""} << a
        << QList<float>{20.5f, 30.5f, 40, 50};
    // With an empty history nothing is found and nothing is loaded. This row expects no message,
    // as the test checks for every row.
    QTest::newRow("ohne Verlauf bleibt das Bild") << 2 << QStringList{"", "", ""} << "" << ohne;
}

void TestListen::messungWiederholen()
{
    QFETCH(int, nummer);
    QFETCH(QStringList, verlauf);
    QFETCH(QString, erwartetesBild);
    QFETCH(QList<float>, x);
    HG& hg = HG::Form();
    const QString b = bild(QStringLiteral("b.bmp"));
    fluegelAufnehmen(8);
    for (int i = 1; i <= 4; ++i)
        FluegelX[i] = FluegelY[i] = -1000;  // wings 1-4 were measured on the earlier picture
    BildDatei = b;
    // GrafikFeld[1] is the current picture's entry. Its text starts with a resolution before the
    // path.
    GrafikFeld[1] = QStringLiteral("1200 dpi ") + b + QStringLiteral(";005/50/10;006/60/10;007/70/10;008/80/10;");
    for (int k = 2; k <= 4; ++k)
        GrafikFeld[k] = verlauf.at(k - 2);
    // Row nummer − 1 is wing nummer, because the lists hold wings 1-8 in order.
    Steuer::waehle(hg.Liste(0), nummer - 1);
    Naht::leeren();

    menueOeffnen();
    hg.men_Bearbeiten(2)->trigger();

    // The save before the repeat is asked exactly once, with argument false.
    QCOMPARE(Naht::protokollMitArgumenten().count(QStringLiteral("UntersuchungSpeichern(false)")), 1);
    QVERIFY(Meldung::Test::protokoll().isEmpty());
    QVERIFY(Wiederholen);
    QVERIFY(Geaendert);
    QCOMPARE(FluegelNr, nummer);
    // FluegelNrAlt keeps the last wing before the repeat, 8.
    QCOMPARE(FluegelNrAlt, 8);
    QCOMPARE(BildDatei, erwartetesBild.isEmpty() ? b : erwartetesBild);
    // BildLaden runs only when the wing lies on an earlier picture.
    QCOMPARE(Naht::protokollMitArgumenten().count(QStringLiteral("BildLaden(false,true)")),
             erwartetesBild.isEmpty() ? 0 : 1);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(FluegelX[i], x.at(i - 1));
    if (!erwartetesBild.isEmpty()) {
        // The earlier picture shows the labels of all its wings; the current picture's are gone.
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(etikettSichtbar(FluegelX[i], FluegelY[i]), qPrintable(QString::number(i)));
        for (int i = 5; i <= 8; ++i)
            QCOMPARE(FluegelX[i], -1000.0f);
    } else {
        // On the current picture the positions 50-80 from fluegelAufnehmen stay unchanged.
        for (int i = 5; i <= 8; ++i)
            QCOMPARE(FluegelX[i], 10.0f * i);
    }
    QVERIFY(Naht::protokollMitArgumenten().contains(QStringLiteral("AnsichtEinstellen(Alle)")));
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 1);
    // The lists are untouched until the wing is taken over again.
    QCOMPARE(hg.Liste(0)->count(), 8);
    QCOMPARE(hg.Liste(1)->count(), 8);
}

// Wings 1-3 were measured on a picture that has left the history (four pictures since).
void TestListen::messungWiederholenNichtGefunden()
{
    HG& hg = HG::Form();
    fluegelAufnehmen(9);
    BildDatei = bild(QStringLiteral("e.bmp"));
    // The history covers wings 4-9 only, so the selected wing 2 is in no entry.
    GrafikFeld[2] = bild(QStringLiteral("d.bmp")) + QStringLiteral(";008/80/10;009/90/10;");
    GrafikFeld[3] = bild(QStringLiteral("c.bmp")) + QStringLiteral(";006/60/10;007/70/10;");
    GrafikFeld[4] = bild(QStringLiteral("b.bmp")) + QStringLiteral(";004/40/10;005/50/10;");
    Steuer::waehle(hg.Liste(0), 1);
    Naht::leeren();
    menueOeffnen();
    hg.men_Bearbeiten(2)->trigger();

    const QList<Meldung::Eintrag> meldungen = Meldung::Test::protokoll();
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].text, QString::fromUtf8("Die Bilddatei wurde nicht gefunden."));
    QCOMPARE(meldungen[0].titel, QStringLiteral("Bild laden"));
    QCOMPARE(meldungen[0].symbol, Meldung::Symbol::Keins);
    QCOMPARE(meldungen[0].knoepfe, Meldung::Knoepfe::OK);
    QVERIFY(!Wiederholen);
    // FluegelNr ends at the selected wing 2, yet no picture is loaded and no record page is drawn.
    QCOMPARE(FluegelNr, 2);
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 0);
    QCOMPARE(aufrufe(QStringLiteral("BildLaden")), 0);
}

void TestListen::messungWiederholenSpeichernAbgelehnt()
{
    HG& hg = HG::Form();
    fluegelAufnehmen(5);
    GrafikFeld[2] = bild(QStringLiteral("a.bmp")) + QStringLiteral(";001/10/10;002/20/10;");
    BildDatei = bild(QStringLiteral("b.bmp"));
    Steuer::waehle(hg.Liste(0), 0);
    // The save step now returns false, which must stop the repeat before anything changes.
    Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(false); });
    Naht::leeren();
    menueOeffnen();
    hg.men_Bearbeiten(2)->trigger();

    QCOMPARE(aufrufe(QStringLiteral("UntersuchungSpeichern")), 1);
    QVERIFY(!Wiederholen);
    QVERIFY(!Geaendert);
    // FluegelNr stays at the last wing 5, and the current picture b stays loaded.
    QCOMPARE(FluegelNr, 5);
    QCOMPARE(BildDatei, bild(QStringLiteral("b.bmp")));
    QCOMPARE(aufrufe(QStringLiteral("BildLaden")), 0);
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 0);
}

// The take-over of a repeated wing (and shut-down during one) brings back the picture state that
// held when the repeat started: picture, label positions and wing number.
void TestListen::bildzustandKommtZurueck()
{
    HG& hg = HG::Form();
    const QString a = bild(QStringLiteral("a.bmp"));
    const QString b = bild(QStringLiteral("b.bmp"));
    fluegelAufnehmen(8);
    for (int i = 1; i <= 4; ++i)
        FluegelX[i] = FluegelY[i] = -1000;
    BildDatei = b;
    // The stored current picture is stale (labels 7 and 8 came after the last save).
    GrafikFeld[1] = QStringLiteral("1200 dpi ") + b + QStringLiteral(";005/50/10;006/60/10;");
    GrafikFeld[2] = a + QStringLiteral(";001/10/10;002/20/10;003/30/10;004/40/10;");
    // Row 2 is wing 3, which entry a holds, so the repeat switches to picture a.
    Steuer::waehle(hg.Liste(0), 2);
    menueOeffnen();
    hg.men_Bearbeiten(2)->trigger();
    QCOMPARE(BildDatei, a);
    // The repeat has noted the earlier picture state, which BildzustandWiederherstellen then uses.
    QVERIFY(BildzustandGemerkt());

    Naht::leeren();
    BildzustandWiederherstellen();
    QCOMPARE(BildDatei, b);
    // Restoring loads b again exactly once and sets FluegelNr back to 8.
    QCOMPARE(Naht::protokollMitArgumenten().count(QStringLiteral("BildLaden(false,true)")), 1);
    QCOMPARE(FluegelNr, 8);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(FluegelX[i], -1000.0f);
    for (int i = 5; i <= 8; ++i)
        QCOMPARE(FluegelX[i], 10.0f * i);
}

void TestListen::bildEintragLesen_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<bool>("hatSemikolon");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("hatMarken");
    QTest::addColumn<int>("erste");
    QTest::addColumn<int>("letzte");
    QTest::addColumn<QString>("marken");  // "nr:x:y " each readable mark
    // The path is the text before the first ';', and each mark is "nr/x/y".
    QTest::newRow("Beispiel") << "/p/a.bmp;001/57/80;002/143/80;" << true << "/p/a.bmp" << true << 1 << 2
                              << "1:57:80 2:143:80";
    QTest::newRow("Komma") << "a;001/57,5/80;" << true << "a" << true << 1 << 1 << "1:57.5:80";
    QTest::newRow("Punkt") << "a;001/57.5/80;" << true << "a" << true << 1 << 1 << "1:57.5:80";
    QTest::newRow("negativ") << "a;003/12/-5;" << true << "a" << true << 3 << 3 << "3:12:-5";
    QTest::newRow("ohne Marken") << "a;" << true << "a" << false << 0 << 0 << "";
    // A blank has no ';', so it yields neither a path nor marks.
    QTest::newRow("Blank") << " " << false << "" << false << 0 << 0 << "";
    QTest::newRow("leerer Pfad") << ";" << true << "" << false << 0 << 0 << "";
    QTest::newRow("nan und Unsinn setzen nichts")
        << "a;001/nan/5;002/inf/5;003/1x/5;004/4/5;" << true << "a" << true << 1 << 4 << "4:4:5";
    // 201 sets ersteNr but is not read as a mark. Only mark 5 is listed.
    QTest::newRow("Nummer über 200") << "a;201/1/1;005/5/5;" << true << "a" << true << 201 << 5 << "5:5:5";
    QTest::newRow("Reichweite aus erster und letzter Marke")
        << "a;007/1/1;002/2/2;009/3/3;" << true << "a" << true << 7 << 9 << "7:1:1 2:2:2 9:3:3";
}

void TestListen::bildEintragLesen()
{
    QFETCH(QString, eintrag);
    QFETCH(bool, hatSemikolon);
    QFETCH(QString, pfad);
    QFETCH(bool, hatMarken);
    QFETCH(int, erste);
    QFETCH(int, letzte);
    QFETCH(QString, marken);
    const GelesenerEintrag e = BildEintragLesen(eintrag);
    QCOMPARE(e.hatSemikolon, hatSemikolon);
    QCOMPARE(e.pfad, pfad);
    QCOMPARE(e.hatMarken, hatMarken);
    // ersteNr and letzteNr are compared only when marks were found. For the other rows they are
    // left unchecked.
    if (hatMarken) {
        QCOMPARE(e.ersteNr, erste);
        QCOMPARE(e.letzteNr, letzte);
    }
    QStringList gelesen;
    for (const GeleseneMarke& m : e.marken)
        gelesen << QStringLiteral("%1:%2:%3").arg(m.nr).arg(double(m.x)).arg(double(m.y));
    QCOMPARE(gelesen.join(u' '), marken);
}

// ---- Items 5 to 8 ----------------------------------------------------------------------------

void TestListen::zwischenablageTasten_data()
{
    QTest::addColumn<QKeySequence>("taste");
    QTest::addColumn<bool>("kombi");      // the editable combo's field instead of a line edit
    QTest::addColumn<int>("von");         // selection start, or cursor position when laenge is 0
    QTest::addColumn<int>("laenge");
    QTest::addColumn<QString>("ablageVorher");  // "<Bild>": an image only
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<bool>("piep");

    const QKeySequence x(Qt::CTRL | Qt::Key_X), c(Qt::CTRL | Qt::Key_C), v(Qt::CTRL | Qt::Key_V),
        del(Qt::Key_Delete);
    // Selection 0-5 of "Probe 12" is "Probe", which the clipboard receives while the field stays.
    QTest::newRow("Kopieren") << c << false << 0 << 5 << "alt" << "Probe 12" << "Probe" << false;
    QTest::newRow("Kopieren ohne Auswahl") << c << false << 2 << 0 << "alt" << "Probe 12" << "alt" << false;
    // Cutting 0-6 moves "Probe " to the clipboard and leaves "12".
    QTest::newRow("Ausschneiden") << x << false << 0 << 6 << "alt" << "12" << "Probe " << false;
    QTest::newRow("Ausschneiden im Kombifeld") << x << true << 0 << 6 << "alt" << "12" << "Probe " << false;
    QTest::newRow("Ausschneiden ohne Auswahl") << x << false << 0 << 0 << "alt" << "Probe 12" << "alt" << false;
    // Selection 6-8 ("12") is replaced by "7", giving "Probe 7".
    QTest::newRow("Einfügen über die Auswahl") << v << false << 6 << 2 << "7" << "Probe 7" << "7" << false;
    QTest::newRow("Einfügen an der Schreibmarke") << v << false << 5 << 0 << "X" << "ProbeX 12" << "X" << false;
    // An image-only clipboard has no text, so pasting changes nothing and beeps.
    QTest::newRow("Einfügen mit nur einem Bild piept") << v << false << 0 << 5 << "<Bild>" << "Probe 12" << ""
                                                       << true;
    // Deleting 5-8 removes " 12" and leaves the clipboard as it was.
    QTest::newRow("Löschen der Auswahl") << del << false << 5 << 3 << "alt" << "Probe" << "alt" << false;
    QTest::newRow("Löschen ohne Auswahl tut nichts") << del << false << 0 << 0 << "alt" << "Probe 12" << "alt"
                                                     << false;
    QTest::newRow("Löschen im Kombifeld") << del << true << 0 << 6 << "alt" << "12" << "alt" << false;
}

void TestListen::zwischenablageTasten()
{
    QFETCH(QKeySequence, taste);
    QFETCH(bool, kombi);
    QFETCH(int, von);
    QFETCH(int, laenge);
    QFETCH(QString, ablageVorher);
    QFETCH(QString, text);
    QFETCH(QString, ablage);
    QFETCH(bool, piep);

    HG& hg = HG::Form();
    // Keys and focus need the main window active.
    hg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hg));
    // With kombi set, the focus goes to the combo box while the text lives in its line edit.
    QLineEdit* feld = kombi ? hg.cbo_Name->lineEdit() : hg.txt_UNr;
    QWidget* fokus = kombi ? static_cast<QWidget*>(hg.cbo_Name) : hg.txt_UNr;
    feld->setText(QStringLiteral("Probe 12"));
    fokus->setFocus();
    QTRY_VERIFY(fokus->hasFocus());
    if (laenge > 0)
        feld->setSelection(von, laenge);
    else
        feld->setCursorPosition(von);

    QClipboard* zwischenablage = QGuiApplication::clipboard();
    if (ablageVorher == QLatin1String("<Bild>")) {
        // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not
        // deleted here.
        auto* daten = new QMimeData;
        QImage b(4, 4, QImage::Format_RGB32);
        b.fill(Qt::red);
        daten->setImageData(b);
        zwischenablage->setMimeData(daten);
    } else {
        zwischenablage->setText(ablageVorher);
    }
    Naht::leeren();

    // The keys go to the focused widget, as a user's keys would.
    QTest::keySequence(fokus, taste);

    QCOMPARE(feld->text(), text);
    QCOMPARE(zwischenablage->text(), ablage);
    QCOMPARE(aufrufe(QStringLiteral("Piepton")), piep ? 1 : 0);
    // The key reached the Edit menu: the record page follows each item.
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 1);
}

// With the focus on a list the clipboard items change nothing.
void TestListen::zwischenablageOhneTextfeld()
{
    HG& hg = HG::Form();
    fluegelAufnehmen(3);
    hg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hg));
    hg.Liste(0)->setFocus();
    QTRY_VERIFY(hg.Liste(0)->hasFocus());
    QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
    // With the focus on a list, none of the four keys changes the clipboard or the list. Each
    // still draws the record page, which gives the count of 4.
    for (const QKeySequence& taste : {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_X),
                                      QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::Key_Delete)})
        QTest::keySequence(hg.Liste(0), taste);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alt"));
    QCOMPARE(hg.Liste(0)->count(), 3);
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 4);
    QCOMPARE(aufrufe(QStringLiteral("Piepton")), 0);
}

// ---- Item 11 ---------------------------------------------------------------------------------

void TestListen::alleMessungenLoeschen_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Nein") << false;
    QTest::newRow("Ja") << true;
}

void TestListen::alleMessungenLoeschen()
{
    QFETCH(bool, ja);
    HG& hg = HG::Form();
    fluegelAufnehmen(4);
    // A non-default value at index 0 shows that deleting all wings resets index 0 too.
    FluegelX[0] = 3;
    // Wiederholen set true shows that the deletion ends a running repeat.
    Wiederholen = true;
    BildDatei = bild(QStringLiteral("b.bmp"));
    GrafikFeld[1] = QStringLiteral("1200 dpi ") + BildDatei + QStringLiteral(";001/10/10;");
    GrafikFeld[2] = QStringLiteral("x.bmp;");
    GrafikFeld[3] = QStringLiteral("y.bmp;");
    GrafikFeld[4] = QStringLiteral("z.bmp;");
    const QStringList vorher0 = listenZeilen(0), vorher1 = listenZeilen(1);
    Geaendert = false;
    QStringList bisZurFrage;
    // Saves the call record at the moment the question appears, so the test can check what ran
    // before the answer.
    Meldung::Test::beiMeldung([&](const Meldung::Eintrag&) { bisZurFrage = Naht::protokollMitArgumenten(); });
    // The answer is set in advance. Nein must leave everything as it was.
    Meldung::Test::antworte(ja ? Meldung::Antwort::Ja : Meldung::Antwort::Nein);
    Naht::leeren();

    hg.men_Bearbeiten(11)->trigger();

    const QList<Meldung::Eintrag> meldungen = Meldung::Test::protokoll();
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].text, QString::fromUtf8("Sind Sie sicher, dass Sie alle Messungen löschen wollen?"));
    QCOMPARE(meldungen[0].symbol, Meldung::Symbol::Frage);
    QCOMPARE(meldungen[0].knoepfe, Meldung::Knoepfe::JaNein);
    QCOMPARE(meldungen[0].titel, QStringLiteral("Alarix"));
    // The view was switched to all wings before the question was asked.
    QVERIFY(bisZurFrage.contains(QStringLiteral("AnsichtEinstellen(Alle)")));
    QCOMPARE(aufrufe(QStringLiteral("ProtokollZeichnen")), 1);

    if (!ja) {
        QCOMPARE(listenZeilen(0), vorher0);
        QCOMPARE(listenZeilen(1), vorher1);
        QCOMPARE(GrafikFeld[2], QStringLiteral("x.bmp;"));
        QCOMPARE(GrafikFeld[4], QStringLiteral("z.bmp;"));
        QCOMPARE(FluegelNr, 4);
        // FluegelX[2] keeps 20 = 10·2 from fluegelAufnehmen.
        QCOMPARE(FluegelX[2], 20.0f);
        QVERIFY(Wiederholen);
        QCOMPARE(aufrufe(QStringLiteral("UntersuchungSpeichern")), 0);
        return;
    }
    QCOMPARE(hg.Liste(0)->count(), 0);
    QCOMPARE(hg.Liste(1)->count(), 0);
    // The current picture's entry is kept. Only the history slots 2-4 are emptied.
    QCOMPARE(GrafikFeld[1], QStringLiteral("1200 dpi ") + BildDatei + QStringLiteral(";001/10/10;"));
    for (int k = 2; k <= 4; ++k)
        QVERIFY(GrafikFeld[k].isEmpty());
    for (int i = 0; i <= MaxFluegel; ++i) {
        QCOMPARE(FluegelX[i], -1000.0f);
        QCOMPARE(FluegelY[i], -1000.0f);
    }
    QCOMPARE(FluegelNr, 0);
    QVERIFY(!Wiederholen);
    QVERIFY(Geaendert);
    // Saving happens exactly once, with argument true.
    QCOMPARE(Naht::protokollMitArgumenten().filter(QStringLiteral("UntersuchungSpeichern")),
             QStringList{"UntersuchungSpeichern(true)"});
}

ALARIX_TEST_MAIN(TestListen)
#include "tst_listen.moc"
