/*
 * Builds fixtures for the record tests: wing lists in the main window's text format, the workers'
 * cubital-index limits, an A4 recorder and a wing measured by simulated mouse input. When the
 * overview holds no picture, fluegelMessen first loads a plain scan through scanLaden. It then
 * drives the overview and the picture with synthetic press and release events built by klick.
 */
#include "tests/common/Protokollhilfe.h"
#include "tests/common/Testumgebung.h"

#include "main/Bild.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Bildfeld.h"
#include "record/Protokoll.h"
#include "settings/Optionen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace Protokollhilfe {

namespace {
void klick(QWidget* w, const QPointF& p, Qt::MouseButton knopf)
{
    // The press lists the button among those held, and the release reports none held, as a real
    // click does.
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

void scanLaden()
{
    const QString pfad = Testumgebung::heim() + QStringLiteral("/scan.bmp");
    QImage scan(1500, 1200, QImage::Format_RGB32);
    scan.fill(qRgb(235, 228, 212));
    scan.save(pfad);
    // The settings value and both picture paths are set before BildLaden is called.
    Testumgebung::scannSetzen(QStringLiteral("0"));
    Haupt::BildDatei = pfad;
    Haupt::GrafikFeld[1] = pfad;
    BildLaden(false, true);
}
}

QStringList fluegel(const QList<QPair<int, int>>& verteilung)
{
    QStringList zeilen;
    int nr = 0;
    for (const auto& [klasse, anzahl] : verteilung)
        for (int i = 0; i < anzahl; ++i) {
            ++nr;
            // Example: the pair {15, 2} gives "001  CI=2,55  Klasse 15,0" and "002  CI=2,55
            // Klasse 15,0" with the fallback words, since 10 + 15 * 3 = 55; the numbers run on
            // across pairs.
            zeilen.append(QStringLiteral("%1  %2=2,%3  %4 %5,0")
                              .arg(nr, 3, 10, QLatin1Char('0'))
                              .arg(Texte::sCI.isEmpty() ? QStringLiteral("CI") : Texte::sCI)
                              .arg(10 + klasse * 3)
                              .arg(Texte::sKlasse.isEmpty() ? QStringLiteral("Klasse") : Texte::sKlasse)
                              .arg(klasse));
        }
    return zeilen;
}

void fluegelSetzen(HG& hg, const QList<QPair<int, int>>& verteilung)
{
    const QStringList z = fluegel(verteilung);
    hg.Liste(0)->clear();
    hg.Liste(0)->addItems(z);
    hg.Liste(1)->clear();
    for (const QString& s : z)
        hg.Liste(1)->addItem(s.left(3));
    Haupt::FluegelNr = int(z.size());
}

void ciGrenzenSetzen()
{
    Optionen& o = Optionen::Form();
    o.txt_CIK(1)->setText(QStringLiteral("15-17"));
    o.txt_CI(1)->setText(QStringLiteral("90%"));
    o.txt_CIK(0)->setText(QStringLiteral("18-20"));
    o.txt_CI(0)->setText(QStringLiteral("30%"));
    o.txt_CIK(2)->setText(QStringLiteral("16-17"));
}

QList<QPair<int, int>> peakSet()
{
    return {{15, 3}, {16, 1}, {17, 4}, {18, 2}};
}

Aufnahmeziel a4Seite()
{
    // 210 mm and 297 mm at 600 dpi give 4960.6 and 7015.7 pixels, which round to 4961 by 7016.
    Aufnahmeziel z(4961, 7016, 600);
    z.setScaleMode(6);
    // The same page in twips: 210 / 25.4 * 1440 = 11905.5 and 297 / 25.4 * 1440 = 16837.8.
    Protokoll::DruckerrahmenSetzen(QSizeF(11905.5, 16837.8));
    return z;
}

void fluegelMessen(HG& hg, const QPoint& bei)
{
    if (hg.pic_Alle->picture().isNull())
        scanLaden();
    // Example: bei (200, 150) presses at (170, 130), moves to (190, 145) and releases at (200,
    // 150).
    QTest::mousePress(hg.pic_Alle, Qt::LeftButton, {}, bei - QPoint(30, 20));
    QTest::mouseMove(hg.pic_Alle, bei - QPoint(10, 5));
    QTest::mouseRelease(hg.pic_Alle, Qt::LeftButton, {}, bei);
    for (const QPointF& p : Testumgebung::beispielfluegel())
        klick(hg.Bild, p, Qt::LeftButton);
    klick(hg.Bild, QPointF(5, 5), Qt::RightButton);
}
}
