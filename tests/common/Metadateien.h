#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QStringList>

// Small EMF and WMF files written byte by byte for the tests (no tool here writes metafiles).
// Rectangles are given as left, top, right and bottom (right and bottom exclusive).
namespace Metadateien {

// An enhanced metafile: its header, the records added and EMR_EOF. The device has pixelJeMm
// pixels per millimetre (szlDevice / szlMillimeters); drawing is in device pixels (MM_TEXT).
class Emf {
public:
    // rahmen: rclFrame in hundredths of a millimetre.
    explicit Emf(const QRect& rahmen, int pixelJeMm = 10);
    // A rectangle filled in farbe (&HBBGGRR) without an outline.
    Emf& flaeche(int links, int oben, int rechts, int unten, quint32 farbe);
    // EMR_INTERSECTCLIPRECT.
    Emf& clip(int links, int oben, int rechts, int unten);
    // EMR_STRETCHDIBITS of a 24-bit picture into the rectangle.
    Emf& bitmap(int links, int oben, int rechts, int unten, const QImage& bild);
    // rclBounds (inclusive) instead of the union of what was drawn.
    Emf& grenzen(int links, int oben, int rechts, int unten);
    // EMR_EXTCREATEFONTINDIRECTW of this face and height in pixels, selected, black text on a
    // transparent background.
    Emf& schrift(const QString& name, int hoehe);
    // The same of this weight (400 regular, 700 bold) and slant.
    Emf& schrift(const QString& name, int hoehe, int gewicht, bool kursiv);
    // The device's resolution in dots per inch (szlDevice of a 1000 x 1000 mm device) instead of
    // whole pixels per millimetre.
    Emf& geraeteDpi(int dpi);
    // EMR_CREATEPEN of a black cosmetic pen of this style (PS_DOT 2) and width, selected.
    Emf& kosmetischerStift(quint32 stil, int breite = 1);
    // EMR_EXTTEXTOUTW of these UTF-16 code units at (x, y), each 0.6 of the font's height wide.
    Emf& text(int x, int y, const QList<quint16>& einheiten, int hoehe);
    Emf& text(int x, int y, const QString& text, int hoehe);
    // EMR_EXTTEXTOUTA of these bytes.
    Emf& textAnsi(int x, int y, const QByteArray& bytes, int hoehe);
    // One brush, then anzahl rectangles of 2 x 2 pixels in rows across the frame.
    Emf& rechtecke(int anzahl, quint32 farbe);
    // EMR_POLYGON16 through these points, in the current brush.
    Emf& vieleck(const QList<QPoint>& punkte);
    // EMR_POLYLINE16 through these points in the stock black pen.
    Emf& linienzug(const QList<QPoint>& punkte);
    // anzahl records that draw nothing (EMR_SETBKMODE).
    Emf& fuellen(int anzahl);
    // EMR_EXTCREATEPEN of a black geometric pen of this width and style (PS_JOIN_..., PS_ENDCAP_...,
    // PS_GEOMETRIC is added), selected.
    Emf& stift(int breite, quint32 stil);
    // EMR_POLYLINE16 through these points in the selected pen.
    Emf& linienzugImStift(const QList<QPoint>& punkte);
    // EMR_STRETCHDIBITS of a picture given as PNG bytes (BI_PNG) of this size into the rectangle.
    Emf& pngBitmap(int links, int oben, int rechts, int unten, const QByteArray& png, const QSize& groesse);
    // The same for JPEG bytes (BI_JPEG).
    Emf& jpegBitmap(int links, int oben, int rechts, int unten, const QByteArray& jpeg, const QSize& groesse);
    // EMR_POLYDRAW16 through these points: a move to the first, lines to the others.
    Emf& polydraw(const QList<QPoint>& punkte);
    // A record of this type with these bytes after its type and size.
    Emf& roh(quint32 typ, const QByteArray& daten);
    QByteArray bytes() const;

private:
    void record(quint32 typ, const QByteArray& daten);
    void drawn(int links, int oben, int rechts, int unten);
    // EMR_STRETCHDIBITS of a picture of this size in pixels into the rectangle: its header, its
    // bits (padded to whole words) and how many of them the record names.
    void stretchDibits(int links, int oben, int rechts, int unten, const QSize& pixel, const QByteArray& kopf,
                       const QByteArray& bits, int bitsLaenge);
    // EMR_STRETCHDIBITS of a picture given as the bytes of a file of this compression (BI_JPEG,
    // BI_PNG).
    void komprimiertesBitmap(int links, int oben, int rechts, int unten, const QByteArray& datei, const QSize& groesse,
                             quint32 kompression);
    QRect m_rahmen;
    int m_pixelJeMm;
    int m_dpi = 0;
    QByteArray m_records;
    int m_anzahl = 0;
    int m_handles = 1;
    QRect m_gezeichnet;
    QRect m_grenzen;
};

// A Windows metafile, with or without the placeable header.
class Wmf {
public:
    Wmf& platzierbar(int links, int oben, int rechts, int unten, int einheitenJeZoll);
    Wmf& fensterUrsprung(int x, int y);
    Wmf& fensterAusdehnung(int b, int h);
    Wmf& flaeche(int links, int oben, int rechts, int unten, quint32 farbe);
    // META_CREATEFONTINDIRECT of this face, height (logical units) and character set, selected,
    // black text on a transparent background.
    Wmf& schrift(const QByteArray& name, int hoehe, int zeichensatz = 0);
    // META_SETTEXTALIGN (TA_LEFT 0, TA_RIGHT 2, TA_CENTER 6, with TA_BASELINE 24).
    Wmf& ausrichtung(int modus);
    // META_TEXTOUT of these bytes at (x, y).
    Wmf& text(int x, int y, const QByteArray& bytes);
    // anzahl META_SAVEDC, then as many META_RESTOREDC(-1) when paarweise is false; with paarweise
    // each SaveDC is followed by its RestoreDC.
    Wmf& sicherungen(int anzahl, bool paarweise);
    // One brush, then anzahl rectangles of 20 x 20 units in rows across the box.
    Wmf& rechtecke(int anzahl, quint32 farbe);
    // META_POLYLINE through these points in a black pen of this width (with leer: PS_NULL).
    Wmf& linienzug(const QList<QPoint>& punkte, int breite = 0, bool leer = false);
    QByteArray bytes() const;

private:
    void record(quint16 funktion, const QList<qint32>& worte);
    void recordBytes(quint16 funktion, const QByteArray& daten);
    bool m_platzierbar = false;
    QRect m_box;
    int m_einheiten = 0;
    QByteArray m_records;
    int m_objekte = 0;
    int m_groessterRecord = 0;
};

// The letterhead fixtures by name. Good ones, each a 40 x 20 mm picture: "emf voll" red over the
// whole frame, "emf teil" red only at 10-20 x 5-10 mm, "emf bitmap" a picture blue in its top and
// green in its bottom half, "emf clip" red over the left half clipped to the left quarter, "emf zwei clips" red over
// the top half clipped to the left half, then blue over the bottom half clipped to the left quarter,
// "wmf voll" and "wmf teil" placeable, "wmf ohne kopf" without the placeable header, "wmf
// ursprung" with a window origin of (1000, 1000), "wmf gespiegelt" with a negative window height
// (the last three red at 10-20 x 5-10 mm). Bad ones: "emf kurz" truncated, "emf text" a text,
// "emf verkehrt" an inverted frame, "emf 10 m" a frame 10 m wide, "emf leer" nothing drawn,
// "wmf ohne ausdehnung" without
// SETWINDOWEXT, "wmf null zoll" zero units per inch.
QByteArray beispiel(const QString& name);
// The names of the good and of the bad fixtures.
QStringList guteBeispiele();
QStringList schlechteBeispiele();

// Hostile and awkward files, each a 40 x 20 mm picture by name: whether it loads and whether it
// draws text. The text records can be left out, for comparison.
struct Feindlich {
    QString name;
    bool laedt = false;
    bool text = false;
};
QList<Feindlich> feindlicheBeispiele();
QByteArray feindlich(const QString& name, bool mitText = true);
// An EMF text record's text that closes the library's CDATA and opens n groups.
QString verschachtelnderText(int n);
// A 40 x 20 mm logo: anzahl small hexagons in rings and a line of text (EMF).
QByteArray emfLogo(int anzahl, const QString& text);

// Files whose few records draw much, each a 40 x 20 mm picture:
// one EMF polyline of this many points zigzagging across the frame, or far beyond it (point i at
// (i * 7919 mod 30000 - 15000, i * 104729 mod 30000 - 15000) device pixels);
QByteArray zickzack(int punkte, bool draussen);
// one EMF polyline of this many short steps spiralling out from the middle of the frame in ten
// turns, as a traced outline is;
QByteArray spirale(int punkte);
// a placeable WMF of this many polylines of this many points, each running far beyond the box
// (with leer in a PS_NULL pen, which draws nothing);
QByteArray langeLinienzuege(int zuege, int punkte, bool leer = false);
// anzahl small polygons of 20 points each (circles of 3 pixels' radius in rows across the frame),
// as a traced logo is, in EMF;
QByteArray kleineVielecke(int anzahl);
// anzahl rectangles in EMF (or WMF), each 2 x 2 pixels in rows across the frame;
QByteArray rechtecke(int anzahl, bool wmf);
// anzahl small squares in EMF, each under a clip of its own (each clip narrower than the last),
// in rows from the top left corner.
QByteArray eigeneClips(int anzahl);

// A4 pages (210 x 297 mm, 10 device pixels a millimetre) in EMF:
// a rectangle in farbe over the page but for a margin of 10 mm;
QByteArray a4Seite(quint32 farbe);
// a full letterhead page as a print shop draws one: a logo of hexagons at the top left, four wave
// bands across the top, a large rosette as a watermark in the middle and a footer of 12 lines.
QByteArray a4Briefbogen();
// an A4 page of pixelJeMm device pixels a millimetre: anzahl EMR_EXTTEXTOUTW records of ten
// letters each at 60 pixels in one font (Arial), in rows;
QByteArray textReich(int anzahl, int pixelJeMm);
// a picture of this size in millimetres: anzahl EMR_STRETCHDIBITS of one 3 x 3 PNG, each
// stretched over the whole frame;
QByteArray gestreckteBilder(int anzahl, const QSize& mm);
// a picture of each of these sizes (PNG, with alpha: RGBA half transparent), one under the other
// across the page;
QByteArray a4Bilder(const QList<QSize>& groessen, bool alpha);
// Texts that ask for many fonts: anzahl EMR_EXTTEXTOUTW records, each after its own
// EMR_EXTCREATEFONTINDIRECTW of a face no installed font has, each of these letters.
QByteArray schriftJeText(int anzahl, const QString& buchstaben);
// The letters of three scripts no installed font may have: Han, Devanagari, Arabic.
QString dreiSchriften();

// Ordinary letterheads as clubs and offices make them, A4 pages in EMF:
// anzahl horizontal rule lines of this length, 12 mm apart from the top, in the stock cosmetic
// dotted pen (PS_DOT, width 1) at this device resolution;
QByteArray gepunkteteLinien(int anzahl, double laengeMm, int dpi);
// a membership form at 300 device dpi: 25 dotted lines to write on, a dotted frame around them
// and 26 texts (a title and a label before each line);
QByteArray mitgliedsantrag();
// The same text in each face and each of its styles (regular, bold, italic when schnitte is 3)
// one line below the other, 8 mm apart, 5 mm high, in a picture 180 x 150 mm at 10 pixels a
// millimetre; with nurZeile >= 0 only that line, where it stands in the whole file.
QByteArray schriftschnitte(const QStringList& gesichter, int nurZeile = -1);
// One text in a font of this face name (empty: a LOGFONT of no face), 40 x 20 mm.
QByteArray textInSchrift(const QString& gesicht);

// SVG as the helper writes it, 40 x 20 user units: a clip path of two paths of about boegen arcs
// each, their ends in a square of this side at (10, 5), each arc the long way round a circle
// three times as wide as the square, so that the arcs of the two paths cross each other many
// times; the clip cuts a red rectangle over the whole picture.
QString bogenClip(int boegen, double seite);
// The same with curves: two paths of about this many curves of one command (C, S, Q or T),
// their points in the square, so that the curves cross each other many times.
QString kurvenClip(char befehl, int kurven, double seite);
// one EMF polyline of this many points zigzagging just left of the frame, each turn a join of
// about 33 degrees, in a geometric pen 360 pixels wide with mitred joins: the pen's own width
// stays outside the frame, the joins' miters reach into it;
QByteArray gehrungsZickzack(int punkte);
// anzahl EMF pictures of this many pixels, given as PNG (BI_PNG), side by side across the frame:
// green on the left of each, blue on the right.
QByteArray pngBitmaps(int anzahl, const QSize& pixel);
// One EMF picture given as these JPEG bytes (BI_JPEG) of this many pixels over the whole frame.
QByteArray jpegBitmap(const QByteArray& jpeg, const QSize& pixel);

// SVG as a faulty helper could hand it back, for a 40 x 20 mm picture of the box 0 0 400 200:
// a polyline of this many points zigzagging just left of the picture in a pen 10 wide, its joins
// so sharp that only a miter limit of 1,000,000 lets them reach across the picture;
QString gehrungSvg(int punkte);
// anzahl lines across the picture in a pen of this width, dashed by this stroke-dasharray, with
// these caps.
QString gestrichelteLinienSvg(int anzahl, double breite, const QString& muster, const QString& kappe = QStringLiteral("butt"));
// anzahl upright lines side by side, 1.3 units apart, in a pen of this width, dashed by this
// stroke-dasharray, with these caps.
QString senkrechteStricheSvg(int anzahl, double breite, const QString& muster, const QString& kappe);
// A frame around the picture in a pen of 3 with round caps, dashed by this stroke-dasharray
// (dots, with dashes of no length or short ones).
QString gepunkteterRahmenSvg(const QString& muster);
// A zigzag of punkte points across the picture in a pen of this width with round joins and caps.
QString runderLinienzugSvg(int punkte, double breite);
// A polyline of this many points zigzagging across a square of this size (in the box's units) at
// the picture's top left, drawn a thousandth of its size (scale(0.001)) in a pen of this width
// with these attributes (e.g. vector-effect).
QString duennGezeichnetSvg(int punkte, double weite, double breite, const QString& attribute);
// A text of this many letters at the picture's left edge in this font-size, under a group of size
// 1 scaled by this factor.
QString schriftgroesseSvg(int zeichen, const QString& groesse, double faktor);
}
