// The page-1 preview in the main window: which composer draws where, the preview frame, the
// scroll bars and their moves.
#include "tests/common/Metadateien.h"
#include "tests/common/Protokollhilfe.h"
#include "tests/common/Testumgebung.h"

#include "charts/Kurven.h"
#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Druckerziel.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "record/Vorschau.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QRadioButton>
#include <QScrollBar>

namespace {
// Builds the entry that the seam log records when page 1 is drawn into z, so a test can count or
// look for that drawing. The pointer is dereferenced, so z must not be null.
QString seite1Auf(const Zeichenziel* z)
{
    return QStringLiteral("Seite1Drucken(%1)").arg(Zielkennung(*z));
}

// The share of the page's pixels, every fourth in both directions, in this colour.
double anteil(const QImage& seite, const QColor& farbe)
{
    int gleich = 0, alle = 0;
    for (int y = 0; y < seite.height(); y += 4)
        for (int x = 0; x < seite.width(); x += 4, ++alle)
            gleich += seite.pixelColor(x, y) == farbe;
    // An empty image gives no samples, so the share is 0 rather than a division by zero.
    return alle ? double(gleich) / alle : 0;
}

}

// Each test slot calls fenster() for a new main window. init and cleanup wrap every slot, so no
// window or program state carries over from one test to the next.
class TestVorschau : public QObject {
    Q_OBJECT

    HG& fenster()
    {
        // The steps run in a fixed order: program first, then language table 0, then the main
        // window from the settings text, then the race, CI limits and wing data that the record is
        // drawn from.
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        HG& hg = Testumgebung::hauptfenster("[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n");
        Steuer::waehle(hg.cbo_Rasse, 0);
        Protokollhilfe::ciGrenzenSetzen();
        Protokollhilfe::fluegelSetzen(hg, Protokollhilfe::peakSet());
        // The fixed window size sets the container and picture sizes. The scroll-bar checks in
        // rollenVerschiebtNur depend on it.
        hg.resize(1016, 700);
        // Each test starts from an A4 portrait page. vorschaurahmenAmFenster switches to Letter
        // later to see which values follow the printer.
        Drucker::Printer().setzeA4Hochformat();
        return hg;
    }

private slots:
    // Runs before each slot. cleanup runs after each one and tears the program down, so the next
    // fenster() starts fresh.
    void init() { Testumgebung::ohneRaiseWarnungen(); }
    void cleanup() { Testumgebung::programmAufraeumen(); }

    void jedeSeitennummerAusserZweiIstSeite1_data();
    void jedeSeitennummerAusserZweiIstSeite1();
    void betriebsart1MitCIDVProtokoll();
    void vorschaurahmenAmFenster();
    void scrolllayout_data();
    void scrolllayout();
    void rollenVerschiebtNur();
    void vorschauSchreibtUrteilNeu();
    void keinSanduhrNachMeldung();
    void briefkopfRasterBegrenzt_data();
    void briefkopfRasterBegrenzt();
};

void TestVorschau::jedeSeitennummerAusserZweiIstSeite1_data()
{
    // The page number 2 is left out on purpose. Each of these numbers, including 0 and negatives,
    // must draw page 1.
    QTest::addColumn<int>("seite");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

void TestVorschau::jedeSeitennummerAusserZweiIstSeite1()
{
    QFETCH(int, seite);
    HG& hg = fenster();
    // Recording starts only after the window is built, so the log holds just the calls made by
    // this preview.
    Naht::aufzeichnen(true);
    ProtokollVorschau(seite);
    const QStringList log = Naht::protokollMitArgumenten();
    // The count must be exactly 1, so drawing page 1 twice also fails.
    QCOMPARE(log.count(seite1Auf(hg.pic_Protokoll)), 1);
    QVERIFY(!log.contains(seite1Auf(hg.pic_Test)));
}

void TestVorschau::betriebsart1MitCIDVProtokoll()
{
    HG& hg = fenster();
    // Selects option 2 of opt_Protokoll. With it, the "Vorschau 1" view is expected to call the
    // preview with 3, which the previous test shows still draws page 1.
    Steuer::waehle(Optionen::Form().opt_Protokoll(2));
    Naht::aufzeichnen(true);
    AnsichtEinstellen(QStringLiteral("Vorschau 1"));
    QVERIFY(Naht::protokollMitArgumenten().contains(QStringLiteral("ProtokollVorschau(3)")));
    QVERIFY(Naht::protokollMitArgumenten().contains(seite1Auf(hg.pic_Protokoll)));
    QVERIFY(!hg.pic_Protokoll->isHidden());
}

void TestVorschau::vorschaurahmenAmFenster()
{
    HG& hg = fenster();
    // A container of 12307 twips draws exactly the printed size.
    Steuer::setzeBreite(hg.Container, 12307);
    // The width is read back and used as the reference, so the expected scale rests on the
    // container's actual width.
    const double container = Steuer::breite(hg.Container);
    ProtokollVorschau(1);
    const float f = Diagramme::Massstab;
    // The scale is (container − 400) / (210 × 56.7). With 12307 twips that is 11907 / 11907 = 1.0,
    // so the page is drawn at printed size.
    QCOMPARE(f, float((container - 400) / (210 * 56.7)));
    QCOMPARE(Protokoll::RandLinks, 20 * f);
    // The right margin is the printer page width in millimetres (11905.5 twips / 56.7) less 20,
    // scaled. A tolerance is used because the values are floats.
    QVERIFY(std::abs(Protokoll::RandRechts - (11905.5 / 56.7 - 20) * f) < 1e-3);
    // The picture's pixel size is the page size in millimetres turned into twips (× 56.7), then
    // into pixels at 96 dpi.
    QCOMPARE(hg.pic_Protokoll->width(), Zahlen::twipsZuPixel(Protokoll::SeitenBreite * 56.7, 96));
    QCOMPARE(hg.pic_Protokoll->height(), Zahlen::twipsZuPixel(Protokoll::SeitenHoehe * 56.7, 96));
    QCOMPARE(hg.pic_Protokoll->image().size(), hg.pic_Protokoll->size());
    QVERIFY(hg.pic_Protokoll->AutoRedraw());
    // A white page with the record drawn on it.
    const QImage bild = hg.pic_Protokoll->image();
    QCOMPARE(bild.pixel(2, 2), qRgb(255, 255, 255));
    // Dark pixels are counted on a 2-pixel grid. More than 500 of them shows the record was really
    // drawn on the white page.
    int dunkel = 0;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2)
            dunkel += qGray(bild.pixel(x, y)) < 128;
    QVERIFY(dunkel > 500);

    // A Letter page before the first print: the margins follow it, the page box stays A4.
    Drucker::Printer().setzeSeitenlayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    ProtokollVorschau(1);
    // 12240 twips is the Letter width. The margin follows the printer page, while the page box
    // stays 210 mm wide.
    QVERIFY(std::abs(Protokoll::RandRechts - (12240 / 56.7 - 20) * Diagramme::Massstab) < 1e-3);
    QCOMPARE(Protokoll::SeitenBreite, 210 * Diagramme::Massstab);
}

void TestVorschau::scrolllayout_data()
{
    QTest::addColumn<QList<double>>("ein");     // page W, H, pic_HG, container, window
    QTest::addColumn<bool>("senkrecht");
    QTest::addColumn<bool>("waagerecht");
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("B");
    QTest::addColumn<QList<int>>("werte");      // vMax, vKlein, hMax, hKlein
    // The rows fit these rules, with 255 as the last argument. The visible height H is pic_HG −
    // 60, less 255 more when the horizontal bar shows. The visible width B is container − 120,
    // less 255 more when the vertical bar shows. Max is the page extent minus the visible extent,
    // and the small step is Max / 10. Example "vertical": 14991 − 7940 = 7051, and 705.1 gives
    // 705.
    QTest::newRow("vertical") << QList<double>{10600, 14991, 8000, 11000, 15240} << true << false << 7940.0 << 10625.0
                              << QList<int>{7051, 705, 0, 0};
    // With H 14985, vMax is 7045 and 7045 / 10 = 704.5. The expected 704 shows that a half is
    // rounded to even; "both" rounds 1231.5 up to 1232 the same way.
    QTest::newRow("vertical, half to even") << QList<double>{10600, 14985, 8000, 11000, 15240} << true << false << 7940.0
                                            << 10625.0 << QList<int>{7045, 704, 0, 0};
    QTest::newRow("horizontal") << QList<double>{13000, 9000, 20000, 8000, 12185} << false << true << 19685.0 << 7880.0
                                << QList<int>{0, 0, 5120, 512};
    QTest::newRow("both") << QList<double>{13000, 20000, 8000, 8000, 12185} << true << true << 7685.0 << 7625.0
                          << QList<int>{12315, 1232, 5375, 538};
    // When neither bar is needed, H, B and every scroll value are 0.
    QTest::newRow("none") << QList<double>{10600, 7000, 8000, 11000, 15240} << false << false << 0.0 << 0.0
                          << QList<int>{0, 0, 0, 0};
}

void TestVorschau::scrolllayout()
{
    QFETCH(QList<double>, ein);
    QFETCH(bool, senkrecht);
    QFETCH(bool, waagerecht);
    QFETCH(double, H);
    QFETCH(double, B);
    QFETCH(QList<int>, werte);
    const Scrolllayout l = VorschauLayout(ein[0], ein[1], ein[2], ein[3], ein[4], 255);
    QCOMPARE(l.senkrecht, senkrecht);
    QCOMPARE(l.waagerecht, waagerecht);
    QCOMPARE(l.H, H);
    QCOMPARE(l.B, B);
    QCOMPARE((QList<int>{l.vMax, l.vKlein, l.hMax, l.hKlein}), werte);
    // The corner piece between the bars appears only when both bars show.
    QCOMPARE(l.ecke, senkrecht && waagerecht);
}

void TestVorschau::rollenVerschiebtNur()
{
    HG& hg = fenster();
    AnsichtEinstellen(QStringLiteral("Vorschau 1"));
    // At the 1016 × 700 window from fenster(), only the vertical bar is needed.
    QVERIFY(!hg.VScrollV->isHidden());
    QVERIFY(hg.HScrollV->isHidden());
    QVERIFY(hg.pic_scrollV->isHidden());
    QCOMPARE(hg.VScrollV->value(), 0);
    const QImage vorher = hg.pic_Protokoll->image();
    Naht::aufzeichnen(true);
    // 600 twips at 96 dpi is 40 pixels (15 twips per pixel), so the page moves up by 40.
    hg.VScrollV->setValue(600);
    QCOMPARE(hg.pic_Protokoll->y(), -40);
    QCOMPARE(hg.pic_Protokoll->x(), 0);
    // Scrolling only moves the picture. The image stays the same and page 1 is not drawn again.
    QVERIFY(hg.pic_Protokoll->image() == vorher);
    QVERIFY(!Naht::protokoll().contains(QStringLiteral("Seite1Drucken")));
    // Another view hides page and bars.
    AnsichtEinstellen(QStringLiteral("Alle"));
    QVERIFY(hg.pic_Protokoll->isHidden());
    QVERIFY(hg.VScrollV->isHidden());
}

void TestVorschau::vorschauSchreibtUrteilNeu()
{
    HG& hg = fenster();
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), QStringLiteral("Entspricht nicht den Merkmalen der Rasse Carnica."));
    // The options change nothing by themselves; the preview judges anew.
    Optionen& o = Testumgebung::optionenGezeigt();
    // Changes CI limit 2 and confirms with OK, which alone must leave the verdict as it was.
    o.txt_CIK(2)->setText(QStringLiteral("18-20"));
    QTest::mouseClick(o.bef_OK, Qt::LeftButton);
    QCOMPARE(hg.txt_Ergebnis->text(), QStringLiteral("Entspricht nicht den Merkmalen der Rasse Carnica."));
    Haupt::Geaendert = false;
    // The first preview after the change judges again with the new limit, so the verdict turns to
    // matching.
    AnsichtEinstellen(QStringLiteral("Vorschau 1"));
    QCOMPARE(hg.txt_Ergebnis->text(), QStringLiteral("Entspricht den Merkmalen der Rasse Carnica."));
    // Over unchanged data the next preview leaves the changed flag alone.
    Haupt::Geaendert = false;
    AnsichtEinstellen(QStringLiteral("Vorschau 1"));
    QVERIFY(!Haupt::Geaendert);
}

void TestVorschau::keinSanduhrNachMeldung()
{
    fenster();
    Optionen& o = Optionen::Form();
    // Letterhead option 2 with a file that does not exist; the one message this causes is answered
    // with OK automatically.
    Steuer::waehle(o.opt_Verband(2));
    o.txt_Arbeit(2)->setText(Testumgebung::heim() + QStringLiteral("/fehlt.bmp"));
    Meldung::Test::antworte(Meldung::Antwort::OK);
    AnsichtEinstellen(QStringLiteral("Vorschau 1"));
    QCOMPARE(Meldung::Test::protokoll().size(), 1);
    // After the message, neither the program's hourglass nor a Qt override cursor may remain.
    QVERIFY(!Ablauf::IstSanduhr());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestVorschau::briefkopfRasterBegrenzt_data()
{
    QTest::addColumn<int>("breitester");   // the widest of nine window widths, 100 pixels apart
    QTest::addColumn<bool>("ueberBudget");  // whether they draw the page finer than the budget's dpi
    // All nine widths of the first row draw the page above the budget's dpi, and all nine of the
    // second row below it.
    QTest::newRow("3,840 to 3,040 pixels, 431 to 327 dpi") << 3840 << true;
    QTest::newRow("2,700 to 1,900 pixels, 290 to 200 dpi") << 2700 << false;
}

// Page 1 previewed at nine window widths with an A4 letterhead, then with two more letterhead
// files in turn: the letterhead is rendered no finer than the drawing budget's dpi (the preview
// scales that rendering over the page), the renderings the run keeps hold at most their bytes
// together, and the screen's rendering of the letterhead stays among them.
void TestVorschau::briefkopfRasterBegrenzt()
{
    QFETCH(int, breitester);
    QFETCH(bool, ueberBudget);
    HG& hg = fenster();
    hg.show();
    // The window is shown and exposed before measuring, so the preview draws on a visible window.
    QVERIFY(QTest::qWaitForWindowExposed(&hg));
    // Forgets earlier renderings, so the counts and kept bytes start from this test alone.
    Vektorbild::Test::vergessen();
    Optionen& o = Optionen::Form();
    Steuer::waehle(o.opt_Verband(2));
    const QList<QColor> farben{Qt::red, Qt::blue, Qt::green};
    for (int datei = 0; datei < 3; ++datei) {
        const QString pfad = Testumgebung::heim() + QStringLiteral("/kopf%1.emf").arg(datei);
        Testumgebung::schreibeDatei(pfad, Metadateien::a4Seite(Zeichenziel::vbFarbe(farben[datei])));
        o.txt_Arbeit(2)->setText(pfad);
        // The first file is previewed at all nine widths; each of the other two at the two widest.
        for (int i = 0; i < (datei == 0 ? 9 : 2); ++i) {
            hg.resize(breitester - 100 * i, 900);
            // Marks the length of the rendering list, so only the renderings of this preview are
            // checked.
            const qsizetype anfang = Vektorbild::Test::rastergroessen().size();
            AnsichtEinstellen(QStringLiteral("Vorschau 1"));
            // Scale × 96 is the dpi the page is drawn at on screen. The row fixes which side of
            // the budget it falls on.
            QCOMPARE(Diagramme::Massstab * 96 > Vektorbild::RasterDpi, ueberBudget);
            const QSize grenze = Vektorbild::laden(pfad).rastergrenze();
            QCOMPARE(grenze, QSize(2480, 3508));
            const QList<QSize> neu = Vektorbild::Test::rastergroessen().mid(anfang);
            for (const QSize& raster : neu)
                QVERIFY2(raster.width() <= grenze.width() && raster.height() <= grenze.height(),
                         qPrintable(QStringLiteral("%1 x %2").arg(raster.width()).arg(raster.height())));
            // The file's screen rendering and the preview's first, then one for each size below
            // the budget's dpi.
            QCOMPARE(neu.size(), (i == 0 ? 1 : 0) + (i == 0 || !ueberBudget ? 1 : 0));
            QVERIFY2(Vektorbild::Test::behalteneBytes() <= Vektorbild::HoechstensGerendert,
                     qPrintable(QString::number(Vektorbild::Test::behalteneBytes())));
            // More than 30 % of the sampled pixels must have this file's colour, which shows the
            // current letterhead was drawn and not an earlier one.
            QVERIFY2(anteil(hg.pic_Protokoll->image(), farben[datei]) > 0.3,
                     qPrintable(QString::number(anteil(hg.pic_Protokoll->image(), farben[datei]))));
        }
        const int laeufe = Vektorbild::Test::rasterLaeufe();
        // Asking for the screen picture at pic_andere's size must not start a rendering run, so
        // the screen rendering is still kept after the previews.
        Vektorbild::laden(pfad).bildschirmbild(hg.pic_andere->picture().size());
        QCOMPARE(Vektorbild::Test::rasterLaeufe(), laeufe);
    }
}

ALARIX_TEST_MAIN(TestVorschau)
#include "tst_vorschau.moc"
