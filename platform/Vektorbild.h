#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QSvgRenderer;

// A picture drawn as vectors: an EMF or WMF file turned into SVG by the helper program
// alarix-metafile beside the executable (platform/Metadatei.h does its record walk) and drawn by
// QtSvg into the picture's own box.
//  - The helper runs with limits of its own and at most HelferSekunden; a helper that is missing,
//    crashes, is stopped or hands back no valid SVG means the picture cannot be loaded.
//  - The helper's output is taken in up to HoechstensAusgabe bytes; more is refused.
//  - The SVG is read once with QXmlStreamReader before QDom or QtSvg see it: at most
//    HoechstensTiefe deep and HoechstensElemente elements, at most HoechstensAttribute attributes
//    on one element and HoechstensWert characters in one text or attribute value, else it is
//    refused. The same pass counts what drawing the document costs (see Aufwand and
//    platform/Zeichenaufwand.h) and refuses a document beyond HoechstensPunkte or HoechstensArbeit
//    before anything is parsed. That pass writes the document anew: the text's placeholders turned
//    back into the characters they stand for (escaped by the writer), CDATA as escaped text.
//  - Nothing the file names is fetched: references to other documents (files, relative paths,
//    web addresses) are stripped before rendering; references within the document (#id,
//    url(#id)) stay, and a data: picture stays only when its bytes are a PNG, JPEG, BMP or GIF
//    and the document's pictures together are no larger than an A4 page at 600 dpi, decoded in
//    that format.
//  - Clip paths are honoured by drawing the document in parts, each under the painter's clip
//    (QtSvg itself ignores them), so a PDF keeps them as vector clips.
//  - A file is converted once per run: the outcome, refusals included, is kept under the file's
//    identity (device, inode, size, modification and change time). The conversions kept hold
//    together, beside the one asked for last, at most HoechstensBekannt bytes.
//  - A file (laden, urteil) is admitted only by a trial drawing: after the conversion and the
//    checking pass its document is drawn by the helper program alarix-probezeichnung beside the
//    executable, with this program's drawing code and fonts, in two phases of a process each: a
//    raster at rastergrenze() (what start-up and a preview cost) and a 600-dpi PDF into nothing
//    (what a print costs). A phase that takes more than ProbeMillisekunden of processor time or
//    ProbeBytes of resident memory above its process's start refuses the file. The trial runs
//    beside the program; until its verdict nothing of the document is parsed here.
//  - Every raster the program draws the picture onto (the screen, the scratch picture, the
//    preview) is rendered by bild() no finer than RasterDpi; a surface that draws the picture
//    larger scales that rendering. Only a printer or a PDF takes the vectors (male()).
//  - The renderings are kept for the run, of all pictures together at most HoechstensGerendert
//    bytes: the least recently used go first, the screen's rendering (bildschirmbild()) last.
class Vektorbild {
public:
    // Metafiles larger than this are refused unread (16 MiB).
    static constexpr qint64 GroesseGrenze = 16 * 1024 * 1024;
    // Limits of the SVG document.
    static constexpr int HoechstensTiefe = 64;
    static constexpr int HoechstensElemente = 50000;
    static constexpr int HoechstensAttribute = 32;
    static constexpr int HoechstensWert = 4 * 1024 * 1024;
    // The most the helper may hand back (32 MiB; 50,000 WMF rectangles come to about 12 MB).
    static constexpr qint64 HoechstensAusgabe = 32 * 1024 * 1024;
    // The wall-clock time the helper may take (and each phase of a trial drawing).
    static constexpr int HelferSekunden = 20;
    // The bound of each phase of the trial drawing: processor time and resident memory above the
    // trial process's own start.
    static constexpr int ProbeMillisekunden = 2000;
    static constexpr qint64 ProbeBytes = 200 * 1024 * 1024;
    // The bytes the conversions of other files than the one asked for last keep together (64 MiB).
    static constexpr qint64 HoechstensBekannt = 64 * 1024 * 1024;

    // What drawing a document costs, counted at the largest size the program draws it as pixels
    // (RasterDpi, the picture's own size; a print takes its vectors): the points of its shapes (with the characters of its
    // text) and the work of filling and stroking them, the length of their outlines in pixels
    // times the width in pixels they span within the picture (each dash its own), and for each character a work that
    // grows with the cube of its size in pixels. Shapes drawn again (a use, a clip path for each
    // element it clips) count each time. Each distinct pair of a text's font (family, weight,
    // style) and a script of its letters is a font look-up, counted as schriftpaare; every text is
    // drawn in the font it names, whatever the look-ups cost.
    struct Aufwand {
        qint64 punkte = 0;
        double arbeit = 0;
        int schriftpaare = 0;
        // The part of arbeit that the count takes for uniting the shapes of clip paths.
        double vereinigen = 0;
        Aufwand& operator+=(const Aufwand& a)
        {
            punkte += a.punkte;
            arbeit += a.arbeit;
            schriftpaare += a.schriftpaare;
            vereinigen += a.vereinigen;
            return *this;
        }
    };
    // The finest raster any screen surface draws the picture at: the screen draws the record page
    // at its logical dpi (96 to 192 on the desktops we know), the preview at that dpi times a scale
    // that grows with the window's width; beyond RasterDpi it scales the rendering at RasterDpi.
    static constexpr int RasterDpi = 300;
    static constexpr qint64 HoechstensPunkte = 500000;
    // The count refuses early only what it counts far beyond what a letterhead may cost: at its
    // rate (about 2.7e8 a second of the program's drawing, measured) this is some 15 s, ten times
    // the 1.5 s a letterhead's drawing may take. The count errs in both directions, so that what
    // it counts below this is for a drawing to decide; ordinary letterheads (pages of dotted rule
    // lines at any device resolution, forms, texts in many faces) count below a tenth of it.
    static constexpr double HoechstensArbeit = 4e9;

    // True when the file's first bytes announce an EMF or WMF.
    static bool istMetadatei(const QString& pfad);
    // The metafile at pfad once its trial drawing has admitted it, waiting for the verdict; a
    // null picture when it is missing, unreadable, larger than GroesseGrenze, refused by its
    // library, by the checking pass or by the trial, or has nothing to draw. A file whose records
    // surely draw more than HoechstensPunkte points (Metadatei::sicherePunkte) is refused before
    // the helper converts it. An unchanged file gives the outcome of its first conversion.
    static Vektorbild laden(const QString& pfad);
    // What the trial drawing decided for the file at pfad, without waiting: converts the file and
    // starts its trial the first time it is asked for. A file refused before the trial is
    // Abgelehnt at once.
    enum class Urteil { Offen, Zugelassen, Abgelehnt };
    static Urteil urteil(const QString& pfad);
    // f is called with the file's path whenever a trial's verdict comes in through the event loop
    // (not one that laden waited for).
    static void beiUrteil(std::function<void(const QString& pfad)> f);
    // The font substitutions and the application font the program draws with (Windows faces to
    // their metric twins); the trial drawing's process sets up the same.
    static void schriftenEinrichten();
    // The metafile in these bytes (same rules), converted anew.
    static Vektorbild ausBytes(const QByteArray& daten);
    // An SVG document drawn through the box (its viewBox) at the given size; null when it does
    // not parse or has nothing to draw.
    static Vektorbild ausSvg(const QByteArray& svg, const QRectF& box, const QSizeF& mm);
    // The same for a document already decoded (released once it is checked).
    static Vektorbild ausText(QString svg, const QRectF& box, const QSizeF& mm);

    bool isNull() const { return m_teile.isEmpty(); }
    // The picture's own size.
    QSizeF groesseMm() const { return m_mm; }
    // What the checking pass counted for it.
    Aufwand aufwand() const { return m_aufwand; }
    // Draws the vectors into ziel, in the painter's coordinates; a negative extent mirrors.
    void male(QPainter& p, const QRectF& ziel) const;
    // The largest raster the picture is rendered onto: its own size at RasterDpi.
    QSize rastergrenze() const;
    // The picture rendered at this size in pixels, transparent where nothing is drawn; a size
    // beyond rastergrenze() in a direction gets rastergrenze() there, for the caller to scale.
    QImage bild(const QSize& pixel) const;
    // The same for the screen: of the renderings kept, this one goes last (until another picture
    // asks for its screen rendering).
    QImage bildschirmbild(const QSize& pixel) const;
    // The bytes the renderings of all pictures together keep at most (64 MiB: an A4 page at
    // RasterDpi, about 35 MB, with the screen's rendering beside it).
    static constexpr qint64 HoechstensGerendert = 64 * 1024 * 1024;

    // Seams for the tests.
    class Test {
    public:
        // The helper program run from now on; empty: the one beside the executable. Forgets the
        // kept conversions.
        static void setzeHelfer(const QString& pfad);
        // How often the helper was started in this run (the conversions).
        static int helferLaeufe();
        // How often a trial drawing was started in this run (one per file, whatever its phases).
        static int probeLaeufe();
        // One phase of a trial: the processor time and the peak of resident memory above the
        // process's start it took (until it was ended), and whether it stayed within the bound.
        struct Phase {
            double sekunden = 0;
            qint64 bytes = 0;
            bool innerhalb = false;
        };
        // The phases of the last trial whose verdict came in.
        static QList<Phase> letzteProbe();
        // The bound of each phase from now on; 0: ProbeMillisekunden, ProbeBytes.
        static void setzeProbegrenzen(int millisekunden, qint64 bytes);
        // With halten, verdicts that come in are held back (the file stays Offen) until released;
        // laden still waits for its file's verdict.
        static void urteileZurueckhalten(bool halten);
        // Waits until every trial running has its verdict, then delivers the verdicts held back.
        static void urteileAbwarten();
        // The bytes the kept conversions hold (their documents and decoded pictures).
        static qint64 bekannteBytes();
        // How often a picture was rendered onto a raster in this run: each bild() that keeps no
        // image of that size, each male() onto an image or a screen.
        static int rasterLaeufe();
        // The size in device pixels of each of those renderings since vergessen(), the last 1,024.
        static QList<QSize> rastergroessen();
        // The bytes of the renderings kept now, of all pictures together.
        static qint64 behalteneBytes();
        // Forgets the kept conversions (ending their trials) and the raster sizes.
        static void vergessen();
    };

    // One part of the document: drawn under the intersection of its clip paths' outlines (for the
    // document drawn into a fixed square).
    struct Teil {
        std::shared_ptr<QSvgRenderer> inhalt;
        QList<QPainterPath> clips;
    };

private:
    friend struct VektorbildZugang;
    void maleUngespiegelt(QPainter& p, const QRectF& ziel) const;
    QImage gerendertesBild(const QSize& pixel, bool vorrang) const;

    struct Gerendert;

    QList<Teil> m_teile;
    QSizeF m_mm;
    Aufwand m_aufwand;
    // The identity the renderings of the picture and its copies are kept under.
    std::shared_ptr<Gerendert> m_gerendert;
};
