// The wing evaluation on the real main window: rows in the sorted wing lists, numbering, a wing
// measured again, the scan resolution from the options, the selection after each call.
#include "tests/common/Testumgebung.h"

#include "main/Fluegel.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QListWidget>

using namespace Haupt;

namespace {

// The worked example's wing (CI 2.35, HI 0.812, DV 1.488 at 1200 dpi and zoom 1); with
// faktor 2 every coordinate doubled.
void beispielPunkte(float faktor = 1.0f)
{
    // The factor scales only the points, while ZoomStufe and the resolution box are set
    // separately. That is why the 1200 dpi rows that use faktor 2 also set zoom 2 to keep DV=+1.5.
    Testumgebung::messpunkteSetzen(Testumgebung::beispielfluegel(), faktor);
}

// A wing with CI = d56 / 20 (points 5, 6, 7 only set: the HIDVZeile is the number alone).
void ciPunkte(float d56)
{
    // All eight points are first put at -100 so that points 1 to 4 and 8 from an earlier wing add
    // no HI or DV part. Worked: d56 = 50 puts 6 at (50,0) and 7 at (50,20), so d(5,6) = 50, d(6,7)
    // = 20 and CI = 50 / 20 = 2.50.
    for (int i = 1; i <= 8; ++i)
        MessX[i] = MessY[i] = -100;
    MessX[5] = 0, MessY[5] = 0;
    MessX[6] = d56, MessY[6] = 0;
    MessX[7] = d56, MessY[7] = 20;
}

using Testumgebung::listenNummern;
using Testumgebung::listenZeilen;


// Evaluates anzahl copies of the example wing one after another. The number passed is FluegelNr,
// which the evaluation leaves unchanged, so the lists' last rows decide the numbering: 001 to
// anzahl when the lists start empty.
void neueFluegel(int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        beispielPunkte();
        FluegelAuswerten(FluegelNr);
    }
}
}

// Drives FluegelAuswerten on the real main window HG and reads its two lists back: list 0 holds
// the CI rows and list 1 the HI/DV rows.
class TestFluegelAuswerten : public QObject {
    Q_OBJECT

private slots:
    // Runs once: the runtime, the settings file and the German text table are set up before
    // HG::Form() first builds the main window that every test uses.
    void initTestCase()
    {
        Testumgebung::ohneRaiseWarnungen();  // the evaluation raises the main window
        LaufzeitEinrichten();
        IniDatei = Pfade::einstellungsDatei();
        Texte::SprachtabelleFuellen(0);
        HG::Form();
    }

    // Each test starts from empty lists, Betriebsart 1, zoom 1, wing number 0, the first
    // resolution entry and the C locale, so no expected row depends on an earlier test. Signals
    // are blocked while clearing so that nothing connected to the lists reacts to the clear.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        Texte::SprachtabelleFuellen(0);
        HG& hg = HG::Form();
        for (int nr : {0, 1}) {
            const QSignalBlocker sperre(hg.Liste(nr));
            hg.Liste(nr)->clear();
        }
        Wiederholen = false;
        Betriebsart = 1;
        ZoomStufe = 1;
        FluegelNr = 0;
        Steuer::waehle(Optionen::Form().cbo_dpi, 0);
        Naht::alleZuruecksetzen();
    }

    // Leaves the process-wide default locale, which zeilenJeEinstellung changes, at C.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void ersterFluegelImBeispiel();
    void nummernFolgenDerLetztenZeileUndDieLetzteZeileIstGewaehlt();
    void fluegel10StehtNachFluegel9();
    void wiederholterFluegelKommtAnSeinenPlatz_data();
    void wiederholterFluegelKommtAnSeinenPlatz();
    void zeilenJeEinstellung_data();
    void zeilenJeEinstellung();
    void keineModulvariableWirdGeschrieben();
};

// On empty lists the first rows are numbered 001. The example wing gives CI 2.35 (class 18.1) and
// HI 0.812 (class 17.2) with DV +1.5 at the first resolution entry.
void TestFluegelAuswerten::ersterFluegelImBeispiel()
{
    beispielPunkte();
    FluegelNr = 1;
    FluegelAuswerten(FluegelNr);
    QCOMPARE(listenZeilen(0), QStringList{"001  CI=2.35  Klasse 18.1"});
    QCOMPARE(listenZeilen(1), QStringList{"001  HI=0.812  Klasse 17.2   DV=+1.5"});
}

// After each of six calls, checks that both lists grew by one, that the new last row's three-digit
// number equals the row count, and that the selection moved to that last row.
void TestFluegelAuswerten::nummernFolgenDerLetztenZeileUndDieLetzteZeileIstGewaehlt()
{
    HG& hg = HG::Form();
    for (int n = 1; n <= 6; ++n) {
        beispielPunkte();
        // The number passed in is not the new wing's: the list's last row decides.
        FluegelAuswerten(77);
        QCOMPARE(hg.Liste(0)->count(), n);
        QCOMPARE(hg.Liste(1)->count(), n);
        QCOMPARE(listenZeilen(0).last().left(3), QString::asprintf("%03d", n));
        QCOMPARE(listenZeilen(1).last().left(3), QString::asprintf("%03d", n));
        QCOMPARE(hg.Liste(0)->currentRow(), n - 1);
        QCOMPARE(hg.Liste(1)->currentRow(), n - 1);
    }
    QCOMPARE(listenNummern(0), (QStringList{"001", "002", "003", "004", "005", "006"}));
}

// Eleven wings cross from 009 to 010; because the numbers are zero-padded to three digits, 010 and
// 011 also come after 009 in text order.
void TestFluegelAuswerten::fluegel10StehtNachFluegel9()
{
    neueFluegel(11);
    const QStringList erwartet = {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011"};
    QCOMPARE(listenNummern(0), erwartet);
    QCOMPARE(listenNummern(1), erwartet);
}

// Re-measures a middle, the first and the last of five wings in Betriebsart 1, plus a middle wing
// in Betriebsart 0, where only the CI rows carry values.
void TestFluegelAuswerten::wiederholterFluegelKommtAnSeinenPlatz_data()
{
    QTest::addColumn<int>("betriebsart");
    QTest::addColumn<int>("nummer");
    QTest::newRow("Flügel 3 von 5") << 1 << 3;
    QTest::newRow("Flügel 1 von 5") << 1 << 1;
    QTest::newRow("Flügel 5 von 5") << 1 << 5;
    QTest::newRow("nur Cubitalindex: Flügel 3") << 0 << 3;
}

void TestFluegelAuswerten::wiederholterFluegelKommtAnSeinenPlatz()
{
    QFETCH(int, betriebsart);
    QFETCH(int, nummer);
    HG& hg = HG::Form();
    Betriebsart = betriebsart;
    neueFluegel(5);
    // A click on another row between the Edit menu and the take-over must not matter.
    Steuer::waehle(hg.Liste(0), nummer == 5 ? 0 : 4);

    // The repeat is set up with Wiederholen on, 5 as the previous number and the wing to redo in
    // FluegelNr; its rows are removed first, so four rows remain in each list.
    Wiederholen = true;
    FluegelNrAlt = 5;
    FluegelNr = nummer;
    FluegelzeilenEntfernen(nummer);
    QCOMPARE(hg.Liste(0)->count(), 4);
    QCOMPARE(hg.Liste(1)->count(), 4);
    ciPunkte(50);  // CI 2.50
    // Here FluegelNr is the re-measured number: the new rows take that number and go back to index
    // nummer - 1 instead of becoming 006.
    FluegelAuswerten(FluegelNr);

    const QString nr = QString::asprintf("%03d", nummer);
    QCOMPARE(listenNummern(0), (QStringList{"001", "002", "003", "004", "005"}));
    QCOMPARE(listenNummern(1), (QStringList{"001", "002", "003", "004", "005"}));
    QCOMPARE(listenZeilen(0).at(nummer - 1), nr + "  CI=2.50  Klasse 18.9");
    QCOMPARE(listenZeilen(1).at(nummer - 1), nr);
    // Both lists end on row 4, the last row. For wing 5 this moves the selection away from the row
    // 0 clicked before.
    QCOMPARE(hg.Liste(0)->currentRow(), 4);
    QCOMPARE(hg.Liste(1)->currentRow(), 4);
}

// Each row changes one or two settings from the first: resolution index 0 or 1 (1200 or 2400 dpi
// by the row names), zoom with a matching point factor, Betriebsart, language and locale.
void TestFluegelAuswerten::zeilenJeEinstellung_data()
{
    QTest::addColumn<int>("dpiIndex");  // -1: nothing chosen in the options' resolution box
    QTest::addColumn<int>("zoom");
    QTest::addColumn<float>("faktor");
    QTest::addColumn<int>("betriebsart");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ciZeile");
    QTest::addColumn<QString>("hidvZeile");
    const QString ci = "001  CI=2.35  Klasse 18.1";
    QTest::newRow("1200 dpi, Zoom 1") << 0 << 1 << 1.0f << 1 << 0 << "C" << ci << "001  HI=0.812  Klasse 17.2   DV=+1.5";
    QTest::newRow("2400 dpi, Zoom 1") << 1 << 1 << 1.0f << 1 << 0 << "C" << ci << "001  HI=0.812  Klasse 17.2   DV=+0.7";
    QTest::newRow("1200 dpi, Zoom 2") << 0 << 2 << 2.0f << 1 << 0 << "C" << ci
                                      << "001  HI=0.812  Klasse 17.2   DV=+1.5";
    QTest::newRow("2400 dpi, Zoom 2") << 1 << 2 << 2.0f << 1 << 0 << "C" << ci
                                      << "001  HI=0.812  Klasse 17.2   DV=+0.7";
    QTest::newRow("2400 dpi, doppelte Abstände bei Zoom 1")
        << 1 << 1 << 2.0f << 1 << 0 << "C" << ci << "001  HI=0.812  Klasse 17.2   DV=+1.1";
    QTest::newRow("keine Auflösung gewählt") << -1 << 1 << 1.0f << 1 << 0 << "C" << ci
                                             << "001  HI=0.812  Klasse 17.2   DV=+1.5";
    // Betriebsart 0 leaves the HI/DV row as the number alone, while Betriebsart 2 gives the same
    // rows as 1.
    QTest::newRow("nur Cubitalindex") << 0 << 1 << 1.0f << 0 << 0 << "C" << ci << "001";
    QTest::newRow("ohne Haarlängenmessung") << 0 << 1 << 1.0f << 2 << 0 << "C" << ci
                                            << "001  HI=0.812  Klasse 17.2   DV=+1.5";
    QTest::newRow("deutsch") << 0 << 1 << 1.0f << 1 << 0 << "de_DE" << "001  CI=2,35  Klasse 18,1"
                             << "001  HI=0,812  Klasse 17,2   DV=+1,5";
    QTest::newRow("englisch") << 0 << 1 << 1.0f << 1 << 1 << "en_GB" << "001  CI=2.35  Class 18.1"
                              << "001  HI=0.812  Class 17.2   DS=+1.5";
    // The French row uses resolution index 1, so its DV is the 2400 dpi value 0.7, written with a
    // comma.
    QTest::newRow("französisch") << 1 << 1 << 1.0f << 1 << 2 << "fr_FR" << "001  IC=2,35  Classe 18,1"
                                 << "001  IH=0,812  Classe 17,2   DD=+0,7";
}

void TestFluegelAuswerten::zeilenJeEinstellung()
{
    QFETCH(int, dpiIndex);
    QFETCH(int, zoom);
    QFETCH(float, faktor);
    QFETCH(int, betriebsart);
    QFETCH(int, sprache);
    QFETCH(QString, locale);
    QFETCH(QString, ciZeile);
    QFETCH(QString, hidvZeile);

    QComboBox* dpi = Optionen::Form().cbo_dpi;
    // Setting the index straight to -1 leaves no entry chosen; that row expects the same rows as
    // 1200 dpi.
    if (dpiIndex < 0)
        dpi->setCurrentIndex(-1);
    else
        Steuer::waehle(dpi, dpiIndex);
    ZoomStufe = zoom;
    Betriebsart = betriebsart;
    Texte::SprachtabelleFuellen(sprache);
    // The default locale decides the decimal separator; init sets it back to C before the next
    // row.
    QLocale::setDefault(QLocale(locale));
    beispielPunkte(faktor);
    FluegelAuswerten(1);
    QCOMPARE(listenZeilen(0), QStringList{ciZeile});
    QCOMPARE(listenZeilen(1), QStringList{hidvZeile});
}

// The evaluation leaves the measuring state, the wing number and the change flag to its caller.
void TestFluegelAuswerten::keineModulvariableWirdGeschrieben()
{
    beispielPunkte();
    FluegelNr = 4;
    FluegelNrAlt = 9;
    Geaendert = false;
    // Point 8's x, set by beispielPunkte, is saved to show that the evaluation does not move the
    // measured points.
    const float x8 = MessX[8];
    FluegelAuswerten(FluegelNr);
    QCOMPARE(FluegelNr, 4);
    QCOMPARE(FluegelNrAlt, 9);
    QCOMPARE(Geaendert, false);
    QCOMPARE(Wiederholen, false);
    QCOMPARE(MessX[8], x8);
}

ALARIX_TEST_MAIN(TestFluegelAuswerten)
#include "tst_fluegelauswerten.moc"
