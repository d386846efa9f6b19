/*
 * Tests the wing calculation without any window: points go in as a Punkte value, and fluegelZeilen
 * returns the CI row and the HI/DV row, each starting with the wing's number. The rows are checked
 * across Betriebsart, zoom, resolution text, word set and locale, and for missing points, zero
 * distances, rounding ties and class limits. Smaller tests call the parts directly: klassenText
 * with ciKlasse and hiKlasse, verschiebungText, aufloesung, and zeilennummer with naechsteNummer
 * for the numbering. Tests that change the default locale rely on init setting it back to C.
 */
#include "tests/common/Testumgebung.h"

#include "main/Fluegelrechnung.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Fluegelrechnung;

namespace {

// Points written as "1=100/300 2=300/300 ..."; points not named stay unset.
Punkte punkte(const QString& text)
{
    // Each part is split at '=' and '/'. A part without them passes number 0 and coordinates 0 to
    // setze through QStringList::value's empty default, and an empty text sets no point at all.
    Punkte p;
    for (const QString& teil : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList nrUndWert = teil.split(u'=');
        const QStringList xy = nrUndWert.value(1).split(u'/');
        p.setze(nrUndWert.value(0).toInt(), xy.value(0).toFloat(), xy.value(1).toFloat());
    }
    return p;
}

// The same points with every coordinate doubled.
QString verdoppelt(const QString& text)
{
    // Coordinates are read as float, as punkte reads them. Doubling is exact in double, and 17
    // significant digits reproduce the result, so the doubled text reads back as exactly twice
    // each float.
    QStringList teile;
    for (const QString& teil : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList nrUndWert = teil.split(u'=');
        const QStringList xy = nrUndWert.value(1).split(u'/');
        teile << QStringLiteral("%1=%2/%3")
                     .arg(nrUndWert.value(0))
                     .arg(double(xy.value(0).toFloat()) * 2, 0, 'g', 17)
                     .arg(double(xy.value(1).toFloat()) * 2, 0, 'g', 17);
    }
    return teile.join(u' ');
}

// The wing of the worked example: CI 2.35 (class 18.094), HI 0.812 (class 17.211), DV 1.488.
const QString Beispiel = QStringLiteral(
    "1=100/300 2=300/300 3=130/250 4=180/250 5=0/0 6=47/0 7=36.780426/17.191868 8=183/330");
}

class TestFluegelrechnung : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void zeilen_data();
    void zeilen();
    void punktAufDerLinieGibtNieNanOderInf();
    void klassenAnDenGrenzen_data();
    void klassenAnDenGrenzen();
    void klassentext_data();
    void klassentext();
    void verschiebungstext_data();
    void verschiebungstext();
    void aufloesungAusDemBoxtext_data();
    void aufloesungAusDemBoxtext();
    void nummern_data();
    void nummern();
};

void TestFluegelrechnung::zeilen_data()
{
    QTest::addColumn<QString>("punkte");
    QTest::addColumn<int>("betriebsart");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<int>("sprache");  // 0 German, 1 English, 2 French words
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ciZeile");
    QTest::addColumn<QString>("hidvZeile");

    // Worked from Beispiel: d(5,6) = 47 and d(6,7) = 20.0, so CI = 47 / 20 = 2.35. Likewise d(5,7)
    // = 40.6 and d(3,4) = 180 - 130 = 50, so HI = 40.6 / 50 = 0.812.
    const QString ci = QStringLiteral("001  CI=2.35  Klasse 18.1");
    const QString hidv = QStringLiteral("001  HI=0.812  Klasse 17.2   DV=+1.5");
    QTest::newRow("Beispiel 1200 dpi") << Beispiel << 1 << 1 << "1200 dpi" << 0 << "C" << ci << hidv;
    // Betriebsart 2 gives the same rows as 1.
    QTest::newRow("Betriebsart 2 wie 1") << Beispiel << 2 << 1 << "1200 dpi" << 0 << "C" << ci << hidv;
    QTest::newRow("englische Woerter") << Beispiel << 1 << 1 << "1200 dpi" << 1 << "C"
                                       << "001  CI=2.35  Class 18.1" << "001  HI=0.812  Class 17.2   DS=+1.5";
    QTest::newRow("franzoesische Woerter") << Beispiel << 1 << 1 << "1200 dpi" << 2 << "C"
                                           << "001  IC=2.35  Classe 18.1" << "001  IH=0.812  Classe 17.2   DD=+1.5";
    QTest::newRow("deutsches Komma") << Beispiel << 1 << 1 << "1200 dpi" << 0 << "de_DE"
                                     << "001  CI=2,35  Klasse 18,1" << "001  HI=0,812  Klasse 17,2   DV=+1,5";
    QTest::newRow("franzoesisches Komma") << Beispiel << 1 << 1 << "1200 dpi" << 2 << "fr_FR"
                                          << "001  IC=2,35  Classe 18,1" << "001  IH=0,812  Classe 17,2   DD=+1,5";
    // With the same points, DV falls from +1.5 at 1200 dpi to +0.7 at 2400 dpi; doubled points at
    // 2400 dpi give +1.1.
    QTest::newRow("2400 dpi") << Beispiel << 1 << 1 << "2400 dpi" << 0 << "C" << ci
                              << "001  HI=0.812  Klasse 17.2   DV=+0.7";
    // CI and HI are ratios of distances, so doubling every coordinate leaves them unchanged, and
    // DV stays +1.5 when zoom doubles along with the points.
    QTest::newRow("Zoom 2 mit doppelten Abstaenden") << verdoppelt(Beispiel) << 1 << 2 << "1200 dpi" << 0 << "C"
                                                     << ci << hidv;
    QTest::newRow("2400 dpi mit doppelten Abstaenden") << verdoppelt(Beispiel) << 1 << 1 << "2400 dpi" << 0
                                                       << "C" << ci << "001  HI=0.812  Klasse 17.2   DV=+1.1";
    // An empty resolution text gives aufloesung 0, and the rows then equal the 1200 dpi ones.
    QTest::newRow("keine Aufloesung gewaehlt: ungeteilt") << Beispiel << 1 << 1 << "" << 0 << "C" << ci << hidv;
    // Zoom 0 drops only the DV part; HI and its class stay.
    QTest::newRow("Zoom 0: Verschiebung fehlt") << Beispiel << 1 << 0 << "1200 dpi" << 0 << "C" << ci
                                                << "001  HI=0.812  Klasse 17.2";

    // Ties round up: d(5,6) = 17 and d(6,7) = 8 give CI 2.125, shown as 2.13. Betriebsart 0 leaves
    // the HI/DV row as the number alone.
    QTest::newRow("CI-Gleichstand rundet auf") << "5=0/0 6=8/15 7=8/23" << 0 << 1 << "1200 dpi" << 0 << "C"
                                               << "001  CI=2.13  Klasse 16.8" << "001";
    // d(5,7) = 13 and d(3,4) = 16 give HI 0.8125, shown as 0.813. Without point 6 the CI row is
    // the number alone.
    QTest::newRow("HI-Gleichstand rundet auf") << "3=0/100 4=16/100 5=0/0 7=5/12" << 1 << 1 << "1200 dpi" << 0
                                               << "C" << "001" << "001  HI=0.813  Klasse 17.2";

    QTest::newRow("Betriebsart 0") << Beispiel << 0 << 1 << "1200 dpi" << 0 << "C" << ci << "001";
    QString ohne8 = Beispiel;
    ohne8.remove(QStringLiteral(" 8=183/330"));
    // Without point 8 or point 1, HI stays and only DV is dropped. Without point 5 neither row has
    // a value, and without point 3 only the HI/DV row is empty.
    QTest::newRow("Punkt 8 fehlt") << ohne8 << 1 << 1 << "1200 dpi" << 0 << "C" << ci
                                   << "001  HI=0.812  Klasse 17.2";
    QString ohne1 = Beispiel;
    ohne1.remove(QStringLiteral("1=100/300 "));
    QTest::newRow("Punkt 1 fehlt") << ohne1 << 1 << 1 << "1200 dpi" << 0 << "C" << ci
                                   << "001  HI=0.812  Klasse 17.2";
    QString ohne5 = Beispiel;
    ohne5.remove(QStringLiteral(" 5=0/0"));
    QTest::newRow("Punkt 5 fehlt") << ohne5 << 1 << 1 << "1200 dpi" << 0 << "C" << "001" << "001";
    QString ohne3 = Beispiel;
    ohne3.remove(QStringLiteral(" 3=130/250"));
    QTest::newRow("Punkt 3 fehlt") << ohne3 << 1 << 1 << "1200 dpi" << 0 << "C" << ci << "001";
    // A single point or no point at all gives two rows that hold only the number.
    QTest::newRow("nur Punkt 8") << "8=0/0" << 1 << 1 << "1200 dpi" << 0 << "C" << "001" << "001";
    QTest::newRow("kein Punkt") << "" << 1 << 1 << "1200 dpi" << 0 << "C" << "001" << "001";

    // HI 0: points 5 and 7 on one pixel.
    const QString hiNull = QStringLiteral("1=100/300 2=300/300 3=130/250 4=180/250 5=0/0 6=47/0 7=0/0 8=183/330");
    // With point 7 on point 5, d(5,7) = 0 and d(6,7) = 47 = d(5,6), so CI = 1.00. With point 8
    // present the HI/DV row is the number alone; without point 8 it shows HI 0.000 and class 0.0.
    QTest::newRow("HI 0 mit Verschiebung") << hiNull << 1 << 1 << "1200 dpi" << 0 << "C"
                                           << "001  CI=1.00  Klasse 6.0" << "001";
    QString hiNullOhne8 = hiNull;
    hiNullOhne8.remove(QStringLiteral(" 8=183/330"));
    QTest::newRow("HI 0 ohne Verschiebung") << hiNullOhne8 << 1 << 1 << "1200 dpi" << 0 << "C"
                                            << "001  CI=1.00  Klasse 6.0" << "001  HI=0.000  Klasse 0.0";
    QTest::newRow("HI 0 ohne Verschiebung deutsch") << hiNullOhne8 << 1 << 1 << "1200 dpi" << 0 << "de_DE"
                                                    << "001  CI=1,00  Klasse 6,0" << "001  HI=0,000  Klasse 0,0";

    // Point 7 on point 6 makes d(6,7) = 0, so the CI row is the number alone, while HI = d(5,7) /
    // d(3,4) = 47 / 50 = 0.940 still shows with DV.
    QTest::newRow("d(6,7) = 0") << "1=100/300 2=300/300 3=130/250 4=180/250 5=0/0 6=47/0 7=47/0 8=183/330" << 1 << 1
                                << "1200 dpi" << 0 << "C" << "001" << "001  HI=0.940  Klasse 22.7   DV=+1.5";
    // d(3,4) = 0 empties only the HI/DV row, while d(1,2) = 0 below keeps HI and drops only DV.
    QTest::newRow("d(3,4) = 0") << "1=100/300 2=300/300 3=180/250 4=180/250 5=0/0 6=47/0 7=36.780426/17.191868 8=183/330"
                                << 1 << 1 << "1200 dpi" << 0 << "C" << ci << "001";
    QTest::newRow("d(1,2) = 0") << "1=100/300 2=100/300 3=130/250 4=180/250 5=0/0 6=47/0 7=36.780426/17.191868 8=183/330"
                                << 1 << 1 << "1200 dpi" << 0 << "C" << ci << "001  HI=0.812  Klasse 17.2";
    QTest::newRow("alle Punkte auf einem Pixel") << "1=5/5 2=5/5 3=5/5 4=5/5 5=5/5 6=5/5 7=5/5 8=5/5" << 1 << 1
                                                 << "1200 dpi" << 0 << "C" << "001" << "001";

    // Wider values are legal rows.
    QTest::newRow("CI ab 10") << "5=0/0 6=1050/0 7=1050/100" << 0 << 1 << "1200 dpi" << 0 << "C"
                              << "001  CI=10.50  Klasse 30.8" << "001";
    // Class limits are tested on the unrounded class: 30.997 is shown, 31.002 is not.
    QTest::newRow("CI-Klasse knapp unter 31") << "5=0/0 6=1097/0 7=1097/100" << 0 << 1 << "1200 dpi" << 0 << "C"
                                              << "001  CI=10.97  Klasse 31.0" << "001";
    QTest::newRow("CI-Klasse knapp ueber 31") << "5=0/0 6=1098/0 7=1098/100" << 0 << 1 << "1200 dpi" << 0 << "C"
                                              << "001  CI=10.98  Klasse 0.0" << "001";
    QTest::newRow("CI 0.6: Klasse unter 0") << "5=0/0 6=60/0 7=60/100" << 0 << 1 << "1200 dpi" << 0 << "C"
                                            << "001  CI=0.60  Klasse 0.0" << "001";
    // d(5,7) / d(3,4) = 1418 / 1000 gives HI 1.418, still under class 38; the next row's 1419 /
    // 1000 passes it and shows class 0.0.
    QTest::newRow("HI-Klasse knapp unter 38") << "3=0/100 4=1000/100 5=0/0 7=1418/0" << 1 << 1 << "1200 dpi" << 0
                                              << "C" << "001" << "001  HI=1.418  Klasse 38.0";
    QTest::newRow("HI-Klasse knapp ueber 38") << "3=0/100 4=1000/100 5=0/0 7=1419/0" << 1 << 1 << "1200 dpi" << 0
                                              << "C" << "001" << "001  HI=1.419  Klasse 0.0";
    // HI 1.5 and 0.4 lie outside the class range and show 0.0, while 0.51 already gives class 0.6.
    QTest::newRow("HI 1.5") << "3=0/100 4=100/100 5=0/0 7=150/0" << 1 << 1 << "1200 dpi" << 0 << "C" << "001"
                            << "001  HI=1.500  Klasse 0.0";
    QTest::newRow("HI 0.4: Klasse unter 0") << "3=0/100 4=100/100 5=0/0 7=40/0" << 1 << 1 << "1200 dpi" << 0
                                            << "C" << "001" << "001  HI=0.400  Klasse 0.0";
    QTest::newRow("HI 0.51") << "3=0/100 4=100/100 5=0/0 7=51/0" << 1 << 1 << "1200 dpi" << 0 << "C" << "001"
                             << "001  HI=0.510  Klasse 0.6";
}

void TestFluegelrechnung::zeilen()
{
    QFETCH(QString, punkte);
    QFETCH(int, betriebsart);
    QFETCH(int, zoom);
    QFETCH(QString, dpi);
    QFETCH(int, sprache);
    QFETCH(QString, locale);
    QFETCH(QString, ciZeile);
    QFETCH(QString, hidvZeile);

    // The order of the three word sets matches the sprache column: German, English, French.
    const Woerter woerter[] = {{"CI", "HI", "DV", "Klasse"}, {"CI", "HI", "DS", "Class"}, {"IC", "IH", "DD", "Classe"}};
    QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
    const Zeilen z = fluegelZeilen(QStringLiteral("001"), ::punkte(punkte), betriebsart, zoom, aufloesung(dpi),
                                   woerter[sprache]);
    QCOMPARE(z.ci, ciZeile);
    QCOMPARE(z.hidv, hidvZeile);
}

// Point 8 on the line through points 1 and 2 (and just beside it): float distances often give
// a negative square for its height. No row may then carry "nan" or "inf".
void TestFluegelrechnung::punktAufDerLinieGibtNieNanOderInf()
{
    const QRegularExpression unzahl(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    const Woerter w{"CI", "HI", "DV", "Klasse"};
    // On one level and two slanted lines, point 8 runs from t = -0.2 to 1.2 in steps of 0.001, and
    // for each t it lies on the line and 1e-4 above and below it: 3 × 1401 × 3 = 12609 rows.
    const struct {
        float x1, y1, x2, y2;
    } linien[] = {{100, 300, 300, 300}, {13.3f, 7.7f, 311.9f, 203.1f}, {250.5f, 40.25f, 17.75f, 390.125f}};
    int ohneVerschiebung = 0;
    int zeilen = 0;
    for (const auto& l : linien) {
        for (int i = -200; i <= 1200; ++i) {
            const double t = i / 1000.0;
            for (float daneben : {0.0f, 1e-4f, -1e-4f}) {
                Punkte p = punkte(QStringLiteral("5=0/0 6=47/0 7=36.780426/17.191868"));
                p.setze(1, l.x1, l.y1);
                p.setze(2, l.x2, l.y2);
                // Point 4 lies 40% along the line, shifted 30 in y, and point 3 lies 50 to its
                // left. With the example's points 5 and 7, HI therefore stays 0.812 wherever point
                // 8 is.
                const float x4 = float(l.x1 + 0.4 * (l.x2 - l.x1));
                const float y4 = float(l.y1 + 0.4 * (l.y2 - l.y1)) + 30.0f;
                p.setze(4, x4, y4);
                p.setze(3, x4 - 50.0f, y4);  // d(3,4) = 50 as in the example
                p.setze(8, float(l.x1 + t * (l.x2 - l.x1)), float(l.y1 + t * (l.y2 - l.y1)) + daneben);
                const QString zeile = HIDVZeile(QStringLiteral("001"), p, 1, 1, 1200.0, w);
                ++zeilen;
                QVERIFY2(!zeile.contains(unzahl), qPrintable(zeile));
                QVERIFY2(zeile.startsWith(QLatin1String("001  HI=0.812  Klasse 17.2")), qPrintable(zeile));
                // A missing DV part is allowed; a present one must end the row with a sign and one
                // decimal.
                if (!zeile.contains(QLatin1String("DV=")))
                    ++ohneVerschiebung;
                else
                    QVERIFY2(QRegularExpression(QStringLiteral("   DV=[+-]\\d+\\.\\d$")).match(zeile).hasMatch(),
                             qPrintable(zeile));
            }
        }
    }
    QVERIFY(zeilen > 0);
    // The case is real: some of these points have no computable height.
    QVERIFY(ohneVerschiebung > 0);
}

// hantel picks HI, with limit 38, over CI, with limit 31. The rows probe values just under and
// over each limit and below the low end, where the class is under 0.
void TestFluegelrechnung::klassenAnDenGrenzen_data()
{
    QTest::addColumn<bool>("hantel");
    QTest::addColumn<double>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("CI 1 gibt Klasse 6") << false << 1.0 << "6.0";
    QTest::newRow("CI 2.35") << false << 2.35 << "18.1";
    QTest::newRow("CI 0.6") << false << 0.6 << "0.0";
    QTest::newRow("CI 0.68") << false << 0.68 << "0.3";
    QTest::newRow("CI 12") << false << 12.0 << "0.0";
    QTest::newRow("CI 10.976 knapp darunter") << false << 10.975 << "31.0";
    QTest::newRow("CI 10.977 knapp darueber") << false << 10.977 << "0.0";
    QTest::newRow("HI 1 gibt Klasse 25") << true << 1.0 << "25.0";
    QTest::newRow("HI 0.812") << true << 0.812 << "17.2";
    QTest::newRow("HI 1.5") << true << 1.5 << "0.0";
    QTest::newRow("HI 1.4188 knapp darunter") << true << 1.4187 << "38.0";
    QTest::newRow("HI 1.4189 knapp darueber") << true << 1.4189 << "0.0";
    QTest::newRow("HI 0.4") << true << 0.4 << "0.0";
}

void TestFluegelrechnung::klassenAnDenGrenzen()
{
    QFETCH(bool, hantel);
    QFETCH(double, index);
    QFETCH(QString, text);
    // klassenText receives the limit 38 for HI classes and 31 for CI classes.
    const QString t = hantel ? klassenText(hiKlasse(index), 38.0f) : klassenText(ciKlasse(index), 31.0f);
    QCOMPARE(t, text);
}

void TestFluegelrechnung::klassentext_data()
{
    QTest::addColumn<float>("klasse");
    QTest::addColumn<float>("grenze");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // A class under the limit is shown rounded to one decimal, so 30.96 shows as 31.0. The limit
    // itself, 0 and negative classes all show 0.0, never -0.0.
    QTest::newRow("30.96 unter 31 wird 31.0") << 30.96f << 31.0f << "C" << "31.0";
    QTest::newRow("31 selbst ist 0.0") << 31.0f << 31.0f << "C" << "0.0";
    QTest::newRow("0 ist 0.0") << 0.0f << 31.0f << "C" << "0.0";
    QTest::newRow("negativ ist 0.0, nicht -0.0") << -0.03f << 31.0f << "C" << "0.0";
    // As a float, 18.05f is stored just below 18.05 (18.0499992…), yet the expected text is 18.1.
    QTest::newRow("18.05f rundet als float auf") << 18.05f << 31.0f << "C" << "18.1";
    QTest::newRow("37.96 unter 38") << 37.96f << 38.0f << "C" << "38.0";
    QTest::newRow("deutsches Komma") << 18.094f << 31.0f << "de_DE" << "18,1";
    QTest::newRow("deutsche Null") << 40.0f << 38.0f << "de_DE" << "0,0";
}

void TestFluegelrechnung::klassentext()
{
    QFETCH(float, klasse);
    QFETCH(float, grenze);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
    QCOMPARE(klassenText(klasse, grenze), text);
}

void TestFluegelrechnung::verschiebungstext_data()
{
    QTest::addColumn<float>("dv");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // The sign comes from the unrounded value: -0.04 shows as -0.0, while 0 and -0.0 show as +0.0.
    // Halves round away from zero, so the exact float 1.25 becomes +1.3.
    QTest::newRow("0") << 0.0f << "C" << "+0.0";
    QTest::newRow("-0") << -0.0f << "C" << "+0.0";
    QTest::newRow("-0.04: Vorzeichen des ungerundeten Werts") << -0.04f << "C" << "-0.0";
    QTest::newRow("0.04") << 0.04f << "C" << "+0.0";
    QTest::newRow("1.25 rundet weg von null") << 1.25f << "C" << "+1.3";
    QTest::newRow("-0.05 rundet weg von null") << -0.05f << "C" << "-0.1";
    QTest::newRow("1.488") << 1.488f << "C" << "+1.5";
    QTest::newRow("zweistellig") << 10.24f << "C" << "+10.2";
    QTest::newRow("zweistellig negativ") << -12.36f << "C" << "-12.4";
    QTest::newRow("deutsches Komma") << 1.488f << "de_DE" << "+1,5";
    QTest::newRow("deutsch negativ klein") << -0.04f << "de_DE" << "-0,0";
}

void TestFluegelrechnung::verschiebungstext()
{
    QFETCH(float, dv);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
    QCOMPARE(verschiebungText(dv), text);
}

void TestFluegelrechnung::aufloesungAusDemBoxtext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("dpi");
    // aufloesung reads the leading number of the box text; an empty text or one with no number
    // gives 0.
    QTest::newRow("1200") << "1200 dpi" << 1200.0;
    QTest::newRow("2400") << "2400 dpi" << 2400.0;
    QTest::newRow("4800") << "4800 dpi" << 4800.0;
    QTest::newRow("leer") << "" << 0.0;
    QTest::newRow("kein Wert") << "dpi" << 0.0;
}

void TestFluegelrechnung::aufloesungAusDemBoxtext()
{
    QFETCH(QString, text);
    QFETCH(double, dpi);
    QCOMPARE(aufloesung(text), dpi);
}

void TestFluegelrechnung::nummern_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("naechste");
    // zeilennummer reads the row's leading digits, giving 0 when there are none or the row is
    // empty. naechsteNummer adds one and zero-pads the result to three digits, so 9 gives 010 and
    // 99 gives 100.
    QTest::newRow("leere Liste") << "" << 0 << "001";
    QTest::newRow("volle Zeile") << "005  CI=2.35  Klasse 18.1" << 5 << "006";
    QTest::newRow("Nummer allein") << "009" << 9 << "010";
    QTest::newRow("99") << "099  HI=0.812  Klasse 17.2" << 99 << "100";
    QTest::newRow("200") << "200  CI=2.35  Klasse 18.1" << 200 << "201";
    QTest::newRow("ohne Ziffern am Anfang") << "CI=2.35" << 0 << "001";
}

void TestFluegelrechnung::nummern()
{
    QFETCH(QString, zeile);
    QFETCH(int, nummer);
    QFETCH(QString, naechste);
    QCOMPARE(zeilennummer(zeile), nummer);
    QCOMPARE(naechsteNummer(zeile), naechste);
}

ALARIX_TEST_MAIN(TestFluegelrechnung)
#include "tst_fluegelrechnung.moc"
