#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// Pictures the tests and the benchmark make themselves (no QtTest here: the benchmark uses it too).
namespace Testbilder {

// The 54 bytes of a BMP header announcing a 24-bit picture of this size, without pixel data.
inline QByteArray bmpKopf(int breite, int hoehe)
{
    const quint32 daten = quint32((breite * 3 + 3) & ~3) * quint32(hoehe);
    QByteArray k(54, '\0');
    auto le32 = [&k](int pos, quint32 v) {
        for (int i = 0; i < 4; ++i)
            k[pos + i] = char((v >> (8 * i)) & 0xFF);
    };
    k[0] = 'B';
    k[1] = 'M';
    le32(2, 54 + daten);
    le32(10, 54);
    le32(14, 40);
    le32(18, quint32(breite));
    le32(22, quint32(hoehe));
    k[26] = 1;
    k[28] = 24;
    le32(34, daten);
    return k;
}

// True for an opaque pixel near the colour (antialiased edges and blended picture rows are not).
inline bool aehnlich(QRgb p, const QColor& farbe)
{
    return qAlpha(p) > 200 && std::abs(qRed(p) - farbe.red()) < 60 && std::abs(qGreen(p) - farbe.green()) < 60
        && std::abs(qBlue(p) - farbe.blue()) < 60;
}

// The box of the pixels of this colour (null when there are none).
inline QRect farbflaeche(const QImage& bild, const QColor& farbe)
{
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (aehnlich(b.pixel(x, y), farbe))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The two boxes' edges lie within the tolerance of each other.
inline bool nahe(const QRect& a, const QRect& b, double toleranz)
{
    return std::abs(a.left() - b.left()) <= toleranz && std::abs(a.top() - b.top()) <= toleranz
        && std::abs(a.right() - b.right()) <= toleranz && std::abs(a.bottom() - b.bottom()) <= toleranz;
}
}
