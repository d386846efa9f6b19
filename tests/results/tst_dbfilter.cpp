// The filter and sort menus of the real results window on a small results file: which rows each
// command lists and in which order, the current row, the position caption, the ticks and the
// bound fourth-race name.
#include "tests/common/Testumgebung.h"

#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "results/DB.h"
#include "results/DBFilter.h"
#include "results/Ergebnisdatei.h"
#include "results/Ergebnisfilter.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

using namespace Haupt;

namespace {
// Results file every case rebuilds: init deletes it and writes the fixture again, and
// dreihundertDrohnen replaces it after unloading the window.
QString datei() { return Testumgebung::heim() + QStringLiteral("/Wabenhof/Filter.wdb"); }

// Builds one row as column name to value, taking the texts as UTF-8. ZB_NR repeats the examination
// number, and B_NAME and MERKMAL are fixed, so only U_NR, RASSE, ERGEBNIS, A_D, DATUM and Z_NAME
// vary between rows.
QVariantMap zeile(const char* unr, const char* rasse, const char* ergebnis, const char* ad, const char* datum,
                  const char* zname = "?")
{
    QVariantMap m{{"U_NR", QString::fromUtf8(unr)},       {"RASSE", QString::fromUtf8(rasse)},
                  {"ERGEBNIS", QString::fromUtf8(ergebnis)}, {"A_D", QString::fromUtf8(ad)},
                  {"Z_NAME", QString::fromUtf8(zname)},   {"B_NAME", QStringLiteral("?")},
                  {"ZB_NR", QString::fromUtf8(unr)},      {"MERKMAL", QStringLiteral(" ")}};
    // A null datum gives a null QVariant, so the row has no date. Row 010 is made this way and
    // comes first in the loaded date order.
    m.insert(QStringLiteral("DATUM"), datum ? QVariant(QString::fromLatin1(datum)) : QVariant());
    return m;
}

// Rows saved in German, English and French, unknown words, an empty caste and judgement, a NULL
// date, and fourth-race names that differ in case or in a character "_" would match.
QList<QVariantMap> fixture()
{
    return {zeile("001", "Carnica", "Ja", "Arbeiter", "2020-01-01 10:00:00", "Zahn"),
            zeile("002", "Mellifera", "Yes", "Workers", "2020-02-01 10:00:00", "alpha"),
            zeile("003", "Ligustica", "Oui", "Ouvrières", "2020-03-01 10:00:00", "Özer"),
            zeile("004", "Buck_fast", "Nein", "Drohnen", "2020-04-01 10:00:00", "Berg"),
            zeile("005", "buck_fast", "No", "Drones", "2020-05-01 10:00:00", "christ"),
            zeile("006", "Buckxfast", "Non", "Mâles", "2020-06-01 10:00:00", "Dorn"),
            zeile("007", "Carpatica", "Ja", "Arbeiter", "2020-07-01 10:00:00", "Ernst"),
            zeile("008", "Carnica", "Ja", "", "2020-08-01 10:00:00", "Fink"),
            zeile("009", "Mellifera", "", "Arbeiter", "2020-09-01 10:00:00", "Graf"),
            zeile("010", "Carnica", "Oui", "Mâles", nullptr, "Horn"),
            zeile("011", "Carp'atica", "Ja", "Arbeiter", "2020-10-01 10:00:00", "Igel")};
}

// Column 0 of every row the results window lists, in display order. The expected lists compare it
// against the examination numbers.
QStringList gelistet()
{
    DB& db = DB::Form();
    QStringList l;
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        l << db.Data1->wert(i, 0);
    return l;
}

// Sets the options' race text. Item 6 of the race menu filters by this name, which is bound as a
// value, as hakenUndMitglieder checks through RecordSource.werte.
void vierteRasse(const QString& name)
{
    Optionen::Form().txt_Rasse->setText(name);
}

// One menu command to replay: a click handler and the index it is called with. zeilen runs a
// case's list in order, so later clicks act on what earlier ones set.
struct Klick {
    void (*handler)(int);
    int index;
};
}
// Registers QList<Klick> as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(QList<Klick>)

class TestDBFilter : public QObject {
    Q_OBJECT

private slots:
    // The window commands below need the shown main window.
    void initTestCase() { QVERIFY(Testumgebung::hauptfensterGezeigt().isVisible()); }

    // Runs before every case so each starts from the same fixture. The window is unloaded first,
    // so the next DB::Form() reads the file rebuilt here. The fourth race starts as "Buck_fast".
    void init()
    {
        // The C locale as default keeps the captions and sorting from depending on the machine's
        // locale.
        QLocale::setDefault(QLocale::c());
        Naht::alleZuruecksetzen();
        if (DB::Geladen())
            DB::Entladen();
        QFile::remove(datei());
        QVERIFY(Testumgebung::ergebnisdatei(datei(), fixture()));
        Datenbank = datei();
        vierteRasse(QStringLiteral("Buck_fast"));
    }

    // Unloads the window and closes the results file, so the next init can delete and rewrite the
    // file.
    void cleanup()
    {
        if (DB::Geladen())
            DB::Entladen();
        ErgebnisdateiSchliessen();
    }

    void zeilen_data();
    void zeilen();
    void hakenUndMitglieder();
    void klickAufAngekreuztes();
    void nichtsGefunden();
    void vierteRasseMitHochkomma();
    void dreihundertDrohnen();
    void windows1252_data();
    void windows1252();
};

// Each row gives the clicks and the U_NR order expected afterwards. Without clicks, rows are
// ordered by date with the NULL date first, so 010 leads.
void TestDBFilter::zeilen_data()
{
    QTest::addColumn<QList<Klick>>("klicks");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("geladen: Datum, NULL zuerst")
        << QList<Klick>{} << QStringList({"010", "001", "002", "003", "004", "005", "006", "007", "008", "009", "011"});
    // Both case spellings of Buck_fast match, but Buckxfast (006) does not, so "_" is taken as a
    // plain character.
    QTest::newRow("Rasse 6: beide Buck_fast") << QList<Klick>{{men_Rasse_Click, 6}} << QStringList({"004", "005"});
    QTest::newRow("Rasse 0: drei Rassen und Buck_fast")
        << QList<Klick>{{men_Rasse_Click, 3}, {men_Rasse_Click, 0}}
        << QStringList({"010", "001", "002", "003", "004", "005"});
    QTest::newRow("Ergebnis 3: Ja, Yes, Oui")
        << QList<Klick>{{men_Ergebnis_Click, 3}} << QStringList({"010", "001", "002", "003"});
    QTest::newRow("Ergebnis 4: Nein, No, Non") << QList<Klick>{{men_Ergebnis_Click, 4}} << QStringList({"004", "005"});
    QTest::newRow("Geschlecht 4: Drohnen")
        << QList<Klick>{{men_Geschlecht_Click, 4}} << QStringList({"010", "004", "005"});
    QTest::newRow("Geschlecht 3: Arbeiter")
        << QList<Klick>{{men_Geschlecht_Click, 3}} << QStringList({"001", "002", "003"});
    QTest::newRow("Rasse 4, alle: alle Zeilen")
        << QList<Klick>{{men_Rasse_Click, 4}, {men_Filter_Click, 0}}
        << QStringList({"010", "001", "002", "003", "004", "005", "006", "007", "008", "009", "011"});
    // Sorting by breeder ignores case ("alpha" 002 before "Berg" 004) and puts the umlaut name
    // last: Dorn, Ernst, Fink, Graf, Horn, Igel, Zahn (001), then Özer (003).
    QTest::newRow("Sort 3: Zuechter ohne Gross/Klein, Umlaut hinten")
        << QList<Klick>{{men_Sort_Click, 3}}
        << QStringList({"002", "004", "005", "006", "007", "008", "009", "010", "011", "001", "003"});
    // The breeder order is kept when a filter follows: Berg 004, christ 005, Horn 010.
    QTest::newRow("Sort 3, Geschlecht 4")
        << QList<Klick>{{men_Sort_Click, 3}, {men_Geschlecht_Click, 4}} << QStringList({"004", "005", "010"});
    // Sort 1 survives the filter reset, and the undated 010 then stands at its place by number.
    QTest::newRow("Sort 1, alle: sortiert weiter")
        << QList<Klick>{{men_Sort_Click, 1}, {men_Rasse_Click, 3}, {men_Filter_Click, 0}}
        << QStringList({"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011"});
    QTest::newRow("drei mal alle, dann Sort 0: wieder alle Zeilen")
        << QList<Klick>{{men_Ergebnis_Click, 3}, {men_Ergebnis_Click, 0}, {men_Sort_Click, 0}}
        << QStringList({"010", "001", "002", "003", "004", "005", "006", "007", "008", "009", "011"});
}

// Calls the handlers directly, not through the menu actions. A listing of n rows makes row n-1
// current and the caption " Zeile n von n". For example, the Geschlecht 4 case lists 3 rows, so
// the current row is 2 and the caption reads " Zeile 3 von 3".
void TestDBFilter::zeilen()
{
    QFETCH(QList<Klick>, klicks);
    QFETCH(QStringList, erwartet);
    DB& db = DB::Form();
    for (const Klick& k : klicks)
        k.handler(k.index);
    QCOMPARE(gelistet(), erwartet);
    // The newest listed row is current, and the caption counts the listed rows.
    QCOMPARE(db.aktuelleZeile(), erwartet.size() - 1);
    QCOMPARE(db.RecordCount(), erwartet.size());
    QCOMPARE(db.Data1Beschriftung->text(),
             QStringLiteral(" Zeile %1 von %2").arg(erwartet.size()).arg(erwartet.size()));
}

// Works through the QActions themselves. The ticks within each menu are exclusive, and the filter
// and sort strings are composed into RecordSource.
void TestDBFilter::hakenUndMitglieder()
{
    DB& db = DB::Form();
    QVERIFY(db.men_Filter(0)->isChecked());
    db.men_Geschlecht(4)->trigger();
    QVERIFY(!db.men_Filter(0)->isChecked());
    QVERIFY(db.men_Geschlecht(4)->isChecked());
    QVERIFY(!db.men_Geschlecht(0)->isChecked());
    // The caste filter is one WortWie clause for each stored drone word in the three languages,
    // joined by OR.
    QCOMPARE(db.FilterGeschlecht, QString::fromUtf8("WortWie(A_D, 'Drohnen') OR WortWie(A_D, 'Drones') OR WortWie(A_D, 'Mâles')"));
    db.men_Sort(3)->trigger();
    QVERIFY(db.men_Sort(3)->isChecked());
    QVERIFY(!db.men_Sort(0)->isChecked());
    QCOMPARE(db.Sortierung, QStringLiteral("ORDER BY Z_NAME"));
    QVERIFY(db.RecordSource.text.endsWith(QStringLiteral(") ORDER BY Z_NAME")));
    db.men_Rasse(6)->trigger();
    // The race condition comes first, with the name as a "?" placeholder, and it is ANDed with the
    // other filters' parenthesised clause.
    QVERIFY(db.RecordSource.text.startsWith(
        QStringLiteral("SELECT * FROM Ergebnisse WHERE (GleichesWort(RASSE, ?)) AND (")));
    QCOMPARE(db.RecordSource.werte, QVariantList{QStringLiteral("Buck_fast")});

    // "All" puts every filter menu back on item 0 and restores the loaded race filter. The chosen
    // sort stays, so the query is the bare SELECT with its ORDER BY.
    db.men_Filter(0)->trigger();
    QVERIFY(db.men_Filter(0)->isChecked());
    for (const Feld<QAction>* menue : {&db.men_Ergebnis, &db.men_Geschlecht, &db.men_Rasse})
        for (int i : menue->indizes())
            QCOMPARE((*menue)(i)->isChecked(), i == 0);
    QVERIFY(db.men_Sort(3)->isChecked());
    QCOMPARE(db.RecordSource.text, QStringLiteral("SELECT * FROM Ergebnisse ORDER BY Z_NAME"));
    QCOMPARE(db.FilterRasse, Ergebnisfilter::geladen().FilterRasse);
}

void TestDBFilter::klickAufAngekreuztes()
{
    // A checkable item toggles itself before its handler runs: clicking the ticked item keeps it
    // ticked and runs its command again.
    DB& db = DB::Form();
    db.men_Ergebnis(3)->trigger();
    db.men_Ergebnis(3)->trigger();
    QVERIFY(db.men_Ergebnis(3)->isChecked());
    QCOMPARE(gelistet(), QStringList({"010", "001", "002", "003"}));
    db.men_Sort(0)->trigger();
    QVERIFY(db.men_Sort(0)->isChecked());
    // The same holds for the "all" item: clicked twice it stays ticked and lists all 11 rows.
    db.men_Filter(0)->trigger();
    db.men_Filter(0)->trigger();
    QVERIFY(db.men_Filter(0)->isChecked());
    QCOMPARE(gelistet().size(), 11);
}

// Race 5 together with the drone words matches no row. The window then has no current row (-1) and
// shows the new-row caption instead of a position.
void TestDBFilter::nichtsGefunden()
{
    DB& db = DB::Form();
    men_Rasse_Click(5);
    men_Geschlecht_Click(4);
    QCOMPARE(db.Data1->rowCount(), 0);
    QCOMPARE(db.aktuelleZeile(), -1);
    QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Neue Zeile"));
}

// The apostrophe is part of the name, so only 011 matches and 007 Carpatica does not.
void TestDBFilter::vierteRasseMitHochkomma()
{
    vierteRasse(QStringLiteral("Carp'atica"));
    men_Rasse_Click(6);
    QCOMPARE(gelistet(), QStringList({"011"}));
    // "%" and "_" are plain characters of the name.
    vierteRasse(QStringLiteral("Buck%"));
    men_Rasse_Click(6);
    QCOMPARE(gelistet(), QStringList());
    // Case is folded, so BUCK_FAST finds both Buck_fast (004) and buck_fast (005).
    vierteRasse(QStringLiteral("BUCK_FAST"));
    men_Rasse_Click(6);
    QCOMPARE(gelistet(), QStringList({"004", "005"}));
}

// Closes the window and the file so the results file can be replaced with 400 rows.
void TestDBFilter::dreihundertDrohnen()
{
    if (DB::Geladen())
        DB::Entladen();
    ErgebnisdateiSchliessen();
    QFile::remove(datei());
    QList<QVariantMap> viele;
    // Numbers are padded to three digits, and rightJustified keeps longer numbers whole. Every i
    // divisible by 4 is a worker, so 300 rows are drones.
    for (int i = 1; i <= 400; ++i) {
        const QByteArray nr = QByteArray::number(i).rightJustified(3, '0');
        QVariantMap z = zeile(nr.constData(), "Carnica", "Ja", i % 4 ? "Drohnen" : "Arbeiter", nullptr);
        // Dates one minute apart make the date order equal the number order. The newest drone row
        // is therefore 399, because 400 is a worker row.
        z.insert(QStringLiteral("DATUM"), QDateTime(QDate(2021, 1, 1), QTime(0, 0)).addSecs(i * 60)
                                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        viele << z;
    }
    QVERIFY(Testumgebung::ergebnisdatei(datei(), viele));
    DB& db = DB::Form();
    men_Geschlecht_Click(4);
    QCOMPARE(db.RecordCount(), 300);
    QCOMPARE(db.Data1->rowCount(), 300);
    QCOMPARE(db.aktuellerWert(0), QStringLiteral("399"));
    QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Zeile 300 von 300"));
}

// The French caste words as the files this program replaces stored them, in Windows-1252 (put
// there after the results window's loading has converted the stored words): every command lists
// the rows it lists when the words are UTF-8.
void TestDBFilter::windows1252_data() { zeilen_data(); }

// Runs the checks of zeilen on the same data after the stored caste words are overwritten with raw
// bytes.
void TestDBFilter::windows1252()
{
    // Loads the window first, so its conversion of the stored words has already run before the
    // bytes are written.
    DB::Form();
    QVERIFY(Testumgebung::textBytesSetzen(datei(), "003", "A_D", QByteArray("Ouvri\xE8res")));
    QVERIFY(Testumgebung::textBytesSetzen(datei(), "010", "A_D", QByteArray("M\xE2les")));
    zeilen();
}

ALARIX_TEST_MAIN(TestDBFilter)
#include "tst_dbfilter.moc"
