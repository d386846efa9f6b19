// The take-over of one more wing: the wing's evaluation and the composition of record page 1 on
// the scratch picture that keeps the judgement current, which the user waits for after every
// right click on the measuring picture.
//
//   bench_protokoll [--fluegel N] [--laeufe N] [--briefkopf png|emf|emf40000]
//
// Sets up a main window in a temporary user with N - 1 wings in the lists (default 200 in all),
// counts of body characteristics, the automatic judgement on and a letterhead picture file (a
// PNG, an EMF logo of 2,000 hexagons and a line of text, or an EMF of 40,000 rectangles), waits
// for a metafile's trial drawing to give its verdict (and prints how long that took), then
// takes over wing N and removes it again, many times, and prints the time of one take-over
// (evaluation plus ProtokollZeichnen) in milliseconds: the first after start-up, the median, the
// fastest and the slowest of the others, and one after a preview of page 1 at another window
// size.
// Run by hand; not part of the tests.

#include "main/Fluegel.h"
#include "main/HG.h"
#include "main/Merkmalsauswertung.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"
#include "record/Protokoll.h"
#include "record/Vorschau.h"
#include "tests/common/Metadateien.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
int zahlArgument(const QStringList& a, const QString& name, int vorgabe)
{
    const int i = a.indexOf(name);
    return i >= 0 && i + 1 < a.size() ? a[i + 1].toInt() : vorgabe;
}

// The measuring points of a wing, moved a little with its number so that the classes spread.
void punkteSetzen(int nr)
{
    const double p[8][2] = {{100, 300}, {300, 300}, {130, 250}, {180, 250}, {0, 0}, {47, 0}, {36.78, 17.19}, {183, 330}};
    for (int i = 1; i <= 8; ++i) {
        Haupt::MessX[i] = float(p[i - 1][0]);
        Haupt::MessY[i] = float(p[i - 1][1]);
    }
    Haupt::MessX[6] = float(40 + (nr % 15));
    Haupt::MesspunktNr = 8;
}

void einstellungen(const QString& ordner, const QString& art)
{
    const bool emf = art.startsWith(QLatin1String("emf"));
    const QString bild = ordner + (emf ? QStringLiteral("/briefkopf.emf") : QStringLiteral("/briefkopf.png"));
    if (emf) {
        QFile f(bild);
        f.open(QIODevice::WriteOnly);
        f.write(art == QLatin1String("emf40000")
                    ? Metadateien::Emf(QRect(QPoint(0, 0), QPoint(4000, 2000))).rechtecke(40000, 0xC08000).bytes()
                    : Metadateien::emfLogo(2000, QStringLiteral("Imkerverein Honigtal & Co")));
    } else {
        QImage logo(240, 120, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        logo.save(bild);
    }
    QDir().mkpath(QFileInfo(Pfade::einstellungsDatei()).absolutePath());
    QFile f(Pfade::einstellungsDatei());
    f.open(QIODevice::WriteOnly);
    f.write("[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n[Briefkopf]\nIkone=2\nDatei=" + bild.toUtf8() + "\n");
}
}

int main(int argc, char** argv)
{
    QTemporaryDir benutzer;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(v, (benutzer.path() + QLatin1Char('/') + QString::fromLatin1(v)).toUtf8());
    QDir().mkpath(benutzer.path() + QStringLiteral("/XDG_RUNTIME_DIR"));
    QFile::setPermissions(benutzer.path() + QStringLiteral("/XDG_RUNTIME_DIR"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LaufzeitEinrichten();
    Meldung::Test::ein();
    const QStringList a = app.arguments();
    const int fluegel = std::clamp(zahlArgument(a, QStringLiteral("--fluegel"), 200), 1, Haupt::MaxFluegel);
    const int laeufe = std::max(1, zahlArgument(a, QStringLiteral("--laeufe"), 200));

    const int briefkopf = a.indexOf(QStringLiteral("--briefkopf"));
    const QString art = briefkopf >= 0 ? a.value(briefkopf + 1) : QStringLiteral("png");
    einstellungen(benutzer.path(), art);
    Haupt::IniDatei = Pfade::einstellungsDatei();
    Texte::SprachtabelleFuellen(0);
    HG& hg = HG::Form();
    Steuer::waehle(hg.cbo_Rasse, 0);
    for (int nr = 1; nr < fluegel; ++nr) {
        punkteSetzen(nr);
        FluegelAuswerten(nr - 1);
        Haupt::FluegelNr = nr;
    }
    for (int i = 1; i <= 4; ++i)
        hg.txt_Panzer(i)->setText(QString::number(5 * i));
    for (int i = 1; i <= 3; ++i) {
        hg.txt_Haarlänge(i)->setText(QString::number(4 * i));
        hg.txt_Filz(i)->setText(QString::number(3 * i));
    }
    MerkmaleAuswerten();
    // The letterhead's trial drawing runs beside the program; its verdict fills the picture box.
    QElapsedTimer urteil;
    urteil.start();
    Vektorbild::Test::urteileAbwarten();
    for (int i = 0; i < 100 && hg.pic_andere->picture().isNull() && art != QLatin1String("png"); ++i)
        QTest::qWait(10);
    std::printf("letterhead verdict waited for %.1f ms (trials %d, conversions %d)\n", urteil.nsecsElapsed() / 1e6,
                Vektorbild::Test::probeLaeufe(), Vektorbild::Test::helferLaeufe());

    std::printf("letterhead %s; wings in the lists before a take-over: %d, letterhead picture %dx%d\n", qPrintable(art), int(hg.Liste(0)->count()),
                hg.pic_andere->picture().width(), hg.pic_andere->picture().height());
    // One take-over of wing N in milliseconds; the wing is removed again afterwards.
    const auto uebernahme = [&] {
        punkteSetzen(fluegel);
        QElapsedTimer uhr;
        uhr.start();
        FluegelAuswerten(fluegel - 1);
        ProtokollZeichnen();
        const double ms = uhr.nsecsElapsed() / 1e6;
        delete hg.Liste(0)->takeItem(hg.Liste(0)->count() - 1);
        delete hg.Liste(1)->takeItem(hg.Liste(1)->count() - 1);
        return ms;
    };
    const double erste = uebernahme();
    std::vector<double> ms;
    for (int l = 0; l < laeufe; ++l)
        ms.push_back(uebernahme());
    // The preview in a main window wider than the one the frame was set for.
    Steuer::setzeBreite(hg.Container, Steuer::breite(hg.Container) + 2000);
    ProtokollVorschau(1);
    const double nachVorschau = uebernahme();
    std::sort(ms.begin(), ms.end());
    std::printf("wings %d, runs %d, messages %d, judgement \"%s\"\n", fluegel, laeufe, int(Meldung::Test::protokoll().size()),
                qPrintable(hg.txt_Ergebnis->text()));
    std::printf("take-over ms: first %.2f; then median %.2f, fastest %.2f, slowest %.2f; after a preview %.2f\n", erste,
                ms[ms.size() / 2], ms.front(), ms.back(), nachVorschau);
    return 0;
}
