// The one file that includes the metafile libraries' headers; it includes no Qt header.
#include "platform/Metadatei.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace Metadatei {

namespace {

struct Bytes {
    const unsigned char* d;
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
constexpr uint32_t platzierbarSchluessel = 0x9AC6CDD7;
constexpr std::size_t emfKopf = 88;
constexpr std::size_t platzierbarKopf = 22;
constexpr std::size_t wmfKopf = 18;

bool passendeBox(double breiteMm, double hoeheMm)
{
    return std::isfinite(breiteMm) && std::isfinite(hoeheMm) && breiteMm > 0 && hoeheMm > 0
        && breiteMm <= GroessteBreiteMm && hoeheMm <= GroessteHoeheMm;
}

// ---- EMF -------------------------------------------------------------------------------------

// The records chain from the header to EMR_EOF within the bytes the header announces.
bool emfVollstaendig(const Bytes& b)
{
    const std::size_t grenze = std::min<std::size_t>(b.n, b.u32(48));
    std::size_t pos = 0;
    while (pos + 8 <= grenze) {
        const uint32_t typ = b.u32(pos);
        const uint32_t groesse = b.u32(pos + 4);
        if (groesse < 8 || groesse % 4 != 0 || groesse > grenze - pos)
            return false;
        if (typ == 14)   // EMR_EOF
            return true;
        pos += groesse;
    }
    return false;
}

Svg emfZuSvg(const Bytes& b)
{
    Svg svg;
    if (!b.da(0, emfKopf) || b.u32(0) != 1 || b.u32(4) < emfKopf || !emfVollstaendig(b))
        return svg;
    const double rl = b.i32(24), rt = b.i32(28), rr = b.i32(32), ru = b.i32(36);
    const double geraetX = b.i32(72), geraetY = b.i32(76), mmX = b.i32(80), mmY = b.i32(84);
    svg.breiteMm = (rr - rl) / 100;
    svg.hoeheMm = (ru - rt) / 100;
    if (!passendeBox(svg.breiteMm, svg.hoeheMm) || geraetX <= 0 || geraetY <= 0 || mmX <= 0 || mmY <= 0)
        return svg;
    // libemf2svg draws in device units moved by the bounds' top-left corner.
    const double proMmX = geraetX / mmX, proMmY = geraetY / mmY;
    svg.boxX = rl / 100 * proMmX - b.i32(8);
    svg.boxY = rt / 100 * proMmY - b.i32(12);
    svg.boxB = svg.breiteMm * proMmX;
    svg.boxH = svg.hoeheMm * proMmY;
    std::vector<char> kopie(b.d, b.d + b.n);
    generatorOptions optionen{};
    optionen.emfplus = true;
    optionen.svgDelimiter = true;
    char* aus = nullptr;
    std::size_t laenge = 0;
    const int ok = emf2svg(kopie.data(), kopie.size(), &aus, &laenge, &optionen);
    if (ok && aus && laenge > 0)
        svg.text.assign(aus, laenge);
    std::free(aus);
    return svg;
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

// Walks the records to META_EOF and notes the window set before the first drawing record.
Fenster wmfFenster(const Bytes& b, std::size_t anfang)
{
    Fenster f;
    bool gezeichnet = false;
    std::size_t pos = anfang + wmfKopf;
    while (b.da(pos, 6)) {
        const std::size_t groesse = std::size_t(b.u32(pos)) * 2;
        const uint16_t funktion = b.u16(pos + 4);
        if (groesse < 6 || !b.da(pos, groesse))
            return f;
        if (funktion == 0) {
            f.vollstaendig = true;
            return f;
        }
        gezeichnet = gezeichnet || zeichnet(funktion);
        if (!gezeichnet && groesse >= 10 && (funktion == 0x020B || funktion == 0x020C)) {
            const double y = b.i16(pos + 6), x = b.i16(pos + 8);
            if (funktion == 0x020B) {
                f.ursprungX = x;
                f.ursprungY = y;
            } else {
                f.ausdehnungX = x;
                f.ausdehnungY = y;
                f.hatAusdehnung = true;
            }
        }
        pos += groesse;
    }
    return f;
}

std::string wmfSpielen(const Bytes& b, const wmfD_Rect& box, unsigned breite, unsigned hoehe)
{
    wmfAPI* api = nullptr;
    wmfAPI_Options optionen{};
    optionen.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &optionen) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return std::string();
    }
    std::vector<unsigned char> kopie(b.d, b.d + b.n);
    std::string text;
    wmfD_Rect gescannt{};
    if (wmf_mem_open(api, kopie.data(), long(kopie.size())) == wmf_E_None && wmf_scan(api, 0, &gescannt) == wmf_E_None) {
        wmf_svg_t* ddata = WMF_SVG_GetData(api);
        ddata->out = wmf_stream_create(api, nullptr);
        ddata->bbox = box;
        ddata->width = breite;
        ddata->height = hoehe;
        ddata->flags |= WMF_SVG_INLINE_IMAGES;   // pictures as data: URIs, no files
        wmfD_Rect gespielt = box;
        const bool ok = ddata->out && wmf_play(api, 0, &gespielt) == wmf_E_None;
        char* puffer = nullptr;
        unsigned long laenge = 0;
        if (ddata->out)
            wmf_stream_destroy(api, ddata->out, &puffer, &laenge);
        if (ok && puffer && laenge > 0)
            text.assign(puffer, laenge);
        // The buffer belongs to the API's memory: wmf_api_destroy frees it.
    }
    wmf_api_destroy(api);
    return text;
}

Svg wmfZuSvg(const Bytes& b)
{
    Svg svg;
    const bool platzierbar = b.da(0, platzierbarKopf) && b.u32(0) == platzierbarSchluessel;
    const std::size_t anfang = platzierbar ? platzierbarKopf : 0;
    if (!b.da(anfang, wmfKopf))
        return svg;
    const Fenster f = wmfFenster(b, anfang);
    if (!f.vollstaendig)
        return svg;
    // The play box in libwmf's device space: points from the window origin for a placeable
    // file, the window's own units for one without the header.
    wmfD_Rect box{};
    if (platzierbar) {
        const double l = b.i16(6), o = b.i16(8), r = b.i16(10), u = b.i16(12), zoll = b.u16(14);
        if (zoll <= 0)
            return svg;
        svg.breiteMm = (r - l) / zoll * 25.4;
        svg.hoeheMm = (u - o) / zoll * 25.4;
        box.TL = {float((l - f.ursprungX) * 72 / zoll), float((o - f.ursprungY) * 72 / zoll)};
        box.BR = {float((r - f.ursprungX) * 72 / zoll), float((u - f.ursprungY) * 72 / zoll)};
    } else {
        if (!f.hatAusdehnung)
            return svg;
        svg.breiteMm = std::abs(f.ausdehnungX) / 1440 * 25.4;
        svg.hoeheMm = std::abs(f.ausdehnungY) / 1440 * 25.4;
        box.TL = {0, 0};
        box.BR = {float(std::abs(f.ausdehnungX)), float(std::abs(f.ausdehnungY))};
    }
    if (!passendeBox(svg.breiteMm, svg.hoeheMm))
        return svg;
    // The document in hundredths of a millimetre.
    const unsigned breite = unsigned(std::lround(svg.breiteMm * 100)), hoehe = unsigned(std::lround(svg.hoeheMm * 100));
    if (breite == 0 || hoehe == 0)
        return svg;
    svg.boxB = breite;
    svg.boxH = hoehe;
    svg.text = wmfSpielen(b, box, breite, hoehe);
    return svg;
}
}  // namespace

Art art(const unsigned char* daten, std::size_t laenge)
{
    const Bytes b{daten, laenge};
    if (b.da(0, emfKopf) && b.u32(0) == 1 && b.u32(40) == emfSignatur)
        return Art::Emf;
    if (b.da(0, 4) && b.u32(0) == platzierbarSchluessel)
        return Art::Wmf;
    if (b.da(0, wmfKopf) && (b.u16(0) == 1 || b.u16(0) == 2) && b.u16(2) == 9 && (b.u16(4) == 0x0100 || b.u16(4) == 0x0300))
        return Art::Wmf;
    return Art::Keine;
}

Svg zuSvg(const unsigned char* daten, std::size_t laenge)
{
    const Bytes b{daten, laenge};
    switch (art(daten, laenge)) {
    case Art::Emf: return emfZuSvg(b);
    case Art::Wmf: return wmfZuSvg(b);
    default: return Svg();
    }
}
}  // namespace Metadatei
