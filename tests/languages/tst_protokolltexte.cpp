// The 36 record texts: filled from the current language or from the user's translation, the
// translation store's lifecycle, and the section "Translate" of the settings file.
#include "../common/Testumgebung.h"

#include "languages/Protokolltexte.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ini.h"
#include "platform/Pfade.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Protokolltexte;

namespace {

// The rows as the record's translation defines them: key, record text, German text of its slot.
struct Soll {
    // The row index in the translation store; the table lists rows 0 to 35 in order, and zeileZu
    // maps a key back to its row.
    int zeile;
    const char* schluessel;
    // Points at the global record string that the fill functions write, so the tests reset and
    // read each record text through this pointer.
    QString* text;
    // A UTF-8 literal; spracheFuelltJedenText decodes it with fromUtf8 before comparing, so this
    // source must stay UTF-8 for "Körper-Merkmale" and the other umlauts to match.
    const char* deutsch;
};
const QList<Soll>& sollTabelle()
{
    // A function-local static: it is built on the first call and shared by every test, and it
    // holds addresses of globals. Row numbers and section order differ: Item514 is row 23 but the
    // tenth key in schluesselFolge, and Item016 is row 9 but the twenty-fourth key.
    static const QList<Soll> t = {
        {0, "Item505", &pCubitalindex, "Cubitalindex"},
        {1, "Item005", &pCI, "CI"},
        {2, "Item534", &pHantelindex, "Hantelindex"},
        {3, "Item626", &pHI, "HI"},
        {4, "Item523", &pKoerperMerkmale, "Körper-Merkmale"},
        {5, "Item526", &pPanzerzeichen, "Panzerzeichen"},
        {6, "Item528", &pFilzbinden, "Filzbinden"},
        {7, "Item527", &pHaarlaenge, "Haarlänge"},
        {8, "Item529", &pHaarfarbe, "Haarfarbe"},
        {9, "Item016", &pMittelwert, "Mittelwert"},
        {10, "Item519", &pZuechter, "Züchter"},
        {11, "Item518", &pZuchtbuch, "Zuchtbuch"},
        {12, "Item520", &pBegattung, "Begattung"},
        {13, "Item521", &pRasse, "Rasse"},
        {14, "Item517", &pBesitzerDesVolkes, "Besitzer des Volkes"},
        {15, "Item516", &pVolk, "Volk"},
        {16, "Item004", &pKlasse, "Klasse"},
        {17, "Item003", &pBienenJeKlasse, "Bienen je Klasse"},
        {18, "Item023", &pCubitalindexUndDiscoidalverschiebung, "Cubitalindex und Discoidalverschiebung"},
        {19, "Item532", &pHantelindexUndDV, "Hantelindex und DV"},
        {20, "Item535", &pKorrelationHIDV, "Korrelation Hantelindex - Discoidalverschiebung"},
        {21, "Item533", &pDV, "DV"},
        {22, "Item513", &pMerkmalsuntersuchungNr, "Merkmalsuntersuchung Nr."},
        {23, "Item514", &pAngabenZurKoenigin, "Angaben zur Königin"},
        {24, "Item524", &pArbeiterinnenWurdenUntersucht, "Arbeiterinnen wurden untersucht"},
        {25, "Item525", &pDrohnenWurdenUntersucht, "Drohnen wurden untersucht"},
        {26, "Item285", &pNichtGemessen, "nicht gemessen"},
        {27, "Item536", &pNichtImVertrauensbereich, "nicht im Vertrauensbereich"},
        {28, "Item530", &pSeite1von2, "Seite 1 von 2"},
        {29, "Item531", &pSeite2, "Seite 2"},
        {30, "Item522", &pBeurteilung, "Beurteilung"},
        {31, "Item546", &pEntsprichtNichtMerkmalenRasse, "Entspricht nicht den Merkmalen der Rasse"},
        {32, "Item550", &pEntsprichtMerkmalenRasse, "Entspricht den Merkmalen der Rasse"},
        {33, "Item545", &pMerkmalsformel, "Merkmalsformel"},
        {34, "Item512", &pUnterschrift, "Unterschrift"},
        {35, "Item033", &pNebengipfel, "Nebengipfel"},
    };
    return t;
}

// The keys in the order the section lists them.
const QStringList& schluesselFolge()
{
    static const QStringList k = {"Item505", "Item005", "Item534", "Item626", "Item523", "Item526", "Item528",
                                  "Item527", "Item529", "Item514", "Item519", "Item518", "Item520", "Item521",
                                  "Item517", "Item516", "Item004", "Item003", "Item023", "Item532", "Item535",
                                  "Item533", "Item513", "Item016", "Item524", "Item525", "Item285", "Item536",
                                  "Item530", "Item531", "Item522", "Item546", "Item550", "Item545", "Item512",
                                  "Item033"};
    return k;
}

// A linear, case-sensitive search over the 36 rows that gives -1 for a key not in the table. For
// example, Item514 yields 23, so zeilenUndSchluessel expects the line "Item514=v23".
int zeileZu(const QString& schluessel)
{
    for (const Soll& s : sollTabelle())
        if (schluessel == QLatin1String(s.schluessel))
            return s.zeile;
    return -1;
}

// Read again on every call, so a test that repoints Haupt::IniDatei, as speichernScheitert does,
// is followed.
QString ini() { return Haupt::IniDatei; }

// The lines of a section as they stand in the file (without line ends).
QStringList abschnittZeilen(const QByteArray& datei, const QString& abschnitt)
{
    // Splits on LF with an optional CR before it, so files with CRLF and files with LF both yield
    // lines without line-end characters.
    const QStringList alle = QString::fromUtf8(datei).split(QRegularExpression(QStringLiteral("\r?\n")));
    QStringList z;
    bool drin = false;
    for (const QString& l : alle) {
        // Any line starting with '[' ends the current section; only a header equal to "[name]",
        // ignoring case, starts collecting, so a header with blanks inside the brackets would not
        // match.
        if (l.startsWith(QLatin1Char('['))) {
            drin = l.compare(QLatin1Char('[') + abschnitt + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
            continue;
        }
        // Empty lines are dropped, so the blank separators in speichernAnOrtUndStelle's file do
        // not count toward the 36 rows; lines before the first header are never collected.
        if (drin && !l.isEmpty())
            z << l;
    }
    return z;
}

// Sets all 36 record strings to wert; init passes an empty string so that a test sees only what
// its own fill wrote.
void alleRecordTexte(const QString& wert)
{
    for (const Soll& s : sollTabelle())
        *s.text = wert;
}
}  // namespace

class TestProtokolltexte : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    // Runs before each test: a fresh environment, the settings file at the environment's path, no
    // store left over, cleared record texts, and the language table filled for language 0, which
    // gives the German texts that spracheFuelltJedenText and lebenszyklus expect.
    void init()
    {
        Testumgebung::frisch();
        Haupt::IniDatei = Pfade::einstellungsDatei();
        Uebersetzungsspeicher::Beenden();
        alleRecordTexte(QString());
        Texte::SprachtabelleFuellen(0);
    }

    // Ends the store so that the next test's first Speicher() call, which laden and
    // speichernAnOrtUndStelle expect to read the file, makes a new one.
    void cleanup()
    {
        Uebersetzungsspeicher::Beenden();
        ProgrammZuruecksetzen();
    }

    // Every row saved under its own key, in the section's key order, and read back into its row.
    void zeilenUndSchluessel()
    {
        Uebersetzungsspeicher& s = Uebersetzungsspeicher::Speicher();
        // Each row gets "v<row>", so every written value names the row it came from.
        for (int r = 0; r < Anzahl; ++r)
            s.setzeText(r, QStringLiteral("v%1").arg(r));
        QVERIFY(SpeichernInINI());

        const QStringList zeilen = abschnittZeilen(Testumgebung::leseDatei(ini()), QStringLiteral("Translate"));
        // One line per key, in schluesselFolge order, each holding the value of that key's row.
        QCOMPARE(zeilen.size(), 36);
        for (int i = 0; i < 36; ++i) {
            const QString& k = schluesselFolge()[i];
            QCOMPARE(zeilen[i], k + QStringLiteral("=v%1").arg(zeileZu(k)));
        }

        // A new store reads each key into its row, and the translation fills each record text.
        Uebersetzungsspeicher::Beenden();
        // Zeiger() is dereferenced below, so after Beenden this fill must have made a store again
        // from the file.
        ProtokollTexteUebersetzung();
        for (const Soll& soll : sollTabelle()) {
            QCOMPARE(Uebersetzungsspeicher::Zeiger()->text(soll.zeile), QStringLiteral("v%1").arg(soll.zeile));
            QCOMPARE(*soll.text, QStringLiteral("v%1").arg(soll.zeile));
        }
    }

    void spracheFuelltJedenText()
    {
        // With language 0 from init, every record text must equal its German slot text.
        ProtokollTexteSprache();
        for (const Soll& s : sollTabelle())
            QCOMPARE(*s.text, QString::fromUtf8(s.deutsch));
    }

    void ersteSpeicherungLeer()
    {
        // The file holds only another section, and no store is touched before saving; all 36 keys
        // are still written, with empty values, and the Protokoll section stays as it was.
        Testumgebung::schreibeDatei(ini(), "[Protokoll]\nSeiten=1\n");
        QVERIFY(SpeichernInINI());
        QStringList erwartet;
        for (const QString& k : schluesselFolge())
            erwartet << k + QLatin1Char('=');
        QCOMPARE(abschnittZeilen(Testumgebung::leseDatei(ini()), QStringLiteral("Translate")), erwartet);
        QCOMPARE(abschnittZeilen(Testumgebung::leseDatei(ini()), QStringLiteral("Protokoll")),
                 QStringList{"Seiten=1"});
    }

    void laden_data()
    {
        // The same text is written in each encoding; in Windows-1252 "ö" and "â" are single bytes,
        // which the load must still read as those letters.
        QTest::addColumn<QByteArray>("kodierung");  // "UTF-8" or "Windows-1252"
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("Windows-1252") << QByteArray("Windows-1252");
    }
    void laden()
    {
        QFETCH(QByteArray, kodierung);
        // A 200-character value that must come back uncut.
        const QString lang(200, QLatin1Char('x'));
        // Rows by key: Item505 is 0, Item005 (empty) is 1, Item534 (row 2) is absent, item626 in
        // lower case is 3, Item514 is 23, Item525 is 25 and Item004 (the long value) is 16.
        const QString text = QStringLiteral("[Translate]\r\nItem505=Cubital\r\nItem005=\r\nitem626=IH\r\n")
                             + QStringLiteral("Item514=Königin\r\nItem525=Mâles\r\nItem004=") + lang
                             + QStringLiteral("\r\n");
        QStringEncoder enc(kodierung.constData());
        Testumgebung::schreibeDatei(ini(), enc.encode(text));

        // The first Speicher() call reads the file; all rows are then overwritten with "keep", so
        // the assertions after LadeUebersetzung show that only keys present with a non-empty value
        // replace a row.
        Uebersetzungsspeicher& s = Uebersetzungsspeicher::Speicher();  // a new store loads
        QCOMPARE(s.text(0), QStringLiteral("Cubital"));
        for (int r = 0; r < Anzahl; ++r)
            s.setzeText(r, QStringLiteral("keep"));
        LadeUebersetzung();
        QCOMPARE(s.text(0), QStringLiteral("Cubital"));
        QCOMPARE(s.text(1), QStringLiteral("keep"));           // empty value
        QCOMPARE(s.text(2), QStringLiteral("keep"));           // missing key
        QCOMPARE(s.text(3), QStringLiteral("IH"));             // key in another case
        QCOMPARE(s.text(23), QStringLiteral("Königin"));
        QCOMPARE(s.text(25), QStringLiteral("Mâles"));
        QCOMPARE(s.text(16), lang);                            // taken whole
    }

    void fuellWahl_data()
    {
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("dv");
        // For languages 0 to 2, unchecked and grey rows expect the language's own words; checked
        // rows expect the file's translation, "D-U" for Item533 (pDV) and an empty pKlasse,
        // because the file has no Item004.
        const QString sprachen[] = {"de", "en", "fr"};
        const QString klasse[] = {"Klasse", "Class", "Classe"};
        const QString dv[] = {"DV", "DS", "DD"};
        for (int l = 0; l < 3; ++l) {
            QTest::addRow("unchecked, %s", qPrintable(sprachen[l])) << int(Qt::Unchecked) << l << klasse[l] << dv[l];
            QTest::addRow("grey, %s", qPrintable(sprachen[l])) << int(Qt::PartiallyChecked) << l << klasse[l] << dv[l];
            QTest::addRow("checked, %s", qPrintable(sprachen[l])) << int(Qt::Checked) << l << QString() << "D-U";
        }
    }
    void fuellWahl()
    {
        QFETCH(int, zustand);
        QFETCH(int, sprache);
        QFETCH(QString, klasse);
        QFETCH(QString, dv);
        Testumgebung::schreibeDatei(ini(), "[Translate]\nItem533=D-U\n");
        Texte::SprachtabelleFuellen(sprache);
        // The box's state picks the source of the texts; making it tristate allows the grey state,
        // which the data expects to act like unchecked.
        QCheckBox* kasten = Optionen::Form().chk_Übersetzen;
        kasten->setTristate(true);
        kasten->setCheckState(Qt::CheckState(zustand));
        ProtokollTexteFuellen();
        // An empty translation row gives an empty record text: no fallback to the language.
        QCOMPARE(pKlasse, klasse);
        QCOMPARE(pDV, dv);
        // A store exists afterwards only when the box was checked.
        QCOMPARE(Uebersetzungsspeicher::Vorhanden(), zustand == Qt::Checked);
    }

    void lebenszyklus()
    {
        // Item004 is row 16, whose record text is pKlasse.
        Testumgebung::schreibeDatei(ini(), "[Translate]\nItem004=Klasse-U\n");
        QVERIFY(!Uebersetzungsspeicher::Vorhanden());
        ProtokollTexteFuellen(true);                      // creates the store from the file
        QVERIFY(Uebersetzungsspeicher::Vorhanden());
        QCOMPARE(pKlasse, QStringLiteral("Klasse-U"));

        // Typed into row 16 but never saved to the file.
        Uebersetzungsspeicher::Zeiger()->setzeText(16, QStringLiteral("getippt"));
        ProtokollTexteFuellen(true);                      // the store is live, saved or not
        QCOMPARE(pKlasse, QStringLiteral("getippt"));

        Uebersetzungsspeicher::Beenden();
        QCOMPARE(pKlasse, QStringLiteral("getippt"));     // kept until the next fill
        ProtokollTexteFuellen(true);
        QCOMPARE(pKlasse, QStringLiteral("Klasse-U"));    // the saved value comes back

        ProtokollTexteFuellen(false);                     // the language, translation untouched
        QCOMPARE(pKlasse, QStringLiteral("Klasse"));
        QCOMPARE(Uebersetzungsspeicher::Zeiger()->text(16), QStringLiteral("Klasse-U"));
    }

    void speichernScheitert()
    {
        // The settings folder's place is taken by a file: nothing can be written there.
        const QString blockiert = Testumgebung::konfig() + QStringLiteral("/blockiert");
        Testumgebung::schreibeDatei(blockiert, "kein Ordner");
        // The parent of this path is a file, so the settings file cannot be created and the save
        // must fail.
        Haupt::IniDatei = blockiert + QStringLiteral("/Moravo.ini");
        Uebersetzungsspeicher& s = Uebersetzungsspeicher::Speicher();
        s.setzeText(0, QStringLiteral("Cubital"));
        QVERIFY(!SpeichernInINI());
        // A failed save returns false and leaves both the store's row and the blocking file as
        // they were.
        QCOMPARE(Uebersetzungsspeicher::Zeiger()->text(0), QStringLiteral("Cubital"));
        QCOMPARE(Testumgebung::leseDatei(blockiert), QByteArray("kein Ordner"));
    }

    void zeilenumbruchWirdLeerzeichen()
    {
        // Row 9 is Item016. On saving, each line-break character becomes a space: "\r\n" gives two
        // spaces and "\n" one, so "[Start]" stays inside the value and no Start section appears.
        Uebersetzungsspeicher::Speicher().setzeText(9, QStringLiteral("Mittel\r\nwert\n[Start]"));
        QVERIFY(SpeichernInINI());
        const QByteArray datei = Testumgebung::leseDatei(ini());
        const QStringList zeilen = abschnittZeilen(datei, QStringLiteral("Translate"));
        QCOMPARE(zeilen.size(), 36);
        QVERIFY(zeilen.contains(QStringLiteral("Item016=Mittel  wert [Start]")));
        QVERIFY(abschnittZeilen(datei, QStringLiteral("Start")).isEmpty());
        Uebersetzungsspeicher::Beenden();
        // A new store reads the value back with its spaces.
        QCOMPARE(Uebersetzungsspeicher::Speicher().text(9), QStringLiteral("Mittel  wert [Start]"));
    }

    // A translation with blanks or quotes around it comes back from the file as typed.
    void textKommtZurueck()
    {
        // Rows 0 to 3 get values with leading or trailing blanks and quotes.
        const QStringList texte = {QStringLiteral(" \"Kubital\" "), QStringLiteral("CI "), QStringLiteral("\"HI\""),
                                   QStringLiteral("Haar \"lang\"")};
        for (int i = 0; i < texte.size(); ++i)
            Uebersetzungsspeicher::Speicher().setzeText(i, texte[i]);
        QVERIFY(SpeichernInINI());
        Uebersetzungsspeicher::Beenden();
        for (int i = 0; i < texte.size(); ++i)
            QCOMPARE(Uebersetzungsspeicher::Speicher().text(i), texte[i]);
    }

    void speichernAnOrtUndStelle()
    {
        // The file has a comment line, CRLF line ends, sections before and after, and only two
        // Translate keys, in an order that differs from the table.
        const QByteArray vorher = "; Einstellungen\r\n[Start]\r\nNeu=False\r\n\r\n[Translate]\r\nItem033=Neben\r\n"
                                  "Item505=Alt\r\n\r\n[Grenzlinien]\r\nC-CI Linie=200\r\n";
        Testumgebung::schreibeDatei(ini(), vorher);
        Uebersetzungsspeicher& s = Uebersetzungsspeicher::Speicher();
        // The first Speicher() call loaded row 0 from the file.
        QCOMPARE(s.text(0), QStringLiteral("Alt"));
        s.setzeText(0, QStringLiteral("Neu"));
        QVERIFY(SpeichernInINI());
        QVERIFY(SpeichernInINI());  // a second save changes the values in place
        const QByteArray nachher = Testumgebung::leseDatei(ini());
        QVERIFY(nachher.startsWith("; Einstellungen\r\n[Start]\r\nNeu=False\r\n"));
        QVERIFY(nachher.endsWith("[Grenzlinien]\r\nC-CI Linie=200\r\n"));
        // Every LF still follows a CR, so the file keeps its CRLF line ends after the saves.
        QCOMPARE(nachher.count("\n"), nachher.count("\r\n"));
        const QStringList zeilen = abschnittZeilen(nachher, QStringLiteral("Translate"));
        QCOMPARE(zeilen.size(), 36);
        QCOMPARE(zeilen[0], QStringLiteral("Item033=Neben"));  // existing keys stay where they were
        QCOMPARE(zeilen[1], QStringLiteral("Item505=Neu"));
        // The 34 missing keys are added in schluesselFolge order. Item005 is the next key after
        // the existing Item505, and the last key, Item033, is already there, so the section ends
        // with Item512.
        QCOMPARE(zeilen[2], QStringLiteral("Item005="));       // new ones follow in key order
        QCOMPARE(zeilen.last(), QStringLiteral("Item512="));
    }
};

ALARIX_TEST_MAIN(TestProtokolltexte)
#include "tst_protokolltexte.moc"
