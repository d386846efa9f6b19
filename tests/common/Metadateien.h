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
    QByteArray bytes() const;

private:
    void record(quint32 typ, const QByteArray& daten);
    void drawn(int links, int oben, int rechts, int unten);
    QRect m_rahmen;
    int m_pixelJeMm;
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
    QByteArray bytes() const;

private:
    void record(quint16 funktion, const QList<qint32>& worte);
    bool m_platzierbar = false;
    QRect m_box;
    int m_einheiten = 0;
    QByteArray m_records;
    int m_objekte = 0;
    int m_groessterRecord = 0;
};

// The letterhead fixtures by name. Good ones, each a 40 x 20 mm picture: "emf voll" red over the
// whole frame, "emf teil" red only at 10-20 x 5-10 mm, "emf bitmap" a picture blue in its top and
// green in its bottom half, "emf clip" red over the left half clipped to the left quarter,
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
}
