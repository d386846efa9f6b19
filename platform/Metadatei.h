#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Windows metafiles (EMF with its EMF+ records, WMF with or without the placeable header) made
// ready for libemf2svg and libwmf. No Qt and no library here: the libraries run in the helper
// program (metafile/), which links this file; the program links it for the same checks.
//  - Only a file whose records chain up to its end-of-file record within the given bytes is
//    handed to a library, and only with at most HoechstensRecords records and, in a WMF, a
//    SaveDC nesting of at most HoechstensSicherungen.
//  - The picture's box comes from the file (EMF: the frame; placeable WMF: its bounding box and
//    units per inch; other WMF: the window origin and extent set before the first drawing record,
//    at 1440 units per inch). A box that is not finite, has no area or is larger than an A4 page
//    is refused, and so are EMF bounds beyond HoechstensSeiten pages.
//  - The text and font names of the records are rewritten, byte for byte in place, so that the
//    libraries never write markup from the file: see the placeholders below.
namespace Metadatei {

enum class Art { Keine, Emf, Wmf };

// The kind the first bytes announce (an EMF header record, the placeable key or a WMF header).
Art art(const unsigned char* daten, std::size_t laenge);

// The largest page a picture may cover, in millimetres (A4 portrait).
constexpr double GroessteBreiteMm = 210;
constexpr double GroessteHoeheMm = 297;
// Limits of the record walk; above them a file is refused before any library sees it.
constexpr std::size_t HoechstensRecords = 250000;
constexpr int HoechstensSicherungen = 1000;
// EMF bounds may reach this many A4 pages in either direction.
constexpr double HoechstensSeiten = 100;

// UTF-16 text (EMF): & < > " ' become these noncharacters, in this order.
constexpr char16_t Platzhalter[5] = {0xFDD0, 0xFDD1, 0xFDD2, 0xFDD3, 0xFDD4};
constexpr char Ersetzt[5] = {'&', '<', '>', '"', '\''};
// 8-bit WMF text: & < > become these bytes.
constexpr unsigned char WmfPlatzhalter[3] = {0x01, 0x02, 0x03};
// 8-bit EMF text: > becomes this byte.
constexpr unsigned char EmfAnsiGroesser = 0x0B;

// A file ready for its library.
struct Vorbereitet {
    Art art = Art::Keine;
    // The rewritten records; empty when the file is refused.
    std::vector<unsigned char> daten;
    // The picture's box in the document's user space (the viewBox it is drawn through).
    double boxX = 0, boxY = 0, boxB = 0, boxH = 0;
    // The picture's own size.
    double breiteMm = 0, hoeheMm = 0;
    // WMF: the box libwmf plays into (its device space) and the document's size.
    float spielL = 0, spielO = 0, spielR = 0, spielU = 0;
    unsigned dokumentB = 0, dokumentH = 0;
    // WMF: the Windows code page of the text (from the first font's character set).
    int codepage = 1252;
    // The points of the shapes and the characters of the texts the library surely writes into
    // the SVG, as the checking pass of the SVG counts them (Vektorbild::Aufwand): no more than
    // that pass counts, so that a file above its limit can be refused before it is converted.
    std::uint64_t punkte = 0;
    bool gut() const { return !daten.empty(); }
};

Vorbereitet vorbereiten(const unsigned char* daten, std::size_t laenge);

// The points a file surely draws (Vorbereitet::punkte); 0 for a file that is refused.
std::uint64_t sicherePunkte(const unsigned char* daten, std::size_t laenge);

// The Windows code page of a font's character set; 0 for the symbol set (no text encoding).
int codepage(unsigned zeichensatz);
// Whether codepage gives this code page for some character set.
bool bekannteCodepage(int cp);

// The rules for text, on their own: UTF-16 code units and 8-bit bytes, rewritten in place.
// nurBisNull: a name, which ends at its first zero.
void utf16Umschreiben(unsigned char* einheiten, std::size_t anzahl, bool nurBisNull);
void wmfTextUmschreiben(unsigned char* bytes, std::size_t anzahl);
void emfAnsiUmschreiben(unsigned char* bytes, std::size_t anzahl);
}
