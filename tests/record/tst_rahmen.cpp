// The record frame, the list font, the preview factor and the printer object's PDF jobs.
#include "tests/common/Pdf.h"
#include "tests/common/Testumgebung.h"

#include "charts/Kurven.h"
#include "platform/Drucker.h"
#include "platform/Druckerziel.h"
#include "record/Protokoll.h"

#include <QPageSize>
#include <QTemporaryDir>

namespace {
QSizeF seite(const QString& name)
{
    return name == QLatin1String("A4") ? QSizeF(11905.5, 16837.8) : QSizeF(12240, 15840);
}
}

class TestRahmen : public QObject {
    Q_OBJECT

private slots:
    void listenSchrift_data();
    void listenSchrift();
    void druckerrahmen_data();
    void druckerrahmen();
    void vorschaurahmen_data();
    void vorschaurahmen();
    void seiteInTwipsAusDemLayout();
    void pdfAuftragSetztTextAnSeineStelle();
    void ausserhalbEinesAuftragsWirdNichtsGezeichnet();
};

void TestRahmen::listenSchrift_data()
{
    QTest::addColumn<float>("massstab");
    QTest::addColumn<int>("basis");
    QTest::addColumn<int>("groesse");
    // Expected sizes are base × scale rounded half to even: 0.8 × 9 = 7.2 gives 7, 0.5 × 9 = 4.5
    // gives 4, and 1.5 × 9 = 13.5 gives 14.
    QTest::newRow("0.8 9") << 0.8f << 9 << 7;
    QTest::newRow("0.8 10") << 0.8f << 10 << 8;
    QTest::newRow("1.0 9") << 1.0f << 9 << 9;
    QTest::newRow("1.0 10") << 1.0f << 10 << 10;
    QTest::newRow("0.5 9 half to even") << 0.5f << 9 << 4;
    QTest::newRow("1.5 9 half to even") << 1.5f << 9 << 14;
    // 0.85f lies slightly above 0.85, so in double precision 0.85f × 10 would round to 9. The
    // float product rounds to exactly 8.5, which goes to the even 8.
    QTest::newRow("0.85 10 in single precision") << 0.85f << 10 << 8;
    QTest::newRow("zero frame") << 0.0f << 9 << 0;
}

void TestRahmen::listenSchrift()
{
    QFETCH(float, massstab);
    QFETCH(int, basis);
    QFETCH(int, groesse);
    QCOMPARE(int(Protokoll::ListenSchriftFuer(basis, massstab)), groesse);
}

void TestRahmen::druckerrahmen_data()
{
    QTest::addColumn<QString>("papier");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    QTest::newRow("A4") << "A4" << 209.974 << 296.963;
    QTest::newRow("Letter") << "Letter" << 215.873 << 279.365;
}

void TestRahmen::druckerrahmen()
{
    QFETCH(QString, papier);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    using namespace Protokoll;
    // A preview scale is set first, so the check below shows that the printer frame resets it to
    // 1.0.
    Diagramme::Massstab = 0.8f;
    DruckerrahmenSetzen(seite(papier));
    QVERIFY(Diagramme::Massstab == 1.0f);
    QVERIFY(Diagramme::Drucken());
    // Compared in thousandths of a millimetre. A4 is 11905.5 / 56.7 = 209.974 mm wide and Letter
    // 12240 / 56.7 = 215.873 mm. The right and bottom margins lie 20 mm inside the page.
    QCOMPARE(qRound(SeitenBreite * 1000), qRound(breite * 1000));
    QCOMPARE(qRound(SeitenHoehe * 1000), qRound(hoehe * 1000));
    QCOMPARE(qRound(RandRechts * 1000), qRound((breite - 20) * 1000));
    QCOMPARE(qRound(RandUnten * 1000), qRound((hoehe - 20) * 1000));
    QCOMPARE(RandLinks, 20.0f);
    QCOMPARE(RandOben, 20.0f);
}

void TestRahmen::vorschaurahmen_data()
{
    QTest::addColumn<double>("container");
    QTest::addColumn<QString>("papier");
    QTest::addColumn<double>("massstab");
    // The scale follows (container − 400) / 11907. 12307 gives exactly 1 and counts as printing.
    // 12322 gives 11922 / 11907, just above 1, without printing. 11175 gives 10775 / 11907 ≈
    // 0.9049.
    QTest::newRow("12307 exactly printing") << 12307.0 << "A4" << 1.0;
    QTest::newRow("12322 above printing") << 12322.0 << "A4" << 11922.0 / 11907.0;
    QTest::newRow("11175 A4") << 11175.0 << "A4" << 10775.0 / 11907.0;
    QTest::newRow("11175 Letter") << 11175.0 << "Letter" << 10775.0 / 11907.0;
}

void TestRahmen::vorschaurahmen()
{
    QFETCH(double, container);
    QFETCH(QString, papier);
    QFETCH(double, massstab);
    using namespace Protokoll;
    VorschauRahmenSetzen(container, seite(papier));
    const float f = Diagramme::Massstab;
    QCOMPARE(f, float(massstab));
    // Only a container width of exactly 12307 switches printing on.
    QCOMPARE(Diagramme::Drucken(), container == 12307.0);
    // Width, height and the left and top margins come from a fixed 210 × 297 mm page times the
    // scale, even for Letter. The right and bottom margins below come from the real paper size.
    QCOMPARE(SeitenBreite, 210 * f);
    QCOMPARE(SeitenHoehe, 297 * f);
    QCOMPARE(RandLinks, 20 * f);
    QCOMPARE(RandOben, 20 * f);
    const QSizeF mm = seite(papier) / 56.7;
    QVERIFY(std::abs(RandRechts - (mm.width() - 20) * f) < 1e-3);
    QVERIFY(std::abs(RandUnten - (mm.height() - 20) * f) < 1e-3);
}

void TestRahmen::seiteInTwipsAusDemLayout()
{
    Druckerziel& d = Drucker::Printer();
    d.setzeA4Hochformat();
    QCOMPARE(qRound(d.seiteTwips().width() * 10), 119055);
    QCOMPARE(qRound(d.seiteTwips().height() * 10), 168378);
    // A4 at 600 dpi, full page.
    QCOMPARE(d.pixelBreite(), 4961);
    // 4961 is 210 / 25.4 × 600 = 4960.6 rounded, and 7016 is 297 / 25.4 × 600 = 7015.7 rounded.
    QCOMPARE(d.pixelHoehe(), 7016);
    // A Letter layout with zero margins gives the page in whole twips, 12240 × 15840.
    d.setzeSeitenlayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QCOMPARE(qRound(d.seiteTwips().width()), 12240);
    QCOMPARE(qRound(d.seiteTwips().height()), 15840);
}

void TestRahmen::pdfAuftragSetztTextAnSeineStelle()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("seite.pdf"));
    // The draw width set before the job must reach the job's drawing target and still be set after
    // it, as the two compares below check.
    Drucker::setzeDrawWidth(4);
    int breiteImAuftrag = 0;
    QVERIFY(Pdf::seiteDrucken(pfad, [&](Zeichenziel& z) {
        breiteImAuftrag = z.DrawWidth;
        z.FontName = QStringLiteral("Arial");
        z.FontSize = 10;
        z.CurrentX = 20;
        z.CurrentY = 40;
        z.Print(QStringLiteral("Probetext"));
        z.Line(20, 60, 100, 60);
    }));
    QCOMPARE(breiteImAuftrag, 4);
    QCOMPARE(Drucker::DrawWidth(), 4);
    // Once Pdf::seiteDrucken returns, the printer object is no longer in a job.
    QVERIFY(!Drucker::Printer().imAuftrag());

    const QString info = Pdf::info(pfad);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // Qt writes the media box in whole points.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts"))), qPrintable(info));

    const QList<Pdf::Wort> woerter = Pdf::woerter(pfad);
    // Exactly one word, so the line drawn in the job added no text.
    QCOMPARE(woerter.size(), 1);
    QCOMPARE(woerter[0].text, QStringLiteral("Probetext"));
    // 20 mm and 40 mm of 56.7 twips: 56.7 pt and 113.4 pt.
    QVERIFY2(std::abs(woerter[0].xMin - 56.7) < 1.5, qPrintable(QString::number(woerter[0].xMin)));
    QVERIFY2(std::abs(woerter[0].yMin - 113.4) < 1.5, qPrintable(QString::number(woerter[0].yMin)));
}

void TestRahmen::ausserhalbEinesAuftragsWirdNichtsGezeichnet()
{
    Druckerziel& d = Drucker::Printer();
    d.setzeA4Hochformat();
    // Scale mode 6 works in millimetres, as the ScaleWidth check below shows: 11905.5 twips / 56.7
    // = 209.97.
    d.setScaleMode(6);
    d.FontName = QStringLiteral("Arial");
    d.FontSize = 10;
    d.CurrentX = 20;
    d.CurrentY = 20;
    // No job has begun, so Print and Line draw nothing and leave the printer outside a job.
    d.Print(QStringLiteral("nirgends"));
    d.Line(0, 0, 10, 10);
    QVERIFY(!d.imAuftrag());
    // NewPage reports false without a job.
    QVERIFY(!d.NewPage());
    // Metrics still answer at 600 dpi.
    QVERIFY(d.TextWidth(QStringLiteral("nirgends")) > 5);
    QVERIFY(std::abs(d.ScaleWidth() - 11905.5 / 56.7) < 0.05);
    // A job on a file that cannot be written does not begin; the caller goes on.
    QVERIFY(!d.beginnePdfAuftrag(QStringLiteral("/nonexistent-folder/x.pdf")));
    QVERIFY(!d.imAuftrag());
}

ALARIX_TEST_MAIN(TestRahmen)
#include "tst_rahmen.moc"
