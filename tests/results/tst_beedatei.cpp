// The .Bee parser without a window: generated valid and malformed files, the list rows in German
// and French, the errors with their lines, and the files that cannot be read.
#include "tests/common/Beegenerator.h"
#include "tests/common/Testumgebung.h"

#include "results/Beedatei.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

// Registers the generator with Qt's meta-type system, so it can be a QTest data column
// (addColumn<G>).
Q_DECLARE_METATYPE(Beegenerator)

using Fluegelrechnung::Woerter;
using G = Beegenerator;

namespace {
const Woerter deutsch{QStringLiteral("CI"), QStringLiteral("HI"), QStringLiteral("DV"), QStringLiteral("Klasse")};
const Woerter franzoesisch{QStringLiteral("IC"), QStringLiteral("IH"), QStringLiteral("DD"), QStringLiteral("Classe")};

// The list rows the file's wings must give, built from the generator's fields.
QStringList erwarteteCI(const G& g, const Woerter& w = deutsch)
{
    // Example: number "5" becomes "005", giving "005  CI=2.45  Klasse 12.0". Number and value are
    // set apart by two blanks, and the class word by a single one.
    QStringList l;
    for (const G::Fluegel& f : g.fluegel)
        l << f.nr.rightJustified(3, u'0') + QStringLiteral("  ") + w.ci + u'=' + f.ci + QStringLiteral("  ") + w.klasse + u' ' + f.ciKlasse;
    return l;
}

// A wing without an HI value gives just its padded number. With a shift, three blanks and
// "DV=value" follow the class.
QStringList erwarteteHI(const G& g, const Woerter& w = deutsch)
{
    QStringList l;
    for (const G::Fluegel& f : g.fluegel) {
        const QString nr = f.nr.rightJustified(3, u'0');
        if (f.hi.isEmpty()) {
            l << nr;
            continue;
        }
        QString z = nr + QStringLiteral("  ") + w.hi + u'=' + f.hi + QStringLiteral("  ") + w.klasse + u' ' + f.hiKlasse;
        if (!f.dv.isEmpty())
            z += QStringLiteral("   ") + w.dv + u'=' + f.dv;
        l << z;
    }
    return l;
}

// Mode 1 as soon as one wing's HI line, as the generator writes it, has five or more characters.
// "002 0" has five and gives 1, while "02 2" has four and gives 0.
int erwarteteBetriebsart(const G& g)
{
    for (const G::Fluegel& f : g.fluegel)
        if (g.hiZeile(f).size() >= 5)
            return 1;
    return 0;
}

// Formats the parsed raw lines with the parser's own row functions, so the checks compare those
// functions' output with the strings built above.
QStringList listenzeilen(const Beedatei::Import& d, bool ci, const Woerter& w = deutsch)
{
    QStringList l;
    for (const QString& z : ci ? d.ciZeilen : d.hiZeilen)
        l << (ci ? Beedatei::CIZeile(z, w) : Beedatei::HIDVZeile(z, w));
    return l;
}

G mitEnde(G::Zeilenende e, bool letztes)
{
    G g = G::beispiel();
    g.ende = e;
    g.letztesZeilenende = letztes;
    return g;
}

G mitKodierung(G::Kodierung k)
{
    G g = G::beispiel();
    g.kodierung = k;
    return g;
}

// The example's lines with one line replaced (negative index: from the end).
QByteArray ersetzt(int index, const QString& zeile)
{
    const G g = G::beispiel();
    QStringList z = g.zeilen();
    // A negative index counts from the end; -1 replaces the last line, which the bee-count rows in
    // fehler_data use.
    z[index < 0 ? z.size() + index : index] = zeile;
    return g.bytes(z);
}

QByteArray ersteZeilen(int anzahl)
{
    const G g = G::beispiel();
    // The example cut after its first anzahl lines, as a truncated file.
    return g.bytes(g.zeilen().mid(0, anzahl));
}

int zeileVon(const QString& text)
{
    // Gives the 1-based line number of the first line equal to text, or 0 when it is absent
    // (indexOf gives −1).
    return int(G::beispiel().zeilen().indexOf(text)) + 1;
}
}

// Every slot works on bytes or strings in memory, except nichtLesbar, which needs real files.
class TestBeedatei : public QObject {
    Q_OBJECT

private slots:
    void gueltig_data();
    void gueltig();
    void beispielGenau();
    void beispielFranzoesisch();
    void ersteZeile_data();
    void ersteZeile();
    void bienenzahl_data();
    void bienenzahl();
    void fehler_data();
    void fehler();
    void nichtLesbar_data();
    void nichtLesbar();
    void zeilenenden_data();
    void zeilenenden();
    void fluegelzeilen_data();
    void fluegelzeilen();
    void fehlertexte_data();
    void fehlertexte();
    void betriebsart_data();
    void betriebsart();
};

void TestBeedatei::betriebsart_data()
{
    // Replaces the whole HI block between EndeCI and EndeHI with the row's lines.
    QTest::addColumn<QStringList>("hiBlock");
    QTest::addColumn<int>("betriebsart");
    QTest::newRow("leer") << QStringList() << 0;
    QTest::newRow("Nummern") << QStringList({"001", "002"}) << 0;
    QTest::newRow("4 Zeichen") << QStringList({"001", "02 2"}) << 0;
    QTest::newRow("eine Zeile mit 5 Zeichen") << QStringList({"001", "002 0", "003"}) << 1;
}

void TestBeedatei::betriebsart()
{
    QFETCH(QStringList, hiBlock);
    QFETCH(int, betriebsart);
    const G g = G::beispiel();
    QStringList z = g.zeilen();
    const qsizetype endeCI = z.indexOf(QStringLiteral("EndeCI"));
    const qsizetype endeHI = z.indexOf(QStringLiteral("EndeHI"));
    // Keeps everything up to and including EndeCI, then the new block, then everything from EndeHI
    // on.
    z = z.mid(0, endeCI + 1) + hiBlock + z.mid(endeHI);
    const Beedatei::Ergebnis e = Beedatei::lies(g.bytes(z));
    QVERIFY(e.ok());
    QCOMPARE(e.daten.betriebsart, betriebsart);
    // The HI lines come back as they stand; the "leer" row gives an empty list.
    QCOMPARE(e.daten.hiZeilen, hiBlock);
}

void TestBeedatei::gueltig_data()
{
    QTest::addColumn<G>("g");
    QTest::newRow("Beispiel") << G::beispiel();
    QTest::newRow("LF") << mitEnde(G::Zeilenende::LF, true);
    QTest::newRow("CR") << mitEnde(G::Zeilenende::CR, true);
    QTest::newRow("gemischt") << mitEnde(G::Zeilenende::Gemischt, true);
    QTest::newRow("ohne letztes Zeilenende") << mitEnde(G::Zeilenende::CRLF, false);
    QTest::newRow("CR ohne letztes Zeilenende") << mitEnde(G::Zeilenende::CR, false);
    QTest::newRow("UTF-8") << mitKodierung(G::Kodierung::Utf8);
    QTest::newRow("UTF-8 mit BOM") << mitKodierung(G::Kodierung::Utf8Bom);

    // Clearing every HI value leaves only numbers in the HI block, which must give mode 0.
    G nurCI = G::beispiel();
    for (G::Fluegel& f : nurCI.fluegel)
        f.hi.clear();
    QTest::newRow("nur CI") << nurCI;

    G leer = G::beispiel();
    leer.fluegel.clear();
    QTest::newRow("leere Bloecke") << leer;

    G ohneDV = G::beispiel();
    // An empty last field gives an HI line without a shift, so the row shows no "DV=" part.
    ohneDV.fluegel = {{"001", "2.45", "12.0", "0.845", "12.0", ""}};
    QTest::newRow("HI ohne Verschiebung") << ohneDV;

    G gross = G::beispiel();
    // Comma decimals and values of two digits before the point must also parse.
    gross.fluegel = {{"001", "10.25", "12.0", "0.845", "12.0", "+10.5"}, {"002", "2,12", "8,1", "0,912", "15,3", "-10.5"}};
    QTest::newRow("CI ab 10, Verschiebung ab 10, Komma") << gross;

    G nummern = G::beispiel();
    // The numbers are not sorted and some have fewer than three digits. The rows must keep the
    // file's order and pad each number to three digits.
    nummern.fluegel = {{"999", "2.45", "12.0", "0.845", "12.0", "+1.2"}, {"12", "2.45", "12.0", "0.845", "12.0", "+1.2"},
                       {"010", "2.45", "12.0", "0.845", "12.0", "+1.2"}, {"5", "2.40", "11.0", "0.800", "11.0", "-1.2"},
                       {"06", "2.45", "12.0", "0.845", "12.0", "+1.2"}};
    QTest::newRow("Nummern ungeordnet, kurze dreistellig") << nummern;

    G viele = G::beispiel();
    viele.fluegel.clear();
    // 250 generated wings with values that differ from wing to wing.
    for (int i = 1; i <= 250; ++i)
        viele.fluegel << G::fluegelAus(i, 2 + i / 100.0, 10 + i % 20 / 10.0, 0.8 + i / 1000.0, 15.5, i % 7 - 3.0);
    QTest::newRow("250 Fluegel") << viele;

    G kopf = G::beispiel();
    // The header fields must come back unchanged, including outer blanks, leading zeros, ranges,
    // control characters and a NUL.
    kopf.kopf[0] = QStringLiteral("  ") + QString(496, u'x') + QStringLiteral("  ");
    kopf.kopf[1] = QStringLiteral("09");
    kopf.kopf[3] = QStringLiteral("1-2");
    kopf.kopf[4] = QStringLiteral("3-4");
    kopf.kopf[8] = QStringLiteral("a\tb\x01\x1f" "c");
    kopf.kopf[2] = QString(QChar(0)) + QStringLiteral("NUL");
    // Lines after the results, including a second EndeCI, must not change the parse.
    kopf.danach = {QStringLiteral("Müll"), QStringLiteral("EndeCI")};
    QTest::newRow("Kopf ganz, Muell danach") << kopf;
}

void TestBeedatei::gueltig()
{
    QFETCH(G, g);
    const Beedatei::Ergebnis e = Beedatei::lies(g.bytes());
    // On failure, the message shows the error number.
    QVERIFY2(e.ok(), qPrintable(QString::number(int(e.fehler))));
    const Beedatei::Import& d = e.daten;
    QCOMPARE(d.kopf, g.kopf);
    QCOMPARE(listenzeilen(d, true), erwarteteCI(g));
    QCOMPARE(listenzeilen(d, false), erwarteteHI(g));
    QCOMPARE(d.betriebsart, erwarteteBetriebsart(g));
    QCOMPARE(d.ergebnisPanzer, g.ergebnisse[0]);
    QCOMPARE(d.ergebnisHaar, g.ergebnisse[1]);
    QCOMPARE(d.ergebnisFilz, g.ergebnisse[2]);
    // The text is 'A' followed by the first four result lines joined with ';'. For the example
    // this gives "AO=…;gr=…;;8", with an empty third line and 8 bees.
    QCOMPARE(d.merkmalText(), u'A' + g.ergebnisse.mid(0, 4).join(u';'));
    // Every generated variant keeps the example's first line, which gives drones and race 3.
    QVERIFY(d.drohnen);
    QCOMPARE(d.rasse, 3);
}

void TestBeedatei::beispielGenau()
{
    const Beedatei::Ergebnis e = Beedatei::lies(G::beispiel().bytes());
    QVERIFY(e.ok());
    const Beedatei::Import& d = e.daten;
    QCOMPARE(d.knr(), QStringLiteral("067"));
    QCOMPARE(d.jahr(), QStringLiteral("2009"));
    QCOMPARE(d.name(), QString::fromUtf8("Imker Süd"));
    QCOMPARE(d.lv(), QStringLiteral("12"));
    QCOMPARE(d.znr(), QStringLiteral("345"));
    QCOMPARE(d.unr(), QStringLiteral("012MKW2009"));
    QCOMPARE(d.begattung(), QStringLiteral("Belegstelle Nord"));
    QCOMPARE(d.volk(), QStringLiteral("17"));
    QCOMPARE(d.besitzer(), QStringLiteral("Verein Ost"));
    QCOMPARE(listenzeilen(d, true),
             QStringList({"001  CI=2.45  Klasse 12.0", "002  CI=2.12  Klasse 8.1"}));
    QCOMPARE(listenzeilen(d, false),
             QStringList({"001  HI=0.845  Klasse 12.0   DV=+1.2", "002  HI=0.912  Klasse 15.3   DV=-0.5"}));
    QCOMPARE(d.betriebsart, 1);
    QCOMPARE(d.ergebnisFilz, QString());
    QCOMPARE(d.merkmalText(), QStringLiteral("AO=13%  I=25%  1R=38%  2R=25%;gr=50%  br=25%  ge=25%  sch=0%;;8"));
    QCOMPARE(d.anzahlBienen, 8);
    // Single blanks between the fields are widened to the row's spacing.
    QCOMPARE(Beedatei::CIZeile(QStringLiteral("001 2.45 12.0"), deutsch), QStringLiteral("001  CI=2.45  Klasse 12.0"));
}

void TestBeedatei::beispielFranzoesisch()
{
    const Beedatei::Ergebnis e = Beedatei::lies(G::beispiel().bytes());
    QVERIFY(e.ok());
    QCOMPARE(listenzeilen(e.daten, true, franzoesisch).front(), QStringLiteral("001  IC=2.45  Classe 12.0"));
    QCOMPARE(listenzeilen(e.daten, false, franzoesisch).front(), QStringLiteral("001  IH=0.845  Classe 12.0   DD=+1.2"));
}

void TestBeedatei::ersteZeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("drohnen");
    QTest::addColumn<int>("rasse");
    // An uppercase D at the start marks drones and a lowercase d does not. A digit gives the race,
    // and 0 is used when no digit follows. fehler_data shows that D7 and 9 are refused.
    QTest::newRow("leer") << QString() << false << 0;
    QTest::newRow("d3") << QStringLiteral("d3") << false << 3;
    QTest::newRow("DX") << QStringLiteral("DX") << true << 0;
    QTest::newRow("D") << QStringLiteral("D") << true << 0;
    QTest::newRow("3") << QStringLiteral("3") << false << 3;
    QTest::newRow("Drohnen 1") << QStringLiteral("Drohnen 1") << true << 1;
    QTest::newRow("A0") << QStringLiteral("A0") << false << 0;
}

void TestBeedatei::ersteZeile()
{
    QFETCH(QString, zeile);
    QFETCH(bool, drohnen);
    QFETCH(int, rasse);
    G g = G::beispiel();
    g.zeile1 = zeile;
    const Beedatei::Ergebnis e = Beedatei::lies(g.bytes());
    QVERIFY(e.ok());
    QCOMPARE(e.daten.drohnen, drohnen);
    QCOMPARE(e.daten.rasse, rasse);
    // "D" is still seen after a BOM.
    g.kodierung = G::Kodierung::Utf8Bom;
    QCOMPARE(Beedatei::lies(g.bytes()).daten.drohnen, drohnen);
}

void TestBeedatei::bienenzahl_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("anzahl");
    // Text that is not a number gives 0, and a number followed by a word gives that number.
    QTest::newRow("leer") << QString() << 0;
    QTest::newRow("abc") << QStringLiteral("abc") << 0;
    QTest::newRow("-5") << QStringLiteral("-5") << -5;
    // Halves are rounded to even: 12.5 gives 12 and 13,5 gives 14.
    QTest::newRow("12.5 gerade") << QStringLiteral("12.5") << 12;
    QTest::newRow("13,5 gerade") << QStringLiteral("13,5") << 14;
    QTest::newRow("mit Wort") << QStringLiteral(" 8 Bienen") << 8;
    // These two are the limits of the range; counts beyond them fail with error 7 in fehler_data.
    QTest::newRow("32767") << QStringLiteral("32767") << 32767;
    QTest::newRow("-32768") << QStringLiteral("-32768") << -32768;
}

void TestBeedatei::bienenzahl()
{
    QFETCH(QString, zeile);
    QFETCH(int, anzahl);
    G g = G::beispiel();
    g.ergebnisse[3] = zeile;
    const Beedatei::Ergebnis e = Beedatei::lies(g.bytes());
    QVERIFY(e.ok());
    QCOMPARE(e.daten.anzahlBienen, anzahl);
    // The bee line is kept word for word and ends the text that merkmalText builds.
    QCOMPARE(e.daten.bienenzeile, zeile);
    QVERIFY(e.daten.merkmalText().endsWith(u';' + zeile));
}

void TestBeedatei::fehler_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<int>("zeile");
    const G g = G::beispiel();
    const int n = int(g.zeilen().size());
    // zeileVon gives 1-based numbers, so endeCI − 1 is the index that ersetzt and removeAt need.
    const int endeCI = zeileVon(QStringLiteral("EndeCI"));
    const int endeHI = zeileVon(QStringLiteral("EndeHI"));

    // Error numbers with the 1-based line they must report. A line one past the end (n + 1) means
    // the whole file was searched.
    QTest::newRow("0 Bytes") << QByteArray() << 2 << 1;
    QTest::newRow("Zeilen 1-11") << ersteZeilen(11) << 2 << 12;
    QTest::newRow("endet nach Zeile 12") << ersteZeilen(12) << 3 << 13;
    // EndeCI must match exactly: a trailing blank, lower case or a leading tab all count as
    // missing.
    QTest::newRow("EndeCI mit Blank") << ersetzt(endeCI - 1, QStringLiteral("EndeCI ")) << 3 << n + 1;
    QTest::newRow("endeci") << ersetzt(endeCI - 1, QStringLiteral("endeci")) << 3 << n + 1;
    QTest::newRow("Tab EndeCI") << ersetzt(endeCI - 1, QStringLiteral("\tEndeCI")) << 3 << n + 1;
    {
        QStringList z = g.zeilen();
        z[11] = QStringLiteral("EndeCI");
        z.removeAt(endeCI - 1);
        QTest::newRow("EndeCI nur in Zeile 12") << g.bytes(z) << 3 << n;
    }
    QTest::newRow("letzte Zeile CI-Fluegel") << ersteZeilen(endeCI - 1) << 3 << endeCI;
    QTest::newRow("letzte Zeile HI-Fluegel") << ersteZeilen(endeHI - 1) << 4 << endeHI;
    QTest::newRow("EndeHI fehlt") << ersetzt(endeHI - 1, QStringLiteral("EndeHI\t")) << 4 << n + 1;
    // Results are expected on four lines after EndeHI (Panzer, Haar, Filz, bees). With 0, 1 or 3
    // of them, error 5 points just past the last line.
    QTest::newRow("EndeHI letzte Zeile") << ersteZeilen(endeHI) << 5 << endeHI + 1;
    QTest::newRow("3 Zeilen nach EndeHI") << ersteZeilen(endeHI + 3) << 5 << endeHI + 4;
    QTest::newRow("1 Zeile nach EndeHI") << ersteZeilen(endeHI + 1) << 5 << endeHI + 2;
    QTest::newRow("D7") << ersetzt(0, QStringLiteral("D7")) << 6 << 1;
    QTest::newRow("9") << ersetzt(0, QStringLiteral("9")) << 6 << 1;
    // A file of that single line still gives error 6, not error 2, so the first line is checked
    // before the line count.
    QTest::newRow("D7 allein") << QByteArray("D7") << 6 << 1;
    // Values outside −32768..32767 are refused, and 32767.5 rounds to even into 32768. The very
    // long number must fail cleanly. Row names keep only its first 10 characters.
    for (const char* zahl : {"32768", "-32769", "99999", "32767.5", "1000000000000000000000000000000000000000000000000000"
                                                                   "0000000000000000000000000000000000000000000000000000"
                                                                   "0000000000000000000000000000000000000000000000000000"
                                                                   "0000000000000000000000000000000000000000000000000000"
                                                                   "0000000000000000000000000000000000000000000000000000"
                                                                   "0000000000000000000000000000000000000000000000000000"})
        QTest::newRow(QByteArray("Bienen ").append(QByteArray(zahl).left(10)).constData())
            << ersetzt(-1, QString::fromLatin1(zahl)) << 7 << n;
    // A ';' in a result line would mix with the separators that merkmalText joins the lines with.
    QTest::newRow("Semikolon im Filz") << ersetzt(endeHI + 2, QStringLiteral("a;b")) << 8 << endeHI + 3;
    QTest::newRow("Semikolon im Panzer") << ersetzt(endeHI, QStringLiteral(";")) << 8 << endeHI + 1;
    // A wing the stored lists could not keep: the file is refused, not imported without it.
    QTest::newRow("Flügel abc") << ersetzt(12, QStringLiteral("abc 2.45 12.0")) << 9 << 13;
    QTest::newRow("Flügel 0") << ersetzt(12, QStringLiteral("000 2.45 12.0")) << 9 << 13;
    QTest::newRow("Flügel 1000") << ersetzt(12, QStringLiteral("1000 2.45 12.0")) << 9 << 13;
    // Index endeCI is line endeCI + 1, the first HI wing line.
    QTest::newRow("HI-Flügel x1") << ersetzt(endeCI, QStringLiteral("x1 0.845 12.0 +1.2")) << 9 << endeCI + 1;
    QTest::newRow("leere CI-Zeile") << ersetzt(12, QString()) << 9 << 13;
    QTest::newRow("HI-Zeile nur Blanks") << ersetzt(endeCI, QStringLiteral(" \t ")) << 9 << endeCI + 1;
    // A wing line the stored lists would give back otherwise than the import shows it.
    const int hi = endeCI + 1;
    const struct {
        const char* name;
        int zeile;
        const char16_t* text;
    } nichtSpeicherbar[] = {
        {"CI mit #", 12, u"001 2#002 12.0"},
        {"HI mit ;", endeCI, u"001 0.845 12;5 +1.2"},
        {"CI mit vier Feldern", 12, u"001 2.45 12.0 x"},
        {"HI mit fuenf Feldern", endeCI, u"001 0.845 12.0 x +1.2"},
        {"HI mit =", endeCI, u"001 0.845 DV=1 +1.2"},
        {"CI mit =", 12, u"001 2=45 12.0"},
        {"Index Klasse", 12, u"001 Klasse 12"},
        {"Klasse Class", 12, u"001 2.45 Class"},
        {"HI-Index Classe", endeCI, u"001 Classe 12.0 +1.2"},
        {"Klassenwort im Index", 12, u"001 xKlassey 12.0"},
        {"Leerzeichen ohne Umbruch", 12, u"001 2.45\u00a0 12.0"},
        {"Tabulator senkrecht", endeCI, u"001 0.845 12.0 \v+1.2"},
    };
    // Each entry replaces the line at that index and expects error 10 at index + 1.
    for (const auto& f : nichtSpeicherbar)
        QTest::newRow(f.name) << ersetzt(f.zeile, QString::fromUtf16(f.text)) << 10 << f.zeile + 1;
    // Two wings of one number: the lists and the stored form pair rows by number.
    G doppelt = G::beispiel();
    // "1" pads to "001", the same as the first wing, so the second CI wing line (14) is refused.
    doppelt.fluegel[1].nr = QStringLiteral("1");
    QTest::newRow("CI 001 und 1") << doppelt.bytes() << 11 << 14;
    QStringList hiDoppelt = G::beispiel().zeilen();
    hiDoppelt[hi] = QStringLiteral("01 0.912 15.3 -0.5");
    QTest::newRow("HI 001 und 01") << G::beispiel().bytes(hiDoppelt) << 11 << hi + 1;
    G utf16 = mitKodierung(G::Kodierung::Utf16Bom);
    // A UTF-16 file with BOM finds no EndeCI. The line is not checked, which is what −1 means in
    // fehler().
    QTest::newRow("UTF-16LE") << utf16.bytes() << 3 << -1;
}

void TestBeedatei::fehler()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fehler);
    QFETCH(int, zeile);
    const Beedatei::Ergebnis e = Beedatei::lies(bytes);
    QCOMPARE(int(e.fehler), fehler);
    // A negative expected line skips the line check.
    if (zeile >= 0)
        QCOMPARE(e.zeile, zeile);
    QVERIFY(!e.ok());
}

void TestBeedatei::nichtLesbar_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("Ordner") << QStringLiteral("ordner");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("nicht lesbar") << QStringLiteral("gesperrt");
    QTest::newRow("1 MiB und 1 Byte") << QStringLiteral("gross");
    QTest::newRow("fehlt") << QStringLiteral("fehlt");
}

void TestBeedatei::nichtLesbar()
{
    QFETCH(QString, art);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("x.Bee"));
    if (art == QStringLiteral("ordner")) {
        QDir().mkpath(pfad);
    } else if (art == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    } else if (art == QStringLiteral("gesperrt")) {
        // As root, the permission change below would not stop reading, so the row is skipped.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        Testumgebung::schreibeDatei(pfad, G::beispiel().bytes());
        // Leaves only write permission for the owner, so opening the file for reading fails.
        QFile::setPermissions(pfad, QFileDevice::WriteOwner);
    } else if (art == QStringLiteral("gross")) {
        QByteArray b = G::beispiel().bytes();
        // Pads the example with 'x' to exactly one byte over the size limit.
        b += QByteArray(Beedatei::MaxGroesse + 1 - b.size(), 'x');
        Testumgebung::schreibeDatei(pfad, b);
        QCOMPARE(QFileInfo(pfad).size(), Beedatei::MaxGroesse + 1);
        // Exactly 1 MiB is still read.
        Testumgebung::schreibeDatei(dir.filePath(QStringLiteral("genau.Bee")), b.left(Beedatei::MaxGroesse));
        // A file of exactly MaxGroesse bytes is read without error, even with the padding after
        // its content.
        QVERIFY(Beedatei::liesDatei(dir.filePath(QStringLiteral("genau.Bee"))).ok());
    }
    const Beedatei::Ergebnis e = Beedatei::liesDatei(pfad);
    QCOMPARE(int(e.fehler), 1);
    QCOMPARE(e.zeile, 0);
}

void TestBeedatei::zeilenenden_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("leer") << QString() << QStringList();
    // CR, LF and CRLF each end a line. A terminator at the very end adds no empty line.
    QTest::newRow("CRLF am Ende") << QStringLiteral("a\r\nb\r\n") << QStringList({"a", "b"});
    QTest::newRow("ohne Ende") << QStringLiteral("a\r\nb") << QStringList({"a", "b"});
    QTest::newRow("zwei CRLF am Ende") << QStringLiteral("a\r\n\r\n") << QStringList({"a", ""});
    // LF followed by CR is two breaks, while CR CR LF is a CR and then one CRLF; both leave an
    // empty line between.
    QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << QStringList({"a", "", "b"});
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb") << QStringList({"a", "", "b"});
    QTest::newRow("nur CR") << QStringLiteral("\r") << QStringList({""});
}

void TestBeedatei::zeilenenden()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QCOMPARE(Beedatei::zeilen(text), zeilen);
}

void TestBeedatei::fluegelzeilen_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("ci");
    QTest::addColumn<QString>("hidv");
    // A lone number is only padded to three digits, in both forms.
    QTest::newRow("Nummer allein") << QStringLiteral("001") << QStringLiteral("001") << QStringLiteral("001");
    QTest::newRow("Nummer 12 allein") << QStringLiteral("12") << QStringLiteral("012") << QStringLiteral("012");
    QTest::newRow("Nummer 5") << QStringLiteral(" 5 2.45 12.0") << QStringLiteral("005  CI=2.45  Klasse 12.0")
                              << QStringLiteral("005  HI=2.45  Klasse 12.0");
    QTest::newRow("leer") << QString() << QString() << QString();
    // Runs of blanks or tabs count as one separator, and trailing blanks are dropped.
    QTest::newRow("Klasse mit Fuellblank") << QStringLiteral("002 0.912  8.1 -0.5")
                                           << QStringLiteral("002  CI=0.912  Klasse 8.1 -0.5")
                                           << QStringLiteral("002  HI=0.912  Klasse 8.1   DV=-0.5");
    QTest::newRow("Tabs") << QStringLiteral("001\t10.25\t12.0") << QStringLiteral("001  CI=10.25  Klasse 12.0")
                          << QStringLiteral("001  HI=10.25  Klasse 12.0");
    // Without a class, the row still ends in the class word and a blank.
    QTest::newRow("HI ohne Klasse") << QStringLiteral("001 0.845") << QStringLiteral("001  CI=0.845  Klasse ")
                                    << QStringLiteral("001  HI=0.845  Klasse ");
    QTest::newRow("Verschiebung ab 10") << QStringLiteral("001 0.845 12.0 -10.5") << QStringLiteral("001  CI=0.845  Klasse 12.0 -10.5")
                                        << QStringLiteral("001  HI=0.845  Klasse 12.0   DV=-10.5");
    QTest::newRow("Blanks am Ende") << QStringLiteral("001 2.45 12.0  ") << QStringLiteral("001  CI=2.45  Klasse 12.0")
                                    << QStringLiteral("001  HI=2.45  Klasse 12.0");
}

void TestBeedatei::fluegelzeilen()
{
    QFETCH(QString, zeile);
    QFETCH(QString, ci);
    QFETCH(QString, hidv);
    QCOMPARE(Beedatei::CIZeile(zeile, deutsch), ci);
    QCOMPARE(Beedatei::HIDVZeile(zeile, deutsch), hidv);
}

void TestBeedatei::fehlertexte_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("text");
    QTest::newRow("deutsch") << 0
                             << QStringLiteral("/d/x.Bee\nZeile 5: Die Zeile \"EndeHI\" fehlt.\nEs wurde nichts importiert.");
    QTest::newRow("englisch") << 1
                              << QStringLiteral("/d/x.Bee\nLine 5: The line \"EndeHI\" is missing.\nNothing has been imported.");
    QTest::newRow("franzoesisch")
        << 2 << QString::fromUtf8("/d/x.Bee\nLigne 5 : La ligne \"EndeHI\" manque.\nRien n'a été importé.");
}

void TestBeedatei::fehlertexte()
{
    QFETCH(int, sprache);
    QFETCH(QString, text);
    Beedatei::Ergebnis e;
    e.fehler = Beedatei::Fehler::OhneEndeHI;
    e.zeile = 5;
    QCOMPARE(Beedatei::fehlerText(e, QStringLiteral("/d/x.Bee"), sprache), text);
    e.fehler = Beedatei::Fehler::NichtLesbar;
    e.zeile = 0;
    QVERIFY(Beedatei::fehlerText(e, QStringLiteral("/d/x.Bee"), sprache).startsWith(QStringLiteral("/d/x.Bee\n")));
    QVERIFY(!Beedatei::fehlerText(e, QStringLiteral("/d/x.Bee"), sprache).contains(QStringLiteral("%1")));
    // Every error has its own text in every language.
    QSet<QString> texte;
    for (int nr = 1; nr <= 11; ++nr) {
        e.fehler = Beedatei::Fehler(nr);
        e.zeile = 3;
        texte.insert(Beedatei::fehlerText(e, QString(), sprache));
    }
    QCOMPARE(texte.size(), 11);
}

ALARIX_TEST_MAIN(TestBeedatei)
#include "tst_beedatei.moc"
