// The record walk of EMF and WMF files: limits, box and the rewriting of their text. Neither Qt
// nor a metafile library is included: the helper program links this file too.
#include "platform/Metadatei.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Metadatei {

namespace {

struct Bytes {
    unsigned char* d;
    std::size_t n;
    bool da(std::size_t pos, std::size_t laenge) const { return pos <= n && laenge <= n - pos; }
    uint32_t u32(std::size_t p) const
    {
        return uint32_t(d[p]) | uint32_t(d[p + 1]) << 8 | uint32_t(d[p + 2]) << 16 | uint32_t(d[p + 3]) << 24;
    }
    int32_t i32(std::size_t p) const { return int32_t(u32(p)); }
    uint16_t u16(std::size_t p) const { return uint16_t(d[p] | d[p + 1] << 8); }
    int16_t i16(std::size_t p) const { return int16_t(u16(p)); }
};

constexpr uint32_t emfSignatur = 0x464D4520;   // " EMF"
constexpr uint32_t emfPlusSignatur = 0x2B464D45;   // "EMF+"
constexpr uint32_t platzierbarSchluessel = 0x9AC6CDD7;
constexpr std::size_t emfKopf = 88;
constexpr std::size_t platzierbarKopf = 22;
constexpr std::size_t wmfKopf = 18;

bool passendeBox(double breiteMm, double hoeheMm)
{
    return std::isfinite(breiteMm) && std::isfinite(hoeheMm) && breiteMm > 0 && hoeheMm > 0
        && breiteMm <= GroessteBreiteMm && hoeheMm <= GroessteHoeheMm;
}

bool steuerzeichen(unsigned c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// ---- text ------------------------------------------------------------------------------------

uint16_t einheit(const unsigned char* p, std::size_t i)
{
    return uint16_t(p[2 * i] | p[2 * i + 1] << 8);
}

void setzeEinheit(unsigned char* p, std::size_t i, uint16_t u)
{
    p[2 * i] = u & 0xFF;
    p[2 * i + 1] = u >> 8;
}

// One code unit that is not part of a surrogate pair.
uint16_t einzelnUmschreiben(uint16_t u)
{
    for (int k = 0; k < 5; ++k) {
        if (u == uint16_t(Ersetzt[k]))
            return Platzhalter[k];
        if (u == Platzhalter[k])
            return 0xFFFD;
    }
    if (u >= 0xD800 && u <= 0xDFFF)
        return 0xFFFD;   // a lone surrogate
    if (u == 0xFFFE || u == 0xFFFF || steuerzeichen(u) || (u >= 0x80 && u <= 0x9F))
        return 0x20;
    return u;
}
}  // namespace

void utf16Umschreiben(unsigned char* p, std::size_t anzahl, bool nurBisNull)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        const uint16_t u = einheit(p, i);
        if (nurBisNull && u == 0)
            return;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < anzahl) {
            const uint16_t folgend = einheit(p, i + 1);
            if (folgend >= 0xDC00 && folgend <= 0xDFFF) {
                ++i;
                continue;
            }
        }
        setzeEinheit(p, i, einzelnUmschreiben(u));
    }
}

void wmfTextUmschreiben(unsigned char* p, std::size_t anzahl)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (steuerzeichen(p[i]))
            p[i] = ' ';
        for (int k = 0; k < 3; ++k)
            if (p[i] == uint8_t(Ersetzt[k]))
                p[i] = WmfPlatzhalter[k];
    }
}

void emfAnsiUmschreiben(unsigned char* p, std::size_t anzahl)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (steuerzeichen(p[i]))
            p[i] = ' ';
        if (p[i] == '>')
            p[i] = EmfAnsiGroesser;
    }
}

int codepage(unsigned zeichensatz)
{
    switch (zeichensatz) {
    case 2: return 0;        // SYMBOL_CHARSET
    case 77: return 10000;   // MAC_CHARSET
    case 128: return 932;    // SHIFTJIS_CHARSET
    case 129: return 949;    // HANGUL_CHARSET
    case 130: return 1361;   // JOHAB_CHARSET
    case 134: return 936;    // GB2312_CHARSET
    case 136: return 950;    // CHINESEBIG5_CHARSET
    case 161: return 1253;   // GREEK_CHARSET
    case 162: return 1254;   // TURKISH_CHARSET
    case 163: return 1258;   // VIETNAMESE_CHARSET
    case 177: return 1255;   // HEBREW_CHARSET
    case 178: return 1256;   // ARABIC_CHARSET
    case 186: return 1257;   // BALTIC_CHARSET
    case 204: return 1251;   // RUSSIAN_CHARSET
    case 222: return 874;    // THAI_CHARSET
    case 238: return 1250;   // EASTEUROPE_CHARSET
    case 255: return 437;    // OEM_CHARSET
    default: return 1252;    // ANSI_CHARSET, DEFAULT_CHARSET and anything unknown
    }
}

bool bekannteCodepage(int cp)
{
    for (unsigned zeichensatz = 0; zeichensatz < 256; ++zeichensatz)
        if (codepage(zeichensatz) == cp)
            return true;
    return false;
}

namespace {

// ---- EMF -------------------------------------------------------------------------------------

// A string of `anzahl` units of `breite` bytes at `ab` within a record of `groesse` bytes.
bool imRecord(std::size_t ab, std::size_t anzahl, std::size_t breite, std::size_t groesse)
{
    return ab <= groesse && anzahl <= (groesse - ab) / breite;
}

// EMR_EXTTEXTOUTA/W: the EMRTEXT at offset 36, its string where offString points.
bool emfTextUmschreiben(unsigned char* r, std::size_t groesse, bool breit)
{
    if (groesse < 76)
        return false;
    const Bytes b{r, groesse};
    const std::size_t anzahl = b.u32(44), ab = b.u32(48);
    if (anzahl == 0)
        return true;
    if (!imRecord(ab, anzahl, breit ? 2 : 1, groesse))
        return false;
    if (breit)
        utf16Umschreiben(r + ab, anzahl, false);
    else
        emfAnsiUmschreiben(r + ab, anzahl);
    return true;
}

// EMR_SMALLTEXTOUT: 8-bit text with ETO_SMALL_CHARS, a clip rectangle unless ETO_NO_RECT.
bool emfKleinTextUmschreiben(unsigned char* r, std::size_t groesse)
{
    if (groesse < 36)
        return false;
    const Bytes b{r, groesse};
    const std::size_t anzahl = b.u32(16);
    const uint32_t optionen = b.u32(20);
    const std::size_t ab = (optionen & 0x100) ? 36 : 52;
    const bool schmal = optionen & 0x200;
    if (!imRecord(ab, anzahl, schmal ? 1 : 2, groesse))
        return false;
    if (schmal)
        emfAnsiUmschreiben(r + ab, anzahl);
    else
        utf16Umschreiben(r + ab, anzahl, false);
    return true;
}

// EMR_EXTCREATEFONTINDIRECTW: the face name, and the full name and style of a longer record.
void emfSchriftUmschreiben(unsigned char* r, std::size_t groesse)
{
    for (const auto& [ab, einheiten] : {std::pair<std::size_t, std::size_t>{40, 32}, {104, 64}, {232, 32}})
        if (imRecord(ab, einheiten, 2, groesse))
            utf16Umschreiben(r + ab, einheiten, true);
}

// One EMF+ record's strings: DrawString, DrawDriverString and a font object's family name.
bool emfPlusRecordUmschreiben(unsigned char* r, std::size_t groesse)
{
    const Bytes b{r, groesse};
    const uint16_t typ = b.u16(0), flags = b.u16(2);
    const std::size_t daten = 12;
    auto zeichen = [&](std::size_t anzahlBei, std::size_t ab) {
        if (!b.da(daten + anzahlBei, 4))
            return false;
        const std::size_t anzahl = b.u32(daten + anzahlBei);
        if (!imRecord(daten + ab, anzahl, 2, groesse))
            return false;
        utf16Umschreiben(r + daten + ab, anzahl, false);
        return true;
    };
    switch (typ) {
    case 0x401C: return zeichen(8, 28);   // DrawString
    case 0x4036: return zeichen(12, 16);  // DrawDriverString
    case 0x4008:                          // Object: a font (type 6), not a continued one
        if (((flags >> 8) & 0x7F) == 6 && !(flags & 0x8000))
            return zeichen(20, 24);
        return true;
    default: return true;
    }
}

// EMR_COMMENT holding EMF+ records.
bool emfKommentarUmschreiben(unsigned char* r, std::size_t groesse)
{
    const Bytes b{r, groesse};
    if (groesse < 16 || b.u32(12) != emfPlusSignatur)
        return true;
    const std::size_t ende = std::min<std::size_t>(groesse, 12 + std::size_t(b.u32(8)));
    std::size_t pos = 16;
    while (pos + 12 <= ende) {
        const std::size_t laenge = b.u32(pos + 4);
        if (laenge < 12 || laenge > ende - pos)
            return false;
        if (!emfPlusRecordUmschreiben(r + pos, laenge))
            return false;
        pos += laenge;
    }
    return true;
}

// ---- the points libemf2svg writes -----------------------------------------------------------
//
// What the walk counts is what the checking pass of the SVG surely counts again: the points of
// the shapes libemf2svg writes as path data it can read, and the characters of its texts. Where
// the walk cannot be sure, it counts nothing.
//  - Each poly record is a path of its points; a PolyBezier's points after the last whole curve
//    end the path's readable data. PolyDraw records and EMF+ records are not drawn.
//  - In MM_ISOTROPIC and MM_ANISOTROPIC the points are divided by the window's extent, which is
//    zero until the file sets it: the points come out as inf or nan, which no reader takes. They
//    count only while both extents are set to non-zero values (libemf2svg ignores the Scale
//    records and does not bring the extents back with RestoreDC: each makes the walk unsure).
//  - Between BeginPath and EndPath the records write into one path's data, which AbortPath does
//    not end; the bracket's points count at EndPath, those before an AbortPath not at all, and
//    after a record that may write what cannot be read (an arc, a record of another kind) none.
//  - A text counts its characters, unless it holds glyph indices (ETO_GLYPH_INDEX), which
//    libemf2svg leaves out.

// The mapping: whether the points come out as finite numbers.
struct Abbildung {
    uint32_t modus = 1;   // MM_TEXT
    bool fenster = false, viewport = false;
    bool endlich() const { return (modus != 7 && modus != 8) || (fenster && viewport); }
    // What holds for both: a restored state may be either.
    void auchWie(const Abbildung& a)
    {
        if (a.modus == 7 || a.modus == 8)
            modus = a.modus;
        fenster = fenster && a.fenster;
        viewport = viewport && a.viewport;
    }
};

struct EmfZaehlung {
    Abbildung abbildung;
    std::vector<Abbildung> gesichert;
    bool imWeg = false;
    bool wegLesbar = false;
    uint64_t wegPunkte = 0;
    uint64_t punkte = 0;
};

// The points of a poly record that the reader takes, and whether the path's data stays readable
// after them.
struct Polypunkte {
    uint64_t anzahl = 0;
    bool lesbarDanach = true;
};

Polypunkte emfPolypunkte(const Bytes& b, uint32_t typ, std::size_t groesse)
{
    const bool kurz = typ >= 85;   // the 16-bit records
    const std::size_t punktBreite = kurz ? 4 : 8;
    const bool mehrere = typ == 7 || typ == 8 || typ == 90 || typ == 91;
    const std::size_t kopf = mehrere ? 32 : 28;
    if (groesse < kopf)
        return {0, false};
    const std::size_t zuege = mehrere ? b.u32(24) : 0;
    const std::size_t n = b.u32(mehrere ? 28 : 24);
    if (!imRecord(kopf, zuege, 4, groesse) || !imRecord(kopf + 4 * zuege, n, punktBreite, groesse))
        return {0, false};
    if (mehrere) {
        // libemf2svg writes the cptl points, split by the counts as far as they go.
        uint64_t summe = 0;
        for (std::size_t i = 0; i < zuege; ++i)
            summe += b.u32(kopf + 4 * i);
        return {std::min<uint64_t>(summe, n), true};
    }
    if (typ == 2 || typ == 85)   // PolyBezier: the start, then three points a curve
        return n == 0 ? Polypunkte{0, true} : Polypunkte{1 + (n - 1) / 3 * 3, (n - 1) % 3 == 0};
    if (typ == 5 || typ == 88)   // PolyBezierTo
        return {n / 3 * 3, n % 3 == 0};
    return {n, true};
}

bool emfPolyRecord(uint32_t typ)
{
    return (typ >= 2 && typ <= 8) || (typ >= 85 && typ <= 91);
}

void emfAbbildungZaehlen(const Bytes& b, uint32_t typ, std::size_t groesse, EmfZaehlung& z)
{
    Abbildung& a = z.abbildung;
    const bool zwei = groesse >= 16;
    if (typ == 17 && groesse >= 12)   // EMR_SETMAPMODE
        a.modus = b.u32(8);
    else if (typ == 9)                // EMR_SETWINDOWEXTEX
        a.fenster = zwei && b.i32(8) != 0 && b.i32(12) != 0;
    else if (typ == 11)               // EMR_SETVIEWPORTEXTEX
        a.viewport = zwei && b.i32(8) != 0 && b.i32(12) != 0;
    else if (typ == 31)               // EMR_SCALEVIEWPORTEXTEX
        a.viewport = false;
    else if (typ == 32)               // EMR_SCALEWINDOWEXTEX
        a.fenster = false;
    else if (typ == 33)               // EMR_SAVEDC
        z.gesichert.push_back(a);
    else if (typ == 34 && groesse >= 12)   // EMR_RESTOREDC: back by -n levels
        for (int32_t n = b.i32(8); n < 0 && !z.gesichert.empty(); ++n) {
            a.auchWie(z.gesichert.back());
            z.gesichert.pop_back();
        }
}

// EMR_EXTTEXTOUTA/W: its characters, unless they are glyph indices.
uint64_t emfTextzeichen(const Bytes& b, std::size_t groesse)
{
    if (groesse < 76 || (b.u32(52) & 0x10))
        return 0;
    return b.u32(44);
}

// A record within BeginPath and EndPath.
void emfWegZaehlen(const Bytes& b, uint32_t typ, std::size_t groesse, EmfZaehlung& z)
{
    if (typ == 60) {   // EMR_ENDPATH
        z.punkte += z.wegPunkte;
        z.imWeg = false;
    } else if (typ == 68) {   // EMR_ABORTPATH
        z.wegPunkte = 0;
    } else if (emfPolyRecord(typ)) {
        const Polypunkte p = emfPolypunkte(b, typ, groesse);
        z.wegPunkte += z.wegLesbar ? p.anzahl : 0;
        z.wegLesbar = z.wegLesbar && p.lesbarDanach;
    } else if (typ != 27 && typ != 54 && typ != 61) {   // other than MoveTo, LineTo, CloseFigure
        z.wegLesbar = false;
    }
}

void emfZaehlen(unsigned char* r, uint32_t typ, std::size_t groesse, EmfZaehlung& z)
{
    const Bytes b{r, groesse};
    emfAbbildungZaehlen(b, typ, groesse, z);
    if (z.imWeg) {
        emfWegZaehlen(b, typ, groesse, z);
    } else if (typ == 59) {   // EMR_BEGINPATH
        z.imWeg = true;
        z.wegLesbar = z.abbildung.endlich();
        z.wegPunkte = 0;
    } else if (emfPolyRecord(typ)) {
        z.punkte += z.abbildung.endlich() ? emfPolypunkte(b, typ, groesse).anzahl : 0;
    } else if (typ == 83 || typ == 84) {
        z.punkte += emfTextzeichen(b, groesse);
    }
}

bool emfRecordUmschreiben(unsigned char* r, uint32_t typ, std::size_t groesse)
{
    switch (typ) {
    case 83: return emfTextUmschreiben(r, groesse, false);   // EMR_EXTTEXTOUTA
    case 84: return emfTextUmschreiben(r, groesse, true);    // EMR_EXTTEXTOUTW
    case 108: return emfKleinTextUmschreiben(r, groesse);    // EMR_SMALLTEXTOUT
    case 82: emfSchriftUmschreiben(r, groesse); return true; // EMR_EXTCREATEFONTINDIRECTW
    case 70: return emfKommentarUmschreiben(r, groesse);     // EMR_COMMENT
    default: return true;
    }
}

// The records chain from the header to EMR_EOF within the bytes the header announces, are not
// too many, and their text is rewritten.
bool emfRecords(Bytes& b, Vorbereitet& v)
{
    const std::size_t grenze = std::min<std::size_t>(b.n, b.u32(48));
    std::size_t pos = 0, anzahl = 0;
    EmfZaehlung z;
    while (pos + 8 <= grenze) {
        const uint32_t typ = b.u32(pos);
        const uint32_t groesse = b.u32(pos + 4);
        if (groesse < 8 || groesse % 4 != 0 || groesse > grenze - pos || ++anzahl > HoechstensRecords)
            return false;
        if (typ == 14) {   // EMR_EOF
            v.punkte = z.punkte;
            return true;
        }
        if (!emfRecordUmschreiben(b.d + pos, typ, groesse))
            return false;
        emfZaehlen(b.d + pos, typ, groesse, z);
        pos += groesse;
    }
    return false;
}

// rclBounds, in device pixels, within HoechstensSeiten A4 pages in either direction.
bool emfGrenzenPassen(const Bytes& b, double mmJePixelX, double mmJePixelY)
{
    const double l = b.i32(8) * mmJePixelX, o = b.i32(12) * mmJePixelY, r = b.i32(16) * mmJePixelX,
                 u = b.i32(20) * mmJePixelY;
    const double breite = HoechstensSeiten * GroessteBreiteMm, hoehe = HoechstensSeiten * GroessteHoeheMm;
    return std::abs(r - l) <= breite && std::abs(u - o) <= hoehe && std::max(std::abs(l), std::abs(r)) <= breite
        && std::max(std::abs(o), std::abs(u)) <= hoehe;
}

void emfVorbereiten(Bytes& b, Vorbereitet& v)
{
    if (!b.da(0, emfKopf) || b.u32(0) != 1 || b.u32(4) < emfKopf)
        return;
    const double rl = b.i32(24), rt = b.i32(28), rr = b.i32(32), ru = b.i32(36);
    const double geraetX = b.i32(72), geraetY = b.i32(76), mmX = b.i32(80), mmY = b.i32(84);
    v.breiteMm = (rr - rl) / 100;
    v.hoeheMm = (ru - rt) / 100;
    if (!passendeBox(v.breiteMm, v.hoeheMm) || geraetX <= 0 || geraetY <= 0 || mmX <= 0 || mmY <= 0)
        return;
    const double proMmX = geraetX / mmX, proMmY = geraetY / mmY;
    if (!emfGrenzenPassen(b, 1 / proMmX, 1 / proMmY) || !emfRecords(b, v))
        return;
    // libemf2svg draws in device units moved by the bounds' top-left corner.
    v.boxX = rl / 100 * proMmX - b.i32(8);
    v.boxY = rt / 100 * proMmY - b.i32(12);
    v.boxB = v.breiteMm * proMmX;
    v.boxH = v.hoeheMm * proMmY;
    v.art = Art::Emf;
}

// ---- WMF -------------------------------------------------------------------------------------

// Records that draw; everything else sets state or makes objects.
bool zeichnet(uint16_t funktion)
{
    switch (funktion) {
    case 0x0213: case 0x0817: case 0x0830: case 0x0418: case 0x0548: case 0x0419: case 0x0228:
    case 0x0429: case 0x012A: case 0x012B: case 0x061D: case 0x081A: case 0x0324: case 0x0325:
    case 0x0538: case 0x041B: case 0x061C: case 0x041F: case 0x0521: case 0x0A32: case 0x0922:
    case 0x0940: case 0x0B23: case 0x0B41: case 0x0F43: case 0x0D33:
        return true;
    default:
        return false;
    }
}

struct Fenster {
    bool vollstaendig = false;
    bool hatAusdehnung = false;
    double ursprungX = 0, ursprungY = 0, ausdehnungX = 0, ausdehnungY = 0;
};

// META_TEXTOUT: the length, then the string.
bool wmfTextOut(Bytes& b, std::size_t pos, std::size_t groesse)
{
    if (groesse < 8)
        return false;
    const std::size_t anzahl = b.u16(pos + 6);
    if (!imRecord(8, anzahl, 1, groesse))
        return false;
    wmfTextUmschreiben(b.d + pos + 8, anzahl);
    return true;
}

// META_EXTTEXTOUT: y, x, the length, the options, a rectangle with ETO_OPAQUE or ETO_CLIPPED,
// then the string.
bool wmfExtTextOut(Bytes& b, std::size_t pos, std::size_t groesse)
{
    if (groesse < 14)
        return false;
    const std::size_t anzahl = b.u16(pos + 10);
    const std::size_t ab = (b.u16(pos + 12) & 0x0006) ? 22 : 14;
    if (!imRecord(ab, anzahl, 1, groesse))
        return false;
    wmfTextUmschreiben(b.d + pos + ab, anzahl);
    return true;
}

// The nesting of META_SAVEDC: RestoreDC(n) goes back |n| levels for a negative n, to level n for
// a positive one.
int sicherungNach(int tiefe, uint16_t funktion, const Bytes& b, std::size_t pos, std::size_t groesse)
{
    if (funktion == 0x001E)
        return tiefe + 1;
    if (funktion == 0x0127 && groesse >= 8) {
        const int n = b.i16(pos + 6);
        return n < 0 ? std::max(0, tiefe + n) : (n > 0 ? n : tiefe);
    }
    return tiefe;
}

// ---- the points libwmf writes ------------------------------------------------------------------
//
// As for EMF, only what the SVG surely holds. libwmf draws a polyline of at least two points only
// in a pen that is not PS_NULL, a polygon of at least three (each of a polypolygon) in such a pen
// or in a brush that is not BS_NULL (the brush it starts with draws nothing), and writes a text of
// at most 126 bytes as its characters (a longer one as "1"). The walk follows the object table and
// SaveDC/RestoreDC(-1) as far as it is sure which pen and brush are selected; where it is not, their
// shapes count nothing.

enum class Zeichnet { Nein, Ja, Unsicher };

struct WmfObjekt {
    enum class Art { Leer, Stift, Pinsel, Anderes } art = Art::Leer;
    Zeichnet zeichnet = Zeichnet::Unsicher;
};

struct WmfAuswahl {
    Zeichnet stift = Zeichnet::Ja;
    Zeichnet pinsel = Zeichnet::Nein;
};

constexpr std::size_t wmfLaengsterText = 126;

struct WmfZaehlung {
    std::vector<WmfObjekt> objekte;
    WmfAuswahl auswahl;
    std::vector<WmfAuswahl> gesichert;
    uint64_t punkte = 0;
    // The characters of the texts, and at least as many in a double-byte code page.
    uint64_t zeichen = 0, zeichenDoppelbyte = 0;
};

void wmfAuswaehlen(WmfZaehlung& z, std::size_t i)
{
    const WmfObjekt o = i < z.objekte.size() ? z.objekte[i] : WmfObjekt();
    if (o.art == WmfObjekt::Art::Stift)
        z.auswahl.stift = o.zeichnet;
    else if (o.art == WmfObjekt::Art::Pinsel)
        z.auswahl.pinsel = o.zeichnet;
    else if (o.art == WmfObjekt::Art::Leer)
        z.auswahl = {Zeichnet::Unsicher, Zeichnet::Unsicher};
}

// An object made by a Create record: it takes the first free place in the table, and libwmf
// selects it at once.
void wmfObjektNeu(WmfZaehlung& z, WmfObjekt::Art art, Zeichnet zeichnet)
{
    for (std::size_t i = 0; i < z.objekte.size(); ++i)
        if (z.objekte[i].art == WmfObjekt::Art::Leer) {
            z.objekte[i] = {art, zeichnet};
            wmfAuswaehlen(z, i);
            return;
        }
    // No place: what libwmf selects from now on is unknown.
    for (WmfObjekt& o : z.objekte)
        o = {WmfObjekt::Art::Anderes, Zeichnet::Unsicher};
    z.auswahl = {Zeichnet::Unsicher, Zeichnet::Unsicher};
    z.gesichert.assign(z.gesichert.size(), z.auswahl);
}

void wmfWiederherstellen(WmfZaehlung& z, int n)
{
    if (n == -1 && !z.gesichert.empty()) {
        z.auswahl = z.gesichert.back();
        z.gesichert.pop_back();
        return;
    }
    z.auswahl = {Zeichnet::Unsicher, Zeichnet::Unsicher};
    z.gesichert.assign(z.gesichert.size(), z.auswahl);
}

// The objects and the state the pen and brush come from.
void wmfObjekteZaehlen(const Bytes& b, std::size_t pos, std::size_t groesse, uint16_t funktion, WmfZaehlung& z)
{
    using Art = WmfObjekt::Art;
    const uint16_t wort = groesse >= 8 ? b.u16(pos + 6) : 0;
    switch (funktion) {
    case 0x02FA:   // META_CREATEPENINDIRECT
        wmfObjektNeu(z, Art::Stift, groesse < 8 ? Zeichnet::Unsicher : (wort & 0x0F) == 5 ? Zeichnet::Nein : Zeichnet::Ja);
        break;
    case 0x02FC:   // META_CREATEBRUSHINDIRECT
        wmfObjektNeu(z, Art::Pinsel, groesse < 8 || wort > 9 ? Zeichnet::Unsicher : wort == 1 ? Zeichnet::Nein : Zeichnet::Ja);
        break;
    case 0x01F9: case 0x0142:   // META_CREATEPATTERNBRUSH, META_DIBCREATEPATTERNBRUSH
        wmfObjektNeu(z, Art::Pinsel, Zeichnet::Unsicher);
        break;
    case 0x02FB: case 0x00F7: case 0x06FF:   // fonts, palettes, regions
        wmfObjektNeu(z, Art::Anderes, Zeichnet::Unsicher);
        break;
    case 0x012D:   // META_SELECTOBJECT
        wmfAuswaehlen(z, groesse < 8 ? z.objekte.size() : wort);
        break;
    case 0x01F0:   // META_DELETEOBJECT: what is selected stays
        if (groesse >= 8 && wort < z.objekte.size())
            z.objekte[wort] = WmfObjekt();
        break;
    case 0x001E:   // META_SAVEDC
        z.gesichert.push_back(z.auswahl);
        break;
    case 0x0127:   // META_RESTOREDC
        wmfWiederherstellen(z, groesse >= 8 ? b.i16(pos + 6) : 0);
        break;
    default:
        break;
    }
}

// The points of a polyline, polygon or polypolygon that libwmf draws.
uint64_t wmfPolypunkte(const Bytes& b, std::size_t pos, std::size_t groesse, uint16_t funktion, const WmfAuswahl& a)
{
    if (groesse < 8)
        return 0;
    const bool flaeche = funktion != 0x0325;
    if (a.stift != Zeichnet::Ja && !(flaeche && a.pinsel == Zeichnet::Ja))
        return 0;
    const std::size_t n = b.u16(pos + 6);
    if (funktion != 0x0538)
        return imRecord(8, n, 4, groesse) && n >= (flaeche ? 3u : 2u) ? n : 0;
    if (n == 0 || !imRecord(8, n, 2, groesse))
        return 0;
    uint64_t summe = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = b.u16(pos + 8 + 2 * i);
        if (k < 3)
            return 0;
        summe += k;
    }
    return imRecord(8 + 2 * n, summe, 4, groesse) ? summe : 0;
}

void wmfZaehlen(const Bytes& b, std::size_t pos, std::size_t groesse, uint16_t funktion, WmfZaehlung& z)
{
    wmfObjekteZaehlen(b, pos, groesse, funktion, z);
    if (funktion == 0x0325 || funktion == 0x0324 || funktion == 0x0538)
        z.punkte += wmfPolypunkte(b, pos, groesse, funktion, z.auswahl);
    const bool text = (funktion == 0x0521 && groesse >= 8) || (funktion == 0x0A32 && groesse >= 14);
    const std::size_t n = text ? b.u16(pos + (funktion == 0x0521 ? 6 : 10)) : 0;
    if (n <= wmfLaengsterText) {
        z.zeichen += n;
        z.zeichenDoppelbyte += n / 2;
    }
}

bool doppelbyte(int codepage)
{
    return codepage == 932 || codepage == 936 || codepage == 949 || codepage == 950 || codepage == 1361;
}

struct WmfLauf {
    Fenster f;
    bool gezeichnet = false;
    bool schrift = false;
    int tiefe = 0;
    WmfZaehlung zaehlung;
};

bool wmfRecord(Bytes& b, std::size_t pos, std::size_t groesse, uint16_t funktion, WmfLauf& l, Vorbereitet& v)
{
    l.tiefe = sicherungNach(l.tiefe, funktion, b, pos, groesse);
    if (l.tiefe > HoechstensSicherungen)
        return false;
    if (funktion == 0x0521 && !wmfTextOut(b, pos, groesse))
        return false;
    if (funktion == 0x0A32 && !wmfExtTextOut(b, pos, groesse))
        return false;
    if (funktion == 0x02FB && !l.schrift && groesse >= 20) {   // META_CREATEFONTINDIRECT
        v.codepage = codepage(b.d[pos + 19]);
        l.schrift = true;
    }
    wmfZaehlen(b, pos, groesse, funktion, l.zaehlung);
    l.gezeichnet = l.gezeichnet || zeichnet(funktion);
    if (!l.gezeichnet && groesse >= 10 && (funktion == 0x020B || funktion == 0x020C)) {
        const double y = b.i16(pos + 6), x = b.i16(pos + 8);
        if (funktion == 0x020B) {
            l.f.ursprungX = x;
            l.f.ursprungY = y;
        } else {
            l.f.ausdehnungX = x;
            l.f.ausdehnungY = y;
            l.f.hatAusdehnung = true;
        }
    }
    return true;
}

// Walks the records to META_EOF, within the limits, rewriting their text, and notes the window
// set before the first drawing record.
Fenster wmfRecords(Bytes& b, std::size_t anfang, Vorbereitet& v)
{
    WmfLauf l;
    l.zaehlung.objekte.resize(b.u16(anfang + 10));   // mtNoObjects
    std::size_t pos = anfang + wmfKopf, anzahl = 0;
    while (b.da(pos, 6)) {
        const std::size_t groesse = std::size_t(b.u32(pos)) * 2;
        const uint16_t funktion = b.u16(pos + 4);
        if (groesse < 6 || !b.da(pos, groesse) || ++anzahl > HoechstensRecords)
            return Fenster();
        if (funktion == 0) {
            const WmfZaehlung& z = l.zaehlung;
            v.punkte = z.punkte + (doppelbyte(v.codepage) ? z.zeichenDoppelbyte : z.zeichen);
            l.f.vollstaendig = true;
            return l.f;
        }
        if (!wmfRecord(b, pos, groesse, funktion, l, v))
            return Fenster();
        pos += groesse;
    }
    return Fenster();
}

bool wmfBox(const Bytes& b, bool platzierbar, const Fenster& f, Vorbereitet& v)
{
    // The play box in libwmf's device space: points from the window origin for a placeable
    // file, the window's own units for one without the header.
    if (platzierbar) {
        const double l = b.i16(6), o = b.i16(8), r = b.i16(10), u = b.i16(12), zoll = b.u16(14);
        if (zoll <= 0)
            return false;
        v.breiteMm = (r - l) / zoll * 25.4;
        v.hoeheMm = (u - o) / zoll * 25.4;
        v.spielL = float((l - f.ursprungX) * 72 / zoll);
        v.spielO = float((o - f.ursprungY) * 72 / zoll);
        v.spielR = float((r - f.ursprungX) * 72 / zoll);
        v.spielU = float((u - f.ursprungY) * 72 / zoll);
    } else {
        if (!f.hatAusdehnung)
            return false;
        v.breiteMm = std::abs(f.ausdehnungX) / 1440 * 25.4;
        v.hoeheMm = std::abs(f.ausdehnungY) / 1440 * 25.4;
        v.spielR = float(std::abs(f.ausdehnungX));
        v.spielU = float(std::abs(f.ausdehnungY));
    }
    if (!passendeBox(v.breiteMm, v.hoeheMm))
        return false;
    // The document in hundredths of a millimetre.
    v.dokumentB = unsigned(std::lround(v.breiteMm * 100));
    v.dokumentH = unsigned(std::lround(v.hoeheMm * 100));
    v.boxB = v.dokumentB;
    v.boxH = v.dokumentH;
    return v.dokumentB > 0 && v.dokumentH > 0;
}

void wmfVorbereiten(Bytes& b, Vorbereitet& v)
{
    const bool platzierbar = b.da(0, platzierbarKopf) && b.u32(0) == platzierbarSchluessel;
    const std::size_t anfang = platzierbar ? platzierbarKopf : 0;
    if (!b.da(anfang, wmfKopf))
        return;
    const Fenster f = wmfRecords(b, anfang, v);
    if (f.vollstaendig && wmfBox(b, platzierbar, f, v))
        v.art = Art::Wmf;
}
}  // namespace

Art art(const unsigned char* daten, std::size_t laenge)
{
    const Bytes b{const_cast<unsigned char*>(daten), laenge};
    if (b.da(0, emfKopf) && b.u32(0) == 1 && b.u32(40) == emfSignatur)
        return Art::Emf;
    if (b.da(0, 4) && b.u32(0) == platzierbarSchluessel)
        return Art::Wmf;
    if (b.da(0, wmfKopf) && (b.u16(0) == 1 || b.u16(0) == 2) && b.u16(2) == 9 && (b.u16(4) == 0x0100 || b.u16(4) == 0x0300))
        return Art::Wmf;
    return Art::Keine;
}

Vorbereitet vorbereiten(const unsigned char* daten, std::size_t laenge)
{
    Vorbereitet v;
    const Art a = art(daten, laenge);
    if (a == Art::Keine)
        return v;
    v.daten.assign(daten, daten + laenge);
    Bytes b{v.daten.data(), v.daten.size()};
    if (a == Art::Emf)
        emfVorbereiten(b, v);
    else
        wmfVorbereiten(b, v);
    if (v.art == Art::Keine)
        v = Vorbereitet();
    return v;
}

std::uint64_t sicherePunkte(const unsigned char* daten, std::size_t laenge)
{
    return vorbereiten(daten, laenge).punkte;
}
}  // namespace Metadatei
