// Loading a wing scan and building its overview: the time the user waits after choosing a picture.
//
//   bench_uebersicht [folder] [--laeufe N] [--nur TEXT]
//
// Writes synthetic slide scans into the folder once (light paper with +-6 noise, dark veins 1 and
// 2 pixels wide every 40 pixels at several angles), then measures each input in a process of its
// own (so that the peak memory belongs to that input alone) and prints one CSV line per input:
//   file, pixels, decoded format, decode ms (median; a JPEG's overview is built during its decode),
//   decoded MiB, peak RSS after decoding (VmHWM), overview ms (median; the program's own reduction
//   into a picture box, the first one taking the overview built during the decode), overview size,
//   1-px veins visible / drawn in one overview row, ms to copy a 449 x 281 section to 900 x 564
//   from the centre, Qt's scaled decode ms to overview size with its veins visible / drawn,
//   libjpeg-turbo's scaled decode (djpeg -scale 1/V) ms, decode + overview, its ratio to djpeg,
//   the process's peak RSS (ru_maxrss) at the end, libjpeg-turbo's full decode of the same file
//   (djpeg -outfile /dev/null) and decode + overview, run in turns, the fastest of each in ms and
//   their ratio, the same in processor time (user + system), the peak RSS once the first
//   overview stands (the whole process: Qt, the scan, the overview), that peak per scan pixel,
//   and the peak allowed for colour (3 bytes a pixel plus 50 MiB).
// Run by hand; not part of the tests.

#include "main/Bild.h"
#include "main/Bildreduktion.h"
#include "tests/common/Testbilder.h"
#include "main/Messen.h"
#include "platform/Bildfeld.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

// ---- the synthetic scans -------------------------------------------------------------------

struct Eingabe {
    QString name;
    QString art;     // farbe, grau (JPEG), bmp8, bmp24, kopf (a BMP header only)
    int breite;
    int hoehe;
    int verkleinerung;
};

const QList<Eingabe> eingaben = {
    {"farbe_1200.jpg", "farbe", 4800, 7000, 3},     {"grau_1200.jpg", "grau", 4800, 7000, 3},
    {"farbe_2400.jpg", "farbe", 9600, 14000, 6},    {"grau_2400.jpg", "grau", 9600, 14000, 6},
    {"farbe_3600.jpg", "farbe", 14400, 21000, 9},   {"grau_3600.jpg", "grau", 14400, 21000, 9},
    {"farbe_4800.jpg", "farbe", 19200, 28000, 12},  {"grau_4800.jpg", "grau", 19200, 28000, 12},
    {"grau8_2400.bmp", "bmp8", 9600, 14000, 6},     {"farbe24_2400.bmp", "bmp24", 9600, 14000, 6},
    {"a4_farbe_1200.jpg", "farbe", 9921, 14031, 3}, {"kopf_a4_3600.bmp", "kopf", 29764, 42094, 9},
};

// Vein families: x = floor(y * steigung) + versatz + 40 k, breite pixels wide.
struct Ader {
    double steigung;
    int versatz;
    int breite;
};
const Ader adern[] = {{0.0, 0, 1}, {0.25, 10, 2}, {-0.5, 20, 1}, {1.0, 30, 2}};
constexpr int abstand = 40;
// Horizontal veins, 1 pixel: rows with y % 80 == 41.
bool waagerechteAder(int y) { return y % 80 == 41; }

const int papier[3] = {232, 226, 212};
const int ader[3] = {70, 50, 35};

int aderSpalte(const Ader& a, int y) { return int(std::floor(y * a.steigung)) + a.versatz; }

// Marks the vein pixels of row y (true = vein).
void aderZeile(int y, int breite, std::vector<char>& vene)
{
    std::fill(vene.begin(), vene.end(), char(0));
    if (waagerechteAder(y)) {
        std::fill(vene.begin(), vene.end(), char(1));
        return;
    }
    for (const Ader& a : adern) {
        int x0 = aderSpalte(a, y) % abstand;
        if (x0 < 0)
            x0 += abstand;
        for (int x = x0; x < breite; x += abstand)
            for (int k = 0; k < a.breite && x + k < breite; ++k)
                vene[std::size_t(x + k)] = 1;
    }
}

QImage erzeugeBild(const Eingabe& e)
{
    const bool grau = e.art == "grau" || e.art == "bmp8";
    QImage bild(e.breite, e.hoehe, grau ? (e.art == "bmp8" ? QImage::Format_Indexed8 : QImage::Format_Grayscale8)
                                        : QImage::Format_RGB32);
    if (bild.isNull())
        return bild;
    if (e.art == "bmp8") {
        QList<QRgb> tabelle;
        for (int i = 0; i < 256; ++i)
            tabelle.append(qRgb(i, i, i));
        bild.setColorTable(tabelle);
    }
    std::vector<char> vene(std::size_t(e.breite));
    quint32 zufall = 2463534242u;
    for (int y = 0; y < e.hoehe; ++y) {
        aderZeile(y, e.breite, vene);
        uchar* zeile = bild.scanLine(y);
        for (int x = 0; x < e.breite; ++x) {
            zufall ^= zufall << 13;
            zufall ^= zufall >> 17;
            zufall ^= zufall << 5;
            const int n = int(zufall % 13) - 6;
            const int* f = vene[std::size_t(x)] ? ader : papier;
            if (grau) {
                zeile[x] = uchar(std::clamp((f[0] + f[1] + f[2]) / 3 + n, 0, 255));
            } else {
                reinterpret_cast<QRgb*>(zeile)[x] = qRgb(std::clamp(f[0] + n, 0, 255), std::clamp(f[1] + n, 0, 255),
                                                         std::clamp(f[2] + n, 0, 255));
            }
        }
    }
    return bild;
}

// A BMP header announcing a 24-bit picture of this size, without pixel data.
bool schreibeKopf(const QString& datei, int breite, int hoehe)
{
    QFile f(datei);
    const QByteArray k = Testbilder::bmpKopf(breite, hoehe);
    return f.open(QIODevice::WriteOnly) && f.write(k) == k.size();
}

int erzeuge(const QString& datei, const Eingabe& e)
{
    if (e.art == "kopf")
        return schreibeKopf(datei, e.breite, e.hoehe) ? 0 : 1;
    const QImage bild = erzeugeBild(e);
    if (bild.isNull())
        return 1;
    QImageWriter schreiber(datei, e.art.startsWith("bmp") ? "bmp" : "jpeg");
    if (!e.art.startsWith("bmp"))
        schreiber.setQuality(90);
    return schreiber.write(bild) ? 0 : 1;
}

// ---- measuring -----------------------------------------------------------------------------

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double zeitMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

double vmHwmMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Processor time (user + system) of this process or of its waited-for children, in ms.
double cpuMs(int wer)
{
    rusage r{};
    getrusage(wer, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

double maxRssMiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

// 1-px veins crossing one overview row, and how many of them show there at least half as dark
// as drawn. The row is chosen near the middle, away from the horizontal veins.
QString adernSichtbar(const QImage& ueb, int V, int scanBreite, int scanHoehe)
{
    if (ueb.isNull())
        return QStringLiteral("-");
    int oy = ueb.height() / 2;
    auto bandFrei = [V](int y) {
        for (int k = 0; k < V; ++k)
            if (waagerechteAder(y * V + k))
                return false;
        return true;
    };
    while (oy < ueb.height() - 1 && !bandFrei(oy))
        ++oy;
    const int y0 = oy * V;
    const int hell = (papier[0] + papier[1] + papier[2]) / 3;
    const int dunkel = (ader[0] + ader[1] + ader[2]) / 3;
    const int schwelle = hell - (hell - dunkel) / 2;
    int gezeichnet = 0;
    int sichtbar = 0;
    for (const Ader& a : adern) {
        if (a.breite != 1)
            continue;
        int x0 = aderSpalte(a, y0) % abstand;
        if (x0 < 0)
            x0 += abstand;
        for (int x = x0; x < scanBreite && y0 < scanHoehe; x += abstand) {
            const int ox = x / V;
            if (ox >= ueb.width())
                continue;
            ++gezeichnet;
            const QRgb p = ueb.pixel(ox, oy);
            if ((qRed(p) + qGreen(p) + qBlue(p)) / 3 <= schwelle)
                ++sichtbar;
        }
    }
    return QStringLiteral("%1/%2").arg(sichtbar).arg(gezeichnet);
}

QString ms(double v) { return QString::number(v, 'f', 1); }

int messe(const QString& datei, int V, int laeufe)
{
    const QFileInfo info(datei);
    QStringList spalten{info.fileName()};

    // Decoding, as the program loads a picture.
    QImage scan;
    Ladefehler fehler = Ladefehler::Keiner;
    std::vector<double> laden;
    double spitzeNachLaden = 0;
    for (int i = 0; i < laeufe; ++i) {
        scan = QImage();
        laden.push_back(zeitMs([&] { scan = BildLesen(datei, &fehler, V); }));
        if (i == 0)
            spitzeNachLaden = vmHwmMiB();
    }
    QImageReader kopf(datei);
    const QSize groesse = kopf.size();
    spalten << QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height());
    if (scan.isNull()) {
        const char* grund = fehler == Ladefehler::ZuGross ? "zu gross" : (fehler == Ladefehler::Fehlt ? "fehlt" : "unlesbar");
        spalten << QStringLiteral("abgelehnt (%1)").arg(QLatin1String(grund)) << ms(median(laden)) << "0"
                << ms(spitzeNachLaden);
        for (int i = 0; i < 11; ++i)
            spalten << "-";
        spalten << ms(maxRssMiB()) << "-" << "-" << "-" << "-" << "-" << "-" << "-" << "-" << "-";
        QTextStream(stdout) << spalten.join(',') << '\n';
        return 0;
    }
    const char* format = scan.format() == QImage::Format_RGB32    ? "RGB32"
                         : scan.format() == QImage::Format_RGB888 ? "RGB888"
                         : scan.format() == QImage::Format_Grayscale8 ? "Grayscale8"
                         : scan.format() == QImage::Format_Indexed8 ? "Indexed8"
                                                                     : "andere";
    spalten << QLatin1String(format) << ms(median(laden)) << ms(scan.sizeInBytes() / 1048576.0)
            << ms(spitzeNachLaden);

    // The overview, drawn into a picture box exactly as the program builds it.
    Bildfeld uebersicht;
    std::vector<double> reduktion;
    double spitzeNachUebersicht = 0;
    for (int i = 0; i < laeufe; ++i) {
        reduktion.push_back(zeitMs([&] { UebersichtZeichnen(uebersicht, scan, V); }));
        if (i == 0)
            spitzeNachUebersicht = vmHwmMiB();
    }
    const QImage ueb = uebersicht.image();
    spalten << ms(median(reduktion)) << QStringLiteral("%1x%2").arg(ueb.width()).arg(ueb.height())
            << adernSichtbar(ueb, V, scan.width(), scan.height());

    // A section from the centre: 75 x 47 overview pixels at zoom 2 (449 x 281 -> 900 x 564).
    Bildfeld bild;
    bild.resize(900, 560);
    const int links = ueb.width() / 2 - 37;
    const int oben = ueb.height() / 2 - 23;
    const QRect quelle = AusschnittQuelle(links, oben, 75, 47, V);
    std::vector<double> ausschnitt;
    for (int i = 0; i < std::max(laeufe, 5); ++i)
        ausschnitt.push_back(zeitMs([&] { AusschnittKopieren(bild, scan, quelle, QSize(75 * V * 2, 47 * V * 2)); }));
    spalten << ms(median(ausschnitt));
    scan = QImage();

    // For comparison: Qt's scaled decode (libjpeg DCT scaling) to the overview size. Other formats
    // have no scaled decoding; Qt would read them whole and then scale.
    const bool jpeg = datei.endsWith(QLatin1String(".jpg"));
    std::vector<double> qtSkaliert;
    QImage skaliert;
    for (int i = 0; i < (jpeg ? laeufe : 0); ++i) {
        skaliert = QImage();
        qtSkaliert.push_back(zeitMs([&] {
            QImageReader leser(datei);
            leser.setAutoTransform(false);
            leser.setScaledSize(UebersichtGroesse(groesse, V));
            skaliert = leser.read();
        }));
    }
    if (jpeg)
        spalten << ms(median(qtSkaliert)) << adernSichtbar(skaliert.convertToFormat(QImage::Format_RGB32), V,
                                                        groesse.width(), groesse.height());
    else
        spalten << "-" << "-";
    if (!skaliert.isNull())
        skaliert.save(QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral("_qt_skaliert.png")));
    uebersicht.image().save(QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral("_uebersicht.png")));

    // libjpeg-turbo's own scaled decode (it rounds 1/V up to the next multiple of 1/8).
    double djpeg = 0;
    if (jpeg && QFileInfo::exists(QStringLiteral("/usr/bin/djpeg"))) {
        std::vector<double> zeiten;
        for (int i = 0; i < laeufe; ++i) {
            zeiten.push_back(zeitMs([&] {
                QProcess p;
                p.start(QStringLiteral("/usr/bin/djpeg"),
                        {QStringLiteral("-scale"), QStringLiteral("1/%1").arg(V), QStringLiteral("-outfile"),
                         QStringLiteral("/dev/null"), datei});
                p.waitForFinished(-1);
            }));
        }
        djpeg = median(zeiten);
        spalten << ms(djpeg) << QStringLiteral("1/%1").arg(V);
    } else {
        spalten << "-" << "-";
    }
    const double gesamt = median(laden) + median(reduktion);
    spalten << ms(gesamt) << (djpeg > 0 ? QString::number(gesamt / djpeg, 'f', 2) : QStringLiteral("-"))
            << ms(maxRssMiB());

    // libjpeg-turbo's own full decode of the same file, the yardstick for loading: run in turns
    // with the program's load and overview, and the fastest of each taken, so that the load of a
    // shared machine weighs on both alike.
    // Processor times as well: on a busy machine they vary far less than the wall clock.
    double voll = 0, paar = 0, vollCpu = 0, paarCpu = 0;
    if (jpeg && QFileInfo::exists(QStringLiteral("/usr/bin/djpeg"))) {
        std::vector<double> zeiten, eigene, zeitenCpu, eigeneCpu;
        for (int i = 0; i < laeufe; ++i) {
            const double kinder = cpuMs(RUSAGE_CHILDREN);
            zeiten.push_back(zeitMs([&] {
                QProcess p;
                p.start(QStringLiteral("/usr/bin/djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), datei});
                p.waitForFinished(-1);
            }));
            zeitenCpu.push_back(cpuMs(RUSAGE_CHILDREN) - kinder);
            Bildfeld ziel;
            const double selbst = cpuMs(RUSAGE_SELF);
            eigene.push_back(zeitMs([&] {
                const QImage neu = BildLesen(datei, nullptr, V);
                UebersichtZeichnen(ziel, neu, V);
            }));
            eigeneCpu.push_back(cpuMs(RUSAGE_SELF) - selbst);
        }
        voll = *std::min_element(zeiten.begin(), zeiten.end());
        paar = *std::min_element(eigene.begin(), eigene.end());
        vollCpu = *std::min_element(zeitenCpu.begin(), zeitenCpu.end());
        paarCpu = *std::min_element(eigeneCpu.begin(), eigeneCpu.end());
    }
    const double pixel = double(groesse.width()) * groesse.height();
    spalten << (voll > 0 ? ms(voll) : QStringLiteral("-")) << (paar > 0 ? ms(paar) : QStringLiteral("-"))
            << (voll > 0 ? QString::number(paar / voll, 'f', 2) : QStringLiteral("-"))
            << (vollCpu > 0 ? ms(vollCpu) : QStringLiteral("-")) << (paarCpu > 0 ? ms(paarCpu) : QStringLiteral("-"))
            << (vollCpu > 0 ? QString::number(paarCpu / vollCpu, 'f', 2) : QStringLiteral("-"))
            << ms(spitzeNachUebersicht) << QString::number(spitzeNachUebersicht * 1048576.0 / pixel, 'f', 2)
            << ms(3 * pixel / 1048576.0 + 50);
    QTextStream(stdout) << spalten.join(',') << '\n';
    return 0;
}

int laufe(const QStringList& argumente, const QString& selbst)
{
    QString ordner = QDir::temp().filePath(QStringLiteral("alarix-bench"));
    int laeufe = 5;
    QString nur;
    for (int i = 1; i < argumente.size(); ++i) {
        if (argumente[i] == QLatin1String("--laeufe") && i + 1 < argumente.size())
            laeufe = std::max(1, argumente[++i].toInt());
        else if (argumente[i] == QLatin1String("--nur") && i + 1 < argumente.size())
            nur = argumente[++i];
        else
            ordner = argumente[i];
    }
    QDir().mkpath(ordner);
    QTextStream aus(stdout);
    aus << "# threads: " << std::thread::hardware_concurrency() << ", folder: " << ordner << '\n';
    aus << "datei,pixel,format,laden_ms,laden_MiB,spitze_nach_laden_MiB,uebersicht_ms,uebersicht,adern_sichtbar,"
           "ausschnitt_ms,qt_skaliert_ms,adern_qt_skaliert,djpeg_ms,djpeg_skala,laden_plus_uebersicht_ms,"
           "verhaeltnis_zu_djpeg,spitze_ende_MiB,djpeg_voll_min_ms,laden_plus_uebersicht_min_ms,verhaeltnis_zu_djpeg_voll,"
           "djpeg_voll_cpu_ms,laden_plus_uebersicht_cpu_ms,verhaeltnis_cpu,"
           "spitze_nach_uebersicht_MiB,"
           "spitze_bytes_je_pixel,farbziel_MiB\n";
    aus.flush();
    for (const Eingabe& e : eingaben) {
        if (!nur.isEmpty() && !e.name.contains(nur))
            continue;
        const QString datei = QDir(ordner).filePath(e.name);
        if (!QFileInfo::exists(datei)) {
            // Written by a process of its own, so that its memory is not counted below.
            const int rc = QProcess::execute(selbst, {QStringLiteral("--erzeugen"), datei});
            if (rc != 0 || !QFileInfo::exists(datei)) {
                aus << e.name << ",could not be written\n";
                continue;
            }
        }
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const int n = e.breite * qint64(e.hoehe) > 200'000'000 ? std::max(1, std::min(laeufe, 3)) : laeufe;
        kind.start(selbst, {QStringLiteral("--messen"), datei, QString::number(e.verkleinerung), QString::number(n)});
        kind.waitForFinished(-1);
        aus << QString::fromUtf8(kind.readAllStandardOutput());
        aus.flush();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() >= 3 && argumente[1] == QLatin1String("--erzeugen")) {
        const QString name = QFileInfo(argumente[2]).fileName();
        for (const Eingabe& e : eingaben)
            if (e.name == name)
                return erzeuge(argumente[2], e);
        return 1;
    }
    // bench_uebersicht --laden FILE V N: the processor time of N loads alone (with the overview
    // built during the decode when V > 0), user and system apart.
    if (argumente.size() >= 5 && argumente[1] == QLatin1String("--laden")) {
        for (int i = 0; i < argumente[4].toInt(); ++i) {
            rusage a{}, b{};
            getrusage(RUSAGE_SELF, &a);
            const double wand = zeitMs([&] { BildLesen(argumente[2], nullptr, argumente[3].toInt()); });
            getrusage(RUSAGE_SELF, &b);
            auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
            std::printf("wall %.0f user %.0f sys %.0f\n", wand, ms(b.ru_utime) - ms(a.ru_utime), ms(b.ru_stime) - ms(a.ru_stime));
        }
        return 0;
    }
    if (argumente.size() >= 5 && argumente[1] == QLatin1String("--messen"))
        return messe(argumente[2], argumente[3].toInt(), argumente[4].toInt());
    return laufe(argumente, app.applicationFilePath());
}
