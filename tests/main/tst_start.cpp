// Start-up and shut-down in a temporary user: files created, registry written, an existing
// results file never overwritten, a second copy refused having written nothing.
#include "../common/Testumgebung.h"

#include "charts/Kurven.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildknopf.h"
#include "platform/Dateidialog.h"
#include "platform/Drucker.h"
#include "platform/Einzelinstanz.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"
#include "settings/StartDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSysInfo>
#include <QTimer>
#include <memory>

using namespace Haupt;

namespace {
QString registryTabelle()
{
    return Registry::GetSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"),
                                QStringLiteral("(keins)"));
}

void setzeRegistry(const QString& wert)
{
    Registry::SaveSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"), wert);
}

QString ini() { return Pfade::einstellungsDatei(); }
QString wabenhof(const QString& name) { return Pfade::wabenhofOrdner() + QLatin1Char('/') + name; }

// Answers the first-run dialog as the user does once start-up runs it modally: a flag, then OK.
// Waits for it pass by pass of the event loop, never by the clock.
// Chooses the language in the first-run dialog, then finishes it with OK or closes it with Enter.
void ersterStartBeantworten(int sprache, bool mitEnter = false, int durchgaenge = 10000)
{
    QTimer::singleShot(0, [sprache, mitEnter, durchgaenge] {
        Start* s = Start::Zeiger();
        if (!s || QApplication::activeModalWidget() != s) {
            if (durchgaenge > 0)
                ersterStartBeantworten(sprache, mitEnter, durchgaenge - 1);
            return;
        }
        QTest::mouseClick(s->opt_Sprache(sprache), Qt::LeftButton);
        if (mitEnter)
            QTest::keyClick(s, Qt::Key_Return);
        else
            QTest::mouseClick(s->lab_OK, Qt::LeftButton);
    });
}
}

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    void init()
    {
        Testumgebung::programmVorbereiten();
        Standarddrucker::Test::setze(QString(), {});
        Naht::aufzeichnen(true);
        // The first-run dialog is modal: here it only logs its call.
        Testumgebung::nahtLeer({"Start"});
    }

    void cleanup() { Testumgebung::programmAufraeumen(); }

    // Settings fixture x registry value -> what start-up creates, registers and loads.
    void startTabelle_data()
    {
        QTest::addColumn<QByteArray>("einstellungen");  // "-" = no settings file
        QTest::addColumn<QString>("registry");          // "", "geloescht", "verzeichnis", "mitZeilen"
        QTest::addColumn<QString>("vorher");            // "", "zielMitZeilen", "wabenhofDatei"
        QTest::addColumn<bool>("startDialog");
        QTest::addColumn<QString>("datei");              // expected Datenbank below ~/Wabenhof ("" = other)
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("geladen");

        QTest::newRow("first start") << QByteArray("-") << "" << "" << true << "Meine Tabelle.wdb" << true << false;
        QTest::newRow("French") << QByteArray("[Start]\nNeu=False\nSprache=2\n") << "" << "" << false
                                << "Mon tableau.wdb" << true << false;
        QTest::newRow("English") << QByteArray("[Start]\nNeu=False\nSprache=1\n") << "" << "" << false
                                 << "Meine Tabelle.wdb" << true << false;
        QTest::newRow("empty values") << QByteArray("[Start]\nNeu=\nSprache=\n") << "" << "" << false
                                      << "Meine Tabelle.wdb" << true << false;
        QTest::newRow("language 7") << QByteArray("[Start]\nNeu=False\nSprache=7\n") << "" << "" << false
                                    << "Meine Tabelle.wdb" << true << false;
        QTest::newRow("deleted file") << QByteArray("[Start]\nNeu=False\n") << "geloescht" << "" << false
                                      << "Meine Tabelle.wdb" << true << false;
        QTest::newRow("file with rows") << QByteArray("[Start]\nNeu=False\n") << "mitZeilen" << "" << false << ""
                                        << false << true;
        QTest::newRow("directory") << QByteArray("[Start]\nNeu=False\n") << "verzeichnis" << "" << false
                                   << "Meine Tabelle.wdb" << true << false;
        QTest::newRow("default target exists") << QByteArray("[Start]\nNeu=False\n") << "" << "zielMitZeilen" << false
                                               << "Meine Tabelle.wdb" << false << true;
        QTest::newRow("deleted file, default exists") << QByteArray("[Start]\nNeu=False\n") << "geloescht"
                                                      << "zielMitZeilen" << false << "Meine Tabelle.wdb" << false << true;
    }

    void startTabelle()
    {
        QFETCH(QByteArray, einstellungen);
        QFETCH(QString, registry);
        QFETCH(QString, vorher);
        QFETCH(bool, startDialog);
        QFETCH(QString, datei);
        QFETCH(bool, neu);
        QFETCH(bool, geladen);

        if (einstellungen != "-")
            Testumgebung::schreibeDatei(ini(), einstellungen);
        const QString anderswo = Testumgebung::heim() + QStringLiteral("/Archiv/alt.wdb");
        if (registry == QStringLiteral("geloescht")) {
            setzeRegistry(anderswo);
        } else if (registry == QStringLiteral("verzeichnis")) {
            QDir().mkpath(anderswo);
            setzeRegistry(anderswo);
        } else if (registry == QStringLiteral("mitZeilen")) {
            QVERIFY(Testumgebung::ergebnisdatei(anderswo, {{"001xx2020", "2020-05-01 10:00:00"}}));
            setzeRegistry(anderswo);
        }
        const QString ziel = wabenhof(datei);
        if (vorher == QStringLiteral("zielMitZeilen"))
            QVERIFY(Testumgebung::ergebnisdatei(ziel, {{"001aa2021", "2021-01-02 08:00:00"},
                                                       {"003aa2021", "2021-03-04 08:00:00"},
                                                       {"002aa2021", "2021-02-03 08:00:00"}}));
        const QByteArray summeVorher = Testumgebung::pruefsumme(registry == QStringLiteral("mitZeilen") ? anderswo : ziel);

        QVERIFY(Main());

        const QStringList log = Naht::protokoll();
        QCOMPARE(log.count(QStringLiteral("Start")), startDialog ? 1 : 0);
        const QString erwartet = datei.isEmpty() ? anderswo : ziel;
        QCOMPARE(Datenbank, erwartet);
        QVERIFY(QFileInfo(erwartet).isFile());
        QCOMPARE(registryTabelle(), erwartet);
        QCOMPARE(NeueDatenbank, neu);
        QCOMPARE(log.contains(QStringLiteral("UntersuchungLaden")), geladen);
        QCOMPARE(log.contains(QStringLiteral("NeueUntersuchung")), !geladen);
        if (!vorher.isEmpty() || registry == QStringLiteral("mitZeilen"))
            QCOMPARE(Testumgebung::pruefsumme(erwartet), summeVorher);
        HG& hg = HG::Form();
        if (geladen) {
            QVERIFY(hg.men_Ansicht(3)->isChecked());
            QCOMPARE(hg.lab_H->text(), QString());
            // An examination loaded from a file start-up did not create is unchanged: closing
            // asks nothing and writes nothing.
            const int boxen = Meldung::Test::protokoll().size();
            QVERIFY(HG_Form_Unload());
            QCOMPARE(Meldung::Test::protokoll().size(), boxen);
            QCOMPARE(Testumgebung::pruefsumme(erwartet), summeVorher);
        } else {
            QCOMPARE(hg.lab_H->text(), QStringLiteral("     ") + Texte::sMsgKlickenMenueDateiBefehl);
            QVERIFY(!hg.men_Ansicht(3)->isChecked());
        }
        QVERIFY(StartFertig);
        QVERIFY(!StartLaeuft);
    }

    void sprachen_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("dateiname");
        QTest::newRow("German") << 0 << "Neu" << "Meine Tabelle.wdb";
        QTest::newRow("English") << 1 << "New" << "Meine Tabelle.wdb";
        QTest::newRow("French") << 2 << "Nouveau" << "Mon tableau.wdb";
    }

    // The chosen table fills the slots before the default file is named from them.
    void sprachen()
    {
        QFETCH(int, sprache);
        QFETCH(QString, dateiname);
        Testumgebung::schreibeDatei(ini(), QStringLiteral("[Start]\nNeu=False\nSprache=%1\n").arg(sprache).toUtf8());
        QVERIFY(Main());
        QCOMPARE(QFileInfo(Datenbank).fileName(), dateiname);
        for (int i = 0; i <= 2; ++i)
            QCOMPARE(HG::Form().men_Sprache(i)->isChecked(), i == sprache);
    }

    // The main window's loading composes page 1 before it shows: a letterhead picture that no
    // longer loads gives its box with the language's title and lines, not an empty one.
    void fehlendesBriefkopfbild_data() { Testumgebung::dreiSprachen(); }
    void fehlendesBriefkopfbild()
    {
        QFETCH(int, sprache);
        const QString pfad = Testumgebung::heim() + QStringLiteral("/verschoben/Kopf.bmp");
        Testumgebung::schreibeDatei(ini(), QStringLiteral("[Start]\nNeu=False\nSprache=%1\n[Briefkopf]\nIkone=2\nDatei=%2\n")
                                               .arg(sprache)
                                               .arg(pfad)
                                               .toUtf8());
        QVERIFY(Main());
        const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(m[0].titel, Texte::TextIn(sprache, QStringLiteral("sGrafikFuerBriefkopf")));
        QCOMPARE(m[0].text, pfad + u'\r' + Texte::TextIn(sprache, QStringLiteral("sMsgDateiNichtGefunden")) + u'\r'
                                + Texte::TextIn(sprache, QStringLiteral("sMsgUeberpruefenPfadDateinamenangabe")));
    }

    // With the user's translation switched on, start-up loads it and leaves no store behind.
    void uebersetzungGeladenUndBeendet()
    {
        Testumgebung::schreibeDatei(ini(), QString::fromUtf8("[Start]\nNeu=False\n[Protokoll]\nÜbersetzen=1\n").toUtf8());
        QVERIFY(Main());
        QVERIFY(Naht::protokoll().contains(QStringLiteral("LadeUebersetzung")));
        QVERIFY(!Uebersetzungsspeicher::Zeiger());
    }

    void wabenhofIstEineDatei()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        Testumgebung::schreibeDatei(Pfade::wabenhofOrdner(), "kein Ordner");
        QVERIFY(Main());
        QCOMPARE(registryTabelle(), QStringLiteral("(keins)"));
        QVERIFY(Naht::protokoll().contains(QStringLiteral("NeueUntersuchung")));
        QCOMPARE(Testumgebung::leseDatei(Pfade::wabenhofOrdner()), QByteArray("kein Ordner"));
    }

    // A home the program cannot write: start-up says so once, after the main window shows and
    // before the results window reports the missing results file and offers another, which the
    // user may choose elsewhere (for this run: its path cannot be stored either); a later
    // settings write that fails brings no further box. In the read-only home the real first-run
    // dialog is answered with French: the language holds for the run though it could not be
    // stored, and the boxes come in it.
    void heimNichtBeschreibbar_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("read-only home") << "schreibgeschuetzt";
        QTest::newRow("home beneath a file") << "unterDatei";
        QTest::newRow("writable home") << "gut";
    }

    void heimNichtBeschreibbar()
    {
        QFETCH(QString, art);
        // The superuser writes into a read-only folder: the row runs under an unprivileged user.
        if (art == "schreibgeschuetzt")
            ALARIX_OHNE_ROOT();
        const QByteArray heimVorher = qgetenv("HOME"), konfigVorher = qgetenv("XDG_CONFIG_HOME");
        QString heim = Testumgebung::heim() + QStringLiteral("/benutzer");
        if (art == "unterDatei") {
            Testumgebung::schreibeDatei(Testumgebung::heim() + QStringLiteral("/datei"), "x");
            heim = Testumgebung::heim() + QStringLiteral("/datei/benutzer");
        } else {
            QVERIFY(QDir().mkpath(heim));
        }
        if (art == "schreibgeschuetzt")
            QFile::setPermissions(heim, QFile::ReadOwner | QFile::ExeOwner);
        const QString anderswo = Testumgebung::heim() + QStringLiteral("/anderswo/Bienen.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(anderswo, {{"007ab2020", "2020-05-01 10:00:00"}}));
        qputenv("HOME", heim.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        const auto zurueck = qScopeGuard([&] {
            QFile::setPermissions(heim, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("HOME", heimVorher);
            qputenv("XDG_CONFIG_HOME", konfigVorher);
        });
        QList<bool> fensterSichtbar;  // at each box
        Meldung::Test::beiMeldung([&](const Meldung::Eintrag&) { fensterSichtbar << HG::Form().isVisible(); });
        Dateidialog::Test::antworteDatei(anderswo);
        IniDatei = Pfade::einstellungsDatei();
        const bool ersterStart = art == "schreibgeschuetzt";
        if (ersterStart) {
            Naht::alleZuruecksetzen(); // the first-run dialog runs for real
            ersterStartBeantworten(2);
        }
        QVERIFY(Main());
        QVERIFY(HG::Form().isVisible());
        const QList<Meldung::Eintrag> alle = Meldung::Test::protokoll();
        if (art == "gut") {
            QVERIFY(alle.isEmpty());
            QVERIFY(QFileInfo(Datenbank).isFile());
            return;
        }
        QCOMPARE(alle.size(), 3);
        QCOMPARE(fensterSichtbar, QList<bool>({true, true, true}));
        QCOMPARE(alle[0].symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(alle[0].knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(alle[0].titel, QStringLiteral("Alarix"));
        const int sprache = ersterStart ? 2 : 0;
        QCOMPARE(alle[0].text, heim + QStringLiteral("/.config/Moravo\n") + heim + QStringLiteral("/Wabenhof\n")
                                   + Texte::TextIn(sprache, QStringLiteral("sMsgSpeichernNichtMoeglich")));
        QVERIFY(!Start::Geladen());
        QVERIFY(HG::Form().men_Sprache(sprache)->isChecked());
        QCOMPARE(alle[1].titel, Texte::sTabelleOeffnen);
        QCOMPARE(alle[1].text, Texte::sMsgDateiNichtGefunden);
        // The choice holds for this run; it says once that it cannot be stored for the next start.
        QCOMPARE(alle[2].titel, Texte::sTabelleOeffnen);
        QCOMPARE(alle[2].text, anderswo + QStringLiteral("\r\n") + Texte::sMsgTabelleNurFuerDiesenLauf);
        // The results file chosen elsewhere is opened and its newest examination loaded.
        QCOMPARE(Dateidialog::Test::protokoll().size(), 1);
        QCOMPARE(Datenbank, anderswo);
        QCOMPARE(HG::Form().txt_UNr->text(), QStringLiteral("007ab2020"));
        QVERIFY(!QFileInfo::exists(Pfade::einstellungsDatei()));
        // The options saved with OK: nothing is written, and no box at every write.
        Optionen::Form().bef_OK_Click();
        QVERIFY(!QFileInfo::exists(Pfade::einstellungsDatei()));
        QCOMPARE(Meldung::Test::protokoll().size(), alle.size());
    }

    // A registry store that cannot be written (its path a folder): start-up's own results file is
    // this run's choice. The results window loaded at start-up, a save, the window loaded again
    // and another save all use it, with no other file offered; one box says that it cannot be
    // stored for the next start, unless the first-run dialog has said already that the settings
    // could not be stored (the settings file a folder as well).
    void tabelleNurFuerDiesenLauf_data()
    {
        QTest::addColumn<bool>("ersterStart");
        QTest::addColumn<bool>("mitEnter");  // the first-run dialog closed with Enter says nothing
        QTest::newRow("store a folder") << false << false;
        QTest::newRow("first start, settings file and store folders") << true << false;
        QTest::newRow("first start closed with Enter, settings file and store folders") << true << true;
    }

    void tabelleNurFuerDiesenLauf()
    {
        QFETCH(bool, ersterStart);
        QFETCH(bool, mitEnter);
        QVERIFY(QDir().mkpath(Pfade::einstellungsOrdner() + QStringLiteral("/Moravo.conf")));
        if (ersterStart) {
            QVERIFY(QDir().mkpath(ini()));
            Naht::alleZuruecksetzen();  // the first-run dialog runs for real
            ersterStartBeantworten(0, mitEnter);
        } else {
            Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        }
        Meldung::Test::ein();
        Dateidialog::Test::ein();
        QVERIFY(Main());
        const QString ziel = wabenhof(QStringLiteral("Meine Tabelle.wdb"));
        QCOMPARE(Datenbank, ziel);
        QVERIFY(NeueDatenbank);

        HG& hg = HG::Form();
        const auto speichern = [&hg](const QString& nr) {
            hg.txt_UNr->setText(nr);
            hg.cbo_Name->setEditText(QStringLiteral("Maier"));
            hg.txt_KNr->setText(QStringLiteral("7"));
            hg.txt_Jahr->setText(QStringLiteral("2026"));
            Meldung::Test::antworte(Meldung::Antwort::Ja);
            return UntersuchungSpeichern(false);
        };
        QVERIFY(speichern(QStringLiteral("001ab2026")));
        QVERIFY(DB::Geladen());
        DB::Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DB::Form();
        QCOMPARE(Datenbank, ziel);
        QCOMPARE(DB::Form().RecordCount(), 1);
        QVERIFY(speichern(QStringLiteral("002ab2026")));

        QCOMPARE(Testumgebung::gespeicherteNummern(ziel), QStringList({"001ab2026", "002ab2026"}));
        QVERIFY(Dateidialog::Test::protokoll().isEmpty());
        QStringList gesagt;  // every box but the save questions
        for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
            if (e.titel != Texte::sSpeichern)
                gesagt << e.titel + QLatin1Char('|') + e.text;
        const QString einmal = ersterStart && !mitEnter
                                   ? QStringLiteral("Alarix|") + ini() + QLatin1Char('\n') + Texte::sMsgSpeichernNichtMoeglich
                                   : QStringLiteral("Alarix|") + ziel + QStringLiteral("\r\n") + Texte::sMsgTabelleNurFuerDiesenLauf;
        QCOMPARE(gesagt, QStringList{einmal});
    }

    void naechsterStartOeffnetDieselbeDatei()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QVERIFY(Main());
        const QString erste = Datenbank;
        QVERIFY(TabelleAnlegen(erste) == false);  // exists: never recreated
        ProgrammZuruecksetzen();
        Naht::leeren();
        QVERIFY(Main());
        QCOMPARE(Datenbank, erste);
        QVERIFY(!NeueDatenbank);
    }

    void tabelleMitZeilenLaedtDieNeueste()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        const QString datei = wabenhof(QStringLiteral("Meine Tabelle.wdb"));
        QVERIFY(Testumgebung::ergebnisdatei(datei, {{"002ab2019", "2019-06-01 12:00:00"},
                                                    {"003ab2019", "2019-07-15 09:30:00"},
                                                    {"001ab2019", "2019-02-01 12:00:00"}}));
        setzeRegistry(datei);
        QVERIFY(Main());
        HG& hg = HG::Form();
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("003ab2019"));
        QVERIFY(hg.men_Ansicht(3)->isChecked());
        QCOMPARE(hg.lab_H->text(), QString());
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("HG.Form_Activate")));
        QVERIFY(!Geaendert);
        QVERIFY(!DB::Geladen());  // loaded hidden, then unloaded by the name lists
    }

    // Another program locks the results file once the results window has read its rows: the
    // newest row cannot be read. Start-up goes on as for an empty table and says so once.
    void gesperrteDateiBeimStart()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        const QString datei = wabenhof(QStringLiteral("Meine Tabelle.wdb"));
        QVERIFY(Testumgebung::ergebnisdatei(datei, {{"002ab2019", "2019-06-01 12:00:00"},
                                                    {"003ab2019", "2019-07-15 09:30:00"}}));
        setzeRegistry(datei);
        const QByteArray summe = Testumgebung::pruefsumme(datei);
        auto andere = std::make_unique<Testumgebung::AnderesProgramm>(datei);
        QVERIFY(andere->offen());
        bool gesperrt = false;
        Naht::ersetze(QStringLiteral("Auf_Tabellenende"), [&](const QVariantList&) {
            DB::Form().abfrageAusfuehren(DB::Zeile::Letzte);
            // The lock outlasts the program's wait for it.
            gesperrt = QSqlQuery(ErgebnisVerbindung()).exec("PRAGMA busy_timeout = 0") && andere->sperren();
            return QVariant();
        });
        Meldung::Test::ein();
        QVERIFY(Main());
        QVERIFY(gesperrt);
        QVERIFY(andere->freigeben());
        andere.reset();

        const QList<Meldung::Eintrag> boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].symbol, Meldung::Symbol::Kritisch);
        QVERIFY2(boxen[0].text.startsWith(QStringLiteral("' 003ab2019") + Texte::sMsgKannNichtGeladenWerden),
                 qPrintable(boxen[0].text));
        const QStringList log = Naht::protokollMitArgumenten();
        QVERIFY(log.contains(QStringLiteral("NeueUntersuchung(false)")));
        QVERIFY(log.contains(QStringLiteral("AnsichtEinstellen(Alle)")));
        HG& hg = HG::Form();
        QVERIFY(hg.txt_UNr->text() != QStringLiteral("003ab2019"));
        QCOMPARE(Untersuchung::GeladeneNr(), QString());
        QVERIFY(!Geaendert);
        QCOMPARE(Testumgebung::pruefsumme(datei), summe);
    }

    // Another program holds the results file locked from before start-up: start-up waits for the
    // lock once, one box names the file and the database's error, no other file is offered, and
    // start-up goes on as for an empty table with the first number of the year. Once the lock is
    // gone, a save of that number asks before it replaces the stored examination.
    void gesperrtVorDemStart()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n[Allgemeines]\nKurzzeichen=ab\nAutoNummer=1\n");
        const QString jahr = QString::number(QDate::currentDate().year());
        const QString erste = QStringLiteral("001ab") + jahr;
        const QString datei = wabenhof(QStringLiteral("Meine Tabelle.wdb"));
        QVERIFY(Testumgebung::ergebnisdatei(datei, {{erste, jahr + QStringLiteral("-01-02 12:00:00")}}));
        setzeRegistry(datei);
        const QByteArray summe = Testumgebung::pruefsumme(datei);
        auto andere = std::make_unique<Testumgebung::AnderesProgramm>(datei);
        QVERIFY(andere->offen());
        QVERIFY(andere->sperren());
        Meldung::Test::ein();
        Dateidialog::Test::ein();
        const int wartungen = Sperrwartungen();

        QVERIFY(Main());

        // Start-up waits for the lock once, before its one box.
        QCOMPARE(Sperrwartungen() - wartungen, 1);
        const QList<Meldung::Eintrag> boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].symbol, Meldung::Symbol::Kritisch);
        QVERIFY2(boxen[0].text.startsWith(datei + QStringLiteral("\r\n")), qPrintable(boxen[0].text));
        QVERIFY2(boxen[0].text.contains(QStringLiteral("locked")), qPrintable(boxen[0].text));
        QVERIFY(!boxen[0].text.contains(erste));
        QVERIFY(Dateidialog::Test::protokoll().isEmpty());
        QCOMPARE(Datenbank, datei);
        HG& hg = HG::Form();
        QCOMPARE(hg.txt_UNr->text(), erste);
        QCOMPARE(Untersuchung::GeladeneNr(), QString());
        QVERIFY(!Geaendert);

        QVERIFY(andere->freigeben());
        andere.reset();
        hg.cbo_Name->setEditText("Maier");
        hg.txt_KNr->setText("7");
        hg.txt_Jahr->setText(jahr);
        Meldung::Test::ein();
        Meldung::Test::antworte(Meldung::Antwort::Ja);
        Meldung::Test::antworte(Meldung::Antwort::Nein);
        QVERIFY(!UntersuchungSpeichern(false));
        QCOMPARE(Meldung::Test::protokoll().last().text, QStringLiteral("' ") + erste + Texte::sMsgAndereUntersuchungErsetzen);
        QCOMPARE(Testumgebung::pruefsumme(datei), summe);
    }

    void zweiteKopie_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << 0 << QStringLiteral("Alarix ist bereits gestartet.");
        QTest::newRow("English") << 1 << QStringLiteral("Alarix is already started.");
        QTest::newRow("French") << 2 << QString::fromUtf8("Alarix est déjà lancé.");
        QTest::newRow("other") << 7 << QStringLiteral("Alarix ist bereits gestartet.");
    }

    void zweiteKopie()
    {
        QFETCH(int, sprache);
        QFETCH(QString, text);
        const QByteArray einstellungen = QStringLiteral("[Start]\nSprache=%1\n").arg(sprache).toUtf8();
        if (sprache != 0)
            Testumgebung::schreibeDatei(ini(), einstellungen);
        Einzelinstanz erste;
        QVERIFY(erste.nehmen());

        QVERIFY(!Main());

        const auto boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().symbol, Meldung::Symbol::Kritisch);
        QCOMPARE(boxen.first().knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(boxen.first().titel, QStringLiteral("Alarix"));
        QCOMPARE(boxen.first().text, text);
        QVERIFY(!HG::Geladen());
        QVERIFY(!Optionen_geladen());
        if (sprache == 0)
            QVERIFY(!QFileInfo::exists(ini()));
        else
            QCOMPARE(Testumgebung::leseDatei(ini()), einstellungen);
        QVERIFY(!QFileInfo::exists(Pfade::einstellungsOrdner() + QStringLiteral("/Moravo.conf")));
        QVERIFY(!QFileInfo::exists(Pfade::wabenhofOrdner()));
    }

    void verwaisteSperreHindertNicht()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        Einzelinstanz probe;
        const QString pfad = probe.pfad();
        // A lock file left by a process that no longer runs.
        Testumgebung::schreibeDatei(pfad, "999999\nalarix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(Main());
        QVERIFY(HG::Geladen());
    }

    // Shut-down: year completion, printer restore, repeat measurement, save answer.
    void jahr_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("95") << "95" << "1995";
        QTest::newRow("91") << "91" << "1991";
        QTest::newRow("90") << "90" << "2090";
        QTest::newRow("05") << "05" << "2005";
        QTest::newRow("00") << "00" << "2000";
        QTest::newRow("5") << "5" << "5";
        QTest::newRow("1995") << "1995" << "1995";
        QTest::newRow("empty") << "" << "";
    }

    void jahr()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QVERIFY(Main());
        HG& hg = HG::Form();
        hg.txt_Jahr->setText(vorher);
        Geaendert = false;
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(false); });
        QVERIFY(hg.close() == false);
        QCOMPARE(hg.txt_Jahr->text(), nachher);
        QCOMPARE(Geaendert, vorher != nachher);
        QVERIFY(!hg.isHidden());
        // A second close changes the year no further.
        hg.close();
        QCOMPARE(hg.txt_Jahr->text(), nachher);
    }

    void druckerUndWiederholung_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("jetzt");
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("printer switched") << "Laser" << "Tinte" << false
                                          << QStringList{"StandardDruckerSetzen(Laser,true)", "UntersuchungSpeichern(false)"};
        QTest::newRow("same printer") << "Laser" << "Laser" << false << QStringList{"UntersuchungSpeichern(false)"};
        QTest::newRow("no printers") << "" << "" << false << QStringList{"UntersuchungSpeichern(false)"};
        QTest::newRow("repeat measurement") << "" << "" << true
                                            << QStringList{"BildzustandWiederherstellen", "UntersuchungSpeichern(false)"};
    }

    void druckerUndWiederholung()
    {
        QFETCH(QString, alt);
        QFETCH(QString, jetzt);
        QFETCH(bool, wiederholen);
        QFETCH(QStringList, erwartet);
        Standarddrucker::Test::setze(alt, {alt});
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QVERIFY(Main());
        QCOMPARE(StandardDruckerAlt, alt);
        Drucker::setzeDeviceName(jetzt);
        Wiederholen = wiederholen;
        Naht::leeren();
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(false); });
        Testumgebung::nahtLeer({"BildzustandWiederherstellen"});
        HG::Form().close();
        QStringList relevant;
        for (const QString& z : Naht::protokollMitArgumenten())
            if (z.startsWith(QStringLiteral("StandardDruckerSetzen")) || z.startsWith(QStringLiteral("BildzustandWiederherstellen"))
                || z.startsWith(QStringLiteral("UntersuchungSpeichern")))
                relevant << z;
        QCOMPARE(relevant, erwartet);
        QCOMPARE(Drucker::DeviceName(), alt);
        // Going back keeps the window; a second close restores nothing again.
        Naht::leeren();
        HG::Form().close();
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("StandardDruckerSetzen")));
    }

    void speichernJaBeendet()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QVERIFY(Main());
        const QByteArray vorher = Testumgebung::leseDatei(ini());
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(true); });
        QEventLoop schleife;
        QTimer::singleShot(0, [] { HG::Form().close(); });
        QTimer::singleShot(5000, &schleife, [&schleife] { schleife.exit(99); });
        QCOMPARE(schleife.exec(), 0);
        QCOMPARE(Testumgebung::leseDatei(ini()), vorher);
    }

    void speichernNeinBehaeltFenster()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QVERIFY(Main());
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(false); });
        HG& hg = HG::Form();
        QCloseEvent e;
        QCoreApplication::sendEvent(&hg, &e);
        QVERIFY(!e.isAccepted());
        QVERIFY(!hg.isHidden());
    }

    // What start-up relies on of the neighbouring least forms.
    void datenbankZaehltAlleZeilen()
    {
        QList<QPair<QString, QString>> zeilen;
        for (int i = 0; i < 300; ++i)
            zeilen << qMakePair(QStringLiteral("%1zz2020").arg(i, 3, 10, QLatin1Char('0')),
                                QStringLiteral("2020-01-01 00:00:00").replace(11, 2, QString::number(10 + i % 10)));
        const QString datei = wabenhof(QStringLiteral("gross.wdb"));
        QVERIFY(Testumgebung::ergebnisdatei(datei, zeilen));
        setzeRegistry(datei);
        QCOMPARE(DB::Form().RecordCount(), 300);
        QCOMPARE(DB::Form().Data1->rowCount(), 300);
        QCOMPARE(DB::Form().aktuelleZeile(), 299);
        QVERIFY(DB::Form().isHidden());
    }

    void neueUntersuchungNachZurueck()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QVERIFY(Main());
        HG& hg = HG::Form();
        hg.txt_UNr->setText(QStringLiteral("004ab2020"));
        hg.txt_Volk->setText(QStringLiteral("Volk 7"));
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(false); });
        NeueUntersuchung(true);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("004ab2020"));
        QCOMPARE(hg.txt_Volk->text(), QStringLiteral("Volk 7"));
    }

    void kurvenZeichnenSetztBildschirmmassstab()
    {
        Diagramme::Massstab = 1.0f;
        KurvenZeichnen();
        QCOMPARE(Diagramme::Massstab, 0.8f);
    }

private:
    static bool Optionen_geladen();
};

#include "settings/Optionen.h"
bool TestStart::Optionen_geladen() { return Optionen::Geladen(); }

ALARIX_TEST_MAIN(TestStart)
#include "tst_start.moc"
