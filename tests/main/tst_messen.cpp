// Choosing a wing section on the overview and placing the measuring points on the real measuring
// picture, down to the rows a take-over writes.
#include "../common/Testumgebung.h"

#include "main/Ansicht.h"
#include "main/Bild.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Messen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "results/DB.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace Haupt;

namespace {

// The single main window every test works on.
HG& fenster() { return HG::Form(); }

// A scan whose pixel (x, y) tells its own coordinates.
QRgb koordinatenFarbe(int x, int y)
{
    // Red holds the low 8 bits of x and green the low 8 bits of y; bits 8 to 11 of x go to blue's
    // low nibble and those of y to its high nibble. This makes the colour unique for each pixel up
    // to 4096 × 4096. Example: (300, 40) gives red 44, green 40, blue 1.
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) & 0x0F) | (((y >> 8) & 0x0F) << 4));
}

// Every pixel carries its own coordinates. init loads a 1500 × 1200 scan of this kind.
QImage koordinatenScan(int breite, int hoehe)
{
    QImage scan(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            scan.setPixel(x, y, koordinatenFarbe(x, y));
    return scan;
}

// Loads a scan as the examination's picture, through a file as the program does.
void scanLaden(const QImage& scan, int scann)
{
    // The scan is written as a BMP into the test home and then loaded from that file.
    const QString pfad = QDir(Testumgebung::heim()).filePath(QStringLiteral("scan.bmp"));
    // A failing QVERIFY here returns only from this helper; the test is still marked as failed.
    QVERIFY(scan.save(pfad));
    Testumgebung::scannSetzen(QString::number(scann));
    BildDatei = pfad;
    GrafikFeld[1] = pfad;
    // BildDatei and GrafikFeld[1] must point at the file before BildLaden runs.
    BildLaden(false, true);
}

void klick(QWidget* w, const QPointF& p, Qt::MouseButton knopf)
{
    // Press and release are built by hand so the position can be a QPointF; beispielFluegel clicks
    // fractional points that QTest's QPoint clicks would round.
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// Press on the overview, drag, release: the section around the release point.
void abschnittWaehlen(QPoint bei, Qt::MouseButton knopf = Qt::LeftButton)
{
    // Pressing 30 left of and 20 above the target starts the frame drag. The release point picks
    // the section.
    Bildfeld* ueb = fenster().pic_Alle;
    QTest::mousePress(ueb, knopf, {}, bei - QPoint(30, 20));
    QTest::mouseMove(ueb, bei - QPoint(10, 5));
    QTest::mouseRelease(ueb, knopf, {}, bei);
}

QString hinweisNr()
{
    // Compares the hint text with HinweisText(1) to HinweisText(15) and returns the number that
    // matches. An empty hint gives "0".
    const QString text = fenster().lab_H->text().trimmed();
    for (int n = 1; n <= 15; ++n)
        if (!text.isEmpty() && text == HinweisText(n).trimmed())
            return QString::number(n);
    // An unknown text is returned as it stands, so a failed compare shows it.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString punkte()
{
    QStringList r;
    // Unset points hold -100 and print as "-"; set points print as "x,y".
    for (int i = 1; i <= 8; ++i)
        r << (MessX[i] == -100 ? QStringLiteral("-") : QStringLiteral("%1,%2").arg(MessX[i]).arg(MessY[i]));
    return r.join(QLatin1Char(' '));
}

// Runs "L x y" (left click), "R" (right click), "M x y" (move), "K n" (digit), "P n" (keypad
// digit), "C n" (Ctrl+digit), "C" (Ctrl alone), "A L|R|U|D" (arrow) on the measuring picture.
void eingaben(const QStringList& folge)
{
    // Every step goes to the measuring picture itself.
    Bildfeld* bild = fenster().Bild;
    for (const QString& schritt : folge) {
        const QStringList t = schritt.split(QLatin1Char(' '));
        const QString art = t.value(0);
        if (art == "L") {
            klick(bild, QPointF(t[1].toDouble(), t[2].toDouble()), Qt::LeftButton);
        } else if (art == "R") {
            // The right click always lands at (5, 5); only its button matters.
            klick(bild, QPointF(5, 5), Qt::RightButton);
        } else if (art == "M") {
            QTest::mouseMove(bild, QPoint(t[1].toInt(), t[2].toInt()));
        } else if (art == "K" || art == "P") {
            // Qt::Key_0 plus n is the key for digit n. "P" adds the keypad modifier.
            QTest::keyClick(bild, Qt::Key(Qt::Key_0 + t[1].toInt()), art == "P" ? Qt::KeypadModifier : Qt::NoModifier);
        } else if (art == "C") {
            if (t.size() > 1)
                QTest::keyClick(bild, Qt::Key(Qt::Key_0 + t[1].toInt()), Qt::ControlModifier);
            else
                QTest::keyClick(bild, Qt::Key_Control, Qt::ControlModifier);
        } else if (art == "A") {
            // Any letter other than L, R or U counts as Down.
            const Qt::Key k = t[1] == "L" ? Qt::Key_Left : t[1] == "R" ? Qt::Key_Right : t[1] == "U" ? Qt::Key_Up : Qt::Key_Down;
            QTest::keyClick(bild, k);
        }
    }
}

using Testumgebung::blaueImBereich;

// Counts a name in the seam log since it was last cleared.
int anzahl(const QString& name) { return int(Naht::protokoll().count(name)); }

using Testumgebung::listenZeilen;

// The worked example's points in measuring-picture pixels, times k.
QList<QPointF> beispielPunkte(double k)
{
    // Scaling by k keeps the shape of the worked example while moving its points apart.
    QList<QPointF> r;
    for (const QPointF& q : Testumgebung::beispielfluegel())
        r << q * k;
    return r;
}

// The texts of every text field of the main window: its line edits (the combo boxes' fields
// among them) and its two-line boxes.
QStringList feldtexte()
{
    // findChildren reaches the line edits inside combo boxes too, so tastenNachDemMessen sees a
    // change in any text field.
    QStringList r;
    for (const QLineEdit* e : fenster().findChildren<QLineEdit*>())
        r << e->text();
    for (const QPlainTextEdit* e : fenster().findChildren<QPlainTextEdit*>())
        r << e->toPlainText();
    return r;
}

// The window shown and active.
void aktivieren(QWidget* w)
{
    // Activates the window and waits until it is active, so key events reach its focus widget.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Eight clicks that make a full wing in mode 1; tastenNachDemMessen and other tests reuse the same
// points.
const QStringList kAchtPunkte = {"L 100 300", "L 300 300", "L 130 250", "L 180 250",
                                 "L 10 10",   "L 57 10",   "L 47 27",   "L 183 331"};

} // namespace

// All slots share the main window and the measurement globals. init restores them, including the
// points at -100, and loads a fresh coordinate scan before each test.
class TestMessen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Quietens raise warnings for the whole run.
        Testumgebung::ohneRaiseWarnungen();
        LaufzeitEinrichten();
        IniDatei = Pfade::einstellungsDatei();
        Texte::SprachtabelleFuellen(0);
        HG& hg = HG::Form();
        hg.show();
        // A fixed window size fixes the view area, and with it the frame size the tests work out.
        hg.resize(1300, 1050);
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        // A short wait lets the resize and the first paint run before any test.
        QTest::qWait(20);
    }

    void init()
    {
        // C locale, so numbers are written with a dot, as in "CI=2.35".
        QLocale::setDefault(QLocale::c());
        // Empties lists 0 and 1 and the wing data, so each wing numbering starts at 1.
        Testumgebung::listenUndFluegelLeeren({0, 1});
        for (int i = 1; i <= 8; ++i)
            MessX[i] = MessY[i] = -100;
        FluegelNr = FluegelNrAlt = 0;
        Wiederholen = false;
        Geaendert = false;
        MerkmaleNurErgebnis = false;
        StartFertig = true;
        Betriebsart = 1;
        ZoomStufe = 1;
        RahmenBreite = RahmenHoehe = RahmenLinks = RahmenOben = 0;
        Messen::MausX = Messen::MausY = 0;
        // Index 0 of cbo_dpi, which the data rows of beispielFluegel call 1200 dpi.
        Steuer::waehle(Optionen::Form().cbo_dpi, 0);
        // Runs after Betriebsart is set to 1, so the point buttons match mode 1.
        MesspunkteFreigeben();
        Naht::alleZuruecksetzen();
        // ProtokollZeichnen does nothing but is still logged; saving reports success without
        // writing.
        Testumgebung::nahtLeer({"ProtokollZeichnen"});
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(true); });
        Naht::aufzeichnen(true);
        // Message boxes are recorded instead of shown.
        Meldung::Test::ein();
        // Loaded last so the picture goes through the settings set above.
        scanLaden(koordinatenScan(1500, 1200), 0);
    }

    void cleanup()
    {
        // Unloads the results window a test may have opened.
        DB::Entladen();
        Naht::alleZuruecksetzen();
    }

    // ---- the section -------------------------------------------------------------------

    void rahmenGeometrie()
    {
        // View area 900 x 600 with a strip of 40, zoom 2, reduction 6.
        QCOMPARE(RahmenGroesse(QSize(900, 600), 40, 2, 6), QSize(75, 47));
        // Reduction 6: left 62 × 6 + 1 = 373, top 10 × 6 + 1 = 61, width 75 × 6 − 1 = 449 and
        // height 47 × 6 − 1 = 281.
        QCOMPARE(AusschnittQuelle(62, 10, 75, 47, 6), QRect(62 * 6 + 1, 61, 449, 281));
        // Both results fit the centre minus half the width, rounded half to even: 100 − 37.5 =
        // 62.5 gives 62.
        QCOMPARE(RahmenKante(100, 75), 62);
        // 101 − 37.5 = 63.5 gives 64.
        QCOMPARE(RahmenKante(101, 75), 64);
        // Zoom 0 gives no valid frame, the case ohneAusschnittsgroesse runs through.
        QVERIFY(!RahmenGroesse(QSize(900, 600), 40, 0, 6).isValid());
        // The label of a new wing: 40 left of and d above the last point, halves to even.
        QCOMPARE(LabelPosition(62, 30, 438, 180, 12, 15).x(), 58);
        // 438 / 12 = 36.5, plus 62 gives 98.5, less 40 gives 58.5, rounded to 58. With 450 the
        // value is 59.5, which gives 60.
        QCOMPARE(LabelPosition(62, 30, 450, 180, 12, 15).x(), 60);
        // y is 30 + 180 / 12 − 15 = 30.
        QCOMPARE(LabelPosition(62, 30, 438, 180, 12, 15).y(), 30);
    }

    void ausschnittImMessbild_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("bei");
        QTest::newRow("zoom 1") << 1 << QPoint(250, 200);
        QTest::newRow("zoom 2") << 2 << QPoint(250, 200);
        QTest::newRow("right button") << 2 << QPoint(300, 150);
    }

    void ausschnittImMessbild()
    {
        QFETCH(int, zoom);
        QFETCH(QPoint, bei);
        HG& hg = fenster();
        // Zoom is set through the menu, as a user does.
        hg.men_Zoom(zoom)->trigger();
        QCOMPARE(ZoomStufe, zoom);
        QVERIFY(hg.men_Zoom(zoom)->isChecked());
        // The 1500-pixel scan from init is shown reduced by 3.
        QCOMPARE(Verkleinerung, 3);
        // The "right button" row drags with the right button; the section must still be chosen.
        abschnittWaehlen(bei, QLatin1String(QTest::currentDataTag()) == QLatin1String("right button") ? Qt::RightButton : Qt::LeftButton);

        // The expected frame is worked out from the real view area and point-strip height with the
        // same functions.
        const QSize rahmen = RahmenGroesse(hg.Container->size(), hg.pic_Fein->height(), zoom, 3);
        QCOMPARE(int(RahmenBreite), rahmen.width());
        QCOMPARE(int(RahmenHoehe), rahmen.height());
        QCOMPARE(int(RahmenLinks), RahmenKante(bei.x(), rahmen.width()));
        QCOMPARE(int(RahmenOben), RahmenKante(bei.y(), rahmen.height()));
        // The drag has ended once the button is released.
        QVERIFY(!Messen::RahmenZiehen);

        // The measuring picture fills the view area above the point strip.
        QVERIFY(!hg.Bild->isHidden());
        QVERIFY(!hg.pic_Fein->isHidden());
        QVERIFY(hg.pic_Alle->isHidden());
        // Measuring picture at the container's top left, with its height reduced by the strip
        // below.
        QCOMPARE(hg.Bild->geometry(), QRect(0, 0, hg.Container->width(), hg.Container->height() - hg.pic_Fein->height()));
        QVERIFY(hg.Bild->hasFocus() || QApplication::focusWidget() == hg.Bild);

        // Its pixel (0, 0) is scan pixel (RahmenLinks * 3 + 1, RahmenOben * 3 + 1); the copy is
        // enlarged by a little more than the zoom.
        const QImage bild = hg.Bild->image();
        // The section's first scan pixel, by the same +1 that AusschnittQuelle adds.
        const int sx = int(RahmenLinks) * 3 + 1;
        const int sy = int(RahmenOben) * 3 + 1;
        QCOMPARE(bild.pixel(0, 0), koordinatenFarbe(sx, sy));
        // Each scan pixel fills a zoom × zoom block at least.
        QCOMPARE(bild.pixel(zoom - 1, zoom - 1), koordinatenFarbe(sx, sy));
        QCOMPARE(bild.pixel(zoom, zoom), koordinatenFarbe(sx + 1, sy + 1));
        // The source width × 3 − 1 is spread over width × 3 × zoom pixels, a little more than zoom
        // each. Adding zoom / 2 keeps the probe inside source pixel 100.
        QCOMPARE(bild.pixel(100 * zoom + zoom / 2, 40 * zoom), koordinatenFarbe(sx + 100, sy + 40));
        // Choosing a section clears all points.
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(MessX[i], -100.0f);
        QCOMPARE(MesspunktNr, 0);
        QCOMPARE(FeinPunkt, 0);
        // Hint 4 follows a new section, and toolbar button 3 is enabled on the next check.
        QCOMPARE(hinweisNr(), QStringLiteral("4"));
        QVERIFY(hg.bef_Toolbar(3)->isEnabled());
    }

    void ausschnittTeilsAusserhalb()
    {
        HG& hg = fenster();
        // Near the overview's corner, the frame's left and top lie outside the scan.
        abschnittWaehlen(QPoint(10, 8));
        QVERIFY(RahmenLinks < 0 && RahmenOben < 0);
        const QImage bild = hg.Bild->image();
        // Outside the scan the picture is white.
        QCOMPARE(bild.pixel(0, 0), qRgb(255, 255, 255));
        // Where the scan begins, the scan shows.
        const int bx = int(-RahmenLinks) * 3 + 5;
        // A few pixels past the scan's corner, where red and green, x and y, are near 0.
        const int by = int(-RahmenOben) * 3 + 5;
        const QColor c = bild.pixelColor(bx, by);
        QVERIFY(c.red() < 10 && c.green() < 10);
    }

    void rahmenAufDerUebersicht()
    {
        HG& hg = fenster();
        Bildfeld* ueb = hg.pic_Alle;
        const QImage vorher = ueb->image();
        // The press starts the frame drag.
        QTest::mousePress(ueb, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(Messen::RahmenZiehen);
        // The frame follows the mouse while the button is down.
        QTest::mouseMove(ueb, QPoint(220, 170));
        QCOMPARE(int(RahmenLinks), RahmenKante(220, int(RahmenBreite)));
        // The rectangle is drawn on the transient layer only.
        QCOMPARE(ueb->image(), vorher);
        QImage bildschirm = ueb->grab().toImage();
        // The grab shows the frame's top edge, drawn in blue.
        QVERIFY(blaueImBereich(bildschirm, QRect(int(RahmenLinks), int(RahmenOben), int(RahmenBreite) + 1, 1)) > 10);
        // With auto-redraw off, Cls clears the transient layer; the frame disappears and the
        // picture stays.
        ueb->setAutoRedraw(false);
        ueb->Cls();
        bildschirm = ueb->grab().toImage();
        QCOMPARE(blaueImBereich(bildschirm, QRect(int(RahmenLinks), int(RahmenOben), int(RahmenBreite) + 1, 1)), 0);
        // The release ends the drag so no frame state carries over.
        QTest::mouseRelease(ueb, Qt::LeftButton, {}, QPoint(220, 170));
    }

    void ohneAusschnittsgroesse()
    {
        HG& hg = fenster();
        // ZoomStufe 0 is set directly; the menu has no entry for it.
        ZoomStufe = 0;
        abschnittWaehlen(QPoint(100, 100));
        const auto meldungen = Meldung::Test::protokoll();
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Es ist kein Ausschnitt gewählt."));
        QCOMPARE(meldungen[0].titel, QStringLiteral("Alarix"));
        QCOMPARE(int(meldungen[0].symbol), int(Meldung::Symbol::Ausruf));
        // The measuring picture stays hidden, the overview stays shown, and no frame size is kept.
        QVERIFY(hg.Bild->isHidden());
        QVERIFY(!hg.pic_Alle->isHidden());
        QCOMPARE(RahmenBreite, 0.0f);
    }

    // ---- points ------------------------------------------------------------------------

    void eingabefolgen_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("folge");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("punktNr");
        QTest::addColumn<int>("fein");
        QTest::addColumn<QString>("hinweis");

        // Mode 0 uses points 5, 6 and 7 in turn, then starts again at 5: the fourth click replaces
        // point 5 with 40,41.
        QTest::newRow("mode 0: clicks place 5, 6, 7, 5")
            << 0 << QStringList{"L 10 11", "L 20 21", "L 30 31", "L 40 41"} << "- - - - 40,41 20,21 30,31 -" << 5 << 5
            << "5";
        // After point 7 the counter stands at 7 and hint 5 shows.
        QTest::newRow("mode 0: hint 5 after point 7")
            << 0 << QStringList{"L 10 11", "L 20 21", "L 30 31"} << "- - - - 10,11 20,21 30,31 -" << 7 << 7 << "5";
        // In mode 0 only digits 5 to 7 place a point: "K 6" puts point 6 at the mouse, 50,60.
        QTest::newRow("mode 0 ignores digits 1-4 and 8")
            << 0 << QStringList{"M 50 60", "K 1", "K 4", "K 8", "K 6"} << "- - - - - 50,60 - -" << 6 << 6 << "4";
        QTest::newRow("mode 0: keypad 7") << 0 << QStringList{"M 15 25", "P 7"} << "- - - - - - 15,25 -" << 7 << 7 << "5";
        // Ctrl+1 selects fine button 1 although it is disabled in mode 0. No point is placed and
        // the counter keeps its start value of 4.
        QTest::newRow("mode 0: Ctrl+1 selects the disabled button")
            << 0 << QStringList{"C 1"} << "- - - - - - - -" << 4 << 1 << "4";
        // Mode 1 fills points 1 to 8; the ninth click wraps round and replaces point 1.
        QTest::newRow("mode 1: 1 to 8, then 1")
            << 1
            << QStringList{"L 1 2", "L 3 4", "L 5 6", "L 7 8", "L 9 10", "L 11 12", "L 13 14", "L 15 16", "L 17 18"}
            << "17,18 3,4 5,6 7,8 9,10 11,12 13,14 15,16" << 1 << 1 << "5";
        // In mode 2 a digit puts that point where the mouse stands, from the main or the keypad
        // digits.
        QTest::newRow("mode 2: digits at the mouse, main and keypad")
            << 2 << QStringList{"M 30 40", "K 3", "M 31 41", "P 8"} << "- - 30,40 - - - - 31,41" << 8 << 8 << "5";
        // init sets the mouse to (0, 0), so a digit pressed before any move puts the point there.
        QTest::newRow("a digit before any move: (0, 0)") << 1 << QStringList{"K 2"} << "- 0,0 - - - - - -" << 2 << 2 << "4";
        // Right twice, Down once, Up twice, Left once: 100 + 2 − 1 = 101 and 50 + 1 − 2 = 49.
        QTest::newRow("arrows move the point placed last")
            << 1 << QStringList{"L 100 50", "A R", "A R", "A D", "A U", "A U", "A L"} << "101,49 - - - - - - -" << 1 << 1
            << "4";
        // Ctrl+1 makes point 1 the one the arrows move, so Down moves point 1 to y 11 while the
        // counter stays at 2.
        QTest::newRow("Ctrl+digit chooses the point the arrows move")
            << 1 << QStringList{"L 10 10", "L 20 20", "C 1", "A D"} << "10,11 20,20 - - - - - -" << 2 << 1 << "4";
        // Arrows do nothing while the chosen point is unset.
        QTest::newRow("Ctrl+3, Left with point 3 unset: nothing")
            << 1 << QStringList{"C 3", "A L", "A U"} << "- - - - - - - -" << 0 << 3 << "4";
        // Ctrl on its own selects fine point 0, and then the arrows move nothing.
        QTest::newRow("Ctrl alone: no fine adjustment, arrows change nothing")
            << 1 << QStringList{"L 10 10", "C", "A L", "A D"} << "10,10 - - - - - - -" << 1 << 0 << "4";
    }

    void eingabefolgen()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, folge);
        QFETCH(QString, erwartet);
        QFETCH(int, punktNr);
        QFETCH(int, fein);
        QFETCH(QString, hinweis);
        HG& hg = fenster();
        Betriebsart = modus;
        // Must follow setting Betriebsart, so the buttons match the new mode.
        MesspunkteFreigeben();
        // Fine button 1 is disabled only in mode 0; button 6 is enabled in every mode.
        QCOMPARE(hg.opt_Fein(1)->isEnabled(), modus != 0);
        QVERIFY(hg.opt_Fein(6)->isEnabled());
        abschnittWaehlen(QPoint(200, 150));
        // Enabled by hand so the check below proves that placing a point disables it.
        hg.men_Hilfe(0)->setEnabled(true);
        eingaben(folge);
        QCOMPARE(punkte(), erwartet);
        QCOMPARE(MesspunktNr, punktNr);
        QCOMPARE(FeinPunkt, fein);
        QVERIFY(hg.opt_Fein(fein)->isChecked());
        QCOMPARE(hinweisNr(), hinweis);
        // Placing a point disables the help item until the next view.
        const bool gesetzt = erwartet != "- - - - - - - -";
        // The help item is enabled again only when no point was set.
        QCOMPARE(hg.men_Hilfe(0)->isEnabled(), !gesetzt);
    }

    void kreuzeAufDerFluechtigenSchicht()
    {
        HG& hg = fenster();
        abschnittWaehlen(QPoint(200, 150));
        // The enlarged section before any cross is drawn.
        const QImage abschnitt = hg.Bild->image();
        // Two points; the checks below look at the crosses around the first one.
        eingaben({"L 100 80", "L 200 120"});
        // The enlarged section stays; the crosses lie over it.
        QCOMPARE(hg.Bild->image(), abschnitt);
        const QImage schirm = hg.Bild->grab().toImage();
        QVERIFY(blaueImBereich(schirm, QRect(90, 80, 7, 1)) >= 6);     // left arm, 10 to 2 px away
        QCOMPARE(blaueImBereich(schirm, QRect(99, 79, 3, 3)), 0);     // the point itself stays free
        QVERIFY(blaueImBereich(schirm, QRect(100, 91, 20, 20)) > 5);  // its number below the lower arm
        hg.bef_Toolbar(3)->click();  // clears the points
        QCOMPARE(blaueImBereich(hg.Bild->grab().toImage(), QRect(0, 0, 300, 200)), 0);
    }

    // ---- taking a wing over --------------------------------------------------------------

    void rechtsklick_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("folge");
        QTest::addColumn<bool>("uebernommen");
        // In mode 0, the right click takes over a wing only once point 7 has been placed last.
        QTest::newRow("mode 0, last point 6") << 0 << QStringList{"L 10 10", "L 20 20"} << false;
        // Point 7 was set by the third click, so the wing is taken over.
        QTest::newRow("mode 0, after point 7") << 0 << QStringList{"L 10 10", "L 60 20", "L 30 40"} << true;
        QTest::newRow("mode 1, last point 7")
            << 1 << QStringList{"L 1 1", "L 9 1", "L 2 5", "L 6 5", "L 3 9", "L 8 9", "L 5 12"} << false;
        // Digit 8 alone is enough for a take-over, even with points 1 to 7 missing.
        QTest::newRow("mode 1 after digit 8 alone") << 1 << QStringList{"M 40 50", "K 8"} << true;
    }

    void rechtsklick()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, folge);
        QFETCH(bool, uebernommen);
        HG& hg = fenster();
        Betriebsart = modus;
        MesspunkteFreigeben();
        abschnittWaehlen(QPoint(200, 150));
        eingaben(folge);
        // Cleared so the checks see only the right click.
        Naht::leeren();
        eingaben({"R"});
        QCOMPARE(anzahl("FluegelAuswerten"), uebernommen ? 1 : 0);
        QCOMPARE(hg.Liste(0)->count(), uebernommen ? 1 : 0);
        QCOMPARE(hg.Liste(1)->count(), uebernommen ? 1 : 0);
        QCOMPARE(anzahl("ProtokollZeichnen"), uebernommen ? 1 : 0);
        QCOMPARE(Geaendert, uebernommen);
        if (!uebernommen) {
            // Refused: hint 3 shows and measuring goes on.
            QCOMPARE(hinweisNr(), QStringLiteral("3"));
            QVERIFY(!hg.Bild->isHidden());
        } else {
            // Taken over: hint 6 shows and the overview returns.
            QCOMPARE(hinweisNr(), QStringLiteral("6"));
            QVERIFY(hg.Bild->isHidden());
            QVERIFY(!hg.pic_Alle->isHidden());
        }
        // With points missing, list 1 shows only the wing number.
        if (modus == 1 && uebernommen)
            QCOMPARE(listenZeilen(1), QStringList{"001"});  // points missing: the number alone
    }

    void neuerFluegelMitEtikett()
    {
        HG& hg = fenster();
        // Zoom 2 with reduction 3 gives the factor 6 passed to LabelPosition below.
        hg.men_Zoom(2)->trigger();
        abschnittWaehlen(QPoint(300, 200));
        // Eight points in mode 1, the last at (183, 331); the label is placed from it with d = 15.
        eingaben({"L 100 300", "L 300 300", "L 130 250", "L 180 250", "L 10 10", "L 57 10", "L 47 27", "L 183 331"});
        Naht::leeren();
        eingaben({"R"});
        QCOMPARE(FluegelNr, 1);
        // The label's place is worked out from the frame edges and the last point, as in
        // rahmenGeometrie.
        const QPoint erwartet = LabelPosition(int(RahmenLinks), int(RahmenOben), 183, 331, 6, 15);
        QCOMPARE(FluegelX[1], float(erwartet.x()));
        QCOMPARE(FluegelY[1], float(erwartet.y()));
        // The label is part of the overview's picture: a transient clear keeps it.
        Bildfeld* ueb = hg.pic_Alle;
        // A transient clear keeps what is drawn into the picture itself.
        ueb->setAutoRedraw(false);
        ueb->Cls();
        // The label is blue text in a 60 × 14 area at its position.
        QVERIFY(blaueImBereich(ueb->image(), QRect(erwartet, QSize(60, 14))) > 10);
        QVERIFY(hg.men_Ansicht(0)->isChecked());
        QVERIFY(!ueb->isHidden());
        QVERIFY(Geaendert);
        QCOMPARE(anzahl("ProtokollZeichnen"), 1);
        QCOMPARE(anzahl("FluegelAuswerten"), 1);
        // The evaluation gets the new wing's number.
        QVERIFY(Naht::protokollMitArgumenten().contains(QStringLiteral("FluegelAuswerten(1)")));

        // The next wing gets the next number; its label is in mode 0 40 left of and 5 above point 7.
        Betriebsart = 0;
        // Must follow setting mode 0, so the buttons match mode 0.
        MesspunkteFreigeben();
        abschnittWaehlen(QPoint(500, 300));
        eingaben({"L 10 10", "L 57 10", "L 48 28"});
        eingaben({"R"});
        QCOMPARE(FluegelNr, 2);
        // In mode 0 the label is placed from point 7 with d = 5.
        QCOMPARE(FluegelX[2], float(LabelPosition(int(RahmenLinks), int(RahmenOben), 48, 28, 6, 5).x()));
        QCOMPARE(FluegelY[2], float(LabelPosition(int(RahmenLinks), int(RahmenOben), 48, 28, 6, 5).y()));
        QCOMPARE(listenZeilen(0).size(), 2);
        // The second CI row carries number 002.
        QVERIFY(listenZeilen(0).at(1).startsWith(QStringLiteral("002  CI=")));
    }

    // The worked example, clicked on a generated wing: the scan carries a dark dot where each
    // point appears in the measuring picture.
    void beispielFluegel_data()
    {
        // Index into the dpi selector; index 0 is 1200 dpi and index 1 is 2400 dpi.
        QTest::addColumn<int>("dpi");     // index of Optionen.cbo_dpi
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("k");    // the example's coordinates times k
        QTest::addColumn<QString>("dv");
        QTest::newRow("1200 dpi, zoom 1") << 0 << 1 << 1.0 << "+1.5";
        QTest::newRow("2400 dpi, zoom 1") << 1 << 1 << 1.0 << "+0.7";
        QTest::newRow("1200 dpi, zoom 2, doubled") << 0 << 2 << 2.0 << "+1.5";
        QTest::newRow("2400 dpi, zoom 1, doubled") << 1 << 1 << 2.0 << "+1.1";
        QTest::newRow("2400 dpi, zoom 2, doubled") << 1 << 2 << 2.0 << "+0.7";
    }

    // The dot's place in the scan is worked out by inverting the section's mapping. Clicking each
    // point then lands on its dot; the evaluation results are compared with fixed rows.
    void beispielFluegel()
    {
        QFETCH(int, dpi);
        QFETCH(int, zoom);
        QFETCH(double, k);
        QFETCH(QString, dv);
        HG& hg = fenster();
        hg.men_Zoom(zoom)->trigger();
        const QPoint bei(400, 300);
        // The same frame the section drag will choose, worked out beforehand.
        const QSize rahmen = RahmenGroesse(hg.Container->size(), hg.pic_Fein->height(), zoom, 3);
        // The section's first scan pixel, with the +1 seen in AusschnittQuelle.
        const int links = RahmenKante(bei.x(), rahmen.width()) * 3 + 1;
        const int oben = RahmenKante(bei.y(), rahmen.height()) * 3 + 1;
        // Source width × 3 − 1 pixels are spread over width × 3 × zoom pixels. The ratio maps a
        // picture point back into the scan.
        const double sx = double(rahmen.width() * 3 * zoom) / (rahmen.width() * 3 - 1);
        const double sy = double(rahmen.height() * 3 * zoom) / (rahmen.height() * 3 - 1);
        // A light, even scan, so the dark dots are the only features.
        QImage scan(2400, 1800, QImage::Format_RGB32);
        scan.fill(qRgb(235, 228, 212));
        const QList<QPointF> p = beispielPunkte(k);
        // Each dot is a 3 × 3 square, so the point still falls on a dark pixel after rounding.
        for (const QPointF& q : p) {
            const int x = links + int(q.x() / sx);
            const int y = oben + int(q.y() / sy);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    scan.setPixel(x + dx, y + dy, qRgb(40, 30, 20));
        }
        // Loaded at scan setting 0, as in init.
        scanLaden(scan, 0);
        // The dpi changes the DV value and nothing else in the rows compared.
        Steuer::waehle(Optionen::Form().cbo_dpi, dpi);
        abschnittWaehlen(bei);
        const QImage bild = hg.Bild->image();
        // The largest point must lie inside the picture.
        QVERIFY(bild.width() > p[7].x() && bild.height() > p[7].y());
        for (const QPointF& q : p)
            QVERIFY2(qRed(bild.pixel(q.toPoint())) < 100, "the dot shows where the point is clicked");
        // Clicked at the exact fractional points, through klick.
        for (const QPointF& q : p)
            klick(hg.Bild, q, Qt::LeftButton);
        eingaben({"R"});
        // CI and HI are expected to be the same in every row; only DV changes with dpi and scale.
        QCOMPARE(listenZeilen(0), QStringList{"001  CI=2.35  Klasse 18.1"});
        QCOMPARE(listenZeilen(1), QStringList{"001  HI=0.812  Klasse 17.2   DV=" + dv});
    }

    void wiederholteMessung()
    {
        HG& hg = fenster();
        // Five wings; wing 3 with another point 6, so that its rows can be told apart.
        for (int n = 1; n <= 5; ++n) {
            // Each wing gets its own spot on the overview, so the labels do not overlap.
            abschnittWaehlen(QPoint(100 + 60 * n, 150));
            // With point 6 at 40 instead of 57, wing 3's rows differ from the others.
            const QString x6 = n == 3 ? QStringLiteral("40") : QStringLiteral("57");
            eingaben({"L 100 300", "L 300 300", "L 130 250", "L 180 250", "L 10 10", "L " + x6 + " 10", "L 47 27",
                      "L 183 331", "R"});
        }
        QCOMPARE(FluegelNr, 5);
        // Label places before the repeat; the repeat must leave all five unchanged.
        float x[6], y[6];
        for (int n = 1; n <= 5; ++n) {
            x[n] = FluegelX[n];
            y[n] = FluegelY[n];
        }
        const QString alt3 = listenZeilen(0).at(2);
        // Row 2 is wing 3.
        Steuer::waehle(hg.Liste(0), 2);
        // Choosing row 2 starts the repeat of wing 3: FluegelNr becomes 3.
        men_Bearbeiten_Click(2);
        QVERIFY(Wiederholen);
        QCOMPARE(FluegelNr, 3);
        // Another row is selected before the take-over.
        Steuer::waehle(hg.Liste(0), 4);
        // A new section for the wing measured again.
        abschnittWaehlen(QPoint(200, 300));
        Naht::leeren();
        // The same points as wing 1, so the new rows for wing 3 must match wing 1's.
        eingaben({"L 100 300", "L 300 300", "L 130 250", "L 180 250", "L 10 10", "L 57 10", "L 47 27", "L 183 331", "R"});
        const QStringList ci = listenZeilen(0);
        QCOMPARE(ci.size(), 5);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(ci.filter(QRegularExpression(QStringLiteral("^%1 ").arg(n, 3, 10, QLatin1Char('0')))).size(), 1);
        // Wing 3's row stays at index 2 and is replaced, even though row 4 is selected.
        QVERIFY(ci.at(2).startsWith(QStringLiteral("003  CI=")));
        QVERIFY(ci.at(2) != alt3);
        // Wing 1's row with its number changed to 003.
        QCOMPARE(ci.at(2), QString(ci.at(0)).replace(0, 3, QStringLiteral("003")));
        QCOMPARE(listenZeilen(1).size(), 5);
        // After the repeat, FluegelNr goes back to the highest wing.
        QCOMPARE(FluegelNr, 5);
        QVERIFY(!Wiederholen);
        // The picture is loaded once more; on it the five labels are drawn again.
        QCOMPARE(anzahl("BildLaden"), 1);
        // No label for the wing measured again; the five labels are drawn on the picture again.
        const QImage ueb = hg.pic_Alle->image();
        // Positions unchanged, and each label visible in the picture.
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(FluegelX[n], x[n]);
            QCOMPARE(FluegelY[n], y[n]);
            QVERIFY(blaueImBereich(ueb, QRect(int(x[n]), int(y[n]), 60, 14)) > 10);
        }
        QCOMPARE(hinweisNr(), QStringLiteral("6"));
        QCOMPARE(anzahl("ProtokollZeichnen"), 1);
    }

    // Two pictures of four wings each; wing 3 and then wing 2 are chosen to be measured again.
    // The take-over (or shut-down) brings back the state of when the first repeat began.
    void zweimalWiederholen_data()
    {
        // Whether the repeat ends with a right-click take-over or with shutting the window.
        QTest::addColumn<bool>("beenden");
        QTest::newRow("right click") << false;
        QTest::newRow("shut-down") << true;
    }

    void zweimalWiederholen()
    {
        QFETCH(bool, beenden);
        HG& hg = fenster();
        const QStringList fluegel = {"L 100 300", "L 300 300", "L 130 250", "L 180 250",
                                     "L 10 10",   "L 57 10",   "L 47 27",   "L 183 331", "R"};
        // Four wings, one label spot each, on the picture loaded at that time.
        auto vierFluegel = [&] {
            for (int n = 1; n <= 4; ++n) {
                abschnittWaehlen(QPoint(100 + 60 * n, 150));
                eingaben(fluegel);
            }
        };
        vierFluegel();
        const QString zweites = QDir(Testumgebung::heim()).filePath(QStringLiteral("zweites.bmp"));
        // A second picture of another size, so the check below can tell which picture is loaded.
        QVERIFY(koordinatenScan(1400, 1100).save(zweites));
        Dateidialog::Test::ein();
        Dateidialog::Test::antworteDatei(zweites);
        // The file comes from the answer queued in the file dialog.
        BildLaden(true, true);
        Dateidialog::Test::aus();
        QCOMPARE(BildDatei, zweites);
        vierFluegel();
        // Numbering goes on across pictures: wings 5 to 8 are on the second.
        QCOMPARE(FluegelNr, 8);
        float x[9], y[9];
        for (int n = 1; n <= 8; ++n) {
            x[n] = FluegelX[n];
            y[n] = FluegelY[n];
        }
        const QStringList ci = listenZeilen(0), hi = listenZeilen(1);

        // Row 2, wing 3, is chosen first.
        Steuer::waehle(hg.Liste(0), 2);
        men_Bearbeiten_Click(2);
        QCOMPARE(FluegelNr, 3);
        // Then row 1, wing 2, is chosen while the first repeat is still open.
        Steuer::waehle(hg.Liste(0), 1);
        men_Bearbeiten_Click(2);
        QVERIFY(Wiederholen);
        QCOMPARE(FluegelNr, 2);
        if (beenden) {
            // Shutting the window must be allowed while a repeat is open.
            QVERIFY(HG_Form_Unload());
        } else {
            abschnittWaehlen(QPoint(200, 300));
            eingaben({"L 100 300", "L 300 300", "L 130 250", "L 180 250", "L 10 10", "L 40 10", "L 47 27",
                      "L 183 331", "R"});
            QVERIFY(!Wiederholen);
        }
        // Either way, the second picture is back, as before the first repeat.
        QCOMPARE(BildDatei, zweites);
        QCOMPARE(GrafikFeld[1], zweites);
        // The 1400 × 1100 size shows that the second scan is loaded.
        QCOMPARE(hg.pic_0->picture().size(), QSize(1400, 1100));
        QCOMPARE(FluegelNr, 8);
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(FluegelX[n], x[n]);
            QCOMPARE(FluegelY[n], y[n]);
        }
        const QImage ueb = hg.pic_Alle->image();
        for (int n = 5; n <= 8; ++n)
            QVERIFY(blaueImBereich(ueb, QRect(int(x[n]), int(y[n]), 60, 14)) > 10);
        // Both lists as before, except for the rows of wing 2 measured again.
        const QStringList ciNeu = listenZeilen(0), hiNeu = listenZeilen(1);
        QCOMPARE(ciNeu.size(), 8);
        QCOMPARE(hiNeu.size(), 8);
        // All rows match the snapshot, except wing 2's after a take-over.
        for (int i = 0; i < 8; ++i) {
            // The new row keeps number 002 but has new values from the new point 6.
            if (i == 1 && !beenden) {
                QVERIFY(ciNeu[i].startsWith(QStringLiteral("002  ")));
                QVERIFY(ciNeu[i] != ci[i]);
                continue;
            }
            QCOMPARE(ciNeu[i], ci[i]);
            QCOMPARE(hiNeu[i], hi[i]);
        }
    }

    // Where the measuring picture hides with the focus, the focus goes to the window itself,
    // never along the chain to a header field: the keys typed next (a point's digit, a letter,
    // Backspace) change no text field.
    void tastenNachDemMessen_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("take-over with the right button") << "take-over";
        QTest::newRow("F6 while measuring") << "F6";
        QTest::newRow("back from the results window after a take-over") << "results window";
        QTest::newRow("new table in the results window while measuring") << "new table";
        QTest::newRow("toolbar: clear the points") << "clear points";
        QTest::newRow("toolbar: curves view") << "curves button";
        QTest::newRow("menu: zoom") << "zoom menu";
        QTest::newRow("menu bar: curves view") << "curves menu";
    }

    void tastenNachDemMessen()
    {
        QFETCH(QString, wie);
        HG& hg = fenster();
        // A results file with one record, made fresh for each row.
        const QString datei = Testumgebung::heim() + QStringLiteral("/Wabenhof/Fokus.wdb");
        QFile::remove(datei);
        QVERIFY(Testumgebung::ergebnisdatei(datei, QList<QVariantMap>{{{"U_NR", "001ABC2026"},
                                                                      {"DATUM", "2026-05-01 10:00:00"}}}));
        Datenbank = datei;
        // Header texts that any stray key would change.
        hg.txt_UNr->setText(QStringLiteral("003ABI2026"));
        hg.txt_KNr->setText(QStringLiteral("17"));
        hg.txt_Jahr->setText(QStringLiteral("2025"));
        hg.txt_Volk->setText(QStringLiteral("Volk 4"));
        // The window must be active so key clicks land on the focus widget.
        aktivieren(&hg);
        abschnittWaehlen(QPoint(200, 150));
        // The measuring picture has the focus before any action.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hg.Bild));
        // F6 switches to the curves view while two points are placed.
        if (wie == "F6") {
            eingaben({"L 100 300", "L 300 300"});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            QVERIFY(hg.men_Ansicht(3)->isChecked());
        } else if (wie == "new table") {
            // The results window opens and the measuring picture stays shown behind it.
            hg.bef_Toolbar(15)->click();  // the results window; the measuring picture stays
            DB& db = DB::Form();
            aktivieren(&db);
            QVERIFY(!hg.Bild->isHidden());
            const QString neu = Testumgebung::heim() + QStringLiteral("/Wabenhof/Neu.wdb");
            QFile::remove(neu);
            Dateidialog::Test::ein();
            Dateidialog::Test::antworteDatei(neu);
            db.men_Tabelle(6)->trigger();  // a new examination: the view changes behind the window
            QCOMPARE(Datenbank, neu);
            aktivieren(&hg);
        } else if (wie == "clear points" || wie == "curves button") {
            // Each row moves the mouse to a place of its own: a move to where it stands is no move.
            eingaben({"M 120 140", "K 1"});
            // Clearing the points keeps the measuring picture; the curves button hides it.
            QTest::mouseClick(hg.bef_Toolbar(wie == "clear points" ? 3 : 4), Qt::LeftButton);
        } else if (wie == "curves menu") {
            // The menu is opened with clicks on the menu bar, as a user does.
            eingaben({"M 135 155", "K 1"});
            QMenuBar* leiste = hg.menuBar();
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(hg.men_Ansicht_->menuAction()).center());
            QMenu* menue = hg.men_Ansicht_;
            QVERIFY(QTest::qWaitForWindowExposed(menue));
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(hg.men_Ansicht(3)).center());
            QVERIFY(hg.men_Ansicht(3)->isChecked());
            QVERIFY(menue->isHidden());
        } else if (wie == "zoom menu") {
            eingaben({"M 130 150", "K 1"});
            QMenu* menue = hg.men_Zoom_;
            // The zoom menu is opened as a pop-up at the window's corner.
            menue->popup(hg.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menue));
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(hg.men_Zoom(2)).center());
            QCOMPARE(ZoomStufe, 2);
            QVERIFY(menue->isHidden());
        } else {
            // A full wing and a right click, so the take-over hides the measuring picture.
            eingaben(kAchtPunkte);
            eingaben({"R"});
            QCOMPARE(hg.Liste(0)->count(), 1);
            if (wie == "results window") {
                hg.bef_Toolbar(15)->click();
                aktivieren(&DB::Form());
                aktivieren(&hg);
                QVERIFY(hg.men_Ansicht(0)->isChecked());
            }
        }
        // Clearing the points and the zoom keep the measuring picture, and its keys with it.
        const bool messbild = wie == "clear points" || wie == "zoom menu";
        // Only clearing the points and changing the zoom leave the measuring picture shown.
        QCOMPARE(hg.Bild->isHidden(), !messbild);
        if (wie == "clear points")
            QCOMPARE(punkte(), QStringLiteral("- - - - - - - -"));
        // Snapshot of all field texts before the keys are pressed.
        const QStringList vorher = feldtexte();
        if (wie != "new table")
            QCOMPARE(hg.txt_UNr->text(), QStringLiteral("003ABI2026"));
        // The focus widget must exist and must not be a text field.
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QVERIFY2(!qobject_cast<QLineEdit*>(fokus) && !qobject_cast<QPlainTextEdit*>(fokus),
                 qPrintable(fokus->metaObject()->className()));
        // Right, 5, A and Backspace go to whatever widget has the focus.
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_5, Qt::Key_A, Qt::Key_Backspace})
            QTest::keyClick(QApplication::focusWidget(), k);
        // No text field changed.
        QCOMPARE(feldtexte(), vorher);
        // The digit set its point where the mouse stands.
        if (wie == "clear points")
            QCOMPARE(punkte(), QStringLiteral("- - - - 120,140 - - -"));
        else if (wie == "zoom menu")
            QCOMPARE(punkte(), QStringLiteral("131,150 - - - 130,150 - - -"));
    }

    void zoomMenue()
    {
        HG& hg = fenster();
        // Trigger order is mixed so each check tells apart the entry just chosen from the one
        // chosen before.
        for (int k : {3, 1, 4, 2}) {
            hg.men_Zoom(k)->trigger();
            QCOMPARE(ZoomStufe, k);
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(hg.men_Zoom(i)->isChecked(), i == k);
        }
    }
};

ALARIX_TEST_MAIN(TestMessen)
#include "tst_messen.moc"
