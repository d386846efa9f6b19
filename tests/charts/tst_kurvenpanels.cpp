// The chart panels of the real main window: captions, coordinate windows, what is drawn from the
// filled lists, hidden panels, and the settings the charts read from the live options dialog.
#include "../common/Testumgebung.h"

#include "charts/Kurven.h"
#include "charts/Kurvenrechnung.h"
#include "languages/Protokolltexte.h"
#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Bildfeld.h"
#include "platform/Drucker.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QListWidget>
#include <QRadioButton>

using namespace Diagramme;
using Eintrag = Aufnahmeziel::Eintrag;

namespace {
// Every test writes its settings to this path before the main window is created, and
// `neuesFenster` points `Haupt::IniDatei` at it.
QString ini() { return Pfade::einstellungsDatei(); }

// The settings file is written, `IniDatei` is set and language table 0 is filled before
// `HG::Form()` is called. The default content has only the Start section with `Neu=False`, while
// tests that need limits pass their own text.
HG& neuesFenster(const QByteArray& einstellungen = "[Start]\nNeu=False\n")
{
    Testumgebung::schreibeDatei(ini(), einstellungen);
    Haupt::IniDatei = ini();
    // Table 0 gives the German captions the tests compare against. `beschriftungBleibtSprache`
    // switches to table 2 and expects the Italian caption.
    Texte::SprachtabelleFuellen(0);
    return HG::Form();
}

// Three wings with both lists filled as the measuring writes them.
void fuelleListen(HG& hg)
{
    // List 0 holds the cubital-index lines and list 1 the hantel-index lines with their shift.
    // Wing 3 in list 1 has no DV field, which `korrelationImFenster` relies on.
    hg.Liste(0)->addItems({QStringLiteral("001  CI=2,15  Klasse 14,3"), QStringLiteral("002  CI=2,40  Klasse 16,2"),
                           QStringLiteral("003  CI=2,45  Klasse 16,6")});
    hg.Liste(1)->addItems({QStringLiteral("001  HI=0,850  Klasse 17,0   DV=+0,0"),
                           QStringLiteral("002  HI=0,800  Klasse 13,3   DV=+0,0"),
                           QStringLiteral("003  HI=0,920  Klasse 20,3")});
}

// Pixels of a colour in a widget's picture.
int pixel(QWidget* w, QColor farbe)
{
    // Colours must match exactly, so blended edge pixels of a line are not counted. `grab` is also
    // used on hidden panels in `verborgenePanelsWerdenGezeichnet`.
    const QImage bild = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y) == farbe;
    return n;
}

// Returns the first recorded line of exactly that colour whose four end coordinates each lie
// within 1e-4 of the given ones, or nullptr. The tests use the result only as a truth value.
const Eintrag* linie(const Aufnahmeziel& z, long farbe, double x1, double y1, double x2, double y2)
{
    for (const Eintrag& e : z.eintraege(Eintrag::Linie))
        if (e.farbe == farbe && qAbs(e.x1 - x1) < 1e-4 && qAbs(e.y1 - y1) < 1e-4 && qAbs(e.x2 - x2) < 1e-4
            && qAbs(e.y2 - y2) < 1e-4)
            return &e;
    return nullptr;
}

// Limits of every race and caste: CI boundary 1,70 + race/10 for workers, 0,05 more for drones;
// the user's correlation lines.
QByteArray grenzlinienJeRasse()
{
    // Values are written in hundredths without a comma: race 2 (`L-`) gives `CI Arbeit=190` and
    // `CI Drohn=195`, which `kurvenFolgenAenderungen` expects as 1,95 for Ligustica drones.
    QByteArray g = "[Start]\nNeu=False\n[Grenzlinien]\n";
    const char* praefix[] = {"C-", "M-", "L-", "P-"};
    for (int r = 0; r < 4; ++r) {
        g += QByteArray(praefix[r]) + "CI Arbeit=" + QByteArray::number(170 + 10 * r) + "\n";
        g += QByteArray(praefix[r]) + "CI Drohn=" + QByteArray::number(175 + 10 * r) + "\n";
        g += QByteArray(praefix[r]) + "Korrelation=0\n";
    }
    return g;
}

// Whether a panel shows a black vertical line at chart x over most of the chart's height (the
// boundary line; the grids have their own colours).
bool schwarzeSenkrechte(Bildfeld* k, double x)
{
    const QImage bild = k->grab().toImage();
    // The chart coordinate is turned into a pixel column and shifted by the content rectangle's
    // left edge, because the grabbed picture includes the frame.
    const int px = int(std::lround(k->zuPixelX(x))) + k->contentsRect().left();
    // The chart y axis runs downwards in value, so y 0,9 maps to the upper row and y 0,1 to the
    // lower one.
    const int oben = int(k->zuPixelY(0.9)) + k->contentsRect().top();
    const int unten = int(k->zuPixelY(0.1)) + k->contentsRect().top();
    int schwarz = 0;
    // Three columns around the target are scanned so that rounding of the line position by one
    // pixel does not miss it.
    for (int y = oben; y <= unten; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            schwarz += bild.pixelColor(px + dx, y) == QColor(Qt::black);
    // With 100 scanned rows, at least 80 must hold a black pixel in one of the three columns.
    return schwarz >= 0.8 * (unten - oben + 1);
}

// Turns the integer limits of `rasseUndKaste` into the texts the options show. For example, 870
// with 3 digits becomes 0.870, -100 with 2 digits becomes -1.00, and `Zahlen::format` formats the
// quotient with that digit count.
QString hundertstel(int wert, int stellen)
{
    return Zahlen::format(wert / (stellen == 3 ? 1000.0 : 100.0), stellen);
}
}  // namespace

class TestKurvenpanels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    // Resets the globals the charts read before each test. The German default locale makes the
    // comma-decimal strings comparable, and `Massstab` is set to 1 so a change to 0,8 is visible.
    void init()
    {
        Testumgebung::frisch();
        QLocale::setDefault(QLocale(QLocale::German));
        Einstellungen::CIundDV = 0;
        Protokoll::ProtokollGezeichnet = false;
        Haupt::Drohnen = false;
        Drucker::setzeDrawWidth(1);
        Massstab = 1.0f;
    }

    // The program and the seams are reset after every test so no window or substituted behaviour
    // leaks into the next one.
    void cleanup()
    {
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Einstellungen::CIundDV = 0;
        Protokoll::ProtokollGezeichnet = false;
    }

    // With `CIundDV` 0 the second panel shows the hantel index in the same window as the cubital
    // panel. With 1 it shows cubital index and discoidal shift from 1,25 down by 1,45.
    void panels_data()
    {
        QTest::addColumn<int>("ciUndDV");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<double>("oben");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<int>("druckerbreite");  // the curve's 6, or the last cross's 8 (outside)
        QTest::newRow("Hantel index") << 0 << "Hantelindex" << 1.3 << -1.6 << 6;
        QTest::newRow("CI and DV") << 1 << "Cubitalindex und Discoidalverschiebung" << 1.25 << -1.45 << 8;
    }
    void panels()
    {
        QFETCH(int, ciUndDV);
        QFETCH(QString, titel);
        QFETCH(double, oben);
        QFETCH(double, hoehe);
        QFETCH(int, druckerbreite);
        HG& hg = neuesFenster();
        fuelleListen(hg);
        Einstellungen::CIundDV = ciUndDV;
        Massstab = 1.0f;
        // Draws both panels from the filled lists using the current scale factor.
        KurvenZeichnen();

        QCOMPARE(hg.lab_Kurven(0)->text(), QStringLiteral("Cubitalindex"));
        QCOMPARE(hg.lab_Kurven(1)->text(), titel);
        for (Bildfeld* k : {hg.Kurve2, hg.Kurve1})
            QCOMPARE(k->FontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(hg.Kurve2->ScaleLeft(), -3.0);
        QCOMPARE(hg.Kurve2->ScaleTop(), 1.3);
        // The cubital panel spans x from -3 to 35 (width 38) and y from 1,3 down to -0,3. Width
        // and height are compared with a tolerance because they are derived values.
        QVERIFY(qAbs(hg.Kurve2->ScaleWidth() - 38) < 1e-9 && qAbs(hg.Kurve2->ScaleHeight() + 1.6) < 1e-9);
        QCOMPARE(hg.Kurve1->ScaleLeft(), -3.0);
        QCOMPARE(hg.Kurve1->ScaleTop(), oben);
        QVERIFY(qAbs(hg.Kurve1->ScaleWidth() - 38) < 1e-9 && qAbs(hg.Kurve1->ScaleHeight() - hoehe) < 1e-9);
        // Drawing leaves the scale factor at 0,8 whatever it was before.
        QCOMPARE(Massstab, 0.8f);
        QCOMPARE(Drucker::DrawWidth(), druckerbreite);
        // The first number equals the mean of the three cubital indices: (2,15 + 2,40 + 2,45) / 3
        // = 2,33.
        QCOMPARE(JWert, QStringLiteral("2,33 (2,2-2,5)"));
        QCOMPARE(MaxAnzahl, ciUndDV ? 2 : 1);  // the last curve drawn was the HI curve when 0
    }

    // The captions come from the language table, not from the record texts. Setting those texts to
    // markers and marking the record as drawn leaves the captions German, and only switching the
    // table changes them.
    void beschriftungBleibtSprache()
    {
        HG& hg = neuesFenster();
        Einstellungen::CIundDV = 0;
        Protokolltexte::pCubitalindex = QStringLiteral("P-CUBITAL");
        Protokolltexte::pHantelindex = QStringLiteral("P-HANTEL");
        Protokoll::ProtokollGezeichnet = true;
        KurvenZeichnen();
        QCOMPARE(hg.lab_Kurven(0)->text(), QStringLiteral("Cubitalindex"));
        QCOMPARE(hg.lab_Kurven(1)->text(), QStringLiteral("Hantelindex"));
        Texte::SprachtabelleFuellen(2);
        KurvenZeichnen();
        QCOMPARE(hg.lab_Kurven(0)->text(), QStringLiteral("Indice Cubital"));
    }

    // Panels that are hidden are still drawn into. The geometry is given in units of 15 per pixel,
    // so 9000 gives 600 pixels, 2400 gives 160 and 3000 gives the 200 rows used in the white
    // count.
    void verborgenePanelsWerdenGezeichnet()
    {
        HG& hg = neuesFenster();
        fuelleListen(hg);
        hg.Kurve2->hide();
        hg.Kurve1->hide();
        Steuer::setzeGeometrie(hg.Kurve2, 300, 450, 9000, 3000);
        Steuer::setzeGeometrie(hg.Kurve1, 300, 4650, 7500, 2400);
        KurvenZeichnen();
        QVERIFY(!Steuer::sichtbar(hg.Kurve2));
        QCOMPARE(hg.Kurve2->pixelBreite(), 600);
        QCOMPARE(hg.Kurve1->pixelHoehe(), 160);
        QVERIFY(pixel(hg.Kurve2, QColor(255, 0, 0)) > 50);
        QVERIFY(pixel(hg.Kurve1, QColor(255, 0, 0)) > 50);
        QVERIFY(pixel(hg.Kurve2, Qt::white) > 600 * 200 / 2);  // the panel background is white

        // A zero-size panel draws nothing and still leaves the values.
        Steuer::setzeGeometrie(hg.Kurve2, 300, 450, 0, 0);
        // `JWert` is cleared so the comparison proves it is computed again, even though the
        // zero-size panel draws nothing.
        JWert.clear();
        KurvenZeichnen();
        QCOMPARE(JWert, QStringLiteral("2,33 (2,2-2,5)"));
    }

    // Without a loaded main window the drawing still sets the scale factor, and it does not create
    // the window.
    void ohneHauptfenster()
    {
        Massstab = 1.0f;
        KurvenZeichnen();
        QCOMPARE(Massstab, 0.8f);
        QVERIFY(!HG::Geladen());
    }

    void korrelationImFenster()
    {
        HG& hg = neuesFenster();
        fuelleListen(hg);
        Steuer::setzeGeometrie(hg.Diagram, 300, 450, 9000, 6000);
        // Selects the first line option and the second discoidal-shift choice in the options
        // dialog, which the correlation chart reads.
        Steuer::waehle(Optionen::Form().opt_Linien(0));
        Steuer::waehle(Optionen::Form().cbo_DV(0), 1);
        Massstab = 1.0f;
        ZeichneKorrelation(*hg.Diagram, true);
        QCOMPARE(Massstab, 0.8f);
        // The correlation window starts at x -2 and y 1,01. Red and blue marks must both appear in
        // the picture.
        QCOMPARE(hg.Diagram->ScaleLeft(), -2.0);
        QCOMPARE(hg.Diagram->ScaleTop(), 1.01);
        // Wing 1 (0,850 / +0,0) inside, wing 2 (0,800 / +0,0) above the band, wing 3 without shift.
        QCOMPARE(ZahlAusserhalb, 1);
        QVERIFY(pixel(hg.Diagram, QColor(255, 0, 0)) > 0);
        QVERIFY(pixel(hg.Diagram, QColor(0, 0, 192)) > 0);
    }

    // The boundary lines and limits of each race and caste come from the options dialog.
    void rasseUndKaste_data()
    {
        QTest::addColumn<int>("rasse");
        QTest::addColumn<bool>("drohnen");
        const char* namen[] = {"Carnica", "Mellifera", "Ligustica", "fourth race"};
        for (int r = 0; r < 4; ++r) {
            QTest::addRow("%s, workers", namen[r]) << r << false;
            QTest::addRow("%s, drones", namen[r]) << r << true;
        }
    }
    void rasseUndKaste()
    {
        QFETCH(int, rasse);
        QFETCH(bool, drohnen);
        // Distinct limits per race: CI 1,70 + race/10, HI 0,870 + race/100, DV -1,00 + race/2.
        QByteArray grenzen = "[Start]\nNeu=False\n[Grenzlinien]\n";
        const char* praefix[] = {"C-", "M-", "L-", "P-"};
        // Drones add 5 to the cubital and hantel limits, while the shift limit depends on race
        // only. Race 1 drones give {185, 885, -50}, that is 1,85, 0,885 and -0,50.
        auto werte = [](int r, bool d) {
            return std::array<int, 3>{170 + 10 * r + (d ? 5 : 0), 870 + 10 * r + (d ? 5 : 0), -100 + 50 * r};
        };
        for (int r = 0; r < 4; ++r)
            for (bool d : {false, true}) {
                const auto w = werte(r, d);
                const QByteArray k = d ? " Drohn=" : " Arbeit=";
                grenzen += QByteArray(praefix[r]) + "CI" + k + QByteArray::number(w[0]) + "\n";
                grenzen += QByteArray(praefix[r]) + "HI" + k + QByteArray::number(w[1]) + "\n";
                grenzen += QByteArray(praefix[r]) + "DV" + k + QByteArray::number(w[2]) + "\n";
            }
        for (int r = 0; r < 4; ++r)
            grenzen += QByteArray(praefix[r]) + "Korrelation=0\n";
        HG& hg = neuesFenster(grenzen);
        // The race is chosen and the boundary-line page loaded before the caste is set, so the
        // limits under test come from the settings written above.
        Steuer::waehle(hg.cbo_Rasse, rasse);
        LadenKarte5Linien();
        Haupt::Drohnen = drohnen;
        hg.Liste(0)->addItem(QStringLiteral("001  CI=2,15  Klasse 14,3"));
        hg.Liste(1)->addItem(QStringLiteral("001  HI=0,850  Klasse 17,0   DV=+0,0"));

        const auto w = werte(rasse, drohnen);
        const QString ci = hundertstel(w[0], 2), hi = hundertstel(w[1], 3), dv = hundertstel(w[2], 2);
        // A recording target keeps the drawn lines as entries instead of pixels. It gets the same
        // coordinate window as the cubital panel.
        Aufnahmeziel z(760, 320, 96);
        z.Scale(-3, 1.3, 35, -0.3);
        const Umgebung u = Umgebung::aktuelle(z);
        QCOMPARE(u.drohnen, drohnen);
        // The options hold the worker cubital line at index 0 and the drone one at index 3.
        // `kurvenFolgenAenderungen` edits index 3 while drones are shown.
        QCOMPARE(u.opt.linien[drohnen ? 3 : 0], ci);
        QVERIFY(!u.opt.vorgabeLinien);
        QCOMPARE(u.ciZeilen.size(), 1);

        ZeichneKurveCI(z, u);
        const float xci = Kurvenrechnung::grenzeCI(ci);
        QVERIFY(xci > 0);
        // The cubital boundary is a black vertical line from y 0 to 1 at the limit's chart
        // position.
        QVERIFY(linie(z, Schwarz, xci, 0, xci, 1));
        z.leeren();
        ZeichneKurveHI(z, u);
        const float xhi = Kurvenrechnung::grenzeHI(hi);
        QVERIFY(linie(z, Schwarz, xhi, 0, xhi, 1));
        z.leeren();
        ZeichneCIDV(z, u);
        const float ydv = Kurvenrechnung::grenzeDV(dv);
        // In the cubital/shift chart the shift limit is a horizontal line from x 0 to 29, drawn
        // alongside the cubital boundary.
        QVERIFY(linie(z, Schwarz, 0, ydv, 29, ydv));
        QVERIFY(linie(z, Schwarz, xci, 0, xci, 1));
        z.leeren();
        // The correlation chart uses x from -2 to 17 and y from 1,01 down to 0,87.
        z.Scale(-2, 1.01, 19, -0.14);
        ZeichneKorrelation(z, false, u);
        Kurvenrechnung::Korrelationsgrenzen g;
        g.drohnen = drohnen;
        Kurvenrechnung::setzeBenutzergrenzen(g, hi, dv);
        // The blue correlation line ends at the user limit `g.xu`. Its y values come from separate
        // formulas for drones and for workers.
        QVERIFY(linie(z, Blau, g.xu, drohnen ? 0.845 * g.xu / 14.8 + 0.02 : 0.867 * g.xu / 16, g.xu,
                      drohnen ? 0.725 * (g.xu - 1.7) / 15.3 : 0.67 * (g.xu - 2.3) / 14.9));
        // The count the chart stores must equal a count over the hantel/shift lines made with the
        // user limits and the shift choice from the options.
        g.vorgabe = false;
        g.dvIndex = u.opt.dv;
        QCOMPARE(ZahlAusserhalb, Kurvenrechnung::zahlAusserhalb(u.hidvZeilen, QStringLiteral("HI"), QStringLiteral("DV"), g));
    }

    // The curve view, while shown, follows the caste, the race and the options as the user
    // changes them: the cubital-index boundary of the panel moves with each change.
    void kurvenFolgenAenderungen()
    {
        HG& hg = neuesFenster(grenzlinienJeRasse());
        Steuer::waehle(hg.cbo_Rasse, 0);
        Steuer::setzeGeometrie(hg.Kurve2, 300, 450, 9000, 3000);
        Steuer::setzeGeometrie(hg.Kurve1, 300, 4650, 9000, 3000);
        // Switching to the curve view draws the panels. Carnica workers start with the 1,70
        // boundary.
        AnsichtEinstellen(QStringLiteral("Kurven"));
        QVERIFY(Steuer::sichtbar(hg.Kurve2));
        auto grenze = [](const char* wert) { return double(Kurvenrechnung::grenzeCI(QString::fromLatin1(wert))); };
        QVERIFY(schwarzeSenkrechte(hg.Kurve2, grenze("1,70")));

        // Choosing drones in the caste box sets the global caste and redraws, so the boundary
        // moves to 1,75 and the old one disappears.
        Steuer::waehle(hg.cbo_A_D, 1);  // drones
        QVERIFY(Haupt::Drohnen);
        QVERIFY(schwarzeSenkrechte(hg.Kurve2, grenze("1,75")));
        QVERIFY(!schwarzeSenkrechte(hg.Kurve2, grenze("1,70")));

        // Ligustica drones: 175 + 2 × 10 = 195, so 1,95.
        Steuer::waehle(hg.cbo_Rasse, 2);  // Ligustica
        QVERIFY(schwarzeSenkrechte(hg.Kurve2, grenze("1,95")));

        // Options: typed and confirmed with OK.
        Optionen::Form().show();
        Optionen::Form().txt_Linien(3)->setText(QStringLiteral("3,00"));
        // Confirming with OK keeps the typed drone limit, and the panel is redrawn with 3,00.
        Optionen::Form().bef_OK_Click();
        QVERIFY(schwarzeSenkrechte(hg.Kurve2, grenze("3,00")));

        // Typed, drawn as a deactivation draws it, then discarded with Cancel: the stored value
        // is drawn again.
        Optionen::Form().show();
        Optionen::Form().txt_Linien(3)->setText(QStringLiteral("1,20"));
        // Drawing while the dialog is open uses the unsaved text 1,20. Cancel restores and redraws
        // the stored 3,00.
        KurvenZeichnen();
        QVERIFY(schwarzeSenkrechte(hg.Kurve2, grenze("1,20")));
        Optionen::Form().bef_Abbrechen_Click();
        QVERIFY(schwarzeSenkrechte(hg.Kurve2, grenze("3,00")));
    }

    // What the user typed and has not saved is what the charts use.
    void ungespeicherteWerte()
    {
        // The charts read the dialog's widgets directly, so typed values count without OK.
        neuesFenster();
        Optionen& o = Optionen::Form();
        o.tbs_Rasse->setCurrentIndex(2);  // the boundary-line page
        QLineEdit* feld = o.txt_Linien(0);
        feld->selectAll();
        // The text is typed with simulated key presses over the selected old value.
        QTest::keyClicks(feld, QStringLiteral("3,00"));
        QCOMPARE(feld->text(), QStringLiteral("3,00"));
        o.chk_Beurteilung->setCheckState(Qt::Checked);
        o.cbo_CIMittel(0)->setCurrentIndex(1);
        Aufnahmeziel z(760, 320, 96);
        z.Scale(-3, 1.3, 35, -0.3);
        const Umgebung u = Umgebung::aktuelle(z);
        QCOMPARE(u.opt.linien[0], QStringLiteral("3,00"));
        QVERIFY(u.opt.beurteilung);
        QCOMPARE(u.opt.ciMittel[0], 1);
        ZeichneKurveCI(z, u);
        const float x = Kurvenrechnung::grenzeCI(QStringLiteral("3,00"));
        // The test pins 3,00 to chart position 20,006 within 0,001.
        QVERIFY(qAbs(x - 20.006f) < 1e-3);
        QVERIFY(linie(z, Schwarz, x, 0, x, 1));
        // The grey state of the judgement box is not the value 1.
        o.chk_Beurteilung->setCheckState(Qt::PartiallyChecked);
        // Only the fully checked state counts as judgement on.
        QVERIFY(!aktuelleEinstellwerte().beurteilung);
    }

    void dialogWirdBeimLesenGeladen()
    {
        neuesFenster();
        // Unloading queues the dialog for deletion, and the deferred deletions are processed so
        // that `Geladen` reports false.
        Optionen::Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Optionen::Geladen());
        Aufnahmeziel z(10, 10, 96);
        // Building the drawing environment loads the dialog again and reads its first line field.
        const Umgebung u = Umgebung::aktuelle(z);
        QVERIFY(Optionen::Geladen());
        QCOMPARE(u.opt.linien[0], Optionen::Form().txt_Linien(0)->text());
    }
};

ALARIX_TEST_MAIN(TestKurvenpanels)
#include "tst_kurvenpanels.moc"
