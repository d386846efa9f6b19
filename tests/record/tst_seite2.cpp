// Record page 2 and the one-page record of cubital index and discoidal shift: their list lines,
// the discoidal-shift check, the share of wings outside, the layout on a recorder in the printer
// frame and the preview frame, the composer of each request, and the pages printed to PDF.
#include "tests/common/Pdf.h"
#include "tests/common/Testumgebung.h"
#include "tests/common/Textzeilen.h"

#include "charts/Kurven.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Druckerziel.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "record/Druckauftrag.h"
#include "record/Protokoll.h"
#include "record/Seite2.h"
#include "record/Vorschau.h"
#include "main/Ansicht.h"
#include "platform/Bildfeld.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QDir>

#include <cmath>
#include <memory>
#include <optional>

using namespace Protokoll;

namespace {
// Exercises the record's page-2 and one-page composers, and their list-line and check helpers,
// against a recording target, then checks text positions, sizes, boldness, red line counts and
// seam call logs. The helpers in the anonymous namespace build the settings INI, fill the two
// main-window lists with synthetic wings, set the printer or preview frame, and create a 300-dpi
// recorder spanning the page. Most tests call fenster() first, then often ProtokollZeichnen, then
// seite(m) right before a composer, because seite sets the frame globals that the drawing reads.
// The constant nein is the verdict text expected in the result box and on the page when the sample
// fails. cleanup resets the test print job and the program state after every test.
const QString nein = QStringLiteral("Entspricht nicht den Merkmalen der Rasse Carnica.");

// Carnica, judgement on, body maxima 100 % (every check but the shift passes with the lists below).
QByteArray einstellungen()
{
    // Builds the INI text that Testumgebung::hauptfenster loads. The cubital class keys give the
    // range 1-30 with a 100 % maximum, and "C-Klasse 2" is left without a value.
    QByteArray ini = "[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n[Merkmale Arbeiterinnen]\n";
    ini += "C-Klasse 1=1-30\nC-max 1=100%\nC-Klasse 0=1-30\nC-max 0=100%\nC-Klasse 2=\n";
    // Each body characteristic gets the "C-" prefix and a 100 % maximum, so "Panzer O" becomes the
    // line "C-Panzer O=100%". That is ten lines in all.
    for (const char* k : {"Panzer O", "Panzer E", "Panzer 1R", "Panzer 2R", "Haarlänge k", "Haarlänge m", "Haarlänge l",
                          "Filzbinden F_", "Filzbinden ff", "Filzbinden f"})
        ini += QByteArray("C-") + k + "=100%\n";
    return ini;
}

// n wings: CI 2,40 class 15, HI 0,850 (inside) or 0,800 (outside), shift as given.
void fluegel(HG& hg, int n, int aussen, const QString& dv = QStringLiteral("+0,0"))
{
    // Both lists are cleared first, so a second call, as in anteilAufDerSeite and einseitigUrteil,
    // replaces the wings instead of appending to them.
    hg.Liste(0)->clear();
    hg.Liste(1)->clear();
    for (int i = 1; i <= n; ++i) {
        // Zero-pads the wing number to three digits: i = 7 gives "007" and i = 60 gives "060".
        const QString nr = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        hg.Liste(0)->addItem(nr + QStringLiteral("  CI=2,40  Klasse 15,0"));
        // The first aussen wings get HI 0,800 and the rest get 0,850. With n = 8 and aussen = 3,
        // wings 001 to 003 are outside and 004 to 008 are inside.
        hg.Liste(1)->addItem(nr + QStringLiteral("  HI=") + (i <= aussen ? QStringLiteral("0,800") : QStringLiteral("0,850"))
                             + QStringLiteral("  Klasse 20,0   DV=") + dv);
    }
    // Keeps the global wing count equal to the number of list rows just written.
    Haupt::FluegelNr = n;
}

// Converts A4 from millimetres to twips at 1440 per inch over 25.4 mm per inch (about 56.69 twips
// per mm). That gives about 11906 by 16838 twips.
QSizeF a4Twips() { return QSizeF(210, 297) * (1440.0 / 25.4); }

// The rows of a test run on the printed page (scale 1) and in the preview (scale 0.6).
void druckUndVorschau()
{
    // Rows for the layout tests: scale 1.0 for the printed page and 0.6 for the preview.
    QTest::addColumn<float>("m");
    QTest::newRow("print") << 1.0f;
    QTest::newRow("preview") << 0.6f;
}

// A recorder holding the page of the printer frame (M 1) or the preview frame (M below 1).
std::unique_ptr<Aufnahmeziel> seite(float m)
{
    // The exact float comparison holds because the rows pass the literal 1.0f. Any other scale
    // sets a preview frame m × 210 mm wide in twips, plus 400, on an A4 page.
    if (m == 1.0f)
        DruckerrahmenSetzen(a4Twips());
    else
        VorschauRahmenSetzen(m * 210 * TwipsJeMm + 400, a4Twips());
    // The bitmap is the page size in millimetres at 300 dpi. A page about 210 by 297 mm gives
    // roughly 2480 by 3508 pixels.
    auto z = std::make_unique<Aufnahmeziel>(qRound(SeitenBreite / 25.4 * 300), qRound(SeitenHoehe / 25.4 * 300), 300);
    z->setScaleMode(6);
    // Maps the page extent onto the bitmap, so the recorded x1/y1 coordinates compare directly
    // with RandLinks, RandOben and the other frame globals. Device pixels times 25.4/300 land in
    // the same units.
    z->Scale(0, 0, SeitenBreite, SeitenHoehe);
    return z;
}

// Wraps findeText and, on a miss, logs every recorded text, so a failing QVERIFY shows what was
// actually drawn. Returns null on a miss.
const Aufnahmeziel::Eintrag* text(const Aufnahmeziel& z, const QString& t)
{
    const Aufnahmeziel::Eintrag* e = z.findeText(t);
    if (!e)
        qWarning() << "missing text" << t << z.texte();
    return e;
}

// Counts recorded line entries drawn in Diagramme::Rot. anteilAufDerSeite compares two pages with
// it to count the red crosses.
int rote(const Aufnahmeziel& z)
{
    int n = 0;
    for (const auto& e : z.eintraege(Aufnahmeziel::Eintrag::Linie))
        n += e.farbe == Diagramme::Rot ? 1 : 0;
    return n;
}

// True only when all four coordinates are finite. The layout tests use it to reject NaN or
// infinite positions anywhere on the page.
bool endlich(const Aufnahmeziel::Eintrag& e)
{
    return std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.x2) && std::isfinite(e.y2);
}
}

// QTest runs each private slot as a test, with init before it and cleanup after it. A slot with a
// matching _data function runs once per row added there.
class TestSeite2 : public QObject {
    Q_OBJECT

    HG& fenster(int fluegelZahl = 8, int aussen = 3)
    {
        // Order matters here: the program and language table are set up first. Then the German
        // locale is set, so numbers read and print with a decimal comma such as "2,40". The main
        // window is then built from the INI, the combo choices are made, and the wings are filled.
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        HG& hg = Testumgebung::hauptfenster(einstellungen());
        Steuer::waehle(hg.cbo_Rasse, 0);
        Steuer::waehle(Optionen::Form().cbo_DV(0), 1);
        // This sample number appears in the page-2 header that layoutSeite2, druckMitMeldung and
        // pdfBeideSeiten look for.
        hg.txt_UNr->setText(QStringLiteral("017QQ2009"));
        fluegel(hg, fluegelZahl, aussen);
        // Passes the KurvenZeichnen seam to nahtLeer. druckMitMeldung calls
        // Naht::alleZuruecksetzen before it relies on KurvenZeichnen.
        Testumgebung::nahtLeer({"KurvenZeichnen"});
        // With 0, page 2 draws the Hantel-index curve, as zweitesDiagramm shows. zweitesDiagramm
        // changes this setting, so cleanup resets it again.
        Einstellungen::CIundDV = 0;
        return hg;
    }

private slots:
    void init() { Testumgebung::ohneRaiseWarnungen(); }
    void cleanup()
    {
        // Turns the test print job off. komponist, druckMitMeldung and rahmenNachDruck point it at
        // a recorder local to the test, and that recorder no longer exists once the test ends.
        Druckauftrag::Test::aus();
        Testumgebung::programmAufraeumen();
        Einstellungen::CIundDV = 0;
    }

    // ListenzeileHIDV keeps the wing number, the HI part and the shift part, separated by two
    // spaces, and drops the class. The source labels are swapped for pHI and pDV.
    void listenzeileHIDV_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("sDV");
        QTest::addColumn<QString>("pHI");
        QTest::addColumn<QString>("pDV");
        QTest::addColumn<QString>("erwartet");
        // Trace: "001  HI=1,234  Klasse 30,0   DV=+1,2" with the shift label "DV" becomes "001
        // HI=1,234  DV=+1,2".
        QTest::newRow("de") << "001  HI=1,234  Klasse 30,0   DV=+1,2" << "DV" << "HI" << "DV" << "001  HI=1,234  DV=+1,2";
        QTest::newRow("en") << "001  HI=1.234  Class 30.0   DS=-0.3" << "DS" << "HI" << "DS" << "001  HI=1.234  DS=-0.3";
        QTest::newRow("fr") << "001  IH=1,234  Classe 30,0   DD=+1,2" << "DD" << "IH" << "DD" << "001  IH=1,234  DD=+1,2";
        // The printed labels replace the ones in the source line, so HI becomes "H.I." and DV
        // becomes "D.S.".
        QTest::newRow("translated") << "001  HI=1,234  Klasse 30,0   DV=+1,2" << "DV" << "H.I." << "D.S."
                                    << "001  H.I.=1,234  D.S.=+1,2";
        // The shift value keeps only four characters, so "+10,5" prints as "+10,".
        QTest::newRow("four characters") << "001  HI=1,234  Klasse 30,0   DV=+10,5" << "DV" << "HI" << "DV" << "001  HI=1,234  DV=+10,";
        // A bare wing number passes through unchanged, and a line without a shift ends after its
        // HI part.
        QTest::newRow("number alone") << "001" << "DV" << "HI" << "DV" << "001";
        QTest::newRow("no shift") << "001  HI=1,234  Klasse 30,0" << "DV" << "HI" << "DV" << "001  HI=1,234";
    }

    void listenzeileHIDV()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, sDV);
        QFETCH(QString, pHI);
        QFETCH(QString, pDV);
        QFETCH(QString, erwartet);
        QCOMPARE(ListenzeileHIDV(zeile, sDV, pHI, pDV), erwartet);
    }

    // ListenzeileCIDV joins the CI line with the shift from the HI line, using single spaces.
    // Unlike the HI form, it keeps the whole shift value, so "+10,5" stays intact.
    void listenzeileCIDV_data()
    {
        QTest::addColumn<QString>("ci");
        QTest::addColumn<QString>("hidv");
        QTest::addColumn<QStringList>("p");  // pCI, pKlasse, pDV
        QTest::addColumn<QString>("erwartet");
        const QStringList de{"CI", "Klasse", "DV"};
        QTest::newRow("de") << "001  CI=2,10  Klasse 15,0" << "001  HI=1,234  Klasse 30,0   DV=+1,2" << de
                            << "001 CI=2,10 Klasse 15,0 DV=+1,2";
        // A class of 0,0 is still printed, like any other class.
        QTest::newRow("class 0,0") << "001  CI=1,20  Klasse 0,0" << "001  HI=0,734  Klasse 0,0   DV=-0,3" << de
                                   << "001 CI=1,20 Klasse 0,0 DV=-0,3";
        QTest::newRow("whole rest") << "001  CI=2,10  Klasse 15,0" << "001  HI=1,234  Klasse 30,0   DV=+10,5" << de
                                    << "001 CI=2,10 Klasse 15,0 DV=+10,5";
        QTest::newRow("translated") << "001  CI=2,10  Klasse 15,0" << "001  HI=1,234  Klasse 30,0   DV=+1,2"
                                    << QStringList{"C.I.", "Cl.", "D.S."} << "001 C.I.=2,10 Cl. 15,0 D.S.=+1,2";
        QTest::newRow("no shift") << "001  CI=2,10  Klasse 15,0" << "001  HI=1,234  Klasse 30,0" << de << "001 CI=2,10 Klasse 15,0";
        // An empty HI line, or one without a shift, leaves the CI line alone. A bare number still
        // takes a shift when its HI line has one.
        QTest::newRow("no line") << "001  CI=2,10  Klasse 15,0" << "" << de << "001 CI=2,10 Klasse 15,0";
        QTest::newRow("number alone, shift") << "005" << "005  HI=1,234  Klasse 30,0   DV=+0,0" << de << "005 DV=+0,0";
        QTest::newRow("number alone, no shift") << "005" << "005  HI=1,234  Klasse 30,0" << de << "005";
        QTest::newRow("number alone, no line") << "005" << "" << de << "005";
    }

    void listenzeileCIDV()
    {
        QFETCH(QString, ci);
        QFETCH(QString, hidv);
        QFETCH(QStringList, p);
        QFETCH(QString, erwartet);
        // Passes the source class and shift labels "Klasse" and "DV", then the three printed
        // labels from the row.
        QCOMPARE(ListenzeileCIDV(ci, hidv, QStringLiteral("Klasse"), QStringLiteral("DV"), p[0], p[1], p[2]), erwartet);
    }

    // DVVerfehlt takes a side. For side 1 a shift above the limit fails, and for side 0 a shift
    // below it fails. A shift equal to the limit passes on either side. The limit may use a comma
    // or a point.
    void dvPruefung_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("grenze");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("verfehlt");
        // Builds a one-line list whose only varying part is the shift value.
        auto z = [](const QString& dv) { return QStringList{QStringLiteral("001  HI=1,234  Klasse 30,0   DV=") + dv}; };
        QTest::newRow("below, above the limit") << 1 << "1,50" << z("+1,6") << true;
        QTest::newRow("below, equal") << 1 << "1,50" << z("+1,5") << false;
        QTest::newRow("point in the limit") << 1 << "1.50" << z("+1,6") << true;
        QTest::newRow("above, under the limit") << 0 << "1,50" << z("+1,4") << true;
        QTest::newRow("above, equal") << 0 << "1,50" << z("+1,5") << false;
        // Side −1 is expected to fail even for a shift under the limit.
        QTest::newRow("no side") << -1 << "1,50" << z("+1,4") << true;
        QTest::newRow("single precision") << 1 << "1,6" << z("+1,6") << false;
        // With the limit given as "", the -0,3 line fails on side 0 and the +0,0 line passes.
        QTest::newRow("limit not a number") << 0 << "" << z("-0,3") << true;
        QTest::newRow("limit 0, value 0") << 0 << "" << z("+0,0") << false;
        // A shift of +10,5 checked on side 1 against 9,00 is expected to fail.
        QTest::newRow("four characters") << 1 << "9,00" << z("+10,5") << true;
        // Lines without a shift, or a bare number, are skipped, so nothing fails.
        QTest::newRow("no shift skipped") << 1 << "1,50" << QStringList{"001", "002  HI=1,234  Klasse 30,0"} << false;
    }

    void dvPruefung()
    {
        QFETCH(int, seite);
        QFETCH(QString, grenze);
        QFETCH(QStringList, zeilen);
        QFETCH(bool, verfehlt);
        QCOMPARE(DVVerfehlt(zeilen, QStringLiteral("DV"), grenze, seite), verfehlt);
    }

    // AnteilZeile prints a rounded percentage before the text. The half cases go to the even
    // neighbour: 3 of 8 is 37.5 and gives 38, while 1 of 8 is 12.5 and gives 12.
    void anteil_data()
    {
        QTest::addColumn<int>("aussen");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("3 of 8") << 3 << 8 << "38% nicht im Vertrauensbereich";
        QTest::newRow("1 of 8") << 1 << 8 << "12% nicht im Vertrauensbereich";
        // No outside wings gives an empty line. So do zero lines, even with 5 counted outside, so
        // no percentage is formed from a zero total.
        QTest::newRow("none") << 0 << 8 << "";
        QTest::newRow("no lines") << 5 << 0 << "";
    }

    void anteil()
    {
        QFETCH(int, aussen);
        QFETCH(int, zeilen);
        QFETCH(QString, erwartet);
        QCOMPARE(AnteilZeile(aussen, zeilen, QStringLiteral("nicht im Vertrauensbereich")), erwartet);
    }

    void layoutSeite2_data()
    {
        druckUndVorschau();
    }

    // Checks page 2's grid. The header sits on the top margin, centred, at 10 × m points and not
    // bold. The list heading is bold on the left margin, with the first wing 1 unit below it. The
    // right-column heading sits 50 × m right of the margin and one line below YNachTitel.
    void layoutSeite2()
    {
        QFETCH(float, m);
        fenster();
        ProtokollZeichnen();  // the record texts and the list size
        // seite() sets the frame globals that Seite2Drucken reads, so it comes after
        // ProtokollZeichnen and right before the composer.
        auto z = seite(m);
        Seite2Drucken(*z);
        const auto* kopf = text(*z, QStringLiteral("- Seite 2   Merkmalsuntersuchung Nr. 017QQ2009 -"));
        QVERIFY(kopf);
        QVERIFY(std::fabs(kopf->y1 - RandOben) < 0.01);
        QVERIFY(std::fabs((kopf->x1 + kopf->x2) / 2 - (RandLinks + RandRechts) / 2) < 0.01);
        QVERIFY(std::fabs(kopf->groesse - 10 * m) < 0.01);
        QVERIFY(!kopf->fett);
        // The header's height is taken as the line height for the checks that follow.
        const double zeile = kopf->y2 - kopf->y1;
        // YNachTitel must lie two header lines below the top margin.
        QVERIFY(std::fabs(YNachTitel - (RandOben + 2 * zeile)) < 0.01);
        const auto* liste = text(*z, QStringLiteral("Hantelindex und DV:"));
        QVERIFY(liste && liste->fett);
        QVERIFY(std::fabs(liste->x1 - RandLinks) < 0.01);
        // The first wing is 001, outside with HI 0,800 under fenster's default of 3 outside, in
        // the form without a class.
        const auto* erste = z->findeText(QStringLiteral("001  HI=0,800  DV=+0,0"));
        QVERIFY(erste);
        QVERIFY(std::fabs(erste->y1 - (liste->y2 + 1)) < 0.01);
        const auto* rechts = text(*z, QStringLiteral("Hantelindex:"));
        QVERIFY(rechts && rechts->fett);
        QVERIFY(std::fabs(rechts->x1 - (RandLinks + 50 * m)) < 0.01);
        QVERIFY(std::fabs(rechts->y1 - (YNachTitel + zeile)) < 0.01);
        const auto* korr = text(*z, QStringLiteral("Korrelation Hantelindex - Discoidalverschiebung:"));
        QVERIFY(korr);
        // The correlation heading sits (RandUnten − 40)/2.3 below YNachTitel. With a bottom margin
        // of 277 that is 237/2.3, about 103.0.
        QVERIFY(std::fabs(korr->y1 - (YNachTitel + (double(RandUnten) - 40) / 2.3)) < 0.01);
        for (const auto& e : z->eintraege())
            QVERIFY(endlich(e));
    }

    // Every chart line lies in the right column, the first chart between its count line and the
    // correlation heading, the correlation diagram between its share line and the footer.
    void diagrammeAmPlatz()
    {
        fenster();
        ProtokollZeichnen();
        auto z = seite(1.0f);
        Seite2Drucken(*z);
        // At 300 dpi one device pixel is 25.4/300, about 0.0847 mm. This brings line pixels into
        // the frame units.
        const double mmJePx = 25.4 / 300;
        const auto* zahl = z->findeText(QStringLiteral("8  Arbeiterinnen wurden untersucht"));
        const auto* korr = z->findeText(QStringLiteral("Korrelation Hantelindex - Discoidalverschiebung:"));
        const auto* anteil = z->findeText(QStringLiteral("38% nicht im Vertrauensbereich"));
        QVERIFY(zahl && korr && anteil);
        // The footer's top is the highest y of any text containing "Unterschrift". The 1e9
        // sentinel is checked below, so the footer must be present.
        double fussOben = 1e9;
        for (const auto& e : z->eintraege(Aufnahmeziel::Eintrag::Text))
            if (e.text.contains(QStringLiteral("Unterschrift")))
                fussOben = std::min(fussOben, e.y1);
        QVERIFY(fussOben < 1e9);
        int ersteZahl = 0, zweite = 0;
        for (const auto& e : z->eintraege(Aufnahmeziel::Eintrag::Linie)) {
            const double xa = e.geraet.left() * mmJePx, xb = e.geraet.right() * mmJePx;
            const double ya = e.geraet.top() * mmJePx, yb = e.geraet.bottom() * mmJePx;
            if (std::max(ya, yb) > fussOben)
                continue;  // the footer's own line
            // Every chart line must stay inside the right column, from SpalteRechts to RandRechts,
            // with 1 unit of slack.
            QVERIFY2(std::min(xa, xb) >= SpalteRechts - 1 && std::max(xa, xb) <= RandRechts + 1, qPrintable(QString::number(xa)));
            // A line ending above the correlation heading belongs to the first chart and must
            // start below the count line. Any other line belongs to the correlation diagram,
            // between the share line and the footer.
            if (std::max(ya, yb) < korr->y1) {
                ++ersteZahl;
                QVERIFY(std::min(ya, yb) >= zahl->y1);
            } else {
                ++zweite;
                QVERIFY(std::min(ya, yb) >= anteil->y1 && std::max(ya, yb) <= fussOben);
            }
        }
        QVERIFY(ersteZahl > 0);
        QVERIFY(zweite > 0);
    }

    void anteilAufDerSeite_data()
    {
        QTest::addColumn<int>("fluegelZahl");
        QTest::addColumn<int>("aussen");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("3 of 8") << 8 << 3 << "38% nicht im Vertrauensbereich";
        QTest::newRow("1 of 8") << 8 << 1 << "12% nicht im Vertrauensbereich";
        // 0 of 8 outside must print no share line, even after ZahlAusserhalb is set to 5 below.
        // The page is expected to derive the share from the lists.
        QTest::newRow("0 of 8, stale count") << 8 << 0 << "";
        QTest::newRow("empty lists") << 0 << 0 << "";
    }

    void anteilAufDerSeite()
    {
        QFETCH(int, fluegelZahl);
        QFETCH(int, aussen);
        QFETCH(QString, zeile);
        fenster(fluegelZahl, aussen);
        ProtokollZeichnen();
        Diagramme::ZahlAusserhalb = 5;
        auto z = seite(1.0f);
        Seite2Drucken(*z);
        const QStringList texte = z->texte();
        // The page holds exactly one share line, or none when the row expects an empty one.
        QCOMPARE(texte.filter(QStringLiteral("nicht im Vertrauensbereich")), zeile.isEmpty() ? QStringList() : QStringList{zeile});
        if (fluegelZahl == 0) {
            // With empty lists, the count line "0  Arbeiterinnen wurden untersucht" appears twice
            // on the page and no HI line is drawn.
            QCOMPARE(texte.count(QStringLiteral("0  Arbeiterinnen wurden untersucht")), 2);
            QVERIFY(texte.filter(QStringLiteral("HI=")).isEmpty());
        }
        // The red crosses (two lines each) over the same page with every wing inside.
        fluegel(HG::Form(), fluegelZahl, 0);
        // Redraws with every wing inside. Each outside wing's cross adds two red lines, so 3
        // outside wings give a difference of 6.
        auto ohne = seite(1.0f);
        Seite2Drucken(*ohne);
        QCOMPARE(rote(*z) - rote(*ohne), 2 * aussen);
    }

    void zweitesDiagramm_data()
    {
        QTest::addColumn<int>("ciUndDv");
        QTest::newRow("Hantel-index curve") << 0;
        QTest::newRow("CI x DV diagram") << 1;
    }

    void zweitesDiagramm()
    {
        QFETCH(int, ciUndDv);
        fenster();
        ProtokollZeichnen();
        // Set after ProtokollZeichnen, so only Seite2Drucken sees the new value.
        Einstellungen::CIundDV = ciUndDv;
        auto z = seite(1.0f);
        Naht::aufzeichnen(true);
        Seite2Drucken(*z);
        const QStringList texte = z->texte();
        // Exactly one of the two second-chart headings appears: "Hantelindex:" for 0, and the CI
        // and DV heading otherwise.
        QCOMPARE(texte.contains(QStringLiteral("Hantelindex:")), ciUndDv == 0);
        QCOMPARE(texte.contains(QStringLiteral("Cubitalindex und Discoidalverschiebung:")), ciUndDv != 0);
    }

    // The list takes the size the latest page-1 list chose; the page sets nothing of page 1's.
    void erbtVonSeite1_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<double>("groesse");
        QTest::newRow("7 from a scratch page at 0.8") << 7 << 7.0;
        QTest::newRow("none yet") << 0 << 10.0;
    }

    void erbtVonSeite1()
    {
        QFETCH(int, vorher);
        QFETCH(double, groesse);
        HG& hg = fenster();
        ProtokollZeichnen();
        // Stands in for page 1's choice. 7 must give a list at 7 points, and 0 must give 10.
        ListenSchrift = qint16(vorher);
        // Snapshots the result text, the two flags and pKlasse, to show that drawing page 2
        // changes none of them.
        const QString urteil = hg.txt_Ergebnis->text();
        const bool rasse = RasseEntspricht, auto_ = AutoBeurteilung;
        const QString pKlasse = Protokolltexte::pKlasse;
        auto z = seite(1.0f);
        Seite2Drucken(*z);
        const auto* erste = z->findeText(QStringLiteral("001  HI=0,800  DV=+0,0"));
        QVERIFY(erste);
        QCOMPARE(erste->groesse, groesse);
        QCOMPARE(ListenSchrift, qint16(vorher));
        QCOMPARE(hg.txt_Ergebnis->text(), urteil);
        QCOMPARE(RasseEntspricht, rasse);
        QCOMPARE(AutoBeurteilung, auto_);
        QCOMPARE(Protokolltexte::pKlasse, pKlasse);
    }

    void sechzigFluegel()
    {
        // Sixty wings, all inside. Every HI line must start above the bottom margin.
        fenster(60, 0);
        ProtokollZeichnen();
        auto z = seite(1.0f);
        Seite2Drucken(*z);
        for (const auto& e : z->eintraege(Aufnahmeziel::Eintrag::Text))
            if (e.text.contains(QStringLiteral("HI=")))
                QVERIFY(e.y1 < RandUnten);
    }

    // ---- the one-page record -----------------------------------------------------------------

    void einseitigUrteil_data()
    {
        QTest::addColumn<bool>("beurteilung");
        QTest::addColumn<QString>("box");
        QTest::newRow("judgement on") << true << nein;
        QTest::newRow("judgement off") << false << "";
    }

    void einseitigUrteil()
    {
        QFETCH(bool, beurteilung);
        QFETCH(QString, box);
        // Mode 2 (opt_Betriebsart(2)) draws the one-page record. Wing 004 gets a shift of +1,6
        // against a limit of 1,50, so the sample fails whether or not judgement is on.
        HG& hg = fenster(8, 0);
        fluegel(hg, 8, 0);
        hg.Liste(1)->item(3)->setText(QStringLiteral("004  HI=0,850  Klasse 20,0   DV=+1,6"));
        Optionen& o = Optionen::Form();
        o.txt_Linien(2)->setText(QStringLiteral("1,50"));
        Steuer::waehle(o.opt_Betriebsart(2));
        o.chk_Beurteilung->setCheckState(beurteilung ? Qt::Checked : Qt::Unchecked);
        auto z = seite(1.0f);
        Seite1CIDVDrucken(*z);
        QVERIFY(!RasseEntspricht);
        // The result box shows the verdict only with judgement on. With it off, the box stays
        // empty and the verdict is not drawn bold.
        QCOMPARE(hg.txt_Ergebnis->text(), box);
        // fett takes the boldness of the last entry with the verdict text and stays false if there
        // is none.
        bool fett = false;
        for (const auto& e : z->eintraege(Aufnahmeziel::Eintrag::Text))
            if (e.text == nein)
                fett = e.fett;
        QCOMPARE(fett, beurteilung);
        // Without the +1,6 wing the sample matches.
        hg.Liste(1)->item(3)->setText(QStringLiteral("004  HI=0,850  Klasse 20,0   DV=+1,5"));
        auto z2 = seite(1.0f);
        Seite1CIDVDrucken(*z2);
        QVERIFY(RasseEntspricht);
    }

    // Drones are checked against the drones' limit.
    void einseitigDrohnen_data()
    {
        QTest::addColumn<QString>("drohnenGrenze");
        QTest::addColumn<bool>("entspricht");
        QTest::newRow("drones' limit 0,50") << "0,50" << false;
        QTest::newRow("drones' limit 9,00") << "9,00" << true;
    }

    void einseitigDrohnen()
    {
        QFETCH(QString, drohnenGrenze);
        QFETCH(bool, entspricht);
        HG& hg = fenster(8, 0);
        // Every wing gets +1,0. The worker limit of 9,00 lets that pass, so only the drones' limit
        // in txt_Linien(5) decides.
        fluegel(hg, 8, 0, QStringLiteral("+1,0"));
        Optionen& o = Optionen::Form();
        Steuer::waehle(o.opt_Betriebsart(2));
        Haupt::Drohnen = true;
        o.txt_Linien(2)->setText(QStringLiteral("9,00"));
        o.txt_Linien(5)->setText(drohnenGrenze);
        // Both seams return an empty QVariant, so the class and body checks are not run and the
        // shift check alone sets RasseEntspricht.
        Naht::ersetze(QStringLiteral("CIKlassenPruefen"), [](const QVariantList&) { return QVariant(); });
        Naht::ersetze(QStringLiteral("KoerperMerkmaleDrohnen"), [](const QVariantList&) { return QVariant(); });
        auto z = seite(1.0f);
        Seite1CIDVDrucken(*z);
        // Reset before QCOMPARE, because a failing compare returns at once and would leave the
        // drone flag set.
        Haupt::Drohnen = false;
        QCOMPARE(RasseEntspricht, entspricht);
    }

    void layoutEinseitig_data()
    {
        druckUndVorschau();
    }

    void layoutEinseitig()
    {
        QFETCH(float, m);
        fenster(8, 0);
        Steuer::waehle(Optionen::Form().opt_Betriebsart(2));
        auto z = seite(m);
        Seite1CIDVDrucken(*z);
        // In the one-page record the right column starts 58 × m right of the left margin.
        QVERIFY(std::fabs(SpalteRechts - (RandLinks + 58 * m)) < 0.01);
        const auto* erste = z->findeText(QStringLiteral("001 CI=2,40 Klasse 15,0 DV=+0,0"));
        QVERIFY(erste);
        // List lines start 5 × m left of the left margin.
        QVERIFY(std::fabs(erste->x1 - (RandLinks - 5 * m)) < 0.01);
        const auto* dv = text(*z, QStringLiteral("Cubitalindex und Discoidalverschiebung:"));
        QVERIFY(dv);
        // The CI/DV heading sits 103 × m below YNachTitel.
        QVERIFY(std::fabs(dv->y1 - (YNachTitel + 103 * m)) < 0.01);
        // Groups the recorded texts into lines and finds the body-characteristics heading. That
        // heading must have at least two lines after it.
        const QList<Textzeilen::Zeile> zeilen = Textzeilen::zeilen(*z);
        qsizetype i = 0;
        while (i < zeilen.size() && !zeilen[i].text().contains(QString::fromUtf8("Körper-Merkmale:")))
            ++i;
        QVERIFY(i + 2 < zeilen.size());
        const auto* kopf = z->findeText(zeilen[i].laeufe.first().text);
        // The heading's height serves as the line height.
        const double hoehe = kopf->y2 - kopf->y1;
        // The heading sits 14 line heights above the bottom margin. The count line follows it, and
        // the first characteristic line comes one line height after that.
        QVERIFY(std::fabs(zeilen[i].y - (RandUnten - 14 * hoehe)) < 0.01);
        // The count line, then straight the first characteristic line.
        QVERIFY(zeilen[i + 1].text().contains(QStringLiteral("Arbeiterinnen wurden untersucht")));
        QVERIFY(std::fabs(zeilen[i + 2].y - zeilen[i + 1].y - hoehe) < 0.01);
        for (const auto& e : z->eintraege())
            QVERIFY(endlich(e));
    }

    void hiAchsenname_data()
    {
        druckUndVorschau();
    }

    // The Hantel-index curve's last value label keeps clear of the axis name after it.
    void hiAchsenname()
    {
        QFETCH(float, m);
        fenster();
        ProtokollZeichnen();
        auto z = seite(m);
        Seite2Drucken(*z);
        // Finds the curve's last value label, written "1.42" with a point.
        const auto* wert = text(*z, QStringLiteral("1.42"));
        QVERIFY(wert);
        // The axis name is the pHI text on the same device row, within 1 pixel of the label's top.
        std::optional<Aufnahmeziel::Eintrag> name;
        for (const auto& e : z->eintraege(Aufnahmeziel::Eintrag::Text))
            if (e.text == Protokolltexte::pHI && std::fabs(e.geraet.top() - wert->geraet.top()) < 1)
                name = e;
        QVERIFY(name);
        // The label's right edge must lie left of the axis name's left edge.
        QVERIFY2(wert->geraet.right() < name->geraet.left(),
                 qPrintable(QStringLiteral("%1 / %2").arg(wert->geraet.right()).arg(name->geraet.left())));
    }

    // Imported lists of different lengths: CI rows 001 (no index), 002, 003, HI rows 002, 003,
    // 004. Each line takes the shift of its own wing; wing 004 has no CI row and no line.
    void einseitigPaartNachFluegelnummer()
    {
        HG& hg = fenster(0, 0);
        Steuer::waehle(Optionen::Form().opt_Betriebsart(2));
        // The CI list has rows 001 (number only), 002 and 003. The HI list has rows 002 with a
        // shift, 003 without one, and 004.
        hg.Liste(0)->addItems({"001", "002  CI=2,40  Klasse 15,0", "003  CI=2,10  Klasse 12,0"});
        hg.Liste(1)->addItems({"002  HI=0,850  Klasse 20,0   DV=+1,5", "003  HI=0,850  Klasse 20,0",
                               "004  HI=0,850  Klasse 20,0   DV=-2,0"});
        auto z = seite(1.0f);
        Seite1CIDVDrucken(*z);
        // Only 002 has both a CI row and a shift. 001 and 003 print without DV, and 004 prints
        // nothing.
        const QStringList erwartet = {"001", "002 CI=2,40 Klasse 15,0 DV=+1,5", "003 CI=2,10 Klasse 12,0"};
        QStringList gedruckt;
        // Keeps the printed texts whose first three characters are one of the wing numbers, in
        // drawing order.
        for (const QString& t : z->texte())
            if (t.size() >= 3 && QStringList{"001", "002", "003", "004"}.contains(t.left(3)))
                gedruckt << t;
        QCOMPARE(gedruckt, erwartet);
    }

    // The diagram's window hangs on YNachTitel taken as a curve coordinate, not on where the curve
    // ended: the class-check line moves the curve, not the diagram.
    void einseitigDiagrammfenster()
    {
        fenster(8, 0);
        Optionen& o = Optionen::Form();
        Steuer::waehle(o.opt_Betriebsart(2));
        // Each run records ScaleTop at entry to each seam, and the index range of the entries that
        // seam adds.
        struct Lauf {
            double kurveOben = 0, cidvOben = 0;
            std::unique_ptr<Aufnahmeziel> z;
            qsizetype kurveVon = 0, kurveBis = 0, cidvVon = 0, cidvBis = 0;
        };
        Lauf laeufe[2];
        for (int i = 0; i < 2; ++i) {
            Lauf& l = laeufe[i];
            // Run 0 has judgement on and run 1 has it off. The test expects the class-check line
            // to move the curve between the runs.
            o.chk_Beurteilung->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
            l.z = seite(1.0f);
            Aufnahmeziel* z = l.z.get();
            // Replaces the seam with a wrapper that records data around the real ZeichneKurveCI.
            // It captures the run and the recorder, which both outlive Seite1CIDVDrucken.
            Naht::ersetze(QStringLiteral("ZeichneKurveCI"), [&l, z](const QVariantList&) {
                l.kurveOben = z->ScaleTop();
                l.kurveVon = z->eintraege().size();
                ZeichneKurveCI(*z, Diagramme::Umgebung::aktuelle(*z));
                l.kurveBis = z->eintraege().size();
                return QVariant();
            });
            Naht::ersetze(QStringLiteral("ZeichneCIDV"), [&l, z](const QVariantList&) {
                l.cidvOben = z->ScaleTop();
                l.cidvVon = z->eintraege().size();
                ZeichneCIDV(*z, Diagramme::Umgebung::aktuelle(*z));
                l.cidvBis = z->eintraege().size();
                return QVariant();
            });
            Seite1CIDVDrucken(*z);
        }
        // The curve's scale top must differ by more than 0.05 between the runs, while the CI/DV
        // diagram's top stays within 0.001.
        QVERIFY(std::fabs(laeufe[0].kurveOben - laeufe[1].kurveOben) > 0.05);
        QVERIFY(std::fabs(laeufe[0].cidvOben - laeufe[1].cidvOben) < 0.001);
        const Lauf& l = laeufe[0];
        const auto* dv = l.z->findeText(QStringLiteral("Cubitalindex und Discoidalverschiebung:"));
        const auto* koerper = l.z->findeText(QString::fromUtf8("Körper-Merkmale:"));
        QVERIFY(dv && koerper);
        const double mmJePx = 25.4 / 300;
        // In run 0, curve lines must end above the CI/DV heading. Diagram lines must lie between
        // that heading and the body heading, and at least one must exist.
        const auto& e = l.z->eintraege();
        for (qsizetype i = l.kurveVon; i < l.kurveBis; ++i)
            if (e[i].art == Aufnahmeziel::Eintrag::Linie)
                QVERIFY(std::max(e[i].geraet.top(), e[i].geraet.bottom()) * mmJePx <= dv->y1);
        int linien = 0;
        for (qsizetype i = l.cidvVon; i < l.cidvBis; ++i)
            if (e[i].art == Aufnahmeziel::Eintrag::Linie) {
                ++linien;
                QVERIFY(std::min(e[i].geraet.top(), e[i].geraet.bottom()) * mmJePx >= dv->y1);
                QVERIFY(std::max(e[i].geraet.top(), e[i].geraet.bottom()) * mmJePx <= koerper->y1);
            }
        QVERIFY(linien > 0);
    }

    void einseitigSechzig_data()
    {
        QTest::addColumn<float>("m");
        QTest::addColumn<int>("schrift");
        // Sixty wings shrink the list font to 9 points in print and 7 at scale 0.8. Every CI line
        // must still start above the bottom margin.
        QTest::newRow("print") << 1.0f << 9;
        QTest::newRow("0.8") << 0.8f << 7;
    }

    void einseitigSechzig()
    {
        QFETCH(float, m);
        QFETCH(int, schrift);
        fenster(60, 0);
        Steuer::waehle(Optionen::Form().opt_Betriebsart(2));
        auto z = seite(m);
        Seite1CIDVDrucken(*z);
        QCOMPARE(int(ListenSchrift), schrift);
        for (const auto& e : z->eintraege(Aufnahmeziel::Eintrag::Text))
            if (e.text.contains(QStringLiteral("CI=")))
                QVERIFY(e.y1 < RandUnten);
    }

    // ---- which composer draws ------------------------------------------------------------------

    void komponist_data()
    {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("modus2");
        QTest::addColumn<QStringList>("aufrufe");
        QTest::newRow("page 1") << int(Seitenwahl::Seite1) << false << QStringList{"Seite1Drucken"};
        QTest::newRow("page 1, mode 2") << int(Seitenwahl::Seite1) << true << QStringList{"Seite1CIDVDrucken"};
        QTest::newRow("page 2") << int(Seitenwahl::Seite2) << false << QStringList{"Seite2Drucken"};
        QTest::newRow("page 2, mode 2") << int(Seitenwahl::Seite2) << true << QStringList{"Seite2Drucken"};
        QTest::newRow("both") << int(Seitenwahl::Seite1Und2) << false << QStringList{"Seite1Drucken", "NewPage", "Seite2Drucken"};
        QTest::newRow("both, mode 2") << int(Seitenwahl::Seite1Und2) << true
                                      << QStringList{"Seite1CIDVDrucken", "NewPage", "Seite2Drucken"};
    }

    void komponist()
    {
        QFETCH(int, wahl);
        QFETCH(bool, modus2);
        QFETCH(QStringList, aufrufe);
        fenster();
        Steuer::waehle(Optionen::Form().opt_Betriebsart(modus2 ? 2 : 1));
        // Empties the three composers, so only their call order is logged.
        Testumgebung::nahtLeer({"Seite1Drucken", "Seite1CIDVDrucken", "Seite2Drucken"});
        Aufnahmeziel z(100, 100, 96);
        // A 100×100 recorder at 96 dpi takes the print. cleanup switches this target off again.
        Druckauftrag::Test::ziel(&z);
        Naht::aufzeichnen(true);
        // Clears the log, so only this print's calls are compared.
        Naht::leeren();
        // Maps the page choice to ProtokollDrucken's argument: page 1 to 0, page 2 to 1, both to
        // 2.
        ProtokollDrucken(wahl == int(Seitenwahl::Seite1) ? 0 : wahl == int(Seitenwahl::Seite2) ? 1 : 2);
        QStringList ist;
        for (const QString& n : Naht::protokoll())
            if (n == QLatin1String("Seite1Drucken") || n == QLatin1String("Seite1CIDVDrucken") || n == QLatin1String("Seite2Drucken")
                || n == QLatin1String("NewPage"))
                ist << n;
        // Mode 2 swaps only the page-1 composer. Printing both pages puts exactly one NewPage
        // between them.
        QCOMPARE(ist, aufrufe);
    }

    // Every surface asks the same chooser: page 2 only for preview page 2, the one-page record for
    // page 1 in mode 2.
    void vorschauUndSchmierblatt_data()
    {
        QTest::addColumn<int>("seite");  // 99: the scratch composition
        QTest::addColumn<bool>("modus2");
        QTest::addColumn<QString>("komponist");
        for (bool m2 : {false, true}) {
            const QString seite1 = m2 ? QStringLiteral("Seite1CIDVDrucken") : QStringLiteral("Seite1Drucken");
            const char* modus = m2 ? ", mode 2" : "";
            // Preview pages 1, 3, 0 and −1 all expect the page-1 composer, and only page 2 expects
            // Seite2Drucken.
            for (int seite : {1, 3, 0, -1})
                QTest::addRow("preview %d%s", seite, modus) << seite << m2 << seite1;
            QTest::addRow("preview 2%s", modus) << 2 << m2 << "Seite2Drucken";
            QTest::addRow("scratch%s", modus) << 99 << m2 << seite1;
        }
    }

    void vorschauUndSchmierblatt()
    {
        QFETCH(int, seite);
        QFETCH(bool, modus2);
        QFETCH(QString, komponist);
        HG& hg = fenster();
        Steuer::waehle(Optionen::Form().opt_Betriebsart(modus2 ? 2 : 1));
        Testumgebung::nahtLeer({"Seite1Drucken", "Seite1CIDVDrucken", "Seite2Drucken"});
        Naht::aufzeichnen(true);
        Naht::leeren();
        // Row 99 is the scratch composition, drawn by ProtokollZeichnen on pic_Test. Every other
        // row previews on pic_Protokoll.
        if (seite == 99)
            ProtokollZeichnen();
        else
            ProtokollVorschau(seite);
        const Zeichenziel& flaeche = seite == 99 ? static_cast<const Zeichenziel&>(*hg.pic_Test) : *hg.pic_Protokoll;
        // Keeps only the logged calls beginning with Seite1 or Seite2. Exactly one must appear,
        // with the surface's Zielkennung in parentheses.
        const QStringList log = Naht::protokollMitArgumenten().filter(QRegularExpression(QStringLiteral("^Seite[12]")));
        QCOMPARE(log, QStringList{komponist + QLatin1Char('(') + QString::number(Zielkennung(flaeche)) + QLatin1Char(')')});
    }

    // "Vorschau 2" in the main window: page 2 on the preview picture, the corner box hidden, the
    // vertical bar exactly when the page is taller than the list panel.
    void ansichtVorschau2()
    {
        HG& hg = fenster();
        hg.show();
        Naht::aufzeichnen(true);
        AnsichtEinstellen(QStringLiteral("Vorschau 2"));
        QVERIFY(Naht::protokollMitArgumenten().contains(QStringLiteral("ProtokollVorschau(2)")));
        QVERIFY(Naht::protokoll().contains(QStringLiteral("Seite2Drucken")));
        QVERIFY(!hg.pic_Protokoll->isHidden());
        QVERIFY(hg.pic_scrollV->isHidden());
        // The vertical bar shows exactly when the picture is taller than the panel height minus
        // 60.
        QCOMPARE(!hg.VScrollV->isHidden(), Steuer::hoehe(hg.pic_HG) - 60 < Steuer::hoehe(hg.pic_Protokoll));
    }

    // Mode 2's judgement is the same on the zero-frame scratch picture, the preview and a print.
    void gleichesUrteilAufJederFlaeche()
    {
        HG& hg = fenster(8, 0);
        hg.Liste(1)->item(3)->setText(QStringLiteral("004  HI=0,850  Klasse 20,0   DV=+1,6"));
        Optionen::Form().txt_Linien(2)->setText(QStringLiteral("1,50"));
        Steuer::waehle(Optionen::Form().opt_Betriebsart(2));
        // Zeroes every frame global, so the scratch composition runs on an empty frame.
        SeitenBreite = SeitenHoehe = RandLinks = RandOben = RandRechts = RandUnten = 0;
        ProtokollZeichnen();
        QVERIFY(!RasseEntspricht);
        QCOMPARE(hg.txt_Ergebnis->text(), nein);
        auto vorschau = seite(0.6f);
        Seite1CIDVDrucken(*vorschau);
        QVERIFY(!RasseEntspricht);
        QCOMPARE(hg.txt_Ergebnis->text(), nein);
        QTemporaryDir d;
        // Prints page 1 to a PDF inside the temporary directory, which is removed when d goes out
        // of scope.
        Druckauftrag::Test::pdf(d.filePath(QStringLiteral("s.pdf")));
        ProtokollDrucken(0);
        QVERIFY(!RasseEntspricht);
        QCOMPARE(hg.txt_Ergebnis->text(), nein);
        for (const auto& e : vorschau->eintraege())
            QVERIFY(endlich(e));
    }

    // ---- printing --------------------------------------------------------------------------

    void pdfBeideSeiten()
    {
        fenster(8, 3);
        Steuer::waehle(Optionen::Form().opt_Protokoll(1));
        ProtokollZeichnen();
        QTemporaryDir d;
        const QString pdf = d.filePath(QStringLiteral("protokoll.pdf"));
        Druckauftrag::Test::pdf(pdf);
        // Argument 2 prints both pages.
        ProtokollDrucken(2);
        const QString info = Pdf::info(pdf);
        // pdfinfo output must report two pages in A4 size.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // Takes page 2's text alone with -f 2 -l 2. The expected header has one space where the
        // drawn one has three, so zusammengezogen is relied on to join the spaces.
        const QString s2 = Pdf::zusammengezogen(Pdf::text(pdf, {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"),
                                                               QStringLiteral("-l"), QStringLiteral("2")}));
        QVERIFY2(s2.contains(QStringLiteral("- Seite 2 Merkmalsuntersuchung Nr. 017QQ2009 -")), qPrintable(s2));
        QVERIFY(s2.contains(QStringLiteral("38% nicht im Vertrauensbereich")));
        QVERIFY(s2.contains(QStringLiteral("Unterschrift")));
        double links = -1, rechts = -1;
        // The header's centre on page 2: pdftotext -bbox puts the pages one after the other.
        const QList<Pdf::Wort> w = Pdf::woerter(pdf);
        // Finds "Seite" followed by "2". The word before it gives the header's left edge, and the
        // word after "017QQ2009" gives the right edge. i > 0 keeps w[i − 1] valid.
        for (qsizetype i = 0; i + 1 < w.size(); ++i)
            if (i > 0 && w[i].text == QLatin1String("Seite") && w[i + 1].text == QLatin1String("2")) {
                links = w[i - 1].xMin;
                for (qsizetype j = i; j < w.size(); ++j)
                    if (w[j].text == QLatin1String("017QQ2009") && j + 1 < w.size()) {
                        rechts = w[j + 1].xMax;
                        break;
                    }
                break;
            }
        QVERIFY(links > 0 && rechts > 0);
        // The header's centre must lie within 2 pt of 297.6, half of A4's width of about 595.3 pt.
        QVERIFY2(std::fabs((links + rechts) / 2 - 297.6) < 2, qPrintable(QString::number((links + rechts) / 2)));
    }

    // The same print twice, with a preview and a scratch composition between them, gives the
    // same two pages.
    void zweimalGedruckt()
    {
        fenster(8, 3);
        Steuer::waehle(Optionen::Form().opt_Protokoll(1));
        ProtokollZeichnen();
        QTemporaryDir d;
        QStringList texte;
        for (int mal = 0; mal < 2; ++mal) {
            // Each round prints to its own file, then draws a preview page 2 and a scratch
            // composition before the next print.
            const QString pdf = d.filePath(QStringLiteral("p%1.pdf").arg(mal));
            Druckauftrag::Test::pdf(pdf);
            ProtokollDrucken(2);
            QVERIFY(Pdf::info(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
            texte << Pdf::text(pdf, {QStringLiteral("-layout")});
            auto vorschau = seite(0.6f);
            Seite2Drucken(*vorschau);
            ProtokollZeichnen();
        }
        QVERIFY(texte[0].contains(QStringLiteral("Unterschrift")));
        // The second print's text must equal the first.
        QCOMPARE(texte[1], texte[0]);
    }

    // A chart redraw while the letterhead's message is up (a nested loop would run one) or from a
    // timer between the pages changes nothing the pages use.
    void druckMitMeldung_data()
    {
        QTest::addColumn<bool>("zeitgeber");
        QTest::newRow("during the message") << false;
        QTest::newRow("between the pages") << true;
    }

    void druckMitMeldung()
    {
        QFETCH(bool, zeitgeber);
        fenster();
        // Undoes the seam changes fenster made, so the KurvenZeichnen call from the message hook
        // runs.
        Naht::alleZuruecksetzen();
        Optionen& o = Optionen::Form();
        Steuer::waehle(o.opt_Protokoll(1));
        Steuer::waehle(o.opt_Verband(2));
        // Points the letterhead at a logo in a directory that does not exist, and the test expects
        // at least one message.
        o.txt_Arbeit(2)->setText(QDir::tempPath() + QStringLiteral("/alarix-gibt-es-nicht/logo.bmp"));
        int meldungen = 0;
        // The hook redraws the charts either directly or from a zero-delay timer that fires
        // between pages.
        Meldung::Test::beiMeldung([&](const Meldung::Eintrag&) {
            ++meldungen;
            if (zeitgeber)
                QTimer::singleShot(0, [] { KurvenZeichnen(); });
            else
                KurvenZeichnen();
        });
        Aufnahmeziel z(100, 100, 96);
        Druckauftrag::Test::ziel(&z);
        Naht::aufzeichnen(true);
        ProtokollDrucken(2);
        QVERIFY(meldungen >= 1);
        // The redraw must not add a page: exactly one NewPage, a bold 16-point title, the page-2
        // header at 10 points, and the scale back at 1.0.
        QCOMPARE(Naht::protokoll().count(QStringLiteral("NewPage")), 1);
        bool titel16 = false;
        for (const auto& e : z.eintraege(Aufnahmeziel::Eintrag::Text))
            titel16 = titel16 || (e.fett && e.groesse == 16.0);
        QVERIFY(titel16);
        const auto* kopf = z.findeText(QStringLiteral("- Seite 2   Merkmalsuntersuchung Nr. 017QQ2009 -"));
        QVERIFY(kopf);
        QCOMPARE(kopf->groesse, 10.0);
        QCOMPARE(Diagramme::Massstab, 1.0f);
    }

    // The frame is the printer's A4 page whatever page the printer had; the preview after it
    // takes its limits from that page; page 2 lists at the size page 1 chose on the printer.
    void rahmenNachDruck()
    {
        fenster(60, 0);
        Steuer::waehle(Optionen::Form().opt_Protokoll(1));
        // Sets the printer to Letter with a scale of 0.8. The scratch draw then gives a 7-point
        // list.
        Drucker::Printer().setzeSeitenlayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        Diagramme::Massstab = 0.8f;
        ProtokollZeichnen();
        QCOMPARE(int(ListenSchrift), 7);
        Aufnahmeziel z(100, 100, 96);
        Druckauftrag::Test::ziel(&z);
        ProtokollDrucken(2);
        QCOMPARE(Diagramme::Massstab, 1.0f);
        // After printing, the frame is A4 at about 209.97 mm wide, with the right and bottom
        // margins 20 in from the edges, and the list back at 9 points.
        QVERIFY(std::fabs(SeitenBreite - 209.97) < 0.1);
        QCOMPARE(RandRechts, SeitenBreite - 20);
        QCOMPARE(RandUnten, SeitenHoehe - 20);
        QCOMPARE(int(ListenSchrift), 9);
        double hiGroesse = 0;
        for (const auto& e : z.eintraege(Aufnahmeziel::Eintrag::Text))
            if (e.text.startsWith(QLatin1String("001  HI=")))
                hiGroesse = e.groesse;
        QCOMPARE(hiGroesse, 9.0);
        // Builds a 0.6 preview from the printer's page, so RandRechts is (209.97 − 20) × 0.6,
        // about 113.98.
        VorschauRahmenSetzen(0.6 * 210 * TwipsJeMm + 400, Drucker::Printer().seiteTwips());
        QVERIFY(std::fabs(RandRechts - (209.97 - 20) * 0.6) < 0.01);
    }
};

ALARIX_TEST_MAIN(TestSeite2)
#include "tst_seite2.moc"
