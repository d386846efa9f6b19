// The filters and sort orders of the results window as a plain function: each sequence of menu
// clicks from a freshly loaded window gives its whole statement, bound values and ticks.
#include "tests/common/Testumgebung.h"

#include "results/Ergebnisfilter.h"

using namespace Ergebnisfilter;

namespace {
// One menu click to replay: the menu and the item's index within it, passed as they stand to
// klick().
struct Klick {
    Menue menue;
    int index;
};

// The race clause that appears in the expected statements while no single race is chosen. Its one
// "?" is why those rows expect one bound value. A row that narrows the race to a fixed word, such
// as 'Carnica', has no "?" and expects none.
const QString alleRassen = QStringLiteral(
    "WortWie(RASSE, 'Carnica') OR  WortWie(RASSE, 'Mellifera') OR  WortWie(RASSE, 'Ligustica') OR  GleichesWort(RASSE, ?)");
// The three words for a "yes" result. alleErgebnisse appends the three "no" words, so it is the
// clause used when no result is chosen.
const QString ja = QStringLiteral("WortWie(ERGEBNIS, 'Ja') OR WortWie(ERGEBNIS, 'Yes') OR WortWie(ERGEBNIS, 'Oui')");
const QString alleErgebnisse = ja + QStringLiteral(" OR WortWie(ERGEBNIS, 'Nein') OR WortWie(ERGEBNIS, 'No') OR WortWie(ERGEBNIS, 'Non')");
// Built from UTF-8 because the French caste words carry accented letters.
const QString alleKasten = QString::fromUtf8("WortWie(A_D, 'Arbeiter') OR WortWie(A_D, 'Workers') OR WortWie(A_D, 'Ouvrières') OR "
                                             "WortWie(A_D, 'Drohnen') OR WortWie(A_D, 'Drones') OR WortWie(A_D, 'Mâles')");
// The narrowed caste clause expected after Geschlecht 4.
const QString drohnen = QString::fromUtf8("WortWie(A_D, 'Drohnen') OR WortWie(A_D, 'Drones') OR WortWie(A_D, 'Mâles')");
}
// Registers QList<Klick> with the meta-type system, so it can be used as the type of a QTest data
// column.
Q_DECLARE_METATYPE(QList<Klick>)

class TestErgebnisfilter : public QObject {
    Q_OBJECT

private slots:
    void anweisungen_data();
    void anweisungen();
    void ohneBefehl_data();
    void ohneBefehl();
};

void TestErgebnisfilter::anweisungen_data()
{
    // klicks are replayed in order on a freshly loaded state. werte is the expected number of
    // bound values, each one the pattern passed to abfrage(). alle is the expected alleZeilen.
    // haken is the expected tick index of each menu.
    QTest::addColumn<QList<Klick>>("klicks");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("werte");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QList<int>>("haken");  // Ergebnis, Geschlecht, Rasse, Sort

    // The shared start of most filtered statements: WHERE opens with the all-races clause.
    const QString woRassen = QStringLiteral("SELECT * FROM Ergebnisse WHERE ( ") + alleRassen;
    // A fresh window has no WHERE at all, sorts by DATUM and has nothing ticked.
    QTest::newRow("geladen") << QList<Klick>{} << QStringLiteral("SELECT * FROM Ergebnisse ORDER BY DATUM") << 0 << true
                             << QList<int>{0, 0, 0, 0};
    // Choosing a result narrows only that clause. The race and caste clauses stay at "all", and
    // the race "?" keeps one bound value.
    QTest::newRow("Ergebnis 3") << QList<Klick>{{Menue::Ergebnis, 3}}
                                << woRassen + QStringLiteral(") AND (") + ja + QStringLiteral(") AND ( ") + alleKasten
                                       + QStringLiteral(") ORDER BY DATUM")
                                << 1 << false << QList<int>{3, 0, 0, 0};
    // A second click on the ticked item leaves it ticked; it does not toggle it off.
    QTest::newRow("Ergebnis 4, Ergebnis 4 wieder")
        << QList<Klick>{{Menue::Ergebnis, 4}, {Menue::Ergebnis, 4}}
        << woRassen + QStringLiteral(") AND (WortWie(ERGEBNIS, 'Nein') OR WortWie(ERGEBNIS, 'No') OR WortWie(ERGEBNIS, 'Non')) AND ( ")
               + alleKasten + QStringLiteral(") ORDER BY DATUM")
        << 1 << false << QList<int>{4, 0, 0, 0};
    // Going back to item 0 sets alleZeilen true and clears the tick. The statement still lists
    // every value, though; only a later sort drops the WHERE, as the row at 87 shows.
    QTest::newRow("Geschlecht 4, Geschlecht 0")
        << QList<Klick>{{Menue::Geschlecht, 4}, {Menue::Geschlecht, 0}}
        << woRassen + QStringLiteral(") AND ( ") + alleErgebnisse + QStringLiteral(") AND (") + alleKasten
               + QStringLiteral(") ORDER BY DATUM")
        << 1 << true << QList<int>{0, 0, 0, 0};
    // While a race is chosen, returning Geschlecht to 0 does not set alleZeilen. The fixed
    // 'Carnica' clause has no "?", so no value is bound.
    QTest::newRow("Geschlecht 4, Rasse 3, Geschlecht 0: bleibt gefiltert")
        << QList<Klick>{{Menue::Geschlecht, 4}, {Menue::Rasse, 3}, {Menue::Geschlecht, 0}}
        << QStringLiteral("SELECT * FROM Ergebnisse WHERE (WortWie(RASSE, 'Carnica')) AND ( ") + alleErgebnisse
               + QStringLiteral(") AND (") + alleKasten + QStringLiteral(") ORDER BY DATUM")
        << 0 << false << QList<int>{0, 0, 3, 0};
    // Sort items map to columns: 1 U_NR, 2 ZB_NR, 3 Z_NAME, 4 B_NAME. The loaded state sorts by
    // DATUM.
    QTest::newRow("Sort 3") << QList<Klick>{{Menue::Sort, 3}} << QStringLiteral("SELECT * FROM Ergebnisse ORDER BY Z_NAME")
                            << 0 << true << QList<int>{0, 0, 0, 3};
    // A filter click after a sort keeps the chosen order.
    QTest::newRow("Sort 3, Rasse 4")
        << QList<Klick>{{Menue::Sort, 3}, {Menue::Rasse, 4}}
        << QStringLiteral("SELECT * FROM Ergebnisse WHERE (WortWie(RASSE, 'Mellifera')) AND ( ") + alleErgebnisse
               + QStringLiteral(") AND ( ") + alleKasten + QStringLiteral(") ORDER BY Z_NAME")
        << 0 << false << QList<int>{0, 0, 4, 3};
    // Filter item 0 clears every filter tick but keeps the sort tick and its order.
    QTest::newRow("Sort 3, Rasse 4, alle")
        << QList<Klick>{{Menue::Sort, 3}, {Menue::Rasse, 4}, {Menue::Filter, 0}}
        << QStringLiteral("SELECT * FROM Ergebnisse ORDER BY Z_NAME") << 0 << true << QList<int>{0, 0, 0, 3};
    // Rasse 6 leaves only the GleichesWort clause, so its "?" is the one bound value.
    QTest::newRow("Rasse 6")
        << QList<Klick>{{Menue::Rasse, 6}}
        << QStringLiteral("SELECT * FROM Ergebnisse WHERE (GleichesWort(RASSE, ?)) AND ( ") + alleErgebnisse
               + QStringLiteral(") AND ( ") + alleKasten + QStringLiteral(") ORDER BY DATUM")
        << 1 << false << QList<int>{0, 0, 6, 0};
    // Geschlecht 4 narrows the caste clause to the drone words while results and races stay at
    // "all".
    QTest::newRow("Geschlecht 4, Sort 1")
        << QList<Klick>{{Menue::Geschlecht, 4}, {Menue::Sort, 1}}
        << woRassen + QStringLiteral(") AND ( ") + alleErgebnisse + QStringLiteral(") AND (") + drohnen
               + QStringLiteral(") ORDER BY U_NR")
        << 1 << false << QList<int>{0, 4, 0, 1};
    // Three "all" items tick show all again; a sort then lists every row.
    QTest::newRow("Ergebnis 3, Ergebnis 0, Sort 2")
        << QList<Klick>{{Menue::Ergebnis, 3}, {Menue::Ergebnis, 0}, {Menue::Sort, 2}}
        << QStringLiteral("SELECT * FROM Ergebnisse ORDER BY ZB_NR") << 0 << true << QList<int>{0, 0, 0, 2};
    // Clicking Filter 0 a second time changes nothing more.
    QTest::newRow("Sort 4, alle, alle")
        << QList<Klick>{{Menue::Sort, 4}, {Menue::Filter, 0}, {Menue::Filter, 0}}
        << QStringLiteral("SELECT * FROM Ergebnisse ORDER BY B_NAME") << 0 << true << QList<int>{0, 0, 0, 4};
}

void TestErgebnisfilter::anweisungen()
{
    QFETCH(QList<Klick>, klicks);
    QFETCH(QString, sql);
    QFETCH(int, werte);
    QFETCH(bool, alle);
    QFETCH(QList<int>, haken);
    Zustand z = geladen();
    // Each row starts from geladen(). Every click in these rows must report that it ran a command.
    for (const Klick& k : klicks)
        QVERIFY(klick(z, k.menue, k.index));
    // "Buck_fast%" is the pattern given for the placeholder.
    const Abfrage a = abfrage(z, QStringLiteral("Buck_fast%"));
    QCOMPARE(a.sql, sql);
    // A list of werte copies of the pattern; werte 0 expects an empty list.
    QCOMPARE(a.werte, QVariantList(werte, QStringLiteral("Buck_fast%")));
    QCOMPARE(z.alleZeilen, alle);
    // Same order as the haken column: Ergebnis, Geschlecht, Rasse, Sort.
    QCOMPARE((QList<int>{z.ergebnis, z.geschlecht, z.rasse, z.sort}), haken);
}

void TestErgebnisfilter::ohneBefehl_data()
{
    // The menu is stored as an int and turned back with Menue(menue) in ohneBefehl().
    QTest::addColumn<int>("menue");
    QTest::addColumn<int>("index");
    // Items without a command: a submenu, a separator, and indexes past a menu's last item.
    QTest::newRow("Filter 4 (Untermenue)") << int(Menue::Filter) << 4;
    QTest::newRow("Filter 8") << int(Menue::Filter) << 8;
    QTest::newRow("Ergebnis 1 (Trennlinie)") << int(Menue::Ergebnis) << 1;
    QTest::newRow("Rasse 7") << int(Menue::Rasse) << 7;
    QTest::newRow("Sort 5") << int(Menue::Sort) << 5;
}

void TestErgebnisfilter::ohneBefehl()
{
    QFETCH(int, menue);
    QFETCH(int, index);
    Zustand z = geladen();
    // A filtered state first, so a click that changes nothing can be told apart from one that
    // resets.
    QVERIFY(klick(z, Menue::Rasse, 4));
    const Zustand vorher = z;
    // Such a click returns false and must leave datenquelle, the race tick and alleZeilen as they
    // were.
    QVERIFY(!klick(z, Menue(menue), index));
    QCOMPARE(z.datenquelle, vorher.datenquelle);
    QCOMPARE(z.rasse, 4);
    QCOMPARE(z.alleZeilen, false);
}

ALARIX_TEST_MAIN(TestErgebnisfilter)
#include "tst_ergebnisfilter.moc"
