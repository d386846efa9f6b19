// Font look-ups of letterhead texts: the processor time QtSvg spends on texts in many font
// families and scripts, each text drawn in the font it names, with the fonts and substitutions
// the program sets up at start (a letterhead's drawing pays for its look-ups; the count of them
// refuses nothing).
//
//   bench_schriften
//
// Each row draws an SVG document of texts (each three letters) into a raster at 300 dpi in a
// child process of its own, so that no font cache carries over, and prints the program's
// processor time for parsing and drawing it, less that of the same document with no text, and
// that time for each distinct (family, script) pair the document asks for.
// Run by hand; not part of the tests.

#include "main/Programm.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double prozessorMs()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// The processor time of parsing and drawing the document at 300 dpi (40 x 20 mm), in a child.
double zeichnenMs(const QByteArray& svg)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return -1;
    std::fflush(stdout);
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        const double vorher = prozessorMs();
        QSvgRenderer r(svg);
        QImage bild(472, 236, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            r.render(&p);
        }
        const double ms = prozessorMs() - vorher;
        (void)!write(rohr[1], &ms, sizeof ms);
        _exit(0);
    }
    close(rohr[1]);
    double ms = -1;
    if (read(rohr[0], &ms, sizeof ms) != sizeof ms)
        ms = -1;
    close(rohr[0]);
    waitpid(kind, nullptr, 0);
    return ms;
}

// anzahl texts; the family and the style of text i, and its three letters.
QByteArray dokument(int anzahl, const std::function<QString(int)>& familie, const QString& buchstaben,
                    const std::function<QString(int)>& stil = {})
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
                                 "<rect width=\"40\" height=\"20\" fill=\"#ffffff\"/>");
    for (int i = 0; i < anzahl; ++i)
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"1\" font-family=\"%3\"%4>%5</text>")
                   .arg(i % 20 * 2).arg(i / 20 % 20 + 1).arg(familie(i), stil ? stil(i) : QString(), buchstaben);
    return (svg + QStringLiteral("</svg>")).toUtf8();
}

QString unbekannt(int i)
{
    return QStringLiteral("Unbekannt %1").arg(i);
}

void zeile(const char* name, const QByteArray& svg, int paare, double grund)
{
    const double ms = zeichnenMs(svg) - grund;
    std::printf("%-52s %5d pairs  %8.1f ms  %6.2f ms per pair\n", name, paare, ms, paare ? ms / paare : 0.0);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LaufzeitEinrichten();
    const QString drei = QString(QChar(0x6F22)) + QChar(0x0915) + QChar(0x0628);   // Han, Devanagari, Arabic
    const QString latein = QStringLiteral("Abc");
    const double grund = zeichnenMs(dokument(0, unbekannt, latein));
    std::printf("no text: %.1f ms\n", grund);
    for (int n : {10, 40, 100})
        zeile(qPrintable(QStringLiteral("%1 unknown families, Han Devanagari Arabic").arg(n)), dokument(n, unbekannt, drei), 3 * n, grund);
    for (int n : {10, 40, 100})
        zeile(qPrintable(QStringLiteral("%1 unknown families, Latin").arg(n)), dokument(n, unbekannt, latein), n, grund);
    zeile("100 texts in one unknown family, three scripts", dokument(100, [](int) { return QStringLiteral("Unbekannt"); }, drei), 3, grund);
    const QStringList installiert{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"), QStringLiteral("URW Gothic")};
    const auto installierte = [&](int i) { return installiert[i % installiert.size()]; };
    zeile("6 installed families, Latin", dokument(6, installierte, latein), 6, grund);
    zeile("6 installed families, three scripts", dokument(6, installierte, drei), 18, grund);
    // A letterhead of six faces, each regular, bold and italic.
    const QStringList gesichter{QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                                QStringLiteral("Verdana"), QStringLiteral("Georgia"), QStringLiteral("Garamond")};
    zeile("6 faces x regular, bold, italic, Latin", dokument(18, [&](int i) { return gesichter[i / 3]; }, latein, [](int i) {
              return QStringList{QString(), QStringLiteral(" font-weight=\"700\""), QStringLiteral(" font-style=\"italic\"")}[i % 3];
          }), 18, grund);
    zeile("40 unknown families in 3 styles, Latin", dokument(40, unbekannt, latein, [](int i) {
              return QStringList{QString(), QStringLiteral(" font-style=\"italic\""), QStringLiteral(" font-style=\"oblique\"")}[i % 3];
          }), 40, grund);
    zeile("1 unknown family in 3 styles x 3 weights, three scripts", dokument(40, [](int) { return QStringLiteral("Unbekannt"); }, drei, [](int i) {
              return QStringList{QString(), QStringLiteral(" font-style=\"italic\""), QStringLiteral(" font-style=\"oblique\"")}[i % 3]
                  + QStringList{QString(), QStringLiteral(" font-weight=\"bold\""), QStringLiteral(" font-weight=\"100\"")}[i / 3 % 3];
          }), 3, grund);
    zeile("1 unknown family in 3 styles, three scripts", dokument(40, [](int) { return QStringLiteral("Unbekannt"); }, drei, [](int i) {
              return QStringList{QString(), QStringLiteral(" font-style=\"italic\""), QStringLiteral(" font-style=\"oblique\"")}[i % 3];
          }), 9, grund);
    zeile("1 unknown family in 40 weights, three scripts", dokument(40, [](int) { return QStringLiteral("Unbekannt"); }, drei, [](int i) {
              return QStringLiteral(" font-weight=\"%1\"").arg(100 + 20 * i);
          }), 120, grund);
    zeile("1 unknown family at 40 sizes, three scripts", dokument(40, [](int) { return QStringLiteral("Unbekannt"); }, drei, [](int i) {
              return QStringLiteral(" style=\"font-size:%1px\"").arg(1 + i * 0.05);
          }), 3, grund);
    // Lists of three unknown names in their six orders, each taken as one family.
    const QStringList namen{QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")};
    zeile("6 permuted lists of 3 unknown names, Latin", dokument(60, [&](int i) {
              const int p = i % 6;
              const int a = p / 2, b = (a + 1 + p % 2) % 3, c = 3 - a - b;
              return namen[a] + u',' + namen[b] + u',' + namen[c];
          }, latein), 6, grund);
    return 0;
}
