// The judgement rules: class check, secondary peak, judgement box, wrapping and the
// body-characteristics block, as plain functions.
#include "tests/common/Testumgebung.h"

#include "record/Beurteilung.h"
#include "record/Koerpermerkmale.h"

using namespace Beurteilung;

namespace {
// CIZeile lines in German for "class:count ..." ("15:3 16:1").
QStringList fluegel(const QString& verteilung)
{
    QStringList zeilen;
    // nr is shared by all groups, so numbering runs on across classes: "15:3 16:1" gives 001, 002,
    // 003 for class 15 and 004 for class 16, each padded to three digits with zeros.
    int nr = 0;
    for (const QString& teil : verteilung.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Each blank-separated part must have the form class:count; kn[0] is copied verbatim as
        // the class text and kn[1] is read as the count.
        const QStringList kn = teil.split(QLatin1Char(':'));
        // A count that does not parse gives 0 from toInt(), so that part adds no lines.
        for (int i = 0; i < kn[1].toInt(); ++i)
            zeilen.append(QStringLiteral("%1  CI=2,00  Klasse %2,0").arg(++nr, 3, 10, QLatin1Char('0')).arg(kn[0]));
    }
    return zeilen;
}

// With nurFett only bold runs are kept and joined with "|", so a test can compare exactly which
// parts were emphasised; an empty result means nothing was bold. Without it the texts are
// concatenated as printed.
QString laeufe(const QList<Lauf>& l, bool nurFett)
{
    QStringList t;
    for (const Lauf& x : l)
        if (!nurFett || x.fett)
            t.append(x.text);
    return t.join(nurFett ? QStringLiteral("|") : QString());
}

// Every maximum is 100%, so by default no share can exceed it and tests lower single maxima to
// provoke marking. The maxima lists have four entries for the first group and three for the other
// two, one per class in the result texts.
Koerpermerkmale::Eingaben arbeiterinnenEingaben(const QString& panzer, const QString& haar, const QString& filz)
{
    Koerpermerkmale::Eingaben e;
    e.ergebnis[0] = panzer;
    e.ergebnis[1] = haar;
    e.ergebnis[2] = filz;
    e.maxima[0] = QStringList(4, QStringLiteral("100%"));
    e.maxima[1] = QStringList(3, QStringLiteral("100%"));
    e.maxima[2] = QStringList(3, QStringLiteral("100%"));
    e.autoBeurteilung = true;
    e.jWert = QStringLiteral("2.45 (2.1-2.9)");
    e.labels[0] = QStringLiteral("Panzerzeichen");
    e.labels[1] = QString::fromUtf8("Haarlänge");
    e.labels[2] = QStringLiteral("Filzbinden");
    e.nichtGemessen = QStringLiteral("nicht gemessen");
    return e;
}

// Joins all runs with no separator, giving the line as it would be printed.
QString zeilentext(const QList<Lauf>& zeile) { return laeufe(zeile, false); }
}

// Each *_data slot supplies the rows that QtTest feeds, one by one, to the slot of the same name
// without the suffix.
class TestBeurteilung : public QObject {
    Q_OBJECT

private slots:
    void anteileRundenZurGeradenZahl_data();
    void anteileRundenZurGeradenZahl();
    void klassenpruefung_data();
    void klassenpruefung();
    void ergebnistext_data();
    void ergebnistext();
    void umbruch_data();
    void umbruch();
    void arbeiterinnen_data();
    void arbeiterinnen();
    void haarlaengeInBetriebsart2();
    void drohnenInTabellenfolge();
    void filzSchluesselTrennen();
};

void TestBeurteilung::anteileRundenZurGeradenZahl_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("gesamt");
    QTest::addColumn<int>("prozent");
    QTest::newRow("1/8") << 1 << 8 << 12;
    QTest::newRow("3/8") << 3 << 8 << 38;
    QTest::newRow("5/8") << 5 << 8 << 62;
    QTest::newRow("7/8") << 7 << 8 << 88;
    QTest::newRow("no wing") << 0 << 0 << 0;
}

void TestBeurteilung::anteileRundenZurGeradenZahl()
{
    QFETCH(int, anzahl);
    QFETCH(int, gesamt);
    QFETCH(int, prozent);
    QCOMPARE(anteil(anzahl, gesamt), prozent);
}

// fett holds the bold runs joined by "|" and abweichung whether anything was flagged; cik/ci pairs
// are a class range and its maximum share.
void TestBeurteilung::klassenpruefung_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<bool>("drohnen");
    QTest::addColumn<QString>("cik1");
    QTest::addColumn<QString>("ci1");
    QTest::addColumn<QString>("cik0");
    QTest::addColumn<QString>("ci0");
    QTest::addColumn<QString>("cik2");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("fett");
    QTest::addColumn<bool>("abweichung");

    // 1 of 8 wings lies in 15-17, giving 12%, below 15%; 7 of 8 lie in 18-20, giving 88%, below
    // 90%, so nothing is bold.
    QTest::newRow("under both") << fluegel("15:1 20:7") << false << "15-17" << "15%" << "18-20" << "90%" << "16-17"
                                << "Klasse 15-17 = 12%,  Klasse 18-20 = 88%" << "" << false;
    // 3 of 8 is 37.5, rounded to 38, above the maximum 37%, so only that share is bold and the
    // result is flagged.
    QTest::newRow("38 above 37") << fluegel("15:3 20:5") << false << "15-17" << "37%" << "18-20" << "90%" << "16-17"
                                 << "Klasse 15-17 = 38%,  Klasse 18-20 = 62%" << "38%" << true;
    // The same 38% against a maximum of 38% is not flagged: only a share strictly above the
    // maximum counts.
    QTest::newRow("38 equal") << fluegel("15:3 20:5") << false << "15-17" << "38%" << "18-20" << "90%" << "16-17"
                              << "Klasse 15-17 = 38%,  Klasse 18-20 = 62%" << "" << false;
    // 10 wings: 15-17 holds 8 (80%), 18-20 holds 2 (20%), both under their maxima. Class 17 with 4
    // wings lies in the peak range 16-17 and outnumbers classes 16 and 18, so the peak word is
    // appended, bold and flagged.
    QTest::newRow("secondary peak") << fluegel("15:3 16:1 17:4 18:2") << false << "15-17" << "90%" << "18-20" << "30%"
                                    << "16-17" << "Klasse 15-17 = 80%,  Klasse 18-20 = 20%,  Nebengipfel" << "Nebengipfel"
                                    << true;
    // 9 wings: 7/9 = 77.8 gives 78%, 2/9 = 22.2 gives 22%. Class 17 drops to 3 wings and the
    // expected text has no peak word.
    QTest::newRow("peak equal to neighbour") << fluegel("15:3 16:1 17:3 18:2") << false << "15-17" << "90%" << "18-20"
                                             << "30%" << "16-17" << "Klasse 15-17 = 78%,  Klasse 18-20 = 22%" << ""
                                             << false;
    // Classes 0 and 2 lie outside both ranges, so each share is 0%; with peak range 01-03 the
    // expected text still has no peak word.
    QTest::newRow("class 0 below range 01-03") << fluegel("0:3 2:2") << false << "15-17" << "90%" << "18-20" << "30%"
                                               << "01-03" << "Klasse 15-17 = 0%,  Klasse 18-20 = 0%" << "" << false;
    // A range written high to low counts no wings and is shown as written.
    QTest::newRow("range upside down") << fluegel("15:1 20:7") << false << "20-18" << "5%" << "18-20" << "90%" << "16-17"
                                       << "Klasse 20-18 = 0%,  Klasse 18-20 = 88%" << "" << false;
    // A seventeen-digit maximum is read as that number, so 38% stays below it.
    QTest::newRow("seventeen-digit maximum is that number") << fluegel("15:3 20:5") << false << "15-17"
                                                            << "12345678901234567%" << "18-20" << "90%" << "16-17"
                                                            << "Klasse 15-17 = 38%,  Klasse 18-20 = 62%" << "" << false;
    // No wing lines give 0% for both ranges and no flag.
    QTest::newRow("no wings") << QStringList() << false << "15-17" << "15%" << "18-20" << "30%" << "16-17"
                              << "Klasse 15-17 = 0%,  Klasse 18-20 = 0%" << "" << false;
    // Both the comma and the point decimal forms count as class 15.5 inside 15-17, giving 2/2 =
    // 100%, equal to the maximum. The blanks around " 15-17 " do not appear in the text.
    QTest::newRow("decimal classes, blanks around the range")
        << QStringList{QStringLiteral("001  CI=2,00  Klasse 15,5"), QStringLiteral("002  CI=2,00  Klasse 15.5")} << false
        << " 15-17 " << "100%" << "18-20" << "30%" << "16-17" << "Klasse 15-17 = 100%,  Klasse 18-20 = 0%" << "" << false;
    // An empty maximum for range A makes its 50% bold although the share is low; range B's 50%
    // stays under 90%.
    QTest::newRow("empty maximum marks every share") << fluegel("16:1 20:1") << false << "15-17" << "" << "18-20" << "90%"
                                                     << "10-11" << "Klasse 15-17 = 50%,  Klasse 18-20 = 50%" << "50%"
                                                     << true;
    // Same distribution as the peak row, but drones report only range A and no peak word.
    QTest::newRow("drones, one range, no peak test") << fluegel("15:3 16:1 17:4 18:2") << true << "15-17" << "90%"
                                                     << "18-20" << "30%" << "16-17" << "Klasse 15-17 = 80%" << "" << false;
}

void TestBeurteilung::klassenpruefung()
{
    QFETCH(QStringList, zeilen);
    QFETCH(bool, drohnen);
    QFETCH(QString, cik1);
    QFETCH(QString, ci1);
    QFETCH(QString, cik0);
    QFETCH(QString, ci0);
    QFETCH(QString, cik2);
    QFETCH(QString, zeile);
    QFETCH(QString, fett);
    QFETCH(bool, abweichung);
    KlassenEingaben e;
    e.zeilen = zeilen;
    e.klassenwort = QStringLiteral("Klasse");
    e.drohnen = drohnen;
    e.cik[0] = cik0;
    e.ci[0] = ci0;
    e.cik[1] = cik1;
    e.ci[1] = ci1;
    e.cik[2] = cik2;
    // Drones test their own range 3; here it is range A's.
    e.cik[3] = cik1;
    e.ci[3] = ci1;
    e.pKlasse = QStringLiteral("Klasse");
    e.pNebengipfel = QStringLiteral("Nebengipfel");
    // The result is checked three ways: full text, bold runs only, and the deviation flag.
    const Klassenpruefung p = Beurteilung::klassenpruefung(e);
    QCOMPARE(laeufe(p.laeufe, false), zeile);
    QCOMPARE(laeufe(p.laeufe, true), fett);
    QCOMPARE(p.abweichung, abweichung);
}

void TestBeurteilung::ergebnistext_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("fluegel");
    QTest::addColumn<bool>("autoAn");
    QTest::addColumn<bool>("entspricht");
    QTest::addColumn<QString>("rasse");
    QTest::addColumn<QString>("nachher");
    // Expected sentences are built from the same prefixes passed to ergebnistext below, followed
    // by the race and a full stop.
    const QString ja = QStringLiteral("Entspricht den Merkmalen der Rasse Carnica.");
    const QString nein = QStringLiteral("Entspricht nicht den Merkmalen der Rasse Carnica.");
    // An empty previous text receives the matching sentence.
    QTest::newRow("empty, matching") << "" << 8 << true << true << "Carnica" << ja;
    // Text after a recognised sentence is kept unchanged.
    QTest::newRow("remark kept") << ja + " Bemerkung" << 8 << true << true << "Carnica" << ja + " Bemerkung";
    // The sentence without its full stop is still recognised and kept as it stands.
    QTest::newRow("without full stop kept") << ja.chopped(1) << 8 << true << true << "Carnica" << ja.chopped(1);
    // When the result stops matching, the whole text is replaced by the negative sentence and the
    // remark is lost.
    QTest::newRow("stops matching") << ja + " Bemerkung" << 8 << true << false << "Carnica" << nein;
    // A lowercase first letter is not recognised, so the text is replaced by the correct sentence.
    QTest::newRow("case counts") << "e" + ja.mid(1) << 8 << true << true << "Carnica" << ja;
    // An empty race leaves nothing between the prefix and the full stop.
    QTest::newRow("no race") << "" << 8 << true << true << ""
                             << "Entspricht den Merkmalen der Rasse .";
    const QString linie = QStringLiteral("Entspricht den Merkmalen der Rasse Carnica Linie.");
    // The sentence for "Carnica Linie" starts with the "Carnica" sentence minus its stop, yet it
    // is replaced: the race must match as a whole, not as a prefix.
    QTest::newRow("longer race's sentence replaced") << linie << 8 << true << true << "Carnica" << ja;
    QTest::newRow("longer race chosen, kept") << linie << 8 << true << true << "Carnica Linie" << linie;
    QTest::newRow("remark after the full stop kept") << ja + " Sehr gut" << 8 << true << true << "Carnica"
                                                     << ja + " Sehr gut";
    QTest::newRow("remark after a blank kept") << ja.chopped(1) + " sehr gut" << 8 << true << true << "Carnica"
                                               << ja.chopped(1) + " sehr gut";
    // "Carnicax." is a different word and is replaced.
    QTest::newRow("longer word replaced") << ja.chopped(1) + "x." << 8 << true << true << "Carnica" << ja;
    // Zero wings yield an empty text whatever was there before.
    QTest::newRow("no wing") << "Mein Text" << 0 << true << true << "Carnica" << "";
    // With automatic judgement off the result is empty as well.
    QTest::newRow("judgement off") << "Mein Text" << 8 << false << true << "Carnica" << "";
}

void TestBeurteilung::ergebnistext()
{
    QFETCH(QString, vorher);
    QFETCH(int, fluegel);
    QFETCH(bool, autoAn);
    QFETCH(bool, entspricht);
    QFETCH(QString, rasse);
    QFETCH(QString, nachher);
    // "Carnica Linie" sits in the list next to "Carnica" so that the overlapping-name rows have
    // both races to choose between.
    const QStringList rassen = {"Carnica", "Mellifera", "Ligustica", "Carnica Linie"};
    QCOMPARE(Beurteilung::ergebnistext(vorher, fluegel, autoAn, entspricht, rasse, rassen,
                                       QStringLiteral("Entspricht den Merkmalen der Rasse"),
                                       QStringLiteral("Entspricht nicht den Merkmalen der Rasse")),
             nachher);
}

void TestBeurteilung::umbruch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("breite");
    QTest::addColumn<QStringList>("zeilen");
    // Width = number of characters; a line must stay below the column width.
    QTest::newRow("fits") << "Entspricht den" << 20.0 << QStringList{"Entspricht den"};
    QTest::newRow("two lines") << "Entspricht nicht den Merkmalen" << 21.0
                               << QStringList{"Entspricht nicht den", "Merkmalen"};
    // "abc def" is exactly 7 characters wide, not below 7, so it breaks.
    QTest::newRow("exact width breaks") << "abc def" << 7.0 << QStringList{"abc", "def"};
    // Blanks inside a line that fits are not collapsed.
    QTest::newRow("double blank kept") << "A  B" << 10.0 << QStringList{"A  B"};
    // A first word wider than the column yields an empty first line, then that word alone on its
    // own line even though it still overflows.
    QTest::newRow("first word too wide") << "Merkmalsuntersuchung ist" << 5.0
                                         << QStringList{"", "Merkmalsuntersuchung", "ist"};
    // Empty text yields one empty line, not an empty list.
    QTest::newRow("empty text") << "" << 10.0 << QStringList{""};
}

void TestBeurteilung::umbruch()
{
    QFETCH(QString, text);
    QFETCH(double, breite);
    QFETCH(QStringList, zeilen);
    // The measure counts characters, so breite is a character count in these rows.
    QCOMPARE(umbrechen(text, breite, [](const QString& t) { return double(t.size()); }), zeilen);
}

void TestBeurteilung::arbeiterinnen_data()
{
    QTest::addColumn<QString>("panzer");
    QTest::addColumn<QString>("max0");
    QTest::addColumn<bool>("autoAn");
    QTest::addColumn<QString>("fett");
    QTest::addColumn<bool>("markiert");
    // A share equal to its maximum is not marked.
    QTest::newRow("equal to maximum") << "O=30%  E=70%  1R=0%  2R=0%" << "30%" << true << "" << false;
    // The bold run includes its surrounding blanks, showing that a whole class cell is one run.
    QTest::newRow("one above") << "O=31%  E=69%  1R=0%  2R=0%" << "30%" << true << " O = 31%  " << true;
    // An empty maximum marks the share even at 5%.
    QTest::newRow("empty maximum") << "O=5%  E=95%  1R=0%  2R=0%" << "" << true << " O = 5%  " << true;
    // The maximum 15.5% is read with its decimals, so 16% lies above it.
    QTest::newRow("decimal maximum") << "O=16%  E=84%  1R=0%  2R=0%" << "15.5%" << true << " O = 16%  " << true;
    // With automatic judgement off nothing is marked even though 90% exceeds 10%.
    QTest::newRow("judgement off") << "O=90%  E=10%  1R=0%  2R=0%" << "10%" << false << "" << false;
}

void TestBeurteilung::arbeiterinnen()
{
    QFETCH(QString, panzer);
    QFETCH(QString, max0);
    QFETCH(bool, autoAn);
    QFETCH(QString, fett);
    QFETCH(bool, markiert);
    Koerpermerkmale::Eingaben e = arbeiterinnenEingaben(panzer, QStringLiteral("k=10%  m=90%  l=0%"),
                                                QStringLiteral("F=80%  ff=20%  f=0%"));
    // Only the first class's maximum varies; all others stay at 100%.
    e.maxima[0][0] = max0;
    e.autoBeurteilung = autoAn;
    const Koerpermerkmale::Block b = Koerpermerkmale::block(e);
    QCOMPARE(laeufe(b.zeilen[0], true), fett);
    QCOMPARE(b.markiert, markiert);

    // The whole block of the worked example.
    const Koerpermerkmale::Block voll = Koerpermerkmale::block(arbeiterinnenEingaben(
        QStringLiteral("O=30%  E=70%  1R=0%  2R=0%"), QStringLiteral("k=10%  m=90%  l=0%"), QStringLiteral("F=80%  ff=20%  f=0%")));
    // The formula lists each group's nonzero classes as "share name" joined by " : ", groups by "
    // / ", then the J value; 1R, 2R, l and f at 0% are left out.
    QCOMPARE(voll.formel, QStringLiteral("30 O : 70 E / 10 k : 90 m / 80 F : 20 ff / J = 2.45 (2.1-2.9)"));
    QCOMPARE(zeilentext(voll.zeilen[0]).trimmed(),
             QStringLiteral("Panzerzeichen:    O = 30%   E = 70%   1R = 0%   2R = 0%"));
    // One run for the label and one for each of the four classes.
    QCOMPARE(voll.zeilen[0].size(), 5);

    // Empty texts: every class 0%, the formula only its separators.
    const Koerpermerkmale::Block leer = Koerpermerkmale::block(arbeiterinnenEingaben(QString(), QString(), QString()));
    // Empty texts still list every class at 0%, keeping the trailing blanks of the last cell.
    QCOMPARE(zeilentext(leer.zeilen[2]), QStringLiteral("Filzbinden:    F = 0%   ff = 0%   f = 0%  "));
    // Each empty group leaves nothing between its separators.
    QCOMPARE(leer.formel, QStringLiteral(" /  /  / J = 2.45 (2.1-2.9)"));
    QVERIFY(!leer.markiert);

    // A group whose first class is 0 starts with the next one.
    const Koerpermerkmale::Block ohneO = Koerpermerkmale::block(
        arbeiterinnenEingaben(QStringLiteral("O=0%  E=100%  1R=0%  2R=0%"), QString(), QString()));
    // With O at 0% the first group begins with E.
    QVERIFY(ohneO.formel.startsWith(QStringLiteral("100 E / ")));
}

void TestBeurteilung::haarlaengeInBetriebsart2()
{
    Koerpermerkmale::Eingaben e = arbeiterinnenEingaben(QStringLiteral("O=30%  E=70%  1R=0%  2R=0%"),
                                                QStringLiteral("k=0%  m=0%  l=99%"), QStringLiteral("F=80%  ff=20%  f=0%"));
    // With ohneHaarlaenge the hair line shows only its label and the not-measured text, and its
    // group stays empty in the formula. l = 99% above the lowered 10% maximum is then not marked.
    e.ohneHaarlaenge = true;
    e.maxima[1][2] = QStringLiteral("10%");
    const Koerpermerkmale::Block b = Koerpermerkmale::block(e);
    QCOMPARE(zeilentext(b.zeilen[1]), QString::fromUtf8("Haarlänge:    nicht gemessen"));
    QCOMPARE(b.formel, QStringLiteral("30 O : 70 E /  / 80 F : 20 ff / J = 2.45 (2.1-2.9)"));
    QVERIFY(!b.markiert);
}

void TestBeurteilung::drohnenInTabellenfolge()
{
    Koerpermerkmale::Eingaben e;
    // Drones use only two groups, so the block has two lines.
    e.drohnen = true;
    e.autoBeurteilung = true;
    e.ergebnis[0] = QStringLiteral("O=0%  I=50%  1R=50%  2R=0%");
    e.ergebnis[1] = QStringLiteral("sch=10%  gr=20%  br=30%  ge=40%");
    e.maxima[0] = QStringList(4, QStringLiteral("100%"));
    e.maxima[1] = QStringList(4, QStringLiteral("100%"));
    e.jWert = QStringLiteral("2.10 (1.9-2.3)");
    e.labels[0] = QStringLiteral("Panzerzeichen");
    e.labels[1] = QStringLiteral("Haarfarbe");
    const Koerpermerkmale::Block b = Koerpermerkmale::block(e);
    QCOMPARE(b.zeilen.size(), 2);
    // The colour classes come out in the order gr, br, ge, sch although the result text lists sch
    // first.
    QCOMPARE(zeilentext(b.zeilen[1]), QStringLiteral("Haarfarbe:    gr = 20%   br = 30%   ge = 40%   sch = 10%  "));
    // O at 0% is omitted, so the first group starts with I.
    QCOMPARE(b.formel, QStringLiteral("50 I : 50 1R / 20 gr : 30 br : 40 ge : 10 sch / J = 2.10 (1.9-2.3)"));

    e.ergebnis[0].clear();
    e.ergebnis[1].clear();
    // With both texts cleared only the separators and the J value remain.
    QCOMPARE(Koerpermerkmale::block(e).formel, QStringLiteral(" /  / J = 2.10 (1.9-2.3)"));
}

void TestBeurteilung::filzSchluesselTrennen()
{
    const QString t = QStringLiteral("F=80%  ff=20%  f=5%");
    // Key matching is case-sensitive: "F=" finds 80 and is not confused with "ff=" or " f=".
    QCOMPARE(Koerpermerkmale::anteil(t, QStringLiteral("F=")), 80);
    QCOMPARE(Koerpermerkmale::anteil(t, QStringLiteral("ff=")), 20);
    // The leading blank keeps "f=" from matching inside "ff=".
    QCOMPARE(Koerpermerkmale::anteil(t, QStringLiteral(" f=")), 5);
    // A missing key gives 0.
    QCOMPARE(Koerpermerkmale::anteil(t, QStringLiteral("x=")), 0);
    // A share of 12.5% yields 12.
    QCOMPARE(Koerpermerkmale::anteil(QStringLiteral("O=12.5%"), QStringLiteral("O=")), 12);
}

ALARIX_TEST_MAIN(TestBeurteilung)
#include "tst_beurteilung.moc"
