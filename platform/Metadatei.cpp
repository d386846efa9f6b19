// The record walk of EMF and WMF files: limits, box and the rewriting of their text. Neither Qt
// nor a metafile library is included: the helper program links this file too.
#include "platform/Metadatei.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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
bool emfRecords(Bytes& b)
{
    const std::size_t grenze = std::min<std::size_t>(b.n, b.u32(48));
    std::size_t pos = 0, anzahl = 0;
    while (pos + 8 <= grenze) {
        const uint32_t typ = b.u32(pos);
        const uint32_t groesse = b.u32(pos + 4);
        if (groesse < 8 || groesse % 4 != 0 || groesse > grenze - pos || ++anzahl > HoechstensRecords)
            return false;
        if (typ == 14)   // EMR_EOF
            return true;
        if (!emfRecordUmschreiben(b.d + pos, typ, groesse))
            return false;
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
    if (!emfGrenzenPassen(b, 1 / proMmX, 1 / proMmY) || !emfRecords(b))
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

struct WmfLauf {
    Fenster f;
    bool gezeichnet = false;
    bool schrift = false;
    int tiefe = 0;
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
    std::size_t pos = anfang + wmfKopf, anzahl = 0;
    while (b.da(pos, 6)) {
        const std::size_t groesse = std::size_t(b.u32(pos)) * 2;
        const uint16_t funktion = b.u16(pos + 4);
        if (groesse < 6 || !b.da(pos, groesse) || ++anzahl > HoechstensRecords)
            return Fenster();
        if (funktion == 0) {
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
}  // namespace Metadatei
