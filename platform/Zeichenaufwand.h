#pragma once
#include "platform/Vektorbild.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <array>
#include <optional>
#include <utility>

// What drawing a letterhead's SVG document costs, counted element by element by the pass that
// checks the document (Vektorbild.cpp), at the largest size the program draws it as pixels: the
// picture's own size at Vektorbild::RasterDpi (a print takes the vectors). The model counts
//  - the points of each shape's outline (an arc as the segments the raster engine flattens it
//    into) and the work of filling and stroking it: the outline's length in pixels, with the pen's
//    joins (miters up to their limit), times the width in pixels it spans; each dash's outline
//    times its own span (its length and its caps); its round caps and joins, each an arc filled;
//  - the characters of the texts, each laid out and filled as a glyph of its size in pixels;
//  - the work of uniting the shapes of a clip path, for each element it clips;
//  - the pixels of the pictures the document shows, decoded each time a document is parsed;
//  - shapes drawn again (a use, a clip path) each time they are drawn.
// The font look-ups (pairs of a text's font and a script of its letters) are counted by the pass
// where it writes each text's font, into Vektorbild::Aufwand::schriftpaare; they refuse nothing.
namespace Zeichenaufwand {

// An element's attributes in their order: name and value.
using Attribute = QList<std::pair<QString, QString>>;

// ---- what the checked document and the count read alike ---------------------------------------

// A number as the checked document writes it (17 significant digits).
QString zahl(double wert);
// An attribute's value; empty where the element has none.
QString wert(const Attribute& a, const QString& name);
// A presentation attribute as the element sets it; empty when it sets none. The checked document
// writes each style as attributes before the count reads them.
QString eigenschaft(const Attribute& a, const QString& name);

// The work of decoding a picture's pixel, measured with QImage::fromData on pictures of
// 2480 x 1754 pixels (noise, gradients, flat colours): PNG of 8 bits or less a channel 1 to 7 ns a
// pixel, with alpha 26 ns, JPEG 4 to 12 ns, BMP 3 ns; PNG of 16 bits a channel 54 ns. At the count's
// rate (2.7e8 units of work a second) 26 ns are 7 units of work, 54 ns 14.4.
constexpr double arbeitJePixel = 7;
constexpr double arbeitJePixel16Bit = 14.4;

// The miter limit QtSvg draws with where a file asks for more: the limit Windows draws
// metafiles with (QtSvg's own is 4), beyond which a join is bevelled. A larger limit only lets
// the joins of nearly parallel lines throw spikes up to that many half pens long.
constexpr double hoechstensGehrung = 10;
// A miter limit as the checked document gives it to QtSvg and the count reads it: its number,
// no larger than hoechstensGehrung.
QString gehrungsWert(const QString& wert);

// The font size of a text that nothing sets one for: the document's root states it, so that QtSvg
// does not take the application's font (the desktop's choice) for it.
constexpr double vorgabeSchrift = 16;
// The font size QtSvg applies for a font-size value: a keyword of its table (xx-small 6.9 to
// xx-large 20.7), or the number before a unit (pt, mm, cm and in converted; px, pc, % and what
// else follows it as the number), at most 65535. nullopt where QtSvg applies none of the
// element's own: inherit and none, which keep the parent's, and what it reads as no positive size
// (larger, 2em, -5), for which it takes the application's font; the checked document leaves those
// out, so that the element takes its parent's size there too.
std::optional<double> schriftgroesse(const QString& wert);
// A stroke-linejoin value QtSvg applies (miter, round, bevel, written exactly so), and a
// stroke-linecap value (butt, round, square): with another value the pen keeps the parent's
// joins or caps, and the checked document leaves it out.
bool fugenWert(const QString& wert);
bool kappenWert(const QString& wert);
// A vector-effect value as QtSvg reads it: true for a pen in device pixels (non-scaling-stroke),
// false for one in user units (none); nullopt where the pen stays as the parent's.
std::optional<bool> geraetestift(const QString& wert);

// The shapes of a clip path are united as polygons (Vektorbild.cpp's flach): each cubic is first
// split into as many chords as keep it within a quarter pixel at RasterDpi (half a pixel of a
// 600-dpi print, 0.02 mm), at most 64, as many as the union itself would split it into at most.
// Chords at a parameter step h stay within h^2 max|B''| / 8 of the cubic, and |B''| is largest at
// an end: 6 times the larger second difference of its control points (zweiteDifferenz), given
// here in pixels at RasterDpi.
int kurvensegmente(double zweiteDifferenz);
// The larger second difference of a cubic's control points.
double zweiteDifferenz(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d);

// ---- the count ----------------------------------------------------------------------------------

// What the pass counts of the drawing's cost. For each open element: its matrix to pixels at the
// print's size, its pen width in user units (negative: no pen), the cost of its content where it
// stands and wherever it were drawn, its id and whether its content references other elements. The
// cost of each element with an id wherever it is drawn, with the matrix of the place it stands;
// each reference (use, clip-path) with the matrix of the place it is drawn.
struct Kosten {
    static constexpr int N = Vektorbild::HoechstensTiefe + 2;
    std::array<QTransform, N> matrix;
    std::array<double, N> strich{};
    std::array<Vektorbild::Aufwand, N> summe{};
    std::array<Vektorbild::Aufwand, N> ueberall{};
    std::array<QString, N> id;
    std::array<bool, N> verweist{};
    std::array<bool, N> gezeichnet{};
    std::array<bool, N> imClip{};
    std::array<double, N> schrift{};
    std::array<bool, N> imText{};
    // The pen's joins (mitred, and the limit) and dashes (per user unit; 0: solid).
    std::array<bool, N> gehrt{};
    std::array<double, N> gehrungsgrenze{};
    std::array<double, N> strichDichte{};
    // The pen's width and dashes lie in device pixels (vector-effect), not in user units.
    std::array<bool, N> geraetestift{};
    // The joins and dashes as the element or its parents set them.
    std::array<QString, N> fuge;
    std::array<QString, N> muster;
    // The caps of the pen's dashes (butt, round, square), as the element or its parents set them.
    std::array<QString, N> kappe;
    // The element may be drawn elsewhere: it or a parent has an id, or it is not drawn in place.
    std::array<bool, N> verweisbar{};
    struct Benannt {
        Vektorbild::Aufwand aufwand;
        QTransform ort;
        bool verweist = false;
        // The id is given to elements at places of different matrices.
        bool mehrdeutig = false;
    };
    QHash<QString, Benannt> nachId;
    QList<std::pair<QString, QTransform>> verweise;
    QRectF bild;
    // The shapes of the clip path open now and the points of those that are not upright rectangles.
    int clipFormen = 0;
    qint64 clipPunkte = 0;
};

// The pixels of the largest raster the document's box is drawn into, and the matrix there: the
// state before the document's root opens.
void druckgroesse(Kosten& k, const QRectF& box, const QSizeF& mm);
// Counts an element opened at depth t: its own shape and the elements it draws again (ids: the one
// a use shows, the clip path of a clip-path). gezeichnet is false for an element drawn only where
// it is referenced (defs, clipPath, symbol, ...), whose content does not count for its parent.
void kostenAnfang(Kosten& k, int t, const Attribute& attribute, const QString& lokal, bool gezeichnet, const QStringList& ids);
// A picture at depth t whose pixels take this work to decode.
void kostenBild(Kosten& k, int t, double arbeit);
// Characters at depth t (counted only in a text).
void kostenText(Kosten& k, int t, qsizetype zeichen);
// Closes the element at depth t.
void kostenEnde(Kosten& k, int t);
// The document's whole cost once its root is closed; nullopt when an element drawn again could
// multiply it.
std::optional<Vektorbild::Aufwand> gesamtKosten(const Kosten& k);

}  // namespace Zeichenaufwand
