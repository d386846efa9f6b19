// The drawing target's scale, text and primitive logic, checked through the recording target.
#include "tests/common/Testumgebung.h"

#include "platform/Aufnahmeziel.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

using Eintrag = Aufnahmeziel::Eintrag;

// Sets the scale of a target by a short name used in the data tables.
void setzeSkala(Zeichenziel& z, const QString& skala)
{
    // Mode numbers follow the fixed-mode table tested below: 1 is twips, 3 pixels, 6 millimetres.
    // An unknown name leaves the target's scale as constructed.
    if (skala == QLatin1String("twips"))
        z.setScaleMode(1);
    else if (skala == QLatin1String("pixel"))
        z.setScaleMode(3);
    else if (skala == QLatin1String("mm"))
        z.setScaleMode(6);
    else if (skala == QLatin1String("kurve"))   // the curve panels: y grows upwards
        z.Scale(-3, 1.3, 35, -0.3);
    else if (skala == QLatin1String("protokoll")) // a record page in millimetres times 0.8
        z.Scale(0, 0, 210 * 0.8, 297 * 0.8);
}

// Relative comparison for computed doubles. The tolerance grows with the larger magnitude but
// never drops below the absolute value for numbers under 1, e.g. 1e-9 at 0.5 and 1.44e-6 at 1440.
bool nah(double a, double b, double toleranz = 1e-9)
{
    return std::abs(a - b) <= toleranz * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

} // namespace

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows that its
// namesake reads with QFETCH.
class TestZeichenziel : public QObject {
    Q_OBJECT

private slots:
    void skalaBildetPunkteAb_data();
    void skalaBildetPunkteAb();
    void festeModiFolgenDerGeraetegroesse_data();
    void festeModiFolgenDerGeraetegroesse();
    void skalaOhneAusdehnungBleibtUnveraendert();
    void einzelneSkalenwerteSchaltenAufBenutzerskala();
    void scaleXRechnetZwischenModiUm_data();
    void scaleXRechnetZwischenModiUm();

    void linieSetztAktuellenPunktUndFarbe();
    void rechteckUndGefuelltesRechteck();
    void zeichenstilUndBreiteWerdenMitgegeben();

    void printPlatziertObenLinks_data();
    void printPlatziertObenLinks();
    void printMitZeilenumbruch();
    void textWidthZaehltNachgestellteLeerzeichen();
    void schriftgroesseWirdNichtSkaliert();
    void textmassHaengtVonDerAufloesungAb();
    void textEintragTraegtSchrift();

    void farben_data();
    void farben();
    void systemfarbeKommtAusDerPalette();

    void paintPictureAbbildung_data();
    void paintPictureAbbildung();
    void clsSetztAktuellenPunktZurueck();
    void nichtEndlicheKoordinatenZeichnenNichts_data();
    void nichtEndlicheKoordinatenZeichnenNichts();
};

// ---- scale ---------------------------------------------------------------------------------

void TestZeichenziel::skalaBildetPunkteAb_data()
{
    // The pixel columns are traced from the scale. Twips give dpi / 1440 pixels each, a millimetre
    // is 56.7 twips, and the curve scale has 20 pixels per unit across and 300 down.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("skala");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");

    // Surface 760 x 480 pixels.
    QTest::newRow("twips 96 dpi") << 96.0 << "twips" << 1440.0 << 720.0 << 96.0 << 48.0;
    // At 600 dpi, one inch of 1440 twips is 600 pixels, and 144 twips are a tenth of that.
    QTest::newRow("twips 600 dpi") << 600.0 << "twips" << 1440.0 << 144.0 << 600.0 << 60.0;
    QTest::newRow("pixel") << 96.0 << "pixel" << 10.0 << 20.0 << 10.0 << 20.0;
    // A millimetre is 56.7 twips.
    QTest::newRow("mm 96 dpi") << 96.0 << "mm" << 1440.0 / 56.7 << 2880.0 / 56.7 << 96.0 << 192.0;
    // 10 mm are 567 twips, which at 600 dpi are 567 * 600 / 1440 = 236.25 pixels; 5 mm give half.
    QTest::newRow("mm 600 dpi") << 600.0 << "mm" << 10.0 << 5.0 << 236.25 << 118.125;
    // Scale(-3, 1.3, 35, -0.3): 20 pixels per class, 300 pixels per count unit, y upwards.
    QTest::newRow("kurve oben links") << 96.0 << "kurve" << -3.0 << 1.3 << 0.0 << 0.0;
    QTest::newRow("kurve unten rechts") << 96.0 << "kurve" << 35.0 << -0.3 << 760.0 << 480.0;
    // Origin: x is (0 - -3) * 20 = 60 and y is (1.3 - 0) * 300 = 390. The next rows give (33 * 20,
    // 0.3 * 300) = (660, 90) and (8 * 20, 1.4 * 300) = (160, 420).
    QTest::newRow("kurve ursprung") << 96.0 << "kurve" << 0.0 << 0.0 << 60.0 << 390.0;
    QTest::newRow("kurve oben") << 96.0 << "kurve" << 30.0 << 1.0 << 660.0 << 90.0;
    QTest::newRow("kurve unter der achse") << 96.0 << "kurve" << 5.0 << -0.1 << 160.0 << 420.0;
    // The record page spans 168 x 237.6 units, so its centre 84, 118.8 lands at the surface centre
    // 380, 240.
    QTest::newRow("protokoll") << 96.0 << "protokoll" << 84.0 << 118.8 << 380.0 << 240.0;
}

void TestZeichenziel::skalaBildetPunkteAb()
{
    QFETCH(double, dpi);
    QFETCH(QString, skala);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, px);
    QFETCH(double, py);

    // Width and height in pixels come first and the resolution last. The checks run the mapping
    // both ways, so zuPixel and ausPixel must stay inverses.
    Aufnahmeziel z(760, 480, dpi);
    setzeSkala(z, skala);
    QVERIFY2(nah(z.zuPixelX(x), px), qPrintable(QString::number(z.zuPixelX(x))));
    QVERIFY2(nah(z.zuPixelY(y), py), qPrintable(QString::number(z.zuPixelY(y))));
    QVERIFY(nah(z.ausPixelX(px), x));
    QVERIFY(nah(z.ausPixelY(py), y));

    // A line to the point lands there on the device.
    z.Line(x, y, x, y);
    // geraet holds the device rectangle from start to end point, so for this zero-length line its
    // right and bottom edges are the mapped point.
    const Eintrag e = z.eintraege().last();
    QCOMPARE(e.art, Eintrag::Linie);
    QVERIFY(nah(e.geraet.right(), px));
    QVERIFY(nah(e.geraet.bottom(), py));
}

// Each fixed mode discards the preceding Scale(5, 5, 10, 10), puts the origin at 0, 0 and measures
// the device in its unit. 960 pixels at 96 dpi are 10 inches, 14400 twips or 720 points;
// characters come out 120 twips wide and 240 high, giving 120 x 30.
void TestZeichenziel::festeModiFolgenDerGeraetegroesse_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    // 960 x 480 pixels at 96 dpi = 10 x 5 inches.
    QTest::newRow("twips") << 1 << 14400.0 << 7200.0;
    QTest::newRow("points") << 2 << 720.0 << 360.0;
    QTest::newRow("pixel") << 3 << 960.0 << 480.0;
    QTest::newRow("characters") << 4 << 120.0 << 30.0;
    QTest::newRow("inches") << 5 << 10.0 << 5.0;
    QTest::newRow("mm") << 6 << 14400.0 / 56.7 << 7200.0 / 56.7;   // 253.968 x 126.984
    QTest::newRow("cm") << 7 << 1440.0 / 56.7 << 720.0 / 56.7;     // 25.3968 x 12.6984
}

void TestZeichenziel::festeModiFolgenDerGeraetegroesse()
{
    QFETCH(int, modus);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    Aufnahmeziel z(960, 480, 96);
    z.Scale(5, 5, 10, 10);
    z.setScaleMode(modus);
    QCOMPARE(z.ScaleMode(), modus);
    QCOMPARE(z.ScaleLeft(), 0.0);
    QCOMPARE(z.ScaleTop(), 0.0);
    QVERIFY(nah(z.ScaleWidth(), breite));
    QVERIFY(nah(z.ScaleHeight(), hoehe));
}

// Scale(0, 10, 20, 0) takes two corners, so the height is bottom minus top, -10. Each later call
// with no width, no height or a NaN is expected to leave that scale and mode 0 untouched.
void TestZeichenziel::skalaOhneAusdehnungBleibtUnveraendert()
{
    Aufnahmeziel z(100, 100, 96);
    z.Scale(0, 10, 20, 0);
    z.Scale(5, 5, 5, 8);   // no width
    z.Scale(5, 5, 8, 5);   // no height
    z.Scale(0, 0, qQNaN(), 1);
    QCOMPARE(z.ScaleMode(), 0);
    QCOMPARE(z.ScaleLeft(), 0.0);
    QCOMPARE(z.ScaleTop(), 10.0);
    QCOMPARE(z.ScaleWidth(), 20.0);
    QCOMPARE(z.ScaleHeight(), -10.0);
    z.setScaleMode(42);    // unknown mode
    QCOMPARE(z.ScaleMode(), 0);

    // The user scale keeps its numbers when the mode is set to 0 again; Scale() is twips.
    z.setScaleMode(0);
    QCOMPARE(z.ScaleHeight(), -10.0);
    z.Scale();
    QCOMPARE(z.ScaleMode(), 1);
    // 100 pixels at 96 dpi are 100 * 1440 / 96 = 1500 twips.
    QVERIFY(nah(z.ScaleWidth(), 1500));
}

// Setting a single scale value switches to the user scale but keeps the other values from pixel
// mode, so the width stays 200. Top 100 with height -100 turns y upward, mapping 0 to pixel 100
// and 100 to pixel 0. A zero width is refused, as it is in Scale.
void TestZeichenziel::einzelneSkalenwerteSchaltenAufBenutzerskala()
{
    Aufnahmeziel z(200, 100, 96);
    z.setScaleMode(3);
    z.setScaleTop(100);
    z.setScaleHeight(-100);
    QCOMPARE(z.ScaleMode(), 0);
    QCOMPARE(z.ScaleWidth(), 200.0);
    QVERIFY(nah(z.zuPixelY(0), 100));
    QVERIFY(nah(z.zuPixelY(100), 0));
    z.setScaleWidth(0); // refused
    QCOMPARE(z.ScaleWidth(), 200.0);
}

// ScaleX converts a horizontal length from one mode to another, with 0 naming the target's current
// user scale. On the 400-pixel target the curve scale spans 38 units, so 19 units are 200 pixels.
void TestZeichenziel::scaleXRechnetZwischenModiUm_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("nach");
    QTest::addColumn<double>("erwartet");
    // 1440 twips are one inch and therefore dpi pixels; 48 pixels at 96 dpi are 48 * 15 = 720
    // twips.
    QTest::newRow("inch twips to pixels 96") << 96.0 << 1440.0 << 1 << 3 << 96.0;
    QTest::newRow("inch twips to pixels 600") << 600.0 << 1440.0 << 1 << 3 << 600.0;
    QTest::newRow("pixels to twips") << 96.0 << 48.0 << 3 << 1 << 720.0;
    QTest::newRow("mm to twips") << 96.0 << 1.0 << 6 << 1 << 56.7;
    // Current scale: 400 pixels span 38 units of the curve scale.
    QTest::newRow("user to pixels") << 96.0 << 19.0 << 0 << 3 << 200.0;
}

void TestZeichenziel::scaleXRechnetZwischenModiUm()
{
    QFETCH(double, dpi);
    QFETCH(double, wert);
    QFETCH(int, von);
    QFETCH(int, nach);
    QFETCH(double, erwartet);
    Aufnahmeziel z(400, 300, dpi);
    z.Scale(-3, 1.3, 35, -0.3);
    QVERIFY(nah(z.ScaleX(wert, von, nach), erwartet));
}

// ---- lines and boxes -----------------------------------------------------------------------

void TestZeichenziel::linieSetztAktuellenPunktUndFarbe()
{
    Aufnahmeziel z(760, 480, 96);
    z.Scale(-3, 1.3, 35, -0.3);
    // Colours use the layout checked by farben below, where 255 is red. A Line given a colour uses
    // it; one without a colour uses ForeColor.
    z.ForeColor = 0xC00000;
    z.Line(0, 0, 0, 0.5, 255);
    // Line moves the current point to its end point, which LineTo then starts from.
    QCOMPARE(z.CurrentX, 0.0);
    QCOMPARE(z.CurrentY, 0.5);
    z.LineTo(1, 0.5);
    QCOMPARE(z.CurrentX, 1.0);
    QCOMPARE(z.CurrentY, 0.5);
    z.LineTo(2, 0);

    const auto linien = z.eintraege(Eintrag::Linie);
    QCOMPARE(linien.size(), 3);
    QCOMPARE(linien[0].farbe, 255L);
    QCOMPARE(linien[1].farbe, 0xC00000L);   // no colour given: ForeColor
    // The second line starts where the first ended, in the scale and on the device.
    QCOMPARE(linien[1].x1, 0.0);
    QCOMPARE(linien[1].y1, 0.5);
    QCOMPARE(linien[1].x2, 1.0);
    QCOMPARE(linien[1].geraet.topLeft(), linien[0].geraet.bottomRight());
    // Upwards: y 0.5 lies above y 0 on the device.
    QVERIFY(linien[0].geraet.bottom() < linien[0].geraet.top());
    // The last LineTo ends at y 0, which the curve scale puts at (1.3 - 0) * 300 = 390 pixels.
    QVERIFY(nah(linien[2].geraet.bottom(), 390));
}

void TestZeichenziel::rechteckUndGefuelltesRechteck()
{
    Aufnahmeziel z(760, 480, 96);
    z.Scale(-3, 1.3, 35, -0.3);
    z.ForeColor = 0x00FF00;
    // The argument after the colour asks for a box and the next one for a fill. -1 as colour falls
    // back to ForeColor, as the first entry's colour shows.
    z.Line(10, 1, 0, 0, -1, true);
    z.Line(0, 0, 5, 0.5, 0x0000FF, true, true);
    z.Line(0, 0, 1, 1, -1, false, true); // F without B is a plain line

    const auto& e = z.eintraege();
    QCOMPARE(e.size(), 3);
    QCOMPARE(e[0].art, Eintrag::Rechteck);
    QVERIFY(!e[0].gefuellt);
    // The box from (10, 1) to (0, 0) maps x to 260 and 60 and y to 90 and 390, so the stored
    // device rectangle has its top-left at 60, 90.
    QCOMPARE(e[0].geraet, QRectF(QPointF(60, 90), QPointF(260, 390))); // normalised
    QCOMPARE(e[0].farbe, 0x00FF00L);
    QCOMPARE(e[1].art, Eintrag::Rechteck);
    QVERIFY(e[1].gefuellt);
    QCOMPARE(e[1].farbe, 0x0000FFL);
    // Scale coordinates are recorded as passed, unlike the reordered device rectangle, and the
    // current point follows the last call's end point.
    QCOMPARE(e[1].x2, 5.0);
    QCOMPARE(e[1].y2, 0.5);
    QCOMPARE(e[2].art, Eintrag::Linie);
    QCOMPARE(z.CurrentX, 1.0);
    QCOMPARE(z.CurrentY, 1.0);
}

void TestZeichenziel::zeichenstilUndBreiteWerdenMitgegeben()
{
    // DrawWidth and DrawStyle are recorded in each entry as they stand at the call; even at 600
    // dpi the width is recorded as 6.
    Aufnahmeziel z(100, 100, 600);
    z.Scale(0, 0, 10, 10);
    z.DrawWidth = 6;
    z.DrawStyle = 2;
    z.Line(0, 0, 10, 0);
    z.DrawWidth = 0; // at least one pixel
    z.Line(0, 0, 10, 0);
    const auto& e = z.eintraege();
    QCOMPARE(e[0].breite, 6);
    QCOMPARE(e[0].stil, 2);
    QCOMPARE(e[1].breite, 1);
}

// ---- text ----------------------------------------------------------------------------------

void TestZeichenziel::printPlatziertObenLinks_data()
{
    // semikolon is passed as Print's second argument; true keeps the current point on the line
    // instead of starting a new one.
    QTest::addColumn<QString>("skala");
    QTest::addColumn<bool>("semikolon");
    QTest::newRow("pixel, line ended") << "pixel" << false;
    QTest::newRow("pixel, staying") << "pixel" << true;
    QTest::newRow("kurve, line ended") << "kurve" << false;
    QTest::newRow("kurve, staying") << "kurve" << true;
    QTest::newRow("protokoll, line ended") << "protokoll" << false;
}

void TestZeichenziel::printPlatziertObenLinks()
{
    QFETCH(QString, skala);
    QFETCH(bool, semikolon);
    Aufnahmeziel z(760, 480, 96);
    setzeSkala(z, skala);
    z.FontName = QStringLiteral("Arial");
    z.FontSize = 8;
    // The start is chosen through ausPixel at device pixel 200, 100, so the expected device
    // position is the same under every scale.
    const double x = z.ausPixelX(200);
    const double y = z.ausPixelY(100);
    z.CurrentX = x;
    z.CurrentY = y;
    const double tw = z.TextWidth(QStringLiteral("Klasse"));
    const double th = z.TextHeight(QStringLiteral("Klasse"));
    z.Print(QStringLiteral("Klasse"), semikolon);

    const Eintrag* e = z.findeText(QStringLiteral("Klasse"));
    QVERIFY(e);
    QVERIFY(nah(e->geraet.left(), 200));
    QVERIFY(nah(e->geraet.top(), 100));  // the top of the text, also on an upward scale
    QVERIFY(e->geraet.height() > 0);
    // The text entry's scale rectangle runs from the start point to the start plus TextWidth and
    // TextHeight.
    QVERIFY(nah(e->x1, x));
    QVERIFY(nah(e->y1, y));
    QVERIFY(nah(e->x2, x + tw));
    QVERIFY(nah(e->y2, y + th));
    // Staying on the line advances CurrentX by the text width. Ending the line returns CurrentX to
    // ScaleLeft and moves CurrentY down one text height.
    if (semikolon) {
        QVERIFY(nah(z.CurrentX, x + tw));
        QVERIFY(nah(z.CurrentY, y));
    } else {
        QCOMPARE(z.CurrentX, z.ScaleLeft());
        QVERIFY(nah(z.CurrentY, y + th));
    }
    // On the upward scale one text line down is a negative height.
    QCOMPARE(th < 0, skala == QLatin1String("kurve"));
    // hoeheZuPixel turns that signed scale height into the device height, which was checked above
    // to be positive.
    QVERIFY(nah(z.hoeheZuPixel(th), e->geraet.height()));
}

void TestZeichenziel::printMitZeilenumbruch()
{
    Aufnahmeziel z(400, 400, 96);
    z.setScaleMode(3);
    z.CurrentX = 50;
    z.CurrentY = 10;
    // TextHeight without text is one line, and '\r\n' makes two. The width of a multi-line text is
    // that of its widest line, so 'iii\nWWW' measures as 'WWW'.
    const double zeile = z.TextHeight();
    QVERIFY(nah(z.TextHeight(QStringLiteral("a\r\nb")), 2 * zeile));
    QVERIFY(nah(z.TextWidth(QStringLiteral("iii\nWWW")), z.TextWidth(QStringLiteral("WWW"))));

    // Each line becomes its own text entry. After the break, the next line starts at ScaleLeft one
    // line lower, and staying on the line leaves CurrentX after the last line only.
    z.Print(QStringLiteral("eins\r\nzwei"), true);
    QCOMPARE(z.texte(), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    QVERIFY(nah(z.findeText(QStringLiteral("zwei"))->geraet.left(), 0)); // new line at ScaleLeft
    QVERIFY(nah(z.findeText(QStringLiteral("zwei"))->geraet.top(), 10 + zeile));
    QVERIFY(nah(z.CurrentX, z.TextWidth(QStringLiteral("zwei"))));

    // An empty Print only moves down a line.
    z.leeren();
    // leeren drops the recorded entries but not the current point, so vorher is read after it.
    const double vorher = z.CurrentY;
    z.Print(QString());
    QVERIFY(z.eintraege().isEmpty());
    QVERIFY(nah(z.CurrentY, vorher + zeile));
    // The new line starts at ScaleLeft, which is 0 in pixel mode.
    QCOMPARE(z.CurrentX, 0.0);
}

void TestZeichenziel::textWidthZaehltNachgestellteLeerzeichen()
{
    Aufnahmeziel z(760, 480, 96);
    z.Scale(-3, 1.3, 35, -0.3);
    z.FontName = QStringLiteral("Arial");
    z.FontSize = 10;
    // Trailing blanks count: 'ab  ' must be wider than 'ab' by two single-blank widths.
    const double ohne = z.TextWidth(QStringLiteral("ab"));
    const double mit = z.TextWidth(QStringLiteral("ab  "));
    QVERIFY(ohne > 0);
    QVERIFY2(mit > ohne * 1.2, qPrintable(QStringLiteral("%1 %2").arg(ohne).arg(mit)));
    QVERIFY(nah(mit - ohne, 2 * z.TextWidth(QStringLiteral(" ")), 1e-6));
    // Printed staying on the line, the blanks move CurrentX as well.
    z.CurrentX = 0;
    z.Print(QStringLiteral("ab  "), true);
    QVERIFY(nah(z.CurrentX, mit));
}

void TestZeichenziel::schriftgroesseWirdNichtSkaliert()
{
    // The two targets differ only in scale. Font size is in points, so the printed text must cover
    // the same device pixels on both.
    Aufnahmeziel a(760, 480, 96);
    Aufnahmeziel b(760, 480, 96);
    a.Scale(-3, 1.3, 35, -0.3);
    b.Scale(0, 0, 1000, 1000);
    for (Aufnahmeziel* z : {&a, &b}) {
        z->FontName = QStringLiteral("Arial");
        z->FontSize = 10;
        z->CurrentX = 0;
        z->CurrentY = 0;
        z->Print(QStringLiteral("Mittelwert"));
    }
    const Eintrag* ea = a.findeText(QStringLiteral("Mittelwert"));
    const Eintrag* eb = b.findeText(QStringLiteral("Mittelwert"));
    QCOMPARE(ea->geraet.size(), eb->geraet.size());
    QVERIFY(nah(a.hoeheZuPixel(a.TextHeight()), b.hoeheZuPixel(b.TextHeight())));
    QVERIFY(nah(a.breiteZuPixel(a.TextWidth(QStringLiteral("Mittelwert"))), b.breiteZuPixel(b.TextWidth(QStringLiteral("Mittelwert")))));
    // 10 points at 96 dpi: a line is a bit more than 13.3 pixels high.
    QVERIFY2(ea->geraet.height() > 13 && ea->geraet.height() < 20, qPrintable(QString::number(ea->geraet.height())));
}

void TestZeichenziel::textmassHaengtVonDerAufloesungAb()
{
    // The printer surface is about an A4 page at 600 dpi. In millimetre mode, the text measures
    // are compared as ratios and may differ by 8 percent.
    Aufnahmeziel bildschirm(800, 600, 96);
    Aufnahmeziel drucker(4960, 7016, 600);
    for (Aufnahmeziel* z : {&bildschirm, &drucker}) {
        z->setScaleMode(6);
        z->FontName = QStringLiteral("Times New Roman");
        z->FontSize = 16;
    }
    const QString t = QStringLiteral("Untersuchungsprotokoll");
    // In millimetres the text is about as large on both devices (hinting aside) ...
    QVERIFY(std::abs(bildschirm.TextWidth(t) / drucker.TextWidth(t) - 1) < 0.08);
    QVERIFY(std::abs(bildschirm.TextHeight(t) / drucker.TextHeight(t) - 1) < 0.08);
    // ... and 16 points are 5.6 mm plus the line's leading.
    QVERIFY2(drucker.TextHeight(t) > 5.6 && drucker.TextHeight(t) < 8, qPrintable(QString::number(drucker.TextHeight(t))));
}

void TestZeichenziel::textEintragTraegtSchrift()
{
    // A text entry records the font properties and ForeColor as they stood at Print, and schrift()
    // builds a QFont from the same properties, fractional point size included.
    Aufnahmeziel z(400, 400, 96);
    z.FontName = QStringLiteral("Courier New");
    z.FontSize = 12.5;
    z.FontBold = true;
    z.FontItalic = true;
    z.ForeColor = 0xC00000;
    z.Print(QStringLiteral("x"));
    const Eintrag* e = z.findeText(QStringLiteral("x"));
    QVERIFY(e);
    QCOMPARE(e->schrift, QStringLiteral("Courier New"));
    QCOMPARE(e->groesse, 12.5);
    QVERIFY(e->fett);
    QVERIFY(e->kursiv);
    QCOMPARE(e->farbe, 0xC00000L);
    // findeText returns null for a text that was never printed.
    QVERIFY(!z.findeText(QStringLiteral("y")));

    const QFont f = z.schrift();
    QCOMPARE(f.family(), QStringLiteral("Courier New"));
    QCOMPARE(f.pointSizeF(), 12.5);
    QVERIFY(f.bold());
    QVERIFY(f.italic());
}

// ---- colours -------------------------------------------------------------------------------

void TestZeichenziel::farben_data()
{
    // Colour values hold red in the low byte, green in the next and blue in the third, so 0x123456
    // is red 0x56, green 0x34, blue 0x12. farbe and vbFarbe must be inverses for each row.
    QTest::addColumn<qlonglong>("wert");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("red is 255") << 0x0000FFLL << QColor(255, 0, 0);
    QTest::newRow("green") << 0x00FF00LL << QColor(0, 255, 0);
    QTest::newRow("dark blue C00000") << 0xC00000LL << QColor(0, 0, 192);
    QTest::newRow("mixed") << 0x123456LL << QColor(0x56, 0x34, 0x12);
    QTest::newRow("black") << 0LL << QColor(0, 0, 0);
    QTest::newRow("white") << 0xFFFFFFLL << QColor(255, 255, 255);
}

void TestZeichenziel::farben()
{
    QFETCH(qlonglong, wert);
    QFETCH(QColor, farbe);
    QCOMPARE(Zeichenziel::farbe(long(wert)), farbe);
    QCOMPARE(Zeichenziel::vbFarbe(farbe), long(wert));
}

void TestZeichenziel::systemfarbeKommtAusDerPalette()
{
    // A value with the top bit set names a system colour by its low bits; 0x0F is the palette's
    // button colour. The same bits read as a signed 32-bit value are -2147483648 + 15 =
    // -2147483633.
    const QColor knopf = QGuiApplication::palette().color(QPalette::Button);
    QCOMPARE(Zeichenziel::farbe(long(0x8000000FLL)), knopf);
    // As the old runtime's negative 32-bit value too.
    QCOMPARE(Zeichenziel::farbe(long(-2147483633LL)), knopf);
    // For index 6, only a valid colour is required, not a particular one.
    QVERIFY(Zeichenziel::farbe(long(0x80000006LL)).isValid());
}

// ---- pictures and clearing -----------------------------------------------------------------

void TestZeichenziel::paintPictureAbbildung_data()
{
    // Target rectangles are in scale units and source rectangles in picture pixels. A -1 width or
    // height reaches the picture's edge.
    QTest::addColumn<QString>("skala");
    QTest::addColumn<QRectF>("ziel");       // x, y, b, h in the scale
    QTest::addColumn<QRectF>("quelle");     // qx, qy, qb, qh (all -1: whole)
    QTest::addColumn<QRectF>("geraet");     // expected target on the device (not normalised)
    QTest::addColumn<QRectF>("geraetQuelle");

    // Picture 100 x 50; surface 760 x 480.
    QTest::newRow("whole, stretched") << "pixel" << QRectF(10, 20, 200, 100) << QRectF(-1, -1, -1, -1)
                                      << QRectF(10, 20, 200, 100) << QRectF(0, 0, 100, 50);
    QTest::newRow("section") << "pixel" << QRectF(0, 0, 80, 40) << QRectF(10, 5, 20, 10)
                             << QRectF(0, 0, 80, 40) << QRectF(10, 5, 20, 10);
    // Source 10, 5 with -1 extents runs 100 - 10 = 90 and 50 - 5 = 45 picture pixels.
    QTest::newRow("section to the picture's edge") << "pixel" << QRectF(0, 0, 90, 45) << QRectF(10, 5, -1, -1)
                                                   << QRectF(0, 0, 90, 45) << QRectF(10, 5, 90, 45);
    // A section that sticks out of the picture on the left and top: the visible part keeps
    // its place on the device, three target pixels per picture pixel.
    QTest::newRow("section outside") << "pixel" << QRectF(0, 0, 60, 60) << QRectF(-5, -10, 20, 20)
                                     << QRectF(15, 30, 45, 30) << QRectF(0, 0, 15, 10);
    // On the upward scale a positive height runs up the device: the picture is mirrored.
    QTest::newRow("upward scale mirrors") << "kurve" << QRectF(0, 0, 10, 0.5) << QRectF(-1, -1, -1, -1)
                                          << QRectF(QPointF(60, 390), QPointF(260, 240)) << QRectF(0, 0, 100, 50);
    // y 0 maps to 390 and y 0.5 to 390 - 0.5 * 300 = 240, so a positive height runs up from 390 to
    // 240. A negative height starting at 0.5 runs down from 240 to 390 and stays upright at 200 x
    // 150.
    QTest::newRow("upward scale, negative height upright") << "kurve" << QRectF(0, 0.5, 10, -0.5) << QRectF(-1, -1, -1, -1)
                                                           << QRectF(60, 240, 200, 150) << QRectF(0, 0, 100, 50);
}

void TestZeichenziel::paintPictureAbbildung()
{
    QFETCH(QString, skala);
    QFETCH(QRectF, ziel);
    QFETCH(QRectF, quelle);
    QFETCH(QRectF, geraet);
    QFETCH(QRectF, geraetQuelle);
    Aufnahmeziel z(760, 480, 96);
    setzeSkala(z, skala);
    QImage bild(100, 50, QImage::Format_RGB32);
    bild.fill(Qt::red);
    // The target rectangle in the scale comes first, then the source section in picture pixels.
    z.PaintPicture(bild, ziel.x(), ziel.y(), ziel.width(), ziel.height(),
                   quelle.x(), quelle.y(), quelle.width(), quelle.height());
    const auto bilder = z.eintraege(Eintrag::Bild);
    QCOMPARE(bilder.size(), 1);
    const Eintrag& e = bilder[0];
    QVERIFY2(nah(e.geraet.left(), geraet.left()) && nah(e.geraet.top(), geraet.top())
                 && nah(e.geraet.right(), geraet.right()) && nah(e.geraet.bottom(), geraet.bottom()),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(e.geraet.left()).arg(e.geraet.top()).arg(e.geraet.right()).arg(e.geraet.bottom())));
    QCOMPARE(e.quelle, geraetQuelle);
    QCOMPARE(e.bildGroesse, QSize(100, 50));
    // x1 and y2 keep the scale values, with y2 being y plus the possibly negative height.
    QCOMPARE(e.x1, ziel.x());
    QCOMPARE(e.y2, ziel.y() + ziel.height());
}

void TestZeichenziel::clsSetztAktuellenPunktZurueck()
{
    Aufnahmeziel z(760, 480, 96);
    z.Scale(-3, 1.3, 35, -0.3);
    z.BackColor = 0x00FFFF;
    z.CurrentX = 12;
    z.CurrentY = 0.4;
    // Cls moves the current point to ScaleLeft and ScaleTop, here -3 and 1.3, and records one
    // clearing entry in BackColor over the whole 760 x 480 surface.
    z.Cls();
    QCOMPARE(z.CurrentX, -3.0);
    QCOMPARE(z.CurrentY, 1.3);
    QCOMPARE(z.eintraege().size(), 1);
    QCOMPARE(z.eintraege()[0].art, Eintrag::Leeren);
    QCOMPARE(z.eintraege()[0].farbe, 0x00FFFFL);
    QCOMPARE(z.eintraege()[0].geraet, QRectF(0, 0, 760, 480));

    // A picture entirely outside its own source draws nothing; a null picture neither.
    z.leeren();
    QImage bild(10, 10, QImage::Format_RGB32);
    // This source starts at 20, 20, past the 10 x 10 picture, so none of it is visible.
    z.PaintPicture(bild, 0, 0, 1, 1, 20, 20, 5, 5);
    z.PaintPicture(QImage(), 0, 0, 1, 1);
    QVERIFY(z.eintraege().isEmpty());
}

void TestZeichenziel::nichtEndlicheKoordinatenZeichnenNichts_data()
{
    QTest::addColumn<QString>("aufruf");
    QTest::addColumn<double>("wert");
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Each call is tried with NaN and with minus infinity; the name selects which argument gets
    // the value.
    for (const char* name : {"Line x1", "Line y2", "Box x2", "LineTo", "Print", "PaintPicture x", "PaintPicture h"}) {
        const QString a = QString::fromLatin1(name);
        QTest::newRow(qPrintable(a + " nan")) << a << nan;
        QTest::newRow(qPrintable(a + " -inf")) << a << -inf;
    }
    // Finite, but beyond every scale: the pixel position overflows.
    QTest::newRow("Line x1 1e308") << "Line x1" << 1e308;
}

void TestZeichenziel::nichtEndlicheKoordinatenZeichnenNichts()
{
    QFETCH(QString, aufruf);
    QFETCH(double, wert);
    Aufnahmeziel z(760, 480, 96);
    z.Scale(-3, 1.3, 35, -0.3);
    // Setting a known current point first shows that a refused call leaves it where it was.
    z.CurrentX = 2;
    z.CurrentY = 0.5;
    QImage bild(10, 10, QImage::Format_RGB32);
    if (aufruf == "Line x1")
        z.Line(wert, 0, 1, 1);
    else if (aufruf == "Line y2")
        z.Line(0, 0, 1, wert);
    else if (aufruf == "Box x2")
        z.Line(0, 0, wert, 1, -1, true, true);
    else if (aufruf == "LineTo")
        z.LineTo(wert, 1);
    else if (aufruf == "PaintPicture x")
        z.PaintPicture(bild, wert, 0, 1, 1);
    else if (aufruf == "PaintPicture h")
        z.PaintPicture(bild, 0, 0, 1, wert);
    // For Print, the bad value goes into CurrentX itself; the text is refused and CurrentY does
    // not move down a line.
    if (aufruf == "Print") {
        z.CurrentX = wert;
        z.Print(QStringLiteral("Text"));
        QCOMPARE(z.CurrentY, 0.5);
    } else {
        QCOMPARE(z.CurrentX, 2.0);
        QCOMPARE(z.CurrentY, 0.5);
    }
    // A refused call records nothing and leaves the target able to draw, so the next finite Line
    // adds one entry.
    QVERIFY(z.eintraege().isEmpty());
    // The target goes on drawing.
    z.Line(0, 0, 1, 1);
    QCOMPARE(z.eintraege().size(), 1);
}

ALARIX_TEST_MAIN(TestZeichenziel)
#include "tst_zeichenziel.moc"
