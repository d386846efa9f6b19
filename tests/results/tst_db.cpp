// The results window on real results files: loading, the grid's columns, edits and deletions,
// keys, the table menu, its life cycle, and the stored-word conversion with the window's texts.
#include "../common/Dialogschliesser.h"
#include "../common/Testumgebung.h"

#include "languages/Beschriften.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Haupt;
using Meldung::Antwort;

namespace {
// What this program syncs to the disk while a test watches a file: the path of each fsync and
// whether the watched file then held an SQLite file already.
struct Sync {
    QString pfad;
    bool sqliteDa;
};
QList<Sync> s_syncs;
QString s_beobachtet;
// Paths whose fsync fails with an I/O error (a disk that fails at that moment).
std::function<bool(const QString&)> s_scheitert;
}

extern "C" int fsync(int fd)
{
    using Echt = int (*)(int);
    static const Echt echt = reinterpret_cast<Echt>(::dlsym(RTLD_NEXT, "fsync"));
    const QString pfad = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (!s_beobachtet.isEmpty())
        s_syncs << Sync{pfad, Testumgebung::leseDatei(s_beobachtet).startsWith("SQLite format 3")};
    if (s_scheitert && s_scheitert(pfad)) {
        errno = EIO;
        return -1;
    }
    return echt(fd);
}

namespace {

QString datei() { return Pfade::wabenhofOrdner() + QStringLiteral("/Test.wdb"); }

QVariantMap zeile(const QString& unr, QVariantMap werte = {})
{
    werte.insert(QStringLiteral("U_NR"), unr);
    return werte;
}

QList<QVariantMap> zeilenMitDatum(int n)
{
    QList<QVariantMap> l;
    for (int i = 1; i <= n; ++i)
        l << zeile(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                   {{"Z_NAME", QStringLiteral("Z%1").arg(i)},
                    {"DATUM", QStringLiteral("2009-01-01 10:00:00").replace(8, 2, QStringLiteral("%1").arg(1 + (i - 1) % 28, 2, 10, QLatin1Char('0'))).replace(11, 2, QStringLiteral("%1").arg((i - 1) / 28, 2, 10, QLatin1Char('0')))}});
    return l;
}

DB& fenster(const QList<QVariantMap>& zeilen, int sprache = 0)
{
    Testumgebung::ergebnisdatei(datei(), zeilen);
    Testumgebung::hauptfenster();
    StartFertig = true;
    switch (sprache) {
    case 1: Texte::SpracheEnglisch(); break;
    case 2: Texte::SpracheFranzoesisch(); break;
    default: Texte::SpracheDeutsch(); break;
    }
    Datenbank = datei();
    DB& db = DB::Form();
    db.show();
    return db;
}

void antworten(std::initializer_list<Antwort> a)
{
    Meldung::Test::ein();
    for (Antwort x : a)
        Meldung::Test::antworte(x);
}

// The cell editor that is open (editors closed before wait hidden for their deletion).
QLineEdit* offenerEditor(DB& db)
{
    for (QLineEdit* e : db.Grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            return e;
    return nullptr;
}

// Opens the editor of cell (zeile, spalte) and types text over its contents, without writing
// it; the editor, or nullptr when none opened.
QLineEdit* eintippen(DB& db, int zeile, int spalte, const QString& text)
{
    const QModelIndex i = db.Data1->index(zeile, spalte);
    db.Grid->setCurrentIndex(i);
    db.Grid->edit(i);
    QLineEdit* editor = offenerEditor(db);
    if (!editor)
        return nullptr;
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, text);
    return editor;
}

// Types text into the cell (zeile, spalte) and writes it.
void zelleBearbeiten(DB& db, int zeile, int spalte, const QString& text)
{
    QVERIFY(eintippen(db, zeile, spalte, text));
    QVERIFY(db.Grid->editorAbschliessen());
}

QVariant gespeichert(const QString& unr, const char* feld)
{
    return Testumgebung::gespeicherteZeile(datei(), unr).value(QString::fromLatin1(feld));
}

// Three examinations of one race, in date, breeder and number order alike.
QList<QVariantMap> dreiUntersuchungen()
{
    QList<QVariantMap> l;
    for (int i = 1; i <= 3; ++i)
        l << zeile(QStringLiteral("00%1").arg(i),
                   {{"ZB_NR", QStringLiteral("12-345-%1-2009").arg(i)}, {"Z_NAME", QStringLiteral("Z%1").arg(i)},
                    {"B_NAME", QStringLiteral("B%1").arg(i)}, {"A_D", "Arbeiter"}, {"ERGEBNIS", "Ja"},
                    {"RASSE", "Carnica"}, {"VATER", "V"}, {"DATUM", QStringLiteral("2009-01-0%1 10:00:00").arg(i)}});
    return l;
}

// Every stored row by its number.
QMap<QString, QVariantMap> alleZeilen()
{
    QMap<QString, QVariantMap> m;
    for (const QString& nr : Testumgebung::gespeicherteNummern(datei()))
        m.insert(nr, Testumgebung::gespeicherteZeile(datei(), nr));
    return m;
}

// The number and column of the grid's current cell; an empty number when no cell is current.
QPair<QString, int> aktuelleZelle(DB& db)
{
    const QModelIndex i = db.Grid->currentIndex();
    return i.isValid() ? qMakePair(db.Data1->wert(i.row(), 0), i.column()) : qMakePair(QString(), -1);
}

// Answers the real message boxes as the user does (the common Dialogschliesser: each box takes the
// activation from the window below it, is closed with its default button, and the window below is
// active again afterwards) and keeps their texts; a box that never had the activation is marked so.
class Boxschliesser {
public:
    QStringList texte() const
    {
        QStringList texte;
        for (const Dialogschliesser::Dialog& d : m_schliesser.dialoge())
            texte << (d.aktiv ? d.text : QStringLiteral("(not active) ") + d.text);
        return texte;
    }

private:
    Dialogschliesser m_schliesser;
};

// The texts of the boxes shown, as they read in a box (lines broken at "\n").
QStringList boxtexte(const std::optional<Boxschliesser>& echte)
{
    if (echte)
        return echte->texte();
    QStringList texte;
    for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
        texte << QString(e.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texte;
}

// The window shown and active, so that keys reach the control with the focus.
void aktivieren(DB& db)
{
    QApplication::setActiveWindow(&db);
    QVERIFY(QTest::qWaitForWindowActive(&db));
}

// The window on the three examinations, shown and active, with a sort item and a race filter
// item chosen (-1: none), dates in the German form.
DB& sortiertesFenster(int sortieren, int rasse)
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    DB& db = fenster(dreiUntersuchungen());
    aktivieren(db);
    if (sortieren >= 0)
        db.men_Sort(sortieren)->trigger();
    if (rasse >= 0)
        db.men_Rasse(rasse)->trigger();
    return db;
}

// The stored rows as they are to be: each "original number:FIELD" of aenderungen set, the row
// geloescht gone, keyed by their (possibly new) numbers.
QMap<QString, QVariantMap> erwarteteZeilen(const QVariantMap& aenderungen, const QString& geloescht = QString())
{
    QMap<QString, QVariantMap> erwartet = alleZeilen();
    for (auto it = aenderungen.cbegin(); it != aenderungen.cend(); ++it)
        erwartet[it.key().section(':', 0, 0)].insert(it.key().section(':', 1), it.value());
    erwartet.remove(geloescht);
    QMap<QString, QVariantMap> umbenannt;
    for (const QVariantMap& z : erwartet)
        umbenannt.insert(z.value("U_NR").toString(), z);
    return umbenannt;
}

// The examination numbers of the grid's rows, in grid order.
QStringList folge(DB& db)
{
    QStringList l;
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        l << db.Data1->wert(i, 0);
    return l;
}

// The row of the grid that shows examination nr; -1 when none does.
int zeileVon(DB& db, const QString& nr)
{
    return folge(db).indexOf(nr);
}

// A click on the row header of row zeile: the whole row chosen, as Delete wants it.
void zeileWaehlenUeberKopf(DB& db, int zeile)
{
    QHeaderView* kopf = db.Grid->verticalHeader();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                      QPoint(5, kopf->sectionViewportPosition(zeile) + kopf->sectionSize(zeile) / 2));
}

QPoint zellmitte(DB& db, int zeile, int spalte)
{
    return db.Grid->visualRect(db.Data1->index(zeile, spalte)).center();
}

}  // namespace

class TestDB : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Testumgebung::programmVorbereiten();
        Testumgebung::ohneRaiseWarnungen();
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        Testumgebung::programmAufraeumen();
    }

    void laden()
    {
        DB& db = fenster(zeilenMitDatum(12));
        QCOMPARE(db.aktuelleZeile(), 11);
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("012"));
        QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Zeile 12 von 12"));
        QCOMPARE(db.windowTitle(), QStringLiteral("Ergebnisse [Test]"));
        QCOMPARE(db.Sortierung, QStringLiteral("ORDER BY DATUM"));
        QVERIFY(db.FilterRasse.endsWith(QStringLiteral("GleichesWort(RASSE, ?)")));
        db.zeileWaehlen(4);
        QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Zeile 5 von 12"));
    }

    void leereTabelle()
    {
        DB& db = fenster({});
        QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Neue Zeile"));
        Naht::aufzeichnen(true);
        QTest::keyClick(db.Grid, Qt::Key_Return);
        QVERIFY(!DB::Geladen());
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("UntersuchungLaden")));
    }

    void dreihundertZeilen()
    {
        DB& db = fenster(zeilenMitDatum(300));
        QCOMPARE(db.RecordCount(), 300);
        QCOMPARE(db.aktuelleZeile(), 299);
        QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Zeile 300 von 300"));
    }

    void spalten_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("French") << 2;
    }

    void spalten()
    {
        QFETCH(int, sprache);
        DB& db = fenster({zeile("12", {{"DATUM", "2009-03-12 14:22:10"}})}, sprache);
        auto slot = [sprache](const char* n) { return Texte::TextIn(sprache, QString::fromLatin1(n)); };
        const QStringList erwartet = {slot("sSpalteNummer"),
                                      slot("sNummerDerKoenigin"),
                                      QString(13, ' ') + slot("sZuechter"),
                                      QString(13, ' ') + slot("sSpalteBesitzer"),
                                      slot("sGeschlecht"),
                                      slot("sEntspricht") + "\n" + slot("sRasse"),
                                      slot("sSpalteRasse"),
                                      QString(6, ' ') + slot("sBegattung"),
                                      QString(4, ' ') + slot("sDatum")};
        const int breiten[] = {70, 100, 120, 120, 60, 53, 53, 100, 60};
        QHeaderView* kopf = db.Grid->horizontalHeader();
        const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(db.Data1->headerData(i, Qt::Horizontal).toString(), erwartet[i]);
            // The design width, or wider where the head (its wider line) needs it.
            const int kopfBreite = kopf->fontMetrics().size(0, erwartet[i]).width() + rand;
            QVERIFY2(kopf->sectionSize(i) >= std::max(breiten[i], kopfBreite), qPrintable(erwartet[i]));
            QCOMPARE(kopf->sectionResizeMode(i), i <= 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
        }
        QCOMPARE(db.Data1->index(0, 0).data().toString(), QStringLiteral("012"));
        // The date, with its four-digit year and its time, is not cut.
        const QString datum = db.Data1->index(0, 8).data().toString();
        QVERIFY(datum.contains(QStringLiteral("2009")));
        QVERIFY2(QFontMetrics(db.Grid->font()).horizontalAdvance(datum) + 6 <= kopf->sectionSize(8), qPrintable(datum));
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("12"));
        Naht::aufzeichnen(true);
        QTest::keyClick(db.Grid, Qt::Key_Return);
        QCOMPARE(HG::Form().txt_UNr->text(), QStringLiteral("12"));
        QVERIFY(HG::Form().men_Ansicht(3)->isChecked());
        QVERIFY(!DB::Geladen());
    }

    // Another program's number of 40,000 characters: the number column stays within the grid's
    // visible width, also when the window is made smaller; the number shows cut, and whole in its
    // editor.
    void langeNummer()
    {
        const QString lang(40000, QLatin1Char('7'));
        DB& db = fenster({zeile("001", {{"Z_NAME", "Maier"}, {"DATUM", "2009-03-12 14:22:10"}}),
                          zeile(lang, {{"Z_NAME", "Huber"}, {"DATUM", "2009-03-13 14:22:10"}})});
        QVERIFY(QTest::qWaitForWindowExposed(&db));
        QHeaderView* kopf = db.Grid->horizontalHeader();
        for (int breite : {0, 400}) {
            if (breite > 0)
                db.resize(breite, db.height());
            const int sichtbar = db.Grid->viewport()->width();
            QVERIFY2(kopf->sectionSize(0) <= sichtbar,
                     qPrintable(QStringLiteral("%1 px of %2").arg(kopf->sectionSize(0)).arg(sichtbar)));
            QCOMPARE(db.Grid->horizontalScrollBar()->value(), 0);
            // The long number's cell lies whole in the view, its number cut.
            const QRect zelle = db.Grid->visualRect(db.Data1->index(db.aktuelleZeile(), 0));
            QVERIFY(db.Grid->viewport()->rect().contains(zelle.topLeft()));
            QVERIFY(zelle.right() < sichtbar);
        }
        QCOMPARE(db.aktuellerWert(0), lang);
        const QModelIndex zelle = db.Data1->index(db.aktuelleZeile(), 0);
        db.Grid->edit(zelle);
        QLineEdit* editor = offenerEditor(db);
        QVERIFY(editor);
        QCOMPARE(editor->text(), lang);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()), (QStringList{"001", lang}));
    }

    void bearbeiten()
    {
        DB& db = fenster({zeile("001", {{"Z_NAME", "Maier"}, {"B_NAME", " "}, {"DATUM", "2009-03-12 14:22:10"}}),
                          zeile("002", {{"DATUM", "2009-03-13 14:22:10"}})});
        zelleBearbeiten(db, 0, 2, "O'Brien");
        QCOMPARE(gespeichert("001", "Z_NAME").toString(), QStringLiteral("O'Brien"));
        QCOMPARE(gespeichert("001", "DATUM").toString(), QStringLiteral("2009-03-12 14:22:10"));
        QVERIFY(gespeichert("001", "B_NAME").isNull());  // every blank cell of the row is written NULL
        zelleBearbeiten(db, 0, 2, QString());
        QVERIFY(gespeichert("001", "Z_NAME").isNull());
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        antworten({});
        zelleBearbeiten(db, 0, 0, "002");
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Meldung::Test::protokoll().first().titel, QStringLiteral("Alarix"));
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("001"));
        // The row's own number in other letters is its own, not another row's.
        zelleBearbeiten(db, 1, 0, "002ab");
        zelleBearbeiten(db, 1, 0, "002AB");
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()), (QStringList{"001", "002AB"}));
    }

    void datumBearbeiten_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("long form") << "12.03.2009 14:22:10" << "2009-03-12 14:22:10";
        QTest::newRow("stored form") << "2010-01-02 03:04:05" << "2010-01-02 03:04:05";
        QTest::newRow("two-digit year") << "12.03.09 14:22" << "";
        QTest::newRow("junk") << "morgen" << "";
    }

    void datumBearbeiten()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        DB& db = fenster({zeile("001", {{"DATUM", "2001-01-01 00:00:00"}})});
        QCOMPARE(db.Data1->index(0, 8).data().toString(), QStringLiteral("01.01.2001 00:00:00"));
        antworten({});
        zelleBearbeiten(db, 0, 8, getippt);
        QCOMPARE(::gespeichert("001", "DATUM").toString(), gespeichert.isEmpty() ? QStringLiteral("2001-01-01 00:00:00") : gespeichert);
        QCOMPARE(Meldung::Test::protokoll().size(), gespeichert.isEmpty() ? 1 : 0);
    }

    // After an edit the edited examination stays current in the edited column where it stands,
    // also when its new value sorts elsewhere or leaves the filter; Tab goes on in its row, and a
    // typed key edits that examination only.
    void bearbeitenBleibtBeiDerUntersuchung_data()
    {
        QTest::addColumn<int>("sortieren");   // sort item, -1: the order after loading
        QTest::addColumn<int>("rasse");       // race filter item, -1: none
        QTest::addColumn<QString>("nr");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danachNr");  // the current cell after Tab ("": none)
        QTest::addColumn<int>("danachSpalte");
        QTest::addColumn<QVariantMap>("aenderungen");  // "original number:FIELD" -> stored value
        QTest::newRow("date sorts last") << -1 << -1 << "001" << 8 << "2010-01-01 00:00:00" << "001" << 8
                                         << QVariantMap{{"001:DATUM", "2010-01-01 00:00:00"}};
        QTest::newRow("breeder sorts last") << 3 << -1 << "001" << 2 << "Zorn" << "001" << 3
                                            << QVariantMap{{"001:Z_NAME", "Zorn"}, {"001:B_NAME", "Y"}};
        QTest::newRow("race leaves the filter") << -1 << 3 << "001" << 6 << "Mellifera" << "001" << 7
                                                << QVariantMap{{"001:RASSE", "Mellifera"}, {"001:VATER", "Y"}};
        QTest::newRow("no new order") << -1 << -1 << "002" << 3 << "Neu" << "002" << 4
                                      << QVariantMap{{"002:B_NAME", "Neu"}, {"002:A_D", "Y"}};
        QTest::newRow("number sorts last") << 1 << -1 << "001" << 0 << "009" << "009" << 1
                                           << QVariantMap{{"001:U_NR", "009"}, {"001:ZB_NR", "Y"}};
    }

    void bearbeitenBleibtBeiDerUntersuchung()
    {
        QFETCH(int, sortieren);
        QFETCH(int, rasse);
        QFETCH(QString, nr);
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QString, danachNr);
        QFETCH(int, danachSpalte);
        QFETCH(QVariantMap, aenderungen);
        DB& db = sortiertesFenster(sortieren, rasse);
        const QMap<QString, QVariantMap> umbenannt = erwarteteZeilen(aenderungen);

        int zeile = 0;
        while (db.Data1->wert(zeile, 0) != nr)
            ++zeile;
        QLineEdit* editor = eintippen(db, zeile, spalte, text);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(aktuelleZelle(db), qMakePair(danachNr, danachSpalte));
        QVERIFY(!offenerEditor(db));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(db.Grid));
        antworten({});
        QTest::keyClicks(db.Grid, "Y");
        QCOMPARE(offenerEditor(db) != nullptr, !danachNr.isEmpty());
        db.Grid->editorAbschliessen();
        QCOMPARE(alleZeilen(), umbenannt);
    }

    // An edit followed by another action, with a sort or a filter in force: the edit changes its
    // own row where it stands, the action acts on the examination the user sees there, and Öffnen
    // loads the examination of the row chosen.
    void bearbeitenUndDanach_data()
    {
        QTest::addColumn<int>("sortieren");   // sort item, -1: the order after loading
        QTest::addColumn<int>("rasse");       // race filter item, -1: none
        QTest::addColumn<QString>("nr");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("ziel");     // the examination shown in the row the action aims at
        QTest::addColumn<QStringList>("folgeDanach");  // the rows before Öffnen
        QTest::addColumn<QVariantMap>("aenderungen");  // "original number:FIELD" -> stored value
        QTest::addColumn<QString>("geloescht");
        QTest::addColumn<QString>("geladen");  // the examination the main window holds at the end
        const QStringList alle = {"001", "002", "003"};
        QTest::newRow("Tab") << 3 << -1 << "001" << 2 << "Zorn" << "tab" << "" << alle
                             << QVariantMap{{"001:Z_NAME", "Zorn"}, {"001:B_NAME", "Q"}} << "" << "001";
        QTest::newRow("Shift+Tab") << 4 << -1 << "001" << 3 << "Zed" << "backtab" << "" << alle
                                   << QVariantMap{{"001:B_NAME", "Zed"}, {"001:Z_NAME", "Q"}} << "" << "001";
        QTest::newRow("Tab at the row's end") << 0 << -1 << "001" << 8 << "01.01.2012 10:00:00" << "zeilenende" << "" << alle
                                              << QVariantMap{{"001:DATUM", "2012-01-01 10:00:00"}, {"001:VATER", "Q"}}
                                              << "" << "001";
        QTest::newRow("key Down") << 3 << -1 << "001" << 2 << "Zorn" << "runter" << "002" << alle
                                  << QVariantMap{{"001:Z_NAME", "Zorn"}, {"002:B_NAME", "Q"}} << "" << "002";
        QTest::newRow("click on another row") << 4 << -1 << "001" << 3 << "Zed" << "klick" << "002" << alle
                                              << QVariantMap{{"001:B_NAME", "Zed"}, {"002:Z_NAME", "Q"}} << "" << "002";
        QTest::newRow("double-click on another row") << 4 << -1 << "001" << 3 << "Zed" << "doppelklick" << "002" << alle
                                                     << QVariantMap{{"001:B_NAME", "Zed"}, {"002:Z_NAME", "Q"}} << "" << "002";
        QTest::newRow("Öffnen button") << 3 << -1 << "001" << 2 << "Zorn" << "knopf" << "" << QStringList()
                                       << QVariantMap{{"001:Z_NAME", "Zorn"}} << "" << "001";
        QTest::newRow("Enter") << -1 << 3 << "001" << 6 << "Mellifera" << "enter" << "" << QStringList()
                               << QVariantMap{{"001:RASSE", "Mellifera"}} << "" << "001";
        QTest::newRow("Delete") << 3 << -1 << "001" << 2 << "Zorn" << "loeschen" << "002" << QStringList{"001", "003"}
                                << QVariantMap{{"001:Z_NAME", "Zorn"}} << "002" << "003";
        QTest::newRow("sort command") << 3 << -1 << "001" << 2 << "Zorn" << "sortieren" << "" << QStringList{"002", "003", "001"}
                                      << QVariantMap{{"001:Z_NAME", "Zorn"}} << "" << "001";
        QTest::newRow("filter command") << -1 << 3 << "001" << 6 << "Mellifera" << "filtern" << "" << QStringList{"002", "003"}
                                        << QVariantMap{{"001:RASSE", "Mellifera"}} << "" << "003";
        QTest::newRow("number, then Öffnen") << 1 << -1 << "001" << 0 << "009" << "tabOeffnen" << ""
                                             << QStringList{"009", "002", "003"}
                                             << QVariantMap{{"001:U_NR", "009"}} << "" << "009";
    }

    void bearbeitenUndDanach()
    {
        QFETCH(int, sortieren);
        QFETCH(int, rasse);
        QFETCH(QString, nr);
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QString, aktion);
        QFETCH(QString, ziel);
        QFETCH(QStringList, folgeDanach);
        QFETCH(QVariantMap, aenderungen);
        QFETCH(QString, geloescht);
        QFETCH(QString, geladen);
        DB& db = sortiertesFenster(sortieren, rasse);
        const QMap<QString, QVariantMap> umbenannt = erwarteteZeilen(aenderungen, geloescht);

        QStringList vorher = folge(db);
        const int zielZeile = zeileVon(db, ziel);
        QLineEdit* editor = eintippen(db, zeileVon(db, nr), spalte, text);
        QVERIFY(editor);
        if (spalte == 0)
            vorher.replace(vorher.indexOf(nr), text);
        antworten({Antwort::Ja});
        // Tab writes the edit: the rows stand as they stood.
        auto tab = [&](bool zurueck = false) {
            QTest::keyClick(editor, zurueck ? Qt::Key_Backtab : Qt::Key_Tab, zurueck ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(folge(db), vorher);
            QVERIFY(!offenerEditor(db));
        };
        // A key typed on the grid opens the current cell's editor; Tab writes it.
        auto qTippen = [&] {
            QTest::keyClicks(QApplication::focusWidget(), "Q");
            QLineEdit* e = offenerEditor(db);
            QVERIFY(e);
            QTest::keyClick(e, Qt::Key_Tab);
        };
        if (aktion == "tab" || aktion == "runter" || aktion == "loeschen" || aktion == "sortieren"
            || aktion == "filtern" || aktion == "tabOeffnen") {
            tab();
        } else if (aktion == "backtab") {
            tab(true);
        } else if (aktion == "zeilenende") {
            tab();
            QTest::keyClick(db.Grid, Qt::Key_Tab);
            QCOMPARE(aktuelleZelle(db), qMakePair(nr, 8));
            QVERIFY(!offenerEditor(db));
            QTest::keyClick(db.Grid, Qt::Key_Tab, Qt::ShiftModifier);
        } else if (aktion == "klick") {
            QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, zellmitte(db, zielZeile, 2));
        } else if (aktion == "doppelklick") {
            // The first press of a double-click, then the double-click itself.
            QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, zellmitte(db, zielZeile, 2));
            QTest::mouseDClick(db.Grid->viewport(), Qt::LeftButton, {}, zellmitte(db, zielZeile, 2));
            QLineEdit* e = offenerEditor(db);
            QVERIFY(e);
            QCOMPARE(aktuelleZelle(db), qMakePair(ziel, 2));
            e->selectAll();
            QTest::keyClicks(e, "Q");
            QTest::keyClick(e, Qt::Key_Tab);
        } else if (aktion == "knopf") {
            QTest::mouseClick(db.bef_Öffnen, Qt::LeftButton);
        } else if (aktion == "enter") {
            QTest::keyClick(editor, Qt::Key_Return);
        }
        if (aktion == "tab" || aktion == "backtab" || aktion == "zeilenende" || aktion == "klick")
            qTippen();
        if (aktion == "runter") {
            QTest::keyClick(db.Grid, Qt::Key_Down);
            qTippen();
        }
        if (aktion == "loeschen") {
            zeileWaehlenUeberKopf(db, zielZeile);
            QTest::keyClick(db.Grid, Qt::Key_Delete);
        }
        if (aktion == "sortieren")
            db.men_Sort(sortieren)->trigger();
        if (aktion == "filtern")
            db.men_Rasse(rasse)->trigger();
        QCOMPARE(Meldung::Test::protokoll().size(), aktion == "loeschen" ? 1 : 0);
        if (DB::Geladen()) {
            QCOMPARE(folge(db), folgeDanach);
            QTest::mouseClick(db.bef_Öffnen, Qt::LeftButton);
        }
        QVERIFY(!DB::Geladen());
        QCOMPARE(alleZeilen(), umbenannt);
        HG& hg = HG::Form();
        QCOMPARE(hg.txt_UNr->text(), geladen);
        QCOMPARE(hg.cbo_Name->currentText(), umbenannt.value(geladen).value("Z_NAME").toString());
    }

    // A value that cannot be stored stops the command (and Tab): the message is shown once,
    // nothing is loaded or re-sorted, and the editor keeps the text typed and the focus; closing
    // the window goes on. The same with the real modal box, which takes the activation and the
    // focus from the open editor while the value is written.
    void abgelehnterWertHaeltBefehlAuf_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("sperre");  // the lock another program holds: "" none, or how it began
        QTest::addColumn<bool>("echteBox");
        for (const bool echt : {false, true}) {
            const char* art = echt ? ", real box" : "";
            QTest::addRow("Öffnen button%s", art) << "knopf" << 8 << "morgen" << "" << echt;
            QTest::addRow("Enter%s", art) << "enter" << 8 << "morgen" << "" << echt;
            QTest::addRow("sort by breeder%s", art) << "sortieren" << 8 << "morgen" << "" << echt;
            QTest::addRow("race filter%s", art) << "filtern" << 8 << "morgen" << "" << echt;
            QTest::addRow("show all%s", art) << "alle" << 8 << "morgen" << "" << echt;
            QTest::addRow("table menu: another file%s", art) << "tabelle" << 8 << "morgen" << "" << echt;
            QTest::addRow("table menu: backup copy%s", art) << "sicherung" << 8 << "morgen" << "" << echt;
            QTest::addRow("table menu: new table%s", art) << "neueTabelle" << 8 << "morgen" << "" << echt;
            QTest::addRow("Tab%s", art) << "tab" << 8 << "morgen" << "" << echt;
            QTest::addRow("click on another row%s", art) << "klick" << 8 << "morgen" << "" << echt;
            QTest::addRow("click on another row's header%s", art) << "kopf" << 8 << "morgen" << "" << echt;
            QTest::addRow("Down%s", art) << "runter" << 8 << "morgen" << "" << echt;
            QTest::addRow("Page Down%s", art) << "bildRunter" << 8 << "morgen" << "" << echt;
            QTest::addRow("Ctrl+End%s", art) << "strgEnde" << 8 << "morgen" << "" << echt;
            QTest::addRow("next row button%s", art) << "weiter" << 8 << "morgen" << "" << echt;
            QTest::addRow("number held, Öffnen button%s", art) << "knopf" << 0 << "002" << "" << echt;
            QTest::addRow("number held, Enter%s", art) << "enter" << 0 << "002" << "" << echt;
            QTest::addRow("number held, Tab%s", art) << "tab" << 0 << "002" << "" << echt;
            QTest::addRow("locked file, click on another row%s", art)
                << "klick" << 3 << "Mueller-Luedenscheid Imkerei" << "BEGIN EXCLUSIVE" << echt;
            QTest::addRow("file reserved by another program, Down%s", art)
                << "runter" << 3 << "Mueller-Luedenscheid Imkerei" << "BEGIN IMMEDIATE" << echt;
        }
    }

    void abgelehnterWertHaeltBefehlAuf()
    {
        QFETCH(QString, befehl);
        QFETCH(int, spalte);
        QFETCH(QString, wert);
        QFETCH(QString, sperre);
        QFETCH(bool, echteBox);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        const Datensatzquelle quelle = db.RecordSource;
        QLineEdit* editor = eintippen(db, 0, spalte, wert);
        QVERIFY(editor);
        std::optional<Testumgebung::AnderesProgramm> anderes;
        if (!sperre.isEmpty()) {
            anderes.emplace(datei());
            QVERIFY(anderes->offen());
            QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA busy_timeout = 0"));
            QVERIFY(anderes->ausfuehren(sperre));
        }
        antworten({});
        std::optional<Boxschliesser> echte;
        if (echteBox) {
            Meldung::Test::aus();
            echte.emplace();
        }
        Dateidialog::Test::antworteDatei(datei());
        if (befehl == "knopf")
            QTest::mouseClick(db.bef_Öffnen, Qt::LeftButton);
        else if (befehl == "enter")
            QTest::keyClick(editor, Qt::Key_Return);
        else if (befehl == "sortieren")
            db.men_Sort(3)->trigger();
        else if (befehl == "filtern")
            db.men_Rasse(3)->trigger();
        else if (befehl == "alle")
            db.men_Filter(0)->trigger();
        else if (befehl == "tab")
            QTest::keyClick(editor, Qt::Key_Tab);
        else if (befehl == "klick")
            QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, zellmitte(db, 1, 2));
        else if (befehl == "kopf")
            zeileWaehlenUeberKopf(db, 1);
        else if (befehl == "runter")
            QTest::keyClick(editor, Qt::Key_Down);
        else if (befehl == "bildRunter")
            QTest::keyClick(editor, Qt::Key_PageDown);
        else if (befehl == "strgEnde")
            QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        else if (befehl == "weiter")
            QTest::mouseClick(db.Data1Knopf(2), Qt::LeftButton);
        else if (befehl == "sicherung")
            db.men_Tabelle(2)->trigger();
        else if (befehl == "neueTabelle")
            db.men_Tabelle(6)->trigger();
        else
            db.men_Tabelle(0)->trigger();
        const QStringList boxen = boxtexte(echte);
        QCOMPARE(boxen.size(), 1);
        if (!sperre.isEmpty()) {
            // The lock's box, as at start-up and "Tabelle öffnen": the file and the database's error.
            QVERIFY2(boxen.first().startsWith(datei() + "\n") && boxen.first().contains("locked"),
                     qPrintable(boxen.first()));
            if (!echteBox)
                QCOMPARE(Meldung::Test::protokoll().first().titel, Texte::sTabelleOeffnen);
        } else {
            QCOMPARE(boxen.first(), Texte::sMsgSpeichernNichtMoeglich
                                        + (spalte == 8 ? "\nmorgen" : "\n' 002 ' " + Texte::sIstBereitsVorhanden));
        }
        QVERIFY(DB::Geladen());
        QVERIFY(!db.isHidden());
        QCOMPARE(offenerEditor(db), editor);
        QCOMPARE(editor->text(), wert);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
        QCOMPARE(HG::Form().txt_UNr->text(), QString());
        QVERIFY(db.men_Sort(0)->isChecked());
        QVERIFY(!db.men_Sort(3)->isChecked());
        QVERIFY(db.men_Filter(0)->isChecked());
        QVERIFY(db.men_Rasse(0)->isChecked());
        QVERIFY(!db.men_Rasse(3)->isChecked());
        QCOMPARE(db.RecordSource.text, quelle.text);
        QCOMPARE(Dateidialog::Test::protokoll().size(), 0);
        QCOMPARE(folge(db), (QStringList{"001", "002", "003"}));
        QCOMPARE(aktuelleZelle(db), qMakePair(QStringLiteral("001"), spalte));
        QCOMPARE(db.Data1Beschriftung->text(), QStringLiteral(" Zeile 1 von 3"));
        QTest::mouseClick(db.bef_Abbrechen, Qt::LeftButton);
        QVERIFY(!DB::Geladen());
        QCOMPARE(boxtexte(echte).size(), 2);
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
    }

    // A value kept after a refused write can be written later: once the other program has let
    // the lock go, the same click stores the text typed and moves to the row clicked.
    void nachDerSperreErneutVerlassen()
    {
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        QLineEdit* editor = eintippen(db, 0, 3, "Mueller-Luedenscheid Imkerei");
        QVERIFY(editor);
        antworten({});
        {
            Testumgebung::AnderesProgramm anderes(datei());
            QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA busy_timeout = 0"));
            QVERIFY(anderes.sperren());
            QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, zellmitte(db, 1, 2));
            QCOMPARE(Meldung::Test::protokoll().size(), 1);
            QCOMPARE(offenerEditor(db), editor);
            QCOMPARE(db.aktuelleZeile(), 0);
        }
        QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, zellmitte(db, 1, 2));
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(gespeichert("001", "B_NAME").toString(), QStringLiteral("Mueller-Luedenscheid Imkerei"));
        QVERIFY(!offenerEditor(db));
        QCOMPARE(aktuelleZelle(db), qMakePair(QStringLiteral("002"), 2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(db.Grid));
    }

    // Esc unloads the window whatever becomes of an open edit: a refused value is said once and
    // not stored.
    void escMitAbgelehntemWert()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        QLineEdit* editor = eintippen(db, 0, 8, "morgen");
        QVERIFY(editor);
        antworten({});
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!DB::Geladen());
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Meldung::Test::protokoll().first().text, Texte::sMsgSpeichernNichtMoeglich + "\r\nmorgen");
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
    }

    // Öffnen and Enter load nothing without a current row: with rows the window stays open,
    // without rows it is unloaded; no message either way.
    void oeffnenOhneAktuelleZeile_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("enter");
        QTest::newRow("rows, Öffnen button") << 3 << false;
        QTest::newRow("rows, Enter") << 3 << true;
        QTest::newRow("no rows, Öffnen button") << 0 << false;
        QTest::newRow("no rows, Enter") << 0 << true;
    }

    void oeffnenOhneAktuelleZeile()
    {
        QFETCH(int, zeilen);
        QFETCH(bool, enter);
        DB& db = fenster(zeilenMitDatum(zeilen));
        aktivieren(db);
        db.Grid->setCurrentIndex(QModelIndex());
        QCOMPARE(db.aktuelleZeile(), -1);
        antworten({});
        Naht::aufzeichnen(true);
        if (enter)
            QTest::keyClick(db.Grid, Qt::Key_Return);
        else
            QTest::mouseClick(db.bef_Öffnen, Qt::LeftButton);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("UntersuchungLaden")));
        QCOMPARE(DB::Geladen(), zeilen > 0);
        QCOMPARE(HG::Form().txt_UNr->text(), QString());
        if (zeilen > 0)
            QCOMPARE(db.RecordCount(), zeilen);
    }

    // Another results file renamed over the open one before an edit or a deletion: neither is
    // made, the window shows the rows of the file now at the path with the examination that was
    // current still current, and one message says what happened.
    void ersetzteDateiVorDemSchreiben_data()
    {
        QTest::addColumn<bool>("loeschen");
        QTest::addColumn<int>("sprache");
        QTest::newRow("edit, German") << false << 0;
        QTest::newRow("edit, French") << false << 2;
        QTest::newRow("deletion, English") << true << 1;
    }

    void ersetzteDateiVorDemSchreiben()
    {
        QFETCH(bool, loeschen);
        QFETCH(int, sprache);
        DB& db = fenster(zeilenMitDatum(3), sprache);
        aktivieren(db);
        const QString andere = Pfade::wabenhofOrdner() + QStringLiteral("/Andere.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(andere, zeilenMitDatum(5)));
        Testumgebung::registrieren(datei());
        QLineEdit* editor = nullptr;
        if (loeschen) {
            zeileWaehlenUeberKopf(db, 1);
        } else {
            editor = eintippen(db, 1, 2, "Huber");
            QVERIFY(editor);
        }
        QCOMPARE(std::rename(QFile::encodeName(andere).constData(), QFile::encodeName(datei()).constData()), 0);
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        antworten({Antwort::Ja});
        if (loeschen)
            QTest::keyClick(db.Grid, Qt::Key_Delete);
        else
            QTest::keyClick(editor, Qt::Key_Tab);
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.first().text, Texte::TextIn(sprache, "sMsgErgebnisdateiErsetzt"));
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(db.RecordCount(), 5);
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("002"));
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()).size(), 5);
    }

    // Another program locks the results file: a command's refresh keeps the rows and says once
    // that the file cannot be read now; after a failed load it says nothing more; a later
    // command reads the file again. A locked file chosen with "Tabelle öffnen" is named with the
    // database's error, and the file open before stays open.
    void gesperrteDateiBehaeltZeilen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("sort command") << "sortieren";
        QTest::newRow("Öffnen") << "oeffnen";
        QTest::newRow("table menu: a locked file") << "tabelle";
    }

    void gesperrteDateiBehaeltZeilen()
    {
        QFETCH(QString, befehl);
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        db.zeileWaehlen(0);
        const QString andere = Pfade::wabenhofOrdner() + QStringLiteral("/Andere.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(andere, zeilenMitDatum(5)));
        const QString gesperrt = befehl == "tabelle" ? andere : datei();
        {
            Testumgebung::AnderesProgramm anderes(gesperrt);
            QVERIFY(anderes.offen());
            QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA busy_timeout = 0"));
            QVERIFY(anderes.sperren());
            antworten({});
            Dateidialog::Test::antworteDatei(andere);
            if (befehl == "oeffnen")
                QTest::mouseClick(db.bef_Öffnen, Qt::LeftButton);
            else if (befehl == "tabelle")
                db.men_Tabelle(0)->trigger();
            else
                db.men_Sort(1)->trigger();
            const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
            QCOMPARE(p.size(), 1);
            const QString kopf = befehl == "oeffnen"   ? QStringLiteral("' 001") + Texte::sMsgKannNichtGeladenWerden
                                 : befehl == "tabelle" ? andere
                                                       : Texte::sMsgErgebnisdateiNichtLesbar;
            QVERIFY2(p.first().text.startsWith(kopf + "\r\n") && p.first().text.contains("locked"),
                     qPrintable(p.first().text));
            if (befehl == "tabelle") {
                QCOMPARE(p.first().symbol, Meldung::Symbol::Kritisch);
                QCOMPARE(p.first().titel, Texte::sTabelleOeffnen);
                QCOMPARE(Datenbank, datei());
                QCOMPARE(OffeneErgebnisdatei(), datei());
                QCOMPARE(db.windowTitle(), QStringLiteral("Ergebnisse [Test]"));
            }
            QVERIFY(DB::Geladen());
            QCOMPARE(folge(db), (QStringList{"001", "002", "003"}));
            QCOMPARE(db.RecordCount(), 3);
            // The table menu shows the open file anew, with its last row current, as after a
            // cancelled choice.
            QCOMPARE(db.aktuellerWert(0), QString::fromLatin1(befehl == "tabelle" ? "003" : "001"));
            QVERIFY(anderes.freigeben());
        }
        Meldung::Test::leeren();
        db.men_Sort(4)->trigger();
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("003"));
        QTest::mouseClick(db.bef_Öffnen, Qt::LeftButton);
        QCOMPARE(HG::Form().txt_UNr->text(), QStringLiteral("003"));
    }

    // Another program deleted or renumbered the row while its cell was being edited: the edit is
    // refused with a message naming the number, the typed text stays in the editor, and no
    // stored row changes.
    void zeileFremdEntfernt_data()
    {
        QTest::addColumn<QString>("satz");
        QTest::newRow("row deleted") << "DELETE FROM Ergebnisse WHERE U_NR = '001'";
        QTest::newRow("row renumbered") << "UPDATE Ergebnisse SET U_NR = '009' WHERE U_NR = '001'";
    }

    // Another program filled a field of the row that the grid still shows blank: an edit of
    // another cell of that row stores its value and keeps the other program's.
    void fremdGefuelltesFeldBleibt()
    {
        DB& db = fenster({zeile("001", {{"Z_NAME", "Maier"}, {"B_NAME", " "}, {"DATUM", "2009-03-12 14:22:10"}})});
        aktivieren(db);
        QLineEdit* editor = eintippen(db, 0, 2, "Huber");
        QVERIFY(editor);
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"UPDATE Ergebnisse SET VATER = 'Belegstelle' WHERE U_NR = '001'"}));
        antworten({});
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(gespeichert("001", "Z_NAME").toString(), QStringLiteral("Huber"));
        QCOMPARE(gespeichert("001", "VATER").toString(), QStringLiteral("Belegstelle"));
        QVERIFY(gespeichert("001", "B_NAME").isNull());  // a blank stored text is still written NULL
        QCOMPARE(db.Data1->wert(0, 7), QStringLiteral("Belegstelle"));
    }

    // Text another tool stored in Windows-1252 and a BLOB show as what they say; an edit of
    // another cell of their row keeps their bytes, and the row read again shows them alike. After
    // another program's commit the stored row compares equal to the row shown.
    void fremdeKodierung()
    {
        DB& db = fenster({zeile("001", {{"Z_NAME", "Maier"}, {"RASSE", QByteArray("Carnica")},
                                        {"DATUM", "2009-03-12 14:22:10"}}),
                          zeile("002", {{"DATUM", "2009-03-13 14:22:10"}})});
        QVERIFY(Testumgebung::textBytesSetzen(datei(), "001", "VATER", QByteArray("M\xFC" "ller")));
        db.Auf_Tabellenende();
        QCOMPARE(db.Data1->wert(0, 7), QString::fromUtf8("Müller"));
        QCOMPARE(db.Data1->wert(0, 6), QStringLiteral("Carnica"));
        zelleBearbeiten(db, 0, 2, "Huber");
        QCOMPARE(gespeichert("001", "Z_NAME").toString(), QStringLiteral("Huber"));
        QCOMPARE(db.Data1->wert(0, 7), QString::fromUtf8("Müller"));
        QCOMPARE(db.Data1->wert(0, 6), QStringLiteral("Carnica"));
        QCOMPARE(Testumgebung::rohwert(datei(), "001", "VATER").bytes, QByteArray("M\xFC" "ller"));
        QCOMPARE(Testumgebung::rohwert(datei(), "001", "RASSE").typ, QStringLiteral("blob"));
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"UPDATE Ergebnisse SET VOLK = 'Volk 2' WHERE U_NR = '002'"}));
        antworten({});
        zelleBearbeiten(db, 0, 3, "Huber");
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(gespeichert("001", "B_NAME").toString(), QStringLiteral("Huber"));
        // A cell whose editor is left as it opened writes nothing: the stored values keep their
        // bytes and types.
        const Testumgebung::Rohwert vater = Testumgebung::rohwert(datei(), "001", "VATER");
        for (const int spalte : {7, 6}) {
            db.Grid->setCurrentIndex(db.Data1->index(0, spalte));
            db.Grid->edit(db.Data1->index(0, spalte));
            QVERIFY(offenerEditor(db));
            QVERIFY(db.Grid->editorAbschliessen());
        }
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Testumgebung::rohwert(datei(), "001", "VATER"), vater);
        QCOMPARE(Testumgebung::rohwert(datei(), "001", "RASSE").typ, QStringLiteral("blob"));
    }

    // Values longer than Qt's line edits hold by default (32,767 characters): a cell's editor
    // opened with a double-click takes the whole value, and left again (a click on another row,
    // or Esc, which unloads the window) it writes nothing: the file keeps its bytes.
    void langerZellwert_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("esc");
        QTest::newRow("owner, another row") << 3 << false;
        QTest::newRow("owner, Esc") << 3 << true;
        QTest::newRow("number, another row") << 0 << false;
        QTest::newRow("number, Esc") << 0 << true;
    }

    void langerZellwert()
    {
        QFETCH(int, spalte);
        QFETCH(bool, esc);
        const QString lang = QString(39996, QChar(u'\u00e4')) + QStringLiteral("Ende");
        DB& db = fenster({zeile(lang, {{"B_NAME", lang}, {"DATUM", "2009-03-12 14:22:10"}}),
                          zeile("002", {{"B_NAME", "Huber"}, {"DATUM", "2009-03-13 14:22:10"}})});
        aktivieren(db);
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        const int z = zeileVon(db, lang);
        QVERIFY(z >= 0);
        // The number column is as wide as the long number: the part of each cell in view is clicked.
        const auto sichtbar = [&db](int zeile, int s) {
            const QModelIndex i = db.Data1->index(zeile, s);
            db.Grid->scrollTo(i);
            return db.Grid->visualRect(i).intersected(db.Grid->viewport()->rect()).center();
        };
        // The first press of a double-click, then the double-click itself.
        const QPoint zelle = sichtbar(z, spalte);
        QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, zelle);
        QTest::mouseDClick(db.Grid->viewport(), Qt::LeftButton, {}, zelle);
        QLineEdit* editor = offenerEditor(db);
        QVERIFY(editor);
        QCOMPARE(editor->text().size(), lang.size());
        antworten({});
        if (esc) {
            QTest::keyClick(editor, Qt::Key_Escape);
            QVERIFY(!DB::Geladen());
        } else {
            QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, sichtbar(1 - z, spalte));
            QVERIFY(!db.Grid->editorOffen());
            QCOMPARE(db.aktuelleZeile(), 1 - z);
            QVERIFY(db.Data1->wert(z, spalte) == lang);
        }
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
    }

    void zeileFremdEntfernt()
    {
        QFETCH(QString, satz);
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        QLineEdit* editor = eintippen(db, 0, 2, "Huber");
        QVERIFY(editor);
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {satz}));
        const QMap<QString, QVariantMap> vorher = alleZeilen();
        antworten({});
        QTest::keyClick(editor, Qt::Key_Tab);
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.first().text, Texte::sMsgSpeichernNichtMoeglich + "\r\n' 001" + Texte::sMsgNichtMehrInTabelle);
        QCOMPARE(offenerEditor(db), editor);
        QCOMPARE(editor->text(), QStringLiteral("Huber"));
        QCOMPARE(alleZeilen(), vorher);
    }

    // The grid's rows are copies. Once another program has committed to the file, an edit or a
    // deletion acts only where the number still holds the examination the row shows, a field the
    // row shows blank not counting; else nothing is written or deleted, the row shows what is now
    // stored under its number, the editor closes and one message says so.
    void fremdGeaenderteZeile_data()
    {
        QTest::addColumn<bool>("loeschen");
        QTest::addColumn<QStringList>("saetze");    // another program's statements
        QTest::addColumn<bool>("waehrendFrage");    // run while Delete's question is open
        QTest::addColumn<bool>("vorherEigenes");    // the user's own edit of the row before them
        QTest::addColumn<QString>("ausgang");       // "geschrieben", "geaendert" or "weg"
        QTest::addColumn<bool>("echteBox");
        const QStringList umnummeriert = {"DELETE FROM Ergebnisse WHERE U_NR = '004'",
                                          "UPDATE Ergebnisse SET U_NR = '004' WHERE U_NR = '015'"};
        const QStringList feld = {"UPDATE Ergebnisse SET Z_NAME = 'Fremd' WHERE U_NR = '004'"};
        const QStringList leeresFeld = {"UPDATE Ergebnisse SET VATER = 'Belegstelle' WHERE U_NR = '004'"};
        const QStringList andereZeile = {"UPDATE Ergebnisse SET Z_NAME = 'Fremd' WHERE U_NR = '002'"};
        const QStringList weg = {"DELETE FROM Ergebnisse WHERE U_NR = '004'"};
        for (const bool loeschen : {false, true}) {
            const char* art = loeschen ? "Delete" : "edit";
            QTest::addRow("%s, another examination under the number", art)
                << loeschen << umnummeriert << false << false << "geaendert" << false;
            QTest::addRow("%s, a field of the row changed", art)
                << loeschen << feld << false << false << "geaendert" << false;
            QTest::addRow("%s, a field shown blank filled", art)
                << loeschen << leeresFeld << false << false << "geschrieben" << false;
            QTest::addRow("%s, another row changed", art)
                << loeschen << andereZeile << false << false << "geschrieben" << false;
            QTest::addRow("%s, own edit of the row, then another row changed", art)
                << loeschen << andereZeile << false << true << "geschrieben" << false;
            QTest::addRow("%s, the row gone", art) << loeschen << weg << false << false << "weg" << false;
        }
        QTest::newRow("edit, another examination under the number, real box")
            << false << umnummeriert << false << false << "geaendert" << true;
        QTest::newRow("Delete, renumbered while its question is open")
            << true << umnummeriert << true << false << "geaendert" << false;
        QTest::newRow("Delete, another row changed while its question is open")
            << true << andereZeile << true << false << "geschrieben" << false;
    }

    void fremdGeaenderteZeile()
    {
        QFETCH(bool, loeschen);
        QFETCH(QStringList, saetze);
        QFETCH(bool, waehrendFrage);
        QFETCH(bool, vorherEigenes);
        QFETCH(QString, ausgang);
        QFETCH(bool, echteBox);
        QList<QVariantMap> zeilen;
        for (const int i : {1, 2, 3, 4, 5, 15})
            zeilen << zeile(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                            {{"ZB_NR", QStringLiteral("12-345-%1-2009").arg(i)},
                             {"Z_NAME", QStringLiteral("Z%1").arg(i)},
                             {"B_NAME", QStringLiteral("B%1").arg(i)}, {"A_D", "Arbeiter"}, {"ERGEBNIS", "Ja"},
                             {"RASSE", "Carnica"}, {"VATER", " "},
                             {"DATUM", QStringLiteral("2009-01-%1 10:00:00").arg(i, 2, 10, QLatin1Char('0'))}});
        DB& db = fenster(zeilen);
        aktivieren(db);
        const int zeile = zeileVon(db, "004");
        antworten({});
        if (vorherEigenes) {
            QLineEdit* e = eintippen(db, zeile, 2, "Eigen");
            QVERIFY(e);
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(gespeichert("004", "Z_NAME").toString(), QStringLiteral("Eigen"));
        }
        QLineEdit* editor = nullptr;
        if (loeschen)
            zeileWaehlenUeberKopf(db, zeile);
        else
            editor = eintippen(db, zeile, 3, "AstNeu");
        QVERIFY(loeschen || editor);
        QMap<QString, QVariantMap> danach;  // the rows as the other program left them
        bool gelaufen = false;
        const auto anderesProgramm = [&] {
            gelaufen = Testumgebung::sqlAusfuehren(datei(), saetze);
            danach = alleZeilen();
        };
        antworten({Antwort::Ja});
        if (waehrendFrage)
            Meldung::Test::beiMeldung([&](const Meldung::Eintrag& e) {
                if (e.titel == Texte::sZeileLoeschen)
                    anderesProgramm();
            });
        else
            anderesProgramm();
        std::optional<Boxschliesser> echte;
        if (echteBox) {
            Meldung::Test::aus();
            echte.emplace();
        }
        if (loeschen)
            QTest::keyClick(db.Grid, Qt::Key_Delete);
        else
            QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(gelaufen);
        QStringList texte;  // the boxes besides Delete's question, lines broken as in a box
        for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
            if (e.titel != Texte::sZeileLoeschen)
                texte << e.text;
        QCOMPARE(Meldung::Test::protokoll().size(), texte.size() + (loeschen ? 1 : 0));
        if (echte)
            texte = echte->texte();
        texte.replaceInStrings("\r\n", "\n");
        const QString nr = QStringLiteral("' 004");
        // An edit written: the value typed stored, and every blank grid field of the row NULL.
        const auto bearbeitet = [&danach](const QString& feld, const QString& wert) {
            QVariantMap& z = danach["004"];
            for (int s = 1; s < DB::Gitterspalten().size() - 1; ++s)
                if (z.value(DB::Gitterspalten()[s]).toString().trimmed().isEmpty())
                    z.insert(DB::Gitterspalten()[s], QVariant(QMetaType::fromType<QString>()));  // NULL as read
            z.insert(feld, wert);
        };
        if (ausgang == "geschrieben") {
            QCOMPARE(texte, QStringList());
            if (loeschen)
                danach.remove("004");
            else
                bearbeitet("B_NAME", "AstNeu");
            QCOMPARE(alleZeilen(), danach);
            QCOMPARE(zeileVon(db, "004"), loeschen ? -1 : zeile);
            if (!loeschen)
                QCOMPARE(db.Data1->wert(zeile, 3), QStringLiteral("AstNeu"));
            return;
        }
        QCOMPARE(alleZeilen(), danach);
        QCOMPARE(db.aktuelleZeile(), zeile);
        if (ausgang == "weg") {
            QCOMPARE(texte, QStringList{loeschen ? nr + Texte::sMsgNichtMehrInTabelle + "\n" + Texte::sMsgNichtsGeloescht
                                                 : Texte::sMsgSpeichernNichtMoeglich + "\n" + nr
                                                       + Texte::sMsgNichtMehrInTabelle});
            if (!loeschen) {
                QCOMPARE(offenerEditor(db), editor);
                QCOMPARE(editor->text(), QStringLiteral("AstNeu"));
            }
            return;
        }
        QCOMPARE(texte, QStringList{loeschen ? nr + Texte::sMsgVonAnderemProgrammGeaendert + "\n"
                                                   + Texte::sMsgNichtsGeloescht
                                             : Texte::sMsgSpeichernNichtMoeglich + "\n" + nr
                                                   + Texte::sMsgVonAnderemProgrammGeaendert + "\n"
                                                   + Texte::sMsgNichtGespeichert + " AstNeu"});
        // The row shows, where it stands, what is stored under its number now.
        const QVariantMap gespeichert = danach.value("004");
        for (int s = 0; s < DB::Gitterspalten().size(); ++s)
            QCOMPARE(db.Data1->wert(zeile, s), gespeichert.value(DB::Gitterspalten()[s]).toString());
        QVERIFY(!offenerEditor(db));
        // A key typed then edits the examination now shown, and only that one.
        if (!loeschen) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(db.Grid));
            QTest::keyClicks(db.Grid, "Q");
            QLineEdit* e = offenerEditor(db);
            QVERIFY(e);
            QTest::keyClick(e, Qt::Key_Tab);
            bearbeitet("B_NAME", "Q");
            QCOMPARE(alleZeilen(), danach);
        }
    }

    // The file's own rules (another tool's triggers and conflict clauses, a key another program
    // dropped, a row put in the place of one that shows nothing but its number) would make an edit
    // or a Delete lose or misplace an examination: nothing changes in the file, one message says
    // so, and the row shows what is stored. An archiving trigger, another program's VACUUM and a
    // column declared INTEGER leave edits and deletions as they always were.
    void fremdeRegeln_data()
    {
        QTest::addColumn<QString>("schema");     // "+clause" put into the CREATE TABLE, "++clause" after it, or ""
        QTest::addColumn<QStringList>("vorher"); // run before the window opens
        QTest::addColumn<QStringList>("saetze"); // run by another program while it is open
        QTest::addColumn<QString>("nr");         // the row acted on
        QTest::addColumn<int>("spalte");         // the column edited; -1: Delete
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ausgang");    // "geschrieben", "nicht" (not taken) or "geaendert"
        const QStringList keine;
        const QString zbnr1 = "12-345-1-2009";
        QTest::newRow("UNIQUE ON CONFLICT REPLACE, edit")
            << "+, UNIQUE(ZB_NR) ON CONFLICT REPLACE" << keine << keine << "002" << 1 << zbnr1 << "nicht";
        QTest::newRow("UNIQUE ON CONFLICT IGNORE, edit")
            << "+, UNIQUE(ZB_NR) ON CONFLICT IGNORE" << keine << keine << "002" << 1 << zbnr1 << "nicht";
        const QStringList loeschtZeile = {"CREATE TRIGGER t AFTER UPDATE ON Ergebnisse BEGIN"
                                          " DELETE FROM Ergebnisse WHERE U_NR = NEW.U_NR; END"};
        QTest::newRow("AFTER UPDATE deletes the row") << "" << loeschtZeile << keine << "002" << 2 << "Huber" << "nicht";
        const QStringList nummeriert = {"CREATE TRIGGER t AFTER UPDATE ON Ergebnisse BEGIN"
                                        " UPDATE Ergebnisse SET U_NR = NEW.U_NR || 'x' WHERE U_NR = NEW.U_NR; END"};
        QTest::newRow("AFTER UPDATE renumbers the row") << "" << nummeriert << keine << "002" << 2 << "Huber" << "nicht";
        const QStringList zweite002 = {"ALTER TABLE Ergebnisse RENAME TO alt",
                                       "CREATE TABLE Ergebnisse AS SELECT * FROM alt", "DROP TABLE alt",
                                       "INSERT INTO Ergebnisse SELECT * FROM Ergebnisse WHERE U_NR = '002'"};
        QTest::newRow("key dropped, a second 002, edit") << "" << keine << zweite002 << "002" << 2 << "Huber" << "nicht";
        QTest::newRow("key dropped, a second 002, Delete") << "" << keine << zweite002 << "002" << -1 << "" << "nicht";
        const QStringList blank = {"INSERT INTO Ergebnisse (U_NR) VALUES ('004')"};
        const QStringList umnummeriert = {"DELETE FROM Ergebnisse WHERE U_NR = '004'",
                                          "UPDATE Ergebnisse SET U_NR = '004' WHERE U_NR = '003'"};
        QTest::newRow("a row blank but its number, another put in its place, edit")
            << "" << blank << umnummeriert << "004" << 2 << "Huber" << "geaendert";
        QTest::newRow("a row blank but its number, another put in its place, Delete")
            << "" << blank << umnummeriert << "004" << -1 << "" << "geaendert";
        // Without rowids nothing tells the row read from another put under its number.
        QTest::newRow("a row blank but its number, another put in its place, edit, WITHOUT ROWID")
            << "++ WITHOUT ROWID" << blank << umnummeriert << "004" << 2 << "Huber" << "geaendert";
        QTest::newRow("a row blank but its number, another put in its place, Delete, WITHOUT ROWID")
            << "++ WITHOUT ROWID" << blank << umnummeriert << "004" << -1 << "" << "geaendert";
        const QStringList archiv = {"CREATE TABLE Archiv(nr, name)",
                                    "CREATE TRIGGER a AFTER UPDATE ON Ergebnisse BEGIN"
                                    " INSERT INTO Archiv VALUES (OLD.U_NR, OLD.Z_NAME); END",
                                    "CREATE TRIGGER b AFTER DELETE ON Ergebnisse BEGIN"
                                    " INSERT INTO Archiv VALUES (OLD.U_NR, OLD.Z_NAME); END"};
        QTest::newRow("archiving trigger, edit") << "" << archiv << keine << "002" << 2 << "Huber" << "geschrieben";
        QTest::newRow("archiving trigger, Delete") << "" << archiv << keine << "002" << -1 << "" << "geschrieben";
        QTest::newRow("another program's VACUUM, edit")
            << "" << keine << QStringList{"DELETE FROM Ergebnisse WHERE U_NR = '001'", "VACUUM"} << "003" << 2
            << "Huber" << "geschrieben";
        QTest::newRow("WITHOUT ROWID, edit") << "++ WITHOUT ROWID" << keine << keine << "002" << 2 << "Huber"
                                             << "geschrieben";
        QTest::newRow("WITHOUT ROWID, Delete") << "++ WITHOUT ROWID" << keine << keine << "002" << -1 << ""
                                               << "geschrieben";
        QTest::newRow("breeder declared INTEGER, digits")
            << "Z_NAME TEXT(30) COLLATE NOCASE=>Z_NAME INTEGER" << keine << keine << "002" << 2 << "12"
            << "geschrieben";
        // A rule that empties columns the grid does not show.
        const QStringList messungenWeg = {
            "UPDATE Ergebnisse SET CI = '#001;2.45;17.0; ', HI_DV = '#001;0.845;12.0;+1.2; '",
            "CREATE TRIGGER t AFTER UPDATE OF Z_NAME ON Ergebnisse BEGIN"
            " UPDATE Ergebnisse SET CI = NULL, HI_DV = NULL WHERE rowid = NEW.rowid; END"};
        QTest::newRow("AFTER UPDATE OF Z_NAME clears the wing lists")
            << "" << messungenWeg << keine << "002" << 2 << "Huber" << "nicht";
    }

    void fremdeRegeln()
    {
        QFETCH(QString, schema);
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, saetze);
        QFETCH(QString, nr);
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QString, ausgang);
        QVERIFY(Testumgebung::ergebnisdatei(datei(), dreiUntersuchungen()));
        if (!schema.isEmpty())
            QVERIFY(Testumgebung::tabelleUmbauen(datei(), schema));
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), vorher));
        DB& db = fenster({});
        aktivieren(db);
        const int zeile = zeileVon(db, nr);
        QVERIFY(zeile >= 0);
        const int zeilen = db.Data1->rowCount();
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), saetze));
        const QMap<QString, QVariantMap> davor = alleZeilen();
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        QLineEdit* editor = nullptr;
        if (spalte < 0)
            zeileWaehlenUeberKopf(db, zeile);
        else
            QVERIFY(editor = eintippen(db, zeile, spalte, text));
        antworten({Antwort::Ja});
        QTest::keyClick(spalte < 0 ? static_cast<QWidget*>(db.Grid) : editor, spalte < 0 ? Qt::Key_Delete : Qt::Key_Tab);
        QStringList texte = boxtexte(std::nullopt);
        if (spalte < 0)
            texte.removeFirst();  // Delete's question
        if (ausgang == "geschrieben") {
            QCOMPARE(texte, QStringList());
            QCOMPARE(db.Data1->rowCount(), zeilen - (spalte < 0 ? 1 : 0));
            if (spalte >= 0) {
                QCOMPARE(gespeichert(nr, "Z_NAME").toString(), text);
                QCOMPARE(db.Data1->wert(zeile, spalte), text);
            } else {
                QVERIFY(!alleZeilen().contains(nr));
            }
            return;
        }
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(alleZeilen(), davor);
        QCOMPARE(db.Data1->rowCount(), zeilen);
        QVERIFY(!offenerEditor(db));
        const QString grund = ausgang == "nicht" ? Texte::sMsgNichtUebernommen
                                                 : "' " + nr + Texte::sMsgVonAnderemProgrammGeaendert;
        QCOMPARE(texte, QStringList{spalte < 0 ? grund + "\n" + Texte::sMsgNichtsGeloescht
                                               : Texte::sMsgSpeichernNichtMoeglich + "\n" + grund + "\n"
                                                     + Texte::sMsgNichtGespeichert + " " + text});
        // The row shows what is stored under its number.
        for (int s = 0; s < DB::Gitterspalten().size(); ++s)
            QCOMPARE(db.Data1->wert(zeile, s), davor.value(nr).value(DB::Gitterspalten()[s]).toString());
    }

    // A column another program declared as a number keeps a typed text only when it reads back as
    // exactly that text: "12" does, "12.10", "007" and "1e3" do not, nor 23 digits in a column
    // declared REAL, nor a new number "0010" where U_NR is declared NUMERIC. A refused edit leaves
    // the file's bytes as they were, one message names the field and what the file made of the
    // text, and the row shows what is stored. The Windows-1252 bytes of a field the edit does not
    // touch stay.
    void alsTextGelesen_data()
    {
        QTest::addColumn<QString>("schema");  // the CREATE TABLE changed: "alt=>neu"; or a trigger made
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("feld");    // the slot that names the field
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wird");    // what the file makes of the text; "" when it keeps it
        const QString numerisch = "Z_NAME TEXT(30) COLLATE NOCASE=>Z_NAME NUMERIC";
        QTest::newRow("NUMERIC, 12") << numerisch << 2 << "sZuechter" << "12" << "";
        QTest::newRow("NUMERIC, 12.10") << numerisch << 2 << "sZuechter" << "12.10" << "12.1";
        QTest::newRow("NUMERIC, 007") << numerisch << 2 << "sZuechter" << "007" << "7";
        QTest::newRow("NUMERIC, 1e3") << numerisch << 2 << "sZuechter" << "1e3" << "1000";
        QTest::newRow("INTEGER, 12") << "Z_NAME TEXT(30) COLLATE NOCASE=>Z_NAME INTEGER" << 2 << "sZuechter" << "12"
                                     << "";
        QTest::newRow("REAL, 23 digits") << "Z_NAME TEXT(30) COLLATE NOCASE=>Z_NAME REAL" << 2 << "sZuechter"
                                         << "12345678901234567890123" << "1.2345678901234568e+22";
        QTest::newRow("U_NR NUMERIC, 0010")
            << "U_NR TEXT(10) NOT NULL COLLATE NOCASE=>U_NR NUMERIC NOT NULL COLLATE NOCASE" << 0
            << "sNummerDerUntersuchung" << "0010" << "10";
        // A trigger that changes the text written: the file compares it without regard to case.
        QTest::newRow("trigger in capitals")
            << "CREATE TRIGGER t AFTER UPDATE OF Z_NAME ON Ergebnisse BEGIN"
               " UPDATE Ergebnisse SET Z_NAME = upper(NEW.Z_NAME) WHERE rowid = NEW.rowid; END"
            << 2 << "sZuechter" << "Huber" << "HUBER";
    }

    void alsTextGelesen()
    {
        QFETCH(QString, schema);
        QFETCH(int, spalte);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, wird);
        QVERIFY(Testumgebung::ergebnisdatei(datei(), dreiUntersuchungen()));
        const bool regel = schema.startsWith("CREATE TRIGGER");
        QVERIFY(regel ? Testumgebung::sqlAusfuehren(datei(), {schema}) : Testumgebung::tabelleUmbauen(datei(), schema));
        const QString nr = Testumgebung::gespeicherteNummern(datei()).value(1);
        QVERIFY(Testumgebung::textBytesSetzen(datei(), nr, "VATER", QByteArray("M\xFC" "ller")));
        DB& db = fenster({});
        aktivieren(db);
        const int zeile = 1;  // the second examination by date
        QCOMPARE(db.Data1->wert(zeile, 0), nr);
        const QMap<QString, QVariantMap> davor = alleZeilen();
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        QLineEdit* editor = eintippen(db, zeile, spalte, text);
        QVERIFY(editor);
        antworten({});
        QTest::keyClick(editor, Qt::Key_Tab);
        const QStringList texte = boxtexte(std::nullopt);
        if (wird.isEmpty()) {
            QCOMPARE(texte, QStringList());
            QCOMPARE(db.Data1->wert(zeile, spalte), text);
            QCOMPARE(GespeicherterText(Testumgebung::gespeicherteZeile(datei(), nr).value("Z_NAME")), text);
            QCOMPARE(Testumgebung::rohwert(datei(), nr, "VATER").bytes, QByteArray("M\xFC" "ller"));
            return;
        }
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(alleZeilen(), davor);
        QVERIFY(!offenerEditor(db));
        QString grund = (regel ? Texte::sMsgAndersGespeichert : Texte::sMsgAlsZahlGespeichert)
                            .arg(Texte::TextIn(0, feld), text, wird);
        if (spalte == 0)
            grund += "\n" + Texte::sMsgNummernAlsZahlen;
        QCOMPARE(texte, QStringList{Texte::sMsgSpeichernNichtMoeglich + "\n" + grund + "\n"
                                    + Texte::sMsgNichtGespeichert + " " + text});
        QCOMPARE(db.Data1->wert(zeile, 0), nr);
        QCOMPARE(db.Data1->wert(zeile, spalte), davor.value(nr).value(DB::Gitterspalten()[spalte]).toString());
    }

    // A write or a deletion the database refuses says so in the user's language with the
    // database's text; a lock held by another program gives the lock's box. Nothing changes, and
    // an edit keeps its text.
    void schreibfehler_data()
    {
        QTest::addColumn<bool>("loeschen");
        QTest::addColumn<bool>("sperre");
        QTest::addColumn<int>("sprache");
        QTest::newRow("edit refused, English") << false << false << 1;
        QTest::newRow("Delete refused, French") << true << false << 2;
        QTest::newRow("edit, locked file") << false << true << 0;
        QTest::newRow("Delete, locked file") << true << true << 0;
    }

    void schreibfehler()
    {
        QFETCH(bool, loeschen);
        QFETCH(bool, sperre);
        QFETCH(int, sprache);
        DB& db = fenster(dreiUntersuchungen(), sprache);
        aktivieren(db);
        if (!sperre)
            QVERIFY(Testumgebung::sqlAusfuehren(
                datei(), {"CREATE TRIGGER kein_schreiben BEFORE UPDATE ON Ergebnisse"
                          " BEGIN SELECT RAISE(ABORT, 'Nur lesen'); END",
                          "CREATE TRIGGER kein_loeschen BEFORE DELETE ON Ergebnisse"
                          " BEGIN SELECT RAISE(ABORT, 'Nur lesen'); END"}));
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        QLineEdit* editor = nullptr;
        if (loeschen)
            zeileWaehlenUeberKopf(db, 1);
        else
            editor = eintippen(db, 1, 2, "Huber");
        QVERIFY(loeschen || editor);
        std::optional<Testumgebung::AnderesProgramm> anderes;
        if (sperre) {
            anderes.emplace(datei());
            QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA busy_timeout = 0"));
            QVERIFY(anderes->sperren());
        }
        antworten({Antwort::Ja});
        if (loeschen)
            QTest::keyClick(db.Grid, Qt::Key_Delete);
        else
            QTest::keyClick(editor, Qt::Key_Tab);
        QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        if (loeschen)
            QCOMPARE(p.takeFirst().titel, Texte::TextIn(sprache, "sZeileLoeschen"));
        QCOMPARE(p.size(), 1);
        if (sperre) {
            QVERIFY2(p.first().text.startsWith(datei() + "\r\n") && p.first().text.contains("locked"),
                     qPrintable(p.first().text));
            QCOMPARE(p.first().titel, Texte::sTabelleOeffnen);
            QCOMPARE(p.first().symbol, Meldung::Symbol::Kritisch);
        } else {
            QVERIFY2(p.first().text.startsWith(Texte::TextIn(sprache, "sMsgSpeichernNichtMoeglich") + "\r\n")
                         && p.first().text.contains("Nur lesen"),
                     qPrintable(p.first().text));
        }
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(folge(db), (QStringList{"001", "002", "003"}));
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("002"));
        if (!loeschen) {
            QCOMPARE(offenerEditor(db), editor);
            QCOMPARE(editor->text(), QStringLiteral("Huber"));
        }
    }

    // A rule another program gives the file while the window is open: an edit or a Delete it
    // refuses says that the file's own rules refused it, with SQLite's words and nothing of the
    // driver's; nothing changes, and an edit keeps its text.
    void eigeneRegelAbgelehnt_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("loeschen");
        QTest::addColumn<QString>("ursache");
        const QString unbekannt = "CREATE TRIGGER t BEFORE %1 ON Ergebnisse BEGIN SELECT unbekannt(); END";
        QTest::newRow("trigger naming an unknown function, edit")
            << unbekannt.arg("UPDATE") << false << "no such function: unbekannt";
        QTest::newRow("trigger naming an unknown function, Delete")
            << unbekannt.arg("DELETE") << true << "no such function: unbekannt";
        QTest::newRow("UNIQUE index, edit") << "CREATE UNIQUE INDEX u ON Ergebnisse(Z_NAME)" << false
                                            << "UNIQUE constraint failed: Ergebnisse.Z_NAME";
    }

    void eigeneRegelAbgelehnt()
    {
        QFETCH(QString, regel);
        QFETCH(bool, loeschen);
        QFETCH(QString, ursache);
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {regel}));
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        QLineEdit* editor = nullptr;
        if (loeschen)
            zeileWaehlenUeberKopf(db, 1);
        else
            QVERIFY(editor = eintippen(db, 1, 2, "Z3"));
        antworten({Antwort::Ja});
        QTest::keyClick(loeschen ? static_cast<QWidget*>(db.Grid) : editor, loeschen ? Qt::Key_Delete : Qt::Key_Tab);
        QStringList texte = boxtexte(std::nullopt);
        if (loeschen)
            texte.removeFirst();  // Delete's question
        QCOMPARE(texte, QStringList{Texte::sMsgSpeichernNichtMoeglich + "\n" + Texte::sMsgEigeneRegelnDerDatei + "\n"
                                    + ursache});
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(folge(db), (QStringList{"001", "002", "003"}));
        if (!loeschen) {
            QCOMPARE(offenerEditor(db), editor);
            QCOMPARE(editor->text(), QStringLiteral("Z3"));
        }
    }

    // The language chosen in the main window while a cell is being edited: the typed word is
    // stored first and converted with the others.
    void sprachwechselSchreibtEditZuerst()
    {
        DB& db = fenster(dreiUntersuchungen());
        aktivieren(db);
        QVERIFY(eintippen(db, 0, 4, "Drones"));
        HG::Form().men_Sprache(2)->trigger();
        QCOMPARE(gespeichert("001", "A_D").toString(), QString::fromUtf8("Mâles"));
        QCOMPARE(gespeichert("002", "A_D").toString(), QString::fromUtf8("Ouvrières"));
        QVERIFY(!offenerEditor(DB::Form()));
    }

    // Every command of the window writes an edit in progress first.
    void befehlSchreibtEditZuerst_data()
    {
        QTest::addColumn<QString>("menue");
        QTest::addColumn<int>("index");
        QTest::newRow("sort by breeder") << "sort" << 3;
        QTest::newRow("race filter") << "rasse" << 3;
        QTest::newRow("show all") << "filter" << 0;
        QTest::newRow("table menu: another file") << "tabelle" << 0;
    }

    void befehlSchreibtEditZuerst()
    {
        QFETCH(QString, menue);
        QFETCH(int, index);
        DB& db = fenster(dreiUntersuchungen());
        QVERIFY(eintippen(db, 1, 2, "Huber"));
        const Feld<QAction>& feld = menue == "sort" ? db.men_Sort
                                    : menue == "rasse" ? db.men_Rasse
                                    : menue == "filter" ? db.men_Filter
                                                        : db.men_Tabelle;
        feld(index)->trigger();
        QCOMPARE(gespeichert("002", "Z_NAME").toString(), QStringLiteral("Huber"));
    }

    void loeschen()
    {
        DB& db = fenster(zeilenMitDatum(3));
        const int zeile = 1;
        QTest::mouseClick(db.Grid->verticalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(5, db.Grid->verticalHeader()->sectionViewportPosition(zeile)
                                     + db.Grid->verticalHeader()->sectionSize(zeile) / 2));
        QCOMPARE(db.aktuelleZeile(), zeile);
        antworten({Antwort::Nein});
        QTest::keyClick(db.Grid, Qt::Key_Delete);
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Meldung::Test::protokoll().first().titel, Texte::sZeileLoeschen);
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()).size(), 3);
        antworten({Antwort::Ja});
        QTest::keyClick(db.Grid, Qt::Key_Delete);
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()), (QStringList{"001", "003"}));
        QCOMPARE(db.RecordCount(), 2);
        // a cell chosen by a click is no whole row chosen through its header
        QTest::mouseClick(db.Grid->viewport(), Qt::LeftButton, {}, db.Grid->visualRect(db.Data1->index(0, 2)).center());
        antworten({Antwort::Ja});
        QTest::keyClick(db.Grid, Qt::Key_Delete);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void tasten()
    {
        DB& db = fenster(zeilenMitDatum(2));
        Naht::aufzeichnen(true);
        Naht::ersetze(QStringLiteral("HilfeAnzeigen"), [](const QVariantList&) { return QVariant(); });
        QTest::keyClick(db.Grid, Qt::Key_F1);
        QVERIFY(Naht::protokoll().contains(QStringLiteral("HilfeAnzeigen")));
        QLineEdit* editor = eintippen(db, 1, 2, "Huber");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(gespeichert("002", "Z_NAME").toString(), QStringLiteral("Huber"));
        QCOMPARE(HG::Form().txt_UNr->text(), QStringLiteral("002"));
        QCOMPARE(HG::Form().cbo_Name->currentText(), QStringLiteral("Huber"));
        QVERIFY(!DB::Geladen());
        DB& wieder = DB::Form();
        HG::Form().lab_H->setText("x");
        QTest::keyClick(wieder.Grid, Qt::Key_Escape);
        QVERIFY(!DB::Geladen());
        QCOMPARE(HG::Form().lab_H->text().trimmed(), QString());
    }

    void neueTabelle()
    {
        DB& db = fenster(zeilenMitDatum(2));
        const QString vorhanden = datei();
        const QByteArray summe = Testumgebung::pruefsumme(vorhanden);
        Dateidialog::Test::antworteDatei(vorhanden);
        antworten({});
        db.men_Tabelle(6)->trigger();
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Meldung::Test::protokoll().first().text,
                 QString::fromUtf8("Speichern ist nicht möglich.\rDie Datenbank ' Test.wdb ' ist bereits vorhanden."));
        QCOMPARE(Datenbank, vorhanden);
        QCOMPARE(db.RecordCount(), 2);
        QCOMPARE(Testumgebung::pruefsumme(vorhanden), summe);

        const QString neu = Pfade::wabenhofOrdner() + QStringLiteral("/Neu.wdb");
        bool lief = false, dateiDa = false;
        int zeilenDann = -1;
        Naht::ersetze(QStringLiteral("NeueUntersuchung"), [&](const QVariantList& a) {
            lief = a.value(0).toBool();
            dateiDa = IstErgebnisdatei(neu);
            zeilenDann = DB::Form().RecordCount();
            return QVariant(true);
        });
        Dateidialog::Test::antworteDatei(neu);
        db.men_Tabelle(6)->trigger();
        QVERIFY(lief);
        QVERIFY(dateiDa);
        QCOMPARE(zeilenDann, 0);
        QCOMPARE(Datenbank, neu);
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", ""), neu);
    }

    void neueTabelleUnmoeglich()
    {
        DB& db = fenster(zeilenMitDatum(1));
        Testumgebung::schreibeDatei(Testumgebung::heim() + "/keinOrdner", "x");
        Dateidialog::Test::antworteDatei(Testumgebung::heim() + "/keinOrdner/Neu.wdb");
        antworten({});
        db.men_Tabelle(6)->trigger();
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Datenbank, datei());
        Dateidialog::Test::antworteDatei(Testumgebung::heim() + "/keinOrdner/Kopie.wdb");
        db.men_Tabelle(2)->trigger();
        QCOMPARE(Meldung::Test::protokoll().size(), 2);
        QCOMPARE(Meldung::Test::protokoll().last().titel, Texte::sSicherungskopie);
        QCOMPARE(QDir(Testumgebung::heim()).entryList(QDir::Files | QDir::Hidden).filter(".tmp"), QStringList());
    }

    void sicherungskopie()
    {
        DB& db = fenster(zeilenMitDatum(5));
        const QString kopie = Testumgebung::heim() + QStringLiteral("/Kopie.wdb");
        Dateidialog::Test::antworteDatei(kopie);
        antworten({});
        db.men_Tabelle(2)->trigger();
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QVERIFY(IstErgebnisdatei(kopie));
        QCOMPARE(Testumgebung::gespeicherteNummern(kopie), Testumgebung::gespeicherteNummern(datei()));

        Testumgebung::schreibeDatei(kopie, "alt");
        Dateidialog::Test::antworteDatei(kopie);
        antworten({Antwort::Nein});
        db.men_Tabelle(2)->trigger();
        QCOMPARE(Meldung::Test::protokoll().first().text,
                 QString::fromUtf8("Die Datenbank ' Kopie.wdb ' ist bereits vorhanden.\rWollen Sie die Datei ersetzen."));
        QCOMPARE(Testumgebung::leseDatei(kopie), QByteArray("alt"));
        // Replacing the earlier backup: the new copy is synced under its temporary name while the
        // old backup is still in place, and the folder after the rename.
        Dateidialog::Test::antworteDatei(kopie);
        antworten({Antwort::Ja});
        s_syncs.clear();
        s_beobachtet = kopie;
        db.men_Tabelle(2)->trigger();
        s_beobachtet.clear();
        QVERIFY(IstErgebnisdatei(kopie));
        QList<Sync> imOrdner;
        for (const Sync& sync : s_syncs)
            if (sync.pfad.startsWith(Testumgebung::heim()))
                imOrdner << sync;
        QCOMPARE(imOrdner.size(), 2);
        QVERIFY2(QFileInfo(imOrdner[0].pfad).fileName().startsWith(QStringLiteral(".alarix-kopie-")),
                 qPrintable(imOrdner[0].pfad));
        QVERIFY(!imOrdner[0].sqliteDa);
        QCOMPARE(imOrdner[1].pfad, Testumgebung::heim());
        QVERIFY(imOrdner[1].sqliteDa);
        QCOMPARE(QDir(Testumgebung::heim()).entryList(QDir::Files | QDir::Hidden).filter(".tmp"), QStringList());

        const QByteArray summe = Testumgebung::pruefsumme(datei());
        Dateidialog::Test::antworteDatei(datei());
        antworten({Antwort::Ja});
        db.men_Tabelle(2)->trigger();
        QCOMPARE(Meldung::Test::protokoll().first().symbol, Meldung::Symbol::Kritisch);
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(db.RecordCount(), 5);
    }

    // The copy renamed into place is the backup, also when its folder cannot be flushed after the
    // rename; a copy that cannot be flushed itself is no backup: the earlier one stays.
    void sicherungskopieNichtGesichert_data()
    {
        QTest::addColumn<bool>("ordner");  // the folder's flush fails, else the copy's own
        QTest::newRow("the folder after the rename") << true;
        QTest::newRow("the copy before the rename") << false;
    }

    void sicherungskopieNichtGesichert()
    {
        QFETCH(bool, ordner);
        DB& db = fenster(zeilenMitDatum(3));
        const QString ablage = Testumgebung::heim() + QStringLiteral("/Ablage");
        QVERIFY(QDir().mkpath(ablage));
        const QString kopie = ablage + QStringLiteral("/Kopie.wdb");
        Testumgebung::schreibeDatei(kopie, "alt");
        Dateidialog::Test::antworteDatei(kopie);
        antworten({Antwort::Ja});
        s_syncs.clear();
        s_beobachtet = kopie;
        s_scheitert = [ordner, ablage](const QString& pfad) {
            return ordner ? pfad == ablage : QFileInfo(pfad).fileName().startsWith(QStringLiteral(".alarix-kopie-"));
        };
        db.men_Tabelle(2)->trigger();
        s_beobachtet.clear();
        s_scheitert = nullptr;
        QStringList geflusht;  // in the folder, the copy by its temporary name
        for (const Sync& sync : s_syncs)
            if (sync.pfad.startsWith(ablage))
                geflusht << (sync.pfad == ablage ? QStringLiteral("Ablage") : QFileInfo(sync.pfad).fileName().left(14));
        const QStringList soll = ordner ? QStringList{".alarix-kopie-", "Ablage"} : QStringList{".alarix-kopie-"};
        QCOMPARE(geflusht, soll);
        const QList<Meldung::Eintrag> boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.first().symbol, Meldung::Symbol::Frage);  // replacing the earlier backup
        if (ordner) {
            QCOMPARE(boxen.size(), 1);
            QVERIFY(IstErgebnisdatei(kopie));
            QCOMPARE(Testumgebung::gespeicherteNummern(kopie), Testumgebung::gespeicherteNummern(datei()));
        } else {
            QCOMPARE(boxen.size(), 2);
            QCOMPARE(boxen.last().symbol, Meldung::Symbol::Kritisch);
            QCOMPARE(boxen.last().text, Texte::sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + kopie);
            QCOMPARE(Testumgebung::leseDatei(kopie), QByteArray("alt"));
        }
        QCOMPARE(QDir(ablage).entryList(QDir::Files | QDir::Hidden), QStringList{"Kopie.wdb"});
    }

    // A folder chosen as the target is refused at once: no question about replacing it.
    void sicherungskopieInEinenOrdner()
    {
        DB& db = fenster(zeilenMitDatum(2));
        const QString ordner = Testumgebung::heim() + QStringLiteral("/Ablage.wdb");
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("/innen")));
        Dateidialog::Test::antworteDatei(ordner);
        antworten({Antwort::Ja});
        db.men_Tabelle(2)->trigger();
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        const Meldung::Eintrag box = Meldung::Test::protokoll().first();
        QCOMPARE(box.symbol, Meldung::Symbol::Kritisch);
        QCOMPARE(box.titel, Texte::sSicherungskopie);
        QCOMPARE(box.text, Texte::sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + ordner);
        QCOMPARE(QDir(ordner).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"innen"});
        QCOMPARE(QDir(Testumgebung::heim()).entryList(QDir::Files | QDir::Hidden).filter(".tmp"), QStringList());
    }

    void andereTabelleAbgebrochen()
    {
        DB& db = fenster(zeilenMitDatum(3));
        db.men_Tabelle(0)->trigger();  // the dialog is cancelled
        QCOMPARE(Datenbank, datei());
        QCOMPARE(db.RecordCount(), 3);
    }

    void andereTabelle()
    {
        DB& db = fenster(zeilenMitDatum(3));
        const QString andere = Pfade::wabenhofOrdner() + QStringLiteral("/Andere.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(andere, zeilenMitDatum(5)));
        Testumgebung::registrieren(datei());
        Untersuchung::GeladeneNrSetzen("001");
        db.Sortierung = "ORDER BY U_NR";
        Dateidialog::Test::antworteDatei(andere);
        db.men_Tabelle(0)->trigger();
        QCOMPARE(Datenbank, andere);
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", ""), andere);
        QCOMPARE(db.RecordCount(), 5);
        QCOMPARE(db.windowTitle(), QStringLiteral("Ergebnisse [Andere]"));
        QCOMPARE(db.Sortierung, QStringLiteral("ORDER BY U_NR"));  // the members stay
        QCOMPARE(Untersuchung::GeladeneNr(), QString());
    }

    // Another results file renamed over the open one: the next sort shows that file's rows.
    void ersetzteDateiImGitter()
    {
        DB& db = fenster(zeilenMitDatum(3));
        const QString andere = Pfade::wabenhofOrdner() + QStringLiteral("/Andere.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(andere, zeilenMitDatum(5)));
        Testumgebung::registrieren(datei());
        QCOMPARE(std::rename(QFile::encodeName(andere).constData(), QFile::encodeName(datei()).constData()), 0);
        QCOMPARE(db.RecordCount(), 3);
        db.men_Sort(0)->trigger();
        QCOMPARE(db.RecordCount(), 5);
        QCOMPARE(db.Data1->rowCount(), 5);
        QCOMPARE(Datenbank, datei());
    }

    void knopfgesichter()
    {
        DB& db = fenster(zeilenMitDatum(1));
        HG& hg = HG::Form();
        QTest::mousePress(db.bef_Abbrechen, Qt::LeftButton);
        QCOMPARE(db.pic_Abbrechen->pixmap().cacheKey(), hg.pic_ButtonK->pixmap().cacheKey());
        QTest::mouseRelease(db.bef_Abbrechen, Qt::LeftButton);
        QVERIFY(!DB::Geladen());
    }

    void lebenslauf()
    {
        DB& db = fenster(zeilenMitDatum(3));
        db.Sortierung = "ORDER BY U_NR";
        db.men_Sort(0)->setChecked(false);
        DB::Entladen();
        DB& neu = DB::Form();
        QCOMPARE(neu.Sortierung, QStringLiteral("ORDER BY DATUM"));
        QVERIFY(neu.men_Sort(0)->isChecked());
        QVERIFY(neu.isHidden());
    }

    void keineErgebnisdatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");  // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text file") << QByteArray("Standard Jet DB");
        QTest::newRow("SQLite without Ergebnisse") << QByteArray("sqlite");
        QTest::newRow("a trigger naming an unknown function") << QByteArray("regel");
    }

    void keineErgebnisdatei()
    {
        QFETCH(QByteArray, inhalt);
        const QString pfad = Pfade::wabenhofOrdner() + QStringLiteral("/Alt.wdb");
        QDir().mkpath(Pfade::wabenhofOrdner());
        if (inhalt == "sqlite")
            Testumgebung::sqlAusfuehren(pfad, {"CREATE TABLE x(a)"});
        else if (inhalt == "regel")
            QVERIFY(Testumgebung::ergebnisdatei(pfad, QList<QVariantMap>{})
                    && Testumgebung::sqlAusfuehren(pfad, {"CREATE TRIGGER t BEFORE INSERT ON Ergebnisse"
                                                          " BEGIN SELECT unbekannt(); END"}));
        else if (!inhalt.isEmpty())
            Testumgebung::schreibeDatei(pfad, inhalt);
        Testumgebung::registrieren(pfad);
        const QByteArray summe = Testumgebung::pruefsumme(pfad);
        Testumgebung::hauptfenster();
        Texte::SpracheDeutsch();
        StartFertig = true;
        Datenbank = pfad;
        DB& db = DB::Form();
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.first().text, Texte::sMsgDateiNichtGefunden);
        QCOMPARE(p.first().titel, Texte::sTabelleOeffnen);
        QCOMPARE(Dateidialog::Test::protokoll().size(), 1);
        QCOMPARE(Datenbank, pfad);
        QCOMPARE(db.RecordCount(), 0);
        QVERIFY(!ErgebnisVerbindung().isOpen());
        QCOMPARE(QFile::exists(pfad), !inhalt.isEmpty());
        HG::Form().txt_UNr->setText("001");
        antworten({Antwort::Nein, Antwort::Ja});
        QVERIFY(!UntersuchungSpeichern(false));
        // A file that is there says why it is refused; the save offers no other file.
        QCOMPARE(Meldung::Test::protokoll().last().text,
                 Texte::sMsgSpeichernNichtMoeglich + "\r\n" + pfad
                     + (inhalt.isEmpty() ? QString() : "\r\n" + Texte::sMsgKeineErgebnisdatei));
        QCOMPARE(Dateidialog::Test::protokoll().size(), 1);
        QCOMPARE(QFile::exists(pfad), !inhalt.isEmpty());
        QCOMPARE(Testumgebung::pruefsumme(pfad), summe);
    }

    // ---- texts and stored words -------------------------------------------------------------

    void umwandlung_data()
    {
        QTest::addColumn<int>("sprache");  // -1: no item ticked
        QTest::addColumn<QStringList>("ergebnis");
        QTest::addColumn<QStringList>("kaste");
        const QStringList e0 = {"Ja", "Yes", "Oui", "Nein", "No", "Non", " ", "yes"};
        const QStringList a0 = {"Arbeiter", "Drones", QString::fromUtf8("Mâles"), QString::fromUtf8("Ouvrières"),
                                "Workers", "Drohnen", "<NULL>", "Bienen"};
        QTest::newRow("none") << -1 << e0 << a0;
        QTest::newRow("German") << 0 << QStringList{"Ja", "Ja", "Ja", "Nein", "Nein", "Nein", " ", "Ja"}
                                << QStringList{"Arbeiter", "Drohnen", "Drohnen", "Arbeiter", "Arbeiter", "Drohnen", "<NULL>", "Bienen"};
        QTest::newRow("English") << 1 << QStringList{"Yes", "Yes", "Yes", "No", "No", "No", " ", "yes"}
                                 << QStringList{"Workers", "Drones", "Drones", "Workers", "Workers", "Drones", "<NULL>", "Bienen"};
        QTest::newRow("French") << 2 << QStringList{"Oui", "Oui", "Oui", "Non", "Non", "Non", " ", "Oui"}
                                << QStringList{QString::fromUtf8("Ouvrières"), QString::fromUtf8("Mâles"),
                                               QString::fromUtf8("Mâles"), QString::fromUtf8("Ouvrières"),
                                               QString::fromUtf8("Ouvrières"), QString::fromUtf8("Mâles"), "<NULL>", "Bienen"};
    }

    void umwandlung()
    {
        QFETCH(int, sprache);
        QFETCH(QStringList, ergebnis);
        QFETCH(QStringList, kaste);
        const QStringList e0 = {"Ja", "Yes", "Oui", "Nein", "No", "Non", " ", "yes"};
        const QStringList a0 = {"Arbeiter", "Drones", QString::fromUtf8("Mâles"), QString::fromUtf8("Ouvrières"),
                                "Workers", "Drohnen", "<NULL>", "Bienen"};
        QList<QVariantMap> zeilen;
        for (int i = 0; i < 8; ++i)
            zeilen << zeile(QString::number(i), {{"ERGEBNIS", e0[i]}, {"A_D", a0[i] == "<NULL>" ? QVariant() : QVariant(a0[i])}});
        Testumgebung::ergebnisdatei(datei(), zeilen);
        HG& hg = Testumgebung::hauptfenster();
        Datenbank = datei();
        for (int i = 0; i <= 2; ++i)
            hg.men_Sprache(i)->setChecked(i == sprache);
        QVERIFY(ErgebnisdateiOeffnen(datei()));
        DBSpracheEinstellen();
        for (int i = 0; i < 8; ++i) {
            const QVariantMap z = Testumgebung::gespeicherteZeile(datei(), QString::number(i));
            QCOMPARE(z.value("ERGEBNIS").toString(), ergebnis[i]);
            QCOMPARE(z.value("A_D").isNull() ? QStringLiteral("<NULL>") : z.value("A_D").toString(), kaste[i]);
        }
    }

    void umwandlungWoerterWieSlots()
    {
        for (int s = 0; s < GespeicherteSprachen; ++s) {
            QCOMPARE(WoerterDerSprache(s).Ja, Texte::TextIn(s, "sJa"));
            QCOMPARE(WoerterDerSprache(s).Nein, Texte::TextIn(s, "sNein"));
            QCOMPARE(WoerterDerSprache(s).Arbeiter, Texte::TextIn(s, "sArbeiter"));
            QCOMPARE(WoerterDerSprache(s).Drohnen, Texte::TextIn(s, "sDrohnen"));
        }
    }

    void umwandlungOhneDatei()
    {
        const QString pfad = Pfade::wabenhofOrdner() + QStringLiteral("/Fremd.wdb");
        Testumgebung::schreibeDatei(pfad, "fremd");
        const QByteArray summe = Testumgebung::pruefsumme(pfad);
        HG& hg = Testumgebung::hauptfenster();
        Texte::SpracheEnglisch();
        Testumgebung::registrieren(pfad);
        for (const QString& p : {pfad, pfad + ".fehlt"}) {
            Datenbank = p;
            antworten({});
            DBSpracheEinstellen();  // loads the window (its own message and dialog), then the texts
            QCOMPARE(DB::Form().bef_Öffnen->text(), Texte::TextIn(1, "sOeffnen"));
            Meldung::Test::leeren();
            DBSpracheEinstellen();
            QVERIFY(Meldung::Test::protokoll().isEmpty());
            QVERIFY(!QFile::exists(pfad + ".fehlt"));
            QCOMPARE(Testumgebung::pruefsumme(pfad), summe);
            DB::Entladen();
        }
        Q_UNUSED(hg);
    }

    void dreihundertZeilenUmwandeln()
    {
        QList<QVariantMap> zeilen = zeilenMitDatum(300);
        for (QVariantMap& z : zeilen)
            z.insert("ERGEBNIS", "Ja");
        DB& db = fenster(zeilen, 0);
        db.zeileWaehlen(149);
        Texte::SpracheFranzoesisch();
        DBSpracheEinstellen();
        QCOMPARE(db.aktuelleZeile(), 149);
        QCOMPARE(db.Data1->index(0, 5).data().toString(), QStringLiteral("Oui"));
        QCOMPARE(gespeichert("150", "ERGEBNIS").toString(), QStringLiteral("Oui"));
    }

    void texte_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("French") << 2;
    }

    void texte()
    {
        QFETCH(int, sprache);
        Testumgebung::hauptfenster();
        Optionen::Form().txt_Rasse->setText("Buckfast");
        DB& db = fenster({}, sprache);
        auto slot = [sprache](const char* n) { return Texte::TextIn(sprache, QString::fromLatin1(n)); };
        QCOMPARE(db.men_Tabelle(0)->text(), slot("sTabelleOeffnen") + "...");
        QCOMPARE(db.men_Tabelle(10)->text(), slot("sBeendenAltF4"));
        QCOMPARE(db.men_Geschlecht(3)->text(), slot("sArbeiterinnen"));
        QCOMPARE(db.men_Rasse(4)->text(), QStringLiteral("Mellifera"));
        QCOMPARE(db.men_Rasse(6)->text(), QStringLiteral("Buckfast"));
        QCOMPARE(db.men_Sort(4)->text(), slot("sSpalteBesitzer"));
        QCOMPARE(db.men_Filter(8)->text(), slot("sErgebnis"));
        QCOMPARE(db.men_Filter_->title(), slot("sFiltern"));
        QCOMPARE(db.bef_Abbrechen->text(), slot("sAbbrechenDB"));
    }
};

ALARIX_TEST_MAIN(TestDB)
#include "tst_db.moc"
