// Metafile letterheads: loading generated EMF and WMF files (as the letterhead loads them, with the
// trial drawing; SVG rows are built in the program without one) of 1,000, 10,000 and 40,000 shapes
// (one rectangle record each, in one brush), files of few records that draw much (zigzag
// polylines inside and far beyond the frame, a polyline of 3.9 million points, long WMF
// polylines, texts each in a font of its own, clip paths of crossing arcs, mitred joins, fine
// dashes, large pictures, a pen or font size a use sets around its element, repeated style
// declarations, a 16-bit PNG), ordinary letterheads (dotted rule lines at 96, 300 and 1200 device
// dpi, a membership form, six faces in three styles) and files at the limits, and the start of
// the helper program.
//
//   bench_briefkopf [--laeufe N] [--nur TEXT]
//
// For each file prints whether it loads, the time of the load (helper run, checks, trial drawing,
// parts), each trial phase's processor time and memory, of one
// rendering at the budget's raster size (Vektorbild::RasterDpi) and of one print into a 600-dpi PDF page, the program's peak memory growth
// over the load and the rendering with the processor time it took (the helper's not included),
// and the helper's peak memory; each load runs
// in a child process of its own, so that the figures do not mix. Then the median, fastest and
// slowest round trip of the helper with a one-rectangle EMF (N runs, default 20). With --nur TEXT,
// only the files whose row names contain TEXT.
// Last a full-page A4 letterhead (logo, four wave bands, a watermark rosette, a footer of 12 lines)
// previewed as page 1 of the record in a main window at nine widths from 3,840 to 3,040 pixels,
// each run in a program of its own (bench_briefkopf --vorschau FILE|verband|-), with the
// letterhead, with the club logo and without one: the time to the main window, until the
// letterhead's verdict, the previews' time, the program's processor time and its peak memory
// (VmHWM).
// Run by hand; not part of the tests.

#include "tests/common/Metadateien.h"

#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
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

// Only the rows whose name contains this (--nur), or all.
QString& nurZeilen()
{
    static QString nur;
    return nur;
}

// A file of these bytes in the folder; its path.
QString dateiIn(const QTemporaryDir& ordner, const QString& name, const QByteArray& daten)
{
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(daten);
    return pfad;
}

// One load by laden, of a file of this many bytes, in a child process: prints its line and ends.
void messenMit(const char* name, qint64 bytes, const std::function<Vektorbild()>& laden);

// A metafile loaded as the letterhead is: from a file, converted, checked and admitted by the
// trial drawing (laden waits for its verdict).
void messen(const char* name, const QByteArray& daten)
{
    messenMit(name, daten.size(), [&] {
        QTemporaryDir ordner;
        return Vektorbild::laden(dateiIn(ordner, QStringLiteral("briefkopf.emf"), daten));
    });
}

// SVG as the helper hands it back, by default for a 40 x 20 mm picture of the box 0 0 400 200.
void messenSvg(const char* name, const QString& svg, const QRectF& box = QRectF(0, 0, 400, 200), const QSizeF& mm = QSizeF(40, 20))
{
    messenMit(name, svg.size(), [&] { return Vektorbild::ausText(svg, box, mm); });
}

void messenMit(const char* name, qint64 bytes, const std::function<Vektorbild()>& laden)
{
    if (!QString::fromUtf8(name).contains(nurZeilen()))
        return;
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
    const Vektorbild v = laden();
    const double ladezeit = uhr.nsecsElapsed() / 1e6;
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
                "program +%7ld KiB  helper peak %7ld KiB  points %lld work %.3g (%.2f %% of the early limit)  look-ups %d\n",
                name, bytes / 1024.0, v.isNull() || bild.isNull() ? "refused" : "drawn", ladezeit, Vektorbild::RasterDpi, rendern, prozessor, drucken,
                spitze, spitzeKb(RUSAGE_CHILDREN), v.aufwand().punkte, v.aufwand().arbeit,
                100 * v.aufwand().arbeit / Vektorbild::HoechstensArbeit, v.aufwand().schriftpaare);
    const QList<Vektorbild::Test::Phase> phasen = Vektorbild::Test::letzteProbe();
    for (qsizetype i = 0; i < phasen.size(); ++i)
        std::printf("%-26s   trial %-6s %7.1f ms cpu  +%7lld KiB  %s\n", "", i == 0 ? "raster" : "pdf", phasen[i].sekunden * 1000,
                    static_cast<long long>(phasen[i].bytes / 1024), phasen[i].innerhalb ? "within" : "over");
    std::fflush(stdout);
    _exit(0);
}

// The peak resident memory of this program (VmHWM) in KiB.
long vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A user of its own under a temporary folder, set before the application starts.
void eigenerBenutzer(const QString& ordner)
{
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(v, (ordner + QLatin1Char('/') + QString::fromLatin1(v)).toUtf8());
    QDir().mkpath(ordner + QStringLiteral("/XDG_RUNTIME_DIR"));
    QFile::setPermissions(ordner + QStringLiteral("/XDG_RUNTIME_DIR"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The nine widths of the main window the preview is shown at.
constexpr int vorschauBreiten[] = {3840, 3740, 3640, 3540, 3440, 3340, 3240, 3140, 3040};

// bench_briefkopf --vorschau FILE|-: the main window with this letterhead file (-: none) previews
// page 1 at the nine widths; prints the times and the peak memory.
int vorschauLauf(QApplication& app, const QString& datei)
{
    LaufzeitEinrichten();
    Meldung::Test::ein();
    QDir().mkpath(QFileInfo(Pfade::einstellungsDatei()).absolutePath());
    QFile ini(Pfade::einstellungsDatei());
    ini.open(QIODevice::WriteOnly);
    const bool verband = datei == QLatin1String("verband");
    ini.write("[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n[Briefkopf]\nIkone=" + QByteArray(verband ? "0" : "2") + "\nDatei="
              + (datei == QLatin1String("-") || verband ? QByteArray() : datei.toUtf8()) + "\n");
    ini.close();
    Haupt::IniDatei = Pfade::einstellungsDatei();
    Texte::SprachtabelleFuellen(0);
    const double prozessorVorher = prozessorMs();
    QElapsedTimer uhr;
    uhr.start();
    HG& hg = HG::Form();
    Steuer::waehle(hg.cbo_Rasse, 0);
    hg.show();
    app.processEvents();
    const double start = uhr.nsecsElapsed() / 1e6;
    const double startProzessor = prozessorMs() - prozessorVorher;
    uhr.start();
    Vektorbild::Test::urteileAbwarten();
    const double urteil = uhr.nsecsElapsed() / 1e6;
    uhr.start();
    for (int breite : vorschauBreiten) {
        hg.resize(breite, 1200);
        AnsichtEinstellen(QStringLiteral("Vorschau 1"));
    }
    const double vorschauen = uhr.nsecsElapsed() / 1e6;
    QSize groesstes(0, 0);
    for (const QSize& raster : Vektorbild::Test::rastergroessen())
        groesstes = groesstes.expandedTo(raster);
    std::printf("%s: main window %7.1f ms (program cpu %7.1f ms), verdict %7.1f ms later; previews at 9 widths %7.1f ms  program cpu %7.1f ms  page %dx%d px  "
                "messages %d  VmHWM %7ld KiB  letterhead rasters %d, the largest %dx%d px, kept %.1f MiB\n",
                datei == QLatin1String("-") ? "without a letterhead" : verband ? "with the club logo" : "with the A4 letterhead", start,
                startProzessor, urteil, vorschauen,
                prozessorMs() - prozessorVorher, hg.pic_Protokoll->width(), hg.pic_Protokoll->height(),
                int(Meldung::Test::protokoll().size()), vmHwmKb(), int(Vektorbild::Test::rastergroessen().size()),
                groesstes.width(), groesstes.height(), Vektorbild::Test::behalteneBytes() / 1048576.0);
    return 0;
}

// The previews in a program of their own, with the file and without a letterhead.
void vorschauMessen(const QByteArray& datei)
{
    QTemporaryDir ordner;
    const QString pfad = dateiIn(ordner, QStringLiteral("briefbogen.emf"), datei);
    for (const QString& wahl : {pfad, QStringLiteral("verband"), QStringLiteral("-")}) {
        std::fflush(stdout);
        QProcess lauf;
        lauf.setProcessChannelMode(QProcess::ForwardedChannels);
        lauf.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--vorschau"), wahl});
        lauf.waitForFinished(-1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir benutzer;
    eigenerBenutzer(benutzer.path());
    QApplication app(argc, argv);
    if (app.arguments().size() == 3 && app.arguments()[1] == QLatin1String("--vorschau"))
        return vorschauLauf(app, app.arguments()[2]);
    LaufzeitEinrichten();
    const int laeufe = std::max(1, zahlArgument(app.arguments(), QStringLiteral("--laeufe"), 20));
    const int nur = int(app.arguments().indexOf(QStringLiteral("--nur")));
    if (nur > 0 && nur + 1 < app.arguments().size())
        nurZeilen() = app.arguments()[nur + 1];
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
    // Ordinary letterheads: pages of rule lines in the stock cosmetic dotted pen, a membership
    // form, six faces each regular, bold and italic (drawn with the program's fonts).
    messen("EMF 16 dotted 170 mm 300 dpi", Metadateien::gepunkteteLinien(16, 170, 300));
    messen("EMF 10 dotted 170 mm 1200 dpi", Metadateien::gepunkteteLinien(10, 170, 1200));
    for (int dpi : {96, 300, 1200})
        messen(qPrintable(QStringLiteral("EMF 16 dotted 210 mm %1 dpi").arg(dpi)), Metadateien::gepunkteteLinien(16, 210, dpi));
    messen("EMF membership form", Metadateien::mitgliedsantrag());
    messen("EMF 6 faces x 3 styles", Metadateien::schriftschnitte({QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                                                   QStringLiteral("Courier New"), QStringLiteral("Verdana"),
                                                                   QStringLiteral("Georgia"), QStringLiteral("Garamond")}));
    for (int punkte : {1000, 10000}) {
        messen(qPrintable(QStringLiteral("EMF zigzag %1 outside").arg(punkte)), Metadateien::zickzack(punkte, true));
        messen(qPrintable(QStringLiteral("EMF zigzag %1 inside").arg(punkte)), Metadateien::zickzack(punkte, false));
    }
    messen("EMF zigzag 100 inside", Metadateien::zickzack(100, false));
    // Near what a letterhead may cost: the count admits them, a drawing decides.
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
    // Texts in a font of their own each, in three scripts no installed font may have.
    for (int anzahl : {20, 200})
        messen(qPrintable(QStringLiteral("EMF %1 texts in own fonts").arg(anzahl)),
               Metadateien::schriftJeText(anzahl, Metadateien::dreiSchriften()));
    // Clip paths of arcs that cross each other, in a small square and in one of a few millimetres.
    messenSvg("SVG clip of 2 x 220 arcs", Metadateien::bogenClip(220, 2), QRectF(0, 0, 40, 20));
    messenSvg("SVG clip of 2 x 220 arcs, 0.2 mm", Metadateien::bogenClip(220, 0.2), QRectF(0, 0, 40, 20));
    messenSvg("SVG clip of 2 x 20 arcs", Metadateien::bogenClip(20, 2), QRectF(0, 0, 40, 20));
    for (const auto& [befehl, kurven] : {std::pair{'C', 220}, {'C', 85}, {'S', 128}, {'Q', 128}, {'T', 128}, {'T', 250}})
        for (double seite : {2.0, 0.2})
            messenSvg(qPrintable(QStringLiteral("SVG clip of 2 x %1 %2 curves, %3 mm").arg(kurven).arg(QLatin1Char(befehl)).arg(seite)),
                      Metadateien::kurvenClip(befehl, kurven, seite), QRectF(0, 0, 40, 20));
    // Mitred joins of a thick pen, dashes far shorter than the pen, pictures of many pixels.
    messen("EMF miter zigzag 100000", Metadateien::gehrungsZickzack(100000));
    messenSvg("SVG miterlimit 1e6 outside", Metadateien::gehrungSvg(50000));
    messenSvg("SVG 40 lines dashed 0.2", Metadateien::gestrichelteLinienSvg(40, 20, QStringLiteral("0.2")));
    messenSvg("SVG 40 lines dashed 0.2 page-wide", Metadateien::gestrichelteLinienSvg(40, 20, QStringLiteral("0.2")), QRectF(0, 0, 400, 200), QSizeF(180, 40));
    messenSvg("SVG dashed rule line", Metadateien::gestrichelteLinienSvg(1, 0.3, QStringLiteral("3 2")));
    // Files that cost far more to draw than they count: the trial refuses them.
    messen("EMF 2000 texts 60 px", Metadateien::textReich(2000, 12));
    messen("EMF 21500 texts 60 px", Metadateien::textReich(21500, 12));
    messen("EMF 600 stretched 3x3 PNG", Metadateien::gestreckteBilder(600, QSize(90, 90)));
    messen("EMF RGBA PNG 4961x6760", Metadateien::a4Bilder({QSize(4961, 6760)}, true));
    messen("EMF 2 PNG 4961x3508", Metadateien::pngBitmaps(2, QSize(4961, 3508)));
    messen("EMF PNG 4961x3508", Metadateien::pngBitmaps(1, QSize(4961, 3508)));
    messen("EMF logo photo 1200x600", Metadateien::pngBitmaps(1, QSize(1200, 600)));
    // What a use sets around an element, repeated declarations in a style, a 16-bit PNG.
    const QString kopf = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
    messenSvg("SVG use: text of size 2000", kopf + QStringLiteral("<defs><text id=\"t\" x=\"-3000\" y=\"150\">") + QString(20, u'W')
                  + QStringLiteral("</text></defs><use xlink:href=\"#t\" font-size=\"2000\"/></svg>"));
    QStringList zacken;
    for (int i = 0; i < 200; ++i)
        zacken << QStringLiteral("%1 %2").arg(i % 2 ? 0 : 40).arg(i);
    messenSvg("SVG use: pen of 200 on a zigzag", kopf + QStringLiteral("<defs><polyline id=\"z\" fill=\"none\" points=\"") + zacken.join(u' ')
                  + QStringLiteral("\"/></defs><use xlink:href=\"#z\" stroke=\"#000000\" stroke-width=\"200\" stroke-linejoin=\"round\"/></svg>"));
    messenSvg("SVG style: width 0.1 then 200", kopf + QStringLiteral("<polyline fill=\"none\" stroke=\"#000000\" style=\"stroke-width:0.1;stroke-width:200;stroke-linejoin:round\" points=\"")
                  + zacken.join(u' ') + QStringLiteral("\"/></svg>"));
    // A pen QtSvg draws in device pixels (vector-effect) under a transform that shrinks it, on long
    // crossing lines and on a small knot; font sizes QtSvg reads as keywords or with units.
    const QString nichtSkalierend = QStringLiteral("vector-effect=\"non-scaling-stroke\"");
    for (const auto& [punkte, weite, breite] : {std::tuple{1000, 400.0, 500.0}, std::tuple{3000, 400.0, 500.0}, std::tuple{2500, 400.0, 2000.0},
                                                 std::tuple{3000, 4.0, 500.0}, std::tuple{20000, 4.0, 2000.0}})
        for (const QString& effekt : {QString(), nichtSkalierend})
            messenSvg(qPrintable(QStringLiteral("SVG %1 pen %2/1000 %3 pts over %4").arg(effekt.isEmpty() ? QStringLiteral("scaled") : QStringLiteral("device"))
                                     .arg(breite).arg(punkte).arg(weite)),
                      Metadateien::duennGezeichnetSvg(punkte, weite, breite, effekt));
    // Dashes with round caps, and what ordinary files draw with round caps and joins.
    for (const char* muster : {"0.5", "0.1"})
        for (const char* kappe : {"butt", "square", "round"})
            messenSvg(qPrintable(QStringLiteral("SVG 300 upright lines dashed %1, %2 caps").arg(QLatin1String(muster), QLatin1String(kappe))),
                      Metadateien::senkrechteStricheSvg(300, 3, QLatin1String(muster), QLatin1String(kappe)));
    messenSvg("SVG dashed rule line, round caps", Metadateien::gestrichelteLinienSvg(1, 3, QStringLiteral("30 20"), QStringLiteral("round")));
    messenSvg("SVG dotted border 0 4, round caps", Metadateien::gepunkteterRahmenSvg(QStringLiteral("0 4")));
    messenSvg("SVG dotted border 0.5 4, round caps", Metadateien::gepunkteterRahmenSvg(QStringLiteral("0.5 4")));
    messenSvg("SVG thick polyline, round joins", Metadateien::runderLinienzugSvg(40, 20));
    messenSvg("SVG polyline 3000 short segments, round joins", Metadateien::runderLinienzugSvg(3000, 3));
    for (const char* groesse : {"xx-large", "20.7", "200%", "2em", "larger"})
        messenSvg(qPrintable(QStringLiteral("SVG 40 letters font-size %1 x100").arg(QLatin1String(groesse))),
                  Metadateien::schriftgroesseSvg(40, QLatin1String(groesse), 100));
    {
        QImage tief(4961, 2700, QImage::Format_RGBX64);
        tief.fill(QColor(0, 160, 0));
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        tief.save(&puffer, "PNG");
        const QString bild = QStringLiteral("<image width=\"200\" height=\"200\" x=\"%1\" xlink:href=\"data:image/png;base64,")
            + QString::fromLatin1(png.toBase64()) + QStringLiteral("\"/>");
        messenSvg("SVG 2 PNG 16 bit 4961x2700", kopf + bild.arg(0) + bild.arg(200) + QStringLiteral("<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>"));
    }

    if (!nurZeilen().isEmpty())
        return 0;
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

    const QByteArray briefbogen = Metadateien::a4Briefbogen();
    {
        const Vektorbild v = Vektorbild::ausBytes(briefbogen);
        std::printf("A4 letterhead: %.1f %% of the count's early limit, %.1f %% of the points\n",
                    100 * v.aufwand().arbeit / Vektorbild::HoechstensArbeit, 100.0 * v.aufwand().punkte / Vektorbild::HoechstensPunkte);
    }
    messen("EMF A4 letterhead", briefbogen);
    vorschauMessen(briefbogen);
    return 0;
}
