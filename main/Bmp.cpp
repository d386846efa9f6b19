#include "main/Bmp.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <optional>
#include <utility>

namespace Bmp {
namespace {

quint32 le16(const QByteArray& k, int pos)
{
    return quint32(uchar(k[pos])) | quint32(uchar(k[pos + 1])) << 8;
}

quint32 le32(const QByteArray& k, int pos)
{
    return le16(k, pos) | le16(k, pos + 2) << 16;
}

// What the header of an uncompressed 24-bit BMP says about its pixels.
struct Kopf {
    qint64 daten = 0;     // offset of the pixel data in the file
    int breite = 0;
    int hoehe = 0;        // rows, always positive
    bool vonOben = false; // the first row stored is the top one (negative height in the header)
    qint64 zeile = 0;     // bytes a stored row takes, padded to 4
};

// The header when the file is an uncompressed 24-bit BMP with a Windows header (40, 108 or 124
// bytes) whose pixel data starts after it; else nothing.
std::optional<Kopf> kopfLesen(QFile& datei)
{
    const QByteArray k = datei.read(14 + 40);
    if (k.size() < 14 + 40 || !k.startsWith("BM"))
        return std::nullopt;
    const quint32 dib = le32(k, 14);
    if (dib != 40 && dib != 108 && dib != 124)
        return std::nullopt;
    const auto breite = qint32(le32(k, 18));
    const auto hoehe = qint32(le32(k, 22));
    if (le16(k, 26) != 1 || le16(k, 28) != 24 || le32(k, 30) != 0 || breite <= 0 || hoehe == 0
        || hoehe == INT32_MIN)
        return std::nullopt;
    Kopf kopf;
    kopf.daten = le32(k, 10);
    if (kopf.daten < qint64(14) + dib)
        return std::nullopt;
    kopf.breite = breite;
    kopf.hoehe = hoehe < 0 ? -hoehe : hoehe;
    kopf.vonOben = hoehe < 0;
    kopf.zeile = (qint64(breite) * 3 + 3) / 4 * 4;
    return kopf;
}

// A stored row (blue, green, red a pixel) into red, green, blue in place.
void bgrZuRgb(uchar* p, int breite)
{
    for (int x = 0; x < breite; ++x, p += 3)
        std::swap(p[0], p[2]);
}

// The rows in the order they are stored, each read straight into its row of the picture.
bool zeilenLesen(QFile& datei, const Kopf& kopf, QImage& bild)
{
    if (!datei.seek(kopf.daten))
        return false;
    for (int i = 0; i < kopf.hoehe; ++i) {
        uchar* zeile = bild.scanLine(kopf.vonOben ? i : kopf.hoehe - 1 - i);
        if (datei.read(reinterpret_cast<char*>(zeile), kopf.zeile) != kopf.zeile)
            return false;
        bgrZuRgb(zeile, kopf.breite);
    }
    return true;
}

}  // namespace

Gelesen Lesen(const QString& pfad, qint64 grenzeBytes, const Jpeg::Anleger& anlegen)
{
    Gelesen g;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return g;
    const std::optional<Kopf> kopf = kopfLesen(datei);
    if (!kopf)
        return g;
    // Compared by division: the rows of a header at its largest take more than 63 bits.
    const qint64 platz = datei.size() - kopf->daten;
    if (platz < 0 || kopf->zeile > platz / kopf->hoehe) {
        g.ergebnis = Ergebnis::Beschaedigt;
        return g;
    }
    const qint64 bytes = kopf->zeile * kopf->hoehe;
    const QSize groesse(kopf->breite, kopf->hoehe);
    if (bytes > grenzeBytes) {
        g.ergebnis = Ergebnis::ZuGross;
        return g;
    }
    // A row of RGB888 is padded to 4 bytes as a stored row is: both take kopf->zeile bytes.
    QImage bild = anlegen(groesse, QImage::Format_RGB888);
    if (bild.isNull() || bild.size() != groesse || bild.bytesPerLine() != kopf->zeile) {
        g.ergebnis = Ergebnis::ZuGross;
        return g;
    }
    if (!zeilenLesen(datei, *kopf, bild)) {
        g.ergebnis = Ergebnis::Beschaedigt;
        return g;
    }
    g.ergebnis = Ergebnis::Gelesen;
    g.bild = std::move(bild);
    return g;
}

}  // namespace Bmp
