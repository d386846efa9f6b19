// Metafile letterheads: loading generated EMF and WMF files of 1,000, 10,000 and 40,000 shapes
// (one rectangle record each, in one brush), files of few records that draw much (zigzag
// polylines inside and far beyond the frame, a polyline of 3.9 million points, long WMF
// polylines) and files at the limits, and the start of the helper program.
//
//   bench_briefkopf [--laeufe N]
//
// For each file prints whether it loads, the time of the load (helper run, checks, parts), of one
// rendering at the budget's raster size (Vektorbild::RasterDpi) and of one print into a 600-dpi PDF page, the program's peak memory growth
// over the load and the rendering with the processor time it took (the helper's not included),
// and the helper's peak memory; each load runs
// in a child process of its own, so that the figures do not mix. Then the median, fastest and
// slowest round trip of the helper with a one-rectangle EMF (N runs, default 20).
// Run by hand; not part of the tests.

#include "tests/common/Metadateien.h"

#include "platform/Vektorbild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
int zahlArgument(const QStringList& a, const QString& name, int vorgabe)
{
    const int i = a.indexOf(name);
    return i >= 0 && i + 1 < a.size() ? a[i + 1].toInt() : vorgabe;
}

// The processor time the program has used, in milliseconds.
double prozessorMs()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

long spitzeKb(int wer)
{
    rusage r {};
    getrusage(wer, &r);
    return r.ru_maxrss;
}

// One load in a child process: prints its line and ends.
void messen(const char* name, const QByteArray& daten)
{
    std::fflush(stdout);
    const pid_t kind = fork();
    if (kind != 0) {
        int status = 0;
        waitpid(kind, &status, 0);
        return;
    }
    const long vorher = spitzeKb(RUSAGE_SELF);
    const double prozessorVorher = prozessorMs();
    QElapsedTimer uhr;
    uhr.start();
    const Vektorbild v = Vektorbild::ausBytes(daten);
    const double laden = uhr.nsecsElapsed() / 1e6;
    uhr.start();
    const QSizeF mm = v.groesseMm();
    const double dpi = Vektorbild::RasterDpi;
    const QImage bild = v.bild(QSize(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi)));
    const double rendern = uhr.nsecsElapsed() / 1e6;
    const long spitze = spitzeKb(RUSAGE_SELF) - vorher;
    const double prozessor = prozessorMs() - prozessorVorher;
    uhr.start();
    {
        // The letterhead on an A4 page as the record prints it: vectors at 600 dpi.
        QTemporaryDir ordner;
        QPdfWriter pdf(ordner.filePath(QStringLiteral("seite.pdf")));
        pdf.setResolution(600);
        QPainter p(&pdf);
        if (!v.isNull())
            v.male(p, QRectF(20 / 25.4 * 600, 10 / 25.4 * 600, mm.width() / 25.4 * 600, mm.height() / 25.4 * 600));
    }
    const double drucken = uhr.nsecsElapsed() / 1e6;
    std::printf("%-26s %8.1f KiB  %-7s load %7.1f ms  render@%ddpi %7.1f ms  program cpu %7.1f ms  print@600dpi %6.1f ms  "
                "program +%7ld KiB  helper peak %7ld KiB\n",
                name, daten.size() / 1024.0, v.isNull() || bild.isNull() ? "refused" : "drawn", laden, Vektorbild::RasterDpi, rendern, prozessor, drucken,
                spitze, spitzeKb(RUSAGE_CHILDREN));
    std::fflush(stdout);
    _exit(0);
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int laeufe = std::max(1, zahlArgument(app.arguments(), QStringLiteral("--laeufe"), 20));
    const quint32 blau = 0xC08000;
    for (int anzahl : {1000, 10000, 40000}) {
        const QByteArray emf = Metadateien::Emf(QRect(QPoint(0, 0), QPoint(4000, 2000))).rechtecke(anzahl, blau).bytes();
        const QByteArray wmf = Metadateien::Wmf()
                                   .platzierbar(0, 0, 4000, 2000, 2540)
                                   .fensterUrsprung(0, 0)
                                   .fensterAusdehnung(4000, 2000)
                                   .rechtecke(anzahl, blau)
                                   .bytes();
        messen(qPrintable(QStringLiteral("EMF %1 shapes").arg(anzahl)), emf);
        messen(qPrintable(QStringLiteral("WMF %1 shapes").arg(anzahl)), wmf);
    }
    for (int anzahl : {1000, 10000})
        messen(qPrintable(QStringLiteral("EMF %1 clipped").arg(anzahl)),
               Metadateien::Emf(QRect(QPoint(0, 0), QPoint(4000, 2000))).clip(0, 0, 200, 200).rechtecke(anzahl, blau).bytes());
    // Every rectangle under a clip of its own (each clip narrower than the last).
    Metadateien::Emf eigeneClips(QRect(QPoint(0, 0), QPoint(4000, 2000)));
    for (int i = 0; i < 2000; ++i)
        eigeneClips.clip(0, 0, 4000 - i, 2000).flaeche((i % 100) * 4, (i / 100) % 50 * 4, (i % 100) * 4 + 2, (i / 100) % 50 * 4 + 2, blau);
    messen("EMF 2000 own clips", eigeneClips.bytes());
    messen("EMF logo 2000 + text", Metadateien::emfLogo(2000, QStringLiteral("Imkerverein Honigtal & Co")));
    for (int punkte : {1000, 10000}) {
        messen(qPrintable(QStringLiteral("EMF zigzag %1 outside").arg(punkte)), Metadateien::zickzack(punkte, true));
        messen(qPrintable(QStringLiteral("EMF zigzag %1 inside").arg(punkte)), Metadateien::zickzack(punkte, false));
    }
    messen("EMF zigzag 100 inside", Metadateien::zickzack(100, false));
    // Near the drawing budget: the largest of these that is drawn shows what the budget allows.
    for (int punkte : {1500, 2000, 3000})
        messen(qPrintable(QStringLiteral("EMF zigzag %1 inside").arg(punkte)), Metadateien::zickzack(punkte, false));
    messen("EMF traced 20000 steps", Metadateien::spirale(20000));
    messen("EMF polyline 3.9M points", Metadateien::zickzack(3900000, false));
    messen("WMF 130 x 32000 points", Metadateien::langeLinienzuege(130, 32000));
    // Near the point limit: drawn, and converted though their records carry far more points.
    messen("EMF 400000 points polygons", Metadateien::kleineVielecke(20000));
    messen("WMF 130 x 32000 null pen", Metadateien::langeLinienzuege(130, 32000, true));
    messen("EMF 50000 rectangles", Metadateien::rechtecke(50000, false));
    messen("WMF 50000 rectangles", Metadateien::rechtecke(50000, true));
    messen("EMF 4096 own clips", Metadateien::eigeneClips(4096));

    const QByteArray klein = Metadateien::beispiel(QStringLiteral("emf voll"));
    std::vector<double> ms;
    QElapsedTimer uhr;
    for (int l = 0; l < laeufe; ++l) {
        uhr.start();
        const Vektorbild v = Vektorbild::ausBytes(klein);
        ms.push_back(uhr.nsecsElapsed() / 1e6);
        if (v.isNull())
            std::printf("the one-rectangle EMF did not load\n");
    }
    std::sort(ms.begin(), ms.end());
    std::printf("helper round trip, one rectangle, %d runs: median %.2f ms, fastest %.2f, slowest %.2f\n", laeufe,
                ms[ms.size() / 2], ms.front(), ms.back());
    return 0;
}
