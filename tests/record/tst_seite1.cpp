// Record page 1 and its letterhead on the recording target: breeding-book number, wing list,
// fixed positions, the chart window, address, title, logo, footer and dates.
#include "tests/common/Metadateien.h"
#include "tests/common/Protokollhilfe.h"
#include "tests/common/Testumgebung.h"
#include "tests/common/Textzeilen.h"

#include "charts/Kurven.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"
#include "record/Briefkopf.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>

using Eintrag = Aufnahmeziel::Eintrag;
using namespace Protokoll;

namespace {
// The A4 page size in twips, passed to VorschauRahmenSetzen below.
const QSizeF A4(11905.5, 16837.8);

// Height of a capital A in the record font at the given size, measured on a small 600 dpi
// recording target in scale mode 6. listengroesse uses it as the height of one list line.
double hoeheA(float punkte)
{
    Aufnahmeziel m(10, 10, 600);
    m.setScaleMode(6);
    Protokollschrift(m, punkte);
    return m.TextHeight(QStringLiteral("A"));
}

// Only raster picture entries; vector pictures are listed under Eintrag::Vektorbild.
QList<Eintrag> bilder(const Aufnahmeziel& z) { return z.eintraege(Eintrag::Bild); }
}

class TestSeite1 : public QObject {
    Q_OBJECT

    HG& fenster()
    {
        // Each test gets a fresh program with German texts, the first breed, record type 0 and
        // association button 0. The record texts are filled after the language table.
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        HG& hg = Testumgebung::hauptfenster("[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n");
        Steuer::waehle(hg.cbo_Rasse, 0);
        Steuer::waehle(Optionen::Form().opt_Protokoll(0));
        Steuer::waehle(Optionen::Form().opt_Verband(0));
        ProtokollTexteFuellen();
        return hg;
    }

private slots:
    void init() { Testumgebung::ohneRaiseWarnungen(); }
    void cleanup() { Testumgebung::programmAufraeumen(); }

    void zuchtbuchNummer_data();
    void zuchtbuchNummer();
    void listenzeile_data();
    void listenzeile();
    void listengroesse_data();
    void listengroesse();
    void langeListeEndetAmRand();
    void koerperMerkmaleAmFestenOrt_data();
    void koerperMerkmaleAmFestenOrt();
    void bienenzahl();
    void seitenendeNachProtokollart();
    void kurvenfenster();
    void kurveImRechtenBereich();
    void adresse_data();
    void adresse();
    void titel_data();
    void titel();
    void fusszeile();
    void datum_data();
    void datum();
    void logo_data();
    void logo();
    void fehlendesBildBeiJederZusammenstellung();
    void metafile_data();
    void metafile();
    void spracheWechselt();
    void ueberschriften_data();
    void ueberschriften();
};

void TestSeite1::zuchtbuchNummer_data()
{
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("nummer");
    // Association has two digits, breeder and queen three each. An empty association alone becomes
    // "00". Empty association and breeder drop out together, as in "012-2008". An empty queen and
    // year become "000" and "0000". Blank fields count as empty, and "A12" or "08" are printed as
    // typed, without padding.
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << "000-0000";
    QTest::newRow("all set") << QStringList{"5", "7", "12", "2008"} << "05-007-012-2008";
    QTest::newRow("no association") << QStringList{"", "7", "12", "2008"} << "00-007-012-2008";
    QTest::newRow("queen and year") << QStringList{"", "", "12", "2008"} << "012-2008";
    QTest::newRow("blanks") << QStringList{"  ", " ", "", " 2008 "} << "000-2008";
    QTest::newRow("not numbers") << QStringList{"", "", "A12", "08"} << "A12-08";
}

void TestSeite1::zuchtbuchNummer()
{
    QFETCH(QStringList, felder);
    QFETCH(QString, nummer);
    HG& hg = fenster();
    hg.txt_LV->setText(felder[0]);
    hg.txt_ZNr->setText(felder[1]);
    hg.txt_KNr->setText(felder[2]);
    hg.txt_Jahr->setText(felder[3]);
    QCOMPARE(ZuchtbuchNummer(), nummer);
}

void TestSeite1::listenzeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("pCI");
    QTest::addColumn<QString>("pKlasse");
    QTest::addColumn<QString>("gedruckt");
    // The CI label and the class word of a list line are replaced by the given labels. A line
    // holding only the number stays as it is.
    QTest::newRow("German") << "001  CI=2,35  Klasse 15,0" << "Klasse" << "CI" << "Klasse" << "001  CI=2,35  Klasse 15,0";
    QTest::newRow("class 0,0") << "002  CI=1,20  Klasse 0,0" << "Klasse" << "CI" << "Klasse" << "002  CI=1,20  Klasse 0,0";
    QTest::newRow("English") << "003  CI=2.35  Class 15.0" << "Class" << "CI" << "Class" << "003  CI=2.35  Class 15.0";
    QTest::newRow("translation") << "001  CI=2,35  Klasse 15,0" << "Klasse" << "Ci" << "Cl." << "001  Ci=2,35  Cl. 15,0";
    QTest::newRow("number alone") << "005" << "Klasse" << "CI" << "Klasse" << "005";
}

void TestSeite1::listenzeile()
{
    QFETCH(QString, zeile);
    QFETCH(QString, wort);
    QFETCH(QString, pCI);
    QFETCH(QString, pKlasse);
    QFETCH(QString, gedruckt);
    QCOMPARE(ListenzeileCI(zeile, wort, pCI, pKlasse), gedruckt);
}

void TestSeite1::listengroesse_data()
{
    QTest::addColumn<float>("massstab");
    QTest::addColumn<int>("mehr");
    QTest::addColumn<int>("groesse");
    // With exactly as many wings as fit, the list uses 10 × scale points. One wing more lowers it
    // by one point: 10 to 9, or 8 to 7.
    QTest::newRow("fits, 1.0") << 1.0f << 0 << 10;
    QTest::newRow("one more, 1.0") << 1.0f << 1 << 9;
    QTest::newRow("fits, 0.8") << 0.8f << 0 << 8;
    QTest::newRow("one more, 0.8") << 0.8f << 1 << 7;
}

void TestSeite1::listengroesse()
{
    QFETCH(float, massstab);
    QFETCH(int, mehr);
    QFETCH(int, groesse);
    HG& hg = fenster();
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    // The frame of a printer page at this scale.
    Diagramme::Massstab = massstab;
    RandLinks = RandOben = 20 * massstab;
    // 11905.5 / 56.7 − 20 ≈ 189.97 mm is the A4 right margin before scaling; the bottom one is
    // 16837.8 / 56.7 − 20 ≈ 276.96 mm.
    RandRechts = (11905.5f / 56.7f - 20) * massstab;
    RandUnten = (16837.8f / 56.7f - 20) * massstab;
    // A first print with no wings finds the list heading, the first run of the second line; its
    // bottom is where the list starts.
    Seite1Drucken(z);
    const Textzeilen::Lauf kopf = Textzeilen::zeilen(z).at(1).laeufe.at(0);
    QCOMPARE(kopf.text, QStringLiteral("Cubitalindex:"));
    // Counts the 10-point lines between one unit below the heading and the bottom margin,
    // truncated. That gives the wing count that exactly fills the list.
    const int passen = int((RandUnten - (kopf.unten + 1)) / hoeheA(10));
    Protokollhilfe::fluegelSetzen(hg, {{15, passen + mehr}});
    // The target is emptied so the second print is read on its own.
    z.leeren();
    Seite1Drucken(z);
    QCOMPARE(int(ListenSchrift), groesse);
    // The first list line, number 001, must use the chosen size and must not be bold.
    const Textzeilen::Lauf erste = Textzeilen::finde(z, QStringLiteral("001  CI="))->laeufe[0];
    QCOMPARE(erste.groesse, double(groesse));
    QVERIFY(!erste.fett);
}

void TestSeite1::langeListeEndetAmRand()
{
    HG& hg = fenster();
    // 80 wings need more lines than the page holds, even at size 9.
    Protokollhilfe::fluegelSetzen(hg, {{15, 40}, {16, 40}});
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    QCOMPARE(int(ListenSchrift), 9);
    QList<Textzeilen::Lauf> liste;
    for (const Textzeilen::Zeile& zeile : Textzeilen::zeilen(z))
        for (const Textzeilen::Lauf& l : zeile.laeufe)
            if (l.text.contains(QStringLiteral("  CI=")))
                liste.append(l);
    // Between 41 and 79 lines are printed, so the list is cut, but not early.
    QVERIFY2(liste.size() > 40 && liste.size() < 80, qPrintable(QString::number(liste.size())));
    for (const Textzeilen::Lauf& l : liste)
        QVERIFY(l.y < RandUnten);
    // The next line would start at or below the margin; nothing marks the cut.
    QVERIFY(liste.last().unten >= RandUnten);
    // The last line's number equals the count padded to three digits (the 57th line starts "057"),
    // so no line is skipped before the cut.
    QCOMPARE(liste.last().text.left(3), QString::number(liste.size()).rightJustified(3, QLatin1Char('0')));
}

void TestSeite1::koerperMerkmaleAmFestenOrt_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
    QTest::newRow("60") << 60;
}

void TestSeite1::koerperMerkmaleAmFestenOrt()
{
    QFETCH(int, anzahl);
    HG& hg = fenster();
    // The count is split between classes 15 and 17; 60 gives 30 and 30.
    Protokollhilfe::fluegelSetzen(hg, {{15, anzahl / 2}, {17, anzahl - anzahl / 2}});
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    const auto kopf = Textzeilen::finde(z, QString::fromUtf8("Körper-Merkmale:"));
    QVERIFY(kopf);
    // The page ends at 10 points in its own coordinate box, the one the heading was placed in.
    QCOMPARE(z.FontSize, 10.0);
    // Whatever the list length, the heading stays 17 lines of 10-point "A" height above the bottom
    // margin, at the right column.
    QVERIFY(std::abs(kopf->y - (RandUnten - 17 * z.TextHeight(QStringLiteral("A")))) < 1e-9);
    QCOMPARE(kopf->laeufe[0].x, double(SpalteRechts));
    QVERIFY(kopf->laeufe[0].fett);
    QCOMPARE(kopf->laeufe[0].groesse, 10.0);
}

void TestSeite1::bienenzahl()
{
    fenster();
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    // BienenZahlDrucken prints at SpalteRechts, set here to 70 mm.
    SpalteRechts = 70;
    // The target is bold beforehand, so the check that no text is bold shows that
    // BienenZahlDrucken sets the weight itself.
    z.FontBold = true;
    BienenZahlDrucken(z, 12);
    // Haupt::Drohnen switches the sentence to drones. It is set back so that later prints in this
    // test say workers.
    Haupt::Drohnen = true;
    BienenZahlDrucken(z, 7);
    Haupt::Drohnen = false;
    QCOMPARE(z.texte(), (QStringList{"12  Arbeiterinnen wurden untersucht", "7  Drohnen wurden untersucht"}));
    for (const Eintrag& e : z.eintraege(Eintrag::Text)) {
        QCOMPARE(e.x1, 70.0);
        QVERIFY(!e.fett);
    }
}

void TestSeite1::seitenendeNachProtokollart()
{
    fenster();
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    // Type 1 ends page 1 with the page mark aligned to the right margin and no signature. Types 0
    // and 2 print the signature and no mark.
    Steuer::waehle(Optionen::Form().opt_Protokoll(1));
    Seite1Drucken(z);
    const Eintrag* marke = z.findeText(QStringLiteral("Seite 1 von 2"));
    QVERIFY(marke);
    QVERIFY(std::abs(marke->x2 - RandRechts) < 0.01);
    QVERIFY(!z.findeText(QStringLiteral("Unterschrift")));
    for (int art : {0, 2}) {
        Steuer::waehle(Optionen::Form().opt_Protokoll(art));
        z.leeren();
        Seite1Drucken(z);
        QVERIFY(z.findeText(QStringLiteral("Unterschrift")));
        QVERIFY(!z.findeText(QStringLiteral("Seite 1 von 2")));
    }
}

void TestSeite1::kurvenfenster()
{
    // x1 is exactly −38 × 70 / 120 = −22.16667. The other corners are checked against fixed values
    // within float tolerance.
    const Kurvenfenster k = KurvenfensterSeite1(70, 190, 297, 120);
    QCOMPARE(k.x1, -38 * 70.0f / 120.0f);
    QVERIFY(std::abs(k.x1 + 22.16667f) < 1e-4f);
    QVERIFY(std::abs(k.y1 - 3.016102f) < 1e-5f);
    QVERIFY(std::abs(k.x2 - 38.45454f) < 1e-4f);
    QCOMPARE(k.y2, -1.5f);
}

void TestSeite1::kurveImRechtenBereich()
{
    HG& hg = fenster();
    Protokollhilfe::fluegelSetzen(hg, Protokollhilfe::peakSet());
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    // Device pixels to page millimetres (600 dpi, 56.7 twips each).
    const double mmJePixel = 1440.0 / 600 / 56.7;
    const auto klassen = Textzeilen::finde(z, QStringLiteral("Klasse 15-17 = "));
    QVERIFY(klassen);
    const QList<Eintrag> linien = z.eintraege(Eintrag::Linie);
    QVERIFY(linien.size() > 20);
    // Every line of the curve lies at or right of the right column and below the class line
    // printed above it.
    for (const Eintrag& e : linien) {
        QVERIFY(std::min(e.geraet.left(), e.geraet.right()) * mmJePixel >= SpalteRechts - 1e-6);
        QVERIFY2(std::min(e.geraet.top(), e.geraet.bottom()) * mmJePixel > klassen->y, qPrintable(QStringLiteral("%1 %2 %3").arg(e.geraet.top()).arg(e.geraet.bottom()).arg(klassen->y)));
    }
    // The page ends in millimetres, 10 points, not bold.
    QCOMPARE(z.ScaleLeft(), 0.0);
    QCOMPARE(z.ScaleWidth(), double(SeitenBreite));
    QCOMPARE(z.FontSize, 10.0);
    QVERIFY(!z.FontBold);
}

void TestSeite1::adresse_data()
{
    QTest::addColumn<int>("drei");
    QTest::addColumn<QStringList>("felder");   // name, street, town, left
    QTest::addColumn<QStringList>("gedruckt");
    QTest::addColumn<double>("x");
    // With three lines, the empty street keeps its line but prints nothing. On one line, the parts
    // are joined by a comma and two spaces, and the leading separator stays when the name is
    // empty. With no fields set, no address is printed. A left position of "12,5" places the text
    // at 12.
    QTest::newRow("three lines") << 1 << QStringList{"Hans", "", "Ort", "20"} << QStringList{"Hans", "Ort"} << 20.0;
    QTest::newRow("one line") << 0 << QStringList{"Hans", "", "Ort", "20"} << QStringList{"Hans,  Ort"} << 20.0;
    QTest::newRow("street only") << 0 << QStringList{"", "Weg 1", "", "20"} << QStringList{",  Weg 1"} << 20.0;
    QTest::newRow("nothing") << 0 << QStringList{"", "", "", "20"} << QStringList{} << 20.0;
    QTest::newRow("comma position") << 0 << QStringList{"Hans", "", "", "12,5"} << QStringList{"Hans"} << 12.0;
}

void TestSeite1::adresse()
{
    QFETCH(int, drei);
    QFETCH(QStringList, felder);
    QFETCH(QStringList, gedruckt);
    QFETCH(double, x);
    fenster();
    Optionen& o = Optionen::Form();
    o.chk_Zeilen->setCheckState(drei ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < 3; ++i)
        o.txt_Bearbeiter(i)->setText(felder[i]);
    o.txt_LinksOben(2)->setText(felder[3]);
    // The fourth position field puts the address top at 15, the base for the line check below.
    o.txt_LinksOben(3)->setText(QStringLiteral("15"));
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    BriefkopfDrucken(z);
    QStringList adresse = z.texte();
    adresse.removeLast();   // the title
    QCOMPARE(adresse, gedruckt);
    const QList<Eintrag> texte = z.eintraege(Eintrag::Text);
    for (int i = 0; i < adresse.size(); ++i) {
        QCOMPARE(texte[i].x1, x);
        // Every address line uses the first font setting.
        QCOMPARE(texte[i].schrift, Einstellungen::SchriftName[0]);
    }
    if (drei) {
        // The empty street keeps its line: the town is on the third line.
        QVERIFY(std::abs(texte[1].y1 - (15 + 2 * (texte[0].y2 - texte[0].y1))) < 1e-6);
    }
}

void TestSeite1::titel_data()
{
    QTest::addColumn<double>("container");
    QTest::newRow("printing") << 12307.0;
    QTest::newRow("preview 0.9049") << 11175.0;
}

void TestSeite1::titel()
{
    QFETCH(double, container);
    HG& hg = fenster();
    hg.txt_UNr->setText(QStringLiteral("017QQ2009"));
    // The value −1 in the second italic setting makes the title italic, as checked below; it is
    // set back to 0 at the end.
    Einstellungen::SchriftKursiv[1] = -1;
    Optionen::Form().txt_LinksOben(3)->setText(QStringLiteral("45"));
    Optionen::Form().txt_Bearbeiter(0)->setText(QStringLiteral("Anschrift"));
    // 12307 gives scale 1, and 11175 gives 10775 / 11907 ≈ 0.9049; the title's place and size
    // scale with it.
    VorschauRahmenSetzen(container, A4);
    const float f = Diagramme::Massstab;
    // 4961 × 7016 pixels is the A4 page at 600 dpi.
    Aufnahmeziel z(4961, 7016, 600);
    z.setScaleMode(6);
    BriefkopfDrucken(z);
    const Eintrag* t = z.findeText(QStringLiteral("Merkmalsuntersuchung Nr. 017QQ2009"));
    QVERIFY(t);
    // Centred between the margins within 0.01 mm, top at 40 × scale, with YNachTitel recording its
    // bottom.
    QVERIFY(std::abs((t->x1 + t->x2) / 2 - (RandLinks + RandRechts) / 2) < 0.01);
    QVERIFY(std::abs(t->y1 - 40 * f) < 1e-4);
    QVERIFY(std::abs(YNachTitel - t->y2) < 1e-4);
    QVERIFY(t->fett);
    QVERIFY(t->kursiv);
    // 16 points times the scale, e.g. 16 × 0.9049 ≈ 14.48.
    QCOMPARE(t->groesse, double(16 * f));
    QCOMPARE(t->schrift, Einstellungen::SchriftName[1]);
    // The address below 40f does not move the title; the target stays bold at 16f.
    QVERIFY(z.findeText(QStringLiteral("Anschrift"))->y1 > t->y1);
    QVERIFY(z.FontBold);
    Einstellungen::SchriftKursiv[1] = 0;
}

void TestSeite1::fusszeile()
{
    fenster();
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    SpalteRechts = 70;
    // The record font at 10 points is set before DatumUnterschrift; the line heights in the checks
    // are measured with it.
    Protokollschrift(z, 10);
    // Date option 0 with a null change date prints no date: only five blanks and 27 dots with
    // spaces between, 58 characters.
    Steuer::waehle(Optionen::Form().opt_Datum(0));
    DatumAenderung = QDateTime();
    DatumUnterschrift(z);
    const QString d = QStringLiteral("     . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    QCOMPARE(d.size(), 58);
    QCOMPARE(z.texte(), (QStringList{d, "Unterschrift"}));
    const QList<Eintrag> t = z.eintraege(Eintrag::Text);
    // The line sits two line heights above the bottom margin, at the right column, 70.
    QVERIFY(std::abs(t[0].y1 - (RandUnten - 2 * z.TextHeight(d))) < 1e-9);
    QCOMPARE(t[0].x1, 70.0);
    // The label is centred under the middle of blanks and dots, not under the date.
    DatumAenderung = QDateTime(QDate(2009, 12, 14), QTime(10, 0));
    z.leeren();
    DatumUnterschrift(z);
    const QList<Eintrag> u = z.eintraege(Eintrag::Text);
    const QString zeile = u[0].text;
    QVERIFY(zeile.endsWith(d) && zeile.size() > d.size());
    // With a date in front, the dotted part begins at 70 + width(line) − width(d), so its middle
    // is that point plus width(d) / 2.
    const double mitte = 70 + z.TextWidth(zeile) - z.TextWidth(d) / 2;
    QVERIFY(std::abs((u[1].x1 + u[1].x2) / 2 - mitte) < 0.01);
    DatumAenderung = QDateTime();
}

void TestSeite1::datum_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<int>("knopf");
    // Buttons −1 to 3, each for a German and a US locale.
    for (const char* s : {"de_DE", "en_US"})
        for (int k = -1; k < 4; ++k)
            QTest::addRow("%s %d", s, k) << QString::fromLatin1(s) << k;
}

void TestSeite1::datum()
{
    QFETCH(QString, sprache);
    QFETCH(int, knopf);
    QLocale::setDefault(QLocale(sprache));
    const QDateTime aenderung(QDate(2009, 12, 14), QTime(10, 0));
    const QDate heute = QDate::currentDate();
    const QLocale l(sprache);
    const QStringList erwartet{l.toString(aenderung.date(), QLocale::LongFormat), l.toString(aenderung.date(), QLocale::ShortFormat),
                               l.toString(heute, QLocale::LongFormat), l.toString(heute, QLocale::ShortFormat)};
    // Buttons 0 and 1 give the change date long and short, 2 and 3 today's date long and short,
    // and −1 an empty text. Without a change date, buttons 0 and 1 give empty text too.
    QCOMPARE(Briefkopf::datumText(knopf, aenderung, heute), knopf < 0 ? QString() : erwartet[knopf]);
    if (knopf == 0 || knopf == 1)
        QCOMPARE(Briefkopf::datumText(knopf, QDateTime(), heute), QString());
    // The default locale is set back to German for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestSeite1::logo_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("datei");     // "png", "missing", "junk.jpg", "x.emf", ""
    QTest::addColumn<QList<double>>("rechteck");
    // Buttons 0 and 1 draw at fixed rectangles in mm, whatever the position fields say. Button 2
    // places the file at the fields' 30 and 5: 96 × 48 pixels at 96 dpi are 1 × 0.5 inch, i.e.
    // 1440 / 56.7 = 25.4 mm by 12.7 mm. Missing, unreadable, EMF and empty paths draw no picture.
    QTest::newRow("KVO") << 0 << "" << QList<double>{20, 10, 21, 24.1};
    QTest::newRow("ZEL") << 1 << "" << QList<double>{20, 10, 35, 18};
    QTest::newRow("own picture") << 2 << "png" << QList<double>{30, 5, 96 * 1440.0 / 96 / 56.7, 48 * 1440.0 / 96 / 56.7};
    QTest::newRow("missing file") << 2 << "missing" << QList<double>{};
    QTest::newRow("junk .jpg") << 2 << "junk.jpg" << QList<double>{};
    QTest::newRow("EMF") << 2 << "x.emf" << QList<double>{};
    QTest::newRow("empty path") << 2 << "" << QList<double>{};
}

void TestSeite1::logo()
{
    QFETCH(int, knopf);
    QFETCH(QString, datei);
    QFETCH(QList<double>, rechteck);
    HG& hg = fenster();
    Optionen& o = Optionen::Form();
    Steuer::waehle(o.opt_Verband(knopf));
    QString pfad;
    if (datei == QLatin1String("png")) {
        pfad = Testumgebung::heim() + QStringLiteral("/logo.png");
        QImage bild(96, 48, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        QVERIFY(bild.save(pfad));
    } else if (!datei.isEmpty()) {
        pfad = Testumgebung::heim() + QLatin1Char('/') + datei;
        if (datei != QLatin1String("missing"))
            Testumgebung::schreibeDatei(pfad, "\x01\x02\x03 not a picture");
    }
    o.txt_Arbeit(2)->setText(pfad);
    o.txt_LinksOben(0)->setText(QStringLiteral("30"));
    o.txt_LinksOben(1)->setText(QStringLiteral("5"));
    // 400 + 11907 × f gives the scale f, and the expected rectangle is multiplied by the scale
    // that results.
    for (float f : {1.0f, 0.9049f}) {
        Meldung::Test::leeren();
        VorschauRahmenSetzen(400 + 11907.0 * f, A4);
        Aufnahmeziel z(4961, 7016, 600);
        z.setScaleMode(6);
        BriefkopfDrucken(z);
        const QList<Eintrag> b = bilder(z);
        QCOMPARE(b.size(), rechteck.isEmpty() ? 0 : 1);
        if (!rechteck.isEmpty()) {
            const double m = Diagramme::Massstab;
            QVERIFY(std::abs(b[0].x1 - rechteck[0] * m) < 1e-4);
            QVERIFY(std::abs(b[0].y1 - rechteck[1] * m) < 1e-4);
            QVERIFY2(std::abs(b[0].x2 - b[0].x1 - rechteck[2] * m) < 1e-3, qPrintable(QString::number(b[0].x2 - b[0].x1)));
            QVERIFY(std::abs(b[0].y2 - b[0].y1 - rechteck[3] * m) < 1e-3);
        }
        // A message comes only for button 2 with a path that fails to load; an empty path is
        // skipped silently.
        const bool meldung = knopf == 2 && !datei.isEmpty() && datei != QLatin1String("png");
        const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
        QCOMPARE(m.size(), meldung ? 1 : 0);
        if (meldung) {
            QCOMPARE(m[0].symbol, Meldung::Symbol::Ausruf);
            QCOMPARE(m[0].knoepfe, Meldung::Knoepfe::OK);
            QCOMPARE(m[0].titel, QString::fromUtf8("Grafik für Briefkopf"));
            QCOMPARE(m[0].text, pfad + QString::fromUtf8("\rDatei wurde nicht gefunden.\rÜberprüfen Sie die Pfad- und Dateinamenangabe."));
            // The failed file also leaves the main window's picture box empty.
            QVERIFY(hg.pic_andere->picture().isNull());
        }
        // The title is printed whatever became of the picture.
        QVERIFY(z.findeText(QStringLiteral("Merkmalsuntersuchung Nr. ")));
    }
}

void TestSeite1::fehlendesBildBeiJederZusammenstellung()
{
    HG& hg = fenster();
    Protokollhilfe::fluegelSetzen(hg, Protokollhilfe::peakSet());
    Optionen& o = Optionen::Form();
    Steuer::waehle(o.opt_Verband(2));
    o.txt_Arbeit(2)->setText(Testumgebung::heim() + QStringLiteral("/weg.bmp"));
    // Two compositions of the record, each giving its own message for the missing file.
    ProtokollZeichnen();
    ProtokollZeichnen();
    QCOMPARE(Meldung::Test::protokoll().size(), 2);
    // The page went on: the judgement is there.
    QVERIFY(!hg.txt_Ergebnis->text().isEmpty());
}

void TestSeite1::metafile_data()
{
    QTest::addColumn<QString>("beispiel");
    for (const QString& b : Metadateien::guteBeispiele() + Metadateien::schlechteBeispiele())
        QTest::newRow(qPrintable(b)) << b;
    // This row is in neither example list, so it counts as bad.
    QTest::newRow("over the size limit") << QStringLiteral("zu gross");
}

// A metafile letterhead is one vector picture at its own size at the position, and the picture
// box holds it rendered at the screen's resolution; a bad one gives the box at every composition
// and a page without the picture.
void TestSeite1::metafile()
{
    QFETCH(QString, beispiel);
    HG& hg = fenster();
    Optionen& o = Optionen::Form();
    Steuer::waehle(o.opt_Verband(2));
    const bool gut = Metadateien::guteBeispiele().contains(beispiel);
    QByteArray daten = Metadateien::beispiel(beispiel == QLatin1String("zu gross") ? QStringLiteral("emf voll") : beispiel);
    // The full EMF example is padded with Vektorbild::GroesseGrenze zero bytes.
    if (beispiel == QLatin1String("zu gross"))
        daten.append(QByteArray(Vektorbild::GroesseGrenze, '\0'));
    // The extension is the example name's first three letters, so "emf voll" becomes kopf.emf.
    const QString pfad = Testumgebung::heim() + QStringLiteral("/kopf.") + beispiel.left(3);
    Testumgebung::schreibeDatei(pfad, daten);
    o.txt_Arbeit(2)->setText(pfad);
    o.txt_LinksOben(0)->setText(QStringLiteral("15"));
    o.txt_LinksOben(1)->setText(QStringLiteral("10"));
    // Placeable WMF and EMF are 40 x 20 mm; a WMF without the header 2268 x 1134 units at 1440 per inch.
    const bool zoll1440 = beispiel.startsWith(QLatin1String("wmf")) && beispiel != QLatin1String("wmf voll")
        && beispiel != QLatin1String("wmf teil");
    // 2268 / 1440 × 25.4 = 40.005 mm and 1134 / 1440 × 25.4 = 20.0025 mm. Only the WMF examples
    // other than "wmf voll" and "wmf teil" use these units.
    const QSizeF mm = zoll1440 ? QSizeF(2268 / 1440.0 * 25.4, 1134 / 1440.0 * 25.4) : QSizeF(40, 20);
    Meldung::Test::leeren();
    // Two compositions in a row. A bad file adds one message each time, so the log holds 1 and
    // then 2.
    for (int zusammenstellung = 1; zusammenstellung <= 2; ++zusammenstellung) {
        Aufnahmeziel z = Protokollhilfe::a4Seite();
        Seite1Drucken(z);
        // A metafile never appears as a raster picture entry, and the title prints in every case.
        QVERIFY(bilder(z).isEmpty());
        QVERIFY(z.findeText(QStringLiteral("Merkmalsuntersuchung Nr. ")));
        const QList<Eintrag> v = z.eintraege(Eintrag::Vektorbild);
        const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
        // For a good file the main window's picture box is filled at each composition; for a bad
        // one it is empty.
        QCOMPARE(hg.pic_andere->picture().isNull(), !gut);
        if (!gut) {
            QCOMPARE(v.size(), 0);
            QCOMPARE(m.size(), zusammenstellung);
            QCOMPARE(m.last().titel, QString::fromUtf8("Grafik für Briefkopf"));
            QVERIFY(m.last().text.startsWith(pfad + QStringLiteral("\rDatei wurde nicht gefunden.")));
            continue;
        }
        QCOMPARE(m.size(), 0);
        QCOMPARE(v.size(), 1);
        // twips turns millimetres into twips (1440 / 25.4 ≈ 56.693 per mm) and back into page
        // millimetres at 56.7 twips each, a factor of about 0.99987.
        const double f = Diagramme::Massstab, twips = 1440 / 25.4 / 56.7;
        QVERIFY(std::abs(v[0].x1 - 15 * f) < 1e-4 && std::abs(v[0].y1 - 10 * f) < 1e-4);
        QVERIFY(std::abs(v[0].x2 - v[0].x1 - mm.width() * twips * f) < 1e-3);
        QVERIFY(std::abs(v[0].y2 - v[0].y1 - mm.height() * twips * f) < 1e-3);
        // At 96 dpi, 40 mm is 151.18 pixels, so 151, and 20 mm is 75.59, so 76.
        QCOMPARE(hg.pic_andere->picture().size(), QSize(qRound(mm.width() / 25.4 * 96), qRound(mm.height() / 25.4 * 96)));
    }
}

void TestSeite1::spracheWechselt()
{
    HG& hg = fenster();
    hg.txt_UNr->setText(QStringLiteral("017QQ2009"));
    // The language changes after the window was built, and the next page takes the new title;
    // German is restored afterwards.
    Texte::SprachtabelleFuellen(1);
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    QVERIFY(z.findeText(QStringLiteral("Number of Test 017QQ2009")));
    Texte::SprachtabelleFuellen(0);
}

// Each heading of the page ends in one colon, also where the language's text brings its own.
void TestSeite1::ueberschriften_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QStringList>("ueberschriften");
    QTest::newRow("German") << 0 << QStringList{QString::fromUtf8("Angaben zur Königin:"), "Cubitalindex:",
                                                QString::fromUtf8("Körper-Merkmale:")};
    QTest::newRow("English") << 1 << QStringList{"About the Queen:", "Cubitalindex:", "Body marks:"};
    QTest::newRow("French") << 2 << QStringList{"Indications sur la reine :", "Indice Cubital:",
                                                QString::fromUtf8("Autres caractéristiques:")};
}

void TestSeite1::ueberschriften()
{
    QFETCH(int, sprache);
    QFETCH(QStringList, ueberschriften);
    fenster();
    Texte::SprachtabelleFuellen(sprache);
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    // German is restored before the checks, so a failing check does not leave another language for
    // later tests.
    Texte::SprachtabelleFuellen(0);
    for (const QString& u : ueberschriften) {
        const Eintrag* t = z.findeText(u);
        QVERIFY2(t, qPrintable(u));
        QVERIFY(t->fett);
    }
    // The CI heading appears twice, over the list and over the curve.
    QCOMPARE(z.texte().count(ueberschriften[1]), 2);  // the list's and the curve's
    // No text may hold a colon, optional blanks and another colon, so "Indications sur la reine :"
    // keeps its own colon and gets none added.
    for (const QString& t : z.texte())
        QVERIFY2(!t.contains(QRegularExpression(QStringLiteral(":\\s*:"))), qPrintable(t));
}

ALARIX_TEST_MAIN(TestSeite1)
#include "tst_seite1.moc"
