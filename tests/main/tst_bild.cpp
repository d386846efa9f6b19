// The wing picture: loading, the picture history, the overview with its darkest-pixel reduction,
// its scroll bars and the wing labels.
#include "../common/Testbilder.h"
#include "../common/Testumgebung.h"

#include "main/Ansicht.h"
#include "main/Bild.h"
#include "main/Bildreduktion.h"
#include "main/HG.h"
#include "main/Jpeg.h"
#include "main/Messen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Jpegscans.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>

using namespace Haupt;

namespace {

// Every picture file of these tests goes into this one folder below the test home. schreibeBild
// creates it; tests that write their own files call mkpath first.
QString bildOrdner() { return QDir(Testumgebung::heim()).filePath(QStringLiteral("bilder")); }

// The rows of a picture in the order a GIF stores them: top to bottom, or interlaced in four
// passes (every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1).
QList<int> gifZeilenfolge(int hoehe, bool zeilensprung)
{
    // Interlaced example with height 10: the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7,
    // 9.
    QList<int> folge;
    if (!zeilensprung) {
        for (int y = 0; y < hoehe; ++y)
            folge << y;
        return folge;
    }
    for (const auto& [anfang, schritt] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = anfang; y < hoehe; y += schritt)
            folge << y;
    return folge;
}

// One image of a GIF: descriptor and LZW data whose stream uses 9-bit codes only (a clear code
// before the table would grow past them), in sub-blocks with their terminator.
QByteArray gifBild(const QImage& bild, bool zeilensprung)
{
    // The image separator is followed by left, top, width and height, each 16 bits little-endian.
    // The image is always placed at 0, 0.
    QByteArray g(",");
    auto le16 = [&g](int v) { g.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    le16(0);
    le16(0);
    le16(bild.width());
    le16(bild.height());
    // The packed byte sets only the interlace flag (0x40), so the frame has no local colour table.
    // The LZW minimum code size of 8 puts the clear code at 256 and the end code at 257, and the
    // first codes are 9 bits wide.
    g.append(zeilensprung ? char(0x40) : '\0').append(char(8));
    QByteArray daten;
    quint32 bits = 0;
    int anzahl = 0;
    // Packs each 9-bit code LSB-first after the bits still pending and emits every complete byte.
    // Fewer than 8 bits stay behind in bits for the next code.
    auto code = [&](int c) {
        bits |= quint32(c) << anzahl;
        anzahl += 9;
        while (anzahl >= 8) {
            daten.append(char(bits & 0xFF));
            bits >>= 8;
            anzahl -= 8;
        }
    };
    // Counts the codes since the last clear code. After a clear, every code but the first adds one
    // table entry, so 250 codes reach entry 258 + 249 = 507. That stays below 512, where a decoder
    // would switch to 10-bit codes.
    int seitClear = 0;
    code(256);
    for (const int y : gifZeilenfolge(bild.height(), zeilensprung))
        for (int x = 0; x < bild.width(); ++x) {
            if (seitClear == 250) {
                code(256);
                seitClear = 0;
            }
            // In an Indexed8 image each byte of the scan line is the palette index, which is
            // written directly as a literal code.
            code(bild.constScanLine(y)[x]);
            ++seitClear;
        }
    code(257);
    // Flushes the last partial byte. Its upper bits are zero, which a decoder ignores after the
    // end code.
    if (anzahl > 0)
        daten.append(char(bits & 0xFF));
    // Splits the data into sub-blocks of at most 255 bytes, each preceded by its length. The final
    // zero byte is the empty block that ends the image data.
    for (int i = 0; i < daten.size(); i += 255) {
        const QByteArray block = daten.mid(i, 255);
        g.append(char(block.size())).append(block);
    }
    return g.append('\0');
}

// Qt reads GIF but does not write it: an 8-bit GIF of the picture, with one or more frames of it.
QByteArray gifAus(const QImage& quelle, int bilder = 1, bool zeilensprung = false)
{
    // Thresholding rather than dithering maps each colour to one palette entry, so plain areas
    // stay one index.
    const QImage bild = quelle.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
    QByteArray g("GIF89a");
    auto le16 = [&g](int v) { g.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    le16(bild.width());
    le16(bild.height());
    // The packed byte announces the 256-entry global colour table that follows. It is followed by
    // background index 0 and aspect ratio 0.
    g.append(char(0xF7)).append('\0').append('\0');
    for (int i = 0; i < 256; ++i) {
        // Entries beyond the image's own colour table are written as black, so the table always
        // has the 256 entries that were announced.
        const QRgb c = i < bild.colorCount() ? bild.color(i) : 0;
        g.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    // Each frame repeats the same image data. The ';' appended afterwards is the GIF trailer.
    for (int i = 0; i < bilder; ++i)
        g.append(gifBild(bild, zeilensprung));
    return g.append(';');
}

// A JPEG whose frame header announces a size it does not hold.
QByteArray jpegMitGroesse(int breite, int hoehe)
{
    // Encodes a real 16 x 16 grey JPEG, so everything but the size fields decodes normally.
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, "jpeg").write(bild);
    // The first ffc0 marker starts the baseline frame header: 2 bytes of marker, 2 of length and 1
    // of precision, then the height at +5 and the width at +7, each big-endian. The caller's size
    // overwrites both while the data still holds 16 x 16 pixels.
    const qsizetype sof = jpeg.indexOf(QByteArray::fromHex("ffc0"));
    jpeg[sof + 5] = char(hoehe >> 8);
    jpeg[sof + 6] = char(hoehe & 0xFF);
    jpeg[sof + 7] = char(breite >> 8);
    jpeg[sof + 8] = char(breite & 0xFF);
    return jpeg;
}

// A noisy JPEG scan with dark veins (grey or colour), at quality 90.
QByteArray rauschJpeg(int breite, int hoehe, bool grau)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // A fixed xorshift seed makes every run write the same bytes. Each pixel adds noise from -6 to
    // +6 (z % 13 - 6) to every channel.
    quint32 z = 2463534242u;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            z ^= z << 13;
            z ^= z >> 17;
            z ^= z << 5;
            const int n = int(z % 13) - 6;
            // Veins fall on every column where x % 40 is 7 and every row where y % 33 is 5. They
            // are dark brown on a light beige ground.
            const bool ader = x % 40 == 7 || y % 33 == 5;
            bild.setPixel(x, y, ader ? qRgb(70 + n, 50 + n, 35 + n) : qRgb(232 + n, 226 + n, 212 + n));
        }
    // In grey mode the picture goes to Grayscale8 before encoding, so the JPEG is written from one
    // channel.
    if (grau)
        bild = bild.convertToFormat(QImage::Format_Grayscale8);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    schreiber.setQuality(90);
    schreiber.write(bild);
    return jpeg;
}

// The JPEG damaged: cut off at half its length, or 64 bytes in its middle overwritten. (JPEG has
// no checksum: some overwritten bytes decode without a fault; these are ones libjpeg notices.)
QByteArray beschaedigt(QByteArray jpeg, const QString& art)
{
    // The argument is taken by value, so the caller's array is never changed. The overwriting
    // branch needs at least 128 bytes, so that the 64 bytes from the middle lie inside the file.
    const qsizetype mitte = jpeg.size() / 2;
    if (art == QLatin1String("abgeschnitten"))
        return jpeg.left(mitte);
    // A linear congruential generator with a fixed seed overwrites the same 64 bytes with the same
    // values in every run.
    quint32 z = 8;
    for (qsizetype i = mitte; i < mitte + 64; ++i) {
        z = z * 1103515245u + 12345u;
        jpeg[i] = char((z >> 16) % 255);  // never 0xFF: no marker
    }
    return jpeg;
}

QByteArray bmpAus(const QImage& bild)
{
    // Encodes the picture with Qt's own BMP writer; the hand-built variants below start from or
    // imitate this output.
    QByteArray bmp;
    QBuffer puffer(&bmp);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, "bmp").write(bild);
    return bmp;
}

quint32 le32(const QByteArray& b, int pos)
{
    // Assembles the value from the highest byte down, so the bytes 36 00 00 00 at pos give 54.
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uchar(b[pos + i]);
    return v;
}

void setzeLe32(QByteArray& b, int pos, quint32 v)
{
    // Writes the lowest byte first, the inverse of le32; pos + 3 must lie inside b.
    for (int i = 0; i < 4; ++i)
        b[pos + i] = char((v >> (8 * i)) & 0xFF);
}

// The same BMP stored top-down: its rows in the other order and its height negative.
QByteArray vonObenNachUnten(const QByteArray& bmp)
{
    // Bytes 10, 22, 18 and 28 of a BMP hold the pixel data offset, the height, the width and the
    // bits per pixel. The height is read as positive, that is, as a bottom-up file.
    const int daten = int(le32(bmp, 10));
    const int hoehe = int(le32(bmp, 22));
    // Rows are padded to whole 32-bit words. With 61 pixels at 24 bits, (1464 + 31) / 32 * 4 gives
    // 184 bytes: 183 bytes of pixels and 1 byte of padding.
    const int zeile = (int(le32(bmp, 18)) * (uchar(bmp[28]) | uchar(bmp[29]) << 8) + 31) / 32 * 4;
    // Headers and any palette before the pixel data are kept unchanged. Bytes after the last row
    // are dropped.
    QByteArray t = bmp.left(daten);
    // A bottom-up file stores the bottom row first, so appending its rows last to first puts the
    // top row first.
    for (int y = hoehe - 1; y >= 0; --y)
        t += bmp.mid(daten + y * zeile, zeile);
    // The negative height written over the old one is what tells a reader that the rows run
    // top-down.
    setzeLe32(t, 22, quint32(-hoehe));
    return t;
}

// A grey 8-bit picture, 12 x 6: each row starts with four different values (stored in RLE8's
// absolute mode) and goes on with eight pixels of one value (a run).
QImage rle8Bild()
{
    QImage bild(12, 6, QImage::Format_Indexed8);
    QList<QRgb> grau;
    for (int i = 0; i < 256; ++i)
        grau << qRgb(i, i, i);
    bild.setColorTable(grau);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.scanLine(y)[x] = uchar(x < 4 ? 40 * y + 10 * x : 200 + y);
    return bild;
}

// rle8Bild as a BMP in RLE8, bottom-up, with its end-of-bitmap code.
QByteArray rle8Bmp()
{
    const QImage bild = rle8Bild();
    QByteArray rle;
    // Rows are written bottom-up. Each row is 10 bytes: 0 4 opens an absolute run of four bytes,
    // which is even and so needs no padding. Then comes 8 v, a run of eight pixels of value v, and
    // then 0 0, the end of the line.
    for (int y = bild.height() - 1; y >= 0; --y) {
        rle.append('\0').append(char(4)).append(reinterpret_cast<const char*>(bild.constScanLine(y)), 4);
        rle.append(char(8)).append(char(bild.constScanLine(y)[4]));
        rle.append('\0').append('\0');
    }
    // 0 1 is the end-of-bitmap code. The RLE data totals 6 x 10 + 2 = 62 bytes, so chopped(2)
    // removes exactly this code, and chopped(20) leaves four whole rows and 2 bytes of the fifth.
    rle.append('\0').append(char(1));
    QByteArray k(14 + 40, '\0');
    k[0] = 'B';
    k[1] = 'M';
    // The pixel data starts after the 14-byte file header, the 40-byte info header and a 256-entry
    // palette of 4 bytes each, that is at 1078.
    const int daten = 14 + 40 + 256 * 4;
    setzeLe32(k, 2, quint32(daten + rle.size()));
    setzeLe32(k, 10, daten);
    setzeLe32(k, 14, 40);
    setzeLe32(k, 18, quint32(bild.width()));
    setzeLe32(k, 22, quint32(bild.height()));
    // One plane and 8 bits a pixel; compression 1 is RLE8, and the image size field gives the
    // length of the RLE data.
    k[26] = 1;
    k[28] = 8;
    setzeLe32(k, 30, 1);
    setzeLe32(k, 34, quint32(rle.size()));
    // Offset 46 gives the number of palette colours, matching the 256 BGR0 grey entries appended
    // below.
    setzeLe32(k, 46, 256);
    for (int i = 0; i < 256; ++i)
        k.append(char(i)).append(char(i)).append(char(i)).append('\0');
    return k + rle;
}

// A BMP file header and 40-byte info header; the pixel data follows after extra bytes.
QByteArray bmpKopf(int breite, int hoehe, int bits, quint32 kompression, int daten, int extra)
{
    // Offset and file size both count the extra bytes, a palette or colour masks, that the caller
    // must append after the header before the pixel data.
    QByteArray k(14 + 40, '\0');
    k[0] = 'B';
    k[1] = 'M';
    setzeLe32(k, 2, quint32(14 + 40 + extra + daten));
    setzeLe32(k, 10, quint32(14 + 40 + extra));
    setzeLe32(k, 14, 40);
    setzeLe32(k, 18, quint32(breite));
    setzeLe32(k, 22, quint32(hoehe));
    k[26] = 1;
    k[28] = char(bits);
    setzeLe32(k, 30, kompression);
    setzeLe32(k, 34, quint32(daten));
    return k;
}

// The picture as a bottom-up BMP with bit fields (BI_BITFIELDS): 16 bits a pixel as 5-6-5, or
// 32 bits a pixel with 8 bits a colour.
QByteArray bitfeldBmp(const QImage& quelle, int bits)
{
    const QImage bild = quelle.convertToFormat(QImage::Format_RGB32);
    // Each row is padded to a multiple of 4 bytes, and the rows are stored bottom row first.
    const int zeile = (bild.width() * bits + 31) / 32 * 4;
    QByteArray daten;
    for (int y = bild.height() - 1; y >= 0; --y) {
        QByteArray z(zeile, '\0');
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (bits == 16) {
                // Keeps the top 5, 6 and 5 bits. For (255, 128, 8): 31 << 11 | 32 << 5 | 1 =
                // 0xFC01, stored low byte first.
                const int w = (qRed(p) >> 3) << 11 | (qGreen(p) >> 2) << 5 | qBlue(p) >> 3;
                z[2 * x] = char(w & 0xFF);
                z[2 * x + 1] = char(w >> 8);
            } else {
                // In 32-bit mode the pixel is stored as 0x00RRGGBB, little-endian, so blue comes
                // first and the top byte is zero.
                setzeLe32(z, 4 * x, p & 0xFFFFFF);
            }
        }
        daten += z;
    }
    // The three masks for red, green and blue follow the 40-byte header as the 12 extra bytes.
    // Compression 3 in the header announces them.
    QByteArray masken(12, '\0');
    setzeLe32(masken, 0, bits == 16 ? 0xF800 : 0xFF0000);
    setzeLe32(masken, 4, bits == 16 ? 0x07E0 : 0x00FF00);
    setzeLe32(masken, 8, bits == 16 ? 0x001F : 0x0000FF);
    return bmpKopf(bild.width(), bild.height(), bits, 3, int(daten.size()), 12) + masken + daten;
}

// A picture of 16 greys, 12 x 6: each row starts with four different values (stored in RLE4's
// absolute mode) and goes on with eight pixels of one value (a run).
QImage rle4Bild()
{
    QImage bild(12, 6, QImage::Format_Indexed8);
    QList<QRgb> grau;
    for (int i = 0; i < 16; ++i)
        grau << qRgb(17 * i, 17 * i, 17 * i);
    bild.setColorTable(grau);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.scanLine(y)[x] = uchar(x < 4 ? (2 * y + 3 * x) % 16 : 10 + y);
    return bild;
}

// rle4Bild as a BMP in RLE4, bottom-up, with its end-of-bitmap code.
QByteArray rle4Bmp()
{
    const QImage bild = rle4Bild();
    QByteArray rle;
    for (int y = bild.height() - 1; y >= 0; --y) {
        const uchar* p = bild.constScanLine(y);
        // 0 4 opens an absolute run of four pixels packed two to a byte, high nibble first. These
        // two bytes are an even count, so no padding follows.
        rle.append('\0').append(char(4)).append(char(p[0] << 4 | p[1])).append(char(p[2] << 4 | p[3]));
        // A run of 8 pixels repeats the two nibbles of its byte. With both nibbles set to p[4],
        // all eight pixels take that value.
        rle.append(char(8)).append(char(p[4] << 4 | p[4]));
        rle.append('\0').append('\0');
    }
    // Each row is 8 bytes and the data 50 in all. chopped(12) leaves four whole rows and 6 bytes
    // of the fifth, which lose its end-of-line code.
    rle.append('\0').append(char(1));
    QByteArray tabelle;
    for (int i = 0; i < 16; ++i)
        tabelle.append(char(17 * i)).append(char(17 * i)).append(char(17 * i)).append('\0');
    QByteArray k = bmpKopf(bild.width(), bild.height(), 4, 2, int(rle.size()), int(tabelle.size()));
    // Offset 46 announces 16 palette colours, matching the table of 16 greys placed between the
    // header and the RLE data.
    setzeLe32(k, 46, 16);
    return k + tabelle + rle;
}

// A 24-bit BMP written by Qt with its info header grown to a V4 (108) or V5 (124) header, and
// extra bytes between the headers and the pixel data.
QByteArray bmpUmgebaut(const QByteArray& bmp, int kopf, int luecke)
{
    const int daten = int(le32(bmp, 10));
    // Anything between the first 54 bytes and the old pixel offset is dropped, so this suits only
    // files without a palette. The added header bytes are zero and the gap is filled with 0x5A.
    QByteArray b = bmp.left(14 + 40) + QByteArray(kopf - 40, '\0') + QByteArray(luecke, char(0x5A)) + bmp.mid(daten);
    setzeLe32(b, 2, quint32(b.size()));
    // The new pixel offset counts the grown header and the gap. For a 24-bit file with its data at
    // 54, a V5 header and a gap of 6 put it at 54 + 84 + 6 = 144.
    setzeLe32(b, 10, quint32(daten + kopf - 40 + luecke));
    setzeLe32(b, 14, quint32(kopf));
    return b;
}

// A colour picture whose every pixel differs from its neighbours in each channel.
QImage farbverlauf(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 13 + 3 * x) & 0xFF, (x ^ y) & 0xFF));
    return bild;
}

bool speichere(const QImage& bild, const QString& pfad)
{
    // Qt writes no GIF, so GIF paths go through gifAus, and success means only that the file now
    // exists. Any other suffix lets QImage::save choose the format.
    if (pfad.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        Testumgebung::schreibeDatei(pfad, gifAus(bild));
        return QFileInfo::exists(pfad);
    }
    return bild.save(pfad);
}

// A small picture file; the colour says which one it is.
QString schreibeBild(const QString& name, QSize groesse = QSize(60, 40), QColor farbe = QColor(200, 190, 170))
{
    QDir().mkpath(bildOrdner());
    const QString pfad = QDir(bildOrdner()).filePath(name);
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    // A failed write only warns; the test that uses the path then fails where the picture is read.
    if (!speichere(bild, pfad))
        qWarning("could not write %s", qPrintable(pfad));
    return pfad;
}

// A BMP header that announces a 24-bit picture of this size without any pixels.
QString schreibeBmpKopf(const QString& name, int breite, int hoehe)
{
    const QByteArray k = Testbilder::bmpKopf(breite, hoehe);
    const QString pfad = QDir(bildOrdner()).filePath(name);
    Testumgebung::schreibeDatei(pfad, k);
    return pfad;
}

// A 24-bit BMP of 2 x 2 pixels whose header fields at these offsets say otherwise.
QString schreibeBmpMitFeldern(const QString& name, const QList<QPair<int, quint32>>& felder)
{
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QByteArray bmp = bmpAus(bild);
    // Each pair overwrites the 4-byte little-endian field at its byte offset. The tests use offset
    // 18 for the width, 22 for the height and 10 for the pixel data offset.
    for (const auto& [pos, wert] : felder)
        for (int i = 0; i < 4; ++i)
            bmp[pos + i] = char((wert >> (8 * i)) & 0xFF);
    const QString pfad = QDir(bildOrdner()).filePath(name);
    Testumgebung::schreibeDatei(pfad, bmp);
    return pfad;
}

// A JPEG with an EXIF APP1 segment that asks for a rotation by 90 degrees (orientation 6).
QByteArray jpegMitDrehung(const QImage& bild)
{
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, "jpeg").write(bild);
    // TIFF header (little endian), one IFD entry: tag 0x0112 SHORT 1 = 6.
    const QByteArray tiff = QByteArray::fromHex("49492a0008000000" "0100" "120103000100000006000000" "00000000");
    const QByteArray nutz = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1 = QByteArray::fromHex("ffe1");
    // The segment length is big-endian and counts its own 2 bytes plus the payload, but not the
    // marker.
    const int laenge = nutz.size() + 2;
    app1.append(char(laenge >> 8)).append(char(laenge & 0xFF)).append(nutz);
    // The APP1 segment goes right after the 2-byte start-of-image marker, before everything Qt
    // wrote.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

HG& fenster() { return HG::Form(); }

// The hint line under the picture, trimmed so that the comparison with the text table ignores
// surrounding blanks.
QString hinweis() { return fenster().lab_H->text().trimmed(); }

void zeilen(int n)
{
    QListWidget* liste = fenster().Liste(0);
    // Signals are blocked while the first list is refilled, so clearing and adding rows start no
    // handlers.
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (int i = 1; i <= n; ++i)
        liste->addItem(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
}

using Testumgebung::scannSetzen;

QRgb minimumImBlock(const QImage& bild, int x0, int y0, int V)
{
    // Reference for Verkleinern: the darkest value of each channel on its own within the V x V
    // block at x0, y0, clipped at the right and bottom edges. A block wholly outside the picture
    // gives white.
    int r = 255, g = 255, b = 255;
    for (int y = y0; y < std::min(y0 + V, bild.height()); ++y)
        for (int x = x0; x < std::min(x0 + V, bild.width()); ++x) {
            const QRgb p = bild.pixel(x, y);
            r = std::min(r, qRed(p));
            g = std::min(g, qGreen(p));
            b = std::min(b, qBlue(p));
        }
    return qRgb(r, g, b);
}

} // namespace

class TestBild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings file path is kept in IniDatei, so that tests can rewrite the file that the
        // program reads.
        LaufzeitEinrichten();
        IniDatei = Pfade::einstellungsDatei();
        Texte::SprachtabelleFuellen(0);
        HG& hg = HG::Form();
        // The window is shown and exposed once for all tests, because later tests grab it, resize
        // it and move the keyboard focus in it.
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
    }

    void init()
    {
        // The C locale fixes the number format for the tests that do not choose a locale of their
        // own.
        QLocale::setDefault(QLocale::c());
        Texte::SprachtabelleFuellen(0);
        HG& hg = fenster();
        zeilen(0);
        // -1000 is the position of a wing without a label, which the history leaves out. Every
        // wing from 0 to MaxFluegel starts unlabelled.
        for (int i = 0; i <= MaxFluegel; ++i)
            FluegelX[i] = FluegelY[i] = -1000;
        for (int k = 1; k <= 4; ++k)
            GrafikFeld[k].clear();
        BildDatei.clear();
        hg.pic_0->setPicture(QImage());
        FluegelNr = 0;
        Wiederholen = false;
        MerkmaleNurErgebnis = false;
        StartFertig = true;
        Optionen::Form().txt_Arbeit(1)->setText(QString());
        // Scann 0 gives a reduction of 3; verkleinerungFuerScann and uebersichtZeigtDunkleAdern
        // trace this mapping.
        scannSetzen(QStringLiteral("0"));
        Naht::alleZuruecksetzen();
        Meldung::Test::ein();
        // Message and file dialogs are switched on before each test, since later tests script
        // their answers with antworteDatei and read what was shown from their protocols.
        Dateidialog::Test::ein();
    }

    void cleanup() { Naht::alleZuruecksetzen(); }

    // ---- history formats ---------------------------------------------------------------

    void historie_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QList<QPointF>>("marken");  // index = wing number - 1
        QTest::addColumn<QString>("erwartet");
        const QLocale c = QLocale::c();
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // Each row gives the wing-list row count, the positions of wings 1 onwards and the
        // expected entry. That entry is the path, then one NNN/x/y item per labelled wing, each
        // ending in ';'.
        QTest::newRow("two wings") << c << 2 << QList<QPointF>{{57, 80}, {143, 80}} << "/b/a.bmp;001/57/80;002/143/80;";
        // 1234 never takes a thousands separator. Only the decimal separator follows the locale,
        // with German 135,5 against English 135.5.
        QTest::newRow("1234 German") << de << 1 << QList<QPointF>{{1234, 80}} << "/b/a.bmp;001/1234/80;";
        QTest::newRow("1234 French") << fr << 1 << QList<QPointF>{{1234, 80}} << "/b/a.bmp;001/1234/80;";
        QTest::newRow("135.5 German") << de << 1 << QList<QPointF>{{135.5, 80}} << "/b/a.bmp;001/135,5/80;";
        QTest::newRow("135.5 English") << en << 1 << QList<QPointF>{{135.5, 80}} << "/b/a.bmp;001/135.5/80;";
        QTest::newRow("0.1 shortest") << c << 1 << QList<QPointF>{{0.1, 2.25}} << "/b/a.bmp;001/0.1/2.25;";
        QTest::newRow("negative y") << c << 1 << QList<QPointF>{{57, -5}} << "/b/a.bmp;001/57/-5;";
        // Any wing with x of 0 or below is left out, wing 3 at -1000 included, while a negative y
        // (see the row above) is kept. Only wing 4 remains here.
        QTest::newRow("x 0, -3, -1000 left out")
            << c << 4 << QList<QPointF>{{0, 5}, {-3, 5}, {-1000, -1000}, {9, 5}} << "/b/a.bmp;004/9/5;";
        QTest::newRow("rows beyond the count") << c << 1 << QList<QPointF>{{57, 80}, {143, 80}} << "/b/a.bmp;001/57/80;";
        // With no rows, no wing is written, whatever positions are set, and the entry is only the
        // path and ';'.
        QTest::newRow("no labels") << c << 0 << QList<QPointF>{{57, 80}} << "/b/a.bmp;";
    }

    void historie()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, zeilen);
        QFETCH(QList<QPointF>, marken);
        QFETCH(QString, erwartet);
        float x[MaxFluegel + 1];
        float y[MaxFluegel + 1];
        // The arrays are indexed from wing number 1; index 0 stays at -1000 and marken[i] becomes
        // wing i + 1.
        std::fill(x, x + MaxFluegel + 1, -1000.0f);
        std::fill(y, y + MaxFluegel + 1, -1000.0f);
        for (int i = 0; i < marken.size(); ++i) {
            x[i + 1] = float(marken[i].x());
            y[i + 1] = float(marken[i].y());
        }
        QCOMPARE(BildEintrag(QStringLiteral("/b/a.bmp"), zeilen, x, y, locale), erwartet);
    }

    void historieEndetBei200()
    {
        float x[MaxFluegel + 1];
        float y[MaxFluegel + 1];
        std::fill(x, x + MaxFluegel + 1, 10.0f);
        std::fill(y, y + MaxFluegel + 1, 20.0f);
        // 250 rows with every wing labelled still stop at wing 200. Each item holds two '/' and
        // the path "p" holds none, so there are 400.
        const QString eintrag = BildEintrag(QStringLiteral("p"), 250, x, y, QLocale::c());
        QVERIFY(eintrag.endsWith(QStringLiteral(";200/10/20;")));
        QCOMPARE(eintrag.count(QLatin1Char('/')), 400);
        // Grafik1Text joins the resolution text and the history entry with a single blank.
        QCOMPARE(Grafik1Text(QStringLiteral("2400 dpi"), QStringLiteral("p;001/1/2;")),
                 QStringLiteral("2400 dpi p;001/1/2;"));
    }

    // ---- loading -----------------------------------------------------------------------

    void bildLesen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("colour JPEG") << "farbe.jpg" << int(QImage::Format_RGB888);
        QTest::newRow("colour JPEG named .jpeg") << "farbe2.jpeg" << int(QImage::Format_RGB888);
        QTest::newRow("grey JPEG") << "grau.jpg" << int(QImage::Format_Grayscale8);
        QTest::newRow("24-bit BMP") << "farbe.bmp" << int(QImage::Format_RGB888);
        QTest::newRow("8-bit BMP") << "index.bmp" << int(QImage::Format_Indexed8);
        // Qt's GIF decoder composes its frames in 32 bits.
        QTest::newRow("GIF") << "bild.gif" << int(QImage::Format_RGB32);
    }

    void bildLesen()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QDir().mkpath(bildOrdner());
        const QString pfad = QDir(bildOrdner()).filePath(name);
        QImage bild(37, 23, QImage::Format_RGB32);
        bild.fill(QColor(120, 130, 140));
        bild.setPixel(5, 7, qRgb(10, 20, 30));
        if (name.startsWith(QLatin1String("grau")))
            bild = bild.convertToFormat(QImage::Format_Grayscale8);
        if (name.startsWith(QLatin1String("index")))
            bild = bild.convertToFormat(QImage::Format_Indexed8);
        QVERIFY(speichere(bild, pfad));
        // The error starts at Fehlt, so a passing read must set Keiner itself.
        Ladefehler fehler = Ladefehler::Fehlt;
        const QImage gelesen = BildLesen(pfad, &fehler);
        QCOMPARE(int(fehler), int(Ladefehler::Keiner));
        QCOMPARE(gelesen.size(), QSize(37, 23));
        QCOMPARE(int(gelesen.format()), format);
        // The tolerances allow for JPEG loss. The dark pixel at 5, 7 must stay dark and the light
        // ground light, which checks that pixel positions survive reading.
        QCOMPARE(gelesen.pixelColor(5, 7).red() < 60, true);
        QCOMPARE(gelesen.pixelColor(20, 20).red() > 90, true);
    }

    void bildLesenFehler_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("fehler");
        QTest::newRow("missing") << "fehlt" << int(Ladefehler::Fehlt);
        QTest::newRow("empty path") << "leer" << int(Ladefehler::Fehlt);
        QTest::newRow("folder") << "ordner" << int(Ladefehler::Fehlt);
        QTest::newRow("text named .jpg") << "text" << int(Ladefehler::Unlesbar);
        QTest::newRow("BMP header without pixels") << "kopf" << int(Ladefehler::Unlesbar);
        QTest::newRow("A4 at 3600 dpi in colour") << "gross" << int(Ladefehler::ZuGross);
        QTest::newRow("BMP width and height at their largest") << "riesig" << int(Ladefehler::Unlesbar);
        QTest::newRow("BMP height INT_MIN") << "intmin" << int(Ladefehler::Unlesbar);
        QTest::newRow("BMP negative width") << "negativ" << int(Ladefehler::Unlesbar);
        QTest::newRow("BMP pixel data past the end") << "versatz" << int(Ladefehler::Unlesbar);
        QTest::newRow("progressive JPEG of 20,000 empty scans") << "scans" << int(Ladefehler::Unlesbar);
    }

    void bildLesenFehler()
    {
        QFETCH(QString, art);
        QFETCH(int, fehler);
        QDir().mkpath(bildOrdner());
        // Each kind of file is built here from its name in the data row. The empty-path row leaves
        // pfad empty.
        QString pfad;
        if (art == "fehlt")
            pfad = QDir(bildOrdner()).filePath(QStringLiteral("gibtsnicht.jpg"));
        else if (art == "ordner")
            pfad = bildOrdner();
        else if (art == "text") {
            pfad = QDir(bildOrdner()).filePath(QStringLiteral("text.jpg"));
            Testumgebung::schreibeDatei(pfad, "Das ist kein Bild.\n");
        } else if (art == "kopf")
            pfad = schreibeBmpKopf(QStringLiteral("kopf.bmp"), 29764, 42094);
        else if (art == "gross") {
            pfad = QDir(bildOrdner()).filePath(QStringLiteral("gross.jpg"));
            Testumgebung::schreibeDatei(pfad, jpegMitGroesse(29764, 42094));
        } else if (art == "riesig")
            pfad = schreibeBmpMitFeldern(QStringLiteral("riesig.bmp"), {{18, 0x7FFFFFFF}, {22, 0x7FFFFFFF}});
        else if (art == "intmin")
            pfad = schreibeBmpMitFeldern(QStringLiteral("intmin.bmp"), {{22, 0x80000000}});
        else if (art == "negativ")
            pfad = schreibeBmpMitFeldern(QStringLiteral("negativ.bmp"), {{18, 0xFFFFFFFE}});
        else if (art == "versatz")
            pfad = schreibeBmpMitFeldern(QStringLiteral("versatz.bmp"), {{10, 0xFFFFFFF0}});
        else if (art == "scans") {
            pfad = QDir(bildOrdner()).filePath(QStringLiteral("scans.jpg"));
            Testumgebung::schreibeDatei(pfad, Testbilder::vieleScans(QSize(4961, 3508), 20000));
        }
        QElapsedTimer uhr;
        uhr.start();
        // The error starts at Keiner, so every refusal must set the kind of error itself.
        Ladefehler f = Ladefehler::Keiner;
        QVERIFY(BildLesen(pfad, &f).isNull());
        QCOMPARE(int(f), fehler);
        // The time limit means every refusal, including the huge frame size and the 20,000 scans,
        // must come before any decoding of the full picture.
        QVERIFY2(uhr.elapsed() < 1000, "a refused picture is refused at once");
    }

    // A JPEG of more scans than any scanner or editor writes is refused before a picture is made
    // for it (each scan would walk the whole picture); an ordinary progressive one is read as
    // Qt reads it. Without libjpeg-turbo's own decoder (a start of image followed by stray bytes,
    // which only Qt's reader passes over) it is refused all the same.
    void vieleScans_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("gelesen");
        const QByteArray zwanzigtausend = Testbilder::vieleScans(QSize(4961, 3508), 20000);
        QTest::newRow("20,000 empty scans") << zwanzigtausend << false;
        // The byte 0x00 after the start-of-image marker is the stray byte that the comment above
        // refers to; the scans then follow unchanged.
        QTest::newRow("20,000 empty scans after a stray byte") << QByteArray("\xFF\xD8\x00", 3) + zwanzigtausend.mid(2) << false;
        // The two rows at and one above Jpegscans::Hoechstens mark the exact limit on a small 64 x
        // 48 picture.
        QTest::newRow("one scan over the limit") << Testbilder::vieleScans(QSize(64, 48), Jpegscans::Hoechstens + 1) << false;
        QTest::newRow("at the limit") << Testbilder::vieleScans(QSize(64, 48), Jpegscans::Hoechstens) << true;
        QImage bild(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                bild.setPixel(x, y, qRgb(4 * x, 5 * y, 200));
        QTest::newRow("ordinary progressive, colour") << Testbilder::progressivesJpeg(bild) << true;
        QTest::newRow("ordinary progressive, grey") << Testbilder::progressivesJpeg(bild.convertToFormat(QImage::Format_Grayscale8)) << true;
    }

    void vieleScans()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, gelesen);
        QDir().mkpath(bildOrdner());
        const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("scans.jpg"));
        Testumgebung::schreibeDatei(pfad, datei);
        int angelegt = 0;
        // Counts every picture the reader asks to allocate. A refused file must never ask, and an
        // accepted one asks exactly once.
        const Jpeg::Anleger anlegen = [&angelegt](const QSize& g, QImage::Format format) {
            ++angelegt;
            return QImage(g, format);
        };
        // Jpegscans::Test::abgelehnte is read before and after, so the difference shows one
        // refusal for each refused file.
        const int abgelehnt = Jpegscans::Test::abgelehnte();
        const Jpeg::Gelesen j = Jpeg::Lesen(pfad, qint64(1) << 30, anlegen);
        QCOMPARE(int(j.ergebnis), int(gelesen ? Jpeg::Ergebnis::Gelesen : Jpeg::Ergebnis::Beschaedigt));
        QCOMPARE(angelegt, gelesen ? 1 : 0);
        QCOMPARE(Jpegscans::Test::abgelehnte() - abgelehnt, gelesen ? 0 : 1);
        Ladefehler f = Ladefehler::Keiner;
        const QImage bild = BildLesen(pfad, &f);
        QCOMPARE(int(f), int(gelesen ? Ladefehler::Keiner : Ladefehler::Unlesbar));
        if (gelesen)
            QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), QImage::fromData(datei).convertToFormat(QImage::Format_RGB32));
    }

    void bildLesenOhneExifDrehung()
    {
        QImage bild(40, 20, QImage::Format_RGB32);
        bild.fill(Qt::white);
        const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("gedreht.jpg"));
        Testumgebung::schreibeDatei(pfad, jpegMitDrehung(bild));
        QImageReader drehend(pfad);
        drehend.setAutoTransform(true);
        QCOMPARE(drehend.read().size(), QSize(20, 40));  // the tag is there
        // Orientation 6 asks for a 90-degree turn, so with auto-transform Qt gives 20 x 40.
        // BildLesen keeps the stored 40 x 20.
        QCOMPARE(BildLesen(pfad).size(), QSize(40, 20));
    }

    // A damaged picture of any format is refused as unreadable, never taken with a grey or black
    // remainder or with wrong rows.
    void beschaedigtesBild_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("gut");
        QTest::addColumn<QByteArray>("kaputt");
        for (const bool grau : {false, true}) {
            const QByteArray jpeg = rauschJpeg(400, 300, grau);
            const char* farbe = grau ? "grey" : "colour";
            for (const char* art : {"abgeschnitten", "ueberschrieben"})
                QTest::addRow("JPEG %s, %s", farbe, art) << "kaputt.jpg" << jpeg << beschaedigt(jpeg, art);
        }
        QImage scan(61, 40, QImage::Format_RGB32);
        scan.fill(QColor(200, 190, 170));
        const QByteArray bmp = bmpAus(scan);
        // 61 pixels at 24 bits make padded rows. Losing one byte shortens the last stored row,
        // which is the top row of a bottom-up file.
        QTest::newRow("BMP bottom-up, one byte short") << "kaputt.bmp" << bmp << bmp.chopped(1);
        const QByteArray oben = vonObenNachUnten(bmp);
        QTest::newRow("BMP top-down, cut in half") << "kaputt.bmp" << oben << oben.left(oben.size() / 2);
        const QByteArray rle = rle8Bmp();
        QTest::newRow("BMP RLE8, without its end") << "kaputt.bmp" << rle << rle.chopped(2);
        QTest::newRow("BMP RLE8, cut in its rows") << "kaputt.bmp" << rle << rle.chopped(20);
        const QByteArray gif = gifAus(scan);
        QTest::newRow("GIF, cut in its data") << "kaputt.gif" << gif << gif.left(gif.size() / 2);
        // chopped(2) removes both the ';' trailer and the zero-length block that ends the image
        // data.
        QTest::newRow("GIF, without its block terminator") << "kaputt.gif" << gif << gif.chopped(2);
        const QImage verlauf = farbverlauf(61, 40);
        for (const int bits : {16, 32}) {
            const QByteArray felder = bitfeldBmp(verlauf, bits);
            QTest::addRow("BMP %d-bit bit fields, one byte short", bits) << "kaputt.bmp" << felder << felder.chopped(1);
        }
        const QByteArray rle4 = rle4Bmp();
        QTest::newRow("BMP RLE4, without its end") << "kaputt.bmp" << rle4 << rle4.chopped(2);
        QTest::newRow("BMP RLE4, cut in its rows") << "kaputt.bmp" << rle4 << rle4.chopped(12);
        const QByteArray v5 = bmpUmgebaut(bmp, 124, 6);
        QTest::newRow("BMP V5 header, one byte short") << "kaputt.bmp" << v5 << v5.chopped(1);
        // Each frame holds some 2800 bytes: 200 bytes less cut the last one only.
        const QByteArray bilder = gifAus(verlauf, 3);
        QTest::newRow("GIF of three frames, cut in its last") << "kaputt.gif" << bilder << bilder.chopped(200);
        const QByteArray zeilensprung = gifAus(verlauf, 1, true);
        QTest::newRow("GIF interlaced, cut in its data") << "kaputt.gif" << zeilensprung
                                                        << zeilensprung.left(zeilensprung.size() / 2);
    }

    void beschaedigtesBild()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, gut);
        QFETCH(QByteArray, kaputt);
        QDir().mkpath(bildOrdner());
        const QString pfad = QDir(bildOrdner()).filePath(name);
        // The intact version is written and read first, so the refusal below comes from the damage
        // alone.
        Testumgebung::schreibeDatei(pfad, gut);
        QVERIFY(!BildLesen(pfad).isNull());
        Testumgebung::schreibeDatei(pfad, kaputt);
        Ladefehler f = Ladefehler::Keiner;
        QVERIFY(BildLesen(pfad, &f).isNull());
        QCOMPARE(int(f), int(Ladefehler::Unlesbar));
    }

    // Whole pictures the damage check must let through, with the pixels they hold.
    void ganzesBild_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QImage>("bild");
        // The hand-built RLE8 file must give the very pixels of rle8Bild.
        QTest::newRow("BMP RLE8") << "ganz.bmp" << rle8Bmp() << rle8Bild();
        QImage scan(61, 40, QImage::Format_RGB32);
        scan.fill(QColor(200, 190, 170));
        // The one black pixel at 0, 0 shows whether a top-down file keeps its rows in the right
        // order.
        scan.setPixel(0, 0, qRgb(0, 0, 0));
        QTest::newRow("BMP top-down") << "ganz.bmp" << vonObenNachUnten(bmpAus(scan)) << scan;
        const QImage eins = scan.convertToFormat(QImage::Format_Mono);
        QTest::newRow("BMP 1 bit a pixel") << "ganz.bmp" << bmpAus(eins) << eins;
        const QByteArray gif = gifAus(scan);
        QVERIFY(gif.endsWith(';'));
        // chopped(1) removes only the ';' trailer; the image data and its block terminator stay
        // whole, so the picture must still be accepted.
        QTest::newRow("GIF without its trailer byte") << "ganz.gif" << gif.chopped(1) << scan;
        // 16 bits a pixel keep the top 5, 6 and 5 bits of red, green and blue; they come back
        // with the lower bits 0.
        const QImage verlauf = farbverlauf(61, 40);
        QImage fuenfSechsFuenf = verlauf;
        for (int y = 0; y < fuenfSechsFuenf.height(); ++y)
            for (int x = 0; x < fuenfSechsFuenf.width(); ++x) {
                const QRgb p = fuenfSechsFuenf.pixel(x, y);
                // The masks 0xF8, 0xFC and 0xF8 clear the bits that the 5-6-5 encoding drops.
                fuenfSechsFuenf.setPixel(x, y, qRgb(qRed(p) & 0xF8, qGreen(p) & 0xFC, qBlue(p) & 0xF8));
            }
        QTest::newRow("BMP 16-bit bit fields") << "ganz.bmp" << bitfeldBmp(verlauf, 16) << fuenfSechsFuenf;
        QTest::newRow("BMP 32-bit bit fields") << "ganz.bmp" << bitfeldBmp(verlauf, 32) << verlauf;
        QTest::newRow("BMP RLE4") << "ganz.bmp" << rle4Bmp() << rle4Bild();
        // The picture is made Indexed8 with the flags gifAus uses, so the GIF holds exactly these
        // palette colours and the expected pixels are known.
        const QImage acht = verlauf.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
        QTest::newRow("GIF of three frames") << "ganz.gif" << gifAus(acht, 3) << acht;
        QTest::newRow("GIF interlaced") << "ganz.gif" << gifAus(acht, 1, true) << acht;
    }

    void ganzesBild()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, datei);
        QFETCH(QImage, bild);
        QDir().mkpath(bildOrdner());
        const QString pfad = QDir(bildOrdner()).filePath(name);
        Testumgebung::schreibeDatei(pfad, datei);
        // The error starts at Unlesbar, so an accepted read must set Keiner itself.
        Ladefehler f = Ladefehler::Unlesbar;
        const QImage gelesen = BildLesen(pfad, &f);
        QCOMPARE(int(f), int(Ladefehler::Keiner));
        // Comparing in RGB32 ignores the storage format and compares only the pixels.
        QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
    }

    // The colour scan held as 3 bytes a pixel: the same pixels as Qt's own decode, and the
    // overview and the measuring section come out as from those pixels held as 4 bytes.
    void dreiBytesGleicheErgebnisse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("colour JPEG") << "scan.jpg" << rauschJpeg(613, 457, false);
        // Stored rows are padded to 4 bytes: 3 x 613 by 1 byte, 614 by 2, 615 by 3, 616 by none.
        for (const int breite : {613, 614, 615, 616})
            QTest::addRow("24-bit BMP, %d wide", breite) << "scan.bmp" << bmpAus(farbverlauf(breite, 457));
        const QByteArray bmp = bmpAus(farbverlauf(613, 457));
        QTest::newRow("24-bit BMP, top-down") << "scan.bmp" << vonObenNachUnten(bmp);
        QTest::newRow("24-bit BMP, V4 header") << "scan.bmp" << bmpUmgebaut(bmp, 108, 0);
        QTest::newRow("24-bit BMP, V5 header, a gap before the pixels") << "scan.bmp" << bmpUmgebaut(bmp, 124, 10);
        // A BMP named .jpg shows that the contents, not the suffix, decide how the file is read.
        QTest::newRow("24-bit BMP named .jpg") << "scan.jpg" << bmp;
    }

    void dreiBytesGleicheErgebnisse()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, datei);
        QDir().mkpath(bildOrdner());
        const QString pfad = QDir(bildOrdner()).filePath(name);
        Testumgebung::schreibeDatei(pfad, datei);
        const QImage gelesen = BildLesen(pfad);
        // Every row here is a colour scan, which BildLesen holds as RGB888.
        QCOMPARE(gelesen.format(), QImage::Format_RGB888);
        QImageReader qt(pfad);
        const QImage vier = qt.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), vier);
        // Every reduction must agree whether the scan is held in 3 or 4 bytes a pixel.
        for (int V : {3, 6, 9, 12})
            QCOMPARE(Verkleinern(gelesen, V), Verkleinern(vier, V));
        // The sections lie inside, partly left of the picture (x -20), and small enough to be
        // stretched to the 900 x 564 target. Both copies must give the same image.
        for (const QRect& quelle : {QRect(100, 80, 449, 281), QRect(-20, 300, 200, 250), QRect(5, 5, 37, 23)}) {
            Bildfeld a, b;
            a.resize(900, 564);
            b.resize(900, 564);
            QVERIFY(AusschnittKopieren(a, gelesen, quelle, QSize(900, 564)));
            QVERIFY(AusschnittKopieren(b, vier, quelle, QSize(900, 564)));
            QCOMPARE(a.image(), b.image());
        }
    }

    // The overview built while a JPEG is decoded has the pixels of the one reduced afterwards; it
    // is handed out once, and only for its own scan and reduction.
    void uebersichtBeimLaden_data()
    {
        QTest::addColumn<bool>("grau");
        QTest::addColumn<int>("V");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("colour, V 3") << false << 3 << QSize(613, 457);
        QTest::newRow("colour, V 12, partial blocks") << false << 12 << QSize(617, 461);
        QTest::newRow("grey, V 6") << true << 6 << QSize(613, 457);
        QTest::newRow("grey, V 9, rounded down") << true << 9 << QSize(616, 463);
    }

    void uebersichtBeimLaden()
    {
        QFETCH(bool, grau);
        QFETCH(int, V);
        QFETCH(QSize, groesse);
        QDir().mkpath(bildOrdner());
        const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("scan.jpg"));
        Testumgebung::schreibeDatei(pfad, rauschJpeg(groesse.width(), groesse.height(), grau));
        // Reading with a reduction builds the overview during decoding. Asking with another
        // reduction (V + 1) must give nothing.
        const QImage scan = BildLesen(pfad, nullptr, V);
        QCOMPARE(VorberechneteUebersicht(scan, V + 1), QImage());
        const QImage ohne = BildLesen(pfad, nullptr, V);
        // The overview of the latest read must equal the one reduced afterwards from the same
        // scan.
        const QImage ueb = VorberechneteUebersicht(ohne, V);
        QVERIFY(!ueb.isNull());
        QCOMPARE(ueb, Verkleinern(ohne, V));
        // The overview is handed out only once, so asking again gives nothing. Asking with the
        // earlier scan gives nothing either, since it belongs to the latest scan only.
        QCOMPARE(VorberechneteUebersicht(ohne, V), QImage());
        QCOMPARE(VorberechneteUebersicht(scan, V), QImage());  // another scan
    }

    void grosserGrauerScan()
    {
        // 128.2 MiB as Grayscale8: over Qt's own default limit.
        QImage scan(9600, 14000, QImage::Format_Grayscale8);
        QVERIFY(!scan.isNull());
        scan.fill(220);
        const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("gross.jpg"));
        QDir().mkpath(bildOrdner());
        QVERIFY(scan.save(pfad, "jpeg", 50));
        // The source is freed before reading, so only the picture being read is held at that
        // point.
        scan = QImage();
        const QImage gelesen = BildLesen(pfad);
        QCOMPARE(gelesen.size(), QSize(9600, 14000));
        QCOMPARE(gelesen.format(), QImage::Format_Grayscale8);
    }

    // ---- reduction ---------------------------------------------------------------------

    void verkleinerungFuerScann_data()
    {
        // Keys 0 to 3 give 3, 6, 9 and 12. The empty value and "abc" give 3, while a missing key,
        // -1, 4 and "2x" give 9.
        QTest::addColumn<QString>("wert");  // "-" = no key
        QTest::addColumn<int>("V");
        QTest::newRow("missing") << "-" << 9;
        QTest::newRow("empty") << "" << 3;
        QTest::newRow("abc") << "abc" << 3;
        QTest::newRow("-1") << "-1" << 9;
        QTest::newRow("0") << "0" << 3;
        QTest::newRow("1") << "1" << 6;
        QTest::newRow("2") << "2" << 9;
        QTest::newRow("3") << "3" << 12;
        QTest::newRow("4") << "4" << 9;
        QTest::newRow("2x") << "2x" << 9;
    }

    void verkleinerungFuerScann()
    {
        QFETCH(QString, wert);
        QFETCH(int, V);
        // Every build reads the settings file, whatever the options dialog shows.
        Testumgebung::schreibeDatei(IniDatei, wert == "-" ? QByteArray("[Allgemeines]\nRasse=0\n")
                                                          : "[Allgemeines]\nScann=" + wert.toUtf8() + "\n");
        // The settings file is rewritten for each row, and the values read before are dropped, so
        // that UebersichtAufbauen reads the new one.
        Ini::vergiss();
        // Verkleinerung is set to 0 beforehand, so the value checked can only come from
        // UebersichtAufbauen.
        Verkleinerung = 0;
        fenster().pic_0->setPicture(QImage(1203, 605, QImage::Format_RGB32));
        UebersichtAufbauen();
        QCOMPARE(Verkleinerung, V);
        QCOMPARE(fenster().pic_Alle->size(), UebersichtGroesse(QSize(1203, 605), V));
    }

    void uebersichtGroesse_data()
    {
        QTest::addColumn<QSize>("scan");
        QTest::addColumn<int>("V");
        QTest::addColumn<QSize>("erwartet");
        // Width and height are divided by V and rounded, with halves going to the even neighbour:
        // 1203 / 6 = 200.5 gives 200, 9 / 6 = 1.5 gives 2, and 3 / 6 = 0.5 gives 0. Other values
        // round to nearest, so 605 / 6 = 100.8 gives 101.
        QTest::newRow("200.5 rounds to 200") << QSize(1203, 605) << 6 << QSize(200, 101);
        QTest::newRow("2400 dpi example") << QSize(9600, 14000) << 6 << QSize(1600, 2333);
        QTest::newRow("3600 dpi") << QSize(9600, 14000) << 9 << QSize(1067, 1556);
        QTest::newRow("1200 dpi") << QSize(1203, 605) << 3 << QSize(401, 202);
        QTest::newRow("4800 dpi") << QSize(1203, 605) << 12 << QSize(100, 50);
        QTest::newRow("1.5 rounds to 2") << QSize(9, 3) << 6 << QSize(2, 0);
    }

    void uebersichtGroesse()
    {
        QFETCH(QSize, scan);
        QFETCH(int, V);
        QFETCH(QSize, erwartet);
        QCOMPARE(UebersichtGroesse(scan, V), erwartet);
    }

    void minimumFilter_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("Grayscale8") << int(QImage::Format_Grayscale8);
        QTest::newRow("Indexed8") << int(QImage::Format_Indexed8);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
    }

    void minimumFilter()
    {
        QFETCH(int, format);
        const bool grau = format == QImage::Format_Grayscale8;
        auto farbe = [grau](int r, int g, int b) { return grau ? qRgb(r, r, r) : qRgb(r, g, b); };
        // 8 x 6 at V 3: blocks of columns 0-2, 3-5, 6-7 (a partial block) and rows 0-2, 3-5.
        QImage bild(8, 6, QImage::Format_RGB32);
        bild.fill(farbe(220, 220, 220));
        for (int y = 0; y < 3; ++y)
            bild.setPixel(5, y, farbe(40, 40, 40));  // a 1-px vein in a block's last column
        bild.setPixel(1, 4, farbe(90, 90, 90));       // one dark pixel
        bild.setPixel(3, 4, farbe(200, 50, 50));
        bild.setPixel(4, 5, farbe(50, 200, 50));
        bild.setPixel(7, 5, farbe(10, 10, 10));       // in the partial edge block
        // Thresholding converts the few colours without dithering, so every format holds the same
        // values.
        const QImage scan = bild.convertToFormat(QImage::Format(format), Qt::AvoidDither | Qt::ThresholdDither);
        const QImage ueb = Verkleinern(scan, 3);
        // The overview is RGB32 whatever the input format.
        QCOMPARE(ueb.format(), QImage::Format_RGB32);
        QCOMPARE(ueb.size(), QSize(3, 2));
        QCOMPARE(ueb.pixel(0, 0), farbe(220, 220, 220));
        QCOMPARE(ueb.pixel(1, 0), farbe(40, 40, 40));
        QCOMPARE(ueb.pixel(2, 0), farbe(220, 220, 220));
        QCOMPARE(ueb.pixel(0, 1), farbe(90, 90, 90));
        // Block 1, 1 covers columns 3-5 and rows 3-5. Its two pixels (200, 50, 50) and (50, 200,
        // 50) give the channel minimums (50, 50, 50) in colour, and 50 in grey.
        QCOMPARE(ueb.pixel(1, 1), grau ? farbe(50, 50, 50) : qRgb(50, 50, 50));
        QCOMPARE(ueb.pixel(2, 1), farbe(10, 10, 10));
    }

    void minimumFilterTransparent()
    {
        // A transparent pixel counts as white, a half-transparent black one as mid grey.
        QImage bild(3, 3, QImage::Format_ARGB32);
        bild.fill(qRgba(0, 0, 0, 0));
        QCOMPARE(Verkleinern(bild, 3).pixel(0, 0), qRgb(255, 255, 255));
        bild.setPixel(1, 1, qRgba(0, 0, 0, 128));
        QCOMPARE(Verkleinern(bild, 3).pixel(0, 0), qRgb(127, 127, 127));
    }

    void minimumFilterInBaendern_data()
    {
        QTest::addColumn<int>("V");
        QTest::addColumn<int>("faeden");
        QTest::newRow("V 3 one thread") << 3 << 1;
        QTest::newRow("V 6 eight threads") << 6 << 8;
        QTest::newRow("V 9 three threads") << 9 << 3;
        QTest::newRow("V 12 five threads") << 12 << 5;
    }

    void minimumFilterInBaendern()
    {
        QFETCH(int, V);
        QFETCH(int, faeden);
        // Neither 613 nor 1201 is a multiple of any V, so bands and edges end in partial blocks.
        // The random pixels make every block minimum differ.
        QImage bild(613, 1201, QImage::Format_RGB32);
        quint32 z = 12345;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                z = z * 1103515245u + 12345u;
                bild.setPixel(x, y, 0xFF000000u | (z >> 8));
            }
        // The thread count must not change the result: every overview pixel is checked against the
        // single-threaded reference minimumImBlock.
        const QImage ueb = Verkleinern(bild, V, faeden);
        QCOMPARE(ueb.size(), UebersichtGroesse(bild.size(), V));
        for (int oy = 0; oy < ueb.height(); ++oy)
            for (int ox = 0; ox < ueb.width(); ++ox)
                if (ueb.pixel(ox, oy) != minimumImBlock(bild, ox * V, oy * V, V))
                    QFAIL(qPrintable(QStringLiteral("overview pixel %1,%2").arg(ox).arg(oy)));
    }

    // ---- BildLaden with the dialog: the history --------------------------------------------

    void historieFolge()
    {
        HG& hg = fenster();
        const QString a = schreibeBild(QStringLiteral("a.bmp"));
        // The first picture makes no entry.
        Dateidialog::Test::antworteDatei(a);
        // GrafikFeld[1] holds the current picture. Because it was empty, nothing moves into
        // GrafikFeld[2].
        BildLaden(true, true);
        QCOMPARE(GrafikFeld[1], a);
        QCOMPARE(BildDatei, a);
        QVERIFY(GrafikFeld[2].isEmpty());
        QCOMPARE(hg.pic_0->picture().size(), QSize(60, 40));
        QVERIFY(BildGeladen);
        QVERIFY(hg.men_Ansicht(0)->isChecked());
        QVERIFY(!hg.pic_Alle->isHidden());
        QCOMPARE(hinweis(), Texte::sMsgDrueckenLinkeMaustasteSchieben.trimmed());

        // Labels of the first picture, as the take-over stores them.
        zeilen(2);
        // Each labelled wing needs its row in the wing list; two rows and two positions give the
        // two items of the entry checked below.
        FluegelX[1] = 57;
        FluegelY[1] = 80;
        FluegelX[2] = 143;
        FluegelY[2] = 80;
        const QString b = schreibeBild(QStringLiteral("b.gif"));
        Dateidialog::Test::antworteDatei(b);
        BildLaden(true, true);
        // Loading b moves a's entry, with the labels of that moment, into GrafikFeld[2], and the
        // labels are reset to -1000.
        QCOMPARE(GrafikFeld[2], a + QStringLiteral(";001/57/80;002/143/80;"));
        QCOMPARE(GrafikFeld[1], b);
        QCOMPARE(FluegelX[1], -1000.0f);

        const QString c = schreibeBild(QStringLiteral("c.jpg"));
        const QString d = schreibeBild(QStringLiteral("d.bmp"));
        const QString e = schreibeBild(QStringLiteral("e.bmp"));
        // Only four slots exist: after pictures c, d and e, the oldest entry (a's) is gone.
        // Pictures without rows leave entries of only the path and ';'.
        for (const QString& p : {c, d, e}) {
            Dateidialog::Test::antworteDatei(p);
            BildLaden(true, true);
        }
        // The fifth picture dropped the first one.
        QCOMPARE(GrafikFeld[1], e);
        QCOMPARE(GrafikFeld[2], d + QLatin1Char(';'));
        QCOMPARE(GrafikFeld[3], c + QLatin1Char(';'));
        QCOMPARE(GrafikFeld[4], b + QLatin1Char(';'));
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void sanduhrBisDieUebersichtSteht()
    {
        // The overview is built under the hourglass; afterwards the pointer is normal again.
        bool sanduhrBeimAufbau = false;
        // The replacement records whether the hourglass is on while the overview is built.
        Naht::ersetze("UebersichtAufbauen", [&](const QVariantList&) {
            sanduhrBeimAufbau = Ablauf::IstSanduhr();
            return QVariant();
        });
        Dateidialog::Test::antworteDatei(schreibeBild(QStringLiteral("a.bmp")));
        BildLaden(true, true);
        QVERIFY(sanduhrBeimAufbau);
        QVERIFY(!Ablauf::IstSanduhr());
    }

    void dialogAbbrechenUndUnlesbar_data()
    {
        QTest::addColumn<QString>("antwort");  // "" = Cancel
        QTest::addColumn<int>("meldungen");
        QTest::newRow("Cancel") << "" << 0;
        QTest::newRow("a text file named .jpg") << "text.jpg" << 1;
        QTest::newRow("a folder") << "ordner" << 1;
        QTest::newRow("a truncated JPEG") << "abgeschnitten" << 1;
        QTest::newRow("a JPEG overwritten in the middle") << "ueberschrieben" << 1;
        QTest::newRow("a truncated BMP") << "bmp-abgeschnitten" << 1;
        QTest::newRow("a truncated GIF") << "gif-abgeschnitten" << 1;
        QTest::newRow("a JPEG of 20,000 empty scans") << "scans" << 1;
    }

    void dialogAbbrechenUndUnlesbar()
    {
        QFETCH(QString, antwort);
        QFETCH(int, meldungen);
        HG& hg = fenster();
        const QString a = schreibeBild(QStringLiteral("a.bmp"));
        Dateidialog::Test::antworteDatei(a);
        BildLaden(true, true);
        FluegelX[1] = 57;
        FluegelY[1] = 80;
        // A good load followed by labels and an older entry makes a state that the failed load
        // must leave untouched.
        GrafikFeld[2] = QStringLiteral("alt;001/1/2;");
        const QImage vorher = hg.pic_0->picture();
        Meldung::Test::leeren();

        if (antwort.isEmpty()) {
            Dateidialog::Test::antworteDatei(std::nullopt);
        } else if (antwort == "ordner") {
            Dateidialog::Test::antworteDatei(bildOrdner());
        } else if (antwort == "abgeschnitten" || antwort == "ueberschrieben") {
            const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("fluegel.jpg"));
            Testumgebung::schreibeDatei(pfad, beschaedigt(rauschJpeg(400, 300, false), antwort));
            Dateidialog::Test::antworteDatei(pfad);
        } else if (antwort == "scans") {
            const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("fluegel.jpg"));
            Testumgebung::schreibeDatei(pfad, Testbilder::vieleScans(QSize(4961, 3508), 20000));
            Dateidialog::Test::antworteDatei(pfad);
        } else if (antwort.endsWith(QLatin1String("-abgeschnitten"))) {
            // The first three letters of the answer give the suffix, bmp or gif, and the file
            // holds the first half of the picture.
            const QString pfad = QDir(bildOrdner()).filePath(QStringLiteral("fluegel.") + antwort.left(3));
            QImage bild(300, 200, QImage::Format_RGB32);
            bild.fill(QColor(90, 80, 70));
            const QByteArray ganz = antwort.startsWith(QLatin1String("gif")) ? gifAus(bild) : bmpAus(bild);
            Testumgebung::schreibeDatei(pfad, ganz.left(ganz.size() / 2));
            Dateidialog::Test::antworteDatei(pfad);
        } else {
            const QString pfad = QDir(bildOrdner()).filePath(antwort);
            Testumgebung::schreibeDatei(pfad, "kein Bild");
            Dateidialog::Test::antworteDatei(pfad);
        }
        BildLaden(true, true);
        QCOMPARE(GrafikFeld[1], a);
        QCOMPARE(GrafikFeld[2], QStringLiteral("alt;001/1/2;"));
        QCOMPARE(BildDatei, a);
        QCOMPARE(FluegelX[1], 57.0f);
        // Comparing the data pointers shows that the very same picture buffer stays in place, not
        // merely an equal picture.
        QVERIFY(hg.pic_0->picture().constBits() == vorher.constBits());
        QCOMPARE(hinweis(), Texte::sMsgKlickenMenueDateiBefehl.trimmed());
        const auto protokoll = Meldung::Test::protokoll();
        QCOMPARE(protokoll.size(), meldungen);
        if (meldungen) {
            // Every kind of unreadable file gives this one information message; Cancel gives none.
            QCOMPARE(protokoll[0].text, QStringLiteral("Die Bilddatei wurde nicht gefunden."));
            QCOMPARE(protokoll[0].titel, QStringLiteral("Bild laden"));
            QCOMPARE(int(protokoll[0].symbol), int(Meldung::Symbol::Information));
        }
        QVERIFY(!Ablauf::IstSanduhr());
    }

    void dialogAngaben_data()
    {
        QTest::addColumn<QString>("arbeit");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("filter");
        QTest::newRow("German, working folder") << "/daten/fluegel" << 0
            << "Alle Bild-Dateien (*.bmp *.BMP *.gif *.GIF *.jpg *.JPG *.jpeg *.JPEG);;Bitmap-Dateien (*.bmp *.BMP);;"
               "GIF-Dateien (*.gif *.GIF);;JPEG-Dateien (*.jpg *.JPG *.jpeg *.JPEG)";
        QTest::newRow("English, blank folder") << "   " << 1
            << "All picture files (*.bmp *.BMP *.gif *.GIF *.jpg *.JPG *.jpeg *.JPEG);;Bitmap files (*.bmp *.BMP);;"
               "GIF files (*.gif *.GIF);;JPEG files  (*.jpg *.JPG *.jpeg *.JPEG)";
    }

    void dialogAngaben()
    {
        QFETCH(QString, arbeit);
        QFETCH(int, sprache);
        QFETCH(QString, filter);
        Texte::SprachtabelleFuellen(sprache);
        Optionen::Form().txt_Arbeit(1)->setText(arbeit);
        Dateidialog::Test::antworteDatei(std::nullopt);
        BildLaden(true, true);
        // A working folder of blanks counts as none, and the dialog then opens in the home folder.
        const QString ordner = arbeit.trimmed().isEmpty() ? Pfade::heimOrdner() : arbeit;
        // The protocol entry holds the dialog title, the start folder and the filter, which is
        // compared character for character with the text table.
        QCOMPARE(Dateidialog::Test::protokoll(),
                 QStringList{QStringLiteral("oeffnen|%1|%2|%3").arg(Texte::sBildLadenTitel, ordner, filter)});
    }

    void leerzeichenInGrafikFeld1()
    {
        // An examination stored without a picture holds a single blank, which counts as a picture.
        GrafikFeld[1] = QStringLiteral(" ");
        BildDatei.clear();
        Dateidialog::Test::antworteDatei(schreibeBild(QStringLiteral("a.bmp")));
        BildLaden(true, true);
        // The blank counts as a picture, and its history entry holds only the separator.
        QCOMPARE(GrafikFeld[2], QStringLiteral(";"));
    }

    // ---- BildLaden without the dialog ----------------------------------------------------

    void ohneDialogFehlt_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("nurErgebnis");
        QTest::newRow("missing file") << "fehlt.bmp" << false;
        QTest::newRow("empty BildDatei") << "" << false;
        QTest::newRow("missing, imported results only") << "fehlt.bmp" << true;
    }

    void ohneDialogFehlt()
    {
        QFETCH(QString, datei);
        QFETCH(bool, nurErgebnis);
        HG& hg = fenster();
        BildDatei = schreibeBild(QStringLiteral("a.bmp"));
        GrafikFeld[1] = BildDatei;
        // The first argument false loads BildDatei without the dialog; this first load must
        // succeed.
        BildLaden(false, true);
        QVERIFY(!hg.pic_0->picture().isNull());
        // A label is set so that the check below shows the failed load resetting it.
        FluegelX[3] = 12;

        MerkmaleNurErgebnis = nurErgebnis;
        BildDatei = datei.isEmpty() ? QString() : QDir(bildOrdner()).filePath(datei);
        BildLaden(false, true);
        QVERIFY(hg.pic_0->picture().isNull());
        // The message about the missing file is given unless only imported results are shown
        // (MerkmaleNurErgebnis).
        QCOMPARE(Meldung::Test::protokoll().size(), nurErgebnis ? 0 : 1);
        if (!nurErgebnis)
            QCOMPARE(Meldung::Test::protokoll()[0].text, Texte::sMsgDieBilddateiNichtGefunden);
        QCOMPARE(FluegelX[3], -1000.0f);
        QCOMPARE(hg.pic_Alle->size(), QSize(0, 0));
        QVERIFY(hg.men_Ansicht(0)->isChecked());
        QVERIFY(!hg.pic_Alle->isHidden());
    }

    // ---- overview: reduction on screen, scroll bars, labels -----------------------------

    void uebersichtZeigtDunkleAdern()
    {
        // A 1-px vein on a light scan stays dark in the overview at every reduction.
        QImage scan(1200, 600, QImage::Format_RGB32);
        scan.fill(qRgb(230, 225, 210));
        for (int y = 0; y < scan.height(); ++y)
            scan.setPixel(611, y, qRgb(60, 40, 30));
        for (int scann = 0; scann <= 3; ++scann) {
            scannSetzen(QString::number(scann));
            fenster().pic_0->setPicture(scan);
            UebersichtAufbauen();
            // Scann 0 to 3 give V 3, 6, 9 and 12.
            const int V = 3 * (scann + 1);
            const QImage ueb = fenster().pic_Alle->image();
            QCOMPARE(ueb.size(), UebersichtGroesse(scan.size(), V));
            QCOMPARE(ueb.pixel(611 / V, ueb.height() / 2), qRgb(60, 40, 30));
            QCOMPARE(ueb.pixel(611 / V + 1, ueb.height() / 2), qRgb(230, 225, 210));
        }
    }

    void scrollAufteilung_data()
    {
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<QSize>("uebersicht");
        QTest::addColumn<QString>("balken");  // "", "v", "h", "vh"
        QTest::addColumn<int>("A");
        QTest::addColumn<int>("B");
        QTest::addColumn<QList<int>>("senkrecht");   // max, large, small
        QTest::addColumn<QList<int>>("waagerecht");
        QTest::addColumn<QRect>("ecke");
        // Bars 17 wide/high, 4 px of room.
        QTest::newRow("none") << QSize(700, 500) << QSize(600, 400) << "" << 0 << 0 << QList<int>{400, 0, 0}
                              << QList<int>{600, 0, 0} << QRect();
        QTest::newRow("exactly fits") << QSize(700, 500) << QSize(696, 496) << "" << 0 << 0 << QList<int>{496, 0, 0}
                                      << QList<int>{696, 0, 0} << QRect();
        // The vertical bar alone: A = 500 - 4 = 496 and B = 700 - 4 - 17 = 679. Its maximum is
        // 2333 - 496 = 1837, its steps are A / 2 = 248 and A / 4 = 124, and the horizontal steps
        // are 679 / 2 and 679 / 4 rounded, 340 and 170.
        QTest::newRow("vertical only") << QSize(700, 500) << QSize(600, 2333) << "v" << 496 << 679
                                       << QList<int>{1837, 248, 124} << QList<int>{0, 340, 170} << QRect();
        QTest::newRow("horizontal only") << QSize(700, 500) << QSize(1600, 400) << "h" << 479 << 696
                                         << QList<int>{0, 240, 120} << QList<int>{904, 348, 174} << QRect();
        // Both bars take their room: A = 479, B = 679, maximums 2333 - 479 = 1854 and 1600 - 679 =
        // 921. The corner square sits at 679, 479.
        QTest::newRow("both") << QSize(700, 500) << QSize(1600, 2333) << "vh" << 479 << 679
                              << QList<int>{1854, 240, 120} << QList<int>{921, 340, 170} << QRect(679, 479, 17, 17);
        // Each bar by itself: the horizontal bar would make room short, but is not shown.
        QTest::newRow("vertical, width fits") << QSize(700, 500) << QSize(690, 600) << "v" << 496 << 679
                                              << QList<int>{104, 248, 124} << QList<int>{11, 340, 170} << QRect();
        QTest::newRow("A 606: steps 303 and 152") << QSize(700, 610) << QSize(600, 2333) << "v" << 606 << 679
                                                  << QList<int>{1727, 303, 152} << QList<int>{0, 340, 170} << QRect();
    }

    void scrollAufteilung()
    {
        QFETCH(QSize, flaeche);
        QFETCH(QSize, uebersicht);
        QFETCH(QString, balken);
        QFETCH(int, A);
        QFETCH(int, B);
        QFETCH(QList<int>, senkrecht);
        QFETCH(QList<int>, waagerecht);
        QFETCH(QRect, ecke);
        // Arguments: bar width 17, bar height 17 and the 4-pixel room.
        const Scrollaufteilung a = ScrollbalkenAufteilen(flaeche, uebersicht, 17, 17, 4);
        QCOMPARE(a.senkrecht, balken.contains('v'));
        QCOMPARE(a.waagerecht, balken.contains('h'));
        QCOMPARE(a.A, A);
        QCOMPARE(a.B, B);
        QCOMPARE((QList<int>{a.senkrechtMax, a.senkrechtGross, a.senkrechtKlein}), senkrecht);
        QCOMPARE((QList<int>{a.waagerechtMax, a.waagerechtGross, a.waagerechtKlein}), waagerecht);
        QCOMPARE(a.ecke, ecke);
        // The vertical bar lies right of the overview at x B and is A high; the horizontal one
        // lies below it at y A and is B wide.
        if (a.senkrecht)
            QCOMPARE(a.senkrechtGeometrie, QRect(B, 0, 17, A));
        if (a.waagerecht)
            QCOMPARE(a.waagerechtGeometrie, QRect(0, A, B, 17));
    }

    void scrollbalkenImFenster()
    {
        HG& hg = fenster();
        GrafikFeld[1] = QStringLiteral("scan.jpg");
        hg.resize(1000, 700);
        QTest::qWait(20);
        // A large overview: both bars; scrolling moves it and redraws nothing.
        hg.pic_0->setPicture(QImage(6000, 6000, QImage::Format_RGB32));
        scannSetzen(QStringLiteral("0"));
        UebersichtAufbauen();
        AnsichtEinstellen(QStringLiteral("Alle"));
        QVERIFY(!hg.VScroll->isHidden());
        QVERIFY(!hg.HScroll->isHidden());
        QVERIFY(!hg.pic_scroll->isHidden());
        // The vertical maximum is the overview height less the visible height, which is the
        // container height less the horizontal bar and the 4-pixel room.
        QCOMPARE(hg.VScroll->maximum(), 2000 - (hg.Container->height() - hg.HScroll->height() - 4));
        hg.VScroll->setValue(300);
        hg.HScroll->setValue(120);
        // Scrolling only moves the overview widget, by the negated bar values.
        QCOMPARE(hg.pic_Alle->pos(), QPoint(-120, -300));
        // A resize keeps the scrolled place.
        hg.resize(1100, 760);
        QTest::qWait(20);
        QCOMPARE(hg.VScroll->value(), 300);
        QCOMPARE(hg.pic_Alle->pos(), QPoint(-120, -300));
        // A small overview built afterwards shows no bars and sits at (0, 0).
        hg.pic_0->setPicture(QImage(300, 240, QImage::Format_RGB32));
        UebersichtAufbauen();
        QVERIFY(hg.VScroll->isHidden());
        QVERIFY(hg.HScroll->isHidden());
        QVERIFY(hg.pic_scroll->isHidden());
        QCOMPARE(hg.VScroll->value(), 0);
        QCOMPARE(hg.pic_Alle->pos(), QPoint(0, 0));
    }

    // The overview stays between its scroll bars: neither the bars' corner, nor the room beyond
    // the bars, nor the hint line below show any of it, before or after scrolling.
    void uebersichtBleibtInIhremFeld()
    {
        HG& hg = fenster();
        hg.resize(Zahlen::twipsZuPixel(15240, Steuer::dpi()),
                  Zahlen::twipsZuPixel(8805, Steuer::dpi()) + hg.menuBar()->sizeHint().height());
        QTest::qWait(20);
        GrafikFeld[1] = QStringLiteral("scan.jpg");
        QImage rot(6000, 6000, QImage::Format_RGB32);
        // The scan is pure red, so any red pixel in a window grab outside the overview's field
        // means the overview shows where it must not.
        rot.fill(qRgb(255, 0, 0));
        hg.pic_0->setPicture(rot);
        scannSetzen(QStringLiteral("0"));
        UebersichtAufbauen();
        AnsichtEinstellen(QStringLiteral("Alle"));
        QVERIFY(!hg.pic_scroll->isHidden());
        auto rotIn = [&hg](const QImage& bild, QWidget* w, const QRect& r) {
            // Maps the widget rectangle into window coordinates and counts the red grab pixels
            // inside it, skipping any outside the grab.
            const QRect imFenster(w->mapTo(&hg, r.topLeft()), r.size());
            int n = 0;
            for (int y = imFenster.top(); y <= imFenster.bottom(); ++y)
                for (int x = imFenster.left(); x <= imFenster.right(); ++x)
                    if (bild.rect().contains(x, y) && bild.pixel(x, y) == qRgb(255, 0, 0))
                        ++n;
            return n;
        };
        // Two passes: before scrolling, and after scrolling to the bottom and halfway across.
        for (int schritt = 0; schritt < 2; ++schritt) {
            const QImage bild = hg.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(rotIn(bild, hg.lab_H, hg.lab_H->rect()), 0);
            QCOMPARE(rotIn(bild, hg.pic_scroll, hg.pic_scroll->rect()), 0);
            QCOMPARE(rotIn(bild, hg.VScroll, hg.VScroll->rect()), 0);
            QCOMPARE(rotIn(bild, hg.HScroll, hg.HScroll->rect()), 0);
            // Right of the vertical bar and below the horizontal one.
            const QRect c = hg.Container->rect();
            const int rechts = hg.VScroll->geometry().right() + 1;
            const int unten = hg.HScroll->geometry().bottom() + 1;
            QCOMPARE(rotIn(bild, hg.Container, QRect(rechts, 0, c.width() - rechts, c.height())), 0);
            QCOMPARE(rotIn(bild, hg.Container, QRect(0, unten, c.width(), c.height() - unten)), 0);
            // The overview itself shows.
            QVERIFY(rotIn(bild, hg.Container, QRect(10, 10, 20, 20)) == 400);
            hg.VScroll->setValue(hg.VScroll->maximum());
            hg.HScroll->setValue(hg.HScroll->maximum() / 2);
        }
    }

    void fluegelnummern()
    {
        HG& hg = fenster();
        QImage scan(1500, 900, QImage::Format_RGB32);
        scan.fill(Qt::white);
        hg.pic_0->setPicture(scan);
        scannSetzen(QStringLiteral("0"));
        UebersichtAufbauen();
        FluegelNr = 3;
        FluegelX[3] = 100;
        FluegelY[3] = 50;
        FluegelX[1] = 20;
        FluegelY[1] = -4;   // partly above the picture
        // Wing 2 at -1000 has no label and must draw nothing.
        FluegelX[2] = -1000;
        FluegelnummernZeichnen();
        Bildfeld& p = *hg.pic_Alle;
        QImage bild = p.image();
        QVERIFY(Testumgebung::blaueImBereich(bild, QRect(100, 50, 60, 12)) > 0);
        QCOMPARE(Testumgebung::blaueImBereich(bild, QRect(0, 0, 500, 48)) > 0, true);  // wing 1 at y -4
        QCOMPARE(Testumgebung::blaueImBereich(bild, QRect(95, 30, 80, 19)), 0);       // nothing above wing 3's label
        // The section rectangle lies on the transient layer: clearing it keeps the labels.
        p.setAutoRedraw(false);
        p.Line(200, 200, 260, 240, 0xC00000, true);
        p.Cls();
        QCOMPARE(p.image(), bild);
        // A new build drops the old labels; only wings 1 to FluegelNr are drawn.
        UebersichtAufbauen();
        FluegelNr = 1;
        FluegelnummernZeichnen();
        QCOMPARE(Testumgebung::blaueImBereich(p.image(), QRect(100, 50, 60, 20)), 0);
        QVERIFY(Testumgebung::blaueImBereich(p.image(), QRect(0, 0, 100, 12)) > 0);
    }

    void fluegelnummernTextUndFarbe()
    {
        Bildfeld ziel;
        ziel.resize(200, 60);
        QImage scan(600, 180, QImage::Format_RGB32);
        scan.fill(Qt::white);
        // Drawing a 600 x 180 scan at V 3 into the 200 x 60 target must leave the target's size
        // unchanged.
        UebersichtZeichnen(ziel, scan, 3);
        QCOMPARE(ziel.size(), QSize(200, 60));
        HG& hg = fenster();
        hg.pic_0->setPicture(scan);
        UebersichtAufbauen();
        // Draws the label of wing 7 at x 10 with its top at y 20.
        FluegelnummerDrucken(7, 10, 20);
        const QImage bild = hg.pic_Alle->image();
        // Dark blue (&HC00000 is blue, not red), starting a few pixels below the given top.
        int erste = -1;
        for (int y = 0; y < bild.height() && erste < 0; ++y)
            if (Testumgebung::blaueImBereich(bild, QRect(0, y, bild.width(), 1)) > 0)
                erste = y;
        QVERIFY2(erste >= 20 && erste <= 26, qPrintable(QString::number(erste)));
        // The width of "Flügel 7" in this font is the lower bound, which a label with the
        // three-digit number must exceed.
        const QFontMetrics fm(QFont(QStringLiteral("MS Sans Serif"), 8));
        QVERIFY(Testumgebung::blaueImBereich(bild, QRect(10, 20, 200, 20)) > 20);
        // Finds the rightmost column with any blue pixel in the label's 20-pixel band, which marks
        // where the label text ends.
        int rechts = 0;
        for (int x = 0; x < bild.width(); ++x)
            if (Testumgebung::blaueImBereich(bild, QRect(x, 20, 1, 20)) > 0)
                rechts = x;
        // "Flügel 007" is wider than "Flügel 7".
        QVERIFY(rechts - 10 > fm.horizontalAdvance(QStringLiteral("Flügel 7")));
    }
};

ALARIX_TEST_MAIN(TestBild)
#include "tst_bild.moc"
