// alarix-probezeichnung: draws a converted letterhead document once as the program will draw it,
// in a process of its own, and measures what that costs, so that the program admits a file only
// when drawing it stayed within the bound.
//
//   alarix-probezeichnung raster|pdf <milliseconds> <bytes> < document
//
// Reads from standard input one line
//   ALARIX-PROBE <box x> <box y> <box width> <box height> <width mm> <height mm>
// followed by the conversion's SVG document (UTF-8), sets up Qt's offscreen platform and the
// program's fonts, then checks and parses the document with the program's own code
// (Vektorbild::ausText) and draws it: "raster" onto an image at its largest raster
// (Vektorbild::rastergrenze), "pdf" into a 600-dpi PDF that goes nowhere. It writes one line
//   ALARIX-PHASE <processor milliseconds> <peak resident bytes above the start> <1 within|0>
// and exits 0 when both stayed within the limits given, 3 when the phase went beyond one (it ends
// as soon as it does), 1 when the document does not draw, 2 when it cannot be set up.
// A watchdog thread ends the phase; hard limits of processor time and address space only back it.
#include "metafile/Grenze.h"
#include "platform/Vektorbild.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The largest input: the helper's largest output and its first line.
constexpr qint64 hoechstensEingabe = Vektorbild::HoechstensAusgabe + 4096;

double prozessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A number of kB from /proc/self/status ("VmRSS", "VmHWM"), in bytes; -1 when it cannot be read.
qint64 statusBytes(const char* name)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char zeile[256];
    qint64 wert = -1;
    const std::size_t n = std::strlen(name);
    while (std::fgets(zeile, sizeof zeile, f))
        if (std::strncmp(zeile, name, n) == 0 && zeile[n] == ':') {
            wert = std::atoll(zeile + n + 1) * 1024;
            break;
        }
    std::fclose(f);
    return wert;
}

// The resident bytes now, cheaply (the watchdog asks often).
qint64 residentBytes()
{
    const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[128] = {};
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return -1;
    long groesse = 0, resident = 0;
    if (std::sscanf(text, "%ld %ld", &groesse, &resident) != 2)
        return -1;
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

// Writes the phase's line; async-signal-safe enough for the watchdog (no allocation).
void zeile(double ms, qint64 bytes, bool innerhalb)
{
    char text[128];
    const int n = std::snprintf(text, sizeof text, "ALARIX-PHASE %.1f %lld %d\n", ms, static_cast<long long>(bytes),
                                innerhalb ? 1 : 0);
    if (n > 0 && write(STDOUT_FILENO, text, std::size_t(n)) < 0)
        _exit(2);
}

struct Messung {
    double startMs = 0;
    qint64 startBytes = 0;
    double grenzeMs = 0;
    qint64 grenzeBytes = 0;
    std::atomic<bool> fertig{false};
};

// Ends the process as soon as the phase goes beyond a limit.
void wachen(Messung& m)
{
    while (!m.fertig.load()) {
        const double ms = prozessorMs() - m.startMs;
        const qint64 bytes = residentBytes() - m.startBytes;
        if (ms > m.grenzeMs || bytes > m.grenzeBytes) {
            const qint64 spitze = statusBytes("VmHWM") - m.startBytes;
            zeile(ms, std::max(bytes, spitze), false);
            _exit(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A device that takes every byte and keeps none.
class Nichts : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override { return n; }
};

bool zeichnen(const QByteArray& phase, QString text, const QRectF& box, const QSizeF& mm)
{
    const Vektorbild v = Vektorbild::ausText(std::move(text), box, mm);
    if (v.isNull())
        return false;
    if (phase == "raster")
        return !v.bild(v.rastergrenze()).isNull();
    Nichts nichts;
    nichts.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&nichts);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(mm, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    v.male(p, QRectF(0, 0, pdf.width(), pdf.height()));
    return p.end();
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QByteArray phase(argv[1]);
    Messung m;
    m.grenzeMs = std::atof(argv[2]);
    m.grenzeBytes = std::atoll(argv[3]);
    if ((phase != "raster" && phase != "pdf") || !(m.grenzeMs > 0) || m.grenzeBytes <= 0)
        return 2;
    // Few malloc arenas, so that Qt's threads reserve little; fontconfig may fail to write its
    // cache into the file-size limit without ending the process.
    mallopt(M_ARENA_MAX, 2);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t sekunden = rlim_t(4 * m.grenzeMs / 1000) + 10;
    const rlim_t adressraum = rlim_t(8 * m.grenzeBytes) + (rlim_t(2) << 30);
    if (!grenze(RLIMIT_CPU, sekunden) || !grenze(RLIMIT_AS, adressraum) || !grenze(RLIMIT_FSIZE, 0)
        || !grenze(RLIMIT_CORE, 0))
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Vektorbild::schriftenEinrichten();

    QByteArray eingabe;
    for (char puffer[65536];;) {
        const ssize_t n = read(STDIN_FILENO, puffer, sizeof puffer);
        if (n < 0)
            return 2;
        if (n == 0 || eingabe.size() > hoechstensEingabe)
            break;
        eingabe.append(puffer, n);
    }
    const qsizetype zeilenende = eingabe.indexOf('\n');
    const QList<QByteArray> kopf = eingabe.left(qMax<qsizetype>(0, zeilenende)).split(' ');
    if (zeilenende < 0 || eingabe.size() > hoechstensEingabe || kopf.size() != 7 || kopf[0] != "ALARIX-PROBE")
        return 2;
    double z[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        z[i] = kopf[i + 1].toDouble(&ok);
        if (!ok)
            return 2;
    }
    QString text = QString::fromUtf8(QByteArrayView(eingabe).sliced(zeilenende + 1));
    eingabe = QByteArray();
    // What any first drawing sets up (the font database, the parsers) is not the file's cost: a
    // small document with a shape and a text is drawn first, in both ways.
    const QString vorab = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"2\" fill=\"#ff0000\"/>"
                                         "<text x=\"1\" y=\"2\" font-size=\"2\">Aa</text></svg>");
    for (const QByteArray& art : {QByteArray("raster"), QByteArray("pdf")})
        zeichnen(art, vorab, QRectF(0, 0, 4, 2), QSizeF(4, 2));

    // The peak so far (start-up, the input) is set back to what is resident now.
    if (const int fd = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC); fd >= 0) {
        if (write(fd, "5", 1) < 0)
            std::perror("clear_refs");
        close(fd);
    }
    m.startBytes = residentBytes();
    m.startMs = prozessorMs();
    if (m.startBytes < 0)
        return 2;
    std::thread wache(wachen, std::ref(m));
    const bool gezeichnet = zeichnen(phase, std::move(text), QRectF(z[0], z[1], z[2], z[3]), QSizeF(z[4], z[5]));
    m.fertig = true;
    wache.join();
    const double ms = prozessorMs() - m.startMs;
    const qint64 bytes = qMax<qint64>(0, statusBytes("VmHWM") - m.startBytes);
    const bool innerhalb = ms <= m.grenzeMs && bytes <= m.grenzeBytes;
    zeile(ms, bytes, innerhalb && gezeichnet);
    if (!gezeichnet)
        return 1;
    return innerhalb ? 0 : 3;
}
