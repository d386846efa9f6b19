// The picture box: its two layers, its picture, resizing, mouse and keys, and what its
// drawing looks like on the screen.
#include "tests/common/Metadateien.h"
#include "tests/common/Testbilder.h"
#include "tests/common/Testumgebung.h"

#include "platform/Bildfeld.h"
#include "platform/Jpegscans.h"
#include "platform/Vektorbild.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

// Grabs the widget's rendering and converts it to RGB32, so every pixel reads back as an opaque
// colour that compares exactly against the constants below.
QImage aufnahme(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Wraps QImage::pixel in a QColor, so a failed QCOMPARE prints readable colour values.
QColor pixel(const QImage& bild, int x, int y)
{
    return QColor(bild.pixel(x, y));
}

// Number of pixels of a colour inside a rectangle.
int zaehle(const QImage& bild, const QRect& r, const QColor& farbe)
{
    // Both edges are inclusive, because QRect::right() and bottom() are left + width - 1 and top +
    // height - 1. valid() skips any part of the rectangle outside the image, so a partly outside
    // rectangle counts only its inside; QRect(100, 0, 1, 100) checks exactly one column.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.valid(x, y) && QColor(bild.pixel(x, y)) == farbe)
                ++n;
    return n;
}

// Bounding box of all pixels that differ from the background.
QRect gezeichnet(const QImage& bild, const QColor& hintergrund)
{
    // Starts as a null QRect and unites one 1 x 1 rectangle per differing pixel. If nothing
    // differs it stays null, so isEmpty() tells the text test that no ink was drawn.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (QColor(bild.pixel(x, y)) != hintergrund)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Fills in RGB32 first and converts only when another format is asked for, so a Grayscale8 or
// other scan starts from an exact fill colour.
QImage einfarbig(int b, int h, const QColor& farbe, QImage::Format format = QImage::Format_RGB32)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return format == QImage::Format_RGB32 ? bild : bild.convertToFormat(format);
}

// The expected colours as they appear on screen. The box takes colour numbers with red in the low
// byte, so 0x0000FF draws rot, 0xFF0000 draws blau and 0xC00000 draws dunkelblau.
const QColor weiss(255, 255, 255);
const QColor rot(255, 0, 0);
const QColor gruen(0, 255, 0);
const QColor blau(0, 0, 255);
const QColor dunkelblau(0, 0, 192);

// A picture of noise, so that its JPEG scans carry data.
QImage rauschen(int b, int h)
{
    // Each channel is a different expression of x and y modulo 256, so neighbouring pixels differ
    // and the result is the same on every run.
    QImage bild(b, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x)
            bild.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y) % 256));
    return bild;
}

// The start of a JPEG and the head of an AC scan of one component.
const QByteArray soi("\xFF\xD8", 2);
// End-of-image marker that closes the hand-built streams in the scan-counting rows.
const QByteArray eoi("\xFF\xD9", 2);
// Each time this constant is appended, it adds one scan marker. The counter must see that marker
// unless it falls inside coded data or inside another segment's length.
const QByteArray scan = Testbilder::jpegSegment(0xDA, QByteArray("\x01\x01\x00\x01\x01\x00", 6));

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies rows that the slot of the
// same name reads with QFETCH.
class TestBildfeld : public QObject {
    Q_OBJECT

private slots:
    void clsLoeschtNurDieFluechtigeSchicht();
    void clsMitAutoRedrawLoeschtAlles();
    void pictureBleibtHintergrund();
    void imageOhneZeichnungIstDasPicture();
    void backColorLoeschtZeichnungen();
    void groessenaenderungBehaeltInhaltUndSkala();
    void rahmenVerschiebtDieZeichenflaeche();
    void kindAnPositionDerSkala();

    void linienBreiteInGeraetepixeln();
    void gefuelltesRechteckInLinienfarbe();
    void gestrichelteLinien();
    void textStehtUnterUndRechtsVomPunkt_data();
    void textStehtUnterUndRechtsVomPunkt();
    void rahmenZiehenHinterlaesstNurDenLetzten();

    void paintPictureNaechsterNachbar();
    void paintPictureSpiegeltAufwaertsSkala();
    void paintPictureGrossesBildIstSchnell_data();
    void paintPictureGrossesBildIstSchnell();
    void vektorbildFeinerAlsBudgetSkaliert_data();
    void vektorbildFeinerAlsBudgetSkaliert();
    void vektorbildBeimBudgetUngestreckt();

    void mausInSkaleneinheiten_data();
    void mausInSkaleneinheiten();
    void mausBewegungOhneTaste();
    void klickUndDoppelklick();
    void tastenCodes_data();
    void tastenCodes();
    void tastenEreignisse();
    void mauszeiger();
    void paintSignalNurOhneAutoRedraw();
    void ladePicture();
    void jpegscansZaehlen_data();
    void jpegscansZaehlen();
    void ladePictureVieleScans_data();
    void ladePictureVieleScans();
    void vektorbildMitVielenScans_data();
    void vektorbildMitVielenScans();
};

// ---- layers ----------------------------------------------------------------------------------

void TestBildfeld::clsLoeschtNurDieFluechtigeSchicht()
{
    // With AutoRedraw on, Line draws into the persistent image; with it off, Line draws on the
    // transient layer above it. The last two Line flags draw a filled box, so 10..30 covers pixel
    // (20, 20) and 50..70 covers (60, 20).
    Bildfeld f;
    f.resize(100, 80);
    f.setScaleMode(3);
    f.show();
    f.setAutoRedraw(true);
    f.Line(10, 10, 30, 30, 0x0000FF, true, true);   // red, persistent
    f.setAutoRedraw(false);
    f.Line(50, 10, 70, 30, 0xFF0000, true, true);   // blue, transient
    QImage b = aufnahme(f);
    QCOMPARE(pixel(b, 20, 20), rot);
    QCOMPARE(pixel(b, 60, 20), blau);

    // CurrentX is moved away from 0 so the test can see Cls put it back at the left edge.
    f.CurrentX = 40;
    f.Cls();
    b = aufnahme(f);
    QCOMPARE(pixel(b, 20, 20), rot);
    QCOMPARE(pixel(b, 60, 20), weiss);
    QCOMPARE(f.CurrentX, 0.0);
    // Drawn again after the clearing: it is there.
    f.Line(50, 10, 70, 30, 0xFF0000, true, true);
    QCOMPARE(pixel(aufnahme(f), 60, 20), blau);
}

void TestBildfeld::clsMitAutoRedrawLoeschtAlles()
{
    // With AutoRedraw on, Cls clears both layers to BackColor. 0x00FF00 is green in either byte
    // order, so all 100 * 80 = 8000 captured pixels must be green.
    Bildfeld f;
    f.resize(100, 80);
    f.setScaleMode(3);
    f.BackColor = 0x00FF00;
    f.show();
    f.Line(50, 10, 70, 30, 0xFF0000, true, true);   // transient
    f.setAutoRedraw(true);
    f.Line(10, 10, 30, 30, 0x0000FF, true, true);   // persistent
    f.Cls();
    const QImage b = aufnahme(f);
    QCOMPARE(pixel(b, 20, 20), gruen);
    QCOMPARE(pixel(b, 60, 20), gruen);
    QCOMPARE(zaehle(b, b.rect(), gruen), 100 * 80);
}

void TestBildfeld::pictureBleibtHintergrund()
{
    // The picture is drawn unscaled at the top-left beneath both layers. A 40 x 30 picture covers
    // pixels 0..39 and 0..29, so (39, 29) is green and (40, 29) and (39, 30) are BackColor.
    Bildfeld f;
    f.resize(100, 80);
    f.setScaleMode(3);
    f.show();
    f.setPicture(einfarbig(40, 30, gruen));
    QImage b = aufnahme(f);
    QCOMPARE(pixel(b, 39, 29), gruen);          // unscaled at the top-left
    QCOMPARE(pixel(b, 40, 29), weiss);
    QCOMPARE(pixel(b, 39, 30), weiss);

    f.setAutoRedraw(true);
    // Drawing with AutoRedraw goes into image(), which the next checks show is separate from
    // picture().
    f.Line(0, 0, 99, 79, 0x0000FF, true, true);
    QCOMPARE(pixel(aufnahme(f), 10, 10), rot);
    QCOMPARE(f.picture().size(), QSize(40, 30));
    QCOMPARE(pixel(f.picture(), 10, 10), gruen); // the picture itself is not drawn on
    QCOMPARE(pixel(f.image(), 10, 10), rot);     // the persistent image is

    // Cls with AutoRedraw brings the picture back.
    f.Cls();
    b = aufnahme(f);
    QCOMPARE(pixel(b, 10, 10), gruen);
    QCOMPARE(pixel(b, 60, 60), weiss);
    QCOMPARE(pixel(f.image(), 10, 10), gruen);
    // Once drawn on, the persistent image has the box's size, 100 x 80, not the picture's 40 x 30.
    QCOMPARE(f.image().size(), QSize(100, 80));
}

void TestBildfeld::imageOhneZeichnungIstDasPicture()
{
    // AutoSize with a frame sizes the box to the picture plus one frame pixel on each side, 300 +
    // 2 = 302 by 200 + 2 = 202, while pixelBreite reports the inner 300.
    Bildfeld f;
    f.setAutoSize(true);
    f.setBorderStyle(1);
    const QImage scan = einfarbig(300, 200, gruen, QImage::Format_Grayscale8);
    f.setPicture(scan);
    QCOMPARE(f.size(), QSize(302, 202));
    QCOMPARE(f.pixelBreite(), 300);
    // No copy of a large scan while nothing is drawn on it.
    QCOMPARE(f.image().cacheKey(), scan.cacheKey());
    // Equal cache keys show that both image() and picture() hand back the very Grayscale8 data
    // that was set.
    QCOMPARE(f.picture().cacheKey(), scan.cacheKey());
    // A null picture clears it.
    f.setPicture(QImage());
    QVERIFY(f.picture().isNull());
}

void TestBildfeld::backColorLoeschtZeichnungen()
{
    // Calling setBackColor, unlike assigning BackColor before showing, also wipes the persistent
    // drawing. After it, all 50 * 50 = 2500 pixels are blau and the black diagonal (colour 0) is
    // gone.
    Bildfeld f;
    f.resize(50, 50);
    f.setScaleMode(3);
    f.show();
    f.setAutoRedraw(true);
    f.Line(0, 0, 49, 49, 0, true, true);
    f.setBackColor(0xFF0000);
    const QImage b = aufnahme(f);
    QCOMPARE(zaehle(b, b.rect(), blau), 50 * 50);
}

void TestBildfeld::groessenaenderungBehaeltInhaltUndSkala()
{
    // Scale(0, 10, 10, 0) sets left 0, top 10, right 10 and bottom 0, so ScaleHeight is 0 - 10 =
    // -10 and y grows upwards.
    Bildfeld f;
    f.resize(100, 100);
    f.show();
    f.setAutoRedraw(true);
    f.Scale(0, 10, 10, 0);                     // user scale, y upwards
    // From (0, 10) to (1, 9) spans one tenth of each axis, which on 100 x 100 pixels is about
    // pixels 0..10, so (5, 5) is inside the box.
    f.Line(0, 10, 1, 9, 0x0000FF, true, true); // top-left 10 x 10 pixels
    QSignalSpy groesse(&f, &Bildfeld::Resize);
    // After the resize to 200 x 50 the user numbers stay the same: x 10 now maps to pixel 200 and
    // y 0 to pixel 50. Exactly one Resize signal must come.
    f.resize(200, 50);
    QCOMPARE(groesse.count(), 1);
    QCOMPARE(f.ScaleMode(), 0);
    QCOMPARE(f.ScaleTop(), 10.0);
    QCOMPARE(f.ScaleHeight(), -10.0);
    QCOMPARE(f.zuPixelX(10), 200.0);          // the numbers stay, the mapping follows
    QCOMPARE(f.zuPixelY(0), 50.0);
    const QImage b = aufnahme(f);
    QCOMPARE(pixel(b, 5, 5), rot);            // contents kept at the top-left
    QCOMPARE(pixel(b, 150, 40), weiss);       // new area in BackColor

    // A fixed mode follows the size.
    f.setScaleMode(1);
    // In mode 1 each pixel is 15 units: 200 * 15 = 3000. After the resize to 96 x 48 it is 96 * 15
    // = 1440 and 48 * 15 = 720.
    QCOMPARE(f.ScaleWidth(), 3000.0);
    f.resize(96, 48);
    QCOMPARE(f.ScaleWidth(), 1440.0);
    QCOMPARE(f.ScaleHeight(), 720.0);
}

void TestBildfeld::rahmenVerschiebtDieZeichenflaeche()
{
    // BorderStyle 1 draws a black frame one pixel wide, so the 50 x 40 box has a 48 x 38 drawing
    // area and scale (0, 0) maps to widget pixel (1, 1). The filled box 0..3 therefore covers
    // pixels 1..4, and pixel 5 stays white.
    Bildfeld f;
    f.resize(50, 40);
    f.setBorderStyle(1);
    f.setScaleMode(3);
    f.show();
    QCOMPARE(f.ScaleWidth(), 48.0);
    QCOMPARE(f.ScaleHeight(), 38.0);
    f.Line(0, 0, 3, 3, 0x0000FF, true, true);
    const QImage b = aufnahme(f);
    QCOMPARE(pixel(b, 0, 0), QColor(0, 0, 0));  // the frame
    QCOMPARE(pixel(b, 49, 39), QColor(0, 0, 0));
    QCOMPARE(pixel(b, 1, 1), rot);              // scale (0, 0) lies inside the frame
    QCOMPARE(pixel(b, 4, 4), rot);
    QCOMPARE(pixel(b, 5, 5), weiss);

    // Mouse positions lose the frame offset too: widget (11, 21) reports x 10 and y 20 as
    // MouseDown's third and fourth arguments.
    QSignalSpy unten(&f, &Bildfeld::MouseDown);
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(11, 21));
    QCOMPARE(unten.at(0).at(2).toDouble(), 10.0);
    QCOMPARE(unten.at(0).at(3).toDouble(), 20.0);
}

void TestBildfeld::kindAnPositionDerSkala()
{
    // platziereKind moves a child widget to a scale point. Scale(-3, 1.3, 35, -0.3) spreads 38
    // units over 400 pixels and 1.6 units over 300 pixels.
    Bildfeld f;
    f.resize(400, 300);
    f.Scale(-3, 1.3, 35, -0.3);
    QWidget kind(&f);
    f.platziereKind(&kind, 0, 0);
    QCOMPARE(kind.pos(), QPoint(32, 244));   // 400/38*3 = 31.6; 300/1.6*1.3 = 243.75
    // Given a width and height, the child is sized as well. 19 units become 400 / 38 * 19 = 200
    // pixels and 0.8 units become 187.5 * 0.8 = 150 pixels. Its top y 1 lies 0.3 units below 1.3,
    // which is 56.25, rounded to 56.
    f.platziereKind(&kind, 0, 1, 19, 0.8);
    QCOMPARE(kind.geometry(), QRect(32, 56, 200, 150));
}

// ---- how primitives look ---------------------------------------------------------------------

void TestBildfeld::linienBreiteInGeraetepixeln()
{
    // DrawWidth counts device pixels whatever the scale. With 1000 units over 200 pixels the line
    // runs from pixel 20 to 180, and y 0.5 falls on the middle row.
    Bildfeld f;
    f.resize(200, 100);
    f.Scale(0, 1, 1000, 0);   // a user scale does not widen the pen
    f.show();
    f.DrawWidth = 5;
    f.Line(100, 0.5, 900, 0.5, 0x0000FF);
    const QImage b = aufnahme(f);
    // Counts red pixels down pixel column 100, which is user x 500 and inside the line. Width 5
    // must give five rows.
    int dick = 0;
    for (int y = 0; y < 100; ++y)
        if (pixel(b, 100, y) == rot)
            ++dick;
    QCOMPARE(dick, 5);

    // After Cls, the same line with width 1 leaves exactly one red pixel in that column.
    f.Cls();
    f.DrawWidth = 1;
    f.Line(100, 0.5, 900, 0.5, 0x0000FF);
    QCOMPARE(zaehle(aufnahme(f), QRect(100, 0, 1, 100), rot), 1);
}

void TestBildfeld::gefuelltesRechteckInLinienfarbe()
{
    // Colour -1 makes Line use ForeColor. The first call has both the box and fill flags; the
    // second has only the box flag and draws an outline.
    Bildfeld f;
    f.resize(100, 100);
    f.setScaleMode(3);
    f.show();
    f.ForeColor = 0x00FF00;
    f.Line(10, 10, 29, 19, -1, true, true);
    f.Line(50, 50, 69, 69, -1, true);
    const QImage b = aufnahme(f);
    // A filled box from 10..29 by 10..19 includes both corners: 20 * 10 = 200 pixels.
    QCOMPARE(zaehle(b, QRect(10, 10, 20, 10), gruen), 200);   // both corners included
    // QRect(0, 0, 50, 50) holds the filled box but no part of the outline at 50..69, so again 200.
    QCOMPARE(zaehle(b, QRect(0, 0, 50, 50), gruen), 200);
    QCOMPARE(pixel(b, 60, 60), weiss);                        // B alone leaves it open
    // The outline of a 20 x 20 square is 4 * 20 edge pixels less the 4 shared corners, 76 = 4 *
    // 19.
    QCOMPARE(zaehle(b, QRect(50, 50, 20, 20), gruen), 4 * 19);
}

void TestBildfeld::gestrichelteLinien()
{
    // DrawStyle stays 2 for the second line. Only DrawWidth 3 changes how that line is drawn, and
    // DrawStyle 5 makes the third line leave no pixels.
    Bildfeld f;
    f.resize(200, 40);
    f.setScaleMode(3);
    f.show();
    f.DrawStyle = 2;   // dotted: gaps with a 1-pixel pen
    f.Line(0, 10, 199, 10, 0);
    f.DrawWidth = 3;   // the old GDI draws wide lines solid
    f.Line(0, 30, 199, 30, 0);
    f.DrawStyle = 5;   // invisible
    f.Line(0, 20, 199, 20, 0);
    const QImage b = aufnahme(f);
    const int punkte = zaehle(b, QRect(0, 10, 200, 1), QColor(0, 0, 0));
    // A dotted row of 200 pixels must be neither solid nor empty: between 60 and 140 black pixels.
    QVERIFY2(punkte > 60 && punkte < 140, qPrintable(QString::number(punkte)));
    // The wide line is checked only from x 2 to 197, which leaves two pixels at each end out of
    // the count.
    QCOMPARE(zaehle(b, QRect(2, 30, 196, 1), QColor(0, 0, 0)), 196);
    QCOMPARE(zaehle(b, QRect(0, 20, 200, 1), QColor(0, 0, 0)), 0);
}

void TestBildfeld::textStehtUnterUndRechtsVomPunkt_data()
{
    // Runs the text test under pixel scale and under an upward user scale. Both put CurrentY on
    // device row 50.
    QTest::addColumn<bool>("aufwaerts");
    QTest::newRow("pixel scale") << false;
    QTest::newRow("upward scale") << true;
}

void TestBildfeld::textStehtUnterUndRechtsVomPunkt()
{
    // Print must place the top-left of the text at CurrentX, CurrentY in either scale direction.
    // The ink's bounding box starts at device (100, 50), allowing 3 pixels to the right and 6
    // down, and fits within TextWidth and TextHeight converted to pixels.
    QFETCH(bool, aufwaerts);
    Bildfeld f;
    f.resize(300, 200);
    if (aufwaerts)
        f.Scale(0, 200, 300, 0);
    else
        f.setScaleMode(3);
    f.show();
    f.FontName = QStringLiteral("Arial");
    f.FontSize = 12;
    f.FontBold = true;
    f.ForeColor = 0xC00000;
    f.CurrentX = 100;
    // In the upward scale the top is 200, so y 150 lies 50 units, and so 50 pixels, below it.
    f.CurrentY = aufwaerts ? 150 : 50;   // device (100, 50)
    const double breite = f.breiteZuPixel(f.TextWidth(QStringLiteral("Flügel 001")));
    const double hoehe = f.hoeheZuPixel(f.TextHeight());
    f.Print(QStringLiteral("Flügel 001"));
    const QRect tinte = gezeichnet(aufnahme(f), weiss);
    QVERIFY(!tinte.isEmpty());
    QVERIFY2(tinte.left() >= 100 && tinte.left() <= 103, qPrintable(QString::number(tinte.left())));
    QVERIFY2(tinte.top() >= 50 && tinte.top() <= 56, qPrintable(QString::number(tinte.top())));
    QVERIFY(tinte.right() <= 100 + breite + 1);
    QVERIFY(tinte.bottom() <= 50 + hoehe);
    QVERIFY(hoehe > 12 && hoehe < 25);   // 12 points at 96 dpi
    // The next line starts one line lower at the left edge.
    QCOMPARE(f.CurrentX, f.ScaleLeft());
    // After Print, CurrentY has moved down by exactly one TextHeight in pixels.
    QCOMPARE(f.zuPixelY(f.CurrentY), 50 + hoehe);
}

void TestBildfeld::rahmenZiehenHinterlaesstNurDenLetzten()
{
    // Mimics dragging a rubber band: 50 rounds of Cls followed by an outline on the transient
    // layer, over a green persistent fill that Cls must leave alone.
    Bildfeld f;
    f.resize(300, 200);
    f.setScaleMode(3);
    f.ForeColor = 0xC00000;
    f.show();
    f.setAutoRedraw(true);
    f.Line(0, 0, 299, 199, 0x00FF00, true, true);
    f.setAutoRedraw(false);
    for (int i = 0; i < 50; ++i) {
        f.Cls();
        f.Line(i * 3, i * 2, i * 3 + 75, i * 2 + 47, 0xC00000, true);
    }
    const QImage b = aufnahme(f);
    // Only the last outline remains. At i = 49 it runs from (147, 98) to (222, 145): 76 pixels
    // wide and 48 high, so 2 * 76 + 2 * (48 - 2) = 244 pixels.
    QCOMPARE(zaehle(b, b.rect(), dunkelblau), 2 * 76 + 2 * 46);
    QCOMPARE(pixel(b, 147, 98), dunkelblau);
    QCOMPARE(pixel(b, 0, 0), gruen);
}

// ---- pictures --------------------------------------------------------------------------------

void TestBildfeld::paintPictureNaechsterNachbar()
{
    // A 2 x 2 checkerboard stretched to 20 x 20 at (5, 5) must give four solid 10 x 10 blocks,
    // which only nearest-neighbour scaling produces. Every pixel outside keeps BackColor rot: 1600
    // - 400 = 1200.
    QImage schach(2, 2, QImage::Format_RGB32);
    schach.setPixel(0, 0, qRgb(0, 0, 0));
    schach.setPixel(1, 0, qRgb(255, 255, 255));
    schach.setPixel(0, 1, qRgb(255, 255, 255));
    schach.setPixel(1, 1, qRgb(0, 0, 0));
    Bildfeld f;
    f.resize(40, 40);
    f.setScaleMode(3);
    f.BackColor = 0x0000FF;
    f.show();
    f.setAutoRedraw(true);
    f.PaintPicture(schach, 5, 5, 20, 20);
    const QImage b = aufnahme(f);
    const QColor schwarz(0, 0, 0);
    QCOMPARE(zaehle(b, QRect(5, 5, 10, 10), schwarz), 100);
    QCOMPARE(zaehle(b, QRect(15, 5, 10, 10), weiss), 100);
    QCOMPARE(zaehle(b, QRect(5, 15, 10, 10), weiss), 100);
    QCOMPARE(zaehle(b, QRect(15, 15, 10, 10), schwarz), 100);
    QCOMPARE(zaehle(b, b.rect(), rot), 40 * 40 - 400);   // nothing outside, no blending
}

void TestBildfeld::paintPictureSpiegeltAufwaertsSkala()
{
    // With Scale(0, 20, 20, 0) y grows upwards. A positive height from y 0 draws from the bottom
    // edge up, so the picture's red top row lands at the bottom of the screen and it appears
    // upside down. A negative height from y 20 draws downwards and keeps it upright.
    QImage streifen(1, 2, QImage::Format_RGB32);
    streifen.setPixel(0, 0, qRgb(255, 0, 0));   // top row red
    streifen.setPixel(0, 1, qRgb(0, 0, 255));   // bottom row blue
    Bildfeld f;
    f.resize(20, 20);
    f.Scale(0, 20, 20, 0);
    f.show();
    f.PaintPicture(streifen, 0, 0, 20, 20);     // from the bottom edge upwards
    QImage b = aufnahme(f);
    QCOMPARE(pixel(b, 10, 3), blau);
    QCOMPARE(pixel(b, 10, 16), rot);
    f.Cls();
    f.PaintPicture(streifen, 0, 20, 20, -20);   // upright
    b = aufnahme(f);
    QCOMPARE(pixel(b, 10, 3), rot);
    QCOMPARE(pixel(b, 10, 16), blau);
}

void TestBildfeld::paintPictureGrossesBildIstSchnell_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("colour scan") << int(QImage::Format_RGB32);
    QTest::newRow("grey scan") << int(QImage::Format_Grayscale8);
    QTest::newRow("palette scan") << int(QImage::Format_Indexed8);
}

void TestBildfeld::paintPictureGrossesBildIstSchnell()
{
    QFETCH(int, format);
    // 5000 x 7000 pixels. The section draws source rectangle (1995, 2995, 449, 281) into 900 x
    // 564, and the overview draws the whole scan into 833 x 1166.
    QImage scan(5000, 7000, QImage::Format(format));
    QVERIFY(!scan.isNull());
    if (scan.format() == QImage::Format_Indexed8) {
        // A palette image needs its colour table before fill(0) can select colour 0.
        scan.setColorCount(2);
        scan.setColor(0, qRgb(0, 255, 0));
        scan.setColor(1, qRgb(0, 0, 0));
    }
    // For the palette scan this picks index 0, which is green; the other formats get all-zero
    // pixels.
    scan.fill(0);
    if (scan.format() == QImage::Format_Indexed8) {
        // Indexed8 has one byte per pixel, so this sets index 1 (black) in columns 2000..2099 of
        // rows 3000..3099, a 100 x 100 square.
        for (int y = 3000; y < 3100; ++y)
            memset(scan.scanLine(y) + 2000, 1, 100);
    }
    Bildfeld messbild;
    messbild.resize(1200, 900);
    messbild.setScaleMode(3);
    messbild.show();
    messbild.setAutoRedraw(true);

    // A wing section (every mouse release) and the whole overview (every picture load).
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < 5; ++i) {
        messbild.Cls();
        messbild.PaintPicture(scan, 0, 0, 900, 564, 1995, 2995, 449, 281);
    }
    // The average of five section draws, each after a Cls as on every mouse release.
    const qint64 ausschnitt = uhr.elapsed() / 5;
    uhr.restart();
    messbild.Cls();
    messbild.PaintPicture(scan, 0, 0, 833, 1166, 0, 0, 5000, 7000);
    const qint64 uebersicht = uhr.elapsed();
    qInfo("section %lld ms, overview %lld ms", ausschnitt, uebersicht);
    // Converting the whole scan alone takes longer than this.
    QVERIFY2(ausschnitt < 100, qPrintable(QString::number(ausschnitt)));
    QVERIFY2(uebersicht < 250, qPrintable(QString::number(uebersicht)));
    // Only the palette scan has the black square. Target (100, 100) maps back to about 2.0 source
    // pixels per target pixel from (1995, 2995), inside the square, and (5, 5) falls outside it on
    // green.
    if (scan.format() == QImage::Format_Indexed8) {
        messbild.Cls();
        messbild.PaintPicture(scan, 0, 0, 900, 564, 1995, 2995, 449, 281);
        const QImage b = messbild.image();
        QCOMPARE(QColor(b.pixel(100, 100)), QColor(0, 0, 0));   // scan (2045, 3045)
        QCOMPARE(QColor(b.pixel(5, 5)), gruen);
    }
}

// ---- mouse and keys --------------------------------------------------------------------------

void TestBildfeld::mausInSkaleneinheiten_data()
{
    // Qt buttons and modifiers paired with the numbers MouseDown reports: left 1, right 2, middle
    // 4; Shift 1, Ctrl 2, and Ctrl with Alt 6, which leaves Alt as 4.
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("vbKnopf");
    QTest::addColumn<int>("vbShift");
    QTest::newRow("left") << int(Qt::LeftButton) << 0 << 1 << 0;
    QTest::newRow("right with shift") << int(Qt::RightButton) << int(Qt::ShiftModifier) << 2 << 1;
    QTest::newRow("middle with ctrl") << int(Qt::MiddleButton) << int(Qt::ControlModifier) << 4 << 2;
    QTest::newRow("left with ctrl alt") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::AltModifier) << 1 << 6;
}

void TestBildfeld::mausInSkaleneinheiten()
{
    // On 380 x 160 pixels, Scale(-3, 1.3, 35, -0.3) gives 10 pixels per x unit and 100 per y unit.
    // Pixel (30, 130) becomes x = -3 + 3 = 0 and y = 1.3 - 1.3 = 0, and (130, 30) becomes (10, 1).
    // The check uses a tolerance of 1e-9 because the division is done in floating point.
    QFETCH(int, knopf);
    QFETCH(int, mods);
    QFETCH(int, vbKnopf);
    QFETCH(int, vbShift);
    Bildfeld f;
    f.resize(380, 160);
    f.Scale(-3, 1.3, 35, -0.3);
    f.show();
    // Waits until the window is shown before sending synthetic events.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QSignalSpy unten(&f, &Bildfeld::MouseDown);
    QSignalSpy oben(&f, &Bildfeld::MouseUp);
    const auto b = Qt::MouseButton(knopf);
    const auto m = Qt::KeyboardModifiers(mods);
    QTest::mousePress(&f, b, m, QPoint(30, 130));   // (0, 0)
    QTest::mouseRelease(&f, b, m, QPoint(130, 30)); // (10, 1)
    QCOMPARE(unten.count(), 1);
    QCOMPARE(unten.at(0).at(0).toInt(), vbKnopf);
    QCOMPARE(unten.at(0).at(1).toInt(), vbShift);
    QVERIFY(qAbs(unten.at(0).at(2).toDouble()) < 1e-9);
    QVERIFY(qAbs(unten.at(0).at(3).toDouble()) < 1e-9);
    QCOMPARE(oben.count(), 1);
    QCOMPARE(oben.at(0).at(0).toInt(), vbKnopf);
    QVERIFY(qAbs(oben.at(0).at(2).toDouble() - 10) < 1e-9);
    QVERIFY(qAbs(oben.at(0).at(3).toDouble() - 1) < 1e-9);
}

void TestBildfeld::mausBewegungOhneTaste()
{
    Bildfeld f;
    f.resize(200, 200);
    f.setScaleMode(3);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A move with no button held reports button 0. In pixel scale, x and y equal the widget
    // position. QTRY_VERIFY keeps the event loop running until the move arrives.
    QSignalSpy bewegt(&f, &Bildfeld::MouseMove);
    QTest::mouseMove(&f, QPoint(40, 50));
    QTRY_VERIFY(!bewegt.isEmpty());
    QCOMPARE(bewegt.last().at(0).toInt(), 0);
    QCOMPARE(bewegt.last().at(2).toDouble(), 40.0);
    QCOMPARE(bewegt.last().at(3).toDouble(), 50.0);
}

void TestBildfeld::klickUndDoppelklick()
{
    Bildfeld f;
    f.resize(100, 100);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // MouseDown counts every press: the left click, the right click and the press of the double
    // click, three in all. Click counts only the first of them.
    QSignalSpy klick(&f, &Bildfeld::Click);
    QSignalSpy doppel(&f, &Bildfeld::DblClick);
    QSignalSpy unten(&f, &Bildfeld::MouseDown);
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(klick.count(), 1);
    QTest::mouseClick(&f, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(klick.count(), 1);   // only the left button clicks
    QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(doppel.count(), 1);
    QCOMPARE(klick.count(), 1);   // the release that ends a double click is no click
    QCOMPARE(unten.count(), 3);   // the double click's press still counts as a press
}

void TestBildfeld::tastenCodes_data()
{
    // Codes tastenCode returns: digits equal their characters, so 1 is 49 and 8 is 56. With
    // KeypadModifier a digit becomes 96 plus the digit. The arrows are 37..40 with or without the
    // keypad, Return and keypad Enter are both 13, and a key with no code is 0.
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("code");
    QTest::newRow("1") << int(Qt::Key_1) << 0 << 49;
    QTest::newRow("8") << int(Qt::Key_8) << 0 << 56;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << 97;
    QTest::newRow("keypad 8") << int(Qt::Key_8) << int(Qt::KeypadModifier) << 104;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 37;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 38;
    QTest::newRow("right keypad") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 39;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 17;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << 27;
    QTest::newRow("unknown") << int(Qt::Key_Eacute) << 0 << 0;
}

void TestBildfeld::tastenCodes()
{
    QFETCH(int, taste);
    QFETCH(int, mods);
    QFETCH(int, code);
    // tastenCode is static, so the mapping is tested without a widget.
    QCOMPARE(Bildfeld::tastenCode(taste, Qt::KeyboardModifiers(mods)), code);
}

void TestBildfeld::tastenEreignisse()
{
    // The shift argument reports Ctrl as 2. A keypad digit reports 0 there, since KeypadModifier
    // is not among the reported shifts. Keypad 7 gives 96 + 7 = 103.
    Bildfeld f;
    f.resize(100, 100);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QSignalSpy runter(&f, &Bildfeld::KeyDown);
    QSignalSpy hoch(&f, &Bildfeld::KeyUp);
    QTest::keyClick(&f, Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_7, Qt::KeypadModifier);
    // Ctrl is pressed first and reports itself held; the digit comes with Ctrl.
    QCOMPARE(runter.count(), 3);
    QCOMPARE(runter.at(0).at(0).toInt(), 17);
    QCOMPARE(runter.at(0).at(1).toInt(), 2);
    QCOMPARE(runter.at(1).at(0).toInt(), 53);
    QCOMPARE(runter.at(1).at(1).toInt(), 2);
    QCOMPARE(runter.at(2).at(0).toInt(), 103);
    QCOMPARE(runter.at(2).at(1).toInt(), 0);
    QCOMPARE(hoch.count(), 3);
    // The second release is Ctrl itself, reported with shift 0 because Ctrl is no longer held.
    QCOMPARE(hoch.at(1).at(0).toInt(), 17);
    QCOMPARE(hoch.at(1).at(1).toInt(), 0);
}

void TestBildfeld::mauszeiger()
{
    // The box is a child of fenster, so Qt deletes it together with fenster. Pointer 0 and pointer
    // 99 with no icon leave no cursor set, which WA_SetCursor shows. Pointer 2 sets a cross and 11
    // a wait cursor.
    QWidget fenster;
    auto* f = new Bildfeld(&fenster);
    QCOMPARE(f->MousePointer(), 0);
    QVERIFY(!f->testAttribute(Qt::WA_SetCursor));
    f->setMousePointer(2);
    QCOMPARE(f->cursor().shape(), Qt::CrossCursor);
    f->setMousePointer(11);
    QCOMPARE(f->cursor().shape(), Qt::WaitCursor);
    f->setMousePointer(99);   // no icon set: the default pointer
    QVERIFY(!f->testAttribute(Qt::WA_SetCursor));
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    // With the pointer still 99, setting an icon makes it the cursor with the given hot spot, and
    // pointer 0 then unsets the cursor again.
    f->setMouseIcon(QCursor(icon, 15, 16));
    QCOMPARE(f->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(f->cursor().hotSpot(), QPoint(15, 16));
    f->setMousePointer(0);
    QVERIFY(!f->testAttribute(Qt::WA_SetCursor));
}

void TestBildfeld::paintSignalNurOhneAutoRedraw()
{
    // grab() repaints the box without showing it. Paint fires during that repaint while AutoRedraw
    // is off, and a line drawn in the handler appears in the same capture. With AutoRedraw on, the
    // next grab raises no Paint.
    Bildfeld f;
    f.resize(60, 60);
    f.setScaleMode(3);
    int aufrufe = 0;
    // Drawing while the box repaints appears in the same repaint.
    QObject::connect(&f, &Bildfeld::Paint, &f, [&] {
        ++aufrufe;
        f.Line(10, 10, 20, 20, 0x0000FF, true, true);
    });
    const QImage b = aufnahme(f);
    QCOMPARE(aufrufe, 1);
    QCOMPARE(pixel(b, 15, 15), rot);
    f.setAutoRedraw(true);
    aufnahme(f);
    QCOMPARE(aufrufe, 1);
}

void TestBildfeld::ladePicture()
{
    // Starts from an empty test home. A JPEG written by Qt loads with its 64 x 48 size; a missing
    // file, a GIF of header text only, and an SVG each give a null image.
    Testumgebung::frisch();
    const QString pfad = Testumgebung::heim() + QStringLiteral("/fluegel.jpg");
    QVERIFY(einfarbig(64, 48, gruen).save(pfad, "JPG"));
    const QImage bild = Bildfeld::LoadPicture(pfad);
    QCOMPARE(bild.size(), QSize(64, 48));
    QVERIFY(Bildfeld::LoadPicture(Testumgebung::heim() + QStringLiteral("/fehlt.bmp")).isNull());
    Testumgebung::schreibeDatei(Testumgebung::heim() + QStringLiteral("/kaputt.gif"), "GIF89a kein Bild");
    QVERIFY(Bildfeld::LoadPicture(Testumgebung::heim() + QStringLiteral("/kaputt.gif")).isNull());
    // SVG is no picture format of the program (an SVG may name files it would load).
    Testumgebung::schreibeDatei(Testumgebung::heim() + QStringLiteral("/kopf.svg"),
                                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\"/></svg>");
    QVERIFY(Bildfeld::LoadPicture(Testumgebung::heim() + QStringLiteral("/kopf.svg")).isNull());
}

void TestBildfeld::vektorbildFeinerAlsBudgetSkaliert_data()
{
    QTest::addColumn<bool>("gespiegelt");
    QTest::newRow("upright") << false;
    QTest::newRow("mirrored") << true;
}

// A metafile of 40 x 20 mm drawn 1,000 x 500 pixels large (635 dpi of its own size) is rendered at
// the budget's 300 dpi and scaled over the whole target: its red at 10-20 x 5-10 mm lands at
// 250-500 x 125-250 pixels, mirrored at 500-750.
void TestBildfeld::vektorbildFeinerAlsBudgetSkaliert()
{
    // rasterLaeufe, read before and after drawing, shows that exactly one rasterisation ran. 40 mm
    // at 300 dpi is 40 / 25.4 * 300 = 472.4 and 20 mm is 236.2, so the raster is 472 x 236. The
    // mirrored row draws with a negative width from x 1000.
    QFETCH(bool, gespiegelt);
    const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(QStringLiteral("emf teil")));
    QVERIFY(!v.isNull());
    Bildfeld f;
    f.resize(1000, 500);
    f.setScaleMode(3);
    f.setAutoRedraw(true);
    const int laeufe = Vektorbild::Test::rasterLaeufe();
    if (gespiegelt)
        f.PaintPicture(v, 1000, 0, -1000, 500);
    else
        f.PaintPicture(v, 0, 0, 1000, 500);
    QCOMPARE(Vektorbild::Test::rasterLaeufe() - laeufe, 1);
    QCOMPARE(Vektorbild::Test::rastergroessen().last(), QSize(472, 236));
    QVERIFY(Testbilder::nahe(Testbilder::farbflaeche(f.image(), rot), QRect(gespiegelt ? 500 : 250, 125, 250, 125), 3));
}

// An A4 metafile drawn at its own size at the budget's 300 dpi (2480.3 x 3507.9 pixels, which the
// box rounds to 2480 x 3508) is rendered at the very size the box draws, not one pixel short
// and stretched over it.
void TestBildfeld::vektorbildBeimBudgetUngestreckt()
{
    const Vektorbild v = Vektorbild::ausBytes(Metadateien::a4Seite(0x0000FF));
    QVERIFY(!v.isNull());
    // The metafile's own size in millimetres converted to pixels at RasterDpi, a fractional size
    // passed unrounded to PaintPicture.
    const QSizeF eigene = v.groesseMm() / 25.4 * Vektorbild::RasterDpi;
    Bildfeld f;
    f.resize(2480, 3508);
    f.setScaleMode(3);
    f.setAutoRedraw(true);
    const int laeufe = Vektorbild::Test::rasterLaeufe();
    f.PaintPicture(v, 0, 0, eigene.width(), eigene.height());
    QCOMPARE(Vektorbild::Test::rasterLaeufe() - laeufe, 1);
    QCOMPARE(Vektorbild::Test::rastergroessen().last(), QSize(2480, 3508));
    // rastergrenze reports the same rounded size the box drew.
    QCOMPARE(v.rastergrenze(), QSize(2480, 3508));
}

// The scans of a JPEG counted from its markers as libjpeg reads them, whatever the bytes hold,
// and no further than one beyond the limit.
void TestBildfeld::jpegscansZaehlen_data()
{
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<int>("grenze");
    QTest::addColumn<int>("scans");
    // Hoechstens is the default limit, and every row expects the count that the limit allows.
    const int h = Jpegscans::Hoechstens;
    // Without a leading SOI nothing counts, not even the 0xFF 0xDA that follows the GIF header.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\xFF\xDA\x00\x02") << h << 0;
    QTest::newRow("no bytes") << QByteArray() << h << 0;
    QTest::newRow("SOI alone") << soi << h << 0;
    QImage bild = rauschen(64, 48);
    // Qt's progressive writer gives 10 scans for colour and 6 for grey, per these rows.
    QTest::newRow("Qt's progressive colour JPEG") << Testbilder::progressivesJpeg(bild) << h << 10;
    QTest::newRow("Qt's progressive grey JPEG") << Testbilder::progressivesJpeg(bild.convertToFormat(QImage::Format_Grayscale8)) << h << 6;
    QByteArray sequentiell;
    QBuffer puffer(&sequentiell);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG");
    QTest::newRow("Qt's sequential JPEG") << sequentiell << h << 1;
    QTest::newRow("12 scans") << Testbilder::vieleScans(QSize(64, 48), 12) << h << 12;
    QTest::newRow("at the limit") << Testbilder::vieleScans(QSize(64, 48), h) << h << h;
    // Over the limit, the count stops at one beyond it, so even 20,000 scans report h + 1.
    QTest::newRow("one over the limit") << Testbilder::vieleScans(QSize(64, 48), h + 1) << h << h + 1;
    QTest::newRow("20,000 scans: counted to one beyond the limit")
        << Testbilder::vieleScans(QSize(4961, 3508), 20000) << h << h + 1;
    // With a limit of 3, the 12-scan stream counts 4.
    QTest::newRow("a lower limit") << Testbilder::vieleScans(QSize(64, 48), 12) << 3 << 4;
    // Coded data that ends early still leaves both scan markers before the end counted.
    QTest::newRow("cut in the coded data") << soi + scan + "\x12\x34" + scan + "\x56" << h << 2;
    // A scan marker whose length is cut off still counts.
    QTest::newRow("cut in a segment's length") << soi + scan + "\x12\xFF\xDA\x00" << h << 2;
    // The segment's length reaches past the end of the data, so the 0xFF 0xDA inside it is segment
    // content and nothing counts.
    QTest::newRow("cut in a segment") << soi + QByteArray("\xFF\xE1\x00\x64\xFF\xDA\x00\x08", 8) << h << 0;
    // A stuffed zero or a restart marker leaves the coded data going on: a 0xDA after it is data.
    QTest::newRow("stuffed 0xFF00 in coded data")
        << soi + scan + QByteArray("\x12\xFF\x00\xDA\x00\x08\xFF\x00\xFF\x00", 10) + eoi << h << 1;
    QTest::newRow("RST markers in coded data")
        << soi + scan + QByteArray("\x12\xFF\xD0\x34\xFF\xD7\xDA\x00\x08", 9) + scan + "\x56" + eoi << h << 2;
    QTest::newRow("fill bytes before a marker") << soi + "\xFF\xFF" + scan + "\x12" + eoi << h << 1;
    QTest::newRow("marker bytes inside a segment")
        << soi + Testbilder::jpegSegment(0xE1, QByteArray("\xFF\xDA\x00\x08\xFF\xDA", 6)) + scan + eoi << h << 1;
    // libjpeg passes over stray bytes before the next marker (with a warning Qt's reader ignores).
    QTest::newRow("stray bytes between segments") << soi + QByteArray("\x00\x12", 2) + scan + "\x12" + eoi << h << 1;
    QTest::newRow("scans after the end of the picture") << soi + scan + "\x12" + eoi + scan + scan << h << 1;
    // A length below two still lets the walk go on to the scan.
    QTest::newRow("a length below its own two bytes") << soi + QByteArray("\xFF\xE1\x00\x00", 4) + scan + eoi << h << 1;
    // A length of 0xFFFF swallows the scan behind it, so nothing counts.
    QTest::newRow("a length beyond the bytes") << soi + "\xFF\xE1\xFF\xFF" + scan << h << 0;
}

void TestBildfeld::jpegscansZaehlen()
{
    // The count is taken twice, once from the byte array and once from a QIODevice, and both must
    // agree. For inputs over 1 << 19 bytes that pass the limit, the device read must have stopped
    // before a quarter of the data. zuViele takes no limit, so it is checked only against the
    // default.
    QFETCH(QByteArray, daten);
    QFETCH(int, grenze);
    QFETCH(int, scans);
    QCOMPARE(Jpegscans::zaehlen(daten, grenze), scans);
    // Read from a device in blocks, the same; past the limit the walk reads no further (of the
    // 20,000 scans little more than the first 501).
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QCOMPARE(Jpegscans::zaehlen(puffer, grenze), scans);
    if (scans > grenze && daten.size() > (1 << 19))
        QVERIFY2(puffer.pos() < daten.size() / 4, qPrintable(QStringLiteral("%1 of %2").arg(puffer.pos()).arg(daten.size())));
    if (grenze == Jpegscans::Hoechstens)
        QCOMPARE(Jpegscans::zuViele(daten), scans > grenze);
}

// A letterhead JPEG of more scans than any camera or editor writes is refused before Qt's reader
// decodes it; an ordinary progressive one loads as any other.
void TestBildfeld::ladePictureVieleScans_data()
{
    // An "at the limit" file still decodes: 64 x 48 with a mid grey of 128 in the middle.
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("groesse");   // 0 x 0: refused
    QTest::addColumn<QColor>("mitte");
    QTest::newRow("20,000 empty scans") << Testbilder::vieleScans(QSize(4961, 3508), 20000) << QSize(0, 0) << QColor();
    QTest::newRow("one scan over the limit") << Testbilder::vieleScans(QSize(64, 48), Jpegscans::Hoechstens + 1) << QSize(0, 0) << QColor();
    QTest::newRow("at the limit") << Testbilder::vieleScans(QSize(64, 48), Jpegscans::Hoechstens) << QSize(64, 48) << QColor(128, 128, 128);
    QTest::newRow("ordinary progressive") << Testbilder::progressivesJpeg(einfarbig(64, 48, gruen)) << QSize(64, 48) << gruen;
}

void TestBildfeld::ladePictureVieleScans()
{
    // The refusal counter must rise by exactly one for a refused file and not at all for a loaded
    // one. The middle pixel (32, 24) is compared only for similarity because JPEG is lossy.
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, groesse);
    QFETCH(QColor, mitte);
    Testumgebung::frisch();
    const QString pfad = Testumgebung::heim() + QStringLiteral("/kopf.jpg");
    Testumgebung::schreibeDatei(pfad, jpeg);
    const int abgelehnt = Jpegscans::Test::abgelehnte();
    const QImage bild = Bildfeld::LoadPicture(pfad);
    QCOMPARE(Jpegscans::Test::abgelehnte() - abgelehnt, groesse.isEmpty() ? 1 : 0);
    QCOMPARE(bild.size(), groesse);
    if (!bild.isNull())
        QVERIFY(Testbilder::aehnlich(bild.pixel(32, 24), mitte));
}

// A metafile whose picture is a JPEG of more scans than any camera or editor writes is refused
// as a whole, without decoding the picture; one with an ordinary progressive JPEG draws it.
void TestBildfeld::vektorbildMitVielenScans_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("pixel");
    QTest::addColumn<QColor>("farbe");   // invalid: refused
    const QColor grau(128, 128, 128);
    QTest::newRow("20,000 empty scans") << Testbilder::vieleScans(QSize(4961, 3508), 20000) << QSize(4961, 3508) << QColor();
    QTest::newRow("one scan over the limit") << Testbilder::vieleScans(QSize(64, 48), Jpegscans::Hoechstens + 1) << QSize(64, 48) << QColor();
    QTest::newRow("at the limit") << Testbilder::vieleScans(QSize(64, 48), Jpegscans::Hoechstens) << QSize(64, 48) << grau;
    QTest::newRow("ordinary progressive") << Testbilder::progressivesJpeg(einfarbig(200, 100, rot)) << QSize(200, 100) << rot;
}

void TestBildfeld::vektorbildMitVielenScans()
{
    // The JPEG is wrapped in a metafile bitmap of the given pixel size. A refused one gives a null
    // Vektorbild and raises the refusal counter by one. An accepted one, rendered at 400 x 200,
    // must show its colour over nearly the whole area.
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, pixel);
    QFETCH(QColor, farbe);
    const int abgelehnt = Jpegscans::Test::abgelehnte();
    const Vektorbild v = Vektorbild::ausBytes(Metadateien::jpegBitmap(jpeg, pixel));
    QCOMPARE(Jpegscans::Test::abgelehnte() - abgelehnt, farbe.isValid() ? 0 : 1);
    QCOMPARE(!v.isNull(), farbe.isValid());
    if (farbe.isValid())
        QVERIFY(Testbilder::nahe(Testbilder::farbflaeche(v.bild(QSize(400, 200)), farbe), QRect(0, 0, 400, 200), 2));
}

ALARIX_TEST_MAIN(TestBildfeld)
#include "tst_bildfeld.moc"
