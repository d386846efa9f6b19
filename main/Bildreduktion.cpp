#include "main/Bildreduktion.h"

#include "main/Bilddaten.h"
#include "main/Bmp.h"
#include "main/Jpeg.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <cstdlib>
#endif

namespace {

// ---- loading -------------------------------------------------------------------------------

// Bytes the decoder will allocate for a picture of this size and format (0 when unknown).
qint64 erwarteteBytes(const QSize& groesse, QImage::Format format)
{
    if (!groesse.isValid() || format == QImage::Format_Invalid)
        return 0;
    const int tiefe = QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(groesse.width()) * groesse.height() * tiefe / 8;
}

// A picture of this size and format whose pixels lie in memory the kernel may back with 2 MiB
// pages. A fresh scan is written once from top to bottom, and with 4 KiB pages every page costs a
// fault: on the benchmark machine 512 MiB took 2.2 s of faults alone, with huge pages 0.06 s.
// Small pictures are plain ones.
QImage grossesBild(const QSize& groesse, QImage::Format format)
{
#if defined(__linux__)
    constexpr qsizetype seite = qsizetype(2) * 1024 * 1024;
    const int tiefe = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype zeile = ((qsizetype(groesse.width()) * tiefe + 31) / 32) * 4;
    const qsizetype bytes = zeile * groesse.height();
    if (groesse.isEmpty() || tiefe <= 0 || bytes < 4 * seite)
        return QImage(groesse, format);
    void* speicher = nullptr;
    if (posix_memalign(&speicher, std::size_t(seite), std::size_t(bytes)) != 0 || !speicher)
        return QImage();
    madvise(speicher, std::size_t(bytes), MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(speicher), groesse.width(), groesse.height(), zeile, format,
                  [](void* p) { std::free(p); }, speicher);
#else
    return QImage(groesse, format);
#endif
}

// ---- reduction -----------------------------------------------------------------------------

// acc[i] = min(acc[i], zeile[i]) for n bytes.
void minimumBytes(uchar* acc, const uchar* zeile, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        for (int k = 0; k < 64; k += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + i + k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + i + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + i + k), _mm_min_epu8(a, b));
        }
    }
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + i), _mm_min_epu8(a, b));
    }
#endif
    for (; i < n; ++i)
        acc[i] = std::min(acc[i], zeile[i]);
}

// Per-channel minimum of n RGB32 pixels.
inline quint32 minimumPixel(const quint32* p, int n)
{
#if defined(__SSE2__)
    __m128i m = _mm_cvtsi32_si128(int(p[0]));
    for (int k = 1; k < n; ++k)
        m = _mm_min_epu8(m, _mm_cvtsi32_si128(int(p[k])));
    return quint32(_mm_cvtsi128_si32(m));
#else
    quint32 b = p[0] & 0xFF, g = (p[0] >> 8) & 0xFF, r = (p[0] >> 16) & 0xFF;
    for (int k = 1; k < n; ++k) {
        b = std::min(b, p[k] & 0xFF);
        g = std::min(g, (p[k] >> 8) & 0xFF);
        r = std::min(r, (p[k] >> 16) & 0xFF);
    }
    return 0xFF000000u | (r << 16) | (g << 8) | b;
#endif
}

// A non-premultiplied ARGB pixel laid on white, opaque.
inline quint32 aufWeiss(quint32 p)
{
    const quint32 a = p >> 24;
    if (a == 0xFF)
        return p;
    auto kanal = [a](quint32 c) { return (c * a + 255u * (255u - a) + 127u) / 255u; };
    return 0xFF000000u | (kanal((p >> 16) & 0xFF) << 16) | (kanal((p >> 8) & 0xFF) << 8) | kanal(p & 0xFF);
}

// How one scan row becomes bytes the minimum can work on.
enum class Art { Rgb32, Rgb888, Grau, Index, Sonstige };

struct Quelle {
    const QImage& scan;
    Art art;
    std::vector<quint32> tabelle;   // Indexed8: colour table laid on white, 256 entries
};

Art artVon(const QImage& scan)
{
    switch (scan.format()) {
    case QImage::Format_RGB32: return Art::Rgb32;
    case QImage::Format_RGB888: return Art::Rgb888;
    case QImage::Format_Grayscale8: return Art::Grau;
    case QImage::Format_Indexed8: return Art::Index;
    default: return Art::Sonstige;
    }
}

// Scan row y as opaque RGB32 in ziel (W pixels); for Rgb32 the row itself is returned.
const quint32* zeileRgb32(const Quelle& q, int y, quint32* ziel)
{
    const int w = q.scan.width();
    switch (q.art) {
    case Art::Rgb32:
        return reinterpret_cast<const quint32*>(q.scan.constScanLine(y));
    case Art::Index: {
        const uchar* s = q.scan.constScanLine(y);
        for (int x = 0; x < w; ++x)
            ziel[x] = q.tabelle[s[x]];
        return ziel;
    }
    default: {
        // One row at a time, never the whole scan: wrap the row and convert it.
        QImage zeile(q.scan.constScanLine(y), w, 1, q.scan.bytesPerLine(), q.scan.format());
        if (!q.scan.colorTable().isEmpty())
            zeile.setColorTable(q.scan.colorTable());
        const QImage argb = zeile.convertToFormat(QImage::Format_ARGB32);
        const auto* p = reinterpret_cast<const quint32*>(argb.constScanLine(0));
        for (int x = 0; x < w; ++x)
            ziel[x] = aufWeiss(p[x]);
        return ziel;
    }
    }
}

// Output rows [y0, y1) of the overview.
struct Ziel {
    uchar* bits;          // taken once: scanLine() on a shared QImage is not for several threads
    qsizetype zeile;
    int breite;
    quint32* operator()(int y) const { return reinterpret_cast<quint32*>(bits + y * zeile); }
};

// One overview row from the byte-wise minimum of a block's scan rows: each block's minimum,
// per channel for colour held as 3 bytes a pixel, or of the grey bytes.
void blockMinimum888(const uchar* acc, int w, int V, quint32* aus, int ub)
{
    for (int ox = 0; ox < ub; ++ox) {
        const uchar* p = acc + qsizetype(ox) * V * 3;
        const int n = std::min(V, w - ox * V);
        uchar r = p[0], g = p[1], b = p[2];
        for (int k = 1; k < n; ++k) {
            r = std::min(r, p[3 * k]);
            g = std::min(g, p[3 * k + 1]);
            b = std::min(b, p[3 * k + 2]);
        }
        aus[ox] = 0xFF000000u | (quint32(r) << 16) | (quint32(g) << 8) | b;
    }
}

void blockMinimumGrau(const uchar* acc, int w, int V, quint32* aus, int ub)
{
    for (int ox = 0; ox < ub; ++ox) {
        const int x0 = ox * V;
        const uchar g = *std::min_element(acc + x0, acc + x0 + std::min(V, w - x0));
        aus[ox] = 0xFF000000u | (quint32(g) * 0x010101u);
    }
}

// Grey, or colour held as 3 bytes a pixel: the rows' minimum byte by byte, then each block's.
void reduziereBandBytes(const Quelle& q, int V, const Ziel& ueb, int y0, int y1)
{
    const int w = q.scan.width();
    const int h = q.scan.height();
    const bool farbe = q.art == Art::Rgb888;
    const qsizetype bytes = qsizetype(w) * (farbe ? 3 : 1);
    std::vector<uchar> acc(static_cast<std::size_t>(bytes));
    for (int oy = y0; oy < y1; ++oy) {
        const int erste = oy * V;
        const int letzte = std::min(erste + V, h);
        std::memcpy(acc.data(), q.scan.constScanLine(erste), std::size_t(bytes));
        for (int y = erste + 1; y < letzte; ++y)
            minimumBytes(acc.data(), q.scan.constScanLine(y), bytes);
        (farbe ? blockMinimum888 : blockMinimumGrau)(acc.data(), w, V, ueb(oy), ueb.breite);
    }
}

void reduziereBand(const Quelle& q, int V, const Ziel& ueb, int y0, int y1)
{
    const int w = q.scan.width();
    const int h = q.scan.height();
    const int ub = ueb.breite;
    if (q.art == Art::Rgb888 || q.art == Art::Grau) {
        reduziereBandBytes(q, V, ueb, y0, y1);
        return;
    }
    std::vector<quint32> acc(static_cast<std::size_t>(w));
    std::vector<quint32> puffer(q.art == Art::Rgb32 ? 0 : std::size_t(w));
    for (int oy = y0; oy < y1; ++oy) {
        const int erste = oy * V;
        const int letzte = std::min(erste + V, h);
        std::memcpy(acc.data(), zeileRgb32(q, erste, puffer.data()), std::size_t(w) * 4);
        for (int y = erste + 1; y < letzte; ++y)
            minimumBytes(reinterpret_cast<uchar*>(acc.data()),
                         reinterpret_cast<const uchar*>(zeileRgb32(q, y, puffer.data())), qsizetype(w) * 4);
        quint32* aus = ueb(oy);
        for (int ox = 0; ox < ub; ++ox) {
            const int x0 = ox * V;
            aus[ox] = minimumPixel(acc.data() + x0, std::min(V, w - x0)) | 0xFF000000u;
        }
    }
}

// The overview built while a JPEG is decoded, from rows still in the processor's cache: the same
// pixels as Verkleinern, without reading the whole scan back from memory afterwards.
class LaufendeUebersicht : public Jpeg::Zeilenempfaenger {
public:
    explicit LaufendeUebersicht(int verkleinerung) : m_V(verkleinerung) {}

    void zeilen(const QImage& scan, int y0, int y1) override
    {
        if (m_V < 1 || (m_ueb.isNull() && !beginne(scan)))
            return;
        const int w = scan.width();
        const int h = scan.height();
        const bool farbe = scan.format() == QImage::Format_RGB888;
        const qsizetype bytes = qsizetype(w) * (farbe ? 3 : 1);
        for (int y = y0; y < y1; ++y) {
            const int oy = y / m_V;
            if (oy >= m_ueb.height())
                break;
            if (y % m_V == 0)
                std::memcpy(m_acc.data(), scan.constScanLine(y), std::size_t(bytes));
            else
                minimumBytes(m_acc.data(), scan.constScanLine(y), bytes);
            if (y % m_V == m_V - 1 || y == h - 1) {
                auto* aus = reinterpret_cast<quint32*>(m_ueb.scanLine(oy));
                (farbe ? blockMinimum888 : blockMinimumGrau)(m_acc.data(), w, m_V, aus, m_ueb.width());
                m_fertig = oy + 1;
            }
        }
    }

    // The overview once every row of the scan was seen, else a null image.
    QImage ergebnis() const { return m_fertig == m_ueb.height() ? m_ueb : QImage(); }

private:
    bool beginne(const QImage& scan)
    {
        if (scan.format() != QImage::Format_RGB888 && scan.format() != QImage::Format_Grayscale8)
            return m_V = 0, false;
        const QSize groesse = UebersichtGroesse(scan.size(), m_V);
        if (groesse.isEmpty())
            return m_V = 0, false;
        m_ueb = grossesBild(groesse, QImage::Format_RGB32);
        m_acc.assign(std::size_t(scan.bytesPerLine()), 0);
        return !m_ueb.isNull() || (m_V = 0, false);
    }

    int m_V;
    QImage m_ueb;
    std::vector<uchar> m_acc;
    int m_fertig = 0;
};

// The overview built on a thread of its own while the decoder goes on: the decoder hands on the
// rows it has finished (which it never writes again), the builder works them off in order.
class UebersichtNebenher : public Jpeg::Zeilenempfaenger {
public:
    explicit UebersichtNebenher(int verkleinerung) : m_laufend(verkleinerung), m_an(verkleinerung > 0) {}
    ~UebersichtNebenher() override { ende(); }

    void zeilen(const QImage& scan, int, int y1) override
    {
        if (!m_an)
            return;
        {
            const std::lock_guard<std::mutex> sperre(m_sperre);
            if (!m_scan) {
                m_scan = &scan;
                m_faden = std::thread([this] { arbeiten(); });
            }
            m_bis = y1;
        }
        m_signal.notify_one();
    }

    void ende() override
    {
        {
            const std::lock_guard<std::mutex> sperre(m_sperre);
            m_ende = true;
        }
        m_signal.notify_one();
        if (m_faden.joinable())
            m_faden.join();
    }

    QImage ergebnis()
    {
        ende();
        return m_laufend.ergebnis();
    }

private:
    void arbeiten()
    {
        int von = 0;
        for (;;) {
            int bis = 0;
            bool ende = false;
            {
                std::unique_lock<std::mutex> sperre(m_sperre);
                m_signal.wait(sperre, [&] { return m_bis > von || m_ende; });
                bis = m_bis;
                ende = m_ende;
            }
            if (bis > von) {
                m_laufend.zeilen(*m_scan, von, bis);
                von = bis;
            } else if (ende) {
                return;
            }
        }
    }

    LaufendeUebersicht m_laufend;
    const bool m_an;
    std::mutex m_sperre;
    std::condition_variable m_signal;
    std::thread m_faden;
    const QImage* m_scan = nullptr;
    int m_bis = 0;
    bool m_ende = false;
};

// A fresh picture's pages are made present (and zeroed by the kernel) on a thread of their own,
// ahead of the decoder, which otherwise pays for every first touch.
class Vorbelegung {
public:
    ~Vorbelegung()
    {
        if (m_faden.joinable())
            m_faden.join();
    }
    QImage anlegen(const QSize& groesse, QImage::Format format)
    {
        QImage bild = grossesBild(groesse, format);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        if (!bild.isNull() && !m_faden.joinable()) {
            uchar* anfang = bild.bits();
            const std::size_t laenge = std::size_t(bild.sizeInBytes());
            m_faden = std::thread([anfang, laenge] { madvise(anfang, laenge, MADV_POPULATE_WRITE); });
        }
#endif
        return bild;
    }

private:
    std::thread m_faden;
};

// The overview built with the last decode, for the scan it belongs to (by its cache key).
struct Vorberechnet {
    qint64 schluessel = 0;
    int verkleinerung = 0;
    QImage uebersicht;
};
Vorberechnet s_vorberechnet;

// Warnings of a decoder while it reads (a damaged file): caught around the read.
thread_local bool t_warnungGelesen = false;
QtMessageHandler s_vorherigerHandler = nullptr;

void warnungMerken(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ == QtWarningMsg || typ == QtCriticalMsg) {
        t_warnungGelesen = true;
        return;
    }
    if (s_vorherigerHandler)
        s_vorherigerHandler(typ, kontext, text);
}

// Other BMPs, GIF and JPEGs in CMYK through Qt's readers. A read during which the decoder warns (a
// damaged file) counts as unreadable, and so does a BMP or GIF whose data ends before its
// picture (Qt's readers do not warn of that).
QImage mitQtLesen(const QString& pfad, Ladefehler& f)
{
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly) && BilddatenAbgeschnitten(datei)) {
        f = Ladefehler::Unlesbar;
        return QImage();
    }
    datei.close();
    QImageReader leser(pfad);
    leser.setAutoTransform(false);
    // A header announcing more than the limit is refused before anything is allocated.
    if (erwarteteBytes(leser.size(), leser.imageFormat()) > qint64(BildLadeGrenzeMB) * 1024 * 1024) {
        f = Ladefehler::ZuGross;
        return QImage();
    }
    // The decoders of BMP and JPEG fill a picture handed to them when its size and format are the
    // ones they read; it is made here so that its memory comes in large pages.
    QImage bild;
    const QImage::Format format = leser.imageFormat();
    if (format == QImage::Format_RGB32 || format == QImage::Format_Grayscale8 || format == QImage::Format_Indexed8)
        bild = grossesBild(leser.size(), format);
    t_warnungGelesen = false;
    s_vorherigerHandler = qInstallMessageHandler(warnungMerken);
    const bool gelesen = leser.read(&bild);
    qInstallMessageHandler(s_vorherigerHandler);
    if (!gelesen || bild.isNull() || t_warnungGelesen) {
        f = Ladefehler::Unlesbar;
        return QImage();
    }
    return bild;
}

// An uncompressed 24-bit BMP read into 3 bytes a pixel (a null image when it is refused, with
// f telling why); nothing for any other file.
std::optional<QImage> bmpLesen(const QString& pfad, qint64 grenze, const Jpeg::Anleger& anlegen, Ladefehler& f)
{
    Bmp::Gelesen b = Bmp::Lesen(pfad, grenze, anlegen);
    switch (b.ergebnis) {
    case Bmp::Ergebnis::Gelesen: return std::move(b.bild);
    case Bmp::Ergebnis::ZuGross: f = Ladefehler::ZuGross; return QImage();
    case Bmp::Ergebnis::Beschaedigt: f = Ladefehler::Unlesbar; return QImage();
    case Bmp::Ergebnis::AndereArt: break;
    }
    return std::nullopt;
}

} // namespace

QImage BildLesen(const QString& pfad, Ladefehler* fehler, int verkleinerung)
{
    s_vorberechnet = Vorberechnet{};
    Ladefehler dummy;
    Ladefehler& f = fehler ? *fehler : dummy;
    f = Ladefehler::Keiner;
    QImageReader::setAllocationLimit(BildLadeGrenzeMB);
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isFile()) {
        f = Ladefehler::Fehlt;
        return QImage();
    }
    // A JPEG (known by its first bytes, whatever its name) is decoded by libjpeg-turbo straight
    // into the picture that is kept.
    UebersichtNebenher uebersicht(verkleinerung);
    Vorbelegung vorbelegung;
    const Jpeg::Anleger anlegen = [&vorbelegung](const QSize& g, QImage::Format format) {
        return vorbelegung.anlegen(g, format);
    };
    const qint64 grenze = qint64(BildLadeGrenzeMB) * 1024 * 1024;
    const Jpeg::Gelesen j = Jpeg::Lesen(pfad, grenze, anlegen, &uebersicht);
    switch (j.ergebnis) {
    case Jpeg::Ergebnis::Gelesen:
        if (!uebersicht.ergebnis().isNull())
            s_vorberechnet = Vorberechnet{j.bild.cacheKey(), verkleinerung, uebersicht.ergebnis()};
        return j.bild;
    case Jpeg::Ergebnis::ZuGross: f = Ladefehler::ZuGross; return QImage();
    case Jpeg::Ergebnis::Beschaedigt: f = Ladefehler::Unlesbar; return QImage();
    case Jpeg::Ergebnis::KeinJpeg:
    case Jpeg::Ergebnis::AndereFarben: break;
    }
    // An uncompressed 24-bit BMP goes straight into 3 bytes a pixel as well.
    if (std::optional<QImage> bmp = bmpLesen(pfad, grenze, anlegen, f))
        return *bmp;
    return mitQtLesen(pfad, f);
}

int VerkleinerungFuerScann(int scann)
{
    if (scann < 0 || scann > 3)
        scann = 2;
    return 3 * (scann + 1);
}

QSize UebersichtGroesse(const QSize& scan, int verkleinerung)
{
    if (verkleinerung < 1 || scan.width() <= 0 || scan.height() <= 0)
        return QSize(0, 0);
    const double v = verkleinerung;
    return QSize(int(std::nearbyint(scan.width() / v)), int(std::nearbyint(scan.height() / v)));
}

QImage Verkleinern(const QImage& scan, int verkleinerung, int faeden)
{
    const QSize groesse = UebersichtGroesse(scan.size(), verkleinerung);
    if (scan.isNull() || groesse.isEmpty())
        return QImage();
    QImage ueb = grossesBild(groesse, QImage::Format_RGB32);
    if (ueb.isNull())
        return ueb;

    Quelle q{scan, artVon(scan), {}};
    if (q.art == Art::Index) {
        const QList<QRgb> tabelle = scan.colorTable();
        q.tabelle.assign(256, 0xFF000000u);
        for (int i = 0; i < 256 && i < tabelle.size(); ++i)
            q.tabelle[std::size_t(i)] = aufWeiss(tabelle.at(i));
    }

    const Ziel ziel{ueb.bits(), ueb.bytesPerLine(), ueb.width()};
    int n = faeden > 0 ? faeden : int(std::max(1u, std::thread::hardware_concurrency()));
    // Bands of at least 16 output rows: small pictures are not worth a thread.
    n = std::clamp(groesse.height() / 16, 1, n);
    if (n == 1) {
        reduziereBand(q, verkleinerung, ziel, 0, groesse.height());
        return ueb;
    }
    std::vector<std::thread> arbeiter;
    arbeiter.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const int y0 = int(qint64(groesse.height()) * i / n);
        const int y1 = int(qint64(groesse.height()) * (i + 1) / n);
        arbeiter.emplace_back([&q, verkleinerung, &ziel, y0, y1] { reduziereBand(q, verkleinerung, ziel, y0, y1); });
    }
    for (auto& t : arbeiter)
        t.join();
    return ueb;
}

QImage VorberechneteUebersicht(const QImage& scan, int verkleinerung)
{
    Vorberechnet v;
    std::swap(v, s_vorberechnet);
    if (scan.isNull() || v.schluessel != scan.cacheKey() || v.verkleinerung != verkleinerung)
        return QImage();
    return v.uebersicht;
}

QImage AusschnittHolen(const QImage& scan, const QRect& quelle, QRect* sichtbar)
{
    const QRect teil = quelle & scan.rect();
    if (sichtbar)
        *sichtbar = teil;
    if (teil.isEmpty())
        return QImage();
    // Colour held as 3 bytes a pixel is drawn as 4, as every colour section always was.
    if (scan.format() == QImage::Format_RGB888)
        return scan.copy(teil).convertToFormat(QImage::Format_RGB32);
    return scan.copy(teil);
}
