// Pointing at a wing's cross on the second curve panel and on the correlation diagram: the two
// hit tests as plain functions, and the real main window under QTest mouse moves.
#include "tests/common/Testumgebung.h"

#include "charts/Kurvenrechnung.h"
#include "main/Ansicht.h"
#include "main/Fluegelsuche.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"

#include <QLabel>
#include <QListWidget>

using namespace Haupt;
using Fluegelrechnung::Woerter;

namespace {
const Woerter deutsch{QStringLiteral("CI"), QStringLiteral("HI"), QStringLiteral("DV"), QStringLiteral("Klasse")};
const Woerter franzoesisch{QStringLiteral("IC"), QStringLiteral("IH"), QStringLiteral("DD"), QStringLiteral("Classe")};

// Builds a CI list row: the number zero-padded to three digits, a fixed CI value, then the class
// word and the class. For example, ciZeile(1, "12.3") gives "001  CI=2.40  Klasse 12.3".
QString ciZeile(int nr, const QString& klasse, const Woerter& w = deutsch)
{
    return QStringLiteral("%1  %2=2.40  %3 %4").arg(nr, 3, 10, QLatin1Char('0')).arg(w.ci, w.klasse, klasse);
}

// Builds an HI list row. For example, hiZeile(1, "0.845", "+1.2") gives "001  HI=0.845  Klasse
// 17.0   DV=+1.2". A null dv leaves the shift part off, which is how a row without a shift is
// made.
QString hiZeile(int nr, const QString& hi, const QString& dv, const Woerter& w = deutsch)
{
    const QString kopf = QStringLiteral("%1  %2=%3  %4 17.0").arg(nr, 3, 10, QLatin1Char('0')).arg(w.hi, hi, w.klasse);
    return dv.isNull() ? kopf : kopf + QStringLiteral("   ") + w.dv + u'=' + dv;
}

// Empties both lists and their wings through the test environment, then puts the CI rows into list
// 0 and the HI/DV rows into list 1.
void fuelle(HG& hg, const QStringList& ci, const QStringList& hidv)
{
    Testumgebung::listenUndFluegelLeeren({0, 1});
    for (int nr : {0, 1}) {
        // The blocker stops the list's signals while rows are added, so filling does not fire the
        // window's selection handlers before the test moves the pointer.
        const QSignalBlocker sperre(hg.Liste(nr));
        hg.Liste(nr)->addItems(nr == 0 ? ci : hidv);
    }
}

// The device point of (x, y) of a box, in its own widget coordinates.
QPoint geraetepunkt(Bildfeld* box, double x, double y)
{
    // QPointF::toPoint rounds each pixel coordinate to the nearest integer, so the point can be up
    // to half a pixel off the exact chart position.
    return box->contentsRect().topLeft() + QPointF(box->zuPixelX(x), box->zuPixelY(y)).toPoint();
}
}

class TestFluegelsuche : public QObject {
    Q_OBJECT

private slots:
    // Every test below drives the shared main window, so the run stops here if it is not shown.
    void initTestCase() { QVERIFY(Testumgebung::hauptfensterGezeigt().isVisible()); }

    // Puts the state the hit tests read back to a known start before each test. The C locale gives
    // '.' decimals, table 0 gives the German label text, and mode 1 is set. Both wing labels are
    // hidden and the hint line is emptied, so a test that expects them hidden or empty does not
    // pass on leftovers from the test before.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        Texte::SprachtabelleFuellen(0);
        Naht::alleZuruecksetzen();
        StartFertig = true;
        MerkmaleNurErgebnis = false;
        Betriebsart = 1;
        HG& hg = HG::Form();
        for (int nr : {0, 1})
            hg.lab_Flügelnummer(nr)->hide();
        hg.lab_H->clear();
    }

    void kurve1_data();
    void kurve1();
    void kurve1Randverschiebung_data();
    void kurve1Randverschiebung();
    void diagram_data();
    void diagram();
    void niedrigsteNummerGewinnt();
    void jedeSpracheUndKomma();
    void uebergangeneZeilen();
    void ungleicheListen_data();
    void ungleicheListen();
    void hauptfensterKurve1();
    void hauptfensterDiagram();
    void leereListenLassenEtikett();
    void eingelesenerFluegelMitLuecke();
};

// All rows test the one wing with class 12.3 and shift +1.2, whose cross is hit at x 11.3, y 0.65.
// One step beside on either axis still hits and two steps miss. A y at the very top or bottom of
// the panel also hits. The last two rows fix where the boundary falls when x is halfway between
// steps.
void TestFluegelsuche::kurve1_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("treffer");
    QTest::newRow("Mitte") << 11.3f << 0.65f << true;
    QTest::newRow("eins tiefer") << 11.2f << 0.632f << true;
    QTest::newRow("eins hoeher") << 11.4f << 0.668f << true;
    QTest::newRow("Klasse zwei rechts") << 11.5f << 0.65f << false;
    QTest::newRow("Klasse zwei links") << 11.1f << 0.65f << false;
    QTest::newRow("Verschiebung zwei tiefer") << 11.3f << 0.62f << false;
    QTest::newRow("Verschiebung zwei hoeher") << 11.3f << 0.68f << false;
    QTest::newRow("oberer Rand") << 11.3f << 0.99f << true;
    QTest::newRow("unterer Rand") << 11.3f << 0.01f << true;
    QTest::newRow("11.45 rundet auf 11.5") << 11.45f << 0.65f << false;
    QTest::newRow("11.35 rundet auf 11.4") << 11.35f << 0.65f << true;
}

void TestFluegelsuche::kurve1()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, treffer);
    const QStringList ci = {ciZeile(1, QStringLiteral("12.3"))};
    const QStringList hi = {hiZeile(1, QStringLiteral("0.845"), QStringLiteral("+1.2"))};
    // A hit returns the row index of the wing, here 0, and a miss returns -1.
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, x, y, deutsch), treffer ? 0 : -1);
}

// With shift -2.0 and the pointer at the top edge (x 11.3, y 0.99), classes one step either side
// of 12.3 still hit, but 12.5, two steps away, misses.
void TestFluegelsuche::kurve1Randverschiebung_data()
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<bool>("treffer");
    QTest::newRow("12.2") << QStringLiteral("12.2") << true;
    QTest::newRow("12.4") << QStringLiteral("12.4") << true;
    QTest::newRow("12.5") << QStringLiteral("12.5") << false;
}

void TestFluegelsuche::kurve1Randverschiebung()
{
    QFETCH(QString, klasse);
    QFETCH(bool, treffer);
    const QStringList ci = {ciZeile(1, klasse)};
    const QStringList hi = {hiZeile(1, QStringLiteral("0.845"), QStringLiteral("-2.0"))};
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, 11.3f, 0.99f, deutsch), treffer ? 0 : -1);
}

// One wing with HI 0.800 and shift +0.0, whose cross is hit at x 6.0, y 0.375. The x band is
// narrower than 5.93 to 6.07. The y band reaches further above the centre (0.3805 hits) than below
// it (0.3712 misses). The last row shows that an HI under 0.5 is never found, even at the x of
// -1.0 such a value would map to.
void TestFluegelsuche::diagram_data()
{
    QTest::addColumn<QString>("hi");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("treffer");
    const QString hi = QStringLiteral("0.800");
    QTest::newRow("Mitte") << hi << 6.0f << 0.375f << true;
    QTest::newRow("links unten") << hi << 5.95f << 0.372f << true;
    QTest::newRow("zu weit rechts") << hi << 6.07f << 0.375f << false;
    QTest::newRow("zu weit links") << hi << 5.93f << 0.375f << false;
    QTest::newRow("zu tief") << hi << 6.0f << 0.3712f << false;
    QTest::newRow("gerade noch hoch genug") << hi << 6.0f << 0.3805f << true;
    QTest::newRow("zu hoch") << hi << 6.0f << 0.3807f << false;
    QTest::newRow("unterer Rand") << hi << 6.0f << 0.005f << true;
    QTest::newRow("oberer Rand") << hi << 6.0f << 0.9f << true;
    QTest::newRow("HI unter 0.5 nie") << QStringLiteral("0.450") << -1.0f << 0.375f << false;
}

void TestFluegelsuche::diagram()
{
    QFETCH(QString, hi);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, treffer);
    // The diagram test reads only the HI/DV list, so no CI rows are built here.
    const QStringList hidv = {hiZeile(1, hi, QStringLiteral("+0.0"))};
    QCOMPARE(Fluegelsuche::trefferDiagram(hidv, x, y, deutsch), treffer ? 0 : -1);
}

// Wings 3 and 6 carry the same class, HI and shift, so their crosses coincide. The other wings
// (class 20.0, HI 0.950) lie far away. Both hit tests return index 2, the first matching row, and
// the window labels wing 003, not 006.
void TestFluegelsuche::niedrigsteNummerGewinnt()
{
    QStringList ci, hi;
    for (int i = 1; i <= 6; ++i) {
        const bool gleich = i == 3 || i == 6;
        ci << ciZeile(i, gleich ? QStringLiteral("12.3") : QStringLiteral("20.0"));
        hi << hiZeile(i, gleich ? QStringLiteral("0.800") : QStringLiteral("0.950"), QStringLiteral("+1.2"));
    }
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, 11.3f, 0.65f, deutsch), 2);
    QCOMPARE(Fluegelsuche::trefferDiagram(hi, 6.0f, 0.005f, deutsch), 2);

    HG& hg = HG::Form();
    fuelle(hg, ci, hi);
    Kurve1_MouseMove(0, 0, 11.3f, 0.65f);
    QCOMPARE(hg.lab_Flügelnummer(0)->text(), QStringLiteral("Flügel 003"));
}

void TestFluegelsuche::jedeSpracheUndKomma()
{
    // Every number uses a decimal comma. Read with the French words, the hits and misses are the
    // same as for the German rows with dots.
    const QStringList ci = {ciZeile(1, QStringLiteral("12,3"), franzoesisch)};
    const QStringList hi = {hiZeile(1, QStringLiteral("0,800"), QStringLiteral("+1,2"), franzoesisch)};
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, 11.3f, 0.65f, franzoesisch), 0);
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, 11.5f, 0.65f, franzoesisch), -1);
    QCOMPARE(Fluegelsuche::trefferDiagram(hi, 6.0f, 0.005f, franzoesisch), 0);
    // French rows read with the German words have no shift word: passed over.
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, 11.3f, 0.65f, deutsch), -1);
    QCOMPARE(Fluegelsuche::trefferDiagram(hi, 6.0f, 0.005f, deutsch), -1);
}

void TestFluegelsuche::uebergangeneZeilen()
{
    // Mode 0 rows (the number alone), an unreadable shift, then a real wing.
    const QStringList ci = {ciZeile(1, QStringLiteral("12.3")), ciZeile(2, QStringLiteral("12.3")),
                            ciZeile(3, QStringLiteral("12.3"))};
    const QStringList hi = {QStringLiteral("001"), hiZeile(2, QStringLiteral("0.800"), QStringLiteral("abc")),
                            hiZeile(3, QStringLiteral("0.800"), QStringLiteral("+1.2"))};
    // Row "001" carries no words and row 2 has the shift "abc", so both are passed over and the
    // first hit is index 2 (wing 003). The diagram skips the same rows.
    QCOMPARE(Fluegelsuche::trefferKurve1(ci, hi, 11.3f, 0.65f, deutsch), 2);
    QCOMPARE(Fluegelsuche::trefferDiagram(hi, 6.0f, 0.005f, deutsch), 2);
    const QStringList nurNummern = {QStringLiteral("001"), QStringLiteral("002")};
    // Lists that hold only wing numbers never produce a hit, even at the edge positions that hit
    // above.
    QCOMPARE(Fluegelsuche::trefferKurve1(nurNummern, nurNummern, 11.3f, 0.99f, deutsch), -1);
    QCOMPARE(Fluegelsuche::trefferDiagram(nurNummern, 6.0f, 0.005f, deutsch), -1);
}

// Imported lists of different lengths: CI rows 001, 002, 003 and HI rows 002, 003, 004. Each
// wing is paired with its own row of the other list, never with the row at the same place.
void TestFluegelsuche::ungleicheListen_data()
{
    QTest::addColumn<bool>("diagram");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("etikett");  // empty: hidden
    QTest::addColumn<int>("zeile0");
    QTest::addColumn<int>("zeile1");
    // Wing 002's diagram cross lies at the correlation y of its shift +1.2. Raising it by half a
    // percent stays inside the band, just as 0.375 × 1.005 ≈ 0.3769 does in diagram_data. The x
    // values follow the HI as in diagram_data: 0.800 maps to 6.0 and 0.900 to 8.0.
    const float y002 = Kurvenrechnung::korrelationY(1.2f) * 1.005f;
    // Wing 002 is row 1 of the CI list but row 0 of the HI list, so the expected current rows
    // differ. Wing 001 has no HI row and is not found on curve 1. Wing 004, found on the diagram,
    // leaves the CI list with no current row (-1).
    QTest::newRow("Kurve1, Flügel 002") << false << 13.3f << 0.65f << "Flügel 002" << 1 << 0;
    QTest::newRow("Kurve1, Flügel 003") << false << 15.3f << 0.25f << "Flügel 003" << 2 << 1;
    QTest::newRow("Kurve1, Flügel 001 ohne Partner") << false << 11.3f << 0.65f << "" << -1 << -1;
    QTest::newRow("Diagram, Flügel 002") << true << 6.0f << y002 << "Flügel 002" << 1 << 0;
    QTest::newRow("Diagram, Flügel 004 ohne Partner")
        << true << 8.0f << Kurvenrechnung::korrelationY(0.5f) * 1.005f << "Flügel 004" << -1 << 2;
}

void TestFluegelsuche::ungleicheListen()
{
    QFETCH(bool, diagram);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QString, etikett);
    QFETCH(int, zeile0);
    QFETCH(int, zeile1);
    HG& hg = HG::Form();
    fuelle(hg, {ciZeile(1, QStringLiteral("12.3")), ciZeile(2, QStringLiteral("14.3")), ciZeile(3, QStringLiteral("16.3"))},
           {hiZeile(2, QStringLiteral("0.800"), QStringLiteral("+1.2")),
            hiZeile(3, QStringLiteral("0.850"), QStringLiteral("-2.0")),
            hiZeile(4, QStringLiteral("0.900"), QStringLiteral("+0.5"))});
    if (diagram)
        Diagram_MouseMove(0, 0, x, y);
    else
        Kurve1_MouseMove(0, 0, x, y);
    // The curve-1 hit uses label 0 and the diagram hit uses label 1. Only the label of the panel
    // that was moved over is checked.
    const QLabel* l = hg.lab_Flügelnummer(diagram ? 1 : 0);
    QCOMPARE(l->isHidden(), etikett.isEmpty());
    if (!etikett.isEmpty())
        QCOMPARE(l->text(), etikett);
    QCOMPARE(hg.Liste(0)->currentRow(), zeile0);
    QCOMPARE(hg.Liste(1)->currentRow(), zeile1);
}

// Five wings with classes 11.3 to 15.3, each with shift +1.2, are reached through real mouse moves
// on the widget rather than through the move handler.
void TestFluegelsuche::hauptfensterKurve1()
{
    HG& hg = HG::Form();
    QStringList ci, hi;
    for (int i = 1; i <= 5; ++i) {
        ci << ciZeile(i, QString::number(10 + i) + QStringLiteral(".3"));
        hi << hiZeile(i, QStringLiteral("0.800"), QStringLiteral("+1.2"));
    }
    fuelle(hg, ci, hi);
    // The curves view must be showing so that the panel is visible, as checked next.
    AnsichtEinstellen(QStringLiteral("Kurven"));
    QVERIFY(!hg.Kurve1->isHidden());
    hg.lab_H->clear();
    // Wing 4: class 14.3 at x 13.3, shift +1.2 at y 0.65.
    Bildfeld* box = hg.Kurve1;
    QTest::mouseMove(box, geraetepunkt(box, 13.3, 0.65));
    QLabel* etikett = hg.lab_Flügelnummer(0);
    QVERIFY(!etikett->isHidden());
    QCOMPARE(etikett->text(), QStringLiteral("Flügel 004"));
    // The label has a pale-yellow background and lets mouse events pass through, so it does not
    // take the moves meant for the panel beneath it.
    QCOMPARE(etikett->palette().color(QPalette::Window), QColor(255, 255, 128));
    QVERIFY(etikett->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The label's top-left corner is expected at the pointer, mapped into the label's parent,
    // within two pixels.
    const QPoint erwartet = box->mapTo(etikett->parentWidget(), geraetepunkt(box, 13.3, 0.65));
    QVERIFY2((etikett->pos() - erwartet).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(etikett->pos().x()).arg(etikett->pos().y())));
    QCOMPARE(hg.Liste(0)->currentRow(), 3);
    QCOMPARE(hg.Liste(1)->currentRow(), 3);
    // A hit on curve 1 puts hint 12 into the hint line after five spaces.
    QCOMPARE(hg.lab_H->text(), QStringLiteral("     ") + HinweisText(12));

    // The same wing again, then empty space: hidden, rows stay selected.
    QTest::mouseMove(box, geraetepunkt(box, 13.31, 0.651));
    QCOMPARE(hg.Liste(0)->currentRow(), 3);
    QTest::mouseMove(box, geraetepunkt(box, 30.0, 0.4));
    QVERIFY(etikett->isHidden());
    QCOMPARE(hg.Liste(0)->currentRow(), 3);
    QCOMPARE(hg.Liste(1)->currentRow(), 3);
}

// Wing 1 (HI 0.950) lies away from x 6.0. Wing 2 (HI 0.800, shift +0.0) has its cross at y 0.375,
// so 0.376 is inside its band.
void TestFluegelsuche::hauptfensterDiagram()
{
    HG& hg = HG::Form();
    fuelle(hg, {ciZeile(1, QStringLiteral("12.3")), ciZeile(2, QStringLiteral("12.3"))},
           {hiZeile(1, QStringLiteral("0.950"), QStringLiteral("-1.0")),
            hiZeile(2, QStringLiteral("0.800"), QStringLiteral("+0.0"))});
    AnsichtEinstellen(QStringLiteral("Korrel"));
    QVERIFY(!hg.Diagram->isHidden());
    Bildfeld* box = hg.Diagram;
    const QPoint p = geraetepunkt(box, 6.0, 0.376);
    QTest::mouseMove(box, p);
    QLabel* etikett = hg.lab_Flügelnummer(1);
    QVERIFY(!etikett->isHidden());
    QCOMPARE(etikett->text(), QStringLiteral("Flügel 002"));
    const QPoint erwartet = box->mapTo(etikett->parentWidget(), p);
    QVERIFY((etikett->pos() - erwartet).manhattanLength() <= 2);
    QCOMPARE(hg.Liste(0)->currentRow(), 1);
    QCOMPARE(hg.Liste(1)->currentRow(), 1);
    QTest::mouseMove(box, geraetepunkt(box, 15.0, 0.5));
    QVERIFY(etikett->isHidden());
    QCOMPARE(hg.Liste(1)->currentRow(), 1);

    // In English the label reads "Wing".
    Texte::SprachtabelleFuellen(1);
    // The rows are rebuilt with the words of the language now set, so the hit test can still parse
    // them after switching to table 1.
    fuelle(hg, {ciZeile(1, QStringLiteral("12.3"), Woerter::aktuelle())},
           {hiZeile(1, QStringLiteral("0.800"), QStringLiteral("+0.0"), Woerter::aktuelle())});
    QTest::mouseMove(box, p);
    QCOMPARE(etikett->text(), QStringLiteral("Wing 001"));
}

void TestFluegelsuche::leereListenLassenEtikett()
{
    HG& hg = HG::Form();
    // Both labels are first shown by hits on both panels.
    fuelle(hg, {ciZeile(1, QStringLiteral("12.3"))}, {hiZeile(1, QStringLiteral("0.800"), QStringLiteral("+1.2"))});
    Kurve1_MouseMove(0, 0, 11.3f, 0.65f);
    Diagram_MouseMove(0, 0, 6.0f, 0.005f);
    QVERIFY(!hg.lab_Flügelnummer(0)->isHidden());
    QVERIFY(!hg.lab_Flügelnummer(1)->isHidden());
    // After the lists are emptied, moves over empty space leave both labels showing.
    fuelle(hg, {}, {});
    Kurve1_MouseMove(0, 0, 30.0f, 0.4f);
    Diagram_MouseMove(0, 0, 15.0f, 0.5f);
    QVERIFY(!hg.lab_Flügelnummer(0)->isHidden());
    QVERIFY(!hg.lab_Flügelnummer(1)->isHidden());
}

void TestFluegelsuche::eingelesenerFluegelMitLuecke()
{
    // Imported wings "001" and "003": the second row names wing 003. An imported examination
    // shows no hint, but the row is still selected.
    HG& hg = HG::Form();
    // Marks the examination as imported, which suppresses the hint checked at the end.
    MerkmaleNurErgebnis = true;
    fuelle(hg, {ciZeile(1, QStringLiteral("20.0")), ciZeile(3, QStringLiteral("12.3"))},
           {hiZeile(1, QStringLiteral("0.950"), QStringLiteral("+1.2")),
            hiZeile(3, QStringLiteral("0.800"), QStringLiteral("+1.2"))});
    Kurve1_MouseMove(0, 0, 11.3f, 0.65f);
    // The label takes the number written in the row (003), not the row position. The current row
    // is the row's index, 1, in both lists.
    QCOMPARE(hg.lab_Flügelnummer(0)->text(), QStringLiteral("Flügel 003"));
    QCOMPARE(hg.Liste(0)->currentRow(), 1);
    QCOMPARE(hg.Liste(1)->currentRow(), 1);
    QVERIFY(hg.lab_H->text().isEmpty());
}

ALARIX_TEST_MAIN(TestFluegelsuche)
#include "tst_fluegelsuche.moc"
