// The four charts drawn on the recording target: which lines, texts and widths, where; the
// values they leave (MaxAnzahl, JWert, ZahlAusserhalb); degenerate surfaces.
#include "../common/Testumgebung.h"

#include "charts/Kurven.h"
#include "charts/Kurvenrechnung.h"
#include "languages/Protokolltexte.h"
#include "main/Programm.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Drucker.h"
#include "record/Protokoll.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Diagramme;
using Eintrag = Aufnahmeziel::Eintrag;

namespace {

// Absolute, not relative, tolerance, so nah(1.0, 1.0000005) holds and nah(1.0, 1.00001) fails.
// Callers widen it to 1e-4 where a float such as a boundary position is compared with a double, or
// tighten it to 1e-7.
bool nah(double a, double b, double toleranz = 1e-6)
{
    return std::abs(a - b) <= toleranz;
}

// The number is zero-padded to three digits, so ciZeile(7, "2,00", "15,0") gives "007  CI=2,00
// Klasse 15,0". Index and class are passed as already formatted text, with German decimal commas.
QString ciZeile(int nr, const QString& ci, const QString& klasse)
{
    return QStringLiteral("%1  CI=%2  Klasse %3").arg(nr, 3, 10, QLatin1Char('0')).arg(ci, klasse);
}

// The DV part is added only for a non-empty dv, after three spaces: hidvZeile(1, "0,800", "7,0",
// "+3,0") gives "001  HI=0,800  Klasse 7,0   DV=+3,0". Without it the row stands for a wing with
// no shift, which the correlation and CI x DV tests expect to be left undrawn.
QString hidvZeile(int nr, const QString& hi, const QString& klasse, const QString& dv = QString())
{
    QString z = QStringLiteral("%1  HI=%2  Klasse %3").arg(nr, 3, 10, QLatin1Char('0')).arg(hi, klasse);
    if (!dv.isEmpty())
        z += QStringLiteral("   DV=") + dv;
    return z;
}

// CI lines of wings with these classes (index 2,00 each).
QStringList ciKlassen(std::initializer_list<int> klassen)
{
    // Wings are numbered from 1 in the given order, so ciKlassen({3, 4, 4}) yields 001 in class
    // 3,0 and 002 and 003 in class 4,0.
    QStringList z;
    int nr = 0;
    for (int k : klassen)
        z << ciZeile(++nr, QStringLiteral("2,00"), QStringLiteral("%1,0").arg(k));
    return z;
}

// An environment as the program builds it, with titles that differ from the list words.
Umgebung umgebung()
{
    // The titles carry a "T-" prefix so that a test can tell a drawn title from a list word. The
    // tests read linien[0] and [3] as the CI boundaries for workers and drones, [1] and [4] as the
    // HI boundaries, and [1], [2] or [4], [5] as the user's correlation limits.
    Umgebung u;
    u.woerter = {QStringLiteral("Klasse"), QStringLiteral("CI"), QStringLiteral("HI"), QStringLiteral("DV")};
    u.texte = {QStringLiteral("T-KLASSE"), QStringLiteral("T-CI"), QStringLiteral("T-HI"),
               QStringLiteral("T-DV"),     QStringLiteral("T-BJK"), QStringLiteral("T-MW")};
    u.opt.linien[0] = QStringLiteral("2,00");
    u.opt.linien[1] = QStringLiteral("0,850");
    u.opt.linien[2] = QStringLiteral("0,00");
    u.opt.linien[3] = QStringLiteral("3,00");
    u.opt.linien[4] = QStringLiteral("1,000");
    u.opt.linien[5] = QStringLiteral("1,00");
    // The ciMittelwert rows name 2,0 as the workers' limit and 2,5 as the drones' limit for
    // judging the mean.
    u.opt.ciVal[0] = QStringLiteral("2,0");
    u.opt.ciVal[1] = QStringLiteral("2,5");
    u.opt.ciMittel[0] = 0;
    u.opt.ciMittel[1] = 0;
    u.opt.dv = 1;
    u.opt.vorgabeLinien = true;
    u.opt.beurteilung = true;
    return u;
}

// A curve panel's worth of recording target.
std::unique_ptr<Aufnahmeziel> kurvenziel(int b = 760, int h = 320)
{
    // Scale(left, top, right, bottom) with top 1.3 and bottom -0.3 makes y grow upwards and gives
    // ScaleHeight -1.6, which ungueltigesFenster relies on as the window that survives a rejected
    // Scale call.
    auto z = std::make_unique<Aufnahmeziel>(b, h, 96);
    z->Scale(-3, 1.3, 35, -0.3);
    // Only the curve panels get a font here; korrelationBeschriftung expects ZeichneKorrelation to
    // set this name itself when drawing on screen.
    z->FontName = QStringLiteral("MS Sans Serif");
    return z;
}

// The CI x DV diagram's target.
std::unique_ptr<Aufnahmeziel> cidvZiel()
{
    // The same width as the curve panel, but a lower top and bottom and no font name.
    auto z = std::make_unique<Aufnahmeziel>(760, 320, 96);
    z->Scale(-3, 1.25, 35, -0.2);
    return z;
}

std::unique_ptr<Aufnahmeziel> korrelationsziel()
{
    // ScaleLeft -2 and ScaleTop 1.01 are checked again after a screen drawing, to show the
    // correlation diagram keeps this window.
    auto z = std::make_unique<Aufnahmeziel>(700, 500, 96);
    z->Scale(-2, 1.01, 19, -0.14);
    return z;
}

// The drawing order is kept, so callers may index the result (rot[2], k[0]) to pick out a
// particular stroke of a cross.
QList<Eintrag> linien(const Aufnahmeziel& z, long farbe)
{
    QList<Eintrag> l;
    for (const Eintrag& e : z.eintraege(Eintrag::Linie))
        if (e.farbe == farbe)
            l << e;
    return l;
}

// The vertices of a chain of lines (each starting where the previous one ended).
QList<QPointF> ecken(const QList<Eintrag>& kette)
{
    // n lines give n + 1 vertices: the first start point, then every end point. Continuity is not
    // checked, so a gap in the chain goes unnoticed here.
    QList<QPointF> p;
    if (kette.isEmpty())
        return p;
    p << QPointF(kette[0].x1, kette[0].y1);
    for (const Eintrag& e : kette)
        p << QPointF(e.x2, e.y2);
    return p;
}

// A line of one colour from (x1, y1) to (x2, y2); nullptr when none.
const Eintrag* finde(const Aufnahmeziel& z, long farbe, double x1, double y1, double x2, double y2)
{
    // Direction matters: a line drawn from (x2, y2) back to (x1, y1) is not found. The tolerance
    // 1e-4 absorbs float positions such as grenzeCI. The pointer points into z's entries and is
    // only good until z is drawn on or cleared again.
    for (const Eintrag& e : z.eintraege())
        if (e.art == Eintrag::Linie && e.farbe == farbe && nah(e.x1, x1, 1e-4) && nah(e.y1, y1, 1e-4)
            && nah(e.x2, x2, 1e-4) && nah(e.y2, y2, 1e-4))
            return &e;
    return nullptr;
}

// Crosses as the correlation and CI x DV diagrams draw them: the number of lines of a colour / 2.
int kreuze(const Aufnahmeziel& z, long farbe)
{
    // Integer division: five lines of one colour count as two crosses.
    return linien(z, farbe).size() / 2;
}

// Both the window coordinates and the device rectangle of every entry are checked, so a NaN that
// reaches only the device mapping is still caught.
bool allesEndlich(const Aufnahmeziel& z)
{
    for (const Eintrag& e : z.eintraege())
        for (double v : {e.x1, e.y1, e.x2, e.y2, e.geraet.left(), e.geraet.top(), e.geraet.right(), e.geraet.bottom()})
            if (!std::isfinite(v))
                return false;
    return true;
}

// Wraps findeText so that checks read as text(*z, "...").
const Eintrag* text(const Aufnahmeziel& z, const QString& t)
{
    return z.findeText(t);
}

// Every printed text that is right-aligned at x -0.5 (the count labels), in drawing order.
QList<Eintrag> zaehlmarken(const Aufnahmeziel& z)
{
    // x2 is the right edge of a text, so this collects the labels right-aligned half a unit left
    // of the count axis. Entries whose right edge lies elsewhere are skipped.
    QList<Eintrag> l;
    for (const Eintrag& e : z.eintraege(Eintrag::Text))
        if (nah(e.x2, -0.5, 1e-6))
            l << e;
    return l;
}

// The three surfaces whose widths differ: the runtime printer at 1.0, a picture box at the
// screen's 0.8 and a picture box at exactly 1.0.
void flaechenSpalten()
{
    // Only the columns are added here; each _data function adds its own expected-width columns
    // after them, then the rows via flaechenZeile.
    QTest::addColumn<bool>("drucker");
    QTest::addColumn<float>("massstab");
}

// A row for one of those surfaces: 0 the runtime printer at 1.0, 1 a picture box at 0.8,
// 2 a picture box at exactly 1.0.
QTestData& flaechenZeile(int flaeche)
{
    // flaeche must be 0, 1 or 2; there is no bounds check.
    static const char* const namen[] = {"runtime printer at 1.0", "picture box at 0.8", "picture box at exactly 1.0"};
    // drucker is true only for row 0, and the scale is 0.8 only for row 1, so rows 0 and 2 differ
    // only in the kind of surface.
    return QTest::newRow(namen[flaeche]) << (flaeche == 0) << (flaeche == 1 ? 0.8f : 1.0f);
}

// The environment for drawing on one of those surfaces, with the scale factor set.
Umgebung umgebungAuf(bool drucker, float massstab)
{
    // Massstab is a global; init sets it back to 0.8 before each test function, so this setting
    // does not leak into later tests.
    Umgebung u = umgebung();
    u.zielIstDrucker = drucker;
    Massstab = massstab;
    return u;
}

// A curve's outline begins with the vertices anfang and ends with the vertices ende.
void pruefeUmriss(const QList<QPointF>& p, const QList<QPointF>& anfang, const QList<QPointF>& ende)
{
    // The prefix is compared index by index and the suffix aligned to the end of p; QVERIFY2
    // reports the failing prefix index. p must hold at least as many vertices as anfang and ende,
    // which callers ensure by checking p.size() first.
    for (int i = 0; i < anfang.size(); ++i)
        QVERIFY2(nah(p[i].x(), anfang[i].x()) && nah(p[i].y(), anfang[i].y()), qPrintable(QString::number(i)));
    for (int i = 0; i < ende.size(); ++i) {
        const QPointF& q = p[p.size() - ende.size() + i];
        QVERIFY(nah(q.x(), ende[i].x()) && nah(q.y(), ende[i].y()));
    }
}
}  // namespace

// QtTest runs each private slot as a test, with init before every one and the _data rows feeding
// the slot of the same name.
class TestKurven : public QObject {
    Q_OBJECT

private slots:
    // The runtime is set up once, before the first test function.
    void initTestCase() { LaufzeitEinrichten(); }

    void init()
    {
        // The German locale makes the decimal-comma texts such as "2,00" the expected form. The
        // globals the drawing functions leave behind (JWert, ZahlAusserhalb, MaxAnzahl, the
        // printer width, ProtokollGezeichnet) are reset so each test starts from the same state.
        QLocale::setDefault(QLocale(QLocale::German));
        Massstab = 0.8f;
        JWert.clear();
        ZahlAusserhalb = 0;
        MaxAnzahl = 1;
        Drucker::setzeDrawWidth(1);
        Protokoll::ProtokollGezeichnet = false;
    }

    // ---- cubital-index curve ---------------------------------------------------------------

    void ciUmriss_data()
    {
        QTest::addColumn<bool>("stufen");
        QTest::addColumn<QList<QPointF>>("anfang");
        QTest::addColumn<QList<QPointF>>("ende");
        // With ciKlassen({1, 2, 2}) and MaxAnzahl 2, class 1 stands at 1/2 = 0.5, class 2 at 1 and
        // class 3 at 0. Sloped, each class holds its height from x + 0.3 to x + 0.7, for example
        // (0.3, 0.5) to (0.7, 0.5).
        QTest::newRow("sloped") << false
                                << QList<QPointF>{{0, 0}, {0, 0.5}, {0.3, 0.5}, {0.7, 0.5}, {1.3, 1}, {1.7, 1}, {2.3, 0}, {2.7, 0}}
                                << QList<QPointF>{{29.3, 0}, {29.7, 0}, {30.3, 0}};
        // In steps, each class is a vertical move to its height followed by a full-width run, so
        // class 1 gives (0, 0.5) to (1, 0.5). The repeated vertex is a zero-length vertical
        // stroke.
        QTest::newRow("steps") << true
                               << QList<QPointF>{{0, 0}, {0, 0.5}, {0, 0.5}, {1, 0.5}, {1, 1}, {2, 1}, {2, 0}, {3, 0}}
                               << QList<QPointF>{{29, 0}, {30, 0}, {30, 0}};
    }
    void ciUmriss()
    {
        QFETCH(bool, stufen);
        QFETCH(QList<QPointF>, anfang);
        QFETCH(QList<QPointF>, ende);
        Umgebung u = umgebung();
        u.opt.stufen = stufen;
        // One wing in class 1 and two in class 2 make the largest count 2, which is checked as
        // MaxAnzahl.
        u.ciZeilen = ciKlassen({1, 2, 2});
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);
        QCOMPARE(MaxAnzahl, 2);
        // The red lines in drawing order form one chain, so ecken rebuilds the outline from them.
        const QList<QPointF> p = ecken(linien(*z, Rot));
        QCOMPARE(p.size(), 63);  // the first line, two per class, the closing line
        pruefeUmriss(p, anfang, ende);
    }

    void zaehlachse_data()
    {
        QTest::addColumn<int>("wings");   // wings of one class: the largest count
        QTest::addColumn<QStringList>("marken");
        QTest::addColumn<QList<int>>("blau");
        // An empty list still gives M = max(1, 0) = 1, so the labels are 0 and 1 and only 0 is
        // blue, since 5 exceeds M. With M 12, the top label 12 is added after 10; with M 10 it is
        // not printed twice.
        QTest::newRow("empty list: M 1") << 0 << QStringList{"0", "1"} << QList<int>{0};
        QTest::newRow("M 10: 10 once, at the top") << 10 << QStringList{"0", "5", "10"} << QList<int>{0, 5, 10};
        QTest::newRow("M 12") << 12 << QStringList{"0", "5", "10", "12"} << QList<int>{0, 5, 10};
    }
    void zaehlachse()
    {
        QFETCH(int, wings);
        QFETCH(QStringList, marken);
        QFETCH(QList<int>, blau);
        Umgebung u = umgebung();
        // All wings share class 15, so the largest count equals the number of wings.
        for (int i = 1; i <= wings; ++i)
            u.ciZeilen << ciZeile(i, QStringLiteral("2,00"), QStringLiteral("15,0"));
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);
        // This mirrors the expected floor of 1 on the count.
        const int m = std::max(1, wings);
        QCOMPARE(MaxAnzahl, m);

        // Grid lines at i/M over the 30 classes, blue lines at every fifth count.
        QList<double> gitter, blaue;
        // Only horizontal lines spanning x 0 to 30 are count grid lines; the vertical class grid
        // shares the colour and is filtered out here.
        for (const Eintrag& e : linien(*z, Gitterfarbe))
            if (nah(e.x1, 0) && nah(e.x2, 30))
                gitter << e.y1;
        for (const Eintrag& e : linien(*z, Blau))
            blaue << e.y1;
        QCOMPARE(gitter.size(), m);
        // With m 12 the grid lies at 1/12, 2/12, ... 12/12 = 1.
        for (int i = 1; i <= m; ++i)
            QVERIFY(nah(gitter[i - 1], double(i) / m));
        QCOMPARE(blaue.size(), blau.size());
        for (int i = 0; i < blau.size(); ++i)
            QVERIFY(nah(blaue[i], double(blau[i]) / m));

        // Labels right-aligned half a unit left of the axis, centred on their line; M at the top.
        const QList<Eintrag> l = zaehlmarken(*z);
        QStringList texte;
        for (const Eintrag& e : l)
            texte << e.text;
        QCOMPARE(texte, marken);
        for (const Eintrag& e : l) {
            // Because the window grows upwards, y2 is below y1 and h is negative. The M label's
            // top must equal 1 - 0.7h, so it sits above the top line. Every other label is centred
            // on its count, for example "5" with M 10 at y 0.5.
            const double h = e.y2 - e.y1;
            QVERIFY(h < 0);  // the window grows upwards
            if (e.text.toInt() == m)
                QVERIFY(nah(e.y1, 1 - 0.7 * h));
            else
                QVERIFY(nah((e.y1 + e.y2) / 2, e.text.toDouble() / m));
        }
        // The count title stands at x -1.5, further left than the labels' right edges at -0.5.
        const Eintrag* titel = text(*z, QStringLiteral("T-BJK"));
        QVERIFY(titel);
        QVERIFY(nah(titel->x1, -1.5));
    }

    void ciBeschriftung()
    {
        Umgebung u = umgebung();
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);
        // Class numbers 1, 3, ... 29 centred under the middle of their class.
        QStringList nummern;
        // y1 -0.008 singles out the row of class numbers. Class k is centred at k - 0.5, so "1"
        // sits at 0.5 and "29" at 28.5, giving the 15 odd numbers.
        for (const Eintrag& e : z->eintraege(Eintrag::Text))
            if (nah(e.y1, -0.008)) {
                nummern << e.text;
                QVERIFY(nah((e.x1 + e.x2) / 2, e.text.toInt() - 0.5));
            }
        QCOMPARE(nummern.size(), 15);
        QCOMPARE(nummern.first(), QStringLiteral("1"));
        QCOMPARE(nummern.last(), QStringLiteral("29"));
        // Literal value labels with a point in every locale, left edge half a unit before the tick.
        const QList<QPair<QString, double>> werte = {{"0.7", -0.5}, {"1.0", 4.5},   {"1.4", 9.5},  {"2.0", 14.5},
                                                     {"3.0", 19.5}, {"5.0", 24.5}, {"9.0", 28.5}};
        for (const auto& w : werte) {
            const Eintrag* e = text(*z, w.first);
            QVERIFY2(e, qPrintable(w.first));
            QVERIFY(nah(e->x1, w.second));
            QVERIFY(nah(e->y1, -0.13));
        }
        QVERIFY(!finde(*z, Schwarz, -0.3, -0.1, -0.3, -0.13));  // "0.7" has no tick
        QVERIFY(finde(*z, Schwarz, 29, -0.1, 29, -0.13));
        QVERIFY(nah(text(*z, QStringLiteral("T-KLASSE"))->x1, 30.8));
        QVERIFY(nah(text(*z, QStringLiteral("T-CI"))->y1, -0.13));
        // Class grid 1..30 and the boundary line of the workers' value 2,00.
        int gitter = 0;
        for (const Eintrag& e : linien(*z, Gitterfarbe))
            gitter += nah(e.x1, e.x2) && nah(e.y1, 0) && nah(e.y2, 1);
        QCOMPARE(gitter, 30);
        // The boundary position comes from grenzeCI applied to linien[0], the workers' value.
        QVERIFY(finde(*z, Schwarz, Kurvenrechnung::grenzeCI("2,00"), 0, Kurvenrechnung::grenzeCI("2,00"), 1));
        // No data: no curve and no mean text.
        QVERIFY(linien(*z, Rot).isEmpty());
        QVERIFY(!text(*z, QStringLiteral("T-MW = ")));
    }

    void ciMittelwert_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("beurteilung");
        QTest::addColumn<QStringList>("indizes");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<QString>("mittel");
        QTest::addColumn<QString>("bereich");
        // The mean of 1,80, 2,15 and 2,00 is 5.95 / 3 = 1.983, so "1,98" with the range shown to
        // one decimal, "1,8-2,2". It is bold because it stays under the workers' 2,0. In the next
        // rows 7.05 / 3 = 2.35 passes 2,0 but not the drones' 2,5, and with judgement off nothing
        // is bold.
        QTest::newRow("workers, above 2,0 missed") << false << true << QStringList{"1,80", "2,15", "2,00"} << true
                                                   << "1,98" << " (1,8-2,2)";
        QTest::newRow("workers, kept") << false << true << QStringList{"1,80", "2,15", "3,10"} << false << "2,35"
                                       << " (1,8-3,1)";
        QTest::newRow("drones use limit 2,5") << true << true << QStringList{"1,80", "2,15", "3,10"} << true << "2,35"
                                              << " (1,8-3,1)";
        QTest::newRow("judgement off") << true << false << QStringList{"1,80", "2,15", "3,10"} << false << "2,35"
                                       << " (1,8-3,1)";
        // The mean is (0.60 + 3.40) / 2 = 2.00, so the wing in class 0 is counted in the mean.
        QTest::newRow("class 0,0 wing in the mean") << false << true << QStringList{"0,60", "3,40"} << false << "2,00"
                                                    << " (0,6-3,4)";
    }
    void ciMittelwert()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, beurteilung);
        QFETCH(QStringList, indizes);
        QFETCH(bool, fett);
        QFETCH(QString, mittel);
        QFETCH(QString, bereich);
        Umgebung u = umgebung();
        u.drohnen = drohnen;
        u.opt.beurteilung = beurteilung;
        for (int i = 0; i < indizes.size(); ++i)
            u.ciZeilen << ciZeile(i + 1, indizes[i], indizes[i] == "0,60" ? "0.0" : "15,0");
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);

        // Three runs on one line at x 12: label, the mean (bold only when missed), the range.
        const Eintrag* label = text(*z, QStringLiteral("T-MW = "));
        const Eintrag* wert = text(*z, mittel);
        const Eintrag* rest = text(*z, bereich);
        QVERIFY(label && wert && rest);
        QVERIFY(nah(label->x1, 12));
        QVERIFY(nah(wert->x1, label->x2) && nah(rest->x1, wert->x2));
        QVERIFY(nah(label->y1, wert->y1) && nah(wert->y1, rest->y1));
        QVERIFY(nah(label->y1, 1 - 2 * (label->y2 - label->y1)));
        // 10 * Massstab, with Massstab 0.8 from init.
        QCOMPARE(label->groesse, double(10 * 0.8f));
        // Counting bold runs across every text shows that only the mean may be bold and that
        // nothing else on the panel is bold.
        int fette = 0;
        for (const Eintrag& e : z->eintraege(Eintrag::Text))
            fette += e.fett;
        QCOMPARE(fette, fett ? 1 : 0);
        QCOMPARE(wert->fett, fett);
        // JWert joins the mean and the range, for example "1,98 (1,8-2,2)".
        QCOMPARE(JWert, mittel + bereich);
        QVERIFY(!z->FontBold);
    }

    void jwertOhneMittel()
    {
        Umgebung u = umgebung();
        // A single wing of index 2,00 gives mean, minimum and maximum alike: "2,00 (2,0-2,0)".
        u.ciZeilen = ciKlassen({15});
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);
        QCOMPARE(JWert, QStringLiteral("2,00 (2,0-2,0)"));
        u.ciZeilen.clear();
        ZeichneKurveCI(*z, u);
        QCOMPARE(JWert, QString());
        // A row holding only a number has no index; the stale value "alt" must still be cleared,
        // so JWert is reset even when no mean is computed.
        u.ciZeilen = {QStringLiteral("001")};
        JWert = QStringLiteral("alt");
        ZeichneKurveCI(*z, u);
        QCOMPARE(JWert, QString());
    }

    void ciBreiten_data()
    {
        // Printer at 1.0 expects axis 2 and curve 6, the 0.8 picture box 1 and 2, the exactly-1.0
        // box 2 and 4. The 0.999 preview row matches the 0.8 row, so only exactly 1.0 widens the
        // lines.
        flaechenSpalten();
        QTest::addColumn<int>("achse");
        QTest::addColumn<int>("kurve");
        flaechenZeile(0) << 2 << 6;
        flaechenZeile(1) << 1 << 2;
        flaechenZeile(2) << 2 << 4;
        QTest::newRow("preview factor") << false << 0.999f << 1 << 2;
    }
    void ciBreiten()
    {
        QFETCH(bool, drucker);
        QFETCH(float, massstab);
        QFETCH(int, achse);
        QFETCH(int, kurve);
        Umgebung u = umgebungAuf(drucker, massstab);
        u.ciZeilen = ciKlassen({3, 4, 4});
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);
        // finde returns nullptr when a line is absent, so each expected line must exist.
        QCOMPARE(finde(*z, Schwarz, 0, 0, 30.5, 0)->breite, achse);       // class axis
        QCOMPARE(finde(*z, Schwarz, 0, -0.1, 30.5, -0.1)->breite, achse); // value scale
        QCOMPARE(finde(*z, Schwarz, 5, -0.1, 5, -0.13)->breite, achse);   // tick
        QCOMPARE(finde(*z, Gitterfarbe, 0, 0.5, 30, 0.5)->breite, achse); // count grid
        // The class grid stays at 2 and the boundary at 1 on every surface; only the axes, ticks,
        // count grid and curve depend on the surface.
        QCOMPARE(finde(*z, Gitterfarbe, 7, 0, 7, 1)->breite, 2);          // class grid
        const float g = Kurvenrechnung::grenzeCI("2,00");
        QCOMPARE(finde(*z, Schwarz, g, 0, g, 1)->breite, 1);              // boundary
        for (const Eintrag& e : linien(*z, Rot))
            QCOMPARE(e.breite, kurve);
        // The printer object ends at 6 in every row, screen rows included.
        QCOMPARE(Drucker::DrawWidth(), 6);
        QCOMPARE(text(*z, QStringLiteral("1"))->groesse, double(8 * massstab));

        // Without data the printer object's width stays as it was.
        Drucker::setzeDrawWidth(3);
        u.ciZeilen.clear();
        ZeichneKurveCI(*z, u);
        QCOMPARE(Drucker::DrawWidth(), drucker ? (massstab == 1.0f ? 2 : 1) : 3);
    }

    void titelNachProtokoll()
    {
        // Language table 0 supplies "Klasse", "Bienen je Klasse" and "Mittelwert = ", which the
        // test expects whenever the record has not been drawn.
        Texte::SprachtabelleFuellen(0);
        Protokolltexte::pKlasse = QStringLiteral("P-KLASSE");
        Protokolltexte::pCI = QStringLiteral("P-CI");
        Protokolltexte::pBienenJeKlasse = QStringLiteral("P-BJK");
        Protokolltexte::pMittelwert = QStringLiteral("P-MW");
        // With ProtokollGezeichnet set, the record's texts (P-...) are expected as titles instead
        // of the language table's; the list words and titles are read after the flag is set.
        for (bool gezeichnet : {false, true}) {
            Protokoll::ProtokollGezeichnet = gezeichnet;
            Umgebung u = umgebung();
            u.woerter = aktuelleListenwoerter();
            u.texte = aktuelleBeschriftung();
            u.ciZeilen = ciKlassen({15, 15});
            auto z = kurvenziel();
            ZeichneKurveCI(*z, u);
            QCOMPARE(bool(text(*z, QStringLiteral("P-KLASSE"))), gezeichnet);
            QCOMPARE(bool(text(*z, QStringLiteral("P-CI"))), gezeichnet);
            QCOMPARE(bool(text(*z, QStringLiteral("P-BJK"))), gezeichnet);
            QCOMPARE(bool(text(*z, QStringLiteral("P-MW = "))), gezeichnet);
            QCOMPARE(bool(text(*z, QStringLiteral("Klasse"))), !gezeichnet);
            QCOMPARE(bool(text(*z, QStringLiteral("Bienen je Klasse"))), !gezeichnet);
            QCOMPARE(bool(text(*z, QStringLiteral("Mittelwert = "))), !gezeichnet);
            // The lines are read with the slots either way.
            QCOMPARE(MaxAnzahl, 2);
            QVERIFY(!linien(*z, Rot).isEmpty());
        }
    }

    void ciGrenzeNachKaste_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<QString>("wert");
        // Workers take the CI boundary from linien[0], drones from linien[3]; the HI boundaries
        // 0,850 and 1,000 come from linien[1] and linien[4].
        QTest::newRow("workers: txt_Linien(0)") << false << "2,00";
        QTest::newRow("drones: txt_Linien(3)") << true << "3,00";
    }
    void ciGrenzeNachKaste()
    {
        QFETCH(bool, drohnen);
        QFETCH(QString, wert);
        Umgebung u = umgebung();
        u.drohnen = drohnen;
        auto z = kurvenziel();
        ZeichneKurveCI(*z, u);
        const float x = Kurvenrechnung::grenzeCI(wert);
        QVERIFY(finde(*z, Schwarz, x, 0, x, 1));
        // leeren empties the recorded entries, so finde sees only the next drawing.
        z->leeren();
        ZeichneKurveHI(*z, u);
        const float xh = Kurvenrechnung::grenzeHI(drohnen ? "1,000" : "0,850");
        QVERIFY(finde(*z, Schwarz, xh, 0, xh, 1));
        z->leeren();
        // Cleared, the text is not a number; the test expects the boundary at x -1, left of the
        // count axis.
        u.opt.linien[drohnen ? 3 : 0].clear();  // not a number: left of the count axis
        ZeichneKurveCI(*z, u);
        QVERIFY(finde(*z, Schwarz, -1, 0, -1, 1));
    }

    // ---- degenerate surfaces ---------------------------------------------------------------

    void nullflaeche()
    {
        Umgebung u = umgebung();
        u.ciZeilen = ciKlassen({3, 4, 4});
        u.hidvZeilen = {hidvZeile(1, "0,800", "7,0", "+3,0"), hidvZeile(2, "0,800", "7,0", "+3,0")};
        // A 0 x 0 surface: the figures are still computed, with MaxAnzahl 2, JWert, and both
        // correlation wings counted outside, but nothing is recorded and the current position
        // stays finite.
        Aufnahmeziel z(0, 0, 96);
        z.Scale(-3, 1.3, 35, -0.3);
        ZeichneKurveCI(z, u);
        QCOMPARE(MaxAnzahl, 2);
        QCOMPARE(JWert, QStringLiteral("2,00 (2,0-2,0)"));
        ZeichneKurveHI(z, u);
        QCOMPARE(MaxAnzahl, 2);
        ZeichneCIDV(z, u);
        ZeichneKorrelation(z, true, u);
        // Both HI rows (0,800 / 7,0 / +3,0) are expected outside, so the count is 2.
        QCOMPARE(ZahlAusserhalb, 2);
        // The zero surface leaves Massstab at init's 0.8.
        QCOMPARE(Massstab, 0.8f);
        QVERIFY(z.eintraege().isEmpty());
        QVERIFY(std::isfinite(z.CurrentX) && std::isfinite(z.CurrentY));
    }

    void ungueltigesFenster_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        // Three windows Scale must reject: all zero, a NaN left edge, and a zero height (top
        // equals bottom).
        QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("NaN") << qQNaN() << 1.3 << 35.0 << -0.3;
        QTest::newRow("no height") << -3.0 << 1.0 << 35.0 << 1.0;
    }
    void ungueltigesFenster()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        Umgebung u = umgebung();
        u.ciZeilen = ciKlassen({3, 4, 4});
        auto z = kurvenziel();
        // The rejected call keeps kurvenziel's window: left -3 and height -0.3 - 1.3 = -1.6.
        z->Scale(x1, y1, x2, y2);
        QCOMPARE(z->ScaleLeft(), -3.0);  // the previous window stays
        QVERIFY(nah(z->ScaleHeight(), -1.6));
        ZeichneKurveCI(*z, u);
        ZeichneKurveHI(*z, u);
        ZeichneCIDV(*z, u);
        ZeichneKorrelation(*z, false, u);
        // Drawing on the kept window still records entries, all finite.
        QVERIFY(!z->eintraege().isEmpty());
        QVERIFY(allesEndlich(*z));
        QCOMPARE(JWert, QStringLiteral("2,00 (2,0-2,0)"));
    }

    // ---- Hantel-index curve ----------------------------------------------------------------

    void hiUmriss_data()
    {
        QTest::addColumn<bool>("stufen");
        QTest::addColumn<QList<QPointF>>("anfang");
        QTest::addColumn<QList<QPointF>>("ende");
        // Class 7,0 and class 7,9 both land in the first column (x 0 to 1), so it reaches 2/2 = 1
        // and the next column 0. The steps outline starts with a slanted stroke from (0, 0) to
        // (0.3, 1) and then returns to (0, 1).
        QTest::newRow("steps: spur at the top left") << true
                                                     << QList<QPointF>{{0, 0}, {0.3, 1}, {0, 1}, {1, 1}, {1, 0}, {2, 0}}
                                                     << QList<QPointF>{{30, 0}, {31, 0}, {31, 0}};
        QTest::newRow("sloped") << false << QList<QPointF>{{0, 0}, {0.3, 1}, {0.3, 1}, {0.7, 1}, {1.3, 0}, {1.7, 0}}
                                << QList<QPointF>{{30.3, 0}, {30.7, 0}, {31.3, 0}};
    }
    void hiUmriss()
    {
        QFETCH(bool, stufen);
        QFETCH(QList<QPointF>, anfang);
        QFETCH(QList<QPointF>, ende);
        Umgebung u = umgebung();
        u.opt.stufen = stufen;
        // Wing 1 has no shift, yet it is counted in the HI curve, which needs only index and
        // class.
        u.hidvZeilen = {hidvZeile(1, "0,600", "7,0"), hidvZeile(2, "0,610", "7,9", "+1,0")};
        auto z = kurvenziel();
        ZeichneKurveHI(*z, u);
        QCOMPARE(MaxAnzahl, 2);
        const QList<QPointF> p = ecken(linien(*z, Rot));
        // 31 columns: two leading vertices, two per column, one closing vertex, 65 in all.
        QCOMPARE(p.size(), 2 + 2 * 31 + 1);
        pruefeUmriss(p, anfang, ende);
    }

    void hiMittelUndBeschriftung()
    {
        Umgebung u = umgebung();
        // The number-only row 001 is skipped. The mean of 0,800 and 0,900 is 0,85 with range
        // 0,8-0,9. The class-3,0 wing lies left of class 7, the first column, so only the class-17
        // wing is drawn and MaxAnzahl is 1.
        u.hidvZeilen = {QStringLiteral("001"), hidvZeile(2, "0,800", "3,0"), hidvZeile(3, "0,900", "17,0", "+1,0")};
        auto z = kurvenziel();
        ZeichneKurveHI(*z, u);
        // One run, never bold, at x 12; the class-3 wing is in the mean but not in the curve.
        const Eintrag* m = text(*z, QStringLiteral("T-MW = 0,85 (0,8-0,9)"));
        QVERIFY(m);
        QVERIFY(!m->fett);
        QVERIFY(nah(m->x1, 12));
        QVERIFY(nah(m->y1, 1 - 2 * (m->y2 - m->y1)));
        QCOMPARE(z->FontSize, double(10 * 0.8f));
        QCOMPARE(MaxAnzahl, 1);
        QVERIFY(!linien(*z, Rot).isEmpty());
        QCOMPARE(JWert, QString());  // the HI curve does not touch it
        // Labels 7, 9, ... 37 centred under x 0.5, 2.5, ...
        for (int k = 7; k <= 37; k += 2) {
            const Eintrag* e = nullptr;
            for (const Eintrag& t : z->eintraege(Eintrag::Text))
                if (t.text == QString::number(k) && nah(t.y1, -0.008))
                    e = &t;
            QVERIFY2(e, qPrintable(QString::number(k)));
            QVERIFY(nah((e->x1 + e->x2) / 2, k - 7 + 0.5));
        }
        // Ticks every 6.2 units from 0, each label's left edge half a unit before: -0.5, 5.7,
        // 11.9, ... 30.5.
        const QList<QPair<QString, double>> werte = {{"0.61", -0.5}, {"0.73", 5.7},  {"0.86", 11.9},
                                                     {"1.02", 18.1}, {"1.21", 24.3}, {"1.42", 30.5}};
        for (const auto& w : werte)
            QVERIFY(nah(text(*z, w.first)->x1, w.second));
        QVERIFY(finde(*z, Schwarz, 6.2, -0.1, 6.2, -0.13));
        QVERIFY(nah(text(*z, QStringLiteral("T-KLASSE"))->x1, 32));
        QVERIFY(nah(text(*z, QStringLiteral("T-HI"))->x1, 32));
    }

    void hiOhneIndex()
    {
        // Mode-0 lists (numbers alone) draw exactly what an empty list draws.
        Umgebung u = umgebung();
        // An empty list and a list of number-only rows must record the same texts and the same
        // number of entries.
        auto leer = kurvenziel();
        ZeichneKurveHI(*leer, u);
        u.hidvZeilen = {QStringLiteral("001"), QStringLiteral("002")};
        auto modus0 = kurvenziel();
        ZeichneKurveHI(*modus0, u);
        QCOMPARE(modus0->texte(), leer->texte());
        QCOMPARE(modus0->eintraege().size(), leer->eintraege().size());
        QVERIFY(linien(*modus0, Rot).isEmpty());
        QCOMPARE(MaxAnzahl, 1);
    }

    void hiBreiten_data()
    {
        flaechenSpalten();
        QTest::addColumn<int>("achse");
        QTest::addColumn<int>("kurve");
        flaechenZeile(0) << 2 << 6;
        flaechenZeile(1) << 1 << 2;
        // Exactly 1.0 gives a curve of 3 here, against 4 on the CI panel.
        flaechenZeile(2) << 2 << 3;
    }
    void hiBreiten()
    {
        QFETCH(bool, drucker);
        QFETCH(float, massstab);
        QFETCH(int, achse);
        QFETCH(int, kurve);
        Umgebung u = umgebungAuf(drucker, massstab);
        u.hidvZeilen = {hidvZeile(1, "0,800", "12,0")};
        auto z = kurvenziel();
        ZeichneKurveHI(*z, u);
        QCOMPARE(finde(*z, Schwarz, 0, 0, 31.5, 0)->breite, achse);
        QCOMPARE(finde(*z, Gitterfarbe, 5, 0, 5, 1)->breite, 2);
        const float g = Kurvenrechnung::grenzeHI("0,850");
        QCOMPARE(finde(*z, Schwarz, g, 0, g, 1)->breite, 1);
        for (const Eintrag& e : linien(*z, Rot))
            QCOMPARE(e.breite, kurve);
        QCOMPARE(Drucker::DrawWidth(), 6);
    }

    // ---- correlation diagram ---------------------------------------------------------------

    void korrelationPunkte()
    {
        Umgebung u = umgebung();
        u.opt.dv = 1;
        // Rows 2, 3 and 6 are outside (3), rows 1 and 7 inside (two blue crosses), while row 4
        // without a shift and row 005 draw nothing.
        u.hidvZeilen = {hidvZeile(1, "0,850", "17,0", "+0,0"),   // inside
                        hidvZeile(2, "0,800", "16,0", "+0,0"),   // above A: outside
                        hidvZeile(3, "1,300", "30,0", "+8,5"),   // clamped to the top: outside
                        hidvZeile(4, "0,850", "17,0"),           // no shift: not drawn
                        QStringLiteral("005"),
                        hidvZeile(6, "0,400", "1,0", "-12,"),    // clamped to (0, 0): on B, outside
                        hidvZeile(7, "0,850", "17,0", "+0,0")};  // inside
        auto z = korrelationsziel();
        ZeichneKorrelation(*z, false, u);
        QCOMPARE(ZahlAusserhalb, 3);
        QCOMPARE(kreuze(*z, Rot), ZahlAusserhalb);
        // 1 + 2 * 2: the Bezugslinie plus two strokes for each inside cross.
        QCOMPARE(linien(*z, Blau).size(), 1 + 2 * 2);  // the Bezugslinie and two crosses
        // The cross: vertical +-0.008 first, then horizontal +-0.1, at the clamped point.
        const QList<Eintrag> rot = linien(*z, Rot);
        // rot[2] and rot[3] are the second red cross, row 3 clamped to x 16 and y 0.867. rot[4]
        // starts the third, row 6 at (0, 0); its vertical stroke begins at 0 + 0.008.
        QVERIFY(nah(rot[2].x1, 16) && nah(rot[2].y1, 0.867f + 0.008, 1e-6) && nah(rot[2].y2, 0.867f - 0.008, 1e-6));
        QVERIFY(nah(rot[3].x1, 16 - 0.1, 1e-6) && nah(rot[3].x2, 16 + 0.1, 1e-6) && nah(rot[3].y1, 0.867f, 1e-7));
        QVERIFY(nah(rot[4].x1, 0) && nah(rot[4].y1, 0.008));  // clamped to the corner

        // The count describes the latest drawing.
        u.hidvZeilen.clear();
        z->leeren();
        ZeichneKorrelation(*z, false, u);
        QCOMPARE(ZahlAusserhalb, 0);
        QCOMPARE(kreuze(*z, Rot), 0);
        QVERIFY(finde(*z, Blau, 1.1, 0, 17, 0.785));
        QVERIFY(finde(*z, Schwarz, 0, 0, 7, 0.375));  // predefined workers' line 2
    }

    void korrelationPunktSchreibtZurueck()
    {
        Umgebung u = umgebung();
        auto z = korrelationsziel();
        // y and x are passed by reference and written back clamped: 1.5 becomes 0.867 and -4
        // becomes 0. The count goes from 5 to 6, so the single point adds one without resetting.
        float y = 1.5f, x = -4.0f;
        ZahlAusserhalb = 5;
        ZeichnePunktKorrelation(*z, y, x, u);
        QCOMPARE(x, 0.0f);
        QCOMPARE(y, 0.867f);
        QCOMPARE(ZahlAusserhalb, 6);
    }

    void korrelationBeschriftung()
    {
        Texte::SprachtabelleFuellen(0);
        Umgebung u = umgebung();
        auto z = korrelationsziel();
        ZeichneKorrelation(*z, true, u);
        // DV label d is right-aligned at -0.5 and centred at kurveF(2d + 22), so -9 at kurveF(4)
        // and 8 at kurveF(38).
        for (int d = -9; d <= 8; ++d) {
            const Eintrag* e = text(*z, QString::number(d));
            QVERIFY2(e, qPrintable(QString::number(d)));
            QVERIFY(nah(e->x2, -0.5));
            QVERIFY(nah((e->y1 + e->y2) / 2, float(Kurvenrechnung::kurveF(2 * d + 22)), 1e-6));
        }
        // Positive shifts here carry no plus sign, unlike the "+4" on the CI x DV diagram.
        QVERIFY(!text(*z, QStringLiteral("+1")));
        // HI labels use decimal commas, centred at x 0, 2, ... 16 and at y1 -0.02.
        const QStringList hi = {"0,5", "0,6", "0,7", "0,8", "0,9", "1,0", "1,1", "1,2", "1,3"};
        for (int i = 0; i < hi.size(); ++i) {
            const Eintrag* e = text(*z, hi[i]);
            QVERIFY2(e, qPrintable(hi[i]));
            QVERIFY(nah((e->x1 + e->x2) / 2, 2 * i));
            QVERIFY(nah(e->y1, -0.02));
        }
        const Eintrag* ty = text(*z, QStringLiteral("T-DV"));
        QVERIFY(nah(ty->x2, -0.5));
        QVERIFY(nah(ty->y1, 0.88 - 3 * (ty->y2 - ty->y1)));
        QVERIFY(nah(text(*z, QStringLiteral("T-HI"))->x1, 17.5));
        // 17 vertical grid lines and 18 others, 35 in all.
        int gitter = 0;
        for (const Eintrag& e : linien(*z, Gitterfarbe))
            gitter += nah(e.x1, e.x2);
        QCOMPARE(gitter, 17);
        QCOMPARE(linien(*z, Gitterfarbe).size(), 17 + 18);
        // korrelationsziel sets no font and Bildschirm true is passed, so the diagram is expected
        // to set this name itself, with ScaleLeft -2, ScaleTop 1.01 and Massstab 0.8 unchanged.
        QCOMPARE(z->FontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(z->ScaleLeft(), -2.0);
        QCOMPARE(z->ScaleTop(), 1.01);
        QCOMPARE(Massstab, 0.8f);
    }

    void korrelationAufDemProtokoll()
    {
        // Bildschirm False: the caller's window, font and scale factor stay.
        Umgebung u = umgebung();
        // A record-sized target in units of 210 x 297 with its own font and 0.7 scale, none of
        // which a drawing with Bildschirm false may change.
        Aufnahmeziel z(800, 1100, 96);
        z.Scale(0, 0, 210, 297);
        z.FontName = QStringLiteral("Times New Roman");
        z.FontSize = 10 * 0.7f;
        Massstab = 0.7f;
        ZeichneKorrelation(z, false, u);
        QCOMPARE(z.ScaleWidth(), 210.0);
        QCOMPARE(z.ScaleHeight(), 297.0);
        QCOMPARE(z.FontName, QStringLiteral("Times New Roman"));
        QCOMPARE(z.FontSize, double(10 * 0.7f));
        QCOMPARE(Massstab, 0.7f);
        // No Leeren entry means the record is not cleared before the diagram is drawn into it.
        QVERIFY(z.eintraege(Eintrag::Leeren).isEmpty());
    }

    void korrelationGrenzlinien_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<int>("schwarz");  // black lines besides the axes
        QTest::addColumn<int>("blau");     // blue lines besides the Bezugslinie
        // Predefined lines add 6 black lines to the 2 axes; the user's limits add 6 blue lines to
        // the Bezugslinie instead.
        QTest::newRow("workers, predefined") << false << true << 6 << 0;
        QTest::newRow("drones, predefined") << true << true << 6 << 0;
        QTest::newRow("workers, user's") << false << false << 0 << 6;
        QTest::newRow("drones, user's") << true << false << 0 << 6;
    }
    void korrelationGrenzlinien()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, vorgabe);
        QFETCH(int, schwarz);
        QFETCH(int, blau);
        Umgebung u = umgebung();
        u.drohnen = drohnen;
        u.opt.vorgabeLinien = vorgabe;
        auto z = korrelationsziel();
        ZeichneKorrelation(*z, true, u);
        QCOMPARE(linien(*z, Schwarz).size() - 2, schwarz);
        QCOMPARE(linien(*z, Blau).size() - 1, blau);
        if (vorgabe) {
            QVERIFY(drohnen ? finde(*z, Schwarz, 14.8, 0.867, 7, 0.425) : finde(*z, Schwarz, 16, 0.867, 7.95, 0.425));
        } else {
            // The vertical cut at the HI limit, from A down to B.
            Kurvenrechnung::Korrelationsgrenzen g;
            g.drohnen = drohnen;
            // g.xu is computed from the same texts the drawing reads (linien[1], [2] for workers,
            // [4], [5] for drones); a and b then rebuild the ends of the vertical cut.
            Kurvenrechnung::setzeBenutzergrenzen(g, u.opt.linien[drohnen ? 4 : 1], u.opt.linien[drohnen ? 5 : 2]);
            const double a = drohnen ? 0.845 * g.xu / 14.8 + 0.02 : 0.867 * g.xu / 16;
            const double b = drohnen ? 0.725 * (g.xu - 1.7) / 15.3 : 0.67 * (g.xu - 2.3) / 14.9;
            QVERIFY(finde(*z, Blau, g.xu, a, g.xu, b));
        }
    }

    void korrelationBreiten_data()
    {
        flaechenSpalten();
        QTest::addColumn<int>("achse");
        QTest::addColumn<int>("bezug");
        QTest::addColumn<int>("innen");
        QTest::addColumn<int>("aussen");
        QTest::addColumn<int>("druckerDanach");
        // Printer at 1.0: axis 2, Bezugslinie 2, inside 4, outside 8; 0.8: 1, 1, 2, 2; exactly
        // 1.0: 2, 1, 2, 2. Every row leaves the printer object at 8 because the last wing, row 2,
        // is outside.
        flaechenZeile(0) << 2 << 2 << 4 << 8 << 8;
        flaechenZeile(1) << 1 << 1 << 2 << 2 << 8;
        flaechenZeile(2) << 2 << 1 << 2 << 2 << 8;
    }
    void korrelationBreiten()
    {
        QFETCH(bool, drucker);
        QFETCH(float, massstab);
        QFETCH(int, achse);
        QFETCH(int, bezug);
        QFETCH(int, innen);
        QFETCH(int, aussen);
        QFETCH(int, druckerDanach);
        Umgebung u = umgebungAuf(drucker, massstab);
        u.hidvZeilen = {hidvZeile(1, "0,850", "17,0", "+0,0"), hidvZeile(2, "0,800", "16,0", "+0,0")};
        auto z = korrelationsziel();
        ZeichneKorrelation(*z, false, u);
        QCOMPARE(finde(*z, Schwarz, 0, 0.97, 0, 0)->breite, achse);
        QCOMPARE(finde(*z, Schwarz, 0, 0, 18, 0)->breite, achse);
        // kurveF(22) is where the DV 0 label is centred (2 * 0 + 22), so this is the DV 0 grid
        // line.
        const float y0 = float(Kurvenrechnung::kurveF(22));
        QCOMPARE(finde(*z, Gitterfarbe, 0, y0, 17, y0)->breite, achse);
        QCOMPARE(finde(*z, Gitterfarbe, 3, 0.867, 3, 0)->breite, 2);
        QCOMPARE(finde(*z, Blau, 1.1, 0, 17, 0.785)->breite, bezug);
        QCOMPARE(finde(*z, Schwarz, 0, 0, 7, 0.375)->breite, bezug);
        // The Bezugslinie starts at x 1.1; every other blue line belongs to an inside cross.
        for (const Eintrag& e : linien(*z, Blau))
            if (!nah(e.x1, 1.1))
                QCOMPARE(e.breite, innen);
        for (const Eintrag& e : linien(*z, Rot))
            QCOMPARE(e.breite, aussen);
        QCOMPARE(Drucker::DrawWidth(), druckerDanach);
        // With no wing the printer object is left at the Bezugslinie's 2.
        u.hidvZeilen.clear();
        ZeichneKorrelation(*z, false, u);
        QCOMPARE(Drucker::DrawWidth(), 2);
    }

    // ---- CI x DV ---------------------------------------------------------------------------

    void cidvKreuze_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("dv");
        QTest::addColumn<int>("index");
        QTest::addColumn<long>("farbe");
        QTest::addColumn<QPointF>("punkt");
        // x is class - 1 and y is 0.5 + DV / 8: class 12,0 with -1,5 gives (11, 0.3125). +5,5
        // gives 1.1875, clamped to 1; class 0,0 gives x -1. The colour depends on u.opt.dv as well
        // as on the point.
        QTest::newRow("accepted corner below-left") << "12,0" << "-1,5" << 1 << Blau << QPointF(11, 0.3125);
        QTest::newRow("same wing, index 0") << "12,0" << "-1,5" << 0 << Rot << QPointF(11, 0.3125);
        QTest::newRow("on the DV line") << "20,0" << "+0,0" << 0 << Rot << QPointF(19, 0.5);
        QTest::newRow("above-right") << "20,0" << "+2,0" << 0 << Blau << QPointF(19, 0.75);
        QTest::newRow("clamped up") << "20,0" << "+5,5" << 0 << Blau << QPointF(19, 1);
        QTest::newRow("class 0,0 at -1") << "0,0" << "-1,0" << 1 << Blau << QPointF(-1, 0.375);
    }
    void cidvKreuze()
    {
        QFETCH(QString, klasse);
        QFETCH(QString, dv);
        QFETCH(int, index);
        QFETCH(long, farbe);
        QFETCH(QPointF, punkt);
        Umgebung u = umgebung();
        u.opt.dv = index;
        u.ciZeilen = {ciZeile(1, "2,00", klasse)};
        u.hidvZeilen = {hidvZeile(1, "0,850", "17,0", dv)};
        auto z = cidvZiel();
        ZeichneCIDV(*z, u);
        const long andere = farbe == Blau ? Rot : Blau;
        QCOMPARE(linien(*z, farbe).size(), 2);
        QVERIFY(linien(*z, andere).isEmpty());
        // Horizontal +-0.2 first, then vertical +-0.02.
        const QList<Eintrag> k = linien(*z, farbe);
        // The opposite of the correlation cross: the horizontal stroke runs from x + 0.2 to x -
        // 0.2 and comes first.
        QVERIFY(nah(k[0].x1, punkt.x() + 0.2) && nah(k[0].x2, punkt.x() - 0.2) && nah(k[0].y1, punkt.y()));
        QVERIFY(nah(k[1].x1, punkt.x()) && nah(k[1].y1, punkt.y() - 0.02) && nah(k[1].y2, punkt.y() + 0.02));
        // The CI x DV diagram leaves the outside count alone.
        QCOMPARE(ZahlAusserhalb, 0);  // counts nothing
    }

    void cidvOhneKreuz()
    {
        Umgebung u = umgebung();
        // No wing has both a class and a shift: 001 has an HI row without an index, 002 no shift,
        // and 003 no CI index. So no cross is drawn.
        u.ciZeilen = {ciZeile(1, "2,00", "12,0"), ciZeile(2, "2,10", "13,0"), QStringLiteral("003")};
        u.hidvZeilen = {QStringLiteral("001"), hidvZeile(2, "0,850", "17,0"), hidvZeile(3, "0,850", "17,0", "+1,0")};
        auto z = cidvZiel();
        ZeichneCIDV(*z, u);
        QVERIFY(linien(*z, Rot).isEmpty());
        QVERIFY(linien(*z, Blau).isEmpty());
        // Everything else: grid, axes, labels, titles, both boundary lines.
        QCOMPARE(linien(*z, Gitterfarbe).size(), 6 + 8);
        for (const char* t : {"0.7", "1.0", "9.0", "+4", "-3", " 0", "-4", "T-CI", "T-DV"})
            QVERIFY2(text(*z, QLatin1String(t)), t);
        QVERIFY(nah(text(*z, QStringLiteral("0.7"))->y1, -0.03));
        QVERIFY(nah(text(*z, QStringLiteral("-4"))->x1, -1.4) && nah(text(*z, QStringLiteral("-4"))->y1, 0.03));
        QVERIFY(finde(*z, Schwarz, 0, 0.5, 29, 0.5));
        const float gx = Kurvenrechnung::grenzeCI("2,00");
        QVERIFY(finde(*z, Schwarz, gx, 0, gx, 1));
        // The DV title is printed exactly once.
        QCOMPARE(texteAnzahl(*z, QStringLiteral("T-DV")), 1);
    }

    // Imported lists of different lengths (CI 001, 002, 003; HI 002, 003): each cross pairs a
    // wing's class with its own shift; wing 001 has no shift row and no cross.
    void cidvPaartNachFluegelnummer()
    {
        Umgebung u = umgebung();
        // Wing 2 (class 14, +1,0) gives (13, 0.625) and wing 3 (class 16, -1,0) gives (15, 0.375).
        // Pairing by position would put wing 1's class with wing 2's shift.
        u.ciZeilen = {ciZeile(1, "2,00", "12,0"), ciZeile(2, "2,10", "14,0"), ciZeile(3, "2,20", "16,0")};
        u.hidvZeilen = {hidvZeile(2, "0,850", "17,0", "+1,0"), hidvZeile(3, "0,850", "17,0", "-1,0")};
        auto z = cidvZiel();
        ZeichneCIDV(*z, u);
        QList<QPointF> mitten;
        // A cross's horizontal stroke has equal y at both ends; its midpoint is the cross centre.
        for (const Eintrag& e : linien(*z, Blau) + linien(*z, Rot))
            if (nah(e.y1, e.y2))  // the horizontal stroke of a cross
                mitten << QPointF((e.x1 + e.x2) / 2, e.y1);
        QCOMPARE(mitten.size(), 2);
        for (const QPointF& p : {QPointF(13, 0.625), QPointF(15, 0.375)})
            QVERIFY2(std::any_of(mitten.begin(), mitten.end(),
                                 [&](const QPointF& m) { return nah(m.x(), p.x()) && nah(m.y(), p.y()); }),
                     qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    }

    void cidvBreiten_data()
    {
        flaechenSpalten();
        QTest::addColumn<int>("achse");
        QTest::addColumn<int>("innen");
        QTest::addColumn<int>("aussen");
        // Only two surfaces here; the CI x DV test has no exactly-1.0 row.
        flaechenZeile(0) << 2 << 4 << 8;
        flaechenZeile(1) << 1 << 2 << 2;
    }
    void cidvBreiten()
    {
        QFETCH(bool, drucker);
        QFETCH(float, massstab);
        QFETCH(int, achse);
        QFETCH(int, innen);
        QFETCH(int, aussen);
        Umgebung u = umgebungAuf(drucker, massstab);
        u.opt.dv = 1;
        // Wing 1 (class 20, +1,0) is drawn red and wing 2 (class 12, -1,5) blue with dv 1, so the
        // last cross is inside.
        u.ciZeilen = {ciZeile(1, "2,00", "20,0"), ciZeile(2, "2,00", "12,0")};
        u.hidvZeilen = {hidvZeile(1, "0,850", "17,0", "+1,0"), hidvZeile(2, "0,850", "17,0", "-1,5")};
        auto z = cidvZiel();
        ZeichneCIDV(*z, u);
        QCOMPARE(finde(*z, Schwarz, 0, 0, 30.5, 0)->breite, achse);
        QCOMPARE(finde(*z, Schwarz, 5, 0, 5, -0.03)->breite, achse);
        QCOMPARE(finde(*z, Gitterfarbe, 0, 0.25, 29, 0.25)->breite, achse);
        QCOMPARE(finde(*z, Schwarz, 0, 0.5, 29, 0.5)->breite, achse);
        QCOMPARE(finde(*z, Gitterfarbe, 25, 1, 25, 0)->breite, 2);
        QCOMPARE(linien(*z, Rot).first().breite, aussen);
        QCOMPARE(linien(*z, Blau).first().breite, innen);
        // Both rows expect 4, so the printer object's width does not follow the screen widths.
        QCOMPARE(Drucker::DrawWidth(), 4);  // the last cross was inside
        QCOMPARE(text(*z, QStringLiteral("+4"))->groesse, double(8 * massstab));
    }

private:
    // Counts exact matches among all recorded texts.
    static int texteAnzahl(const Aufnahmeziel& z, const QString& t) { return z.texte().count(t); }
};

// Builds main for TestKurven; the moc include supplies the slots' meta-object code.
ALARIX_TEST_MAIN(TestKurven)
#include "tst_kurven.moc"
