/*
 * Maps drawing calls in scaled coordinates onto device pixels and hands them to the target's
 * back-end methods (leere, zeichneLinie, zeichneRechteck, zeichneText, zeichneBild). The scale is
 * either a user scale (left, top, width, height) or a fixed mode whose factor comes from the
 * target's dpi; pixelProEinheitX/Y give pixels per unit for either, and the zu/ausPixel
 * conversions build on them. Each public call rejects non-finite coordinates, records itself in
 * m_aufruf, converts to pixels and moves CurrentX/CurrentY. Colours arrive as blue-green-red
 * longs, where a high byte of 0x80 selects a system colour. Text is measured against a 1x1 image
 * at the target's resolution, and the static male* helpers paint with a QPainter.
 */
#include "Zeichenziel.h"

#include "platform/Vektorbild.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Units of a fixed scale mode in one inch; 0 for the user scale and unknown modes.
double einheitenProZoll(int modus, bool waagerecht, double dpi)
{
    // Example: mode 6 gives 1440 / 56.7, about 25.4 units an inch; character mode counts 1440 /
    // 120 = 12 columns and 1440 / 240 = 6 rows an inch.
    switch (modus) {
    case 1: return 1440.0;                      // twips
    case 2: return 72.0;                        // points
    case 3: return dpi;                         // pixels
    case 4: return waagerecht ? 12.0 : 6.0;     // characters: 120 x 240 twips
    case 5: return 1.0;                         // inches
    case 6: return 1440.0 / 56.7;               // millimetres: 56.7 twips each, as the record counts them
    case 7: return 144.0 / 56.7;                // centimetres
    case 8: return 2540.0;                      // himetric
    default: return 0.0;
    }
}

// Mode 0 is the user scale; only 1 to 8 derive their factor from the dpi.
bool festerModus(int modus) { return modus >= 1 && modus <= 8; }

// A text split at CR LF, CR and LF.
QStringList zeilen(const QString& text)
{
    // CR LF is replaced first so that it makes one break, not two; a trailing break yields a last
    // empty line, and an empty text yields one empty line.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// A 1x1 image with the given resolution, for font metrics of a device that is not at hand
// (the last one is kept: a drawing asks many times at one resolution).
const QImage& messbild(double dpiX, double dpiY)
{
    // thread_local gives each thread its own cached image; the returned reference stays valid
    // until the same thread asks for another resolution. Example: 96 dpi gives 96 / 0.0254,
    // rounded to 3780 dots a metre.
    thread_local QImage bild;
    const int dpmX = qRound(dpiX / 0.0254);
    const int dpmY = qRound(dpiY / 0.0254);
    if (bild.isNull() || bild.dotsPerMeterX() != dpmX || bild.dotsPerMeterY() != dpmY) {
        bild = QImage(1, 1, QImage::Format_RGB32);
        bild.setDotsPerMeterX(dpmX);
        bild.setDotsPerMeterY(dpmY);
    }
    return bild;
}

// Windows' default system colours (RGB), indices 0 to 24.
const unsigned systemFarben[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

// The application palette's colour for a system colour, where the desktop has one.
bool paletteFarbe(int index, QColor& farbe)
{
    // Without a QGuiApplication there is no palette, so the built-in table is used.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QPalette pal = QGuiApplication::palette();
    // Indices not listed here fall back to systemFarben.
    switch (index) {
    case 4: farbe = pal.color(QPalette::Window); return true;
    case 5: farbe = pal.color(QPalette::Base); return true;
    case 7: farbe = pal.color(QPalette::WindowText); return true;
    case 8: farbe = pal.color(QPalette::Text); return true;
    case 13: farbe = pal.color(QPalette::Highlight); return true;
    case 14: farbe = pal.color(QPalette::HighlightedText); return true;
    case 15: farbe = pal.color(QPalette::Button); return true;
    case 16: farbe = pal.color(QPalette::Dark); return true;
    case 17: farbe = pal.color(QPalette::Disabled, QPalette::Text); return true;
    case 18: farbe = pal.color(QPalette::ButtonText); return true;
    case 20: farbe = pal.color(QPalette::Light); return true;
    case 21: farbe = pal.color(QPalette::Shadow); return true;
    case 22: farbe = pal.color(QPalette::Midlight); return true;
    case 23: farbe = pal.color(QPalette::ToolTipText); return true;
    case 24: farbe = pal.color(QPalette::ToolTipBase); return true;
    default: return false;
    }
}

} // namespace

Zeichenziel::~Zeichenziel() = default;

// ---- scale ---------------------------------------------------------------------------------

void Zeichenziel::Scale(double x1, double y1, double x2, double y2)
{
    // Non-finite bounds are refused and the old scale stays.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    if (x2 == x1 || y2 == y1)
        return; // a scale without extent cannot map anything; the old one stays
    // A custom scale switches to user mode; reversed bounds are kept as negative extents, which
    // mirror the axis: Scale(0, 100, 200, 0) gives height -100, so y grows upwards.
    m_scaleMode = 0;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
}

void Zeichenziel::Scale()
{
    // Without arguments the scale returns to mode 1, twips.
    setScaleMode(1);
}

void Zeichenziel::setScaleMode(int modus)
{
    // Unknown modes are ignored; mode 0 keeps the current bounds because skalaAusModus returns at
    // once for it.
    if (modus != 0 && !festerModus(modus))
        return;
    m_scaleMode = modus;
    skalaAusModus();
}

void Zeichenziel::setScaleLeft(double wert)
{
    if (!std::isfinite(wert))
        return;
    // Each single setter leaves user mode as well.
    m_scaleMode = 0;
    m_scaleLeft = wert;
}

void Zeichenziel::setScaleTop(double wert)
{
    if (!std::isfinite(wert))
        return;
    m_scaleMode = 0;
    m_scaleTop = wert;
}

void Zeichenziel::setScaleWidth(double wert)
{
    // A width or height of 0 is refused because pixelProEinheitX/Y divide by it.
    if (!std::isfinite(wert) || wert == 0)
        return;
    m_scaleMode = 0;
    m_scaleWidth = wert;
}

void Zeichenziel::setScaleHeight(double wert)
{
    if (!std::isfinite(wert) || wert == 0)
        return;
    m_scaleMode = 0;
    m_scaleHeight = wert;
}

void Zeichenziel::skalaAusModus()
{
    if (!festerModus(m_scaleMode))
        return;
    // A fixed mode always starts at 0,0; the stored extent is only a snapshot of the current pixel
    // size.
    m_scaleLeft = 0;
    m_scaleTop = 0;
    const double fx = pixelProEinheitX(m_scaleMode);
    const double fy = pixelProEinheitY(m_scaleMode);
    // Example: at 96 dpi in twips a unit is 96 / 1440 = 1/15 pixel, so 800 pixels give a width of
    // 12000.
    m_scaleWidth = fx > 0 ? pixelBreite() / fx : 0;
    m_scaleHeight = fy > 0 ? pixelHoehe() / fy : 0;
}

double Zeichenziel::ScaleWidth() const
{
    // In a fixed mode the extent is recomputed from the current pixel size, so a resized target
    // reports its new size.
    if (!festerModus(m_scaleMode))
        return m_scaleWidth;
    const double f = pixelProEinheitX(m_scaleMode);
    return f > 0 ? pixelBreite() / f : 0;
}

double Zeichenziel::ScaleHeight() const
{
    if (!festerModus(m_scaleMode))
        return m_scaleHeight;
    const double f = pixelProEinheitY(m_scaleMode);
    return f > 0 ? pixelHoehe() / f : 0;
}

double Zeichenziel::pixelProEinheitX(int modus) const
{
    // Mode 0 means the current scale: the current fixed mode's factor, or pixel width over user
    // width, negative when the axis is mirrored; 0 tells callers nothing can be mapped.
    if (modus == 0)
        return festerModus(m_scaleMode) ? pixelProEinheitX(m_scaleMode)
               : (m_scaleWidth != 0 ? pixelBreite() / m_scaleWidth : 0);
    const double e = einheitenProZoll(modus, true, dpiX());
    return e > 0 ? dpiX() / e : 0;
}

double Zeichenziel::pixelProEinheitY(int modus) const
{
    if (modus == 0)
        return festerModus(m_scaleMode) ? pixelProEinheitY(m_scaleMode)
               : (m_scaleHeight != 0 ? pixelHoehe() / m_scaleHeight : 0);
    const double e = einheitenProZoll(modus, false, dpiY());
    return e > 0 ? dpiY() / e : 0;
}

double Zeichenziel::ScaleX(double wert, int von, int nach) const
{
    // Converts through pixels. Example at 96 dpi from twips to inches: 1440 * (96 / 1440) / 96 =
    // 1. A target factor of 0 gives 0.
    const double nachF = pixelProEinheitX(nach);
    return nachF != 0 ? wert * pixelProEinheitX(von) / nachF : 0;
}

double Zeichenziel::ScaleY(double wert, int von, int nach) const
{
    const double nachF = pixelProEinheitY(nach);
    return nachF != 0 ? wert * pixelProEinheitY(von) / nachF : 0;
}

// Origin is subtracted before scaling; the ausPixel functions invert this and return the origin
// when the factor is 0.
double Zeichenziel::zuPixelX(double x) const { return (x - m_scaleLeft) * pixelProEinheitX(0); }
double Zeichenziel::zuPixelY(double y) const { return (y - m_scaleTop) * pixelProEinheitY(0); }
double Zeichenziel::breiteZuPixel(double b) const { return b * pixelProEinheitX(0); }
double Zeichenziel::hoeheZuPixel(double h) const { return h * pixelProEinheitY(0); }

double Zeichenziel::ausPixelX(double px) const
{
    const double f = pixelProEinheitX(0);
    return f != 0 ? m_scaleLeft + px / f : m_scaleLeft;
}

double Zeichenziel::ausPixelY(double py) const
{
    const double f = pixelProEinheitY(0);
    return f != 0 ? m_scaleTop + py / f : m_scaleTop;
}

// ---- colours and font ----------------------------------------------------------------------

QColor Zeichenziel::farbe(long bbggrr)
{
    // Only the low 32 bits count, so a negative long such as 0x80000005 read as a signed value
    // still selects system colour 5.
    const unsigned long wert = static_cast<unsigned long>(bbggrr) & 0xFFFFFFFFul;
    // A high byte of 0x80 selects a system colour by the low byte; any other high byte is dropped
    // and the low three bytes are red, green and blue.
    if ((wert & 0xFF000000ul) == 0x80000000ul) {
        const int index = static_cast<int>(wert & 0xFFu);
        QColor c;
        if (paletteFarbe(index, c))
            return c;
        // The desktop palette wins; indices past the table give black.
        if (index < int(sizeof(systemFarben) / sizeof(systemFarben[0])))
            return QColor(QRgb(systemFarben[index]));
        return QColor(Qt::black);
    }
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

long Zeichenziel::vbFarbe(const QColor& c)
{
    // Inverse of farbe for ordinary colours: red in the lowest byte, alpha dropped.
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

QFont Zeichenziel::schrift() const
{
    QFont f(FontName);
    // Sizes below 1 point or not finite are drawn at 1 point.
    f.setPointSizeF(std::isfinite(FontSize) && FontSize >= 1 ? FontSize : 1.0);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    return f;
}

// ---- primitives ----------------------------------------------------------------------------

void Zeichenziel::Cls()
{
    // Records the whole scale area with the back colour before clearing, then puts the current
    // position at the scale's top-left.
    m_aufruf = Aufruf{m_scaleLeft, m_scaleTop, m_scaleLeft + ScaleWidth(), m_scaleTop + ScaleHeight(), BackColor};
    leere();
    CurrentX = m_scaleLeft;
    CurrentY = m_scaleTop;
}

namespace {
bool endlich(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}
}

// A call with a coordinate that is not finite (also after the scale) draws nothing and leaves
// CurrentX/CurrentY where they are: every back-end is spared it.
void Zeichenziel::Line(double x1, double y1, double x2, double y2, long farbe, bool box, bool gefuellt)
{
    // A colour of -1 means the current ForeColor.
    const long f = farbe == -1 ? ForeColor : farbe;
    const QPointF a(zuPixelX(x1), zuPixelY(y1));
    const QPointF b(zuPixelX(x2), zuPixelY(y2));
    // The pixel values are checked too, since a finite coordinate times a large factor can
    // overflow.
    if (!endlich({x1, y1, x2, y2, a.x(), a.y(), b.x(), b.y()}))
        return;
    m_aufruf = Aufruf{x1, y1, x2, y2, f};
    // Widths below 1 are drawn as 1.
    const int breite = std::max(1, DrawWidth);
    if (box)
        zeichneRechteck(QRectF(a, b).normalized(), Zeichenziel::farbe(f), breite, DrawStyle, gefuellt);
    else
        zeichneLinie(a, b, Zeichenziel::farbe(f), breite, DrawStyle);
    // The end point becomes the current position, so LineTo calls chain.
    CurrentX = x2;
    CurrentY = y2;
}

void Zeichenziel::LineTo(double x2, double y2, long farbe)
{
    Line(CurrentX, CurrentY, x2, y2, farbe);
}

void Zeichenziel::Print(const QString& text, bool semikolon)
{
    // With no usable current position nothing is printed and the position stays.
    if (!endlich({CurrentX, CurrentY, zuPixelX(CurrentX), zuPixelY(CurrentY)}))
        return;
    const QFont f = schrift();
    const QColor c = farbe(ForeColor);
    const QStringList teile = zeilen(text);
    for (int i = 0; i < teile.size(); ++i) {
        const QString& zeile = teile[i];
        const double breite = TextWidth(zeile);
        // Every line advances by the font's line height; textHoehePixel ignores the text.
        const double hoehe = TextHeight(QStringLiteral("Ag"));
        // Empty lines draw nothing but still advance.
        if (!zeile.isEmpty()) {
            m_aufruf = Aufruf{CurrentX, CurrentY, CurrentX + breite, CurrentY + hoehe, ForeColor};
            zeichneText(QPointF(zuPixelX(CurrentX), zuPixelY(CurrentY)), zeile, f, c);
        }
        const bool letzte = i == teile.size() - 1;
        // A trailing semicolon keeps the position after the last line's text; every other line
        // break returns to the scale's left edge one line lower.
        if (letzte && semikolon) {
            CurrentX += breite;
        } else {
            CurrentX = m_scaleLeft;
            CurrentY += hoehe;
        }
    }
}

double Zeichenziel::TextWidth(const QString& text) const
{
    // Width is the widest line; TextHeight sums the lines, so "a\nb" is two line heights.
    const double f = pixelProEinheitX(0);
    if (f == 0)
        return 0;
    const QFont s = schrift();
    double breitest = 0;
    for (const QString& zeile : zeilen(text))
        breitest = std::max(breitest, textBreitePixel(zeile, s));
    return breitest / f;
}

double Zeichenziel::TextHeight(const QString& text) const
{
    const double f = pixelProEinheitY(0);
    if (f == 0)
        return 0;
    const QFont s = schrift();
    double summe = 0;
    for (const QString& zeile : zeilen(text))
        summe += textHoehePixel(zeile, s);
    return summe / f;
}

void Zeichenziel::PaintPicture(const QImage& bild, double x, double y, double b, double h,
                               double qx, double qy, double qb, double qh)
{
    if (bild.isNull() || !endlich({x, y, b, h, qx, qy, qb, qh}))
        return;
    if (!endlich({zuPixelX(x), zuPixelY(y), zuPixelX(x + b), zuPixelY(y + h)}))
        return;
    // All four at -1 means the whole picture; a negative width or height alone means up to the
    // picture's edge from qx or qy.
    if (qx == -1 && qy == -1 && qb == -1 && qh == -1)
        qx = qy = 0;
    if (qb < 0)
        qb = bild.width() - qx;
    if (qh < 0)
        qh = bild.height() - qy;
    if (qb <= 0 || qh <= 0)
        return;
    m_aufruf = Aufruf{x, y, x + b, y + h, -1};
    const QRectF ziel(QPointF(zuPixelX(x), zuPixelY(y)), QPointF(zuPixelX(x + b), zuPixelY(y + h)));
    // Clip the source to the picture and move the target's edges with it.
    const QRectF quelle(qx, qy, qb, qh);
    // Example: picture 100 wide, qx -10, qb 50, target 0 to 100: sx is 2, the visible source 0 to
    // 40 lands on 20 to 100.
    const QRectF sichtbar = quelle & QRectF(0, 0, bild.width(), bild.height());
    if (sichtbar.isEmpty())
        return;
    const double sx = ziel.width() / qb;
    const double sy = ziel.height() / qh;
    const QRectF zielSichtbar(QPointF(ziel.left() + (sichtbar.left() - qx) * sx, ziel.top() + (sichtbar.top() - qy) * sy),
                              QPointF(ziel.left() + (sichtbar.right() - qx) * sx, ziel.top() + (sichtbar.bottom() - qy) * sy));
    // Negative extents from a mirrored target pass through; maleBild flips them.
    if (zielSichtbar.width() == 0 || zielSichtbar.height() == 0)
        return;
    zeichneBild(zielSichtbar, bild, sichtbar);
}

void Zeichenziel::PaintPicture(const Vektorbild& bild, double x, double y, double b, double h)
{
    if (bild.isNull() || !endlich({x, y, b, h}))
        return;
    const QRectF ziel(QPointF(zuPixelX(x), zuPixelY(y)), QPointF(zuPixelX(x + b), zuPixelY(y + h)));
    if (!endlich({ziel.left(), ziel.top(), ziel.right(), ziel.bottom()}) || ziel.width() == 0 || ziel.height() == 0)
        return;
    m_aufruf = Aufruf{x, y, x + b, y + h, -1};
    // Drawn as a bitmap rendered at the target's pixel size, at least 1x1; the unnormalised target
    // keeps the mirroring.
    zeichneVektorbild(ziel, bild);
}

void Zeichenziel::zeichneVektorbild(const QRectF& ziel, const Vektorbild& bild)
{
    const QRectF r = ziel.normalized();
    const QSize pixel(qMax(1, qRound(r.width())), qMax(1, qRound(r.height())));
    const QImage gerendert = bild.bild(pixel);
    if (!gerendert.isNull())
        zeichneBild(ziel, gerendert, QRectF(gerendert.rect()));
}

// ---- text metrics --------------------------------------------------------------------------

double Zeichenziel::textBreitePixel(const QString& text, const QFont& schrift) const
{
    // Measuring on an image of the target's dpi matches its resolution without a painter.
    return QFontMetricsF(schrift, &messbild(dpiX(), dpiY())).horizontalAdvance(text);
}

double Zeichenziel::textHoehePixel(const QString& text, const QFont& schrift) const
{
    return QFontMetricsF(schrift, &messbild(dpiX(), dpiY())).height();
}

// ---- painting helpers ----------------------------------------------------------------------

QPen Zeichenziel::stift(const QColor& farbe, int breite, int stil)
{
    QPen pen(farbe);
    // Cosmetic: the width stays in device pixels whatever the painter's transform; wider pens get
    // round caps and joins, width 1 flat caps and miters.
    pen.setCosmetic(true);
    pen.setWidth(std::max(1, breite));
    pen.setCapStyle(breite > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(breite > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    // Style 5 draws no outline; styles 0 and above 5 stay solid.
    if (stil == 5) {
        pen.setStyle(Qt::NoPen);
    } else if (breite <= 1 && stil >= 1 && stil <= 4) {
        // The old GDI's dash patterns; wider lines are always solid.
        static const QVector<qreal> muster[] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
        // The pattern is in pen widths, which at width 1 are pixels.
        pen.setDashPattern(muster[stil - 1]);
    }
    return pen;
}

void Zeichenziel::maleLinie(QPainter& p, const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil)
{
    // An invisible pen draws nothing for a line; a filled rectangle is still painted.
    if (stil == 5)
        return;
    // Antialiasing is off so that lines stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(stift(farbe, breite, stil));
    p.drawLine(QLineF(a, b));
}

void Zeichenziel::maleRechteck(QPainter& p, const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt)
{
    if (stil == 5 && !gefuellt)
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(stift(farbe, breite, stil));
    p.setBrush(gefuellt ? QBrush(farbe) : QBrush(Qt::NoBrush));
    p.drawRect(r);
}

void Zeichenziel::maleText(QPainter& p, const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe)
{
    p.setFont(schrift);
    p.setPen(farbe);
    const QFontMetricsF fm(schrift, p.device());
    // drawText takes the baseline; adding the ascent makes the given point the text's top-left, as
    // Print places it.
    p.drawText(QPointF(obenLinks.x(), obenLinks.y() + fm.ascent()), text);
}

void Zeichenziel::maleBild(QPainter& p, const QRectF& ziel, const QImage& bild, const QRectF& quelle)
{
    // Scaling stays nearest-neighbour.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const bool spiegelX = ziel.width() < 0;
    const bool spiegelY = ziel.height() < 0;
    if (!spiegelX && !spiegelY) {
        p.drawImage(ziel, bild, quelle);
        return;
    }
    const QRectF r = ziel.normalized();
    // A mirrored target is drawn into its normalized rectangle under a scale of -1 about its
    // centre; save and restore keep the painter's transform for later calls.
    p.save();
    p.translate(r.center());
    p.scale(spiegelX ? -1 : 1, spiegelY ? -1 : 1);
    p.drawImage(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()), bild, quelle);
    p.restore();
}
