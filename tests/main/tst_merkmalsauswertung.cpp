// The body-characteristics evaluation as plain computation: counts and lines to result texts,
// bee numbers and stored forms, without a window.
#include "../common/Testumgebung.h"

#include "main/Merkmalsauswertung.h"

#include <QLocale>

using namespace Merkmale;

namespace {
// Worker lines are 14 characters: a three-digit number, the tergite class right-aligned in three
// columns, the hair class, and the tomentum class right-aligned in two.
const QString W1 = QStringLiteral("001   O, k,  F");
const QString W2 = QStringLiteral("002  1R, m, ff");
// Drone lines are 12 characters: the number, the tergite class, then the hair colour right-aligned
// in three columns, with no tomentum.
const QString D1 = QStringLiteral("001   O,  gr");
const QString D2 = QStringLiteral("002   I, sch");
}

// Each _data slot fills a table whose named columns the matching slot reads with QFETCH or
// compares with QTEST.
class TestMerkmalsauswertung : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale to German, so the expectations for decimal box texts such as "2,5"
    // do not depend on the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // In count mode, worker boxes are tergite O, E, 1R, 2R, then hair k, m, l, then tomentum F,
    // ff, f. Drone boxes are O, I, 1R, 2R, then hair gr, br, ge, sch. The bee count is the tergite
    // total, and the warning is set when a checked total differs from it.
    void auswerten_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("liste");
        QTest::addColumn<bool>("ohneHaar");
        QTest::addColumn<QStringList>("eingaben");  // lines in list mode, box texts in count mode
        QTest::addColumn<int>("bienen");
        QTest::addColumn<QString>("panzer");
        QTest::addColumn<QString>("haar");
        QTest::addColumn<QString>("filz");
        QTest::addColumn<QString>("merkmal");
        QTest::addColumn<bool>("warnung");

        // The tergite boxes 1+2+3+2 give 8 bees. 1/8 = 12.5% shows as 13 and 3/8 = 37.5% as 38, so
        // a row can add up to 101. The stored form is each box text followed by a semicolon.
        QTest::newRow("8 workers counted: 12.5 and 37.5 round up")
            << false << false << false << QStringList{"1", "2", "3", "2", "2", "3", "3", "3", "3", "2"} << 8
            << "O=13%  E=25%  1R=38%  2R=25%" << "k=25%  m=38%  l=38%" << "F=38%  ff=38%  f=25%"
            << "1;2;3;2;2;3;3;3;3;2;" << false;
        QTest::newRow("3 bees listed: 1 O, 2 E")
            << false << true << false
            << QStringList{"001   O, k,  F", "002   E, k,  F", "003   E, m, ff"} << 3
            << "O=33%  E=67%  1R=0%  2R=0%" << "k=67%  m=33%  l=0%" << "F=67%  ff=33%  f=0%"
            << "B#001   O, k,  F#002   E, k,  F#003   E, m, ff" << false;
        QTest::newRow("boxes 3,4,2,1 / 2,5,3 / 6,3,1")
            << false << false << false << QStringList{"3", "4", "2", "1", "2", "5", "3", "6", "3", "1"} << 10
            << "O=30%  E=40%  1R=20%  2R=10%" << "k=20%  m=50%  l=30%" << "F=60%  ff=30%  f=10%"
            << "3;4;2;1;2;5;3;6;3;1;" << false;
        // Tomentum 5+3+1 = 9 against 10 bees sets the warning, yet the shares are still taken of
        // the 10 bees.
        QTest::newRow("tomentum 9 of 10: warning, shares over 10")
            << false << false << false << QStringList{"10", "", "", "", "10", "", "", "5", "3", "1"} << 10
            << "O=100%  E=0%  1R=0%  2R=0%" << "k=100%  m=0%  l=0%" << "F=50%  ff=30%  f=10%"
            << "10;;;;10;;;5;3;1;" << true;
        QTest::newRow("all three totals differ")
            << false << false << false << QStringList{"10", "", "", "", "4", "", "", "5", "", ""} << 10
            << "O=100%  E=0%  1R=0%  2R=0%" << "k=40%  m=0%  l=0%" << "F=50%  ff=0%  f=0%"
            << "10;;;;4;;;5;;;" << true;
        // With ohneHaar the hair boxes are kept in the stored form but give no hair text, and
        // their total of 27 raises no warning.
        QTest::newRow("mode 2: hair boxes stored, not checked")
            << false << false << true << QStringList{"5", "5", "", "", "9", "9", "9", "6", "4", ""} << 10
            << "O=50%  E=50%  1R=0%  2R=0%" << "" << "F=60%  ff=40%  f=0%" << "5;5;;;9;9;9;6;4;;" << false;
        // Tomentum 4 against 5 bees still warns in mode 2; only the hair check is dropped.
        QTest::newRow("mode 2: hair differs from tergite, tomentum too")
            << false << false << true << QStringList{"5", "", "", "", "", "", "", "4", "", ""} << 5
            << "O=100%  E=0%  1R=0%  2R=0%" << "" << "F=80%  ff=0%  f=0%" << "5;;;;;;;4;;;" << true;
        // Without bees every result text is empty, while the stored form keeps ten empty fields.
        QTest::newRow("workers, every box empty")
            << false << false << false << QStringList(10, QString()) << 0 << "" << "" << "" << ";;;;;;;;;;" << false;
        QTest::newRow("drones, every box empty")
            << true << false << false << QStringList(8, QString()) << 0 << "" << "" << "" << ";;;;;;;;" << false;
        // Drone hair boxes 1, 2, 3, 4 of 10 bees map in order to gr, br, ge, sch.
        QTest::newRow("drones: hair colour as gr, br, ge, sch")
            << true << false << false << QStringList{"10", "", "", "", "1", "2", "3", "4"} << 10
            << "O=100%  I=0%  1R=0%  2R=0%" << "gr=10%  br=30%  ge=20%  sch=40%" << "" << "10;;;;1;2;3;4;" << false;
        QTest::newRow("drones: hair total differs")
            << true << false << false << QStringList{"3", "1", "", "", "1", "", "", ""} << 4
            << "O=75%  I=25%  1R=0%  2R=0%" << "gr=25%  br=0%  ge=0%  sch=0%" << "" << "3;1;;;1;;;;" << true;
        // Each box is read like Zaehlwert: 2,5 gives 2 and 3,5 gives 4, and unreadable texts give
        // 0. So 2+4+2+0 = 8 bees and I = 4/8 = 50%. The hair total of 2 is not 8, so the row
        // warns. Unreadable boxes are stored as 0, not left empty.
        QTest::newRow("box texts read as numbers")
            << true << false << false << QStringList{"2,5", "3,5", "2.5", "abc", "L5", "3;4", "40000", " 2 "} << 8
            << "O=25%  I=50%  1R=25%  2R=0%" << "gr=0%  br=0%  ge=0%  sch=25%" << "" << "2;4;2;0;0;0;0;2;" << true;
        // A single box is padded with empty fields up to the eight drone fields; the empty hair
        // total of 0 against 1 bee warns.
        QTest::newRow("count mode: fewer boxes than fields")
            << true << false << false << QStringList{"1"} << 1 << "O=100%  I=0%  1R=0%  2R=0%"
            << "gr=0%  br=0%  ge=0%  sch=0%" << "" << "1;;;;;;;;" << true;
        // An empty list gives no bees and is stored as just L, unlike the B form used once lines
        // exist.
        QTest::newRow("empty list")
            << false << true << false << QStringList{} << 0 << "" << "" << "" << "L" << false;
        QTest::newRow("empty drone list") << true << true << false << QStringList{} << 0 << "" << "" << "" << "L" << false;
        // A line of the shape read back from the short form: a lone R matches no tergite class, so
        // the tergite shares sum to 0 while the bee still counts.
        QTest::newRow("loader-shaped line counts in no tergite class")
            << false << true << false << QStringList{"001   R, m,  f"} << 1 << "O=0%  E=0%  1R=0%  2R=0%"
            << "k=0%  m=100%  l=0%" << "F=0%  ff=0%  f=100%" << "B#001   R, m,  f" << false;
        // A hair field of - matches no class, so the hair shares need not add up to 100.
        QTest::newRow("'-' for the hair: a bee in no hair class")
            << false << true << false << QStringList{"001   O, -,  F", "002   O, k,  F"} << 2
            << "O=100%  E=0%  1R=0%  2R=0%" << "k=50%  m=0%  l=0%" << "F=100%  ff=0%  f=0%"
            << "B#001   O, -,  F#002   O, k,  F" << false;
        // Classes are compared exactly and case-sensitively, so FF counts nowhere and F, ff and f
        // take 25% each.
        QTest::newRow("F and f are different classes, so are ff and f")
            << false << true << false << QStringList{"001   O, k,  F", "002   O, k,  f", "003   O, k, ff", "004   O, k, FF"}
            << 4 << "O=100%  E=0%  1R=0%  2R=0%" << "k=100%  m=0%  l=0%" << "F=25%  ff=25%  f=25%"
            << "B#001   O, k,  F#002   O, k,  f#003   O, k, ff#004   O, k, FF" << false;
        QTest::newRow("listed drones")
            << true << true << false << QStringList{D1, D2, "003  1R,  br", "004  2R,  ge"} << 4
            << "O=25%  I=25%  1R=25%  2R=25%" << "gr=25%  br=25%  ge=25%  sch=25%" << ""
            << "B#001   O,  gr#002   I, sch#003  1R,  br#004  2R,  ge" << false;
        // Drone hair colours must match the whole field; grx and sc count in no class.
        QTest::newRow("a drone line with more after the hair colour")
            << true << true << false << QStringList{"001   O,  grx", "002   O, sc"} << 2
            << "O=100%  I=0%  1R=0%  2R=0%" << "gr=0%  br=0%  ge=0%  sch=0%" << ""
            << "B#001   O,  grx#002   O, sc" << false;
        QTest::newRow("mode 2 in list mode: no hair text")
            << false << true << true << QStringList{"001  2R, -, ff"} << 1 << "O=0%  E=0%  1R=0%  2R=100%" << ""
            << "F=0%  ff=100%  f=0%" << "B#001  2R, -, ff" << false;
        // Every line counts as one bee whatever its length, and an empty line stays an empty entry
        // between two # in the stored form.
        QTest::newRow("short and empty lines count as bees")
            << false << true << false << QStringList{"", "001", "002   O"} << 3 << "O=33%  E=0%  1R=0%  2R=0%"
            << "k=0%  m=0%  l=0%" << "F=0%  ff=0%  f=0%" << "B##001#002   O" << false;
    }

    void auswerten()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, liste);
        QFETCH(bool, ohneHaar);
        QFETCH(QStringList, eingaben);
        Eingabe e;
        e.drohnen = drohnen;
        e.listenModus = liste;
        e.ohneHaarlaenge = ohneHaar;
        (liste ? e.zeilen : e.boxen) = eingaben;

        const Ergebnis r = Auswerten(e);
        QTEST(r.anzahlBienen, "bienen");
        QTEST(r.panzer, "panzer");
        QTEST(r.haar, "haar");
        // Only worker evaluations write tomentum, so the filz text is compared for workers only.
        QCOMPARE(r.filzSchreiben, !drohnen);
        if (!drohnen)
            QTEST(r.filz, "filz");
        QTEST(r.merkmalText, "merkmal");
        QTEST(r.warnung, "warnung");
        // The list mode ignores the boxes and the count mode the lines.
        Eingabe anders = e;
        (liste ? anders.boxen : anders.zeilen) = QStringList{"7", "001  2R, l,  f"};
        QCOMPARE(Auswerten(anders).merkmalText, r.merkmalText);
    }

    // Anteil is count × 100 / bees, rounded half up towards positive infinity: 12.5 gives 13 but
    // -12.5 gives -12.
    void anteil_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("bienen");
        QTest::addColumn<int>("prozent");
        QTest::newRow("1 of 8 = 12.5") << 1 << 8 << 13;
        QTest::newRow("3 of 8 = 37.5") << 3 << 8 << 38;
        QTest::newRow("5 of 8 = 62.5") << 5 << 8 << 63;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 200 = 0.5") << 1 << 200 << 1;
        QTest::newRow("1 of 400 = 0.25") << 1 << 400 << 0;
        QTest::newRow("3 of 400 = 0.75") << 3 << 400 << 1;
        QTest::newRow("none") << 0 << 5 << 0;
        QTest::newRow("all") << 7 << 7 << 100;
        // The share is not capped at 100: 9 of 6 gives 150.
        QTest::newRow("more than the bees") << 9 << 6 << 150;
        // 500 × 100 = 50000 is beyond the 16-bit range, yet the share comes out as 50.
        QTest::newRow("count above 327") << 500 << 1000 << 50;
        // Zero bees give 0 instead of a division by zero.
        QTest::newRow("no bees") << 5 << 0 << 0;
        QTest::newRow("-1 of 8 = -12.5 rounds up") << -1 << 8 << -12;
        QTest::newRow("1 of -8") << 1 << -8 << -12;
        QTest::newRow("-3 of 8 = -37.5") << -3 << 8 << -37;
    }

    void anteil()
    {
        QFETCH(int, anzahl);
        QFETCH(int, bienen);
        QTEST(Anteil(anzahl, bienen), "prozent");
    }

    // Each label is followed by its rounded share and a percent sign, and the pairs are joined by
    // two blanks; with no bees the line is empty.
    void prozentzeileOhneBienenLeer()
    {
        QCOMPARE(Prozentzeile({"O=", "E="}, {0, 0}, 0), QString());
        QCOMPARE(Prozentzeile({"O=", "E="}, {1, 1}, 2), QStringLiteral("O=50%  E=50%"));
    }

    // Zaehlwert gives the number a box stands for and Zaehlfeld the text stored for it. Only an
    // empty box stays empty; every other unreadable text is stored as 0.
    void zaehlbox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("feld");
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("digits") << "12" << 12 << "12";
        QTest::newRow("leading zeros") << "007" << 7 << "7";
        // A decimal comma or point is accepted and rounded half to even: 2,5 gives 2 and 3,5 gives
        // 4.
        QTest::newRow("2,5 halves to even") << "2,5" << 2 << "2";
        QTest::newRow("3,5 halves to even") << "3,5" << 4 << "4";
        QTest::newRow("2.5 with a point") << "2.5" << 2 << "2";
        QTest::newRow("letters") << "abc" << 0 << "0";
        QTest::newRow("L in front") << "L5" << 0 << "0";
        QTest::newRow("A in front") << "A5" << 0 << "0";
        QTest::newRow("semicolon inside") << "3;4" << 0 << "0";
        // Values must fit in -32768 to 32767. 40000, and 32767.5 (which would round to 32768),
        // give 0.
        QTest::newRow("out of 16 bits") << "40000" << 0 << "0";
        QTest::newRow("highest 16-bit") << "32767" << 32767 << "32767";
        QTest::newRow("rounds out of 16 bits") << "32767.5" << 0 << "0";
        QTest::newRow("lowest 16-bit") << "-32768" << -32768 << "-32768";
        QTest::newRow("negative") << "-3" << -3 << "-3";
        // Surrounding blanks are trimmed, but a box holding only a blank is not empty and is
        // stored as 0.
        QTest::newRow("blanks around") << " 7 " << 7 << "7";
        QTest::newRow("only a blank") << " " << 0 << "0";
        QTest::newRow("nan") << "nan" << 0 << "0";
        QTest::newRow("inf") << "inf" << 0 << "0";
        QTest::newRow("exponent") << "1e3" << 0 << "0";
    }

    void zaehlbox()
    {
        QFETCH(QString, box);
        QTEST(Zaehlwert(box), "wert");
        QTEST(Zaehlfeld(box), "feld");
    }

    // Listenform writes L, then for each line a # with the three-digit number, a semicolon, one
    // character each for tergite, hair and tomentum, and a semicolon and a blank. W2 gives R, m,
    // f; a drone line gives only two characters, with gr becoming a blank and sch becoming s.
    void listenform_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("form");
        QTest::newRow("workers") << QStringList{W1, W2} << "L#001;OkF; #002;Rmf; ";
        QTest::newRow("drones") << QStringList{D1, D2} << "L#001;O ; #002;Is; ";
        QTest::newRow("empty") << QStringList{} << "L";
        QTest::newRow("mode 2") << QStringList{"003  2R, -, ff"} << "L#003;R-f; ";
        // A number that cannot be read is written as 000.
        QTest::newRow("number not at the start") << QStringList{"abc   O, k,  F"} << "L#000;OkF; ";
    }

    void listenform()
    {
        QFETCH(QStringList, zeilen);
        QTEST(Listenform(zeilen), "form");
    }

    // Bees entered one by one come back exactly as they were entered.
    void speicherformRundreise_data()
    {
        // Bienenform writes B followed by # and each line, escaping % as %25 and # as %23, so the
        // # separators survive the round trip; an empty list is stored as L.
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("workers with 1R, 2R, ff and f")
            << QStringList{W1, W2, "003  2R, l,  f", "004   E, k, ff"}
            << "B#001   O, k,  F#002  1R, m, ff#003  2R, l,  f#004   E, k, ff";
        QTest::newRow("drones with every hair colour")
            << QStringList{D1, D2, "003  1R,  ge", "004  2R,  br"}
            << "B#001   O,  gr#002   I, sch#003  1R,  ge#004  2R,  br";
        QTest::newRow("mode 2 and gaps in the numbers") << QStringList{"001  2R, -, ff", "005   O, -,  F"}
                                                        << "B#001  2R, -, ff#005   O, -,  F";
        QTest::newRow("a line rebuilt from the short form") << QStringList{"001   O,  ,  ;"} << "B#001   O,  ,  ;";
        // 001 #2% is stored as 001 %232%25, and %23 as %2523, so a literal %23 is not read back as
        // #.
        QTest::newRow("# and % inside lines")
            << QStringList{"001 #2%", "%23", "#", "", " trailing "} << "B#001 %232%25#%2523#%23## trailing ";
        QTest::newRow("empty list") << QStringList{} << "L";
    }

    void speicherformRundreise()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, gespeichert);
        QCOMPARE(Bienenform(zeilen), gespeichert);
        const std::optional<QStringList> zurueck = BienenzeilenAusMerkmal(Bienenform(zeilen));
        QVERIFY(zurueck.has_value());
        QCOMPARE(*zurueck, zeilen);
        // The evaluation stores a listed examination in that form.
        Eingabe e;
        e.zeilen = zeilen;
        QCOMPARE(Auswerten(e).merkmalText, Bienenform(zeilen));
    }

    void gespeicherteFormenLesen_data()
    {
        // BienenzeilenAusMerkmal gives lines for the L short form and the B bee form, and no value
        // for any other stored text.
        QTest::addColumn<QString>("merkmal");
        QTest::addColumn<bool>("liste");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("short form of workers")
            << "L#001;OkF; #002;Rmf; " << true << QStringList{"001   O, k,  F", "002   R, m,  f"};
        // Drone short forms read back in worker shape: the second character fills the hair column
        // and the semicolon after it lands in the tomentum column.
        QTest::newRow("short form of drones") << "L#001;O ; #002;Is; " << true
                                              << QStringList{"001   O,  ,  ;", "002   I, s,  ;"};
        // A record numbered 000 is dropped on reading, while 003 keeps its number.
        QTest::newRow("record numbered 000 skipped") << "L#000;OkF; #003;EmF; " << true
                                                     << QStringList{"003   E, m,  F"};
        QTest::newRow("short form, empty") << "L" << true << QStringList{};
        QTest::newRow("bee form, empty") << "B" << true << QStringList{};
        QTest::newRow("count form") << "3;4;2;1;2;5;3;6;3;1;" << false << QStringList{};
        QTest::newRow("empty count form") << ";;;;;;;;" << false << QStringList{};
        QTest::newRow("results form") << "AO=10%;k=5%;F=3%;4" << false << QStringList{};
        QTest::newRow("a stored blank") << " " << false << QStringList{};
        QTest::newRow("nothing") << "" << false << QStringList{};
    }

    void gespeicherteFormenLesen()
    {
        QFETCH(QString, merkmal);
        QFETCH(bool, liste);
        const std::optional<QStringList> zeilen = BienenzeilenAusMerkmal(merkmal);
        QCOMPARE(zeilen.has_value(), liste);
        if (liste)
            QTEST(*zeilen, "zeilen");
    }

    // For workers, tergite indices 0 to 3 give O, E, 1R, 2R; hair 0 to 2 gives k, m, l; tomentum 0
    // to 2 gives F, ff, f; in mode 2 the hair is written as -.
    void bienenzeile_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("ohneHaar");
        QTest::addColumn<int>("panzer");
        QTest::addColumn<int>("haar");
        QTest::addColumn<int>("filz");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("worker 1: O, k, F") << 1 << false << false << 0 << 0 << 0 << "001   O, k,  F";
        QTest::newRow("worker: E, l, f") << 7 << false << false << 1 << 2 << 2 << "007   E, l,  f";
        QTest::newRow("worker: 1R, m, ff") << 2 << false << false << 2 << 1 << 1 << "002  1R, m, ff";
        QTest::newRow("worker 3, mode 2: 2R, ff") << 3 << false << true << 3 << 1 << 1 << "003  2R, -, ff";
        // Drone indices differ. Tergite 0 gives O, 1 a blank, 2 I, 3 1R and 4 2R. Hair 0 to 3
        // gives gr, ge, br, sch, an order unlike the count boxes. The tomentum is passed as -1 and
        // not written.
        QTest::newRow("drone 12: 1R, sch") << 12 << true << false << 3 << 3 << -1 << "012  1R, sch";
        QTest::newRow("drone 12: 1R, gr") << 12 << true << false << 3 << 0 << -1 << "012  1R,  gr";
        QTest::newRow("drone: element 2 is I, ge") << 1 << true << false << 2 << 1 << -1 << "001   I,  ge";
        QTest::newRow("drone: element 4 is 2R, br") << 1 << true << false << 4 << 2 << -1 << "001  2R,  br";
        // Mode 2 leaves drone lines alone: hair 0 still gives gr.
        QTest::newRow("drone: element 0 is O") << 100 << true << true << 0 << 0 << -1 << "100   O,  gr";
        QTest::newRow("drone: no element 1") << 1 << true << false << 1 << 0 << -1 << "001    ,  gr";
    }

    void bienenzeile()
    {
        QFETCH(int, nummer);
        QFETCH(bool, drohnen);
        QFETCH(bool, ohneHaar);
        QFETCH(int, panzer);
        QFETCH(int, haar);
        QFETCH(int, filz);
        const QString zeile = Bienenzeile(nummer, drohnen, ohneHaar, panzer, haar, filz);
        QTEST(zeile, "zeile");
        // Each generated line has the fixed length: 14 for workers, 12 for drones.
        QCOMPARE(zeile.size(), drohnen ? 12 : 14);
    }

    // NaechsteLaufendeNummer is the number of the last line plus one, not the highest number:
    // after 009, 002 it gives 3, and a removed 005 is handed out again.
    void naechsteNummer_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("nummer");
        QTest::newRow("empty list") << QStringList{} << 1;
        QTest::newRow("after 002") << QStringList{W1, W2} << 3;
        QTest::newRow("003 removed: follows the last") << QStringList{"001", "002", "004", "005"} << 6;
        QTest::newRow("005 removed: 005 again") << QStringList{"001", "002", "003", "004"} << 5;
        QTest::newRow("last line first") << QStringList{"009", "002"} << 3;
        // A line without a readable number gives 1, the same as an empty list.
        QTest::newRow("no number") << QStringList{"abc"} << 1;
    }

    void naechsteNummer()
    {
        QFETCH(QStringList, zeilen);
        QTEST(NaechsteLaufendeNummer(zeilen), "nummer");
    }
};

ALARIX_TEST_MAIN(TestMerkmalsauswertung)
#include "tst_merkmalsauswertung.moc"
