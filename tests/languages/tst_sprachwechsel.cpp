// The language switch of the main window's language menu, driven through the real menu items:
// what follows the language (texts, lists, Qt's own texts, the settings file, the help file) and
// what stays (the examination, its caste, its changed flag).
#include "../common/Testumgebung.h"

#include "languages/QtTexte.h"
#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>


using Haupt::Drohnen;
using Haupt::Geaendert;

namespace {
void waehleSprache(int nr)
{
    HG::Form().men_Sprache(nr)->trigger();
}

int angekreuzt()
{
    int n = 0, welche = -1;
    for (int i = 0; i <= 2; ++i)
        if (HG::Form().men_Sprache(i)->isChecked()) {
            ++n;
            welche = i;
        }
    return n == 1 ? welche : -1 - n;
}

QString ohneMnemonik(QString t)
{
    return t.remove(QLatin1Char('&'));
}

// A German fixture line in language sprache and with the locale's decimal separator.
QString inSprache(QString zeile, int sprache, bool punkt)
{
    const auto w = [sprache](const char* slot) { return Texte::TextIn(sprache, QLatin1String(slot)); };
    zeile.replace(QStringLiteral("CI="), w("sCI") + u'=');
    zeile.replace(QStringLiteral("HI="), w("sHI") + u'=');
    zeile.replace(QStringLiteral("DV="), w("sDV") + u'=');
    zeile.replace(QStringLiteral("Klasse"), w("sKlasse"));
    if (punkt)
        zeile.replace(u',', u'.');
    return zeile;
}

const QStringList kCI = {"001  CI=2,45  Klasse 17,0", "002  CI=10,25  Klasse 30,7", "003  CI=2,12  Klasse 12,0"};
const QStringList kHIDV = {"001  HI=0,845  Klasse 12,0   DV=+1,2", "002  HI=0,912  Klasse 20,0   DV=-10,5",
                           "003  HI=0,880  Klasse 15,0"};

// The file Haupt::Datenbank registered as the current one (the results window's loading reads it
// there) and the results window loaded or not, as after Öffnen or New.
bool fensterVorDemWechsel(bool geladen)
{
    Testumgebung::registrieren(Haupt::Datenbank);
    if (geladen)
        DB::Form();
    else
        DB::Entladen();
    return DB::Geladen() == geladen;
}

const char* const kJa[] = {"Ja", "Yes", "Oui"};
const char* const kNein[] = {"Nein", "No", "Non"};
const char* const kAbbrechen[] = {"Abbrechen", "Cancel", "Annuler"};
}

class TestSprachwechsel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LaufzeitEinrichten();
        Testumgebung::ohneRaiseWarnungen();
    }

    void init()
    {
        Testumgebung::programmVorbereiten();
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "ProtokollZeichnen", "ProtokollVorschau"});
    }

    void cleanup() { Testumgebung::programmAufraeumen(); }

    void wechsel_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        for (int von = 0; von <= 2; ++von)
            for (int nach = 0; nach <= 2; ++nach)
                QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(von).arg(nach))) << von << nach;
    }

    // Each switch, the same language included: window texts, one tick, the settings value, the
    // help file, Qt's own buttons, "Kurven" in front, the examination untouched.
    void wechsel()
    {
        QFETCH(int, von);
        QFETCH(int, nach);
        HG& hg = Testumgebung::hauptfenster("[start]\nsprache=0\nNeu=False\n");
        waehleSprache(von);
        hg.Liste(0)->addItem(QStringLiteral("fremde Zeile"));
        Geaendert = false;
        Meldung::Test::leeren();
        waehleSprache(nach);
        QCOMPARE(angekreuzt(), nach);
        QCOMPARE(hg.men_Datei_->title(), Texte::TextIn(nach, QStringLiteral("sDatei")));
        QCOMPARE(Optionen::Form().bef_Abbrechen->text(), Texte::TextIn(nach, QStringLiteral("sAbbrechen")));
        QCOMPARE(hg.cbo_A_D->currentText(), Texte::TextIn(nach, QStringLiteral("sPruefungVonArbeiterinnen")));
        // The exact title in the new language: the mode's name and the scan resolution.
        const char* const modi[] = {"sNurCubitalindex", "sAlleMessungen", "sOhneHaarlaengenmessung"};
        QVERIFY(Haupt::Betriebsart >= 0 && Haupt::Betriebsart <= 2);
        const QString dpi = Optionen::Form().cbo_dpi->currentText();
        QVERIFY(dpi.endsWith(QStringLiteral(" dpi")));
        QCOMPARE(hg.windowTitle(), QStringLiteral("Alarix - ") + Texte::TextIn(nach, QLatin1String(modi[Haupt::Betriebsart]))
                                       + QStringLiteral(" - ") + dpi);
        const QByteArray ini = Testumgebung::leseDatei(Haupt::IniDatei);
        QCOMPARE(ini.count("prache="), 1);
        QVERIFY(ini.contains("sprache=" + QByteArray::number(nach)));
        QVERIFY(Haupt::HilfeDatei.endsWith(QLatin1String(nach == 0 ? "A-XD.html" : nach == 1 ? "A-XE.html" : "A-XF.html")));
        QVERIFY(hg.men_Ansicht(3)->isChecked());
        QVERIFY(!Steuer::sichtbar(hg.frm_Merkmale));
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QVERIFY(!Geaendert);
        QCOMPARE(QtTexteSprache(), nach);

        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(ohneMnemonik(box.button(QMessageBox::Yes)->text()), QLatin1String(kJa[nach]));
        QCOMPARE(ohneMnemonik(box.button(QMessageBox::No)->text()), QLatin1String(kNein[nach]));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(knoepfe);
        QCOMPARE(ohneMnemonik(knoepfe->button(QDialogButtonBox::Cancel)->text()), QLatin1String(kAbbrechen[nach]));
    }

    // The steps in their order: the lists are rebuilt before the judgement is composed, the view
    // "Kurven" comes last.
    void reihenfolge()
    {
        Testumgebung::hauptfenster();
        waehleSprache(0);
        Naht::aufzeichnen(true);
        Naht::leeren();
        waehleSprache(1);
        const QStringList folge = Naht::protokollMitArgumenten().filter(QRegularExpression(
            "^(BeschrifteHG|BeschrifteOptionen|BeschrifteMerkmale|FensterTitel|ProtokollZeichnen|AnsichtEinstellen\\(Kurven\\))$"));
        const QStringList soll = {"BeschrifteHG", "BeschrifteOptionen", "BeschrifteMerkmale", "FensterTitel",
                                  "ProtokollZeichnen", "AnsichtEinstellen(Kurven)"};
        QCOMPARE(folge.mid(folge.lastIndexOf(QStringLiteral("BeschrifteHG"))), soll);
    }

    void geaendertBleibt_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed") << true;
    }

    // The composition rewrites the judgement box, whose change marks the examination changed;
    // the switch itself changes nothing.
    void geaendertBleibt()
    {
        QFETCH(bool, geaendert);
        HG& hg = Testumgebung::hauptfenster();
        waehleSprache(0);
        Naht::ersetze(QStringLiteral("ProtokollZeichnen"), [](const QVariantList&) {
            HG::Form().txt_Ergebnis->setText(Texte::sEntsprichtNichtMerkmalenRasse);
            return QVariant();
        });
        Geaendert = geaendert;
        waehleSprache(1);
        QCOMPARE(hg.txt_Ergebnis->text(), Texte::TextIn(1, QStringLiteral("sEntsprichtNichtMerkmalenRasse")));
        QCOMPARE(Geaendert, geaendert);
    }

    // A drone examination stays one, with its counts and its bee lines; no question.
    void drohnen()
    {
        HG& hg = Testumgebung::hauptfenster();
        waehleSprache(0);
        Drohnen = true;
        Steuer::waehle(hg.cbo_A_D, 1);
        const QStringList zeilen = {QStringLiteral("001 br m F"), QStringLiteral("002 gr k ff")};
        hg.Liste(2)->addItems(zeilen);
        for (int i = 1; i <= 4; ++i)
            hg.txt_PanzerD(i)->setText(QString::number(i));
        Geaendert = false;
        Meldung::Test::leeren();
        waehleSprache(1);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QVERIFY(Drohnen);
        QVERIFY(!Geaendert);
        QCOMPARE(Testumgebung::listenZeilen(2), zeilen);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(hg.txt_PanzerD(i)->text(), QString::number(i));
        QCOMPARE(hg.cbo_A_D->currentIndex(), 1);
        QCOMPARE(hg.cbo_A_D->currentText(), QStringLiteral("Examination of drones"));
        QVERIFY(hg.lab_(16)->isHidden());
        QCOMPARE(hg.lab_(15)->text(), QStringLiteral("Colour of hair"));
    }

    // A settings file that cannot be written: the switch completes, for this run, and says
    // once, in the new language, that the language could not be stored; so does the next one.
    void einstellungenNichtSchreibbar()
    {
        HG& hg = Testumgebung::hauptfenster();
        // The boxes about the settings file (others may come from a missing results file).
        const auto einstellungsboxen = [] {
            QList<Meldung::Eintrag> r;
            for (const Meldung::Eintrag& m : Meldung::Test::protokoll())
                if (m.text.startsWith(Haupt::IniDatei + u'\n'))
                    r << m;
            return r;
        };
        waehleSprache(0);
        QVERIFY(einstellungsboxen().isEmpty());
        const QString blockiert = Testumgebung::konfig() + QStringLiteral("/blockiert");
        Testumgebung::schreibeDatei(blockiert, "kein Ordner");
        Haupt::IniDatei = blockiert + QStringLiteral("/Moravo.ini");
        waehleSprache(1);
        QCOMPARE(hg.men_Datei_->title(), QStringLiteral("File"));
        QCOMPARE(angekreuzt(), 1);
        QVERIFY(hg.men_Ansicht(3)->isChecked());
        QCOMPARE(Testumgebung::leseDatei(blockiert), QByteArray("kein Ordner"));
        const QList<Meldung::Eintrag> boxen = einstellungsboxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(boxen[0].knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(boxen[0].text, Haupt::IniDatei + u'\n' + Texte::TextIn(1, QStringLiteral("sMsgSpeichernNichtMoeglich")));
        // Each switch that cannot be stored says so once, in its own language.
        waehleSprache(2);
        QCOMPARE(angekreuzt(), 2);
        QCOMPARE(einstellungsboxen().size(), 2);
        QCOMPARE(einstellungsboxen().last().text,
                 Haupt::IniDatei + u'\n' + Texte::TextIn(2, QStringLiteral("sMsgSpeichernNichtMoeglich")));
        QCOMPARE(Testumgebung::leseDatei(blockiert), QByteArray("kein Ordner"));
    }

    // "Kurven" is shown whatever view was in front.
    void kurvenNachMerkmal()
    {
        HG& hg = Testumgebung::hauptfenster();
        waehleSprache(0);
        hg.men_Ansicht(2)->trigger();
        QVERIFY(hg.men_Ansicht(2)->isChecked());
        waehleSprache(2);
        QVERIFY(hg.men_Ansicht(3)->isChecked());
        QVERIFY(!hg.men_Ansicht(2)->isChecked());
    }

    void listen_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        QTest::addColumn<bool>("punkt");
        for (bool punkt : {false, true})
            for (int von = 0; von <= 2; ++von)
                for (int nach = 0; nach <= 2; ++nach)
                    QTest::newRow(qPrintable(QStringLiteral("%1 to %2%3").arg(von).arg(nach).arg(punkt ? " C" : " German")))
                        << von << nach << punkt;
    }

    // The wing lists are rebuilt with the new words: numbers, values and order stay, a line
    // without a shift stays without one, no row is selected, the examination is not changed.
    void listen()
    {
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(bool, punkt);
        QLocale::setDefault(punkt ? QLocale::c() : QLocale(QLocale::German));
        HG& hg = Testumgebung::hauptfenster();
        waehleSprache(von);
        for (int i = 0; i < kCI.size(); ++i) {
            hg.Liste(0)->addItem(inSprache(kCI[i], von, punkt));
            hg.Liste(1)->addItem(inSprache(kHIDV[i], von, punkt));
        }
        Steuer::waehle(hg.Liste(0), 1);
        Geaendert = false;
        waehleSprache(nach);
        QStringList ci, hidv;
        for (int i = 0; i < kCI.size(); ++i) {
            ci << inSprache(kCI[i], nach, punkt);
            hidv << inSprache(kHIDV[i], nach, punkt);
        }
        QCOMPARE(Testumgebung::listenZeilen(0), ci);
        QCOMPARE(Testumgebung::listenZeilen(1), hidv);
        QCOMPARE(hg.Liste(0)->currentRow(), -1);
        QCOMPARE(hg.Liste(1)->currentRow(), -1);
        QVERIFY(!Geaendert);
        QLocale::setDefault(QLocale::c());
    }

    void modus_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("fluegel");  // 0 none, 1 with Hantel index, 2 list 1 holds numbers alone
        QTest::addColumn<int>("nachher");
        QTest::addColumn<QString>("titel");
        QTest::newRow("mode 2, no wings") << 2 << 0 << 2 << "Alarix - Over hair not measured - 2400 dpi";
        QTest::newRow("mode 2, wings with HI") << 2 << 1 << 1 << "Alarix - All Measurements - 2400 dpi";
        QTest::newRow("mode 1, numbers alone") << 1 << 2 << 0 << "Alarix - Cubitalindex only - 2400 dpi";
    }

    // The operating mode follows the rebuilt lists as at loading; with no wings it stays.
    void modus()
    {
        QFETCH(int, vorher);
        QFETCH(int, fluegel);
        QFETCH(int, nachher);
        QFETCH(QString, titel);
        HG& hg = Testumgebung::hauptfenster();
        waehleSprache(0);
        Steuer::waehle(Optionen::Form().cbo_dpi, 1);
        BetriebsartSetzen(vorher);
        for (int i = 0; fluegel != 0 && i < kCI.size(); ++i) {
            hg.Liste(0)->addItem(kCI[i]);
            hg.Liste(1)->addItem(fluegel == 1 ? kHIDV[i] : kHIDV[i].left(3));
        }
        waehleSprache(1);
        QCOMPARE(Haupt::Betriebsart, nachher);
        QCOMPARE(hg.windowTitle(), titel);
    }

    // The stored yes/no and workers/drones words are converted at once; other words stay.
    // The results window, loaded before the switch, heads its columns and its caption in the new
    // language (also after a switch through a third language).
    void gitterUeberschriften_data()
    {
        QTest::addColumn<int>("ueber");
        QTest::addColumn<int>("nach");
        QTest::newRow("English") << -1 << 1;
        QTest::newRow("French") << -1 << 2;
        QTest::newRow("French, then English") << 2 << 1;
    }

    void gitterUeberschriften()
    {
        QFETCH(int, ueber);
        QFETCH(int, nach);
        QVERIFY(Testumgebung::ergebnisdatei(Testumgebung::heim() + QStringLiteral("/Wabenhof/Meine Tabelle.wdb"),
                                            QList<QVariantMap>{}));
        Testumgebung::hauptfenster();
        waehleSprache(0);
        DB& db = DB::Form();
        auto kopf = [&db](int spalte) { return db.Grid->model()->headerData(spalte, Qt::Horizontal).toString().trimmed(); };
        QCOMPARE(kopf(0), Texte::TextIn(0, QStringLiteral("sSpalteNummer")));
        const QString name = QStringLiteral("Meine Tabelle");
        QCOMPARE(db.windowTitle(), Texte::TextIn(0, QStringLiteral("sErgebnisse")) + QStringLiteral(" [") + name + u']');
        if (ueber >= 0)
            waehleSprache(ueber);
        waehleSprache(nach);
        QCOMPARE(db.windowTitle(), Texte::TextIn(nach, QStringLiteral("sErgebnisse")) + QStringLiteral(" [") + name + u']');
        QVERIFY(DB::Geladen());
        const QStringList soll = {Texte::TextIn(nach, QStringLiteral("sSpalteNummer")),
                                  Texte::TextIn(nach, QStringLiteral("sNummerDerKoenigin")),
                                  Texte::TextIn(nach, QStringLiteral("sZuechter")),
                                  Texte::TextIn(nach, QStringLiteral("sSpalteBesitzer")),
                                  Texte::TextIn(nach, QStringLiteral("sGeschlecht")),
                                  Texte::TextIn(nach, QStringLiteral("sEntspricht")) + u'\n'
                                      + Texte::TextIn(nach, QStringLiteral("sRasse")),
                                  Texte::TextIn(nach, QStringLiteral("sSpalteRasse")),
                                  Texte::TextIn(nach, QStringLiteral("sBegattung")),
                                  Texte::TextIn(nach, QStringLiteral("sDatum"))};
        for (int i = 0; i < soll.size(); ++i)
            QCOMPARE(kopf(i), soll[i]);
    }

    void gespeicherteWoerter()
    {
        Testumgebung::hauptfenster();
        waehleSprache(0);
        Haupt::Datenbank = Testumgebung::heim() + QStringLiteral("/Wabenhof/Woerter.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(Haupt::Datenbank, {{"1", "2024-05-01 10:00:00"},
                                                               {"2", "2024-05-02 10:00:00"},
                                                               {"3", "2024-05-03 10:00:00"}}));
        const QList<QPair<QString, QString>> vorher = {{"Ja", "Arbeiter"}, {"Nein", "Drohnen"}, {"Ja", "Bienen"}};
        const QList<QPair<QString, QString>> nachher = {{"Yes", "Workers"}, {"No", "Drones"}, {"Yes", "Bienen"}};
        auto zeilen = [](const QList<QPair<QString, QString>>* setzen) {
            QList<QPair<QString, QString>> l;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("woerter"));
                db.setDatabaseName(Haupt::Datenbank);
                db.open();
                for (int i = 0; setzen && i < setzen->size(); ++i) {
                    QSqlQuery q(db);
                    q.prepare(QStringLiteral("UPDATE Ergebnisse SET ERGEBNIS = ?, A_D = ? WHERE U_NR = ?"));
                    q.addBindValue(setzen->at(i).first);
                    q.addBindValue(setzen->at(i).second);
                    q.addBindValue(QString::number(i + 1));
                    q.exec();
                }
                QSqlQuery q(QStringLiteral("SELECT ERGEBNIS, A_D FROM Ergebnisse ORDER BY U_NR"), db);
                while (q.next())
                    l.append({q.value(0).toString(), q.value(1).toString()});
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("woerter"));
            return l;
        };
        QCOMPARE(zeilen(&vorher), vorher);
        waehleSprache(1);
        QCOMPARE(zeilen(nullptr), nachher);
    }

    // Caste words another tool stored in Windows-1252 are converted as their UTF-8 spelling; a
    // word of none of the languages keeps its bytes.
    void gespeicherteWoerterIn1252()
    {
        Testumgebung::hauptfenster();
        waehleSprache(2);
        Haupt::Datenbank = Testumgebung::heim() + QStringLiteral("/Wabenhof/Woerter.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(Haupt::Datenbank, {{"1", "2024-05-01 10:00:00"},
                                                               {"2", "2024-05-02 10:00:00"},
                                                               {"3", "2024-05-03 10:00:00"}}));
        const QList<QByteArray> vorher = {QByteArray("M\xE2les"), QByteArray("Ouvri\xE8res"),
                                          QByteArray("Bienenm\xE4nnchen")};
        for (int i = 0; i < vorher.size(); ++i)
            QVERIFY(Testumgebung::textBytesSetzen(Haupt::Datenbank, QString::number(i + 1), "A_D", vorher[i]));
        waehleSprache(1);
        const QList<Testumgebung::Rohwert> nachher = {{"text", "Drones"}, {"text", "Workers"}, {"text", vorher[2]}};
        for (int i = 0; i < nachher.size(); ++i) {
            const Testumgebung::Rohwert gespeichert = Testumgebung::rohwert(Haupt::Datenbank, QString::number(i + 1), "A_D");
            QCOMPARE(gespeichert.typ, nachher[i].typ);
            QCOMPARE(gespeichert.bytes, nachher[i].bytes);
        }
    }

    // Caste words in capitals are converted whatever their letters and their code page (UTF-8,
    // Windows-1252): the conversion folds the case of every letter, SQLite's LIKE only A-Z.
    void gespeicherteWoerterGefaltet_data()
    {
        QTest::addColumn<QByteArray>("gespeichert");
        QTest::addColumn<QByteArray>("umgewandelt");
        QTest::newRow("MÂLES, UTF-8") << QByteArray("M\xC3\x82LES") << QByteArray("Drones");
        QTest::newRow("MÂLES, Windows-1252") << QByteArray("M\xC2LES") << QByteArray("Drones");
        QTest::newRow("OUVRIÈRES, UTF-8") << QByteArray("OUVRI\xC3\x88RES") << QByteArray("Workers");
        QTest::newRow("DROHNEN") << QByteArray("DROHNEN") << QByteArray("Drones");
    }

    void gespeicherteWoerterGefaltet()
    {
        QFETCH(QByteArray, gespeichert);
        QFETCH(QByteArray, umgewandelt);
        Testumgebung::hauptfenster();
        waehleSprache(2);
        Haupt::Datenbank = Testumgebung::heim() + QStringLiteral("/Wabenhof/Woerter.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(Haupt::Datenbank, {{"1", "2024-05-01 10:00:00"}}));
        QVERIFY(Testumgebung::textBytesSetzen(Haupt::Datenbank, QStringLiteral("1"), "A_D", gespeichert));
        waehleSprache(1);
        const Testumgebung::Rohwert nachher = Testumgebung::rohwert(Haupt::Datenbank, QStringLiteral("1"), "A_D");
        QCOMPARE(nachher.typ, QStringLiteral("text"));
        QCOMPARE(nachher.bytes, umgewandelt);
    }

    // The conversion of the stored words over a file whose own rules would lose rows (a trigger
    // that deletes an updated row, a conflict clause that replaces another row) or refuse a word
    // (a CHECK constraint): nothing changes, no row is lost, and one message says that the results
    // file did not take the change (and why, where SQLite said it).
    void gespeicherteWoerterNichtUebernommen_data()
    {
        QTest::addColumn<QString>("schema");  // "+clause" appended to the CREATE TABLE, or ""
        QTest::addColumn<QStringList>("saetze");
        QTest::addColumn<bool>("geladen");  // the results window loaded at the switch
        QTest::addColumn<bool>("regel");  // the message names the file's own rule and SQLite's words
        for (bool geladen : {true, false}) {
            const char* fenster = geladen ? ", window loaded" : ", window not loaded";
            QTest::newRow(qPrintable(QStringLiteral("AFTER UPDATE deletes the row") + fenster))
                << "" << QStringList{"CREATE TRIGGER t AFTER UPDATE ON Ergebnisse BEGIN"
                                     " DELETE FROM Ergebnisse WHERE U_NR = NEW.U_NR; END"}
                << geladen << false;
            QTest::newRow(qPrintable(QStringLiteral("UNIQUE(ZB_NR, A_D) ON CONFLICT REPLACE") + fenster))
                << "+, UNIQUE(ZB_NR, A_D) ON CONFLICT REPLACE" << QStringList() << geladen << false;
            QTest::newRow(qPrintable(QStringLiteral("CHECK refuses a word") + fenster))
                << "+, CHECK (A_D <> 'Workers' OR U_NR = '2')" << QStringList() << geladen << true;
        }
    }

    void gespeicherteWoerterNichtUebernommen()
    {
        QFETCH(QString, schema);
        QFETCH(QStringList, saetze);
        QFETCH(bool, geladen);
        QFETCH(bool, regel);
        Testumgebung::hauptfenster();
        waehleSprache(0);
        Haupt::Datenbank = Testumgebung::heim() + QStringLiteral("/Wabenhof/Woerter.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(Haupt::Datenbank, {{"1", "2024-05-01 10:00:00"},
                                                               {"2", "2024-05-02 10:00:00"}}));
        QVERIFY(fensterVorDemWechsel(geladen));
        QVERIFY(Testumgebung::sqlAusfuehren(Haupt::Datenbank,
                                            {"UPDATE Ergebnisse SET ZB_NR = 'Q', A_D = 'Arbeiter' WHERE U_NR = '1'",
                                             "UPDATE Ergebnisse SET ZB_NR = 'Q', A_D = 'Workers' WHERE U_NR = '2'"}));
        if (!schema.isEmpty())
            QVERIFY(Testumgebung::tabelleUmbauen(Haupt::Datenbank, schema));
        QVERIFY(Testumgebung::sqlAusfuehren(Haupt::Datenbank, saetze));
        const QByteArray summe = Testumgebung::pruefsumme(Haupt::Datenbank);
        Meldung::Test::ein();
        waehleSprache(1);
        QCOMPARE(Testumgebung::pruefsumme(Haupt::Datenbank), summe);
        QCOMPARE(Testumgebung::gespeicherteNummern(Haupt::Datenbank), (QStringList{"1", "2"}));
        QStringList texte;
        for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
            texte << e.text;
        QCOMPARE(texte.size(), 1);
        if (regel)
            QVERIFY2(texte[0].startsWith(Texte::sMsgNichtUebernommen + "\r\n" + Texte::sMsgEigeneRegelnDerDatei
                                         + "\r\nCHECK constraint failed"),
                     qPrintable(texte[0]));
        else
            QCOMPARE(texte[0], Texte::sMsgNichtUebernommen);
    }

    // A lock held by another program over the switch: the program's own language is switched, the
    // stored words stay as they are, the file is waited for once, and one box names the lock.
    void gespeicherteWoerterGesperrt_data()
    {
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<bool>("geladen");  // the results window loaded at the switch
        for (bool geladen : {true, false}) {
            const char* fenster = geladen ? ", window loaded" : ", window not loaded";
            QTest::newRow(qPrintable(QStringLiteral("IMMEDIATE") + fenster)) << "IMMEDIATE" << geladen;
            QTest::newRow(qPrintable(QStringLiteral("EXCLUSIVE") + fenster)) << "EXCLUSIVE" << geladen;
        }
    }

    void gespeicherteWoerterGesperrt()
    {
        QFETCH(QString, sperre);
        QFETCH(bool, geladen);
        HG& hg = Testumgebung::hauptfenster();
        waehleSprache(0);
        Haupt::Datenbank = Testumgebung::heim() + QStringLiteral("/Wabenhof/Woerter.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(Haupt::Datenbank, {{"1", "2024-05-01 10:00:00"},
                                                               {"2", "2024-05-02 10:00:00"}}));
        QVERIFY(Testumgebung::sqlAusfuehren(Haupt::Datenbank,
                                            {"UPDATE Ergebnisse SET A_D = 'Arbeiter', ERGEBNIS = 'Ja'"}));
        QVERIFY(fensterVorDemWechsel(geladen));
        const QByteArray summe = Testumgebung::pruefsumme(Haupt::Datenbank);
        // The waits for the lock are counted, their time is not spent.
        Naht::ersetze(QStringLiteral("Sperrwarten"), [](const QVariantList&) { return QVariant(); });
        Testumgebung::AnderesProgramm andere(Haupt::Datenbank);
        QVERIFY(andere.ausfuehren(QStringLiteral("BEGIN ") + sperre));
        Meldung::Test::ein();
        const int wartungen = Sperrwartungen();
        waehleSprache(1);
        QCOMPARE(Sperrwartungen() - wartungen, 1);
        QCOMPARE(angekreuzt(), 1);
        QCOMPARE(hg.men_Datei_->title(), Texte::TextIn(1, QStringLiteral("sDatei")));
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].symbol, Meldung::Symbol::Kritisch);
        QCOMPARE(p[0].titel, Texte::TextIn(1, QStringLiteral("sSprache")));
        QVERIFY2(p[0].text.startsWith(Haupt::Datenbank + QStringLiteral("\r\n")) && p[0].text.contains(QStringLiteral("locked")),
                 qPrintable(p[0].text));
        QVERIFY(andere.freigeben());
        QCOMPARE(Testumgebung::pruefsumme(Haupt::Datenbank), summe);
        QCOMPARE(Testumgebung::rohwert(Haupt::Datenbank, "1", "A_D").bytes, QByteArray("Arbeiter"));
    }
};

ALARIX_TEST_MAIN(TestSprachwechsel)
#include "tst_sprachwechsel.moc"
