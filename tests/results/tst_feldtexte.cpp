// The stored forms of the wing lists and of the current picture, apart from any window, and the
// glue that fills the main window's lists and picture from them.
#include "../common/Testumgebung.h"

#include "main/Bild.h"
#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "results/Feldtexte.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QListWidget>

using namespace Haupt;
using Fluegelrechnung::Woerter;

namespace {

// Three label sets; the templates in the data rows are rewritten into each one by fuer().
const Woerter kWoerter[3] = {{"CI", "HI", "DV", "Klasse"}, {"CI", "HI", "DS", "Class"}, {"IC", "IH", "DD", "Classe"}};

// A template in German words with "." becomes the lines of a language and locale.
QString fuer(QString t, const Woerter& w, const QLocale& l)
{
    // The decimal point goes first, so under de_DE "2.45" becomes "2,45" and "#001;2.45;" becomes
    // "#001;2,45;".
    t.replace(QLatin1Char('.'), l.decimalPoint());
    // The word "Klasse" is parked under a control character and put back last. The labels are
    // replaced only where followed by "=", so the number fields and record numbers are not
    // touched.
    t.replace(QStringLiteral("Klasse"), QStringLiteral("\x01"));
    t.replace(QStringLiteral("CI="), w.ci + QLatin1Char('='));
    t.replace(QStringLiteral("HI="), w.hi + QLatin1Char('='));
    t.replace(QStringLiteral("DV="), w.dv + QLatin1Char('='));
    t.replace(QStringLiteral("\x01"), w.klasse);
    return t;
}

// Applies the single-template fuer() to every line, keeping their order.
QStringList fuer(const QStringList& l, const Woerter& w, const QLocale& locale)
{
    QStringList r;
    for (const QString& t : l)
        r << fuer(t, w, locale);
    return r;
}

// 200 wings measured from the worked example, each point moved a little.
void zweihundertFluegel(QStringList& ci, QStringList& hi)
{
    const QList<QPointF> basis = Testumgebung::beispielfluegel();
    for (int n = 1; n <= 200; ++n) {
        Fluegelrechnung::Punkte p;
        for (int i = 1; i <= 8; ++i)
            p.setze(i, float(basis[i - 1].x() + (n % 7) * (i == 6 ? 1.5 : 0.3)), float(basis[i - 1].y() + (n % 5)));
        // Zero-padded to three digits: 7 becomes "007", 200 stays "200".
        const QString nr = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        ci << Fluegelrechnung::CIZeile(nr, p, Woerter::aktuelle());
        hi << Fluegelrechnung::HIDVZeile(nr, p, n % 3 == 0 ? 0 : 1, 1, n % 4 == 0 ? 0 : 2400, Woerter::aktuelle());
    }
}

}  // namespace

class TestFeldtexte : public QObject {
    Q_OBJECT

private slots:
    void init() { Testumgebung::programmVorbereiten(); }
    void cleanup()
    {
        // Resets the default locale, which zweihundertFluegelRundreise changes.
        QLocale::setDefault(QLocale::c());
        Testumgebung::programmAufraeumen();
    }

    void rundreise_data()
    {
        QTest::addColumn<QStringList>("ci");
        QTest::addColumn<QString>("ciText");
        QTest::addColumn<QStringList>("hi");
        QTest::addColumn<QString>("hiText");
        // Worked example: "001  CI=2.45  Klasse 17.0" is stored as "#001;2.45;17.0; ". An HI row
        // adds the DV as a fourth field, and a row holding only its number is stored as "#002;; ".
        QTest::newRow("two wings") << QStringList{"001  CI=2.45  Klasse 17.0", "002  CI=2.12  Klasse 12.0"}
                                   << "#001;2.45;17.0; #002;2.12;12.0; "
                                   << QStringList{"001  HI=0.845  Klasse 12.0   DV=+1.2", "002"}
                                   << "#001;0.845;12.0;+1.2; #002;; ";
        QTest::newRow("class 5.0") << QStringList{"001  CI=1.82  Klasse 5.0"} << "#001;1.82;5.0; "
                                   << QStringList{"001  HI=0.701  Klasse 5.0   DV=-0.3"} << "#001;0.701;5.0;-0.3; ";
        // An HI row without a DV keeps an empty last field (";;").
        QTest::newRow("HI without shift") << QStringList{} << "" << QStringList{"003  HI=0.845  Klasse 12.0"}
                                          << "#003;0.845;12.0;; ";
        QTest::newRow("numbers alone") << QStringList{"005"} << "#005;; " << QStringList{"002"} << "#002;; ";
        // Values with two integer digits and a negative two-digit DV must survive the round trip
        // too.
        QTest::newRow("CI of 10 or more") << QStringList{"004  CI=10.45  Klasse 0.0"} << "#004;10.45;0.0; "
                                          << QStringList{"006  HI=0.912  Klasse 25.0   DV=-10.5"}
                                          << "#006;0.912;25.0;-10.5; ";
    }

    // For each of 2 locales × 3 label sets, the stored text must match the template and read back
    // to the very same lines. The text therefore keeps the locale's decimal sign.
    void rundreise()
    {
        QFETCH(QStringList, ci);
        QFETCH(QString, ciText);
        QFETCH(QStringList, hi);
        QFETCH(QString, hiText);
        for (const char* name : {"C", "de_DE"}) {
            const QLocale locale(QString::fromLatin1(name));
            for (const Woerter& w : kWoerter) {
                const QStringList c = fuer(ci, w, locale);
                const QStringList h = fuer(hi, w, locale);
                const QString ct = Feldtexte::CIText(c, w);
                const QString ht = Feldtexte::HIDVText(h, w);
                QCOMPARE(ct, fuer(ciText, w, locale));
                QCOMPARE(ht, fuer(hiText, w, locale));
                QCOMPARE(Feldtexte::CIZeilen(ct, w, locale), c);
                QCOMPARE(Feldtexte::HIDVZeilen(ht, w, locale).zeilen, h);
            }
        }
    }

    // Uses the default locale and the current labels, calling the readers without a locale
    // argument. 200 varied rows test more than the hand-made data rows.
    void zweihundertFluegelRundreise()
    {
        for (const char* name : {"C", "de_DE"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(name)));
            Texte::SprachtabelleFuellen(0);
            QStringList ci, hi;
            zweihundertFluegel(ci, hi);
            const Woerter w = Woerter::aktuelle();
            QCOMPARE(Feldtexte::CIZeilen(Feldtexte::CIText(ci, w), w), ci);
            QCOMPARE(Feldtexte::HIDVZeilen(Feldtexte::HIDVText(hi, w), w).zeilen, hi);
        }
    }

    // Text written with one label set reads back under another's labels. With an explicit locale
    // the decimals are converted: commas read under C become dots, and dots read under de_DE
    // become commas.
    void zwischenSprachenUndOrten()
    {
        const QString text = Feldtexte::CIText({"001  CI=2.45  Klasse 17.0"}, kWoerter[0]);
        QCOMPARE(Feldtexte::CIZeilen(text, kWoerter[1], QLocale::c()), QStringList{"001  CI=2.45  Class 17.0"});
        QCOMPARE(Feldtexte::CIZeilen(text, kWoerter[2], QLocale::c()), QStringList{"001  IC=2.45  Classe 17.0"});
        QCOMPARE(Feldtexte::CIZeilen("#001;2,45;17,0; ", kWoerter[0], QLocale::c()),
                 QStringList{"001  CI=2.45  Klasse 17.0"});
        QCOMPARE(Feldtexte::HIDVZeilen("#001;0.845;12.0;+1.2; ", kWoerter[1], QLocale(QStringLiteral("de_DE"))).zeilen,
                 QStringList{"001  HI=0,845  Class 12,0   DS=+1,2"});
    }

    // Texts that hold no readable record: empty, a blank, record number 000, and values without a
    // leading "#".
    void leserRaender_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("a blank") << " ";
        QTest::newRow("record 000") << "#000;2.45;17.0; ";
        QTest::newRow("text without #") << "2.45;17.0; ";
    }

    void leserRaender()
    {
        QFETCH(QString, text);
        QVERIFY(Feldtexte::CIZeilen(text, kWoerter[0]).isEmpty());
        QVERIFY(Feldtexte::HIDVZeilen(text, kWoerter[0]).zeilen.isEmpty());
        // Junk before a record is skipped: only the valid record after it, 007, is read.
        QCOMPARE(Feldtexte::CIZeilen(QStringLiteral("junk") + text + QStringLiteral("#007;2.45;17.0; "),
                                     kWoerter[0], QLocale::c()),
                 QStringList{"007  CI=2.45  Klasse 17.0"});
    }

    // aufrufe lists the BetriebsartSetzen calls expected from loading the HI text. The argument is
    // 1 if any record carries an index and 0 for numbers alone; there is no call when there are no
    // records.
    void betriebsart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("aufrufe");
        QTest::newRow("numbers alone") << "#001;; #002;; " << QStringList{"BetriebsartSetzen(0)"};
        QTest::newRow("one Hantel index") << "#001;; #002;; #003;0.845;12.0;+1.2; "
                                          << QStringList{"BetriebsartSetzen(1)"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("a blank") << " " << QStringList{};
        // Record 000 is not turned into a line (see leserRaender), but its index still selects
        // mode 1 here.
        QTest::newRow("000 with an index counts") << "#000;0.8;1.0;; #002;; " << QStringList{"BetriebsartSetzen(1)"};
    }

    void betriebsart()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, aufrufe);
        HG& hg = Testumgebung::hauptfenster();
        Texte::SprachtabelleFuellen(0);
        hg.Liste(1)->clear();
        // Recording is switched on and emptied first, so only this load's calls are seen.
        Naht::aufzeichnen(true);
        Naht::leeren();
        HIDVListeLaden(text);
        QStringList gesehen;
        for (const QString& a : Naht::protokollMitArgumenten())
            if (a.startsWith(QStringLiteral("BetriebsartSetzen")))
                gesehen << a;
        QCOMPARE(gesehen, aufrufe);
    }

    // Loading puts the records in order of their number and leaves no row selected.
    void ladenSortiertEin()
    {
        HG& hg = Testumgebung::hauptfenster();
        Texte::SprachtabelleFuellen(0);
        Testumgebung::listenUndFluegelLeeren({0, 1});
        CIListeLaden(QStringLiteral("#003;2.45;17.0; #001;2.12;12.0; "));
        // "#003" comes before "#001" in the text, yet the list shows 001 first.
        QCOMPARE(Testumgebung::listenNummern(0), (QStringList{"001", "003"}));
        QCOMPARE(hg.Liste(0)->currentRow(), -1);
    }

    // Form of the expected text: resolution, a blank, the field, ";", then "number/x/y;" for each
    // labelled wing up to zeilen. 88.0 is written as "88". An empty resolution is written as nine
    // blanks, the width of "2400 dpi ". With an empty field, rows still give the marks alone.
    void grafik1_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("two labels") << "/t/a.bmp" << "2400 dpi" << "C" << 2
                                    << "2400 dpi /t/a.bmp;001/135.5/88;002/412/90.25;";
        QTest::newRow("German") << "/t/a.bmp" << "2400 dpi" << "de_DE" << 2
                                << "2400 dpi /t/a.bmp;001/135,5/88;002/412/90,25;";
        QTest::newRow("label 3 beyond the rows") << "/t/a.bmp" << "2400 dpi" << "C" << 2
                                                 << "2400 dpi /t/a.bmp;001/135.5/88;002/412/90.25;";
        QTest::newRow("a blank") << " " << "2400 dpi" << "C" << 0 << "2400 dpi ;";
        QTest::newRow("empty") << "" << "2400 dpi" << "C" << 0 << "";
        QTest::newRow("empty, marks alone") << "" << "2400 dpi" << "C" << 2 << "001/135.5/88;002/412/90.25;";
        QTest::newRow("no resolution") << "/t/a.bmp" << "" << "C" << 0 << "         /t/a.bmp;";
    }

    void grafik1()
    {
        QFETCH(QString, feld);
        QFETCH(QString, dpi);
        QFETCH(QString, locale);
        QFETCH(int, zeilen);
        QFETCH(QString, erwartet);
        // Indexed from 1 up to MaxFluegel; -1000 stands for "no position", so index 0 and every
        // unset wing are skipped.
        float x[MaxFluegel + 1], y[MaxFluegel + 1];
        std::fill(std::begin(x), std::end(x), -1000.0f);
        std::fill(std::begin(y), std::end(y), -1000.0f);
        x[1] = 135.5f, y[1] = 88;
        x[2] = 412, y[2] = 90.25f;
        // Index 3 is past zeilen = 2 and must not appear in the text.
        x[3] = 50, y[3] = 50;      // beyond the rows
        x[4] = 0, y[4] = 10;       // not labelled
        // A blank field passes a null picture path, which gives "2400 dpi ;" with no marks.
        const QString bild = feld.trimmed().isEmpty() ? QString() : feld;
        QCOMPARE(Feldtexte::Grafik1(feld, dpi, bild, zeilen, x, y, QLocale(locale)), erwartet);
    }

    // GrafikPunkteLaden reads GrafikFeld[1]: the picture path after the resolution, then
    // "number/x/y" records. It sets BildDatei, loads the picture, stores the positions, and leaves
    // FluegelNr at the last record's number.
    void grafikPunkteLaden()
    {
        HG& hg = Testumgebung::hauptfenster();
        Texte::SprachtabelleFuellen(0);
        const QString bild = Testumgebung::heim() + QStringLiteral("/a.bmp");
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(bild, "BMP"));
        // Zeroed so the number set by loading can be seen.
        FluegelNr = 0;
        GrafikFeld[1] = QStringLiteral("2400 dpi ") + bild + QStringLiteral(";003/10/20;999/1/1;");
        GrafikPunkteLaden();
        QCOMPARE(BildDatei, bild);
        QVERIFY(!hg.pic_0->picture().isNull());
        QCOMPARE(FluegelX[3], 10.0f);
        QCOMPARE(FluegelY[3], 20.0f);
        QCOMPARE(FluegelNr, 999);  // the last record's number, although its position is not kept
        // A comma decimal such as "135,5" is read as 135.5.
        GrafikFeld[1] = QStringLiteral("2400 dpi ") + bild + QStringLiteral(";002/135,5/7;");
        GrafikPunkteLaden();
        QCOMPARE(FluegelX[2], 135.5f);
        QCOMPARE(FluegelNr, 2);
        // Without a ";" the field is not taken apart, and BildDatei and FluegelNr keep their
        // earlier values.
        GrafikFeld[1] = QStringLiteral("2400 dpi /bare/path.bmp");
        GrafikPunkteLaden();  // no ";": the picture path stays
        QCOMPARE(BildDatei, bild);
        QCOMPARE(FluegelNr, 2);
        // None of the three loads may show a message.
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }
};

ALARIX_TEST_MAIN(TestFeldtexte)
#include "tst_feldtexte.moc"
