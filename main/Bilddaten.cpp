#include "main/Bilddaten.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>

namespace {

// Reads a device byte by byte through a buffer of its own.
class Leser {
public:
    explicit Leser(QIODevice& d) : m_d(d) {}

    // The next byte, -1 at the end of the data.
    int byte()
    {
        if (m_pos == m_puffer.size() && !nachladen())
            return -1;
        return uchar(m_puffer[m_pos++]);
    }

    // Skips n bytes; false when the data ends first.
    bool ueberspringe(qint64 n)
    {
        while (n > 0) {
            if (m_pos == m_puffer.size() && !nachladen())
                return false;
            const qint64 k = std::min<qint64>(n, m_puffer.size() - m_pos);
            m_pos += k;
            n -= k;
        }
        return true;
    }

private:
    bool nachladen()
    {
        m_puffer = m_d.read(1 << 16);
        m_pos = 0;
        return !m_puffer.isEmpty();
    }

    QIODevice& m_d;
    QByteArray m_puffer;
    qsizetype m_pos = 0;
};

quint32 le16(const QByteArray& k, int pos)
{
    return quint32(uchar(k[pos])) | quint32(uchar(k[pos + 1])) << 8;
}

quint32 le32(const QByteArray& k, int pos)
{
    return le16(k, pos) | le16(k, pos + 2) << 16;
}

// RLE data up to its end-of-bitmap code: pairs (count, index) or escapes 0 0 (end of line),
// 0 1 (end of bitmap), 0 2 dx dy (delta), 0 n (n pixels as they are, padded to a word).
bool rleVollstaendig(Leser& l, bool rle4)
{
    for (;;) {
        const int anzahl = l.byte();
        const int wert = l.byte();
        if (anzahl < 0 || wert < 0)
            return false;
        if (anzahl > 0 || wert == 0)
            continue;
        if (wert == 1)
            return true;
        if (wert == 2) {
            if (!l.ueberspringe(2))
                return false;
            continue;
        }
        const qint64 bytes = rle4 ? (wert + 1) / 2 : wert;
        if (!l.ueberspringe(bytes + (bytes & 1)))
            return false;
    }
}

bool bmpAbgeschnitten(QIODevice& d, const QByteArray& k)
{
    if (k.size() < 26)
        return false;
    const quint32 dib = le32(k, 14);
    qint64 breite = 0, hoehe = 0;
    quint32 bits = 0, kompression = 0;
    if (dib == 12) {
        breite = le16(k, 18);
        hoehe = le16(k, 20);
        bits = le16(k, 24);
    } else if (dib >= 40 && k.size() >= 34) {
        breite = qint32(le32(k, 18));
        hoehe = qint32(le32(k, 22));
        bits = le16(k, 28);
        kompression = le32(k, 30);
    } else {
        return false;
    }
    const qint64 daten = le32(k, 10);
    if (kompression == 1 || kompression == 2) {
        if (!d.seek(daten))
            return true;
        Leser l(d);
        return !rleVollstaendig(l, kompression == 2);
    }
    if ((kompression != 0 && kompression != 3) || breite <= 0 || bits == 0)
        return false;
    const qint64 zeile = (breite * bits + 31) / 32 * 4;
    return d.size() < daten + std::abs(hoehe) * zeile;
}

// Sub-blocks up to their terminator (a block of size 0).
bool unterbloecke(Leser& l)
{
    for (;;) {
        const int n = l.byte();
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!l.ueberspringe(n))
            return false;
    }
}

bool farbtabelleUeberspringen(Leser& l, int gepackt)
{
    return !(gepackt & 0x80) || l.ueberspringe(3 * (2 << (gepackt & 7)));
}

// One image after its separator: descriptor, local colour table, code size and data.
bool gifBildVollstaendig(Leser& l)
{
    if (!l.ueberspringe(8))
        return false;
    const int gepackt = l.byte();
    return gepackt >= 0 && farbtabelleUeberspringen(l, gepackt) && l.byte() >= 0 && unterbloecke(l);
}

bool gifAbgeschnitten(QIODevice& d)
{
    if (!d.seek(0))
        return false;
    Leser l(d);
    if (!l.ueberspringe(10))
        return false;
    const int gepackt = l.byte();
    if (gepackt < 0 || !l.ueberspringe(2) || !farbtabelleUeberspringen(l, gepackt))
        return false;
    for (;;) {
        const int block = l.byte();
        if (block == 0x2C) {
            if (!gifBildVollstaendig(l))
                return true;
        } else if (block != 0x21 || l.byte() < 0 || !unterbloecke(l)) {
            return false;  // the trailer, the end of the data, or what the decoder judges
        }
    }
}

}  // namespace

bool BilddatenAbgeschnitten(QIODevice& datei)
{
    if (!datei.isReadable() || !datei.seek(0))
        return false;
    const QByteArray kopf = datei.read(14 + 40);
    if (kopf.startsWith("BM"))
        return bmpAbgeschnitten(datei, kopf);
    if (kopf.startsWith("GIF87a") || kopf.startsWith("GIF89a"))
        return gifAbgeschnitten(datei);
    return false;
}
