// Saving, loading, a new examination and the name lists, through the real main window and the
// real results window, on results files made for each case.
#include "../common/Testumgebung.h"

#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Kopf.h"
#include "main/Listen.h"
#include "main/Merkmalsauswertung.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Textkodierung.h"
#include "record/Protokoll.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/GeladeneZeile.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QDir>
#include <QtEndian>
#include <cstdio>
#include <sqlite3.h>

using namespace Haupt;
using Meldung::Antwort;

using Zeilen = QList<QPair<QString, QString>>;

namespace {

QString datei() { return Pfade::wabenhofOrdner() + QStringLiteral("/Test.wdb"); }

const QString kProzent72 =
    QStringLiteral("O=10%  E=20%  1R=30%  2R=40%;k=20%  m=50%  l=30%;F=30%  ff=40%  f=30%;10");
const QString kCI = QStringLiteral("#001;2.45;17.0; #002;2.12;12.0; #004;10.45;0.0; #005;; ");
const QString kHI = QStringLiteral("#001;0.845;12.0;+1.2; #002;; #003;0.845;12.0;; #004;0.912;25.0;-10.5; #005;; ");
const QString kName40 = QString::fromUtf8("Ölmüller's Bienengarten Ärzte-Straße 12a");

QVariantMap zeile(const QString& unr, QVariantMap werte = {})
{
    werte.insert(QStringLiteral("U_NR"), unr);
    return werte;
}

// A complete stored examination; the judgement is a yes so that the composition keeps it.
QVariantMap volleZeile(const QString& unr)
{
    return zeile(unr, {{"ZB_NR", "12-345-67-2009"}, {"Z_NAME", QString::fromUtf8("Müller-Lüdenscheidt")},
                       {"A_D", "Arbeiter"},        {"RASSE", "Carnica"},
                       {"B_NAME", kName40},        {"ERGEBNIS", "Ja"},
                       {"DATUM", "2009-03-12 14:22:10"}, {"VATER", "?"},
                       {"VOLK", "Volk 7 am Waldrand"}, {"CI", kCI},
                       {"HI_DV", kHI},             {"PROZENT", kProzent72},
                       {"MERKMAL", "3;5;2;0;4;4;2;1;6;3;"}, {"Grafik1", " "},
                       {"Grafik2", " "},           {"Grafik3", " "},
                       {"Grafik4", " "}});
}

// Rows 001 and 002, 002 changed a day later, in colony "Volk 2".
QList<QVariantMap> zweiZeilen()
{
    QVariantMap zweite = volleZeile("002");
    zweite.insert("DATUM", "2009-03-13 10:00:00");
    zweite.insert("VOLK", "Volk 2");
    return {volleZeile("001"), zweite};
}

// The main window on the results file with these rows; the record composition is replaced so
// that the judgement stays as the test sets it.
HG& start(const QList<QVariantMap>& zeilen, bool echteBeurteilung = false,
          const QByteArray& einstellungen = "[Start]\nNeu=False\n")
{
    if (!zeilen.isEmpty() || !QFile::exists(datei()))
        Testumgebung::ergebnisdatei(datei(), zeilen);
    HG& hg = Testumgebung::hauptfenster(einstellungen);
    Texte::SpracheDeutsch();
    Datenbank = datei();
    StartFertig = true;
    if (!echteBeurteilung)
        Naht::ersetze(QStringLiteral("ProtokollZeichnen"), [](const QVariantList&) { return QVariant(); });
    Naht::ersetze(QStringLiteral("KurvenZeichnen"), [](const QVariantList&) { return QVariant(); });
    return hg;
}

// Loads the grid's row zeile (in date order) through the results window's Return key.
void laden(int zeile)
{
    DB& db = DB::Form();
    db.zeileWaehlen(zeile);
    QTest::keyClick(db.Grid, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The grid's row that shows the number nr; -1 when none does.
int zeileMitNummer(const QString& nr)
{
    DB& db = DB::Form();
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        if (db.Data1->wert(i, 0) == nr)
            return i;
    return -1;
}

// Types text over the cell of the grid's row zeile in column spalte of the loaded results window
// and writes it.
void imGitterBearbeiten(int zeile, int spalte, const QString& text)
{
    DB& db = DB::Form();
    const QModelIndex zelle = db.Data1->index(zeile, spalte);
    db.Grid->setCurrentIndex(zelle);
    db.Grid->edit(zelle);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : db.Grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            editor = e;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QVERIFY(db.Grid->editorAbschliessen());
}

void imGitterBearbeiten(const QString& nr, int spalte, const QString& text)
{
    imGitterBearbeiten(zeileMitNummer(nr), spalte, text);
}

QStringList titelDerMeldungen()
{
    QStringList l;
    for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
        l << e.text;
    return l;
}

// Empties the message record and queues these answers.
void antworten(std::initializer_list<Antwort> a)
{
    Meldung::Test::ein();
    for (Antwort x : a)
        Meldung::Test::antworte(x);
}

// Chooses the grid's row zeile at its header, as Delete wants it, and deletes it with the answer
// Yes to the question.
void imGitterLoeschen(int zeile)
{
    DB& db = DB::Form();
    QHeaderView* kopf = db.Grid->verticalHeader();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                      QPoint(5, kopf->sectionViewportPosition(zeile) + kopf->sectionSize(zeile) / 2));
    antworten({Antwort::Ja});
    QTest::keyClick(db.Grid, Qt::Key_Delete);
}

void imGitterLoeschen(const QString& nr) { imGitterLoeschen(zeileMitNummer(nr)); }

// Rows whose numbers read alike, as another tool may leave them next to examination 002: the
// number 005Mä2026 in UTF-8 (owner "UTF8-Zeile") and in Windows-1252 ("Zeile1252"), in this order
// of insertion (their rowids), and the ASCII number 006ABI2026 stored as a BLOB ("Blob-Zeile").
// Each is a copy of 002 but for its number and owner.
void zwillingeAnlegen(bool utf8Zuerst)
{
    const QString kopie = QStringLiteral(
        "INSERT INTO Ergebnisse SELECT %1, ZB_NR, Z_NAME, A_D, RASSE, '%2', ERGEBNIS, DATUM, VATER, VOLK, CI,"
        " HI_DV, PROZENT, MERKMAL, Grafik1, Grafik2, Grafik3, Grafik4 FROM Ergebnisse WHERE U_NR = '002'");
    QStringList saetze = {kopie.arg(QString::fromUtf8("'005Mä2026'"), "UTF8-Zeile"),
                          kopie.arg("CAST(X'3030354DE432303236' AS TEXT)", "Zeile1252")};
    if (!utf8Zuerst)
        std::swap(saetze[0], saetze[1]);
    saetze << kopie.arg("X'30303641424932303236'", "Blob-Zeile");
    QVERIFY(Testumgebung::sqlAusfuehren(datei(), saetze));
}

// The grid's row that shows the owner besitzer; -1 when none does.
int zeileMitBesitzer(const QString& besitzer)
{
    DB& db = DB::Form();
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        if (db.Data1->wert(i, 3) == besitzer)
            return i;
    return -1;
}

// Every stored row by its number's type and bytes: its owner and colony, then the type and bytes
// of each column of mehr.
QMap<QString, QStringList> zeilenRoh(const QStringList& mehr = {})
{
    QMap<QString, QStringList> zeilen;
    {
        QSqlDatabase v = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zeilenRoh"));
        v.setDatabaseName(datei());
        if (v.open()) {
            QString auswahl = QStringLiteral("typeof(U_NR) || ':' || hex(U_NR), B_NAME, VOLK");
            for (const QString& spalte : mehr)
                auswahl += QStringLiteral(", typeof(%1) || ':' || hex(%1)").arg(spalte);
            QSqlQuery q(QStringLiteral("SELECT %1 FROM Ergebnisse").arg(auswahl), v);
            while (q.next()) {
                QStringList werte;
                for (int i = 1; i < 3 + mehr.size(); ++i)
                    werte << q.value(i).toString();
                zeilen.insert(q.value(0).toString(), werte);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zeilenRoh"));
    return zeilen;
}

// The key of zeilenRoh() whose row has the owner besitzer.
QString rohSchluessel(const QMap<QString, QStringList>& zeilen, const QString& besitzer)
{
    for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it)
        if (it.value().value(0) == besitzer)
            return it.key();
    return QString();
}

const QString kArbeiterZahlen = QStringLiteral("3;5;2;0;4;4;2;1;6;3;");
const QString kDrohnenZahlen = QStringLiteral("1;2;3;4;1;2;3;4;");

// The fields of a count form.
QStringList zahlfelder(const QString& merkmal)
{
    QStringList f = merkmal.split(';');
    f.removeLast();
    return f;
}

// The stored fields a save may rewrite: the picture head of a row without a picture.
void ohneBildkopf(QVariantMap& z) { z.insert("Grafik1", "2400 dpi ;"); }

// SQLite's change counter in the file header: a copy with another counter is seen as changed.
quint32 aenderungszaehler(const QString& pfad)
{
    const QByteArray kopf = Testumgebung::leseDatei(pfad).left(28);
    return kopf.size() < 28 ? 0 : qFromBigEndian<quint32>(kopf.constData() + 24);
}

// Copies the bytes of quelle into the file ziel as "cp" does: the same file (inode), new content.
void kopiereHinein(const QString& quelle, const QString& ziel)
{
    const QByteArray inhalt = Testumgebung::leseDatei(quelle);
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
    f.close();
}

// Refuses every SELECT on the program's connection; writes go on.
int keinSelect(void*, int aktion, const char*, const char*, const char*, const char*)
{
    return aktion == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
}

sqlite3* programmHandle()
{
    const QVariant h = ErgebnisVerbindung().driver()->handle();
    return *static_cast<sqlite3* const*>(h.constData());
}

QString trigger()
{
    return QStringLiteral("CREATE TRIGGER stop_insert BEFORE INSERT ON Ergebnisse BEGIN SELECT RAISE(ABORT, 'injected'); END;");
}

// The other program, holding its write transaction, commits at the save's first wait for the
// lock, which is not spent; festgeschrieben tells that it did, summe the file's bytes then.
void beimErstenWartenFestschreiben(Testumgebung::AnderesProgramm& andere, bool& festgeschrieben, QByteArray& summe)
{
    Naht::ersetze(QStringLiteral("Sperrwarten"), [&andere, &festgeschrieben, &summe](const QVariantList&) {
        if (!festgeschrieben) {
            festgeschrieben = andere.ausfuehren(QStringLiteral("COMMIT"));
            summe = Testumgebung::pruefsumme(datei());
        }
        return QVariant();
    });
}

}  // namespace

class TestUntersuchung : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Testumgebung::programmVorbereiten();
        Protokoll::RasseEntspricht = true;
        Protokoll::DatumAenderung = QDateTime();
        Untersuchung::GeladeneNrLoeschen();
        for (QString& g : GrafikFeld)
            g.clear();
        BildDatei.clear();
        MerkmalText.clear();
        for (int i = 0; i <= MaxFluegel; ++i)
            FluegelX[i] = FluegelY[i] = -1000;
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        Testumgebung::programmAufraeumen();
    }

    // ---- loading and saving back --------------------------------------------------------------

    void rundreise_data()
    {
        QTest::addColumn<QVariantMap>("gespeichert");
        QTest::addColumn<QVariantMap>("umgeschrieben");
        const QString bild = Testumgebung::heim() + QStringLiteral("/Probe 12.bmp");
        QVariantMap voll = volleZeile("012MKW2009");
        voll.insert("Grafik1", QStringLiteral("2400 dpi ") + bild + QStringLiteral(";001/135.5/88;002/412/90.25;"));
        voll.insert("Grafik2", Testumgebung::heim() + QStringLiteral("/alt.bmp;001/10/20;"));
        QTest::newRow("workers, counts, picture") << voll << QVariantMap{};
        QVariantMap drohnen = volleZeile("1000MKW2009");
        drohnen.insert("ZB_NR", "67-2009");
        drohnen.insert("A_D", "Drohnen");
        drohnen.insert("RASSE", "Mellifera");
        drohnen.insert("MERKMAL", "1;2;3;4;1;2;3;4;");
        drohnen.insert("PROZENT", "O=10%  I=20%  1R=30%  2R=40%;gr=10%  ge=20%  br=30%  sch=40%;;10");
        drohnen.insert("VOLK", " ");
        drohnen.insert("Z_NAME", "?");
        QTest::newRow("drones, no picture") << drohnen << QVariantMap{{"Grafik1", "2400 dpi ;"}};
        QVariantMap ergebnis = volleZeile("O'Neil-7");
        ergebnis.insert("ZB_NR", "12-345-1234567890-2009");
        ergebnis.insert("RASSE", "Ligustica");
        ergebnis.insert("MERKMAL", "AO=10%  E=90%;k=100%;F=100%;10");
        ergebnis.insert("PROZENT", "O=10%  E=90%;k=100%;F=100%;10");
        QTest::newRow("results form") << ergebnis << QVariantMap{{"Grafik1", "2400 dpi ;"}};
        const QStringList bienen = {"001   O, k,  F", "003  1R, m, ff", "004  2R, l,  f", "005   E, -,  F"};
        QVariantMap liste = volleZeile("013MKW2009");
        liste.insert("MERKMAL", Merkmale::Bienenform(bienen));
        liste.insert("RASSE", "Carpatica");
        QTest::newRow("bee list") << liste << QVariantMap{{"Grafik1", "2400 dpi ;"}};
        QVariantMap kurz = volleZeile("014MKW2009");
        kurz.insert("MERKMAL", "L#001;OkF; #002;Rmf; ");
        QTest::newRow("short list form") << kurz
                                         << QVariantMap{{"Grafik1", "2400 dpi ;"},
                                                        {"MERKMAL", Merkmale::Bienenform({"001   O, k,  F",
                                                                                          "002   R, m,  f"})}};
        QVariantMap leer = volleZeile("015MKW2009");
        leer.insert("MERKMAL", " ");
        QTest::newRow("no body characteristics") << leer << QVariantMap{{"Grafik1", "2400 dpi ;"}, {"MERKMAL", ";;;;;;;;;;"}};
    }

    void rundreise()
    {
        QFETCH(QVariantMap, gespeichert);
        QFETCH(QVariantMap, umgeschrieben);
        // The composition after the load judges again: these samples do not match their race.
        gespeichert.insert("ERGEBNIS", "Nein");
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(Testumgebung::heim() + QStringLiteral("/Probe 12.bmp"), "BMP"));
        HG& hg = start({gespeichert}, true);
        Optionen::Form().cbo_dpi->setCurrentIndex(1);
        laden(0);
        QVERIFY(!DB::Geladen());
        QVERIFY(!Geaendert);
        QCOMPARE(Untersuchung::GeladeneNr(), gespeichert.value("U_NR").toString());
        QCOMPARE(hg.txt_UNr->text(), gespeichert.value("U_NR").toString());
        NeueDatenbank = true;
        if (!hg.cbo_Name->currentText().isEmpty() && !hg.txt_KNr->text().isEmpty() && !hg.txt_Jahr->text().isEmpty())
            antworten({Antwort::Ja});
        else
            antworten({Antwort::Nein, Antwort::Ja});  // no to the missing data
        QVERIFY(UntersuchungSpeichern(false));
        QVariantMap erwartet = gespeichert;
        for (auto it = umgeschrieben.cbegin(); it != umgeschrieben.cend(); ++it)
            erwartet.insert(it.key(), it.value());
        const QVariantMap neu = Testumgebung::gespeicherteZeile(datei(), gespeichert.value("U_NR").toString());
        for (const QString& spalte : ErgebnisSpalten())
            QCOMPARE(neu.value(spalte).toString(), erwartet.value(spalte).toString());
    }

    void bienenlisteInNeuesFenster_data()
    {
        QTest::addColumn<int>("kaste");
        QTest::addColumn<QStringList>("bienen");
        QTest::newRow("workers") << 0 << QStringList{"001   O, k,  F", "003  1R, m, ff", "004  2R, l,  f", "005   E, -,  F"};
        QTest::newRow("drones") << 1 << QStringList{"001   O, gr", "002   I, ge", "004  1R, br", "007  2R, sch"};
    }

    void bienenlisteInNeuesFenster()
    {
        QFETCH(int, kaste);
        QFETCH(QStringList, bienen);
        HG& hg = start({});
        Steuer::waehle(hg.cbo_A_D, kaste);
        Steuer::waehle(hg.opt_Merkmale(0));
        hg.Liste(2)->addItems(bienen);
        MerkmaleAuswerten();
        const QStringList texte = {hg.txt_ErgebnisPanzer->text(), hg.txt_ErgebnisHaar->text(), hg.txt_ErgebnisFilz->text()};
        hg.txt_UNr->setText("020MKW2009");
        hg.cbo_Name->setEditText("Maier");
        hg.txt_KNr->setText("7");
        hg.txt_Jahr->setText("2009");
        Geaendert = true;
        Meldung::Test::antworte(Antwort::Ja);
        QVERIFY(UntersuchungSpeichern(false));
        QVERIFY(Testumgebung::gespeicherteZeile(datei(), "020MKW2009").value("MERKMAL").toString().startsWith('B'));
        Testumgebung::programmAufraeumen();
        antworten({});
        HG& neu = start({});
        Steuer::waehle(neu.cbo_A_D, 1 - kaste);
        Geaendert = false;  // nothing to save: the load asks nothing
        laden(0);
        QCOMPARE(Testumgebung::listenZeilen(2), bienen);
        QCOMPARE(neu.cbo_A_D->currentIndex(), kaste);
        QCOMPARE((QStringList{neu.txt_ErgebnisPanzer->text(), neu.txt_ErgebnisHaar->text(), neu.txt_ErgebnisFilz->text()}),
                 texte);
        QCOMPARE(titelDerMeldungen(), QStringList());
    }

    void keineKastenfrage_data()
    {
        QTest::addColumn<QString>("merkmal");
        QTest::addColumn<QString>("kaste");
        QTest::addColumn<QStringList>("boxen");
        QTest::newRow("drones' counts after workers") << "1;2;3;4;1;2;3;4;" << "Drohnen"
                                                      << QStringList{"1", "2", "3", "4", "1", "2", "3", "4"};
        QTest::newRow("a blank") << " " << "Arbeiter" << QStringList(10, QString());
    }

    void keineKastenfrage()
    {
        QFETCH(QString, merkmal);
        QFETCH(QString, kaste);
        QFETCH(QStringList, boxen);
        HG& hg = start({zeile("001", {{"MERKMAL", merkmal}, {"A_D", kaste}, {"DATUM", "2009-01-01 00:00:00"}})});
        Steuer::waehle(hg.cbo_A_D, 0);
        Steuer::waehle(hg.opt_Merkmale(1));
        for (int i = 1; i <= 4; ++i)
            hg.txt_Panzer(i)->setText("5");
        Geaendert = false;  // the previous examination is stored: the load asks nothing
        laden(0);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Drohnen, kaste == "Drohnen");
        QStringList gelesen;
        for (QLineEdit* b : Zaehlboxen(hg, Drohnen))
            gelesen << b->text();
        QCOMPARE(gelesen, boxen);
        for (QLineEdit* b : Zaehlboxen(hg, !Drohnen))
            QCOMPARE(b->text(), QString());
    }

    void englischesFensterDeutscheZeile()
    {
        HG& hg = start({zeile("001", {{"A_D", "Drohnen"}, {"ERGEBNIS", "Ja"}, {"RASSE", "Carnica"}})});
        Texte::SpracheEnglisch();
        laden(0);
        QVERIFY(Drohnen);
        QCOMPARE(hg.txt_Ergebnis->text(), Texte::TextIn(1, "sEntsprichtMerkmalenRasse") + QStringLiteral(" Carnica"));
    }

    // A load selects the stored row's race and caste, never keeps the previous examination's;
    // a race word that no entry names is shown as the fourth race and saved back unchanged.
    void rasseUndKaste_data()
    {
        QTest::addColumn<QVariant>("rasse");
        QTest::addColumn<QVariant>("ad");
        QTest::addColumn<QString>("merkmal");
        QTest::addColumn<QString>("vorherRasse");  // the examination loaded before
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("rasseText");
        QTest::addColumn<int>("kaste");
        QTest::addColumn<QString>("gespeicherteKaste");
        const QVariant arbeiter("Arbeiter");
        QTest::newRow("fourth race under its old name") << QVariant("Carpatica") << arbeiter << kArbeiterZahlen
                                                        << "Mellifera" << 3 << "Carpatica" << 0 << "Arbeiter";
        QTest::newRow("race in other case") << QVariant("carnica") << arbeiter << kArbeiterZahlen << "Ligustica" << 0
                                            << "Carnica" << 0 << "Arbeiter";
        QTest::newRow("race with a blank") << QVariant("Carnica ") << arbeiter << kArbeiterZahlen << "Ligustica" << 0
                                           << "Carnica" << 0 << "Arbeiter";
        QTest::newRow("empty race: start-up's") << QVariant("") << arbeiter << kArbeiterZahlen << "Ligustica" << 1
                                                << "Mellifera" << 0 << "Arbeiter";
        QTest::newRow("NULL race: start-up's") << QVariant() << arbeiter << kArbeiterZahlen << "Carnica" << 1
                                               << "Mellifera" << 0 << "Arbeiter";
        QTest::newRow("caste word unknown: workers' counts")
            << QVariant("Carnica") << QVariant("Arbeiterin") << kArbeiterZahlen << "Ligustica" << 0 << "Carnica" << 0
            << "Arbeiter";
        QTest::newRow("NULL caste: drones' counts") << QVariant("Mellifera") << QVariant() << kDrohnenZahlen
                                                    << "Carnica" << 1 << "Mellifera" << 1 << "Drohnen";
        QTest::newRow("caste with a blank") << QVariant("Mellifera") << QVariant("Drones ") << kDrohnenZahlen
                                            << "Carnica" << 1 << "Mellifera" << 1 << "Drohnen";
        QTest::newRow("normal row") << QVariant("Ligustica") << QVariant("Drohnen") << kDrohnenZahlen << "Carnica"
                                    << 2 << "Ligustica" << 1 << "Drohnen";
    }

    void rasseUndKaste()
    {
        QFETCH(QVariant, rasse);
        QFETCH(QVariant, ad);
        QFETCH(QString, merkmal);
        QFETCH(QString, vorherRasse);
        QFETCH(int, eintrag);
        QFETCH(QString, rasseText);
        QFETCH(int, kaste);
        QFETCH(QString, gespeicherteKaste);
        QVariantMap vorher = volleZeile("000");
        vorher.insert("RASSE", vorherRasse);
        vorher.insert("A_D", kaste == 1 ? "Arbeiter" : "Drohnen");
        vorher.insert("MERKMAL", kaste == 1 ? kArbeiterZahlen : kDrohnenZahlen);
        vorher.insert("DATUM", "2009-01-01 00:00:00");
        QVariantMap gespeichert = volleZeile("001");
        gespeichert.insert("RASSE", rasse);
        gespeichert.insert("A_D", ad);
        gespeichert.insert("MERKMAL", merkmal);
        HG& hg = start({vorher, gespeichert}, false, "[Start]\nNeu=False\n[Allgemeines]\n4.Rasse=Buckfast\nRasse=1\n");
        QCOMPARE(hg.cbo_Rasse->itemText(3), QStringLiteral("Buckfast"));
        laden(0);
        QCOMPARE(hg.cbo_Rasse->currentText(), vorherRasse);
        QCOMPARE(hg.cbo_A_D->currentIndex(), 1 - kaste);
        laden(1);
        QCOMPARE(hg.cbo_Rasse->currentIndex(), eintrag);
        QCOMPARE(hg.cbo_Rasse->currentText(), rasseText);
        QCOMPARE(hg.cbo_A_D->currentIndex(), kaste);
        QCOMPARE(Drohnen, kaste == 1);
        QStringList boxen;
        for (QLineEdit* b : Zaehlboxen(hg, Drohnen))
            boxen << b->text();
        QCOMPARE(boxen, zahlfelder(merkmal));

        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        const QVariantMap neu = Testumgebung::gespeicherteZeile(datei(), "001");
        QCOMPARE(neu.value("RASSE").toString(), rasseText);
        QCOMPARE(neu.value("A_D").toString(), gespeicherteKaste);
        QCOMPARE(neu.value("MERKMAL").toString(), merkmal);

        antworten({Antwort::Nein});
        hg.men_Datei(0)->trigger();
        QCOMPARE(hg.cbo_Rasse->itemText(3), QStringLiteral("Buckfast"));
        QCOMPARE(hg.cbo_Rasse->currentIndex(), eintrag);
    }

    // A stored word in any case of its letters (a file edited elsewhere): every reader of stored
    // words answers as for its plain spelling, stored in row 002 beside it.
    void woerterInJederSchreibung_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("sprache");     // the language the word belongs to
        QTest::addColumn<QString>("schlicht");
        QTest::addColumn<int>("eintrag");     // the filter item that lists it: 3 workers/yes, 4 drones/no
        const QString ad = QStringLiteral("A_D");
        QTest::newRow("MÂLES") << ad << QString::fromUtf8("MÂLES") << 2 << QString::fromUtf8("Mâles") << 4;
        QTest::newRow("mÂles") << ad << QString::fromUtf8("mÂles") << 2 << QString::fromUtf8("Mâles") << 4;
        QTest::newRow("OUVRIÈRES") << ad << QString::fromUtf8("OUVRIÈRES") << 2 << QString::fromUtf8("Ouvrières") << 3;
        QTest::newRow("DROHNEN") << ad << QStringLiteral("DROHNEN") << 0 << QStringLiteral("Drohnen") << 4;
        QTest::newRow("drones") << ad << QStringLiteral("drones") << 1 << QStringLiteral("Drones") << 4;
        QTest::newRow("OUI") << QStringLiteral("ERGEBNIS") << QStringLiteral("OUI") << 2 << QStringLiteral("Oui") << 3;
        QTest::newRow("nEIN") << QStringLiteral("ERGEBNIS") << QStringLiteral("nEIN") << 0 << QStringLiteral("Nein") << 4;
    }

    void woerterInJederSchreibung()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wort);
        QFETCH(int, sprache);
        QFETCH(QString, schlicht);
        QFETCH(int, eintrag);
        const bool kaste = feld == QStringLiteral("A_D");
        // The counts point to the other caste: only the word can give the caste.
        QVariantMap z = volleZeile("001");
        z.insert(feld, wort);
        z.insert("MERKMAL", eintrag == 4 ? kArbeiterZahlen : kDrohnenZahlen);
        QVariantMap schlichteZeile = z;
        schlichteZeile.insert("U_NR", "002");
        schlichteZeile.insert(feld, schlicht);
        schlichteZeile.insert("DATUM", "2009-03-13 10:00:00");
        HG& hg = start({z, schlichteZeile});
        hg.men_Sprache(sprache)->trigger();  // the word's own language: nothing to convert
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value(feld).toString(), wort);

        // the results window's filters
        DB& db = DB::Form();
        const Feld<QAction>& menue = kaste ? db.men_Geschlecht : db.men_Ergebnis;
        for (int i : {3, 4}) {
            menue(i)->trigger();
            QStringList gelistet;
            for (int r = 0; r < db.Data1->rowCount(); ++r)
                gelistet << db.Data1->wert(r, 0);
            QCOMPARE(gelistet, i == eintrag ? QStringList({"001", "002"}) : QStringList());
        }

        // the load, and a save of the loaded row
        DB::Entladen();
        laden(0);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("001"));
        if (kaste) {
            QCOMPARE(hg.cbo_A_D->currentIndex(), eintrag == 4 ? 1 : 0);
            hg.txt_Volk->setText("Volk 9");
            antworten({Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value(feld).toString(), schlicht);
        } else {
            QVERIFY(hg.txt_Ergebnis->text().startsWith(eintrag == 3 ? Texte::sEntsprichtMerkmalenRasse
                                                                    : Texte::sEntsprichtNichtMerkmalenRasse));
        }

        // the language switch converts it as its plain spelling
        QVERIFY(Testumgebung::sqlAusfuehren(
            datei(), {QStringLiteral("UPDATE Ergebnisse SET %1 = '%2' WHERE U_NR = '001'").arg(feld, wort)}));
        const int andere = (sprache + 1) % GespeicherteSprachen;
        hg.men_Sprache(andere)->trigger();
        const QString umgewandelt = Testumgebung::gespeicherteZeile(datei(), "002").value(feld).toString();
        QVERIFY(umgewandelt != schlicht);
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value(feld).toString(), umgewandelt);
    }

    // A stored race word in other capitals than the fourth race's name set in the options: the
    // load takes it as the fourth race, and the fourth race's filter lists it.
    void vierteRasseInGrossbuchstaben()
    {
        QVariantMap z = volleZeile("001");
        z.insert("RASSE", QString::fromUtf8("ÄGÄIS"));
        HG& hg = start({z}, false, QString::fromUtf8("[Start]\nNeu=False\n[Allgemeines]\n4.Rasse=Ägäis\n").toUtf8());
        QCOMPARE(hg.cbo_Rasse->itemText(3), QString::fromUtf8("Ägäis"));
        laden(0);
        QCOMPARE(hg.cbo_Rasse->currentIndex(), 3);
        QCOMPARE(hg.cbo_Rasse->currentText(), QString::fromUtf8("Ägäis"));
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        DB& db = DB::Form();
        for (int i : {6, 0}) {
            db.men_Rasse(i)->trigger();
            QCOMPARE(db.RecordCount(), 1);
            QCOMPARE(db.aktuellerWert(0), QStringLiteral("001"));
        }
    }

    void rassenwahl_data()
    {
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<QString>("rasse");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<bool>("wortZeigen");
        const QStringList vier = {"Carnica", "Mellifera", "Ligustica", "Buckfast"};
        const QStringList doppelt = {"Carnica", "Mellifera", "Ligustica", "carnica"};
        QTest::newRow("same text") << vier << "Ligustica" << 0 << 2 << false;
        QTest::newRow("same text wins over same word") << doppelt << "carnica" << 0 << 3 << false;
        QTest::newRow("same word: the last") << doppelt << "CARNICA" << 0 << 3 << false;
        QTest::newRow("unknown word") << vier << "Carpatica" << 0 << 3 << true;
        QTest::newRow("blanks only: start-up's race") << vier << "  " << 2 << 2 << false;
        QTest::newRow("start-up's race is no entry") << vier << "" << 7 << 0 << false;
    }

    void rassenwahl()
    {
        QFETCH(QStringList, eintraege);
        QFETCH(QString, rasse);
        QFETCH(int, start);
        QFETCH(int, eintrag);
        QFETCH(bool, wortZeigen);
        const GeladeneZeile::Rassenwahl w = GeladeneZeile::RasseWaehlen(eintraege, rasse, start);
        QCOMPARE(w.eintrag, eintrag);
        QCOMPARE(w.wortZeigen, wortZeigen);
    }

    // A save writes back what the main window could not hold: a breeding-book number the
    // four header boxes cannot put together again, a date the program cannot read. It belongs
    // to the loaded row; a new examination or another results file composes its own.
    void zurueckgeschrieben_data()
    {
        QTest::addColumn<QString>("zbnr");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("danach");  // "", "neu" (File > Neu, the same number and header texts), "datei"
        QTest::addColumn<bool>("aendern");    // the colony changes before the save
        QTest::addColumn<QString>("gespeicherteZbnr");
        const QString datum = QStringLiteral("2009-03-12 14:22:10");
        const QString fremd = QStringLiteral("12.03.2010 14:22");
        QTest::newRow("no \"-\"") << "4711" << datum << "" << true << "4711";
        QTest::newRow("breeder number of four digits") << "12-3456-67-2009" << datum << "" << true << "12-3456-67-2009";
        QTest::newRow("no \"-\", then New") << "4711" << datum << "neu" << true << " ";
        QTest::newRow("four digits, then New") << "12-3456-67-2009" << datum << "neu" << true << "12-345--67-2009";
        QTest::newRow("no \"-\", then another file") << "4711" << datum << "datei" << true << " ";
        QTest::newRow("unreadable date, unchanged") << "12-345-67-2009" << fremd << "" << false << "12-345-67-2009";
        QTest::newRow("unreadable date, changed") << "12-345-67-2009" << fremd << "" << true << "12-345-67-2009";
    }

    void zurueckgeschrieben()
    {
        QFETCH(QString, zbnr);
        QFETCH(QString, datum);
        QFETCH(QString, danach);
        QFETCH(bool, aendern);
        QFETCH(QString, gespeicherteZbnr);
        QVariantMap gespeichert = volleZeile("001");
        gespeichert.insert("ZB_NR", zbnr);
        gespeichert.insert("DATUM", datum);
        HG& hg = start({gespeichert});
        laden(0);
        const QStringList kopf = {hg.txt_LV->text(), hg.txt_ZNr->text(), hg.txt_KNr->text(), hg.txt_Jahr->text()};
        QString ziel = datei();
        if (danach == "neu") {
            hg.men_Datei(0)->trigger();
            hg.txt_UNr->setText("001");
            hg.cbo_Name->setEditText("Maier");
            for (int i = 0; i < 4; ++i)
                QList<QLineEdit*>{hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr}[i]->setText(kopf[i]);
        } else if (danach == "datei") {
            ziel = Pfade::wabenhofOrdner() + QStringLiteral("/Andere.wdb");
            QVERIFY(Testumgebung::ergebnisdatei(ziel, {volleZeile("001")}));
            Dateidialog::Test::antworteDatei(ziel);
            DB::Form().men_Tabelle(0)->trigger();
            QCOMPARE(Datenbank, ziel);
            DB::Entladen();
        }
        if (aendern)
            hg.txt_Volk->setText("Volk 9");
        else
            NeueDatenbank = true;
        QList<Antwort> a;
        if (hg.txt_KNr->text().isEmpty())
            a << Antwort::Nein;  // no to the missing data
        a << Antwort::Ja;
        if (!danach.isEmpty())
            a << Antwort::Ja;  // replace the examination stored under that number
        Meldung::Test::ein();
        for (Antwort x : a)
            Meldung::Test::antworte(x);
        QVERIFY(UntersuchungSpeichern(false));
        const QVariantMap neu = Testumgebung::gespeicherteZeile(ziel, "001");
        QCOMPARE(neu.value("ZB_NR").toString(), gespeicherteZbnr);
        if (!danach.isEmpty())
            return;
        QVariantMap erwartet = gespeichert;
        ohneBildkopf(erwartet);
        if (aendern) {
            erwartet.insert("VOLK", "Volk 9");
            QVERIFY(DatumAusText(neu.value("DATUM").toString()).isValid());
            erwartet.insert("DATUM", neu.value("DATUM"));
        }
        for (const QString& spalte : ErgebnisSpalten())
            QCOMPARE(neu.value(spalte).toString(), erwartet.value(spalte).toString());
    }

    // Text another tool stored in Windows-1252 or in bytes that are no UTF-8, a BLOB and a number:
    // the results window and the load read their meaning, and a save writes every field the user
    // did not change back as it was stored (its type and bytes), the changed one as UTF-8.
    void fremdeKodierung_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("feld");  // the field changed before the save
        QTest::addColumn<QString>("neu");
        QTest::newRow("owner") << 0 << "B_NAME" << QString::fromUtf8("Bäcker");
        QTest::newRow("colony") << 0 << "VOLK" << QString::fromUtf8("Volk Nord-Süd");
        QTest::newRow("mating") << 0 << "VATER" << QString::fromUtf8("Müllerin");
        QTest::newRow("breeder") << 0 << "Z_NAME" << QStringLiteral("Maier");
        QTest::newRow("owner, French") << 2 << "B_NAME" << QString::fromUtf8("Bäcker");
    }

    void fremdeKodierung()
    {
        QFETCH(int, sprache);
        QFETCH(QString, feld);
        QFETCH(QString, neu);
        // The body characteristics say nothing of the caste: only A_D can.
        QVariantMap z = volleZeile("001");
        z.insert("Z_NAME", 4711);
        z.insert("B_NAME", "Huber");
        z.insert("MERKMAL", "AO=10%  I=90%;gr=100%;;10");
        z.insert("PROZENT", "O=10%  I=90%;gr=100%;;10");
        const QByteArray blob("2400 dpi /alt/Wabe 1.bmp;001/10/20;");
        z.insert("Grafik2", blob);
        // Fields another tool left NULL: a save writes no blank into them.
        z.insert("Grafik4", QVariant());
        z.insert("HI_DV", QVariant());
        // Another tool's results file: Z_NAME without a type keeps a number a number.
        QStringList spalten;
        for (const QString& s : ErgebnisSpalten())
            spalten << s + (s == "U_NR" ? " TEXT COLLATE NOCASE PRIMARY KEY" : s == "Z_NAME" ? "" : " TEXT");
        QDir().mkpath(Pfade::wabenhofOrdner());
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"CREATE TABLE Ergebnisse(" + spalten.join(", ") + ")"}));
        HG& hg = start({z});
        const QMap<QString, QByteArray> fremd = {{"A_D", QByteArray("M\xE2les")},
                                                 {"VATER", QByteArray("M\xFCller")},
                                                 {"VOLK", QByteArray("Volk S\xFC") + "d"},
                                                 {"Grafik3", QByteArray("2400 dpi /alt/Fl\xFCgel.bmp;")}};
        for (auto it = fremd.cbegin(); it != fremd.cend(); ++it)
            QVERIFY(Testumgebung::textBytesSetzen(datei(), "001", it.key(), it.value()));
        hg.men_Sprache(sprache)->trigger();

        DB& db = DB::Form();
        QCOMPARE(db.Data1->rowCount(), 1);
        QCOMPARE(db.Data1->data(db.Data1->index(0, 7)).toString(), QString::fromUtf8("Müller"));
        QCOMPARE(db.Data1->data(db.Data1->index(0, 2)).toString(), QStringLiteral("4711"));
        QCOMPARE(db.Data1->data(db.Data1->index(0, 4)).toString(), Texte::TextIn(sprache, "sDrohnen"));
        DB::Entladen();
        laden(0);
        QCOMPARE(hg.cbo_A_D->currentIndex(), 1);
        QCOMPARE(hg.cbo_Begattung->currentText(), QString::fromUtf8("Müller"));
        QVERIFY(hg.cbo_Begattung->findText(QString::fromUtf8("Müller")) >= 0);  // the name list
        QCOMPARE(hg.cbo_Name->currentText(), QStringLiteral("4711"));
        QCOMPARE(hg.txt_Volk->text(), QString::fromUtf8("Volk Süd"));
        QCOMPARE(GrafikFeld[2], QString::fromUtf8(blob));
        QCOMPARE(GrafikFeld[3], QString::fromUtf8("2400 dpi /alt/Flügel.bmp;"));
        QVERIFY(!Geaendert);

        const QStringList geprueft = {"A_D",     "Z_NAME",  "B_NAME",  "VATER", "VOLK",
                                      "Grafik2", "Grafik3", "Grafik4", "HI_DV"};
        QMap<QString, Testumgebung::Rohwert> vorher;
        for (const QString& s : geprueft)
            vorher.insert(s, Testumgebung::rohwert(datei(), "001", s));
        QCOMPARE(vorher["Z_NAME"].typ, QStringLiteral("integer"));
        QCOMPARE(vorher["Grafik2"].typ, QStringLiteral("blob"));
        QCOMPARE(vorher["VATER"].bytes, fremd["VATER"]);
        QCOMPARE(vorher["Grafik4"].typ, QStringLiteral("null"));
        QCOMPARE(vorher["HI_DV"].typ, QStringLiteral("null"));
        const QMap<QString, QWidget*> felder = {{"B_NAME", hg.cbo_Besitzer},
                                                {"VOLK", hg.txt_Volk},
                                                {"VATER", hg.cbo_Begattung},
                                                {"Z_NAME", hg.cbo_Name}};
        Steuer::setzeText(felder[feld], neu);
        QVERIFY(Geaendert);
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));

        for (const QString& s : geprueft) {
            const Testumgebung::Rohwert nachher = Testumgebung::rohwert(datei(), "001", s);
            if (s == feld) {
                QCOMPARE(nachher.typ, QStringLiteral("text"));
                QCOMPARE(nachher.bytes, neu.toUtf8());
            } else {
                QCOMPARE(nachher.typ, vorher[s].typ);
                QCOMPARE(nachher.bytes, vorher[s].bytes);
            }
        }
        const QByteArray kaste = Testumgebung::rohwert(datei(), "001", "A_D").bytes;
        QVERIFY(IstDrohnenWort(Textkodierung::dekodiere(kaste)));
        if (sprache == 2)
            QCOMPARE(kaste, fremd["A_D"]);  // the word of the language in force, as it was stored

        // Saved again, after the first save put its blanks into the fields: still NULL.
        Steuer::setzeText(hg.txt_Volk, QStringLiteral("Volk 3"));
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        for (const QString& s : {QStringLiteral("Grafik4"), QStringLiteral("HI_DV")})
            QCOMPARE(Testumgebung::rohwert(datei(), "001", s).typ, QStringLiteral("null"));
    }

    void zuchtbuchnummer_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<QStringList>("teile");
        QTest::newRow("all") << QVariant("12-345-67-2009") << QStringList{"12", "345", "67", "2009"};
        QTest::newRow("queen") << QVariant("67-2009") << QStringList{"", "", "67", "2009"};
        QTest::newRow("one-digit association") << QVariant("1-345-67-2009") << QStringList{"", "", "1-345-67", "2009"};
        QTest::newRow("no year") << QVariant("12-345-67-") << QStringList{"12", "345", "67", ""};
        QTest::newRow("second - at 8") << QVariant("12-3456-7-2009") << QStringList{"12", "345", "-7", "2009"};
        QTest::newRow("year alone") << QVariant("2009") << QStringList{"", "", "", "2009"};
        QTest::newRow("a blank") << QVariant(" ") << QStringList{"", "", "", ""};
        QTest::newRow("NULL") << QVariant() << QStringList{"", "", "", ""};
    }

    void zuchtbuchnummer()
    {
        QFETCH(QVariant, gespeichert);
        QFETCH(QStringList, teile);
        HG& hg = start({zeile("001", {{"ZB_NR", gespeichert}})});
        laden(0);
        QCOMPARE((QStringList{hg.txt_LV->text(), hg.txt_ZNr->text(), hg.txt_KNr->text(), hg.txt_Jahr->text()}), teile);
    }

    // Association, breeder number, queen number and year typed, the cursor left in one of them,
    // and saved by a command that moves no focus: the File menu's "Öffnen" and the save question
    // of "Neu". Each field is stored completed as leaving it would complete it.
    void kopfnummernBeimSpeichern_data()
    {
        QTest::addColumn<int>("fokus");       // the field the cursor stays in: 0 LV, 1 ZNr, 2 KNr, 3 year
        QTest::addColumn<int>("menuepunkt");  // of the File menu: 1 Öffnen, 0 Neu
        const char* namen[] = {"association", "breeder number", "queen number", "year"};
        for (int f = 0; f < 4; ++f)
            for (int m : {1, 0})
                QTest::addRow("cursor in %s, %s", namen[f], m == 1 ? "Open" : "New") << f << m;
    }

    void kopfnummernBeimSpeichern()
    {
        QFETCH(int, fokus);
        QFETCH(int, menuepunkt);
        HG& hg = start({volleZeile("001")});
        hg.show();
        QVERIFY(QTest::qWaitForWindowActive(&hg));
        QVERIFY(NeueUntersuchung(false));
        hg.txt_UNr->setText("002");
        hg.cbo_Name->setEditText("Maier");
        QLineEdit* const felder[] = {hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr};
        const QStringList getippt = {"5", "77", "1", "24"};
        const QStringList gespeichert = {"05", "077", "001", "2024"};
        QList<int> reihenfolge = {0, 1, 2, 3};
        reihenfolge.removeOne(fokus);
        reihenfolge << fokus;  // typed last: the cursor stays there
        for (int i : reihenfolge) {
            QTest::mouseClick(felder[i], Qt::LeftButton);
            QVERIFY(felder[i]->hasFocus());
            QTest::keyClicks(felder[i], getippt[i]);
        }
        QCOMPARE(felder[fokus]->text(), getippt[fokus]);
        antworten({Antwort::Ja});
        hg.men_Datei(menuepunkt)->trigger();
        QCOMPARE(titelDerMeldungen(), QStringList{QStringLiteral("' 002") + Texte::sMsgGeaendertWollenAenderungSpeichern});
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("ZB_NR").toString(), gespeichert.join('-'));
        if (menuepunkt == 1) {
            // The fields show what was stored, and nothing is left that the user was not asked about.
            for (int i = 0; i < 4; ++i)
                QCOMPARE(felder[i]->text(), gespeichert[i]);
            QVERIFY(Geaendert);
            QVERIFY(!Untersuchung::UngefragteAenderung());
        } else {
            for (QLineEdit* f : felder)
                QCOMPARE(f->text(), QString());  // the new examination
            AnsichtEinstellen(QStringLiteral("Tabelle"));
        }
        laden(zeileMitNummer("002"));
        QCOMPARE(titelDerMeldungen().size(), 1);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(felder[i]->text(), gespeichert[i]);
    }

    // A loaded row whose breeding-book fields the user did not touch keeps its ZB_NR as stored,
    // padded or not; a field the user typed into is completed, the others are not.
    void kopfnummernUnberuehrt_data()
    {
        QTest::addColumn<QString>("zbnr");
        QTest::addColumn<int>("feld");  // typed over: 0 LV, 1 ZNr, 2 KNr, 3 year; -1 none
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("unpadded") << "5-77-1-2024" << -1 << "" << "5-77-1-2024";
        QTest::newRow("padded") << "05-077-001-2024" << -1 << "" << "05-077-001-2024";
        QTest::newRow("short queen number, two-digit year") << "12-345-7-09" << -1 << "" << "12-345-7-09";
        QTest::newRow("year typed") << "12-345-7-09" << 3 << "24" << "12-345-7-2024";
        QTest::newRow("queen number typed") << "12-345-7-09" << 2 << "8" << "12-345-008-09";
    }

    void kopfnummernUnberuehrt()
    {
        QFETCH(QString, zbnr);
        QFETCH(int, feld);
        QFETCH(QString, getippt);
        HG& hg = start({zeile("001", {{"ZB_NR", zbnr}, {"Z_NAME", "Maier"}, {"VOLK", "Volk 1"}})});
        hg.show();
        QVERIFY(QTest::qWaitForWindowActive(&hg));
        laden(0);
        const Testumgebung::Rohwert vorher = Testumgebung::rohwert(datei(), "001", "ZB_NR");
        QLineEdit* const felder[] = {hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr};
        QTest::mouseClick(hg.txt_Volk, Qt::LeftButton);
        QTest::keyClick(hg.txt_Volk, Qt::Key_End);
        QTest::keyClicks(hg.txt_Volk, "0");
        if (feld >= 0) {
            QTest::mouseClick(felder[feld], Qt::LeftButton);
            felder[feld]->selectAll();
            QTest::keyClicks(felder[feld], getippt);
        }
        antworten({Antwort::Ja});
        hg.men_Datei(1)->trigger();
        QCOMPARE(titelDerMeldungen(), QStringList{QStringLiteral("' 001") + Texte::sMsgGeaendertWollenAenderungSpeichern});
        const QVariantMap neu = Testumgebung::gespeicherteZeile(datei(), "001");
        QCOMPARE(neu.value("VOLK").toString(), QStringLiteral("Volk 10"));
        QTEST(neu.value("ZB_NR").toString(), "erwartet");
        if (feld < 0)
            QVERIFY(Testumgebung::rohwert(datei(), "001", "ZB_NR") == vorher);
        QVERIFY(!Untersuchung::UngefragteAenderung());
    }

    void andereZeileUndNamen()
    {
        QList<QVariantMap> zeilen;
        for (int i = 1; i <= 12; ++i)
            zeilen << zeile(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                            {{"Z_NAME", QStringLiteral("Z%1").arg(i)}, {"B_NAME", QStringLiteral("B%1").arg(i)},
                             {"VATER", QStringLiteral("V%1").arg(i)},
                             {"DATUM", QStringLiteral("2009-01-%1 10:00:00").arg(i, 2, 10, QLatin1Char('0'))}});
        HG& hg = start(zeilen);
        Naht::aufzeichnen(true);
        laden(2);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("003"));
        QCOMPARE(hg.cbo_Name->currentText(), QStringLiteral("Z3"));
        QCOMPARE(hg.cbo_Begattung->currentText(), QStringLiteral("V3"));
        QCOMPARE(hg.cbo_Name->itemText(0), QStringLiteral("Z12"));
        QCOMPARE(hg.cbo_Name->count(), 7);
        QVERIFY(!Naht::protokoll().contains("cbo_Name_Click"));
        QVERIFY(!Geaendert);
        QVERIFY(!DB::Geladen());
        QVERIFY(HG_Form_Unload());  // closing right afterwards asks nothing
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void allesNullUndBilder()
    {
        HG& hg = start({zeile("001"), zeile("002", {{"Grafik1", "2400 dpi /nicht/da.bmp;"}, {"DATUM", "2009-01-02 00:00:00"}}),
                        zeile("003", {{"Grafik1", "2400 dpi /nicht/da.bmp;"}, {"MERKMAL", "A;;;3"}, {"PROZENT", ";;;3"},
                                      {"DATUM", "2009-01-03 00:00:00"}})});
        laden(0);  // NULL DATUM sorts first: the row where all but U_NR is NULL
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("001"));
        QCOMPARE(hg.Liste(0)->count(), 0);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(FluegelX[1], -1000.0f);
        laden(1);
        QCOMPARE(titelDerMeldungen().count(Texte::sMsgDieBilddateiNichtGefunden), 1);
        Meldung::Test::leeren();
        laden(2);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(AnzahlBienen, 3);
    }

    void bildMitAufloesung()
    {
        const QString bild = Testumgebung::heim() + QStringLiteral("/b.bmp");
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(bild, "BMP"));
        HG& hg = start({zeile("001", {{"Grafik1", QStringLiteral("3600 dpi ") + bild + QStringLiteral(";002/7/9;")},
                                      {"CI", "#001;2.45;17.0; #002;2.12;12.0; "}})});
        const QByteArray einstellungen = Testumgebung::leseDatei(IniDatei);
        laden(0);
        QCOMPARE(Optionen::Form().cbo_dpi->currentText(), QStringLiteral("3600 dpi"));
        QVERIFY(hg.windowTitle().contains(QStringLiteral("3600")));
        QCOMPARE(FluegelX[2], 7.0f);
        QCOMPARE(FluegelNr, 2);
        QCOMPARE(BildDatei, bild);
        QCOMPARE(Testumgebung::leseDatei(IniDatei), einstellungen);
    }

    void betriebsartNachLaden()
    {
        start({zeile("001", {{"HI_DV", kHI}})});
        BetriebsartSetzen(2);
        laden(0);
        QCOMPARE(Betriebsart, 1);
    }

    // ---- saving ---------------------------------------------------------------------------------

    void ersetzenInEinerTransaktion()
    {
        HG& hg = start({volleZeile("012MKW2009")});
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {trigger()}));
        const QVariantMap vorher = Testumgebung::gespeicherteZeile(datei(), "012MKW2009");
        laden(0);
        hg.txt_Volk->setText("Volk 8");
        Meldung::Test::antworte(Antwort::Ja);
        QVERIFY(!UntersuchungSpeichern(false));
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.last().titel, Texte::sSpeichern);
        QCOMPARE(p.last().symbol, Meldung::Symbol::Kritisch);
        QVERIFY(p.last().text.startsWith(QString::fromUtf8("Speichern ist nicht möglich.")));
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "012MKW2009"), vorher);
        {
            QSqlDatabase zweite = QSqlDatabase::addDatabase("QSQLITE", "zweite");
            zweite.setDatabaseName(datei());
            zweite.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
            QVERIFY(zweite.open());
            QSqlQuery q(zweite);
            QVERIFY(q.exec("BEGIN IMMEDIATE"));
            QVERIFY(q.exec("ROLLBACK"));
            zweite.close();
        }
        QSqlDatabase::removeDatabase("zweite");
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"DROP TRIGGER stop_insert"}));
        Meldung::Test::antworte(Antwort::Ja);
        QVERIFY(UntersuchungSpeichern(false));
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()), QStringList{"012MKW2009"});
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "012MKW2009").value("VOLK").toString(), QStringLiteral("Volk 8"));
    }

    void speichernScheitert_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("read only") << "nurLesen";
        QTest::newRow("file deleted") << "geloescht";
        QTest::newRow("file replaced") << "ersetzt";
        // The file takes writes, but the question whether the number is held cannot be asked.
        QTest::newRow("number check fails") << "pruefung";
        // A rule the file has: one that names a function SQLite does not have refuses the file,
        // a UNIQUE index the colony typed breaks refuses the write.
        QTest::newRow("trigger naming an unknown function") << "regel";
        QTest::newRow("UNIQUE index") << "eindeutig";
    }

    void speichernScheitert()
    {
        QFETCH(QString, fall);
        HG& hg = start({volleZeile("012MKW2009")});
        laden(0);
        if (fall == "nurLesen") {
            QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA query_only = ON"));
        } else if (fall == "geloescht") {
            QVERIFY(QFile::remove(datei()));
        } else if (fall == "pruefung") {
            sqlite3_set_authorizer(programmHandle(), keinSelect, nullptr);
        } else if (fall == "regel") {
            QVERIFY(Testumgebung::sqlAusfuehren(
                datei(), {"CREATE TRIGGER t BEFORE INSERT ON Ergebnisse BEGIN SELECT unbekannt(); END"}));
        } else if (fall == "eindeutig") {
            QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"INSERT INTO Ergebnisse (U_NR, VOLK) VALUES ('013', 'Volk 8')",
                                                          "CREATE UNIQUE INDEX u ON Ergebnisse(VOLK)"}));
        } else {
            QVERIFY(QFile::remove(datei()));
            Testumgebung::schreibeDatei(datei(), "kein Ergebnisfile");
        }
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        hg.txt_Volk->setText("Volk 8");
        Meldung::Test::antworte(Antwort::Ja);
        QVERIFY(!UntersuchungSpeichern(false));
        // A file that is there but refused, and a write its rules refuse, say why.
        QString grund;
        if (fall == "ersetzt" || fall == "regel")
            grund = QStringLiteral("\r\n") + Texte::sMsgKeineErgebnisdatei;
        else if (fall == "eindeutig")
            grund = QStringLiteral("\r\n") + Texte::sMsgEigeneRegelnDerDatei
                    + QStringLiteral("\r\nUNIQUE constraint failed: Ergebnisse.VOLK");
        QCOMPARE(Meldung::Test::protokoll().last().text,
                 Texte::sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + Datenbank + grund);
        // The question and the failed save, and no file offered in the middle of the save.
        if (!grund.isEmpty()) {
            QCOMPARE(Meldung::Test::protokoll().size(), 2);
            QCOMPARE(Dateidialog::Test::protokoll(), QStringList());
        }
        if (fall == "geloescht")
            QVERIFY(!QFile::exists(datei()));
        if (fall != "nurLesen" && fall != "geloescht")
            QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 8"));
        QVERIFY(Geaendert);
    }

    // A rule another program adds while the save waits for its lock, after the file was checked:
    // a statement of the save that no longer prepares is said as the file's own rule with
    // SQLite's cause, nothing is written and the examination stays unsaved.
    void regelWaehrendDesWartens_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::newRow("insert") << "CREATE TRIGGER t BEFORE INSERT ON Ergebnisse BEGIN SELECT unbekannt(); END";
        QTest::newRow("delete") << "CREATE TRIGGER t BEFORE DELETE ON Ergebnisse BEGIN SELECT unbekannt(); END";
    }

    void regelWaehrendDesWartens()
    {
        QFETCH(QString, regel);
        HG& hg = start({volleZeile("012MKW2009")});
        laden(0);
        DB::Form();
        hg.txt_Volk->setText("Volk 8");
        Testumgebung::AnderesProgramm andere(datei());
        QVERIFY(andere.ausfuehren(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(andere.ausfuehren(regel));
        bool festgeschrieben = false;
        QByteArray summe;
        beimErstenWartenFestschreiben(andere, festgeschrieben, summe);
        antworten({Antwort::Ja});
        QVERIFY(!UntersuchungSpeichern(false));
        QVERIFY(festgeschrieben);
        QCOMPARE(Meldung::Test::protokoll().last().text,
                 Texte::sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + Datenbank + QStringLiteral("\r\n")
                     + Texte::sMsgEigeneRegelnDerDatei + QStringLiteral("\r\nno such function: unbekannt"));
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 8"));
        QVERIFY(Geaendert);
    }

    // A save while another program keeps the results file locked, with the results window loaded
    // (as start-up leaves it) or not, the lock exclusive (the file cannot be read) or reserved
    // (BEGIN IMMEDIATE: only writing is refused): the lock is said once, with the file and the
    // database's error, under the failed save's title, then the failed save; the save waits for
    // the lock once; the file and the main window keep what they hold.
    void speichernGesperrt_data()
    {
        QTest::addColumn<bool>("fensterGeladen");
        QTest::addColumn<QString>("sperre");
        for (const bool geladen : {false, true})
            for (const char* sperre : {"EXCLUSIVE", "IMMEDIATE"})
                QTest::addRow("%s, %s", geladen ? "window loaded" : "window not loaded", sperre)
                    << geladen << QString::fromLatin1(sperre);
    }

    void speichernGesperrt()
    {
        QFETCH(bool, fensterGeladen);
        QFETCH(QString, sperre);
        HG& hg = start({volleZeile("012MKW2009")});
        laden(0);
        if (fensterGeladen)
            DB::Form();
        QCOMPARE(DB::Geladen(), fensterGeladen);
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        // The waits for the lock are counted, their time is not spent.
        Naht::ersetze(QStringLiteral("Sperrwarten"), [](const QVariantList&) { return QVariant(); });
        Testumgebung::AnderesProgramm andere(datei());
        QVERIFY(andere.ausfuehren(QStringLiteral("BEGIN ") + sperre));
        hg.txt_Volk->setText("Volk 8");
        QVERIFY(Geaendert);
        antworten({Antwort::Ja});
        const int wartungen = Sperrwartungen();
        QVERIFY(!UntersuchungSpeichern(false));
        QCOMPARE(Sperrwartungen() - wartungen, 1);  // the save waits for the lock once
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 3);  // the question, the lock, the failed save
        QCOMPARE(p[0].titel, Texte::sSpeichern);
        QCOMPARE(p[0].text, QStringLiteral("' 012MKW2009") + Texte::sMsgGeaendertWollenAenderungSpeichern);
        QCOMPARE(p[1].titel, Texte::sSpeichern);
        QCOMPARE(p[1].symbol, Meldung::Symbol::Kritisch);
        QVERIFY2(p[1].text.startsWith(datei() + QStringLiteral("\r\n")) && p[1].text.contains(QStringLiteral("locked")),
                 qPrintable(p[1].text));
        QCOMPARE(p[2].titel, Texte::sSpeichern);
        QCOMPARE(p[2].text, Texte::sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + Datenbank);
        QVERIFY(andere.freigeben());
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 8"));
        QVERIFY(Geaendert);
    }

    void gescheitertBleibtOffen()
    {
        HG& hg = start({volleZeile("012MKW2009")});
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {trigger()}));
        laden(0);
        hg.txt_Volk->setText("Volk 8");
        auto ja = [] { antworten({Antwort::Ja}); };
        ja();
        QVERIFY(!HG_Form_Unload());
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("012MKW2009"));
        ja();
        QVERIFY(!NeueUntersuchung(true));
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 8"));
        QCOMPARE(hg.Liste(0)->count(), 4);
        QCOMPARE(Untersuchung::GeladeneNr(), QStringLiteral("012MKW2009"));
        ja();
        AnsichtEinstellen(QString::fromUtf8("Öffnen"));
        QVERIFY(!DB::Geladen() || DB::Form().isHidden());
        ja();
        Steuer::waehle(hg.Liste(0), 0);
        men_Bearbeiten_Click(2);
        QVERIFY(!Wiederholen);
        QCOMPARE(hg.Liste(0)->count(), 4);
        // a picture loaded: the save after it fails with its message, the picture stays
        const QString bild = Testumgebung::heim() + QStringLiteral("/neu.bmp");
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(bild, "BMP"));
        antworten({});
        Dateidialog::Test::antworteDatei(bild);
        AnsichtEinstellen(QStringLiteral("Bild laden"));
        QCOMPARE(BildDatei, bild);
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QCOMPARE(Meldung::Test::protokoll().first().titel, Texte::sSpeichern);
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "012MKW2009").value("VOLK").toString(),
                 QStringLiteral("Volk 7 am Waldrand"));
    }

    void gleicheNummer_data()
    {
        QTest::addColumn<QString>("vorher");   // loaded number, "" for a new examination
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<bool>("frage");
        QTest::newRow("001 loaded, saved as 001") << "001" << "001" << false;
        QTest::newRow("001 loaded, saved as 002") << "001" << "002" << true;
        QTest::newRow("new, 002") << "" << "002" << true;
        QTest::newRow("new, 003") << "" << "003" << false;
        QTest::newRow("same key, other case") << "012MKW2009" << "012mkw2009" << false;
        // The key folds ASCII letters only: "Ü" and "ü" make two examinations.
        QTest::newRow("MÜL loaded, saved as mül") << QString::fromUtf8("001MÜL2026") << QString::fromUtf8("001mül2026")
                                                  << true;
        // Another program's file whose key compares in BINARY: "012mkw2009" is a stored examination
        // of its own there.
        QTest::newRow("binary key, same key, other case") << "012MKW2009" << "012mkw2009" << true;
        QTest::newRow("binary key, 012MKW2009 loaded, saved as 012MKW2009") << "012MKW2009" << "012MKW2009" << false;
    }

    void gleicheNummer()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nummer);
        QFETCH(bool, frage);
        const bool binaer = QString::fromUtf8(QTest::currentDataTag()).startsWith(QStringLiteral("binary"));
        QList<QVariantMap> zeilen = {volleZeile("001"), volleZeile("002"), volleZeile("012MKW2009"),
                                     volleZeile(QString::fromUtf8("001MÜL2026")), volleZeile(QString::fromUtf8("001mül2026"))};
        if (binaer)
            zeilen << volleZeile("012mkw2009");
        Testumgebung::ergebnisdatei(datei(), QList<QVariantMap>());
        if (binaer) {
            QStringList spalten = ErgebnisSpalten();
            spalten[0] += QStringLiteral(" TEXT PRIMARY KEY");
            QVERIFY(Testumgebung::sqlAusfuehren(datei(), {QStringLiteral("DROP TABLE Ergebnisse"),
                                                          QStringLiteral("CREATE TABLE Ergebnisse(")
                                                              + spalten.join(QStringLiteral(", ")) + QLatin1Char(')')}));
        }
        QVERIFY(Testumgebung::ergebnisdatei(datei(), zeilen));
        HG& hg = start({});
        if (vorher.isEmpty()) {
            QVERIFY(NeueUntersuchung(false));
        } else {
            DB& db = DB::Form();
            for (int i = 0; i < db.Data1->rowCount(); ++i)
                if (db.Data1->wert(i, 0) == vorher)
                    db.zeileWaehlen(i);
            QTest::keyClick(db.Grid, Qt::Key_Return);
        }
        hg.txt_UNr->setText(nummer);
        hg.cbo_Name->setEditText("Maier");
        hg.txt_KNr->setText("7");
        hg.txt_Jahr->setText("2009");
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        antworten({Antwort::Ja, Antwort::Nein});
        const bool ergebnis = UntersuchungSpeichern(false);
        const QString text = QStringLiteral("' ") + nummer + Texte::sMsgAndereUntersuchungErsetzen;
        QCOMPARE(titelDerMeldungen().contains(text), frage);
        QCOMPARE(ergebnis, !frage);
        if (frage) {
            QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
            antworten({Antwort::Ja, Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
        }
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), nummer).value("Z_NAME").toString(), QStringLiteral("Maier"));
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));  // saved again: no question about another examination
        QVERIFY(!titelDerMeldungen().contains(text));
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()).size(), zeilen.size() + (vorher.isEmpty() && !frage ? 1 : 0));
    }

    // A row chosen in the results window over a changed examination: the save question first.
    void ladenUeberAenderung_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("volk001");  // VOLK of row 001 in the file afterwards
        QTest::newRow("cancel") << int(Antwort::Abbrechen) << false << "Volk 7 am Waldrand";
        QTest::newRow("no") << int(Antwort::Nein) << true << "Volk 7 am Waldrand";
        QTest::newRow("yes") << int(Antwort::Ja) << true << "Volk 9";
    }

    void ladenUeberAenderung()
    {
        QFETCH(int, antwort);
        QFETCH(bool, geladen);
        QFETCH(QString, volk001);
        HG& hg = start(zweiZeilen());
        laden(0);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("001"));
        hg.txt_Volk->setText("Volk 9");
        AnsichtEinstellen(QStringLiteral("Tabelle"));  // shows the rows, saves nothing
        for (int i = 0; i < 2; ++i) {               // the same key again asks again until answered
            antworten({Antwort(antwort)});
            laden(1);
            const QString frage = QStringLiteral("' 001") + Texte::sMsgGeaendertWollenAenderungSpeichern;
            QCOMPARE(titelDerMeldungen(), QStringList{frage});
            QCOMPARE(hg.txt_UNr->text(), geladen ? QStringLiteral("002") : QStringLiteral("001"));
            QCOMPARE(hg.txt_Volk->text(), geladen ? QStringLiteral("Volk 2") : QStringLiteral("Volk 9"));
            QCOMPARE(DB::Geladen(), !geladen);
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value("VOLK").toString(), volk001);
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("VOLK").toString(), QStringLiteral("Volk 2"));
            if (geladen)
                break;
        }
    }

    // "Öffnen" asked already: choosing a row asks no second time.
    void oeffnenFragtEinmal()
    {
        QVariantMap zweite = volleZeile("002");
        zweite.insert("DATUM", "2009-03-13 10:00:00");
        HG& hg = start({volleZeile("001"), zweite});
        laden(0);
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        AnsichtEinstellen(QString::fromUtf8("Öffnen"));
        QCOMPARE(titelDerMeldungen().size(), 1);
        DB& db = DB::Form();
        for (int i = 0; i < db.Data1->rowCount(); ++i)
            if (db.Data1->wert(i, 0) == QStringLiteral("002"))
                db.zeileWaehlen(i);
        QTest::keyClick(db.Grid, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(titelDerMeldungen().size(), 1);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value("VOLK").toString(), QStringLiteral("Volk 9"));
    }

    void fensterNachDemSpeichern()
    {
        HG& hg = start({volleZeile("001"), volleZeile("002")});
        Naht::aufzeichnen(true);
        hg.txt_UNr->setText("003");
        hg.cbo_Name->setEditText("Maier");
        hg.txt_KNr->setText("7");
        hg.txt_Jahr->setText("2009");
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QVERIFY(DB::Geladen());
        QVERIFY(DB::Form().isHidden());
        QCOMPARE(DB::Form().aktuelleZeile(), 0);  // refreshed with the first row current
        QCOMPARE(DB::Form().RecordCount(), 3);
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("HG.Form_Activate")));
        DB::Form().show();
        cbo_Name_Click();  // the breeder lookup unloads the window, also from the screen
        QVERIFY(!DB::Geladen());
    }

    // A row that cannot be read when Return loads it: the main window keeps its examination, and
    // a save afterwards stores that examination, never an empty one over the row.
    void ladenScheitert_data()
    {
        QTest::addColumn<bool>("gesperrt");  // else the row was deleted meanwhile
        QTest::newRow("file locked by another program") << true;
        QTest::newRow("row deleted by another program") << false;
    }

    void ladenScheitert()
    {
        QFETCH(bool, gesperrt);
        HG& hg = start(zweiZeilen());
        laden(1);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
        const QVariantMap vorher = Testumgebung::gespeicherteZeile(datei(), "001");
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        DB& db = DB::Form();
        db.zeileWaehlen(0);
        QCOMPARE(db.aktuellerWert(0), QStringLiteral("001"));
        {
            Testumgebung::AnderesProgramm andere(datei());
            QVERIFY(andere.offen());
            // The lock outlasts the program's wait for it.
            QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA busy_timeout = 0"));
            QVERIFY(gesperrt ? andere.sperren() : andere.ausfuehren("DELETE FROM Ergebnisse WHERE U_NR = '001'"));
            antworten({});
            QTest::keyClick(db.Grid, Qt::Key_Return);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
            QCOMPARE(p.size(), 1);
            QCOMPARE(p[0].symbol, Meldung::Symbol::Kritisch);
            QCOMPARE(p[0].titel, Texte::sOeffnen);
            const QString kopf = QStringLiteral("' 001")
                                 + (gesperrt ? Texte::sMsgKannNichtGeladenWerden : Texte::sMsgNichtMehrInTabelle);
            QVERIFY2(p[0].text.startsWith(kopf + QStringLiteral("\r\n")), qPrintable(p[0].text));
            QVERIFY2(!gesperrt || p[0].text.contains(QStringLiteral("locked")), qPrintable(p[0].text));
            QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
            QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 2"));
            QCOMPARE(hg.Liste(0)->count(), 4);
            QVERIFY(!Geaendert);
            QCOMPARE(Untersuchung::GeladeneNr(), QStringLiteral("002"));
            QVERIFY(DB::Geladen());
            QVERIFY(!DB::Form().isHidden());
            if (gesperrt)
                QVERIFY(andere.freigeben());
            else
                QCOMPARE(DB::Form().RecordCount(), 1);  // the rows as the file now stands
        }
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001"), gesperrt ? vorher : QVariantMap());
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("VOLK").toString(), QStringLiteral("Volk 9"));
    }

    // Another results file renamed over the open one (a backup restored): the program works on
    // the file now at the path, and it counts as another file.
    void ersetzteDatei_data()
    {
        QTest::addColumn<QString>("nummer");  // saved under
        QTest::addColumn<int>("antwort");     // to "belongs to another examination", -1: not asked
        QTest::addColumn<QString>("weg");     // how the other file came: renamed over, copied in place
        QTest::newRow("number not in that file") << "003" << -1 << "umbenannt";
        QTest::newRow("number held there, no") << "001" << int(Antwort::Nein) << "umbenannt";
        QTest::newRow("number held there, yes") << "001" << int(Antwort::Ja) << "umbenannt";
        // "Tabelle öffnen" with the same file looks at the open connection before it closes it.
        QTest::newRow("renamed, then table opened, no") << "001" << int(Antwort::Nein) << "umbenannt, geoeffnet";
        QTest::newRow("renamed, then table opened, yes") << "001" << int(Antwort::Ja) << "umbenannt, geoeffnet";
        QTest::newRow("copied in place, number not there") << "003" << -1 << "kopiert";
        QTest::newRow("copied in place, no") << "001" << int(Antwort::Nein) << "kopiert";
        QTest::newRow("copied in place, yes") << "001" << int(Antwort::Ja) << "kopiert";
    }

    void ersetzteDatei()
    {
        QFETCH(QString, nummer);
        QFETCH(int, antwort);
        QFETCH(QString, weg);
        HG& hg = start({volleZeile("001")});
        laden(0);
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        QVariantMap fremd = volleZeile("001");
        fremd.insert("VOLK", "Volk aus der Sicherung");
        QVariantMap fuenf = volleZeile("005");
        fuenf.insert("DATUM", "2009-04-01 10:00:00");
        const QString sicherung = Pfade::wabenhofOrdner() + QStringLiteral("/Sicherung.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(sicherung, {fremd, fuenf}));
        Testumgebung::registrieren(datei());
        if (weg == QStringLiteral("kopiert")) {
            // A copy with the same counter would pass unseen.
            while (aenderungszaehler(sicherung) == aenderungszaehler(datei()))
                QVERIFY(Testumgebung::sqlAusfuehren(
                    sicherung, {"INSERT INTO Ergebnisse (U_NR) VALUES ('x')", "DELETE FROM Ergebnisse WHERE U_NR = 'x'"}));
            kopiereHinein(sicherung, datei());
            QFile::remove(sicherung);
        } else {
            QCOMPARE(std::rename(QFile::encodeName(sicherung).constData(), QFile::encodeName(datei()).constData()), 0);
        }
        if (weg == QStringLiteral("umbenannt, geoeffnet")) {
            Dateidialog::Test::antworteDatei(datei());
            DB::Form().men_Tabelle(0)->trigger();
            QTest::mouseClick(DB::Form().bef_Abbrechen, Qt::LeftButton);
        }
        const QVariantMap vorher = Testumgebung::gespeicherteZeile(datei(), "001");

        hg.txt_UNr->setText(nummer);
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        if (antwort >= 0)
            Meldung::Test::antworte(Antwort(antwort));
        QCOMPARE(UntersuchungSpeichern(false), antwort != int(Antwort::Nein));
        const QString frage = QStringLiteral("' ") + nummer + Texte::sMsgAndereUntersuchungErsetzen;
        QCOMPARE(titelDerMeldungen().contains(frage), antwort >= 0);
        QStringList nummern{"001", "005"};
        if (nummer == QStringLiteral("003"))
            nummern.insert(1, "003");
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()), nummern);
        if (antwort == int(Antwort::Nein))
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001"), vorher);
        else
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), nummer).value("VOLK").toString(), QStringLiteral("Volk 9"));

        DB& db = DB::Form();
        QStringList imGitter;
        for (int i = 0; i < db.Data1->rowCount(); ++i)
            imGitter << db.Data1->wert(i, 0);
        imGitter.sort();
        QCOMPARE(imGitter, nummern);
        const QString kopie = Testumgebung::heim() + QStringLiteral("/Kopie.wdb");
        Dateidialog::Test::antworteDatei(kopie);
        antworten({});
        db.men_Tabelle(2)->trigger();
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Testumgebung::gespeicherteNummern(kopie), nummern);
    }

    // Another program commits to the open file while examination 002 is loaded: only a change of
    // the stored row 002 since this program last read or wrote it makes the save ask.
    void fremdeAenderung_data()
    {
        QTest::addColumn<QString>("satz");  // the other program's statement
        QTest::addColumn<bool>("gitter");   // row 002 edited in the results window first
        QTest::addColumn<bool>("frage");
        const QString zweite = QStringLiteral("UPDATE Ergebnisse SET VOLK = 'Volk X' WHERE U_NR = '002'");
        const QString erste = QStringLiteral("UPDATE Ergebnisse SET VOLK = 'Volk X' WHERE U_NR = '001'");
        QTest::newRow("loaded row changed") << zweite << false << true;
        QTest::newRow("another row changed") << erste << false << false;
        QTest::newRow("a row added") << QStringLiteral("INSERT INTO Ergebnisse (U_NR) VALUES ('003')") << false << false;
        QTest::newRow("grid edit, then another row changed") << erste << true << false;
        QTest::newRow("grid edit, then loaded row changed") << zweite << true << true;
    }

    void fremdeAenderung()
    {
        QFETCH(QString, satz);
        QFETCH(bool, gitter);
        QFETCH(bool, frage);
        HG& hg = start(zweiZeilen());
        laden(1);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
        if (gitter) {
            AnsichtEinstellen(QStringLiteral("Tabelle"));
            imGitterBearbeiten("002", 7, "Belegstelle 3");
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("VATER").toString(),
                     QStringLiteral("Belegstelle 3"));
            DB::Entladen();
        }
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {satz}));
        const QVariantMap vorher = Testumgebung::gespeicherteZeile(datei(), "002");
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja, Antwort::Nein});
        QCOMPARE(UntersuchungSpeichern(false), !frage);
        const QString text = QStringLiteral("' 002") + Texte::sMsgAndereUntersuchungErsetzen;
        QCOMPARE(titelDerMeldungen().contains(text), frage);
        if (frage)
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002"), vorher);
        else
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("VOLK").toString(), QStringLiteral("Volk 9"));
        antworten({Antwort::Ja, Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));  // the row is this program's again: no question
        QCOMPARE(titelDerMeldungen().size(), 1);
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("VOLK").toString(), QStringLiteral("Volk 9"));
    }

    // Another program holds the write lock with a change of its own and commits it while the save
    // waits for that lock: the save looks at the loaded row and the row its number names once it
    // holds the lock, and asks before it replaces a row of the other program's (No: nothing of it
    // is overwritten or deleted; asked again, Yes: only the row named by the number is replaced).
    // The results window is loaded, so that the save's write is the first to wait (loading the
    // window converts the stored words in a write of its own).
    void fremdeAenderungWaehrendDesWartens_data()
    {
        QTest::addColumn<QStringList>("saetze");  // the other program's change
        QTest::addColumn<bool>("neu");            // the main window holds a new examination 003
        QTest::newRow("loaded row's colony changed")
            << QStringList{QStringLiteral("UPDATE Ergebnisse SET VOLK = 'Fremd' WHERE U_NR = '001'")} << false;
        QTest::newRow("loaded row renumbered, a new 001")
            << QStringList{QStringLiteral("UPDATE Ergebnisse SET U_NR = '009' WHERE U_NR = '001'"),
                           QStringLiteral("INSERT INTO Ergebnisse (U_NR, VOLK) VALUES ('001', 'Neu')")}
            << false;
        QTest::newRow("new examination's number stored")
            << QStringList{QStringLiteral("INSERT INTO Ergebnisse (U_NR, VOLK) VALUES ('003', 'Neu')")} << true;
    }

    void fremdeAenderungWaehrendDesWartens()
    {
        QFETCH(QStringList, saetze);
        QFETCH(bool, neu);
        HG& hg = start(zweiZeilen());
        const QString nr = neu ? QStringLiteral("003") : QStringLiteral("001");
        if (neu) {
            QVERIFY(NeueUntersuchung(false));
            hg.txt_UNr->setText(nr);
            hg.cbo_Name->setEditText("Maier");
            hg.txt_KNr->setText("7");
            hg.txt_Jahr->setText("2009");
        } else {
            laden(0);
            QCOMPARE(hg.txt_UNr->text(), nr);
        }
        DB::Form();
        hg.txt_Volk->setText("Volk 9");
        Testumgebung::AnderesProgramm andere(datei());
        QVERIFY(andere.ausfuehren(QStringLiteral("BEGIN IMMEDIATE")));
        for (const QString& satz : saetze)
            QVERIFY2(andere.ausfuehren(satz), qPrintable(satz));
        bool festgeschrieben = false;
        QByteArray summe;
        beimErstenWartenFestschreiben(andere, festgeschrieben, summe);
        const QMap<QString, QStringList> vorher = zeilenRoh();
        antworten({Antwort::Ja, Antwort::Nein});
        QVERIFY(!UntersuchungSpeichern(false));
        QVERIFY(festgeschrieben);
        const QString frage = QStringLiteral("' ") + nr + Texte::sMsgAndereUntersuchungErsetzen;
        QCOMPARE(titelDerMeldungen().count(frage), 1);
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QVERIFY(zeilenRoh() != vorher);
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 9"));
        QVERIFY(Geaendert);
        const QMap<QString, QStringList> fremd = zeilenRoh();
        antworten({Antwort::Ja, Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QCOMPARE(titelDerMeldungen().count(frage), 1);
        QMap<QString, QStringList> erwartet = fremd;
        const QString besitzer = hg.cbo_Besitzer->currentText();
        erwartet.insert(QStringLiteral("text:") + QString::fromLatin1(nr.toLatin1().toHex().toUpper()),
                        {besitzer.isEmpty() ? QStringLiteral("?") : besitzer, QStringLiteral("Volk 9")});
        QCOMPARE(zeilenRoh(), erwartet);
    }

    // A change committed by another program while the question whether to replace its row is
    // open, at once or (held under the write lock) while the write after the answer waits for the
    // lock: the write looks at the row again once it holds the lock and asks again (No: the change
    // stays); a row deleted meanwhile leaves nothing to replace, and the save stores its own. A
    // lock kept past the wait: the save waits once, names the lock once and writes nothing.
    void aenderungWaehrendDerFrage_data()
    {
        QTest::addColumn<QStringList>("saetze");  // the change made while the question is open
        QTest::addColumn<QString>("wann");        // committed "sofort", "beimWarten" or never ("gehalten")
        QTest::addColumn<bool>("nochmals");       // the question is asked again
        const QStringList volk = {QStringLiteral("UPDATE Ergebnisse SET VOLK = 'Dritte' WHERE U_NR = '001'")};
        const QStringList umnummeriert = {QStringLiteral("UPDATE Ergebnisse SET U_NR = '009' WHERE U_NR = '001'"),
                                          QStringLiteral("INSERT INTO Ergebnisse (U_NR, VOLK) VALUES ('001', 'Neu')")};
        const QStringList geloescht = {QStringLiteral("DELETE FROM Ergebnisse WHERE U_NR = '001'")};
        for (const char* wann : {"sofort", "beimWarten"}) {
            const char* text = qstrcmp(wann, "sofort") == 0 ? "at once" : "during the write's wait";
            QTest::addRow("colony changed again, %s", text) << volk << wann << true;
            QTest::addRow("renumbered, a new 001, %s", text) << umnummeriert << wann << true;
            QTest::addRow("deleted, %s", text) << geloescht << wann << false;
        }
        QTest::newRow("colony changed again, the lock kept") << volk << "gehalten" << false;
    }

    void aenderungWaehrendDerFrage()
    {
        QFETCH(QStringList, saetze);
        QFETCH(QString, wann);
        QFETCH(bool, nochmals);
        HG& hg = start(zweiZeilen());
        laden(0);
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {QStringLiteral("UPDATE Ergebnisse SET VOLK = 'Fremd' WHERE U_NR = '001'")}));
        hg.txt_Volk->setText("Volk 9");
        const QString frage = QStringLiteral("' 001") + Texte::sMsgAndereUntersuchungErsetzen;
        Testumgebung::AnderesProgramm andere(datei());
        int fehlschlaege = 0;
        bool geaendert = false;
        QMap<QString, QStringList> fremd;
        const auto festschreiben = [&] {
            fehlschlaege += andere.ausfuehren(QStringLiteral("COMMIT")) ? 0 : 1;
            fremd = zeilenRoh();
        };
        // The waits for the lock are not spent; the first one may let the other program commit.
        Naht::ersetze(QStringLiteral("Sperrwarten"), [&](const QVariantList&) {
            if (wann == "beimWarten" && geaendert && fremd.isEmpty())
                festschreiben();
            return QVariant();
        });
        Meldung::Test::ein();
        Meldung::Test::beiMeldung([&](const Meldung::Eintrag& e) {
            if (e.text != frage || geaendert)
                return;
            geaendert = true;
            fehlschlaege += andere.ausfuehren(QStringLiteral("BEGIN IMMEDIATE")) ? 0 : 1;
            for (const QString& satz : saetze)
                fehlschlaege += andere.ausfuehren(satz) ? 0 : 1;
            if (wann == "sofort")
                festschreiben();
        });
        for (const Antwort a : {Antwort::Ja, Antwort::Ja, Antwort::Nein})
            Meldung::Test::antworte(a);
        const QMap<QString, QStringList> vorher = zeilenRoh();
        const int wartungen = Sperrwartungen();
        QCOMPARE(UntersuchungSpeichern(false), !nochmals && wann != "gehalten");
        QVERIFY(geaendert);
        QCOMPARE(fehlschlaege, 0);
        QCOMPARE(titelDerMeldungen().count(frage), nochmals ? 2 : 1);
        if (wann == "gehalten") {
            QCOMPARE(Sperrwartungen() - wartungen, 1);
            const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
            QCOMPARE(p.size(), 4);  // the two questions, the lock, the failed save
            QVERIFY2(p[2].text.startsWith(datei() + QStringLiteral("\r\n")) && p[2].text.contains(QStringLiteral("locked")),
                     qPrintable(p[2].text));
            QCOMPARE(p[3].text, Texte::sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + Datenbank);
            QVERIFY(andere.freigeben());
            QCOMPARE(zeilenRoh(), vorher);
            QVERIFY(Geaendert);
        } else if (nochmals) {
            QCOMPARE(zeilenRoh(), fremd);
            QVERIFY(Geaendert);
        } else {
            QMap<QString, QStringList> erwartet = fremd;
            erwartet.insert(QStringLiteral("text:303031"), {volleZeile("001").value("B_NAME").toString(), "Volk 9"});
            QCOMPARE(zeilenRoh(), erwartet);
        }
    }

    // The loaded examination's row renumbered or deleted in the results window: a row that takes
    // its old number later is another examination, and its own new number is its own.
    void gitterNummerDerGeladenen_data()
    {
        QTest::addColumn<bool>("loeschen");     // the loaded row deleted (else renumbered 005)
        QTest::addColumn<QString>("ersteNeu");  // the number then given to row 001 ("": none)
        QTest::addColumn<QString>("nr");        // the number the main window saves under
        QTest::addColumn<bool>("frage");
        QTest::newRow("renumbered, old number taken") << false << "002" << "002" << true;
        QTest::newRow("renumbered, saved under the new number") << false << "" << "005" << false;
        QTest::newRow("deleted, number taken") << true << "002" << "002" << true;
        QTest::newRow("deleted, saved again") << true << "" << "002" << false;
    }

    void gitterNummerDerGeladenen()
    {
        QFETCH(bool, loeschen);
        QFETCH(QString, ersteNeu);
        QFETCH(QString, nr);
        QFETCH(bool, frage);
        HG& hg = start(zweiZeilen());
        laden(1);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        DB::Form();
        if (loeschen) {
            imGitterLoeschen("002");
            QCOMPARE(Testumgebung::gespeicherteNummern(datei()), QStringList{"001"});
        } else {
            imGitterBearbeiten("002", 0, "005");
        }
        if (!ersteNeu.isEmpty())
            imGitterBearbeiten("001", 0, ersteNeu);
        DB::Entladen();
        const QVariantMap vorher = Testumgebung::gespeicherteZeile(datei(), nr);
        hg.txt_UNr->setText(nr);
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja, Antwort::Nein});
        QCOMPARE(UntersuchungSpeichern(false), !frage);
        QCOMPARE(titelDerMeldungen().contains(QStringLiteral("' ") + nr + Texte::sMsgAndereUntersuchungErsetzen), frage);
        if (frage)
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), nr), vorher);
        else
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), nr).value("VOLK").toString(), QStringLiteral("Volk 9"));
    }

    // The registry store cannot be written: a results file chosen in the table menu holds for the
    // rest of the run, and saves go into it.
    void wahlNichtGespeichert_data()
    {
        QTest::addColumn<int>("befehl");  // item of the table menu
        QTest::newRow("Tabelle öffnen") << 0;
        QTest::newRow("Neue Tabelle") << 6;
    }

    void wahlNichtGespeichert()
    {
        QFETCH(int, befehl);
        HG& hg = start({volleZeile("001")});
        const QString b = Pfade::wabenhofOrdner() + QStringLiteral("/B.wdb");
        if (befehl == 0) {
            QVariantMap inB = volleZeile("001");
            inB.insert("VOLK", "Volk in B");
            QVERIFY(Testumgebung::ergebnisdatei(b, {inB}));
            Testumgebung::registrieren(datei());
        }
        const QString ablage = Pfade::einstellungsOrdner() + QStringLiteral("/Moravo.conf");
        QFile::remove(ablage);
        QVERIFY(QDir().mkpath(ablage));
        const QByteArray summeA = Testumgebung::pruefsumme(datei());
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        Dateidialog::Test::antworteDatei(b);
        antworten({});
        DB::Form().men_Tabelle(befehl)->trigger();
        const QString gesagt = b + QStringLiteral("\r\n") + Texte::sMsgTabelleNurFuerDiesenLauf;
        QCOMPARE(titelDerMeldungen(), QStringList{gesagt});
        QCOMPARE(Datenbank, b);
        const QString nr = befehl == 0 ? QStringLiteral("001") : QStringLiteral("002");
        if (befehl == 0) {
            laden(0);
            QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk in B"));
        } else {
            hg.txt_UNr->setText(nr);
            hg.cbo_Name->setEditText("Maier");
            hg.txt_KNr->setText("7");
            hg.txt_Jahr->setText("2009");
        }
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        hg.men_Datei(0)->trigger();  // File > Neu, Ja
        QCOMPARE(titelDerMeldungen(), QStringList{QStringLiteral("' ") + nr + Texte::sMsgGeaendertWollenAenderungSpeichern});
        QCOMPARE(Datenbank, b);
        QCOMPARE(Testumgebung::gespeicherteZeile(b, nr).value("VOLK").toString(), QStringLiteral("Volk 9"));
        QCOMPARE(Testumgebung::pruefsumme(datei()), summeA);
    }

    // Choosing the open file again in the table menu opens it anew, mending a connection that
    // went wrong (here: one that no longer writes).
    void gleicheDateiNeuGewaehlt()
    {
        HG& hg = start({volleZeile("001")});
        laden(0);
        QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA query_only = ON"));
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        Dateidialog::Test::antworteDatei(datei());
        DB::Form().men_Tabelle(0)->trigger();
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QCOMPARE(titelDerMeldungen().size(), 1);  // the same file: no question about another examination
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value("VOLK").toString(), QStringLiteral("Volk 9"));
    }

    void andereDateiLoeschtGeladeneNr()
    {
        HG& hg = start({volleZeile("001")});
        laden(0);
        const QString andere = Pfade::wabenhofOrdner() + QStringLiteral("/Andere.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(andere, {volleZeile("001")}));
        Datenbank = andere;
        hg.txt_Volk->setText("x");
        Meldung::Test::antworte(Antwort::Ja);
        Meldung::Test::antworte(Antwort::Nein);
        QVERIFY(!UntersuchungSpeichern(false));
        QVERIFY(titelDerMeldungen().contains(QStringLiteral("' 001") + Texte::sMsgAndereUntersuchungErsetzen));
    }

    void fragenDesSpeicherns()
    {
        HG& hg = start({});
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        QVERIFY(UntersuchungSpeichern(false));  // unchanged, file not new: nothing
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        NeueDatenbank = true;
        Meldung::Test::antworte(Antwort::Ja);
        QVERIFY(!UntersuchungSpeichern(true));  // no number, even without questions
        QCOMPARE(Meldung::Test::protokoll().first().text,
                 Texte::sMsgDieUntersuchungKannNicht + QStringLiteral("\r\n") + Texte::sMsgWollenNummerEintragen);
        hg.txt_UNr->setText("001");
        antworten({Antwort::Nein, Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QCOMPARE(Meldung::Test::protokoll().size(), 2);
        QCOMPARE(Meldung::Test::protokoll().last().text,
                 QStringLiteral("' 001") + Texte::sMsgGeaendertWollenAenderungSpeichern);
        const QVariantMap z = Testumgebung::gespeicherteZeile(datei(), "001");
        QCOMPARE(z.value("Z_NAME").toString(), QStringLiteral("?"));
        for (const char* feld : {"Grafik1", "Grafik2", "Grafik3", "Grafik4", "VOLK", "CI", "HI_DV"})
            QCOMPARE(z.value(feld).toString(), QStringLiteral(" "));
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral(" "));
    }

    void zusammenstellung_data()
    {
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("zbnr");
        QTest::addColumn<QString>("ad");
        QTest::newRow("all four") << QStringList{"12", "345", "67", "2009"} << 0 << "12-345-67-2009" << "Drohnen";
        QTest::newRow("queen and year") << QStringList{"", "", "67", "2009"} << 1 << "67-2009" << "Drones";
        QTest::newRow("no queen") << QStringList{"12", "345", "", "2009"} << 2 << " " << QString::fromUtf8("Mâles");
    }

    void zusammenstellung()
    {
        QFETCH(QStringList, kopf);
        QFETCH(int, sprache);
        QFETCH(QString, zbnr);
        QFETCH(QString, ad);
        HG& hg = start({});
        Texte::SprachtabelleFuellen(sprache);
        Steuer::waehle(hg.cbo_A_D, 1);
        Steuer::waehle(hg.opt_Merkmale(0));
        MerkmaleAuswerten();
        hg.txt_UNr->setText("1000MKW2009");
        hg.txt_LV->setText(kopf[0]);
        hg.txt_ZNr->setText(kopf[1]);
        hg.txt_KNr->setText(kopf[2]);
        hg.txt_Jahr->setText(kopf[3]);
        hg.cbo_Name->setEditText(kName40);
        Geaendert = true;
        if (kopf[2].isEmpty())
            antworten({Antwort::Nein, Antwort::Ja});
        else
            antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        const QVariantMap z = Testumgebung::gespeicherteZeile(datei(), "1000MKW2009");
        QCOMPARE(z.value("ZB_NR").toString(), zbnr);
        QCOMPARE(z.value("A_D").toString(), ad);
        QCOMPARE(z.value("Z_NAME").toString(), kName40);
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(z.value("DATUM").toString()).hasMatch());
        QCOMPARE(z.value("MERKMAL").toString(), QStringLiteral("L"));  // an empty bee list
    }

    void platzhalterNummern()
    {
        const QStringList nummern = {"01*", "011", "0%1", "0_1", "0[1"};
        QList<QVariantMap> zeilen;
        for (const QString& n : nummern)
            zeilen << volleZeile(n);
        HG& hg = start(zeilen);
        hg.txt_UNr->setText("01*");
        hg.cbo_Name->setEditText("Maier");
        hg.txt_KNr->setText("7");
        hg.txt_Jahr->setText("2009");
        Untersuchung::GeladeneNrSetzen("01*");
        Geaendert = true;
        Meldung::Test::antworte(Antwort::Ja);
        QVERIFY(UntersuchungSpeichern(false));
        for (const QString& n : nummern)
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), n).value("Z_NAME").toString(),
                     n == "01*" ? QStringLiteral("Maier") : QString::fromUtf8("Müller-Lüdenscheidt"));
    }

    // ---- new examination and its number ---------------------------------------------------------

    void nummer_data()
    {
        const int y = QDate::currentDate().year();
        const QString Y = QString::number(y), V = QString::number(y - 1);
        const QString dY = Y + "-06-15 10:00:00", dV = V + "-06-15 10:00:00";
        QTest::addColumn<Zeilen>("zeilen");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("erwartet");
        Zeilen elf;
        for (int i = 1; i <= 11; ++i)
            elf << qMakePair(QStringLiteral("%1MKW").arg(i, 3, 10, QLatin1Char('0')) + Y, dY);
        QTest::newRow("none") << Zeilen{} << "MKW" << "001MKW" + Y;
        QTest::newRow("eleven") << elf << "MKW" << "012MKW" + Y;
        QTest::newRow("an older number saved this year") << (elf + Zeilen{{"045PQR" + V, dY}}) << "MKW"
                                                         << "046MKW" + Y;
        QTest::newRow("saved last year") << Zeilen{{"050MKW" + Y, dV}} << "MKW" << "001MKW" + Y;
        QTest::newRow("no date") << Zeilen{{"099MKW" + Y, ""}} << "MKW" << "001MKW" + Y;
        QTest::newRow("past 999") << Zeilen{{"999MKW" + Y, dY}} << "MKW" << "1000MKW" + Y;
        QTest::newRow("no abbreviation") << Zeilen{{"012" + Y, dY}} << "" << "013" + Y;
        QTest::newRow("E") << Zeilen{{"012E" + Y, dY}} << "E" << "013E" + Y;
        QTest::newRow("1A") << Zeilen{{"0121A" + Y, dY}} << "1A" << "0131A" + Y;
        QTest::newRow("last year's number") << Zeilen{{"012" + V, dY}} << "" << "013" + Y;
        QTest::newRow("1A last year") << Zeilen{{"0121A" + V, dY}} << "1A" << "0131A" + Y;
    }

    void nummer()
    {
        QFETCH(Zeilen, zeilen);
        QFETCH(QString, kurz);
        QFETCH(QString, erwartet);
        QVERIFY(Testumgebung::ergebnisdatei(datei(), zeilen));
        Testumgebung::registrieren(datei());
        HG& hg = start({});
        Optionen::Form().txt_Kurzzeichen->setText(kurz);
        Optionen::Form().chk_Nummer->setCheckState(Qt::Checked);
        DB::Form();
        QVERIFY(NeueUntersuchung(false));
        QCOMPARE(hg.txt_UNr->text(), erwartet);
    }

    // A stored number whose abbreviation another tool wrote in Windows-1252 counts as that
    // abbreviation's number.
    void nummerIn1252()
    {
        const QString jahr = QString::number(QDate::currentDate().year());
        const QString nr = QString::fromUtf8("0121Ü") + jahr;
        QVERIFY(Testumgebung::ergebnisdatei(datei(), Zeilen{{nr, jahr + "-06-15 10:00:00"}}));
        QVERIFY(Testumgebung::textBytesSetzen(datei(), nr, "U_NR", QByteArray("0121\xDC") + jahr.toLatin1()));
        Testumgebung::registrieren(datei());
        HG& hg = start({});
        Optionen::Form().txt_Kurzzeichen->setText(QString::fromUtf8("1Ü"));
        Optionen::Form().chk_Nummer->setCheckState(Qt::Checked);
        DB::Form();
        QVERIFY(NeueUntersuchung(false));
        QCOMPARE(hg.txt_UNr->text(), QString::fromUtf8("0131Ü") + jahr);
    }

    // Another tool stored an examination's number in Windows-1252: it is loaded, saved, edited in
    // the grid and deleted as the number it reads as, and a new examination saved under that
    // number replaces it; the file never holds the number twice.
    // A field stored in Windows-1252, changed and saved, then typed back as it was and saved
    // again: the second save writes what was typed, as UTF-8, not the bytes the load found.
    // A field that shows nothing and that the user left so keeps what the row stored there
    // (NULL, an empty text, the one blank of a save), however the save writes a blank field.
    void blankesFeldBleibt_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QVariant>("wert");
        QTest::newRow("owner NULL") << "B_NAME" << QVariant();
        QTest::newRow("breeder empty") << "Z_NAME" << QVariant(QString(""));
        QTest::newRow("mating one blank") << "VATER" << QVariant(QString(" "));
        QTest::newRow("colony NULL") << "VOLK" << QVariant();
        QTest::newRow("picture NULL") << "Grafik3" << QVariant();
    }

    void blankesFeldBleibt()
    {
        QFETCH(QString, spalte);
        QFETCH(QVariant, wert);
        QVariantMap z = volleZeile("001");
        z.insert(spalte, wert);
        HG& hg = start({z});
        laden(0);
        const Testumgebung::Rohwert vorher = Testumgebung::rohwert(datei(), "001", spalte);
        QCOMPARE(vorher.typ, QString(wert.isNull() ? "null" : "text"));
        const QString geaendert = spalte == "VOLK" ? "B_NAME" : "VOLK";
        for (int mal = 0; mal < 2; ++mal) {  // the second save after the first put its blanks into the fields
            const QString neu = QStringLiteral("anders %1").arg(mal);
            Steuer::setzeText(spalte == "VOLK" ? static_cast<QWidget*>(hg.cbo_Besitzer) : hg.txt_Volk, neu);
            if (spalte == "Z_NAME")
                antworten({Antwort::Nein, Antwort::Ja});  // no to the missing breeder, yes to the save
            else
                antworten({Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
            QCOMPARE(Testumgebung::rohwert(datei(), "001", geaendert).bytes, neu.toUtf8());
            QCOMPARE(Testumgebung::rohwert(datei(), "001", spalte), vorher);
        }
    }

    void fremdeKodierungZurueckGeaendert()
    {
        HG& hg = start({volleZeile("001")});
        QVERIFY(Testumgebung::textBytesSetzen(datei(), "001", "VATER", QByteArray("M\xFCller")));
        laden(0);
        QCOMPARE(hg.cbo_Begattung->currentText(), QString::fromUtf8("Müller"));
        for (const QString& vater : {QStringLiteral("Meier"), QString::fromUtf8("Müller")}) {
            Steuer::setzeText(hg.cbo_Begattung, vater);
            antworten({Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
            QCOMPARE(Testumgebung::rohwert(datei(), "001", "VATER").bytes, vater.toUtf8());
        }
    }

    // Fields longer than Qt's line edits hold by default (32,767 characters): the load shows them
    // whole, and a save after a change elsewhere writes each back as it was stored, under its own
    // number. A letter typed at the end of such a field changes only that letter.
    void langeFelder_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("tippen");  // a letter typed at its end, else the colony or owner changed
        QTest::newRow("owner") << "B_NAME" << false;
        QTest::newRow("breeder") << "Z_NAME" << false;
        QTest::newRow("mating") << "VATER" << false;
        QTest::newRow("colony") << "VOLK" << false;
        QTest::newRow("queen number") << "ZB_NR" << false;
        QTest::newRow("number") << "U_NR" << false;
        QTest::newRow("owner, a letter typed") << "B_NAME" << true;
        QTest::newRow("colony, a letter typed") << "VOLK" << true;
    }

    void langeFelder()
    {
        QFETCH(QString, feld);
        QFETCH(bool, tippen);
        const QString lang = QString(39996, QChar(u'ä')) + QStringLiteral("Ende");
        const QString wert = feld == "ZB_NR" ? QStringLiteral("12-345-") + lang + QStringLiteral("-2009") : lang;
        const QString nr = feld == "U_NR" ? wert : QStringLiteral("001");
        QVariantMap z = volleZeile(nr);
        z.insert(feld, wert);
        HG& hg = start({z});
        laden(0);
        const QMap<QString, QLineEdit*> felder = {
            {"B_NAME", hg.cbo_Besitzer->lineEdit()}, {"Z_NAME", hg.cbo_Name->lineEdit()},
            {"VATER", hg.cbo_Begattung->lineEdit()}, {"VOLK", hg.txt_Volk},
            {"ZB_NR", hg.txt_KNr},                  {"U_NR", hg.txt_UNr}};
        QLineEdit* editor = felder[feld];
        QCOMPARE(editor->text().size(), (feld == "ZB_NR" ? lang : wert).size());
        QVERIFY(!Geaendert);
        const Testumgebung::Rohwert vorher = Testumgebung::rohwert(datei(), nr, feld);
        QCOMPARE(vorher.bytes, wert.toUtf8());
        if (tippen) {
            editor->end(false);
            QTest::keyClick(editor, Qt::Key_X);
        } else if (feld == "VOLK") {
            Steuer::setzeText(hg.cbo_Besitzer, QStringLiteral("Huber"));
        } else {
            Steuer::setzeText(hg.txt_Volk, QStringLiteral("Volk 9"));
        }
        QVERIFY(Geaendert);
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QCOMPARE(Testumgebung::gespeicherteNummern(datei()), QStringList{nr});
        if (tippen)
            QCOMPARE(Testumgebung::rohwert(datei(), nr, feld).bytes, (wert + QLatin1Char('x')).toUtf8());
        else
            QCOMPARE(Testumgebung::rohwert(datei(), nr, feld), vorher);
    }

    // A number longer than the number field holds is not loaded: it would be shown cut and saved
    // under the cut number. The main window keeps its examination, the file its bytes.
    void nummerLaengerAlsDasFeld()
    {
        const QString nr = QStringLiteral("001ABC2026");
        HG& hg = start({volleZeile(nr)});
        hg.txt_UNr->setText(QStringLiteral("007"));
        hg.txt_UNr->setMaxLength(int(nr.size()) - 1);
        Geaendert = false;
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        antworten({});
        laden(0);
        QCOMPARE(titelDerMeldungen(), QStringList{QStringLiteral("' ") + nr + QChar(0x2026) + Texte::sMsgKannNichtGeladenWerden
                                                  + QStringLiteral("\r\n") + Texte::sMsgNummerZuLang});
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("007"));
        QVERIFY(Untersuchung::GeladeneNr().isEmpty());
        QVERIFY(DB::Geladen());
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
    }

    void nummerIn1252Bearbeiten_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("bleibtIn1252");  // the number keeps its stored bytes
        QTest::newRow("load and save") << "laden" << true;
        QTest::newRow("grid edit") << "gitter" << true;
        QTest::newRow("grid delete") << "loeschen" << false;
        QTest::newRow("new examination under that number") << "neu" << false;
    }

    void nummerIn1252Bearbeiten()
    {
        QFETCH(QString, weg);
        QFETCH(bool, bleibtIn1252);
        const QString nr = QString::fromUtf8("001MÜ2026");
        const QByteArray roh("001M\xDC" "2026");
        HG& hg = start({volleZeile(nr), volleZeile("002")});
        QVERIFY(Testumgebung::textBytesSetzen(datei(), nr, "U_NR", roh));
        const QString neu = QStringLiteral("Becker");  // typed into the grid's editor too
        DB& db = DB::Form();
        QCOMPARE(db.Data1->wert(zeileMitNummer(nr), 0), nr);
        Meldung::Test::ein();
        if (weg == "laden") {
            laden(zeileMitNummer(nr));
            QCOMPARE(hg.txt_UNr->text(), nr);
            QCOMPARE(hg.cbo_Besitzer->currentText(), kName40);
            Steuer::setzeText(hg.cbo_Besitzer, neu);
            antworten({Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
        } else if (weg == "gitter") {
            imGitterBearbeiten(nr, int(DB::Gitterspalten().indexOf("B_NAME")), neu);
        } else if (weg == "loeschen") {
            imGitterLoeschen(nr);
        } else {
            QVERIFY(NeueUntersuchung(false));
            hg.txt_UNr->setText(nr);
            hg.cbo_Besitzer->setEditText(neu);
            hg.cbo_Name->setEditText("Maier");
            hg.txt_KNr->setText("7");
            hg.txt_Jahr->setText("2009");
            antworten({Antwort::Ja, Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
        }
        for (const QString& t : titelDerMeldungen())
            QVERIFY2(!t.contains(Texte::sMsgNichtMehrInTabelle), qPrintable(t));

        // Every stored number as its bytes, with its owner.
        QMap<QByteArray, QString> gespeichert;
        {
            QSqlDatabase v = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pruefen1252"));
            v.setDatabaseName(datei());
            QVERIFY(v.open());
            QSqlQuery q(v);
            QVERIFY(q.exec(QStringLiteral("SELECT CAST(U_NR AS BLOB), B_NAME FROM Ergebnisse")));
            while (q.next())
                gespeichert.insert(q.value(0).toByteArray(), q.value(1).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pruefen1252"));
        QMap<QByteArray, QString> erwartet = {{"002", kName40}};
        if (weg != "loeschen")
            erwartet.insert(bleibtIn1252 ? roh : nr.toUtf8(), neu);
        QCOMPARE(gespeichert, erwartet);
    }

    // Another tool stored two numbers that read alike (Windows-1252 text and a BLOB of the UTF-8
    // bytes): they show as two rows, and an edit or a Delete in the grid acts on its own row only.
    // A new examination saved under the number they read as replaces neither: a message says so.
    void gleichGeleseneNummern_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("grid edit") << "bearbeiten";
        QTest::newRow("grid delete") << "loeschen";
        QTest::newRow("new examination under that number") << "neu";
    }

    void gleichGeleseneNummern()
    {
        QFETCH(QString, weg);
        const QString nr = QString::fromUtf8("001MÜ2026");
        start({volleZeile(nr), volleZeile("002")});
        QVERIFY(Testumgebung::textBytesSetzen(datei(), nr, "U_NR", QByteArray("001M\xDC" "2026")));
        QVERIFY(Testumgebung::sqlAusfuehren(
            datei(), {"UPDATE Ergebnisse SET U_NR = CAST(X'3030314DC39C32303236' AS BLOB), B_NAME = 'Blob'"
                      " WHERE U_NR = '002'"}));
        DB& db = DB::Form();
        db.Auf_Tabellenende();
        QCOMPARE(db.Data1->rowCount(), 2);
        QCOMPARE(db.Data1->wert(0, 0), nr);
        QCOMPARE(db.Data1->wert(1, 0), nr);
        Meldung::Test::ein();
        QMap<QString, QStringList> erwartet = zeilenRoh();
        if (weg == "loeschen") {
            imGitterLoeschen(1);
            erwartet.remove("blob:3030314DC39C32303236");
        } else if (weg == "bearbeiten") {
            imGitterBearbeiten(1, int(DB::Gitterspalten().indexOf("B_NAME")), "Becker");
            erwartet["blob:3030314DC39C32303236"][0] = "Becker";
        } else {
            HG& hg = HG::Form();
            QVERIFY(NeueUntersuchung(false));
            hg.txt_UNr->setText(nr);
            hg.cbo_Name->setEditText("Maier");
            hg.txt_KNr->setText("7");
            hg.txt_Jahr->setText("2009");
            antworten({Antwort::Ja});
            QVERIFY(!UntersuchungSpeichern(false));
            QCOMPARE(titelDerMeldungen().last(),
                     Texte::sMsgSpeichernNichtMoeglich + "\r\n' " + nr + Texte::sMsgNummerMehrdeutig);
            QVERIFY(Geaendert);
        }
        QCOMPARE(zeilenRoh(), erwartet);
    }

    // Another tool stored numbers as numbers (its key declared without a type). A new examination
    // typed as the grid shows such a number is that row: the question, then the row replaced. A
    // text that only its value equals is another number; two rows that read as it, none equal, are
    // replaced by neither, and a message says so.
    void zahlAlsNummer_data()
    {
        QTest::addColumn<QStringList>("gespeichert");  // the stored numbers, as SQL literals
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ausgang");  // "ersetzt", "neu", "mehrdeutig"
        QTest::newRow("integer 5") << QStringList{"5"} << "5" << "ersetzt";
        QTest::newRow("real 5.5") << QStringList{"5.5"} << "5.5" << "ersetzt";
        QTest::newRow("real 5.0, shown as 5") << QStringList{"5.0"} << "5" << "ersetzt";
        QTest::newRow("integer 5, typed 5.0") << QStringList{"5"} << "5.0" << "neu";
        QTest::newRow("integer 5 and a BLOB 5") << QStringList{"5", "X'35'"} << "5" << "mehrdeutig";
    }

    void zahlAlsNummer()
    {
        QFETCH(QStringList, gespeichert);
        QFETCH(QString, getippt);
        QFETCH(QString, ausgang);
        QList<QVariantMap> zeilen = {volleZeile("002")};
        for (int i = 0; i < gespeichert.size(); ++i)
            zeilen << volleZeile(QStringLiteral("Z%1").arg(i));
        start(zeilen);
        QVERIFY(Testumgebung::tabelleUmbauen(datei(), "U_NR TEXT(10) NOT NULL=>U_NR NOT NULL"));
        for (int i = 0; i < gespeichert.size(); ++i)
            QVERIFY(Testumgebung::sqlAusfuehren(
                datei(), {QStringLiteral("UPDATE Ergebnisse SET U_NR = %1 WHERE U_NR = 'Z%2'").arg(gespeichert[i]).arg(i)}));
        const QMap<QString, QStringList> vorher = zeilenRoh();
        DB& db = DB::Form();
        int gezeigt = 0;
        for (int r = 0; r < db.Data1->rowCount(); ++r)
            gezeigt += db.Data1->wert(r, 0) == getippt ? 1 : 0;
        QCOMPARE(gezeigt, ausgang == "neu" ? 0 : int(gespeichert.size()));
        HG& hg = HG::Form();
        QVERIFY(NeueUntersuchung(false));
        hg.txt_UNr->setText(getippt);
        hg.cbo_Name->setEditText("Maier");
        hg.txt_KNr->setText("7");
        hg.txt_Jahr->setText("2009");
        antworten({Antwort::Ja, Antwort::Ja});
        QCOMPARE(UntersuchungSpeichern(false), ausgang != "mehrdeutig");
        QStringList meldungen = {"' " + getippt + Texte::sMsgGeaendertWollenAenderungSpeichern};
        QMap<QString, QStringList> erwartet = vorher;
        if (ausgang == "mehrdeutig") {
            meldungen << Texte::sMsgSpeichernNichtMoeglich + "\r\n' " + getippt + Texte::sMsgNummerMehrdeutig;
            QVERIFY(Geaendert);
        } else {
            if (ausgang == "ersetzt") {
                meldungen << "' " + getippt + Texte::sMsgAndereUntersuchungErsetzen;
                erwartet.remove(QString::fromLatin1(gespeichert[0].contains('.') ? "real:" : "integer:")
                                + QString::fromLatin1(gespeichert[0].toLatin1().toHex().toUpper()));
            }
            erwartet.insert("text:" + QString::fromLatin1(getippt.toLatin1().toHex().toUpper()), {});
        }
        QCOMPARE(titelDerMeldungen(), meldungen);
        QCOMPARE(zeilenRoh().keys(), erwartet.keys());
    }

    // Two rows whose numbers read alike, in both orders of insertion, and an ASCII number stored
    // as a BLOB: each row of the grid loads, edits, deletes and saves its own stored row, and
    // every other row keeps its bytes.
    void eigeneZeile_data()
    {
        QTest::addColumn<bool>("utf8Zuerst");
        QTest::addColumn<QString>("besitzer");  // the row acted on, by its owner
        QTest::addColumn<QString>("aktion");
        for (const bool utf8Zuerst : {true, false})
            for (const char* besitzer : {"UTF8-Zeile", "Zeile1252"})
                for (const char* aktion : {"loeschen", "bearbeiten", "laden", "speichern"})
                    QTest::addRow("%s first, %s, %s", utf8Zuerst ? "UTF-8" : "1252", besitzer, aktion)
                        << utf8Zuerst << besitzer << aktion;
        for (const char* aktion : {"loeschen", "bearbeiten", "laden", "speichern"})
            QTest::addRow("ASCII BLOB, %s", aktion) << true << "Blob-Zeile" << aktion;
    }

    void eigeneZeile()
    {
        QFETCH(bool, utf8Zuerst);
        QFETCH(QString, besitzer);
        QFETCH(QString, aktion);
        HG& hg = start({volleZeile("002")});
        zwillingeAnlegen(utf8Zuerst);
        const int zeile = zeileMitBesitzer(besitzer);
        QVERIFY(zeile >= 0);
        QMap<QString, QStringList> erwartet = zeilenRoh();
        QCOMPARE(erwartet.size(), 4);
        const QString schluessel = rohSchluessel(erwartet, besitzer);
        antworten({});
        if (aktion == "loeschen") {
            imGitterLoeschen(zeile);
            erwartet.remove(schluessel);
        } else if (aktion == "bearbeiten") {
            imGitterBearbeiten(zeile, int(DB::Gitterspalten().indexOf("B_NAME")), "Neu");
            erwartet[schluessel][0] = "Neu";
        } else {
            laden(zeile);
            QCOMPARE(hg.cbo_Besitzer->currentText(), besitzer);
        }
        if (aktion == "speichern") {
            hg.txt_Volk->setText("Volk 9");
            antworten({Antwort::Ja});
            QVERIFY(UntersuchungSpeichern(false));
            QCOMPARE(titelDerMeldungen().size(), 1);  // the save's question, none about another examination
            erwartet[schluessel][1] = "Volk 9";
        } else if (aktion != "loeschen") {
            QVERIFY2(titelDerMeldungen().isEmpty(), qPrintable(titelDerMeldungen().join('|')));
        }
        QCOMPARE(zeilenRoh(), erwartet);
    }

    // Fields another tool left NULL, untouched in a save of the Windows-1252 twin of a number: they
    // stay NULL in that row, its key keeps its bytes, and every other row keeps every byte.
    void zwillingBehaeltNull()
    {
        QVariantMap z = volleZeile("002");
        z.insert("VATER", QVariant());
        z.insert("Grafik4", QVariant());
        HG& hg = start({z});
        zwillingeAnlegen(true);
        const QMap<QString, QStringList> vorher = zeilenRoh(ErgebnisSpalten());
        const QString schluessel = rohSchluessel(vorher, "Zeile1252");
        laden(zeileMitBesitzer("Zeile1252"));
        hg.txt_Volk->setText("Volk 9");
        antworten({Antwort::Ja});
        QVERIFY(UntersuchungSpeichern(false));
        QMap<QString, QStringList> nachher = zeilenRoh(ErgebnisSpalten());
        QCOMPARE(nachher.keys(), vorher.keys());
        const QStringList gespeichert = nachher.take(schluessel);
        QCOMPARE(gespeichert.value(1), QStringLiteral("Volk 9"));
        for (const char* spalte : {"VATER", "Grafik4"})
            QCOMPARE(gespeichert.value(2 + int(ErgebnisSpalten().indexOf(spalte))), QStringLiteral("null:"));
        for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
            QCOMPARE(it.value(), vorher.value(it.key()));
    }

    // A changed examination, and Öffnen on the second of two rows whose numbers read alike, Yes to
    // the save: that row's examination is loaded.
    void zwillingNachDemSpeichernGeladen()
    {
        HG& hg = start({volleZeile("002")});
        zwillingeAnlegen(true);
        laden(zeileMitNummer("002"));
        hg.txt_Volk->setText("Volk 9");
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        antworten({Antwort::Ja});
        laden(zeileMitBesitzer("Zeile1252"));
        QCOMPARE(hg.cbo_Besitzer->currentText(), QStringLiteral("Zeile1252"));
        QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("VOLK").toString(), QStringLiteral("Volk 9"));
    }

    // The file's own rules (another tool's triggers and conflict clauses) that would make a save
    // lose an examination: the save is rolled back, the file's
    // bytes stay, one message says that the results file did not take the change, and the
    // examination stays unsaved. An archiving trigger and a colony column declared INTEGER save
    // as they always did.
    void fremdeRegeln_data()
    {
        QTest::addColumn<QString>("schema");    // the CREATE TABLE changed: "alt=>neu", "+clause" put in, "++clause" after it
        QTest::addColumn<QStringList>("saetze"); // run on the file before the load
        QTest::addColumn<QString>("kopfNr");    // the queen number typed, "" for none
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("RAISE(IGNORE) on insert")
            << "" << QStringList{"CREATE TRIGGER t BEFORE INSERT ON Ergebnisse BEGIN SELECT RAISE(IGNORE); END"}
            << "" << false;
        QTest::newRow("UNIQUE ON CONFLICT REPLACE")
            << "+, UNIQUE(ZB_NR) ON CONFLICT REPLACE" << QStringList() << "68" << false;
        QTest::newRow("UNIQUE ON CONFLICT IGNORE")
            << "+, UNIQUE(ZB_NR) ON CONFLICT IGNORE" << QStringList() << "68" << false;
        QTest::newRow("cascading AFTER DELETE")
            << "" << QStringList{"UPDATE Ergebnisse SET ZB_NR = '12-345-67-2009'",
                                 "CREATE TRIGGER t AFTER DELETE ON Ergebnisse BEGIN"
                                 " DELETE FROM Ergebnisse WHERE ZB_NR = OLD.ZB_NR; END"} << "" << false;
        QTest::newRow("archiving trigger")
            << "" << QStringList{"CREATE TABLE Archiv(nr, volk)",
                                 "CREATE TRIGGER t AFTER DELETE ON Ergebnisse BEGIN"
                                 " INSERT INTO Archiv VALUES (OLD.U_NR, OLD.VOLK); END"} << "" << true;
        QTest::newRow("WITHOUT ROWID") << "++ WITHOUT ROWID" << QStringList() << "" << true;
        QTest::newRow("colony declared INTEGER")
            << "VOLK TEXT(30) COLLATE NOCASE=>VOLK INTEGER" << QStringList() << "" << true;
    }

    void fremdeRegeln()
    {
        QFETCH(QString, schema);
        QFETCH(QStringList, saetze);
        QFETCH(QString, kopfNr);
        QFETCH(bool, gespeichert);
        QVariantMap zweite = volleZeile("002");
        zweite.insert("ZB_NR", "12-345-68-2009");
        HG& hg = start({volleZeile("001"), zweite});
        if (!schema.isEmpty())
            QVERIFY(Testumgebung::tabelleUmbauen(datei(), schema));
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), saetze));
        laden(zeileMitNummer("001"));
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("001"));
        hg.txt_Volk->setText("12");
        if (!kopfNr.isEmpty())
            hg.txt_KNr->setText(kopfNr);
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        antworten({Antwort::Ja});
        QCOMPARE(UntersuchungSpeichern(false), gespeichert);
        if (gespeichert) {
            QCOMPARE(titelDerMeldungen().size(), 1);
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value("VOLK").toString(), QStringLiteral("12"));
            QCOMPARE(Testumgebung::gespeicherteNummern(datei()).size(), 2);
            antworten({Antwort::Ja});
            hg.txt_Volk->setText("13");
            QVERIFY(UntersuchungSpeichern(false));  // saved again into the same row
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "001").value("VOLK").toString(), QStringLiteral("13"));
            return;
        }
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QCOMPARE(titelDerMeldungen(), (QStringList{QStringLiteral("' 001") + Texte::sMsgGeaendertWollenAenderungSpeichern,
                                                   Texte::sMsgSpeichernNichtMoeglich + "\r\n"
                                                       + Texte::sMsgNichtUebernommen}));
        QVERIFY(Geaendert);
    }


    // A column another program declared as a number keeps a typed text only when it reads back as
    // exactly that text: "12" does, "12.10", "007" and "1e3" do not, nor 23 digits in a column
    // declared REAL, nor a new number "0010" where U_NR is declared NUMERIC. A refused save leaves
    // the file's bytes as they were and one message names the field and what the file made of the
    // text. Fields the user did not change (a mating in Windows-1252, a date another tool stored as
    // a number) keep their stored values and never refuse a save.
    void alsTextGelesen_data()
    {
        QTest::addColumn<QString>("schema");  // the CREATE TABLE changed: "alt=>neu"
        QTest::addColumn<QString>("feld");    // the slot that names the field changed
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wird");    // what the file makes of the text; "" when it keeps it
        const QString numerisch = "VOLK TEXT(30) COLLATE NOCASE=>VOLK NUMERIC";
        QTest::newRow("NUMERIC, 12") << numerisch << "sVolk" << "12" << "";
        QTest::newRow("NUMERIC, 12.10") << numerisch << "sVolk" << "12.10" << "12.1";
        QTest::newRow("NUMERIC, 007") << numerisch << "sVolk" << "007" << "7";
        QTest::newRow("NUMERIC, 1e3") << numerisch << "sVolk" << "1e3" << "1000";
        QTest::newRow("INTEGER, 12") << "VOLK TEXT(30) COLLATE NOCASE=>VOLK INTEGER" << "sVolk" << "12" << "";
        QTest::newRow("REAL, 23 digits") << "Z_NAME TEXT(30) COLLATE NOCASE=>Z_NAME REAL" << "sZuechter"
                                         << "12345678901234567890123" << "1.2345678901234568e+22";
        QTest::newRow("U_NR NUMERIC, 0010")
            << "U_NR TEXT(10) NOT NULL COLLATE NOCASE=>U_NR NUMERIC NOT NULL COLLATE NOCASE"
            << "sNummerDerUntersuchung" << "0010" << "10";
        QTest::newRow("date stored as a number, colony changed") << "DATUM DATETIME=>DATUM REAL" << "sVolk"
                                                                 << "Volk 9" << "";
    }

    void alsTextGelesen()
    {
        QFETCH(QString, schema);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, wird);
        HG& hg = start({volleZeile("001")});
        QVERIFY(Testumgebung::tabelleUmbauen(datei(), schema));
        const QString nr = Testumgebung::gespeicherteNummern(datei()).value(0);
        const QByteArray muller("M\xFC" "ller");
        QVERIFY(Testumgebung::textBytesSetzen(datei(), nr, "VATER", muller));
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"UPDATE Ergebnisse SET DATUM = 2454903.1 WHERE 'REAL' ="
                                                      " (SELECT type FROM pragma_table_info('Ergebnisse')"
                                                      " WHERE name = 'DATUM')"}));
        if (schema.startsWith("DATUM"))
            QCOMPARE(Testumgebung::rohwert(datei(), nr, "DATUM").typ, QStringLiteral("real"));
        laden(0);
        QCOMPARE(hg.cbo_Begattung->currentText(), QString::fromUtf8("Müller"));
        const QMap<QString, QLineEdit*> felder = {{"sVolk", hg.txt_Volk}, {"sNummerDerUntersuchung", hg.txt_UNr}};
        if (feld == "sZuechter")
            hg.cbo_Name->setEditText(text);
        else
            felder.value(feld)->setText(text);
        const QString nachher = feld == "sNummerDerUntersuchung" ? text : nr;
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        antworten({Antwort::Ja});
        QCOMPARE(UntersuchungSpeichern(false), wird.isEmpty());
        QStringList meldungen = {"' " + nachher + Texte::sMsgGeaendertWollenAenderungSpeichern};
        if (wird.isEmpty()) {
            QCOMPARE(titelDerMeldungen(), meldungen);
            const QString spalte = feld == "sVolk" ? "VOLK" : "Z_NAME";
            QCOMPARE(GespeicherterText(Testumgebung::gespeicherteZeile(datei(), nachher).value(spalte)), text);
            QCOMPARE(Testumgebung::rohwert(datei(), nachher, "VATER").bytes, muller);
            return;
        }
        QString grund = Texte::sMsgAlsZahlGespeichert.arg(Texte::TextIn(0, feld), text, wird);
        if (feld == "sNummerDerUntersuchung")
            grund += "\r\n" + Texte::sMsgNummernAlsZahlen;
        meldungen << Texte::sMsgSpeichernNichtMoeglich + "\r\n" + grund;
        QCOMPARE(titelDerMeldungen(), meldungen);
        QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
        QVERIFY(Geaendert);
    }

    // Rows whose keys are alike, as another tool may leave them (U_NR NULL in two rows): each line
    // of the grid loads its own row.
    void gleicheSchluesselLaden_data()
    {
        QTest::addColumn<QString>("besitzer");
        QTest::newRow("first row") << "Zwei";
        QTest::newRow("second row") << "Drei";
    }

    void gleicheSchluesselLaden()
    {
        QFETCH(QString, besitzer);
        QVariantMap zwei = volleZeile("002");
        zwei.insert("B_NAME", "Zwei");
        QVariantMap drei = volleZeile("003");
        drei.insert("B_NAME", "Drei");
        HG& hg = start({volleZeile("001"), zwei, drei});
        QVERIFY(Testumgebung::tabelleUmbauen(datei(), "U_NR TEXT(10) NOT NULL COLLATE NOCASE=>U_NR TEXT(10) COLLATE NOCASE"));
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {"UPDATE Ergebnisse SET U_NR = NULL WHERE U_NR IN ('002', '003')"}));
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        antworten({});
        laden(zeileMitBesitzer(besitzer));
        QCOMPARE(hg.cbo_Besitzer->currentText(), besitzer);
        QCOMPARE(titelDerMeldungen(), QStringList());
    }

    void nummerAus_data()
    {
        QTest::addColumn<int>("zustand");
        QTest::newRow("off") << int(Qt::Unchecked);
        QTest::newRow("greyed") << int(Qt::PartiallyChecked);
    }

    void nummerAus()
    {
        QFETCH(int, zustand);
        HG& hg = start({});
        Optionen::Form().chk_Nummer->setTristate(true);
        Optionen::Form().chk_Nummer->setCheckState(Qt::CheckState(zustand));
        QVERIFY(NeueUntersuchung(false));
        QCOMPARE(hg.txt_UNr->text(), QString());
    }

    void nummerOhneDatei()
    {
        HG& hg = start({});
        Testumgebung::registrieren(datei() + ".fehlt");
        Optionen::Form().txt_Kurzzeichen->setText("MKW");
        Optionen::Form().chk_Nummer->setCheckState(Qt::Checked);
        ErgebnisdateiSchliessen();
        Datenbank = datei() + ".fehlt";
        QVERIFY(NeueUntersuchung(false));
        QCOMPARE(hg.txt_UNr->text(), "001MKW" + QString::number(QDate::currentDate().year()));
    }

    // The file's own indexes and CHECK constraints that compare with LIKE are written, and checked
    // by any other program, with SQLite's LIKE, which folds A-Z only: a save and a grid edit of
    // the breeder "Ärger" keep them as SQLite reads them. Afterwards PRAGMA integrity_check on a
    // plain connection finds the file sound and no two rows the unique index holds share a queen
    // number; a refused change writes nothing.
    void eigeneRegelnMitLike_data()
    {
        QTest::addColumn<QString>("schema");     // the CREATE TABLE changed as tabelleUmbauen takes it, or ""
        QTest::addColumn<QString>("satz");       // run on the file before the load
        QTest::addColumn<bool>("imGitter");      // edited in the grid, else saved from the main window
        QTest::addColumn<bool>("gespeichert");
        for (bool imGitter : {false, true}) {
            const QString weg = imGitter ? QStringLiteral(", grid") : QStringLiteral(", save");
            QTest::newRow(qPrintable("partial index" + weg))
                << "" << "CREATE INDEX pi ON Ergebnisse(Z_NAME) WHERE Z_NAME LIKE 'ä%'" << imGitter << true;
            QTest::newRow(qPrintable("unique partial index" + weg))
                << "" << "CREATE UNIQUE INDEX pu ON Ergebnisse(ZB_NR) WHERE Z_NAME NOT LIKE 'ä%'" << imGitter
                << false;
            QTest::newRow(qPrintable("CHECK with LIKE" + weg))
                << "+, CHECK (Z_NAME NOT LIKE '%rger' OR Z_NAME LIKE 'ä%')" << "" << imGitter << false;
        }
    }

    void eigeneRegelnMitLike()
    {
        QFETCH(QString, schema);
        QFETCH(QString, satz);
        QFETCH(bool, imGitter);
        QFETCH(bool, gespeichert);
        // 002 shares the queen number of 001; its breeder, in small letters, keeps it out of the
        // unique index.
        QVariantMap zweite = volleZeile("002");
        zweite.insert("Z_NAME", QString::fromUtf8("ärger"));
        HG& hg = start({volleZeile("001"), zweite});
        if (!schema.isEmpty())
            QVERIFY(Testumgebung::tabelleUmbauen(datei(), schema));
        if (!satz.isEmpty())
            QVERIFY(Testumgebung::sqlAusfuehren(datei(), {satz}));
        const QByteArray summe = Testumgebung::pruefsumme(datei());
        const QString aerger = QString::fromUtf8("Ärger");
        if (imGitter) {
            DB::Form();
            imGitterBearbeiten(QStringLiteral("002"), 2, aerger);
        } else {
            laden(zeileMitNummer("002"));
            QCOMPARE(hg.txt_UNr->text(), QStringLiteral("002"));
            hg.cbo_Name->setEditText(aerger);
            antworten({Antwort::Ja});
            UntersuchungSpeichern(false);
        }
        QString befund;
        qint64 doppelt = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("eigeneRegeln"));
            db.setDatabaseName(datei());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            befund = q.value(0).toString();
            QVERIFY(q.exec(QString::fromUtf8("SELECT COUNT(*) FROM (SELECT ZB_NR FROM Ergebnisse WHERE Z_NAME NOT LIKE "
                                             "'ä%' GROUP BY ZB_NR HAVING COUNT(*) > 1)"))
                    && q.next());
            doppelt = q.value(0).toLongLong();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("eigeneRegeln"));
        QCOMPARE(befund, QStringLiteral("ok"));
        if (satz.contains(QStringLiteral("UNIQUE")))
            QCOMPARE(doppelt, 0);
        if (gespeichert)
            QCOMPARE(Testumgebung::gespeicherteZeile(datei(), "002").value("Z_NAME").toString(), aerger);
        else
            QCOMPARE(Testumgebung::pruefsumme(datei()), summe);
    }

    void zustandNachNeu()
    {
        HG& hg = start({volleZeile("012MKW2009")});
        Optionen::Form().txt_Bearbeiter(0)->setText("Ich");
        Optionen::Form().chk_Nummer->setCheckState(Qt::Unchecked);
        laden(0);
        BildDatei = "/x.bmp";
        FluegelX[1] = 10;
        const int kaste = hg.cbo_A_D->currentIndex();
        const int rasse = hg.cbo_Rasse->currentIndex();
        QVERIFY(NeueUntersuchung(false));
        for (QLineEdit* e : {hg.txt_UNr, hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr, hg.txt_Volk,
                             hg.txt_ErgebnisPanzer, hg.txt_ErgebnisHaar, hg.txt_ErgebnisFilz})
            QCOMPARE(e->text(), QString());
        QCOMPARE(hg.txt_Ergebnis->text(), QString());
        for (int i = 0; i <= 2; ++i)
            QCOMPARE(hg.Liste(i)->count(), 0);
        QCOMPARE(AnzahlBienen, 0);
        QCOMPARE(hg.cbo_A_D->currentIndex(), kaste);
        QCOMPARE(hg.cbo_Rasse->currentIndex(), rasse);
        QCOMPARE(FluegelX[1], -1000.0f);
        QCOMPARE(BildDatei, QString());
        QVERIFY(!Geaendert);
        QCOMPARE(hg.cbo_Name->count(), 2);  // the stored breeder and the own name
        QVERIFY(!DB::Geladen());
        QCOMPARE(Untersuchung::GeladeneNr(), QString());
    }

    void neuAbgebrochen()
    {
        HG& hg = start({volleZeile("012MKW2009")});
        laden(0);
        hg.txt_Volk->setText("geändert");
        Meldung::Test::antworte(Antwort::Abbrechen);
        QVERIFY(!NeueUntersuchung(true));
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("012MKW2009"));
        QCOMPARE(hg.Liste(0)->count(), 4);
    }

    void neuBeiImport()
    {
        HG& hg = start({});
        Optionen::Form().chk_Nummer->setCheckState(Qt::Checked);
        hg.txt_LV->setText("12");
        MerkmaleNurErgebnis = true;
        Geaendert = false;
        QVERIFY(NeueUntersuchung(false));
        QCOMPARE(hg.txt_UNr->text(), QString());
        QVERIFY(Geaendert);
    }

    // ---- name lists -----------------------------------------------------------------------------

    void namenslisten_data()
    {
        QTest::addColumn<QStringList>("namen");   // newest last
        QTest::addColumn<QString>("eigener");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("Maier, ?, Maier") << QStringList{"Maier", "?", "Maier"} << "Ich" << QStringList{"Maier", "Ich"};
        QTest::newRow("seven") << QStringList{"A", "B", "C", "D", "E", "F", "G", "H"} << "Ich"
                               << QStringList{"H", "G", "F", "E", "D", "C", "B", "Ich"};
        QTest::newRow("own listed") << QStringList{"Ich", "X"} << "Ich" << QStringList{"X", "Ich"};
        QTest::newRow("no own") << QStringList{"X"} << "" << QStringList{"X"};
        QTest::newRow("case") << QStringList{"Maier", "maier"} << "" << QStringList{"maier", "Maier"};
        QTest::newRow("NULL, empty, blank") << QStringList{"<NULL>", "", " "} << "" << QStringList{" "};
        QTest::newRow("empty table") << QStringList{} << "Ich" << QStringList{"Ich"};
    }

    void namenslisten()
    {
        QFETCH(QStringList, namen);
        QFETCH(QString, eigener);
        QFETCH(QStringList, liste);
        QList<QVariantMap> zeilen;
        for (int i = 0; i < namen.size(); ++i)
            zeilen << zeile(QString::number(i), {{"Z_NAME", namen[i] == "<NULL>" ? QVariant() : QVariant(namen[i])},
                                                  {"DATUM", QStringLiteral("2009-01-%1 00:00:00").arg(i + 1, 2, 10, QChar('0'))}});
        HG& hg = start(zeilen);
        Optionen::Form().txt_Bearbeiter(0)->setText(eigener);
        hg.cbo_Name->setEditText("Huber");
        Geaendert = false;
        Naht::aufzeichnen(true);
        DB::Form();
        NamenslistenFuellen();
        QStringList gelesen;
        for (int i = 0; i < hg.cbo_Name->count(); ++i)
            gelesen << hg.cbo_Name->itemText(i);
        QCOMPARE(gelesen, liste);
        QCOMPARE(hg.cbo_Name->currentText(), QStringLiteral("Huber"));
        QVERIFY(!Geaendert);
        QVERIFY(!Naht::protokoll().contains("cbo_Name_Click"));
        QVERIFY(!DB::Geladen());
        if (namen.isEmpty())
            QCOMPARE(hg.cbo_Begattung->count(), 0);
    }

    void namenslisten101Zeilen()
    {
        QList<QVariantMap> zeilen;
        zeilen << zeile("000", {{"B_NAME", "Alt"}, {"DATUM", "2008-01-01 00:00:00"}});
        for (int i = 1; i <= 101; ++i)
            zeilen << zeile(QString::number(i), {{"B_NAME", QStringLiteral("B%1").arg(i % 5)},
                                                  {"DATUM", QStringLiteral("2009-01-01 00:00:00")}});
        HG& hg = start(zeilen);
        Optionen::Form().txt_Bearbeiter(0)->setText("");
        DB::Form();
        NamenslistenFuellen();
        QCOMPARE(hg.cbo_Besitzer->count(), 5);
        QCOMPARE(hg.cbo_Besitzer->findText("Alt"), -1);
    }

    void namenslistenGefiltert()
    {
        HG& hg = start({zeile("1", {{"Z_NAME", "W"}, {"A_D", "Arbeiter"}, {"DATUM", "2009-01-02 00:00:00"}}),
                        zeile("2", {{"Z_NAME", "D"}, {"A_D", "Drohnen"}, {"DATUM", "2009-01-01 00:00:00"}})});
        Optionen::Form().txt_Bearbeiter(0)->setText("");
        DB& db = DB::Form();
        db.RecordSource = {"SELECT * FROM Ergebnisse WHERE A_D = ? ORDER BY DATUM", {"Drohnen"}};
        db.Auf_Tabellenende();
        NamenslistenFuellen();
        QCOMPARE(hg.cbo_Name->count(), 1);
        QCOMPARE(hg.cbo_Name->itemText(0), QStringLiteral("D"));
    }
};

ALARIX_TEST_MAIN(TestUntersuchung)
#include "tst_untersuchung.moc"
