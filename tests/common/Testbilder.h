#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QRect>
#include <QSize>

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

// A JPEG marker segment: 0xFF, the marker, the length (its own two bytes and the content's) and
// the content.
inline QByteArray jpegSegment(quint8 marke, const QByteArray& inhalt)
{
    const int laenge = int(inhalt.size()) + 2;
    return QByteArray{"\xFF"} + char(marke) + char(laenge >> 8) + char(laenge & 0xFF) + inhalt;
}

// Coded data of a JPEG scan written bit by bit, most significant first: the last byte filled
// with ones, each 0xFF followed by its stuffed 0x00.
class Jpegbits {
public:
    void schreibe(quint32 wert, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            m_byte = quint8(m_byte << 1 | ((wert >> i) & 1));
            if (++m_voll == 8)
                byteAus();
        }
    }
    QByteArray ende()
    {
        while (m_voll)
            schreibe(1, 1);
        return m_daten;
    }

private:
    void byteAus()
    {
        m_daten.append(char(m_byte));
        if (m_byte == 0xFF)
            m_daten.append('\0');
        m_byte = 0;
        m_voll = 0;
    }
    QByteArray m_daten;
    quint8 m_byte = 0;
    int m_voll = 0;
};

// A progressive JPEG in grey of this size and this many scans: one of the DC coefficients (the
// whole picture mid grey), then scans - 1 of the first AC coefficient that are nothing but runs
// of empty blocks. A few bytes a scan, read without a warning by every decoder, and each scan
// still walks all the picture's blocks.
inline QByteArray vieleScans(const QSize& groesse, int scans)
{
    const int bloecke = ((groesse.width() + 7) / 8) * ((groesse.height() + 7) / 8);
    QByteArray j("\xFF\xD8");
    j += jpegSegment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));   // all quantizers 1
    const QByteArray rahmen{"\x08", 1};
    j += jpegSegment(0xC2, rahmen + char(groesse.height() >> 8) + char(groesse.height() & 0xFF) + char(groesse.width() >> 8)
                               + char(groesse.width() & 0xFF) + QByteArray("\x01\x01\x11\x00", 4));
    // One code of one bit in each table: DC difference 0, and for AC a run of 2^14 + 14 bits
    // more empty blocks.
    QByteArray tabellen;
    for (const char klasse : {'\x00', '\x10'}) {
        QByteArray laengen(16, '\0');
        laengen[0] = 1;
        tabellen += klasse + laengen + (klasse ? '\xE0' : '\x00');
    }
    j += jpegSegment(0xC4, tabellen);
    Jpegbits dc;
    for (int b = 0; b < bloecke; ++b)
        dc.schreibe(0, 1);
    j += jpegSegment(0xDA, QByteArray("\x01\x01\x00\x00\x00\x00", 6)) + dc.ende();
    Jpegbits ac;
    for (int lauf = 0; lauf < bloecke; lauf += 32767)
        ac.schreibe(0x3FFF, 15);
    const QByteArray acScan = jpegSegment(0xDA, QByteArray("\x01\x01\x00\x01\x01\x00", 6)) + ac.ende();
    for (int s = 1; s < scans; ++s)
        j += acScan;
    return j + QByteArray("\xFF\xD9");
}

// The picture as a progressive JPEG as Qt writes it (libjpeg's own progression: 10 scans for
// colour, 6 for grey).
inline QByteArray progressivesJpeg(const QImage& bild)
{
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    schreiber.setProgressiveScanWrite(true);
    schreiber.setQuality(90);
    schreiber.write(bild);
    return jpeg;
}
}
