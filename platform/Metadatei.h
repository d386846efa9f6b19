#pragma once
#include <cstddef>
#include <string>

// Windows metafiles (EMF with its EMF+ records, WMF with or without the placeable header) turned
// into SVG documents by libemf2svg and libwmf. No Qt here: libwmf's macros clash with Qt's
// headers, so its implementation includes none.
//  - Only a file whose records chain up to its end-of-file record within the given bytes is
//    handed to a library.
//  - The picture's box comes from the file (EMF: the frame; placeable WMF: its bounding box and
//    units per inch; other WMF: the window origin and extent set before the first drawing record,
//    at 1440 units per inch). A box that is not finite, has no area or is larger than an A4 page
//    is refused.
//  - libwmf runs with inline images and no image-file callback: nothing is written anywhere.
namespace Metadatei {

enum class Art { Keine, Emf, Wmf };

// The kind the first bytes announce (an EMF header record, the placeable key or a WMF header).
Art art(const unsigned char* daten, std::size_t laenge);

struct Svg {
    // The SVG document; empty when the metafile cannot be drawn.
    std::string text;
    // The picture's box in the document's user space (the viewBox it is drawn through).
    double boxX = 0, boxY = 0, boxB = 0, boxH = 0;
    // The picture's own size.
    double breiteMm = 0, hoeheMm = 0;
};

Svg zuSvg(const unsigned char* daten, std::size_t laenge);

// The largest page a picture may cover, in millimetres (A4 portrait).
constexpr double GroessteBreiteMm = 210;
constexpr double GroessteHoeheMm = 297;
}
