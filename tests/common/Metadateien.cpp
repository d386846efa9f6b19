/*
 * Writes EMF and WMF metafiles as raw little-endian bytes for tests, and builds SVG text for the
 * same use. Emf and Wmf are builders: each drawing call appends one or more records to m_records
 * and updates counters (records, object handles, largest record, drawn area). bytes() then
 * prepends a header computed from those counters and appends the end-of-file record, so it must
 * come after all drawing calls. beispiel() and feindlich() build named fixtures on demand from
 * hashes of lambdas. The free functions build larger stress files, mostly on an A4 page or a 40 x
 * 20 mm frame.
 */
#include "tests/common/Metadateien.h"

#include <QBuffer>
#include <QHash>
#include <QtEndian>

#include <cmath>
#include <functional>

namespace Metadateien {

namespace {
// Appends the low 16 bits, least significant byte first. Higher bits are dropped, so u16(b,
// 0x12345) writes 0x45, 0x23.
void u16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

// Two u16 halves, low half first, giving one 32-bit little-endian value.
void u32(QByteArray& b, quint32 v)
{
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}

// Left, top, right, bottom as four 32-bit values; negative ints go in as two's complement.
void rechteck32(QByteArray& b, int l, int o, int r, int u)
{
    for (int v : {l, o, r, u})
        u32(b, quint32(v));
}

// Overwrites four bytes that must already exist at pos.
void setze32(QByteArray& b, int pos, quint32 v)
{
    qToLittleEndian(v, b.data() + pos);
}

// BITMAPINFOHEADER and bottom-up 24-bit rows of the picture.
QByteArray dib(const QImage& bild, QByteArray& bits)
{
    // Converting to RGB888 lets every pixel be read with pixel() in one layout, whatever the
    // source format.
    const QImage b = bild.convertToFormat(QImage::Format_RGB888);
    QByteArray kopf;
    u32(kopf, 40);
    u32(kopf, quint32(b.width()));
    // A positive height marks the rows as bottom-up, which is why the row loop below starts at the
    // last row.
    u32(kopf, quint32(b.height()));
    u16(kopf, 1);
    // One plane, 24 bits per pixel. The six zero fields that follow leave compression, sizes and
    // colour counts unset.
    u16(kopf, 24);
    for (int i = 0; i < 6; ++i)
        u32(kopf, 0);
    for (int y = b.height() - 1; y >= 0; --y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            // Each pixel is written as blue, green, red.
            bits.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p)));
        }
        // Pads each row to four bytes: a 3-pixel row of 9 bytes gets 3 zeros. Using the total size
        // works because bits starts empty and every earlier row is already aligned.
        while (bits.size() % 4)
            bits.append('\0');
    }
    return kopf;
}
}  // namespace

// ---- EMF -------------------------------------------------------------------------------------

Emf::Emf(const QRect& rahmen, int pixelJeMm) : m_rahmen(rahmen), m_pixelJeMm(pixelJeMm) {}

// Each record is its type, then its total size including these 8 bytes, then the data. m_anzahl
// counts the records for the header.
void Emf::record(quint32 typ, const QByteArray& daten)
{
    u32(m_records, typ);
    u32(m_records, quint32(8 + daten.size()));
    m_records.append(daten);
    ++m_anzahl;
}

void Emf::drawn(int links, int oben, int rechts, int unten)
{
    // Adds the area with exclusive right and bottom made inclusive: (0, 0, 400, 200) adds pixels
    // 0..399 by 0..199. bytes() uses the union as bounds unless grenzen() was called.
    m_gezeichnet |= QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

// Creates a solid brush under the next free handle and selects it. It then selects the stock null
// pen so no outline is drawn, and fills the rectangle. Every call uses a new handle, and the
// handle count goes into the header.
Emf& Emf::flaeche(int links, int oben, int rechts, int unten, quint32 farbe)
{
    QByteArray pinsel;
    u32(pinsel, quint32(m_handles));
    u32(pinsel, 0);   // BS_SOLID
    u32(pinsel, farbe);
    u32(pinsel, 0);
    record(39, pinsel);   // EMR_CREATEBRUSHINDIRECT
    QByteArray wahl;
    u32(wahl, quint32(m_handles));
    record(37, wahl);     // EMR_SELECTOBJECT
    QByteArray stift;
    u32(stift, 0x80000008);   // NULL_PEN
    record(37, stift);
    QByteArray r;
    rechteck32(r, links, oben, rechts, unten);
    record(43, r);        // EMR_RECTANGLE
    ++m_handles;
    drawn(links, oben, rechts, unten);
    return *this;
}

// Clips do not change the drawn area, so parts that are clipped away still count towards the
// bounds.
Emf& Emf::clip(int links, int oben, int rechts, int unten)
{
    QByteArray r;
    rechteck32(r, links, oben, rechts, unten);
    record(30, r);   // EMR_INTERSECTCLIPRECT
    return *this;
}

Emf& Emf::bitmap(int links, int oben, int rechts, int unten, const QImage& bild)
{
    QByteArray bits;
    const QByteArray kopf = dib(bild, bits);
    // For an uncompressed picture, the padded rows are the whole pixel data, so their length is
    // passed.
    stretchDibits(links, oben, rechts, unten, bild.size(), kopf, bits, int(bits.size()));
    return *this;
}

void Emf::stretchDibits(int links, int oben, int rechts, int unten, const QSize& pixel, const QByteArray& kopf,
                        const QByteArray& bits, int bitsLaenge)
{
    // Bounds, destination origin, source origin and size, offsets to the header and pixels inside
    // this record, usage and raster operation, then the destination size.
    QByteArray d;
    rechteck32(d, links, oben, rechts - 1, unten - 1);   // rclBounds
    for (int v : {links, oben, 0, 0, pixel.width(), pixel.height()})
        u32(d, quint32(v));
    // Offsets count from the record start: 8 bytes of type and size plus 72 fixed bytes, so the
    // header starts at 80 and the pixels right after it.
    const int vorne = 8 + 72;   // record head and the fixed part
    u32(d, quint32(vorne));                     // offBmiSrc
    u32(d, quint32(kopf.size()));               // cbBmiSrc
    u32(d, quint32(vorne + kopf.size()));       // offBitsSrc
    u32(d, quint32(bitsLaenge));                // cbBitsSrc
    u32(d, 0);                                  // DIB_RGB_COLORS
    u32(d, 0x00CC0020);                         // SRCCOPY
    // The destination size is the exclusive extent: 400 x 200 for (0, 0, 400, 200).
    u32(d, quint32(rechts - links));
    u32(d, quint32(unten - oben));
    record(81, d + kopf + bits);   // EMR_STRETCHDIBITS
    drawn(links, oben, rechts, unten);
}

Emf& Emf::grenzen(int links, int oben, int rechts, int unten)
{
    // Sets the header bounds outright, and bytes() then ignores the drawn area. Right and bottom
    // are stored as given, inclusive.
    m_grenzen = QRect(QPoint(links, oben), QPoint(rechts, unten));
    return *this;
}

Emf& Emf::schrift(const QString& name, int hoehe)
{
    return schrift(name, hoehe, 400, false);
}

Emf& Emf::schrift(const QString& name, int hoehe, int gewicht, bool kursiv)
{
    QByteArray d;
    u32(d, quint32(m_handles));
    u32(d, quint32(-hoehe));   // the character height
    for (quint32 v : {0u, 0u, 0u, quint32(gewicht)})
        u32(d, v);
    // The first of these eight bytes is the italic flag, which the next line sets from kursiv.
    d.append(QByteArray("\0\0\0\1\0\0\0\0", 8));   // DEFAULT_CHARSET
    d[d.size() - 8] = char(kursiv);
    // The face name has 32 UTF-16 units. At most 31 are copied so a zero always ends it; a
    // 40-character name is cut to 31.
    QList<quint16> gesicht(32, 0);
    for (int i = 0; i < qMin(31, int(name.size())); ++i)
        gesicht[i] = name[i].unicode();
    for (quint16 e : gesicht)
        u16(d, e);
    record(82, d);   // EMR_EXTCREATEFONTINDIRECTW
    QByteArray wahl;
    // The handle is read after the create record has used it, then counted up for the next object.
    u32(wahl, quint32(m_handles++));
    record(37, wahl);
    QByteArray schwarz;
    u32(schwarz, 0);
    record(24, schwarz);   // EMR_SETTEXTCOLOR
    QByteArray durchsichtig;
    u32(durchsichtig, 1);
    record(18, durchsichtig);   // EMR_SETBKMODE
    return *this;
}

namespace {
// EMR_EXTTEXTOUTA/W after the record head: bounds, mode, scales, EMRTEXT, the string, the advances.
QByteArray textRecord(int x, int y, const QByteArray& zeichen, int anzahl, int hoehe)
{
    // Every advance is 6/10 of the height: 40 gives 24 per character, and the bounds span the
    // count times that.
    const int breite = hoehe * 6 / 10;
    QByteArray d;
    rechteck32(d, x, y, x + anzahl * breite, y + hoehe);
    u32(d, 1);   // GM_COMPATIBLE
    u32(d, 0);
    u32(d, 0);
    QByteArray text = zeichen;
    // Pads the string to four bytes so the advances after it stay aligned.
    while (text.size() % 4)
        text.append('\0');
    // Reference point, count, string offset, options, an empty rectangle, and the advances' offset
    // after the padded string. The offset 76 is the 8-byte record head plus the 68 bytes written
    // before the string.
    for (int v : {x, y, anzahl, 76, 0, 0, 0, 0, 0, 76 + int(text.size())})
        u32(d, quint32(v));
    d.append(text);
    for (int i = 0; i < anzahl; ++i)
        u32(d, quint32(breite));
    return d;
}
}  // namespace

// Each unit is written as one UTF-16 code unit, so noncharacters and lone surrogates pass into the
// record unchanged.
Emf& Emf::text(int x, int y, const QList<quint16>& einheiten, int hoehe)
{
    QByteArray zeichen;
    for (quint16 e : einheiten)
        u16(zeichen, e);
    record(84, textRecord(x, y, zeichen, int(einheiten.size()), hoehe));
    // The drawn area takes each unit as hoehe wide, which is wider than the advance written in the
    // record.
    drawn(x, y, x + int(einheiten.size()) * hoehe, y + hoehe);
    return *this;
}

Emf& Emf::text(int x, int y, const QString& text, int hoehe)
{
    QList<quint16> einheiten;
    // Goes by QChar, so a character outside the basic plane gives two units.
    for (QChar c : text)
        einheiten.append(c.unicode());
    return this->text(x, y, einheiten, hoehe);
}

Emf& Emf::textAnsi(int x, int y, const QByteArray& bytes, int hoehe)
{
    // The one-byte-per-character form, in the same layout as the wide one.
    record(83, textRecord(x, y, bytes, int(bytes.size()), hoehe));
    drawn(x, y, x + int(bytes.size()) * hoehe, y + hoehe);
    return *this;
}

// The first area selects the brush, and each further rectangle reuses it as a bare rectangle
// record. The squares are 2 x 2 on a 4-pixel grid, 100 per row and 50 rows before positions
// repeat, so i = 5000 lands where i = 0 does.
Emf& Emf::rechtecke(int anzahl, quint32 farbe)
{
    flaeche(0, 0, 2, 2, farbe);
    for (int i = 1; i < anzahl; ++i) {
        const int x = (i % 100) * 4, y = (i / 100) % 50 * 4;
        QByteArray r;
        rechteck32(r, x, y, x + 2, y + 2);
        record(43, r);   // EMR_RECTANGLE
        drawn(x, y, x + 2, y + 2);
    }
    return *this;
}

namespace {
// The data of EMR_POLYGON16 and EMR_POLYLINE16: bounds, count and the points; r gets the bounds.
QByteArray punkte16(const QList<QPoint>& punkte, QRect& r)
{
    // Each point adds a 1 x 1 rectangle, so r ends inclusive around all points; an empty list
    // leaves r a default QRect.
    for (const QPoint& p : punkte)
        r |= QRect(p, QSize(1, 1));
    QByteArray d;
    rechteck32(d, r.left(), r.top(), r.right(), r.bottom());
    u32(d, quint32(punkte.size()));
    for (const QPoint& p : punkte) {
        // Coordinates are cut to 16 bits: 70000 is written as 4464, and -1 as 0xFFFF.
        u16(d, quint32(p.x()) & 0xFFFF);
        u16(d, quint32(p.y()) & 0xFFFF);
    }
    while (d.size() % 4)
        d.append('\0');
    return d;
}
}  // namespace

Emf& Emf::vieleck(const QList<QPoint>& punkte)
{
    QRect r;
    record(86, punkte16(punkte, r));   // EMR_POLYGON16
    // Turns the inclusive bounds back into the exclusive ends that drawn expects.
    drawn(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return *this;
}

Emf& Emf::linienzug(const QList<QPoint>& punkte)
{
    // linienzugImStift draws with whatever pen is selected, so the stock black pen is chosen
    // first.
    QByteArray stift;
    u32(stift, 0x80000007);   // BLACK_PEN
    record(37, stift);        // EMR_SELECTOBJECT
    return linienzugImStift(punkte);
}

Emf& Emf::fuellen(int anzahl)
{
    QByteArray modus;
    u32(modus, 1);
    for (int i = 0; i < anzahl; ++i)
        record(18, modus);   // EMR_SETBKMODE
    return *this;
}

// A geometric pen of the given width with the style flags (join, end cap), made under the next
// handle and selected at once.
Emf& Emf::stift(int breite, quint32 stil)
{
    QByteArray d;
    u32(d, quint32(m_handles));
    for (int i = 0; i < 4; ++i)
        u32(d, 0);   // no brush picture
    u32(d, 0x10000 | stil);   // PS_GEOMETRIC
    u32(d, quint32(breite));
    u32(d, 0);   // BS_SOLID
    u32(d, 0);   // black
    u32(d, 0);
    u32(d, 0);   // no style entries
    record(95, d);   // EMR_EXTCREATEPEN
    QByteArray wahl;
    u32(wahl, quint32(m_handles++));
    record(37, wahl);   // EMR_SELECTOBJECT
    return *this;
}

Emf& Emf::geraeteDpi(int dpi)
{
    m_dpi = dpi;
    return *this;
}

Emf& Emf::kosmetischerStift(quint32 stil, int breite)
{
    QByteArray d;
    u32(d, quint32(m_handles));
    u32(d, stil);
    u32(d, quint32(breite));
    u32(d, 0);
    u32(d, 0);   // black
    record(38, d);   // EMR_CREATEPEN
    QByteArray wahl;
    u32(wahl, quint32(m_handles++));
    record(37, wahl);   // EMR_SELECTOBJECT
    return *this;
}

// Uses the pen selected last, so stift() or kosmetischerStift() must come first for a pen of your
// own.
Emf& Emf::linienzugImStift(const QList<QPoint>& punkte)
{
    QRect r;
    record(87, punkte16(punkte, r));   // EMR_POLYLINE16
    drawn(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return *this;
}

Emf& Emf::pngBitmap(int links, int oben, int rechts, int unten, const QByteArray& png, const QSize& groesse)
{
    komprimiertesBitmap(links, oben, rechts, unten, png, groesse, 5);   // BI_PNG
    return *this;
}

Emf& Emf::jpegBitmap(int links, int oben, int rechts, int unten, const QByteArray& jpeg, const QSize& groesse)
{
    komprimiertesBitmap(links, oben, rechts, unten, jpeg, groesse, 4);   // BI_JPEG
    return *this;
}

// The header has zero bits per pixel, the compression code, and the file size as image size. The
// file goes in as the pixels, padded to four bytes, while cbBitsSrc keeps the unpadded length.
void Emf::komprimiertesBitmap(int links, int oben, int rechts, int unten, const QByteArray& datei, const QSize& groesse,
                              quint32 kompression)
{
    QByteArray kopf;
    u32(kopf, 40);
    u32(kopf, quint32(groesse.width()));
    u32(kopf, quint32(-groesse.height()));   // top-down, as the file is
    u16(kopf, 1);
    u16(kopf, 0);
    u32(kopf, kompression);
    u32(kopf, quint32(datei.size()));
    for (int i = 0; i < 4; ++i)
        u32(kopf, 0);
    QByteArray bits = datei;
    while (bits.size() % 4)
        bits.append('\0');
    stretchDibits(links, oben, rechts, unten, groesse, kopf, bits, int(datei.size()));
}

// One type byte per point follows the points: move-to for the first, line-to for the rest, padded
// to four bytes. Unlike the other shapes, this leaves the drawn area unchanged.
Emf& Emf::polydraw(const QList<QPoint>& punkte)
{
    QRect r;
    QByteArray d = punkte16(punkte, r);
    for (qsizetype i = 0; i < punkte.size(); ++i)
        d.append(char(i == 0 ? 6 : 2));   // PT_MOVETO, PT_LINETO
    while (d.size() % 4)
        d.append('\0');
    record(92, d);   // EMR_POLYDRAW16
    return *this;
}

// Appends any record type with the given data, for records that have no call of their own.
Emf& Emf::roh(quint32 typ, const QByteArray& daten)
{
    record(typ, daten);
    return *this;
}

// The header is built last because it needs the final counts. The total size is patched at offset
// 48 once header, records and EOF are joined.
QByteArray Emf::bytes() const
{
    // The closing 20-byte record: no palette entries, palette offset 16, and the size repeated at
    // its end.
    QByteArray eof;
    u32(eof, 14);
    u32(eof, 20);
    u32(eof, 0);
    u32(eof, 16);
    u32(eof, 20);
    QByteArray k;
    // Without grenzen(), the bounds are the union of all drawn areas. A file with nothing drawn
    // gets a default QRect, written as 0, 0, -1, -1.
    const QRect g = m_grenzen.isNull() ? m_gezeichnet : m_grenzen;
    u32(k, 1);
    // 88 is the size of the header written here: 8 bytes of type and size and 80 more.
    u32(k, 88);
    rechteck32(k, g.left(), g.top(), g.right(), g.bottom());
    rechteck32(k, m_rahmen.left(), m_rahmen.top(), m_rahmen.right(), m_rahmen.bottom());
    u32(k, 0x464D4520);   // " EMF"
    u32(k, 0x10000);
    u32(k, 0);            // nBytes, below
    // Two more than the drawn records: the header and the EOF record.
    u32(k, quint32(m_anzahl + 2));
    u16(k, quint32(m_handles));
    u16(k, 0);
    u32(k, 0);
    u32(k, 0);
    u32(k, 0);
    // A device 1000 mm wide and high in pixels. At 300 dpi that is lround(1000 * 300 / 25.4) =
    // 11811; without dpi at 10 pixels per mm it is 10000.
    const quint32 geraet = m_dpi > 0 ? quint32(std::lround(1000 * m_dpi / 25.4)) : quint32(1000 * m_pixelJeMm);
    u32(k, geraet);   // szlDevice: a 1000 x 1000 mm device
    u32(k, geraet);
    u32(k, 1000);
    u32(k, 1000);
    QByteArray alles = k + m_records + eof;
    setze32(alles, 48, quint32(alles.size()));
    return alles;
}

// ---- WMF -------------------------------------------------------------------------------------

Wmf& Wmf::platzierbar(int links, int oben, int rechts, int unten, int einheitenJeZoll)
{
    m_platzierbar = true;
    m_box = QRect(QPoint(links, oben), QPoint(rechts, unten));
    m_einheiten = einheitenJeZoll;
    return *this;
}

// Sizes count 16-bit words: the 4-byte size and the 2-byte function make 3, and each parameter
// adds one. Parameters are cut to 16 bits, and the largest size goes into the header.
void Wmf::record(quint16 funktion, const QList<qint32>& worte)
{
    const int groesse = 3 + int(worte.size());
    u32(m_records, quint32(groesse));
    u16(m_records, funktion);
    for (qint32 w : worte)
        u16(m_records, quint32(w) & 0xFFFF);
    m_groessterRecord = std::max(m_groessterRecord, groesse);
}

Wmf& Wmf::fensterUrsprung(int x, int y)
{
    // Parameters are stored in reverse order, y before x.
    record(0x020B, {y, x});   // META_SETWINDOWORG
    return *this;
}

Wmf& Wmf::fensterAusdehnung(int b, int h)
{
    record(0x020C, {h, b});   // META_SETWINDOWEXT
    return *this;
}

Wmf& Wmf::flaeche(int links, int oben, int rechts, int unten, quint32 farbe)
{
    // A solid brush with the colour split into two words, selected as object m_objekte. A null pen
    // follows, selected as the next object, so every call adds two to m_objekte.
    record(0x02FC, {0, qint32(farbe & 0xFFFF), qint32(farbe >> 16), 0});   // META_CREATEBRUSHINDIRECT
    record(0x012D, {m_objekte});                                          // META_SELECTOBJECT
    record(0x02FA, {5, 0, 0, 0, 0});                                      // META_CREATEPENINDIRECT, PS_NULL
    record(0x012D, {m_objekte + 1});
    record(0x041B, {unten, rechts, oben, links});                         // META_RECTANGLE
    m_objekte += 2;
    return *this;
}

// Pads the data to an even length so the word count is exact: 5 bytes become 6, giving size 3 + 3
// = 6.
void Wmf::recordBytes(quint16 funktion, const QByteArray& daten)
{
    QByteArray d = daten;
    if (d.size() % 2)
        d.append('\0');
    const int groesse = 3 + int(d.size()) / 2;
    u32(m_records, quint32(groesse));
    u16(m_records, funktion);
    m_records.append(d);
    m_groessterRecord = std::max(m_groessterRecord, groesse);
}

Wmf& Wmf::schrift(const QByteArray& name, int hoehe, int zeichensatz)
{
    QByteArray d;
    // Negated height, then width, escapement, orientation and weight 400. Eight byte fields follow
    // with the charset fourth, then the face cut to 31 bytes and padded with zeros to 32.
    for (int v : {-hoehe, 0, 0, 0, 400})
        u16(d, quint32(v) & 0xFFFF);
    for (int v : {0, 0, 0, zeichensatz, 0, 0, 0, 0})
        d.append(char(v));
    d.append(name.left(31).leftJustified(32, '\0'));
    recordBytes(0x02FB, d);                 // META_CREATEFONTINDIRECT
    record(0x012D, {m_objekte++});     // META_SELECTOBJECT
    record(0x0209, {0, 0});            // META_SETTEXTCOLOR
    record(0x0102, {1});               // META_SETBKMODE: TRANSPARENT
    return *this;
}

Wmf& Wmf::ausrichtung(int modus)
{
    record(0x012E, {modus});   // META_SETTEXTALIGN
    return *this;
}

// The string length, the bytes padded to an even count, then y and x after the string.
Wmf& Wmf::text(int x, int y, const QByteArray& bytes)
{
    QByteArray d;
    u16(d, quint32(bytes.size()));
    d.append(bytes);
    if (d.size() % 2)
        d.append('\0');
    u16(d, quint32(y) & 0xFFFF);
    u16(d, quint32(x) & 0xFFFF);
    recordBytes(0x0521, d);   // META_TEXTOUT
    return *this;
}

// With paarweise, each save is directly followed by its restore, so the depth never exceeds one.
// Otherwise all saves come first and all restores after, nesting anzahl deep.
Wmf& Wmf::sicherungen(int anzahl, bool paarweise)
{
    for (int i = 0; i < anzahl; ++i) {
        record(0x001E, QList<qint32>{});   // META_SAVEDC
        if (paarweise)
            record(0x0127, {-1});          // META_RESTOREDC
    }
    for (int i = 0; !paarweise && i < anzahl; ++i)
        record(0x0127, {-1});
    return *this;
}

// Like Emf::rechtecke but on a 40-unit grid with 20 x 20 squares, all reusing the first brush and
// pen.
Wmf& Wmf::rechtecke(int anzahl, quint32 farbe)
{
    flaeche(0, 0, 20, 20, farbe);
    for (int i = 1; i < anzahl; ++i) {
        const int x = (i % 100) * 40, y = (i / 100) % 50 * 40;
        record(0x041B, {y + 20, x + 20, y, x});   // META_RECTANGLE
    }
    return *this;
}

Wmf& Wmf::linienzug(const QList<QPoint>& punkte, int breite, bool leer)
{
    // Every call makes and selects a new pen, so m_objekte grows by one per polyline.
    record(0x02FA, {leer ? 5 : 0, breite, 0, 0, 0});   // META_CREATEPENINDIRECT, PS_SOLID or PS_NULL, black
    record(0x012D, {m_objekte++});            // META_SELECTOBJECT
    // The point count comes first, then x and y per point, each cut to 16 bits by record().
    QList<qint32> worte{qint32(punkte.size())};
    for (const QPoint& p : punkte)
        worte << p.x() << p.y();
    record(0x0325, worte);                    // META_POLYLINE
    return *this;
}

// A 9-word header whose size field counts the whole file in words: header, records and the 3-word
// EOF.
QByteArray Wmf::bytes() const
{
    QByteArray eof;
    u32(eof, 3);
    u16(eof, 0);
    QByteArray kopf;
    u16(kopf, 1);       // memory metafile
    u16(kopf, 9);
    u16(kopf, 0x0300);
    u32(kopf, quint32((18 + m_records.size() + eof.size()) / 2));
    u16(kopf, quint32(m_objekte));
    // At least 3, the EOF record's size, when no record was written.
    u32(kopf, quint32(std::max(m_groessterRecord, 3)));
    u16(kopf, 0);
    QByteArray alles = kopf + m_records + eof;
    if (!m_platzierbar)
        return alles;
    QByteArray p;
    u32(p, 0x9AC6CDD7);
    u16(p, 0);
    for (int v : {m_box.left(), m_box.top(), m_box.right(), m_box.bottom()})
        u16(p, quint32(v) & 0xFFFF);
    u16(p, quint32(m_einheiten));
    u32(p, 0);
    // The checksum is the XOR of the ten 16-bit words before it: key, handle, box, units per inch
    // and the reserved field.
    quint16 summe = 0;
    for (int i = 0; i < 20; i += 2)
        summe ^= quint16(quint8(p[i]) | (quint8(p[i + 1]) << 8));
    u16(p, summe);
    return p + alles;
}

// ---- fixtures --------------------------------------------------------------------------------

namespace {
// Colour values with red in the low byte and blue in the third.
constexpr quint32 rot = 0x0000FF;
constexpr quint32 blau = 0xFF0000;

Emf rahmen40x20()
{
    // A 40 x 20 mm frame, given in hundredths of a millimetre.
    return Emf(QRect(QPoint(0, 0), QPoint(4000, 2000)));
}

// Blue over green in halves of 8 rows (a PDF stores pictures as JPEG in 8 x 8 blocks).
QImage blauGruen()
{
    // Rows 0..7 are blue and rows 8..15 green.
    QImage bild(32, 16, QImage::Format_RGB32);
    bild.fill(QColor(0, 255, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            bild.setPixel(x, y, qRgb(0, 0, 255));
    return bild;
}

// A placeable file at 2540 units per inch (hundredths of a millimetre).
Wmf platzierbar(int zoll = 2540)
{
    // The window matches the box, 4000 x 2000. At 2540 units per inch that is 4000 / 2540 inch =
    // 40 mm wide.
    return Wmf().platzierbar(0, 0, 4000, 2000, zoll).fensterUrsprung(0, 0).fensterAusdehnung(4000, 2000);
}
}  // namespace

// Each name maps to a lambda, so only the requested fixture is built; an unknown name yields an
// empty byte array.
QByteArray beispiel(const QString& name)
{
    // 2268 x 1134 units at 1440 per inch: 40 x 20 mm.
    const QHash<QString, std::function<QByteArray()>> beispiele{
        {"emf voll", [] { return rahmen40x20().flaeche(0, 0, 400, 200, rot).bytes(); }},
        {"emf teil", [] { return rahmen40x20().flaeche(100, 50, 200, 100, rot).bytes(); }},
        {"emf bitmap", [] { return rahmen40x20().bitmap(0, 0, 400, 200, blauGruen()).bytes(); }},
        {"emf clip", [] { return rahmen40x20().clip(0, 0, 100, 200).flaeche(0, 0, 200, 200, rot).bytes(); }},
        {"emf zwei clips",
         [] { return rahmen40x20().clip(0, 0, 200, 200).flaeche(0, 0, 400, 100, rot).clip(0, 0, 100, 200).flaeche(0, 100, 400, 200, blau).bytes(); }},
        {"wmf voll", [] { return platzierbar().flaeche(0, 0, 4000, 2000, rot).bytes(); }},
        {"wmf teil", [] { return platzierbar().flaeche(1000, 500, 2000, 1000, rot).bytes(); }},
        {"wmf ohne kopf", [] { return Wmf().fensterAusdehnung(2268, 1134).flaeche(567, 283, 1134, 567, rot).bytes(); }},
        {"wmf ursprung",
         [] { return Wmf().fensterUrsprung(1000, 1000).fensterAusdehnung(2268, 1134).flaeche(1567, 1283, 2134, 1567, rot).bytes(); }},
        {"wmf gespiegelt",
         [] { return Wmf().fensterUrsprung(0, 1134).fensterAusdehnung(2268, -1134).flaeche(567, 567, 1134, 851, rot).bytes(); }},
        {"emf kurz", [] { return beispiel(QStringLiteral("emf voll")).chopped(24); }},
        {"emf text", [] { return QByteArray("Briefkopf der Imkerei\n"); }},
        {"emf verkehrt", [] { return Emf(QRect(QPoint(4000, 2000), QPoint(0, 0))).flaeche(0, 0, 400, 200, rot).bytes(); }},
        {"emf 10 m", [] { return Emf(QRect(QPoint(0, 0), QPoint(1000000, 2000))).flaeche(0, 0, 400, 200, rot).bytes(); }},
        {"wmf ohne ausdehnung", [] { return Wmf().flaeche(567, 283, 1134, 567, rot).bytes(); }},
        {"wmf null zoll", [] { return platzierbar(0).flaeche(0, 0, 4000, 2000, rot).bytes(); }},
        {"emf leer", [] { return rahmen40x20().bytes(); }},
    };
    return beispiele.value(name, [] { return QByteArray(); })();
}

// These names, and those of schlechteBeispiele, must be keys in beispiel(), or the test gets empty
// bytes.
QStringList guteBeispiele()
{
    return {"emf voll", "emf teil", "emf bitmap", "emf clip", "emf zwei clips", "wmf voll", "wmf teil", "wmf ohne kopf", "wmf ursprung", "wmf gespiegelt"};
}

QStringList schlechteBeispiele()
{
    return {"emf kurz", "emf text", "emf verkehrt", "emf 10 m", "emf leer", "wmf ohne ausdehnung", "wmf null zoll"};
}

// Closes a CDATA section and a text element, nests n groups and closes them, then reopens both. n
// = 2 gives "]]></text><g><g></g></g><text><![CDATA[".
QString verschachtelnderText(int n)
{
    return QStringLiteral("]]></text>") + QStringLiteral("<g>").repeated(n) + QStringLiteral("</g>").repeated(n)
        + QStringLiteral("<text><![CDATA[");
}

namespace {
// 4 mm high text in the EMF fixtures (10 pixels per millimetre), 5 mm in the WMF ones.
constexpr int emfSchrift = 40;
constexpr int wmfSchrift = 500;

// One UTF-16 unit per QChar, as Emf::text writes them.
QList<quint16> einheiten(const QString& text)
{
    QList<quint16> e;
    for (QChar c : text)
        e.append(c.unicode());
    return e;
}

// EMF bounds this many pixels wide (10 per millimetre) from the left edge.
QByteArray emfGrenzen(qint64 links, qint64 rechts)
{
    // Bounds from links to rechts in x and 0..199 in y over a full red area. The 64-bit values are
    // cast to int.
    return rahmen40x20().flaeche(0, 0, 400, 200, rot).grenzen(int(links), 0, int(rechts), 199).bytes();
}
}  // namespace

QByteArray emfLogo(int anzahl, const QString& text)
{
    // The 1 x 1 area only selects the fill colour; vieleck has no brush of its own.
    Emf e = rahmen40x20().flaeche(0, 0, 1, 1, 0x0080C0);
    for (int i = 0; i < anzahl; ++i) {
        // Hexagon i sits at angle 0.37 i and distance 10 + i % 80 from (100, 100), with the height
        // scaled by 0.9. Its corners lie 4 pixels from its middle.
        const double winkel = i * 0.37, abstand = 10 + (i % 80);
        const QPoint mitte(qRound(100 + std::cos(winkel) * abstand), qRound(100 + std::sin(winkel) * abstand * 0.9));
        QList<QPoint> sechseck;
        for (int k = 0; k < 6; ++k)
            sechseck.append(mitte + QPoint(qRound(4 * std::cos(k * M_PI / 3)), qRound(4 * std::sin(k * M_PI / 3))));
        e.vieleck(sechseck);
    }
    return e.schrift(QStringLiteral("Arial"), emfSchrift).text(200, 80, text, emfSchrift).grenzen(0, 0, 399, 199).bytes();
}

QByteArray zickzack(int punkte, bool draussen)
{
    QList<QPoint> p;
    // Multiplying by large numbers and taking remainders scatters the points. With draussen they
    // span -15000..14999, far outside the 400 x 200 frame; otherwise they stay inside it. qint64
    // keeps i * 104729 from overflowing.
    for (qint64 i = 0; i < punkte; ++i)
        p.append(draussen ? QPoint(int(i * 7919 % 30000 - 15000), int(i * 104729 % 30000 - 15000))
                          : QPoint(int(i * 7919 % 400), int(i * 104729 % 200)));
    return rahmen40x20().linienzug(p).bytes();
}

QByteArray spirale(int punkte)
{
    QList<QPoint> p;
    for (int i = 0; i < punkte; ++i) {
        // The radius grows from 20 towards 180 while the angle makes ten turns. y uses half the
        // radius, so the spiral fits the 2:1 frame.
        const double r = 20 + 160.0 * i / punkte, winkel = i * 20 * M_PI / punkte;   // ten turns
        p.append(QPoint(qRound(200 + r * std::cos(winkel)), qRound(100 + r / 2 * std::sin(winkel))));
    }
    return rahmen40x20().linienzug(p).bytes();
}

QByteArray langeLinienzuege(int zuege, int punkte, bool leer)
{
    // Each polyline gets its own pen of width 20; with leer the pen is a null pen. x spans about
    // -13000..16999, far past the 4000-unit box.
    Wmf w = platzierbar();
    for (int z = 0; z < zuege; ++z) {
        QList<QPoint> p;
        for (qint64 i = 0; i < punkte; ++i)
            p.append(QPoint(int((i + z) * 7919 % 30000 - 13000), int((i + z) * 104729 % 30000 - 14000)));
        w.linienzug(p, 20, leer);
    }
    return w.bytes();
}

QByteArray kleineVielecke(int anzahl)
{
    Emf e = rahmen40x20().flaeche(0, 0, 1, 1, 0x0080C0);
    for (int i = 0; i < anzahl; ++i) {
        // Circles of 20 points with radius 3 on a 2-pixel grid of 196 by 96, so neighbours
        // overlap.
        const QPoint mitte(4 + (i % 196) * 2, 4 + (i / 196) % 96 * 2);
        QList<QPoint> kreis;
        for (int k = 0; k < 20; ++k)
            kreis.append(mitte + QPoint(qRound(3 * std::cos(k * M_PI / 10)), qRound(3 * std::sin(k * M_PI / 10))));
        e.vieleck(kreis);
    }
    return e.grenzen(0, 0, 399, 199).bytes();
}

QByteArray rechtecke(int anzahl, bool wmf)
{
    return wmf ? platzierbar().rechtecke(anzahl, rot).bytes() : rahmen40x20().rechtecke(anzahl, rot).bytes();
}

QByteArray eigeneClips(int anzahl)
{
    // 200 pixels per millimetre: room for a clip one pixel narrower than the last for each square.
    Emf e(QRect(QPoint(0, 0), QPoint(4000, 2000)), 200);
    for (int i = 0; i < anzahl; ++i) {
        const int x = (i % 64) * 60, y = (i / 64) % 64 * 60;
        // Clips intersect, so each clip, one unit narrower than the last, shrinks the clip area
        // further.
        e.clip(0, 0, 8000 - i, 4000).flaeche(x, y, x + 30, y + 30, rot);
    }
    return e.bytes();
}

QString dreiSchriften()
{
    return QString(QChar(0x6F22)) + QChar(0x0915) + QChar(0x0628);
}

QByteArray schriftJeText(int anzahl, const QString& buchstaben)
{
    // Every text gets a font of its own name, so handles grow by one per text. Positions cycle on
    // a 10 x 10 grid.
    Emf e = rahmen40x20();
    for (int i = 0; i < anzahl; ++i)
        e.schrift(QStringLiteral("Unbekannt %1").arg(i), emfSchrift).text(i % 10 * 40, i / 10 % 10 * 20, buchstaben, emfSchrift);
    return e.bytes();
}

namespace {
// An A4 page of a device of this resolution.
Emf seiteA4(int dpi)
{
    Emf e(QRect(QPoint(0, 0), QPoint(21000, 29700)));
    e.geraeteDpi(dpi);
    return e;
}

int pixel(double mm, int dpi)
{
    // Millimetres to device pixels, rounded: 20 mm at 300 dpi is lround(236.2) = 236.
    return int(std::lround(mm * dpi / 25.4));
}
}  // namespace

QByteArray gepunkteteLinien(int anzahl, double laengeMm, int dpi)
{
    Emf e = seiteA4(dpi);
    e.kosmetischerStift(2);   // PS_DOT
    // Centres the lines on the 210 mm page: a 100 mm line starts at 55 mm.
    const double links = (210 - laengeMm) / 2;
    for (int i = 0; i < anzahl; ++i) {
        // One line every 12 mm, starting 20 mm from the top.
        const int y = pixel(20 + 12 * i, dpi);
        e.linienzugImStift({QPoint(pixel(links, dpi), y), QPoint(pixel(links + laengeMm, dpi), y)});
    }
    // Bounds cover the page at the device resolution, inclusive: 0..2479 by 0..3507 at 300 dpi.
    return e.grenzen(0, 0, pixel(210, dpi) - 1, pixel(297, dpi) - 1).bytes();
}

QByteArray mitgliedsantrag()
{
    constexpr int dpi = 300;
    Emf e = seiteA4(dpi);
    // A bold 6 mm title, then 25 labels in 3.5 mm regular text, every 9 mm, cycling through the
    // seven field names.
    e.schrift(QStringLiteral("Arial"), pixel(6, dpi), 700, false).text(pixel(20, dpi), pixel(15, dpi), QStringLiteral("Beitrittserkl\u00e4rung"), pixel(6, dpi));
    e.schrift(QStringLiteral("Arial"), pixel(3.5, dpi));
    const QStringList felder{QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Stra\u00dfe"), QStringLiteral("Ort"),
                             QStringLiteral("Telefon"), QStringLiteral("Geburtstag"), QStringLiteral("V\u00f6lker")};
    for (int i = 0; i < 25; ++i)
        e.text(pixel(20, dpi), pixel(35 + 9 * i, dpi), felder[i % felder.size()] + QLatin1Char(':'), pixel(3.5, dpi));
    e.kosmetischerStift(2);   // PS_DOT
    for (int i = 0; i < 25; ++i) {
        const int y = pixel(39 + 9 * i, dpi);
        e.linienzugImStift({QPoint(pixel(55, dpi), y), QPoint(pixel(190, dpi), y)});
    }
    const int l = pixel(15, dpi), o = pixel(28, dpi), r = pixel(195, dpi), u = pixel(265, dpi);
    e.linienzugImStift({QPoint(l, o), QPoint(r, o), QPoint(r, u), QPoint(l, u), QPoint(l, o)});
    return e.grenzen(0, 0, pixel(210, dpi) - 1, pixel(297, dpi) - 1).bytes();
}

QByteArray schriftschnitte(const QStringList& gesichter, int nurZeile)
{
    Emf e(QRect(QPoint(0, 0), QPoint(18000, 15000)));
    int zeile = 0;
    for (const QString& gesicht : gesichter)
        for (const auto& [gewicht, kursiv] : {std::pair{400, false}, std::pair{700, false}, std::pair{400, true}}) {
            if (nurZeile < 0 || nurZeile == zeile)
                e.schrift(gesicht, 50, gewicht, kursiv).text(50, 20 + 80 * zeile, QStringLiteral("Imkerverein Honigtal"), 50);
            ++zeile;
        }
    return e.grenzen(0, 0, 1799, 1499).bytes();
}

QByteArray textInSchrift(const QString& gesicht)
{
    return rahmen40x20().schrift(gesicht, emfSchrift).text(10, 50, QStringLiteral("Imkerei Honigtal"), emfSchrift).grenzen(0, 0, 399, 199).bytes();
}

QString bogenClip(int boegen, double seite)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><clipPath id=\"c\">");
    for (quint32 saat : {1u, 7u}) {
        svg += QStringLiteral("<path d=\"M10 5");
        // A boegen-step sequence of ends that differs for the two paths; the arcs are drawn the
        // long way (large-arc flag 1), alternating in direction.
        for (int i = 0; i < boegen; ++i) {
            // A linear congruential step in unsigned 32-bit arithmetic that wraps on overflow;
            // seeds 1 and 7 give the two paths different ends.
            saat = saat * 1103515245u + 12345u;
            // Bits from 8 and from 18 upwards, each reduced to 0..999, place each end within seite
            // of (10, 5).
            const double x = 10 + (saat >> 8) % 1000 / 1000.0 * seite, y = 5 + (saat >> 18) % 1000 / 1000.0 * seite;
            svg += QStringLiteral(" A%1 %1 0 1 %2 %3 %4").arg(1.5 * seite).arg(i % 2).arg(x).arg(y);
        }
        svg += QStringLiteral(" Z\"/>");
    }
    return svg + QStringLiteral("</clipPath><rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></svg>");
}

QString kurvenClip(char befehl, int kurven, double seite)
{
    // Points per segment: three for C, one for T, two for any other command.
    const int punkte = befehl == 'C' ? 3 : befehl == 'T' ? 1 : 2;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><clipPath id=\"c\">");
    for (quint32 saat : {1u, 7u}) {
        svg += QStringLiteral("<path d=\"M10 5 %1").arg(QLatin1Char(befehl));
        // kurven segments of that many points each, placed like the arc ends in bogenClip.
        for (int i = 0; i < kurven * punkte; ++i) {
            saat = saat * 1103515245u + 12345u;
            svg += QStringLiteral(" %1 %2").arg(10 + (saat >> 8) % 1000 / 1000.0 * seite).arg(5 + (saat >> 18) % 1000 / 1000.0 * seite);
        }
        svg += QStringLiteral(" Z\"/>");
    }
    return svg + QStringLiteral("</clipPath><rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></svg>");
}

QByteArray gehrungsZickzack(int punkte)
{
    // Tips at x = -260 and x = -280, 6 pixels apart in height, up and down the frame's height: a
    // miter of about 3.5 times half the pen (630 pixels) at each tip, within the miter limit of 4
    // the helper's output draws with.
    QList<QPoint> p;
    for (int i = 0; i < punkte; ++i) {
        // The height runs 0, 6, ..., 198 and back down over 66 points, then repeats.
        const int k = i % 66;
        p.append(QPoint(i % 2 ? -260 : -280, (k < 33 ? k : 66 - k) * 6));
    }
    // All points lie left of x = 0, outside the frame.
    return rahmen40x20().stift(360, 0x2000 /* PS_JOIN_MITER */ | 0x200 /* PS_ENDCAP_FLAT */).linienzugImStift(p).grenzen(0, 0, 399, 199).bytes();
}

QByteArray pngBitmaps(int anzahl, const QSize& pixel)
{
    QImage bild(pixel, QImage::Format_RGB32);
    bild.fill(QColor(0, 255, 0));
    // The right half of every row is blue and the left half green: width 5 gives 2 green and 3
    // blue pixels.
    for (int y = 0; y < pixel.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bild.scanLine(y)) + pixel.width() / 2, pixel.width() - pixel.width() / 2, qRgb(0, 0, 255));
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    Emf e = rahmen40x20();
    // The pictures split the 400-pixel width into strips without gaps; with 3 pictures the edges
    // are 0, 133, 266 and 400.
    for (int i = 0; i < anzahl; ++i)
        e.pngBitmap(400 * i / anzahl, 0, 400 * (i + 1) / anzahl, 200, png, pixel);
    return e.bytes();
}

QByteArray jpegBitmap(const QByteArray& jpeg, const QSize& pixel)
{
    return rahmen40x20().jpegBitmap(0, 0, 400, 200, jpeg, pixel).bytes();
}

QString gehrungSvg(int punkte)
{
    // Tips at x = -20 and x = -120, 0.5 apart in height: a miter of 200 times half the pen.
    QStringList p;
    for (int i = 0; i < punkte; ++i)
        p << QStringLiteral("%1 %2").arg(i % 2 ? -20 : -120).arg(i % 400 * 0.5);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><polyline points=\"") + p.join(u' ')
        + QStringLiteral("\" fill=\"none\" stroke=\"#000000\" stroke-width=\"10\" stroke-linejoin=\"miter\" "
                         "stroke-miterlimit=\"1000000\"/></svg>");
}

namespace {
QString gestricheltSvg(int anzahl, const QString& linie, double breite, const QString& muster, const QString& kappe, double (*ort)(int, int))
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">");
    // ort turns the index and the count into the line's position, which fills the template's %1.
    for (int i = 0; i < anzahl; ++i)
        svg += linie.arg(ort(i, anzahl))
               + QStringLiteral(" stroke=\"#000000\" stroke-width=\"%1\" stroke-dasharray=\"%2\" stroke-linecap=\"%3\"/>").arg(breite).arg(muster, kappe);
    return svg + QStringLiteral("</svg>");
}
}  // namespace

QString gestrichelteLinienSvg(int anzahl, double breite, const QString& muster, const QString& kappe)
{
    // Horizontal lines spread evenly from y = 5 to 195. std::max keeps a single line from dividing
    // by zero.
    return gestricheltSvg(anzahl, QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"400\" y2=\"%1\""), breite, muster, kappe,
                          [](int i, int n) { return 5 + 190.0 * i / std::max(1, n - 1); });
}

QString senkrechteStricheSvg(int anzahl, double breite, const QString& muster, const QString& kappe)
{
    return gestricheltSvg(anzahl, QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"200\""), breite, muster, kappe,
                          [](int i, int) { return 1 + i * 1.3; });
}

QString gepunkteterRahmenSvg(const QString& muster)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"10\" y=\"10\" width=\"380\" height=\"180\" fill=\"none\" "
                          "stroke=\"#000000\" stroke-width=\"3\" stroke-dasharray=\"%1\" stroke-linecap=\"round\"/></svg>").arg(muster);
}

QString runderLinienzugSvg(int punkte, double breite)
{
    QStringList p;
    // Points evenly spread across 10..390, alternating between y 140 and 60.
    for (int i = 0; i < punkte; ++i)
        p << QStringLiteral("%1 %2").arg(10 + 380.0 * i / std::max(1, punkte - 1)).arg(i % 2 ? 140 : 60);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><polyline points=\"") + p.join(u' ')
        + QStringLiteral("\" fill=\"none\" stroke=\"#000000\" stroke-width=\"%1\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/></svg>").arg(breite);
}

QString duennGezeichnetSvg(int punkte, double weite, double breite, const QString& attribute)
{
    QStringList p;
    for (qint64 i = 0; i < punkte; ++i)
        p << QStringLiteral("%1 %2").arg(i * 7919 % 1000 * weite).arg(i * 104729 % 1000 * weite / 2);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g transform=\"scale(0.001)\"><polyline points=\"") + p.join(u' ')
        + QStringLiteral("\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"%1\" %2/></g></svg>").arg(breite).arg(attribute);
}

QString schriftgroesseSvg(int zeichen, const QString& groesse, double faktor)
{
    // The text sits in a group scaled by faktor at y = 100 / faktor, so it lands at 100 after
    // scaling. It holds zeichen letters W at font size groesse.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g font-size=\"1\" transform=\"scale(%1)\">"
                          "<text x=\"0\" y=\"%2\" font-size=\"%3\" fill=\"#ff0000\">%4</text></g></svg>")
        .arg(faktor).arg(100 / faktor).arg(groesse, QString(zeichen, u'W'));
}

// Names of feindlich() fixtures, each with two flags. Every name listed here must be a key in
// feindlich().
QList<Feindlich> feindlicheBeispiele()
{
    return {
        {"emf verschachtelt", true, true},
        {"emf cdata", true, true},
        {"emf schrift und", true, true},
        {"emf ansi groesser", true, true},
        {"emf fffe surrogat", true, true},
        {"wmf huber", true, true},
        {"wmf mueller", true, true},
        {"wmf 1001 tief", false, false},
        {"wmf 1000 tief", true, false},
        {"wmf 20000 paare", true, false},
        {"emf 250001 records", false, false},
        {"emf 40000 rechtecke", true, false},
        {"wmf 40000 rechtecke", true, false},
        {"emf grenzen unter 100 seiten", true, false},
        {"emf grenzen ueber 100 seiten", false, false},
        {"emf grenzen 2^31", false, false},
    };
}

QByteArray feindlich(const QString& name, bool mitText)
{
    // The text records, or none.
    const auto emfText = [mitText](Emf e, const QList<quint16>& text) {
        e.flaeche(300, 150, 400, 200, rot).schrift(QStringLiteral("Arial"), emfSchrift);
        return mitText ? e.text(10, 50, text, emfSchrift) : e;
    };
    const auto wmfText = [mitText](const QByteArray& text, int ausrichtung, int x) {
        Wmf w = platzierbar().flaeche(3000, 1500, 4000, 2000, rot).schrift("Arial", wmfSchrift).ausrichtung(ausrichtung);
        return mitText ? w.text(x, 800, text) : w;
    };
    // Each lambda is called before this function returns, so capturing the helpers by reference
    // stays valid.
    const QHash<QString, std::function<QByteArray()>> beispiele{
        // Bounds of the frame: the long text runs far beyond it.
        {"emf verschachtelt", [&] { return emfText(rahmen40x20(), einheiten(verschachtelnderText(10000))).grenzen(0, 0, 399, 199).bytes(); }},
        {"emf cdata", [&] { return emfText(rahmen40x20(), einheiten(QStringLiteral("Preis ]]> 5 Euro"))).bytes(); }},
        {"emf schrift und", [&] {
             Emf e = rahmen40x20().flaeche(300, 150, 400, 200, rot).schrift(QStringLiteral("Arial & Co"), emfSchrift);
             return (mitText ? e.text(10, 50, QStringLiteral("Imkerei"), emfSchrift) : e).bytes();
         }},
        {"emf ansi groesser", [&] {
             Emf e = rahmen40x20().flaeche(300, 150, 400, 200, rot).schrift(QStringLiteral("Arial"), emfSchrift);
             return (mitText ? e.textAnsi(10, 50, "a > b ]]> c", emfSchrift) : e).bytes();
         }},
        {"emf fffe surrogat", [&] {
             // The noncharacter 0xFFFE and the lone high surrogate 0xD800 go in as raw units
             // between ordinary words.
             const QList<quint16> e = einheiten(QStringLiteral("Honig")) + QList<quint16>{0xFFFE} + einheiten(QStringLiteral("Wabe "))
                 + QList<quint16>{0xD800} + einheiten(QStringLiteral(" Biene"));
             return emfText(rahmen40x20(), e).bytes();
         }},
        {"wmf huber", [&] { return wmfText("Huber & Sohn", 0, 200).bytes(); }},
        {"wmf mueller", [&] { return wmfText("Imkerei M\xfcller", 0, 200).bytes(); }},
        {"wmf 1001 tief", [] { return platzierbar().sicherungen(1001, false).flaeche(0, 0, 4000, 2000, rot).bytes(); }},
        {"wmf 1000 tief", [] { return platzierbar().sicherungen(1000, false).flaeche(0, 0, 4000, 2000, rot).bytes(); }},
        {"wmf 20000 paare", [] { return platzierbar().sicherungen(20000, true).flaeche(0, 0, 4000, 2000, rot).bytes(); }},
        // The header, the four records of the area, the filling and EMR_EOF.
        {"emf 250001 records", [] { return rahmen40x20().flaeche(0, 0, 400, 200, rot).fuellen(250001 - 6).bytes(); }},
        {"emf 40000 rechtecke", [] { return rechtecke(40000, false); }},
        {"wmf 40000 rechtecke", [] { return rechtecke(40000, true); }},
        {"emf grenzen unter 100 seiten", [] { return emfGrenzen(0, 210000 - 2); }},
        {"emf grenzen ueber 100 seiten", [] { return emfGrenzen(0, 210000 + 2); }},
        {"emf grenzen 2^31", [] { return emfGrenzen(INT_MIN, INT_MAX); }},
        {"wmf huber mitte", [&] { return wmfText("Huber & Sohn", 6, 2000).bytes(); }},
        {"wmf huber rechts", [&] { return wmfText("Huber & Sohn", 2, 3800).bytes(); }},
    };
    return beispiele.value(name, [] { return QByteArray(); })();
}

namespace {
Emf rahmenA4()
{
    return Emf(QRect(QPoint(0, 0), QPoint(21000, 29700)));
}

// A band across the page between two waves, each a whole sine turn every 300 pixels.
QList<QPoint> wellenband(int oben, int hoehe, double phase)
{
    QList<QPoint> band;
    // The upper edge runs left to right and the lower edge right to left, every 5 pixels, so the
    // points go round the band. The lower wave is shifted by 1 in phase.
    for (int x = 0; x <= 2100; x += 5)
        band.append(QPoint(x, qRound(oben + 25 * std::sin(x * 2 * M_PI / 300 + phase))));
    for (int x = 2100; x >= 0; x -= 5)
        band.append(QPoint(x, qRound(oben + hoehe + 25 * std::sin(x * 2 * M_PI / 300 + phase + 1))));
    return band;
}

// A rosette of six petals around the middle, radius 450 to 650 pixels.
QList<QPoint> rosette()
{
    QList<QPoint> r;
    for (int i = 0; i < 720; ++i) {
        // The radius is 550 plus or minus 100, with six bulges per turn, over 720 points around
        // (1050, 1485), the middle of the 2100 x 2970 page.
        const double w = i * 2 * M_PI / 720, radius = 550 + 100 * std::sin(6 * w);
        r.append(QPoint(qRound(1050 + radius * std::cos(w)), qRound(1485 + radius * std::sin(w))));
    }
    return r;
}
}  // namespace

QByteArray a4Seite(quint32 farbe)
{
    // A page-sized area with a 100-pixel margin on a 2100 x 2970-pixel page.
    return rahmenA4().flaeche(100, 100, 2000, 2870, farbe).grenzen(0, 0, 2099, 2969).bytes();
}

QByteArray a4Briefbogen()
{
    Emf e = rahmenA4().flaeche(0, 0, 1, 1, 0x30A0E0);
    for (int i = 0; i < 300; ++i) {
        const double winkel = i * 0.37, abstand = 20 + (i % 90);
        const QPoint mitte(qRound(220 + std::cos(winkel) * abstand), qRound(220 + std::sin(winkel) * abstand));
        QList<QPoint> sechseck;
        for (int k = 0; k < 6; ++k)
            sechseck.append(mitte + QPoint(qRound(6 * std::cos(k * M_PI / 3)), qRound(6 * std::sin(k * M_PI / 3))));
        e.vieleck(sechseck);
    }
    // Each of the four bands gets its colour from a 1 x 1 area drawn just before its polygon.
    const quint32 baender[] = {0xC08040, 0xD09860, 0xE0B080, 0xF0C8A0};
    for (int b = 0; b < 4; ++b)
        e.flaeche(0, 0, 1, 1, baender[b]).vieleck(wellenband(60 + 70 * b, 40, b * 0.8));
    e.flaeche(0, 0, 1, 1, 0xF4EEE8).vieleck(rosette());
    e.schrift(QStringLiteral("Arial"), 28);
    for (int z = 0; z < 12; ++z)
        e.text(150, 2500 + 34 * z, QStringLiteral("Imkerverein Honigtal e. V. \u00b7 Am Bienenstand %1 \u00b7 12345 Honigtal \u00b7 "
                                                  "Telefon 01234 56789-%1 \u00b7 Konto DE12 3456 7890 %1").arg(z + 1), 28);
    return e.grenzen(0, 0, 2099, 2969).bytes();
}
QByteArray textReich(int anzahl, int pixelJeMm)
{
    Emf e = Emf(QRect(QPoint(0, 0), QPoint(21000, 29700)), pixelJeMm).schrift(QStringLiteral("Arial"), 60);
    for (int i = 0; i < anzahl; ++i)
        e.text(20 + (i % 5) * 400, 20 + (i / 5) % (29 * pixelJeMm / 6) * 60, QStringLiteral("Honigtal%1").arg(i % 10, 2, 10, QLatin1Char('0')), 60);
    return e.grenzen(0, 0, 210 * pixelJeMm - 1, 297 * pixelJeMm - 1).bytes();
}

QByteArray gestreckteBilder(int anzahl, const QSize& mm)
{
    QImage bild(3, 3, QImage::Format_RGB32);
    bild.fill(QColor(200, 160, 40));
    bild.setPixel(1, 1, qRgb(40, 80, 200));
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    // A 3 x 3 picture stretched to the given size in mm and drawn anzahl times in the same place.
    // The frame is in hundredths of a millimetre.
    Emf e(QRect(QPoint(0, 0), QPoint(100 * mm.width(), 100 * mm.height())));
    for (int i = 0; i < anzahl; ++i)
        e.pngBitmap(0, 0, 10 * mm.width(), 10 * mm.height(), png, bild.size());
    return e.grenzen(0, 0, 10 * mm.width() - 1, 10 * mm.height() - 1).bytes();
}

QByteArray a4Bilder(const QList<QSize>& groessen, bool alpha)
{
    Emf e = rahmenA4();
    int oben = 0;
    for (qsizetype i = 0; i < groessen.size(); ++i) {
        QImage bild(groessen[i], alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        bild.fill(alpha ? QColor(40, 120, 200, 128) : QColor(40, 120, 200));
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        // Releases the picture once encoded, so only the PNG bytes stay while the next picture is
        // made.
        bild = QImage();
        // The strips split the 2970-pixel height evenly: with 3 sizes the bottoms are 990, 1980
        // and 2970.
        const int unten = int(2970 * (i + 1) / groessen.size());
        e.pngBitmap(0, oben, 2100, unten, png, groessen[i]);
        oben = unten;
    }
    return e.grenzen(0, 0, 2099, 2969).bytes();
}
}  // namespace Metadateien
