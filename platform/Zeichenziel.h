#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPen;
class Vektorbild;

// The one drawing target of the record and the charts: a picture box, a printer page or a
// recording. It keeps the old runtime's semantics, mapped by hand (never by scaling a painter):
//  - coordinates are in the current scale; Scale(x1, y1, x2, y2) makes (x1, y1) the top-left
//    and (x2, y2) the bottom-right corner, so a scale may grow upwards (y2 < y1);
//  - ScaleMode 1 = twips, 3 = pixels, 6 = millimetres, 0 = user (set by Scale);
//  - text is placed by its top-left corner at (CurrentX, CurrentY); Print without the
//    trailing ";" moves CurrentX back to ScaleLeft and CurrentY one TextHeight down, with it
//    CurrentX moves to the end of the text and CurrentY stays;
//  - TextWidth counts trailing blanks; TextWidth/TextHeight answer in the current scale;
//  - font sizes are points and are not scaled by Scale; DrawWidth is in device pixels;
//  - colours are given as &HBBGGRR (farbe()); 0x80000000 + n is the system colour n;
//  - PaintPicture maps the picture's corners onto (x, y) and (x + b, y + h): a negative extent on
//    the device (also one that an upward scale gives) mirrors the picture.
class Zeichenziel {
public:
    virtual ~Zeichenziel();

    // Scale and scale mode.
    virtual void Scale(double x1, double y1, double x2, double y2);
    // Scale() without arguments goes back to twips.
    void Scale();
    // 0 user (keeps the current numbers), 1 twips, 2 points, 3 pixels, 4 characters, 5 inches,
    // 6 millimetres, 7 centimetres; other values are ignored.
    virtual void setScaleMode(int modus);
    // Setting one of the four numbers switches to the user scale, as the old runtime does.
    void setScaleLeft(double wert);
    void setScaleTop(double wert);
    void setScaleWidth(double wert);
    void setScaleHeight(double wert);
    int ScaleMode() const { return m_scaleMode; }
    double ScaleLeft() const { return m_scaleLeft; }
    double ScaleTop() const { return m_scaleTop; }
    // In a fixed mode these follow the surface's current size.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // A width or height converted between scale modes (0 = the current scale): ScaleX(1440, 1, 3)
    // is the number of pixels in an inch.
    double ScaleX(double wert, int von, int nach) const;
    double ScaleY(double wert, int von, int nach) const;

    // Size of the surface in device pixels and the device's resolution.
    virtual int pixelBreite() const = 0;
    virtual int pixelHoehe() const = 0;
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;

    // Primitives.
    virtual void Cls();
    // Line (x1,y1)-(x2,y2) in ForeColor, or in farbe when it is not -1; box draws the rectangle,
    // gefuellt (with box) fills it in the same colour (B and BF). Afterwards CurrentX/CurrentY
    // stand at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, long farbe = -1, bool box = false, bool gefuellt = false);
    // Line -(x2,y2): from the current point.
    void LineTo(double x2, double y2, long farbe = -1);
    // Line breaks in the text (CR LF, LF) start a new line at ScaleLeft.
    void Print(const QString& text, bool semikolon = false);
    // Of the widest line; of all lines together.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;
    // Draws bild into the rectangle (x, y, b, h) in the current scale; the source rectangle in
    // the picture's pixels (all -1 = the whole picture).
    void PaintPicture(const QImage& bild, double x, double y, double b, double h,
                      double qx = -1, double qy = -1, double qb = -1, double qh = -1);
    // Draws a vector picture into the rectangle (x, y, b, h) in the current scale; a negative
    // extent on the device mirrors it.
    void PaintPicture(const Vektorbild& bild, double x, double y, double b, double h);

    // State.
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("MS Sans Serif");
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    long ForeColor = 0;          // &HBBGGRR
    long BackColor = 0xFFFFFF;   // &HBBGGRR
    int DrawWidth = 1;           // device pixels
    int DrawStyle = 0;           // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible

    // Scale conversions (public for tests and the back-ends); device pixels of the surface.
    double zuPixelX(double x) const;
    double zuPixelY(double y) const;
    double ausPixelX(double px) const;
    double ausPixelY(double py) const;
    double breiteZuPixel(double b) const;
    double hoeheZuPixel(double h) const;

    // &HBBGGRR (or a system colour 0x80000000 + n) to a colour and back.
    static QColor farbe(long bbggrr);
    static long vbFarbe(const QColor& c);
    // Font for a name, a size in points and the flags (through the font substitutions).
    QFont schrift() const;

protected:
    // What the back-ends draw, in device pixels.
    virtual void zeichneLinie(const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil) = 0;
    virtual void zeichneRechteck(const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt) = 0;
    virtual void zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe) = 0;
    virtual void zeichneBild(const QRectF& ziel, const QImage& bild, const QRectF& quelle) = 0;
    // A vector picture into ziel (device pixels): by default rendered at the device's resolution,
    // but no finer than Vektorbild::RasterDpi, and drawn as a picture scaled to ziel; a printer
    // draws the vectors themselves.
    virtual void zeichneVektorbild(const QRectF& ziel, const Vektorbild& bild);
    virtual void leere() = 0;
    // Text metrics in device pixels for the back-end's device.
    virtual double textBreitePixel(const QString& text, const QFont& schrift) const;
    virtual double textHoehePixel(const QString& text, const QFont& schrift) const;

    // Sets the scale to the device size for the current mode (after a resize).
    void skalaAusModus();

    // The call being drawn, in scale units and with its colour as given, for recording back-ends:
    // a line or box from (x1, y1) to (x2, y2); a text from its top-left to its bottom-right;
    // a picture from (x, y) to (x + b, y + h).
    struct Aufruf {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        long farbe = 0;
    };
    Aufruf m_aufruf;

    // Painting helpers for back-ends that draw with a QPainter (lines without antialiasing,
    // cosmetic pens DrawWidth pixels wide, dashes only on 1-pixel lines as the old GDI drew them,
    // text by its top-left corner, pictures with nearest-neighbour stretching and mirroring).
    static QPen stift(const QColor& farbe, int breite, int stil);
    static void maleLinie(QPainter& p, const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil);
    static void maleRechteck(QPainter& p, const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt);
    static void maleText(QPainter& p, const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe);
    static void maleBild(QPainter& p, const QRectF& ziel, const QImage& bild, const QRectF& quelle);
    // Pixels of one unit of a fixed scale mode (0: the current scale), signed for the user scale.
    double pixelProEinheitX(int modus) const;
    double pixelProEinheitY(int modus) const;

    int m_scaleMode = 1;
    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 1, m_scaleHeight = 1;
};
