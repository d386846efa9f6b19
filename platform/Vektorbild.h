#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

// A picture drawn as vectors: an EMF or WMF file turned into SVG (platform/Metadatei.h) and drawn
// by QtSvg into the picture's own box.
//  - Nothing the file names is fetched: references to other documents (files, relative paths,
//    web addresses) are stripped before rendering; data:image/… pictures and references within
//    the document (#id, url(#id)) stay.
//  - Clip paths are honoured by drawing the document in parts, each under the painter's clip
//    (QtSvg itself ignores them), so a PDF keeps them as vector clips.
class Vektorbild {
public:
    // Metafiles larger than this are refused unread (16 MiB).
    static constexpr qint64 GroesseGrenze = 16 * 1024 * 1024;

    // True when the file's first bytes announce an EMF or WMF.
    static bool istMetadatei(const QString& pfad);
    // The metafile at pfad; a null picture when it is missing, unreadable, larger than
    // GroesseGrenze, refused by its library or has nothing to draw.
    static Vektorbild laden(const QString& pfad);
    // The metafile in these bytes (same rules).
    static Vektorbild ausBytes(const QByteArray& daten);
    // An SVG document drawn through the box (its viewBox) at the given size; null when it does
    // not parse or has nothing to draw.
    static Vektorbild ausSvg(const QByteArray& svg, const QRectF& box, const QSizeF& mm);

    bool isNull() const { return m_teile.isEmpty(); }
    // The picture's own size.
    QSizeF groesseMm() const { return m_mm; }
    // Draws the picture into ziel, in the painter's coordinates; a negative extent mirrors.
    void male(QPainter& p, const QRectF& ziel) const;
    // The picture rendered at this size in pixels, transparent where nothing is drawn.
    QImage bild(const QSize& pixel) const;

    // One part of the document: drawn under the intersection of its clip paths' outlines.
    struct Teil {
        std::shared_ptr<QSvgRenderer> inhalt;
        QList<std::shared_ptr<QSvgRenderer>> clips;
    };

private:
    void maleUngespiegelt(QPainter& p, const QRectF& ziel) const;

    QList<Teil> m_teile;
    QSizeF m_mm;
};
