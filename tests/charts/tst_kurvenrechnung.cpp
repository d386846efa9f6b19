// What the charts compute from the wing lists and the settings: class reading, counts, means and
// their text, the bold rule, boundary positions, the diagram coordinates and the race area.
#include "../common/Testumgebung.h"

#include "charts/Kurvenrechnung.h"
#include "main/Fluegelrechnung.h"
#include "main/texts/Texte.h"

#include <QLocale>

#include <cmath>

using namespace Kurvenrechnung;

namespace {
// Wing lines written as the lists write them (number, index, class word and class).
QString ciZeile(int nr, const QString& ci, const QString& klasse, const QString& wortCI = QStringLiteral("CI"),
                const QString& wortKlasse = QStringLiteral("Klasse"))
{
    // Pads the number to three digits and fills the other four fields in one arg call, so
    // ciZeile(7, "2,00", "30.9") gives "007  CI=2,00  Klasse 30.9"; the word parameters let a row
    // write the words of another language.
    return QStringLiteral("%1  %2=%3  %4 %5").arg(nr, 3, 10, QLatin1Char('0')).arg(wortCI, ci, wortKlasse, klasse);
}

// hidvZeile(3, "0,900", "7.5", "+0,5") gives "003  HI=0,900  Klasse 7.5   DV=+0,5"; an empty dv
// leaves the DV field out, which the tests use for lines with no shift.
QString hidvZeile(int nr, const QString& hi, const QString& klasse, const QString& dv = QString())
{
    QString z = QStringLiteral("%1  HI=%2  Klasse %3").arg(nr, 3, 10, QLatin1Char('0')).arg(hi, klasse);
    if (!dv.isEmpty())
        z += QStringLiteral("   DV=") + dv;
    return z;
}

// A measured wing (points 1 to 8 in picture pixels) laid out for a cubital index, a Hantel index
// and a shift: 5-6 across and 6-7 up give the CI, 3-4 the HI, the feet of 4 and 8 on the line
// 1-2 the shift.
Fluegelrechnung::Punkte fluegel(double ci, double hi, double dv)
{
    Fluegelrechnung::Punkte p;
    // 5-6 is ci * 100 long and 6-7 is 100, so their ratio is ci; with ci 2.35 the two sides are
    // 235 and 100, and d57 is about 255.4.
    const double d57 = std::hypot(ci * 100, 100);
    p.setze(5, 0, 0);
    p.setze(6, float(ci * 100), 0);
    p.setze(7, float(ci * 100), 100);
    p.setze(4, 400, 300);
    // Point 3 sits d57 / hi left of point 4, so d57 over the 3-4 length equals hi; hi 0.85 with
    // the d57 above puts it about 300.5 pixels from point 4.
    p.setze(3, float(400 - d57 / hi), 300);
    p.setze(1, 0, 500);
    p.setze(2, 1000, 500);
    const double faktor = 2.5 * 47.2 / (1.5 * 47.2 + 10);  // point 8 lies 10 pixels off the line
    p.setze(8, float(400 + dv * 2.36 / faktor), 490);
    return p;
}

void setzeSprache(const QString& sprache)
{
    // Only "en" selects English and with it the decimal point; any other code falls back to German
    // and the comma.
    QLocale::setDefault(QLocale(sprache == QLatin1String("en") ? QLocale::English : QLocale::German));
}
}  // namespace

// Checks the chart calculations against list lines in the shape the lists write, comparing counts,
// means, texts and diagram coordinates with hand-worked values.
class TestKurvenrechnung : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function; mittelwertText and fluegelzeilenRundreise change the default
    // locale, and the other rows expect the German comma.
    void init() { QLocale::setDefault(QLocale(QLocale::German)); }

    // ---- reading list lines ----------------------------------------------------------------

    void ganzeKlasse_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<double>("klasse");
        // The rows expect the number after the word cut to its whole part (15.9 gives 15) under
        // either separator, and 0 when the word is absent, empty or of another language.
        QTest::newRow("point") << "001  CI=2,35  Klasse 15.0" << "Klasse" << 15.0;
        QTest::newRow("comma stops") << "001  CI=2,35  Klasse 15,0" << "Klasse" << 15.0;
        QTest::newRow("cut, not rounded") << "001  CI=2,35  Klasse 15.9" << "Klasse" << 15.0;
        QTest::newRow("zero") << "001  CI=0,60  Klasse 0.0" << "Klasse" << 0.0;
        QTest::newRow("number alone") << "001" << "Klasse" << 0.0;
        // Eleven digits exceed an int; the row expects them kept as a double.
        QTest::newRow("huge, no overflow") << "001  Klasse 99999999999" << "Klasse" << 99999999999.0;
        // The DV field after the class must not spill into it: 18,3 still gives 18.
        QTest::newRow("shift after, comma") << "001  HI=0,812  Klasse 18,3   DV=+1,2" << "Klasse" << 18.0;
        QTest::newRow("shift after, point, English") << "001  HI=0.812  Class 18.3   DS=+1.2" << "Class" << 18.0;
        // The line starts with a number and holds a later class, yet an empty word must find
        // neither.
        QTest::newRow("empty word matches nothing") << "15.0 Klasse 3.0" << "" << 0.0;
        QTest::newRow("word of another language") << "001  IC=2,35  Classe 15,0" << "Klasse" << 0.0;
    }
    void ganzeKlasse()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, wort);
        QFETCH(double, klasse);
        // An exact compare of doubles is enough here, since every expected class is a whole
        // number.
        QCOMPARE(Kurvenrechnung::ganzeKlasse(zeile, wort), klasse);
    }

    void festeFelder_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<double>("wert");
        // zahlNach reads exactly n characters after the word: "0,812" is five and "-1,5" is four.
        QTest::newRow("HI five characters") << "001  HI=0,812  Klasse 17,2" << "HI=" << 5 << true << 0.812;
        QTest::newRow("DV four characters") << "001  HI=0,812  Klasse 17,2   DV=-1,5" << "DV=" << 4 << true << -1.5;
        // The four characters of "+10,5" are "+10,", so the row expects 10 rather than 10.5.
        QTest::newRow("two-digit shift cut") << "001  HI=0,812  Klasse 17,2   DV=+10,5" << "DV=" << 4 << true << 10.0;
        QTest::newRow("at the end") << "001  DV=+1" << "DV=" << 4 << true << 1.0;
        // With n 5 after "Klasse" the field is " 15,0", blank included.
        QTest::newRow("class with its blank") << "001  CI=2,00  Klasse 15,0" << "Klasse" << 5 << true << 15.0;
        QTest::newRow("missing word") << "001  HI=0,812  Klasse 17,2" << "DV=" << 4 << false << 0.0;
        // Text that is not a plain decimal, "nan" included, gives no value rather than NaN or a
        // partial number.
        QTest::newRow("nan refused") << "001  HI=nan    Klasse 17,2" << "HI=" << 5 << false << 0.0;
        QTest::newRow("junk refused") << "001  HI=0,8x2  Klasse 17,2" << "HI=" << 5 << false << 0.0;
    }
    void festeFelder()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, wort);
        QFETCH(int, n);
        QFETCH(bool, gelesen);
        QFETCH(double, wert);
        const auto v = zahlNach(zeile, wort, n);
        QCOMPARE(v.has_value(), gelesen);
        // The value is only looked at when one was read; a refused field leaves the optional
        // empty.
        if (gelesen)
            QCOMPARE(*v, wert);
    }

    // ---- lines as the measuring writes them -------------------------------------------------

    // Lines written by the wing evaluation in any language and under either decimal separator
    // give back, through the chart readers, the values they were written with (to the precision
    // they are written in), also when read under the other separator.
    void fluegelzeilenRundreise_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("kommaSchreiben");
        QTest::addColumn<bool>("kommaLesen");
        // Three language indexes, two write separators and two read separators give twelve rows; l
        // is both the label index and the argument to SprachtabelleFuellen.
        const char* sprachen[] = {"de", "en", "fr"};
        for (int l = 0; l < 3; ++l)
            for (bool schreiben : {true, false})
                for (bool lesen : {true, false})
                    QTest::addRow("%s, written with %s, read with %s", sprachen[l], schreiben ? "comma" : "point",
                                  lesen ? "comma" : "point")
                        << l << schreiben << lesen;
    }
    void fluegelzeilenRundreise()
    {
        QFETCH(int, sprache);
        QFETCH(bool, kommaSchreiben);
        QFETCH(bool, kommaLesen);
        Texte::SprachtabelleFuellen(sprache);
        const auto woerter = Fluegelrechnung::Woerter::aktuelle();
        // German stands for the comma and English for the point, matching the row flags.
        auto gebietsschema = [](bool komma) { return QLocale(komma ? QLocale::German : QLocale::English); };

        // Each entry holds the ci, hi and dv for fluegel; the shifts are positive, negative and
        // zero.
        const double wings[][3] = {{2.35, 0.85, 1.5}, {1.8, 0.92, -2.3}, {3.1, 0.78, 0.0}};
        for (const auto& w : wings) {
            const Fluegelrechnung::Punkte p = fluegel(w[0], w[1], w[2]);
            const auto ci = Fluegelrechnung::cubitalindex(p);
            const auto hi = Fluegelrechnung::hantelindex(p);
            const auto dv = Fluegelrechnung::verschiebung(p, 1, 0);
            // The expected values come from the laid-out points through Fluegelrechnung, not from
            // the table, so the checks compare the reading against the writing.
            QVERIFY(ci && hi && dv);
            const float ciKlasse = Fluegelrechnung::ciKlasse(*ci);
            const float hiKlasse = Fluegelrechnung::hiKlasse(*hi);
            // Keeps both classes away from the curve ends, so each wing can be expected in exactly
            // one counted class.
            QVERIFY(ciKlasse > 1 && ciKlasse < 30 && hiKlasse > 7 && hiKlasse < 37);

            // The line is written under one locale and the default is then switched, so the
            // readers must accept the other separator.
            QLocale::setDefault(gebietsschema(kommaSchreiben));
            const auto z = Fluegelrechnung::fluegelZeilen(QStringLiteral("001"), p, 1, 1, 0, woerter);
            QLocale::setDefault(gebietsschema(kommaLesen));
            const QString info = z.ci + QStringLiteral(" | ") + z.hidv;

            // The whole classes of the curves: the class as written with one decimal, cut.
            const Kurvenwerte wCI = ciKurve({z.ci}, Texte::sKlasse, Texte::sCI);
            const Kurvenwerte wHI = hiKurve({z.hidv}, Texte::sKlasse, Texte::sHI);
            // The class is written with one decimal and read back cut: ciKlasse 12.96 writes 13.0
            // and counts in 13, while 12.94 writes 12.9 and counts in 12.
            QVERIFY2(wCI.anzahl.value(int(std::round(ciKlasse * 10) / 10)) == 1, qPrintable(info));
            QVERIFY2(wHI.anzahl.value(int(std::round(hiKlasse * 10) / 10)) == 1, qPrintable(info));
            // The means: CI written with two decimals, HI with three.
            QVERIFY2(wCI.hatMittel && std::abs(wCI.mittel - *ci) <= 0.005 + 1e-9, qPrintable(info));
            QVERIFY2(wHI.hatMittel && std::abs(wHI.mittel - *hi) <= 0.0005 + 1e-9, qPrintable(info));
            // The correlation and CI x DV diagrams: HI, the shift with one decimal, the class.
            const auto pk = korrelationsPunkt(z.hidv, Texte::sHI, Texte::sDV);
            QVERIFY2(pk, qPrintable(info));
            // x is (HI - 0.5) * 20, so hi 0.85 gives 7; an HI written with three decimals may be
            // off by 0.0005, which becomes 0.01 after the factor 20.
            QVERIFY(std::abs(pk->x - (*hi - 0.5) * 20) <= 0.0005 * 20 + 1e-5);
            // y is compared with korrelationY of the unrounded shift; 0.01 covers the shift's
            // single written decimal.
            QVERIFY(std::abs(pk->y - korrelationY(*dv)) <= 0.01);
            const auto pc = cidvPunkt(z.ci, z.hidv, Texte::sKlasse, Texte::sDV);
            QVERIFY2(pc, qPrintable(info));
            // x is the CI class minus one, with the class read as written to one decimal, hence
            // 0.05.
            QVERIFY(std::abs(pc->x - (ciKlasse - 1)) <= 0.05 + 1e-5);
            // The cidv rows fit y = (dv + 4) / 8 (-1,5 gives 0.3125), so half a written decimal of
            // the shift becomes 0.05 / 8.
            QVERIFY(std::abs(pc->y - cidvY(*dv)) <= 0.05 / 8 + 1e-6);
        }
    }

    // ---- curves ----------------------------------------------------------------------------

    void ciZaehlung()
    {
        // Classes 1.2, 2.0, 2.9 and 30.9 count in 1, 2, 2 and 30; 0.0 leaves slot 0 at zero, 31.0
        // lies past the 31 slots, and the bare "006" gives nothing.
        const QStringList zeilen = {ciZeile(1, "1,10", "1.2"),  ciZeile(2, "1,20", "2.0"), ciZeile(3, "1,25", "2.9"),
                                    ciZeile(4, "0,60", "0.0"),  ciZeile(5, "9,50", "31.0"), QStringLiteral("006"),
                                    ciZeile(7, "2,00", "30.9")};
        const Kurvenwerte w = ciKurve(zeilen, QStringLiteral("Klasse"), QStringLiteral("CI"));
        QCOMPARE(w.anzahl.size(), 31);
        QCOMPARE(w.anzahl[1], 1);
        QCOMPARE(w.anzahl[2], 2);
        QCOMPARE(w.anzahl[30], 1);
        QCOMPARE(w.anzahl[0], 0);  // class 0.0 is not in the curve
        QCOMPARE(w.groessteAnzahl, 2);
        // maxAnzahl equals the largest count here; ohneMittel and hiZaehlung show it at 1 when
        // nothing raises the largest count.
        QCOMPARE(w.maxAnzahl, 2);
        // The mean takes every wing with a readable index, class 0.0 and 31.0 included.
        QVERIFY(w.hatMittel);
        QCOMPARE(w.kleinster, 0.60);
        QCOMPARE(w.groesster, 9.50);
        // Six readable indexes sum to 15.65, a mean of about 2.608, although only four wings were
        // counted.
        QVERIFY(qAbs(w.mittel - (1.10 + 1.20 + 1.25 + 0.60 + 9.50 + 2.00) / 6) < 1e-12);
    }

    void ohneMittel_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        // Each row leaves no mean: no line, lines without an index, a foreign word, or indexes
        // averaging exactly 0; maxAnzahl still comes out 1.
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("numbers alone") << QStringList{"001", "002"};
        QTest::newRow("other language") << QStringList{ciZeile(1, "2,00", "15,0", "IC", "Classe")};
        QTest::newRow("mean exactly 0") << QStringList{ciZeile(1, "0,00", "0.0")};
    }
    void ohneMittel()
    {
        QFETCH(QStringList, zeilen);
        const Kurvenwerte w = ciKurve(zeilen, QStringLiteral("Klasse"), QStringLiteral("CI"));
        QVERIFY(!w.hatMittel);
        QCOMPARE(w.maxAnzahl, 1);
    }

    void hiZaehlung()
    {
        // Classes 3.0 and 7.5 count in 3 and 7, 37.0 in the last of 38 slots and 38.0 nowhere; the
        // line "001" has no HI and stays out of the mean and the extremes.
        const QStringList zeilen = {QStringLiteral("001"), hidvZeile(2, "0,800", "3.0"), hidvZeile(3, "0,900", "7.5", "+0,5"),
                                    hidvZeile(4, "0,850", "37.0"), hidvZeile(5, "0,850", "38.0")};
        const Kurvenwerte w = hiKurve(zeilen, QStringLiteral("Klasse"), QStringLiteral("HI"));
        QCOMPARE(w.anzahl.size(), 38);
        QCOMPARE(w.anzahl[3], 1);   // counted ...
        QCOMPARE(w.anzahl[7], 1);
        QCOMPARE(w.anzahl[37], 1);
        QCOMPARE(w.groessteAnzahl, 1);  // ... but classes 1 to 6 never raise the maximum
        QVERIFY(w.hatMittel);
        QCOMPARE(w.kleinster, 0.8);
        QCOMPARE(w.groesster, 0.9);

        // A class-3 wing alone: in the mean, not in the curve.
        const Kurvenwerte nur3 = hiKurve({hidvZeile(1, "0,700", "3.0"), hidvZeile(2, "0,700", "3.0")},
                                         QStringLiteral("Klasse"), QStringLiteral("HI"));
        // Two class-3 wings make a count of 2 in slot 3, yet groessteAnzahl stays 0 and maxAnzahl
        // 1.
        QCOMPARE(nur3.groessteAnzahl, 0);
        QCOMPARE(nur3.maxAnzahl, 1);
        QVERIFY(nur3.hatMittel);
    }

    void mittelwertText_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("indizes");
        QTest::addColumn<QString>("text");
        // The text shows the mean with two decimals and the extremes with one, in the default
        // locale's separator: (1.80 + 2.15 + 3.10) / 3 = 2.35.
        QTest::newRow("de") << "de" << QStringList{"1,80", "2,15", "3,10"} << "2,35 (1,8-3,1)";
        QTest::newRow("en") << "en" << QStringList{"1.80", "2.15", "3.10"} << "2.35 (1.8-3.1)";
        // The mean 2.345 shows as 2,35 and the extreme 2.35 as 2,4, both rounded half away from
        // zero.
        QTest::newRow("half away from zero on the decimal value") << "de" << QStringList{"2,34", "2,35"}
                                                                  << "2,35 (2,3-2,4)";
        // A point index and a comma index in one list both read, giving a mean of 2.5.
        QTest::newRow("lists of the other separator still read") << "de" << QStringList{"2.00", "3,00"}
                                                                 << "2,50 (2,0-3,0)";
    }
    void mittelwertText()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, indizes);
        QFETCH(QString, text);
        setzeSprache(sprache);
        QStringList zeilen;
        for (int i = 0; i < indizes.size(); ++i)
            zeilen << ciZeile(i + 1, indizes[i], "15.0");
        const Kurvenwerte w = ciKurve(zeilen, QStringLiteral("Klasse"), QStringLiteral("CI"));
        QVERIFY(w.hatMittel);
        QCOMPARE(Kurvenrechnung::mittelwertText(w.mittel, w.kleinster, w.groesster), text);
    }

    void fettRegel_data()
    {
        QTest::addColumn<QString>("mittel");
        QTest::addColumn<int>("regel");
        QTest::addColumn<QString>("grenze");
        QTest::addColumn<bool>("fett");
        // Rule 0 marks a mean below the limit, rule 1 a mean above it, and -1 marks nothing; a
        // mean equal to the limit is not marked.
        QTest::newRow("above: 1,99 < 2,0") << "1,99" << 0 << "2,0" << true;
        QTest::newRow("above: equal") << "2,00" << 0 << "2,0" << false;
        QTest::newRow("above: 2,01") << "2,01" << 0 << "2,0" << false;
        QTest::newRow("below: 2,01 > 2,0") << "2,01" << 1 << "2,0" << true;
        QTest::newRow("below: 1,99") << "1,99" << 1 << "2,0" << false;
        QTest::newRow("no rule chosen") << "1,00" << -1 << "2,0" << false;
        // A limit that is not a number marks the mean under rules 0 and 1, but not when no rule is
        // chosen.
        QTest::newRow("limit not a number, above") << "2,50" << 0 << "" << true;
        QTest::newRow("limit not a number, below") << "2,50" << 1 << "x" << true;
        QTest::newRow("limit not a number, no rule") << "2,50" << -1 << "" << false;
        // The row expects 2,10 not to exceed 2,1 under rule 1, so the two must compare as equal.
        QTest::newRow("single precision: 2,10 against 2,1") << "2,10" << 1 << "2,1" << false;
    }
    void fettRegel()
    {
        QFETCH(QString, mittel);
        QFETCH(int, regel);
        QFETCH(QString, grenze);
        QFETCH(bool, fett);
        // The mean of a one-line curve is that line's index, so mittel carries the row's value.
        const Kurvenwerte w = ciKurve({ciZeile(1, mittel, "15.0")}, QStringLiteral("Klasse"), QStringLiteral("CI"));
        QCOMPARE(mittelVerfehlt(w.mittel, regel, grenze), fett);
    }

    void grenzen_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<float>("ci");
        QTest::addColumn<float>("hi");
        QTest::newRow("1,0") << "1,0" << 5.0f << 18.0f;
        // The rows for 2,0 and 3,0 follow 50 * (v - 1) / (0.666 * (v + 1)) + 18 for HI; the row
        // for 0,85 follows 50 * (v - 1) / (1.666 * (v + 1)) + 5 for CI.
        QTest::newRow("2,0") << "2,0" << 15.004f << float(50.0 * 1 / (0.666 * 3) + 18);
        QTest::newRow("3,0") << "3,0" << 20.006f << float(50.0 * 2 / (0.666 * 4) + 18);
        QTest::newRow("0,85") << "0,85" << float(50.0 * (0.85f - 1) / (1.666 * (0.85f + 1)) + 5) << 11.913f;
        QTest::newRow("point") << "2.0" << 15.004f << float(50.0 * 1 / (0.666 * 3) + 18);
        // An unreadable value and -1, where v + 1 is 0, both give the pair -1 and -7.
        QTest::newRow("not a number") << "" << -1.0f << -7.0f;
        QTest::newRow("-1 divides by zero") << "-1,00" << -1.0f << -7.0f;
    }
    void grenzen()
    {
        QFETCH(QString, wert);
        QFETCH(float, ci);
        QFETCH(float, hi);
        // A failure prints the result to nine digits, enough to show the float fully.
        QVERIFY2(qAbs(grenzeCI(wert) - ci) < 5e-4, qPrintable(QString::number(grenzeCI(wert), 'g', 9)));
        QVERIFY2(qAbs(grenzeHI(wert) - hi) < 5e-4, qPrintable(QString::number(grenzeHI(wert), 'g', 9)));
        // At v 1 the (v - 1) term vanishes, leaving exactly the offsets 5 and 18.
        if (wert == QLatin1String("1,0")) {
            QCOMPARE(grenzeCI(wert), 5.0f);  // exactly on the class limit
            QCOMPARE(grenzeHI(wert), 18.0f);
        }
    }

    // ---- correlation diagram ---------------------------------------------------------------

    void kurveF_data()
    {
        QTest::addColumn<double>("dv");
        QTest::addColumn<double>("y");
        QTest::newRow("-9") << -9.0 << 0.01284;
        QTest::newRow("-1,5") << -1.5 << 0.30199;
        QTest::newRow("0") << 0.0 << 0.37315;
        QTest::newRow("1,2") << 1.2 << 0.43414;
        QTest::newRow("8") << 8.0 << 0.86885;
    }
    void kurveF()
    {
        QFETCH(double, dv);
        QFETCH(double, y);
        QVERIFY(qAbs(korrelationY(float(dv)) - y) < 1e-5);
        // The float 0.85f is widened to double before the subtraction, so the expected x is
        // slightly above 7 and must be computed the same way.
        QCOMPARE(korrelationX(0.85f), float((double(0.85f) - 0.5) * 20));
    }

    void korrelationKlassen_data()
    {
        // drohnen picks the drone variant, vorgabe the predefined lines and dvIndex the side
        // counted; the two strings are the user limits given to setzeBenutzergrenzen.
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<QString>("hiGrenze");
        QTest::addColumn<QString>("dvGrenze");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("innen");
        const QString w085 = hidvZeile(1, "0,850", "17,0", "+0,0");
        // The 0,850 wing with shift 0 lies at x 7; the rows expect it inside for index 1, outside
        // for 0, and -1 to act like 0.
        QTest::newRow("predefined, below: inside") << false << true << "" << "" << w085 << 1 << true;
        QTest::newRow("predefined, above: outside") << false << true << "" << "" << w085 << 0 << false;
        QTest::newRow("predefined, nothing selected: above") << false << true << "" << "" << w085 << -1 << false;
        // With drones the same wing counts as outside even for index 1.
        QTest::newRow("predefined drones: over D") << true << true << "" << "" << w085 << 1 << false;
        const QString w080 = hidvZeile(1, "0,800", "16,0", "+0,0");
        QTest::newRow("above A, index 0") << false << true << "" << "" << w080 << 0 << false;
        QTest::newRow("above A, index 1") << false << true << "" << "" << w080 << 1 << false;
        // HI 1,300 with shift +8,5 lies past the diagram; once clamped, the rows expect it outside
        // for both indexes.
        const QString oben = hidvZeile(1, "1,300", "30,0", "+8,5");
        QTest::newRow("clamped onto A(16), index 0") << false << true << "" << "" << oben << 0 << false;
        QTest::newRow("clamped onto A(16), index 1") << false << true << "" << "" << oben << 1 << false;
        // A user HI limit of 0,850 gives xu 7, exactly the wing's x, and a point on that limit is
        // outside.
        QTest::newRow("user lines, X on xu") << false << false << "0,850" << "1,00" << w085 << 1 << false;
        QTest::newRow("user lines, inside") << false << false << "0,850" << "1,00"
                                            << hidvZeile(1, "0,800", "16,0", "-2,0") << 1 << true;
        QTest::newRow("user lines, inside above") << false << false << "0,800" << "-1,00"
                                                  << hidvZeile(1, "0,850", "17,0", "+0,0") << 0 << true;
    }
    void korrelationKlassen()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, vorgabe);
        QFETCH(QString, hiGrenze);
        QFETCH(QString, dvGrenze);
        QFETCH(QString, zeile);
        QFETCH(int, index);
        QFETCH(bool, innen);
        Korrelationsgrenzen g;
        g.drohnen = drohnen;
        g.vorgabe = vorgabe;
        g.dvIndex = index;
        setzeBenutzergrenzen(g, hiGrenze, dvGrenze);
        auto p = korrelationsPunkt(zeile, QStringLiteral("HI"), QStringLiteral("DV"));
        QVERIFY(p);
        // The point is clamped before the inside test, the order these rows expect.
        klemmeKorrelation(p->x, p->y);
        QCOMPARE(korrelationInnen(p->x, p->y, g), innen);
        // Two copies of the line must both be counted or neither, agreeing with the single test
        // above.
        QCOMPARE(zahlAusserhalb({zeile, zeile}, QStringLiteral("HI"), QStringLiteral("DV"), g), innen ? 0 : 2);
    }

    void korrelationRand()
    {
        // The published test values of the lines at x = 7.
        QVERIFY(qAbs(linieA(7, false) - 0.3793f) < 1e-4);
        QVERIFY(qAbs(linieB(7, false) - 0.2113f) < 1e-4);
        QVERIFY(qAbs(linieC(7, false) - 0.6483f) < 1e-4);
        QCOMPARE(linieD(7, false), 0.375f);
        QVERIFY(qAbs(linieD(7, true) - 0.3611f) < 1e-4);
        // A point exactly on A is outside.
        Korrelationsgrenzen g;
        g.vorgabe = true;
        g.dvIndex = 0;
        const float x = 10;
        // x 10 with y placed exactly on line A.
        QVERIFY(!korrelationInnen(x, linieA(x, false), g));
        // Clamping writes the edge values.
        float cx = -3, cy = 2;
        // -3 is raised to the x edge 0 and 2 lowered to the y edge 0.867.
        klemmeKorrelation(cx, cy);
        QCOMPARE(cx, 0.0f);
        QCOMPARE(cy, 0.867f);
        // Limits that are not numbers: xu 0, yu f(0).
        setzeBenutzergrenzen(g, QString(), QStringLiteral("abc"));
        QCOMPARE(g.xu, 0.0f);
        QVERIFY(qAbs(g.yu - (-0.0496f)) < 1e-3);
    }

    void korrelationUnlesbar_data()
    {
        QTest::addColumn<QString>("zeile");
        // No point for a line without HI, without a DV field, or with either field unreadable.
        QTest::newRow("number alone") << "001";
        QTest::newRow("HI without shift") << hidvZeile(1, "0,850", "17,0");
        QTest::newRow("HI unreadable") << QStringLiteral("001  HI=n,a    Klasse 17,0   DV=+1,0");
        QTest::newRow("shift unreadable") << QStringLiteral("001  HI=0,850  Klasse 17,0   DV=ab");
    }
    void korrelationUnlesbar()
    {
        QFETCH(QString, zeile);
        QVERIFY(!korrelationsPunkt(zeile, QStringLiteral("HI"), QStringLiteral("DV")));
        QVERIFY(!korrelationsPunkt(zeile, QStringLiteral("HI"), QString()));  // empty word: nothing
    }

    // ---- CI x DV ---------------------------------------------------------------------------

    void cidv_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("dv");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("w");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("innen");
        // x is the class minus one (12,0 gives 11, 0,0 gives -1) and y is (dv + 4) / 8 clamped to
        // 0..1.
        QTest::newRow("below-left accepted") << "12,0" << "-1,5" << "2,0" << "0,00" << 1 << 11.0f << 0.3125f << true;
        QTest::newRow("same wing, above-right") << "12,0" << "-1,5" << "2,0" << "0,00" << 0 << 11.0f << 0.3125f << false;
        // grenzeCI of 1,0 is 5, this wing's x, and the next row's y 0.5 lies on the 0,00 DV limit;
        // a point on either line is outside.
        QTest::newRow("on the CI line") << "6,0" << "+1,0" << "1,0" << "0,00" << 0 << 5.0f << 0.625f << false;
        QTest::newRow("on the DV line") << "20,0" << "+0,0" << "1,0" << "0,00" << 0 << 19.0f << 0.5f << false;
        // With index -1 the row expects the above-right point inside.
        QTest::newRow("above-right accepted") << "20,0" << "+1,0" << "1,0" << "0,00" << -1 << 19.0f << 0.625f << true;
        // +5,5 gives 9.5 / 8, clamped to 1; -6,0 gives -0.25, clamped to 0, below the DV limit.
        QTest::newRow("clamped up") << "20,0" << "+5,5" << "1,0" << "0,00" << 0 << 19.0f << 1.0f << true;
        QTest::newRow("clamped down") << "20,0" << "-6,0" << "1,0" << "0,00" << 0 << 19.0f << 0.0f << false;
        // Only "+10," is read; 10 gives 14 / 8, clamped to 1.
        QTest::newRow("two digits cut") << "20,0" << "+10,5" << "1,0" << "0,00" << 0 << 19.0f << 1.0f << true;
        QTest::newRow("class 0,0 at -1") << "0,0" << "-1,0" << "1,0" << "0,00" << 1 << -1.0f << 0.375f << true;
        // Unreadable limits give grenzeCI -1 and grenzeDV 0, so the point lies above-right of
        // both: outside for index 1, inside for 0.
        QTest::newRow("limits not numbers") << "12,0" << "-1,0" << "" << "" << 1 << 11.0f << 0.375f << false;
        QTest::newRow("limits not numbers, above") << "12,0" << "-1,0" << "" << "" << 0 << 11.0f << 0.375f << true;
    }
    void cidv()
    {
        QFETCH(QString, klasse);
        QFETCH(QString, dv);
        QFETCH(QString, v);
        QFETCH(QString, w);
        QFETCH(int, index);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(bool, innen);
        const auto p = cidvPunkt(ciZeile(1, "2,00", klasse), hidvZeile(1, "0,850", "17,0", dv), QStringLiteral("Klasse"),
                                 QStringLiteral("DV"));
        QVERIFY(p);
        QCOMPARE(p->x, x);
        QCOMPARE(p->y, y);
        QCOMPARE(cidvInnen(p->x, p->y, grenzeCI(v), grenzeDV(w), index), innen);
    }

    void cidvOhnePunkt()
    {
        const QString ci = ciZeile(1, "2,00", "12,0");
        // No point when the HI line has no DV field or the CI line no class or no text at all.
        QVERIFY(!cidvPunkt(ci, QStringLiteral("001"), QStringLiteral("Klasse"), QStringLiteral("DV")));
        QVERIFY(!cidvPunkt(ci, hidvZeile(1, "0,850", "17,0"), QStringLiteral("Klasse"), QStringLiteral("DV")));
        QVERIFY(!cidvPunkt(QStringLiteral("001"), hidvZeile(1, "0,850", "17,0", "+1,0"), QStringLiteral("Klasse"),
                           QStringLiteral("DV")));
        QVERIFY(!cidvPunkt(QString(), hidvZeile(1, "0,850", "17,0", "+1,0"), QStringLiteral("Klasse"),
                           QStringLiteral("DV")));
        // grenzeDV maps -1,00 to 3 / 8, the same as a shift of -1 in cidvPunkt, and an unreadable
        // limit to 0.
        QCOMPARE(grenzeDV(QStringLiteral("-1,00")), 0.375f);
        QCOMPARE(grenzeDV(QString()), 0.0f);
    }
};

ALARIX_TEST_MAIN(TestKurvenrechnung)
#include "tst_kurvenrechnung.moc"
