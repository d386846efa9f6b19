/*
 * Tests the path lookup in Pfade, the Registry settings store and the Einzelinstanz lock against
 * environment variables the cases set. Pfade derives home, settings and lock folders from HOME,
 * XDG_CONFIG_HOME and XDG_RUNTIME_DIR, ignoring unset, empty or relative values. Registry keeps
 * its values in the QSettings native file under the config folder and reads from disk on each
 * call. Einzelinstanz holds a QLockFile named with the user id and refuses a lock another holder
 * owns while its process lives. init() gives each case fresh folders and cleanup() puts back the
 * variables and the program folder that cases change.
 */
#include "tests/common/Testumgebung.h"

#include "platform/Einzelinstanz.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>

#include <unistd.h>

// Paths, the registry store and the single-instance lock.
class TstPfadeRegistrySperre : public QObject {
    Q_OBJECT

    static QString uid() { return QString::number(::getuid()); }
    // The file QSettings uses natively for organisation and application "Moravo"; it is a
    // different file from Pfade::einstellungsDatei(), which ends in Moravo.ini.
    static QString speicher() { return Testumgebung::konfig() + QStringLiteral("/Moravo/Moravo.conf"); }

    static void setzeUmgebung(const char* name, const QString& wert)
    {
        // A null string unsets the variable, while an empty string sets it to empty; pfade_data
        // checks both cases.
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(wert));
    }

    // The pid of a process that has ended.
    static qint64 totePid()
    {
        // /bin/true ends at once, leaving the pid of a finished process.
        QProcess p;
        p.start(QStringLiteral("/bin/true"));
        p.waitForStarted();
        // Read before waitForFinished(), since processId() gives 0 once the process is no longer
        // running.
        const qint64 pid = p.processId();
        p.waitForFinished();
        return pid;
    }

private slots:
    void init() { Testumgebung::frisch(); }
    // Cases change these variables and the program-folder override; without a reset the next case
    // would start from another case's paths.
    void cleanup()
    {
        setzeUmgebung("HOME", Testumgebung::heim());
        setzeUmgebung("XDG_CONFIG_HOME", Testumgebung::konfig());
        setzeUmgebung("XDG_RUNTIME_DIR", Testumgebung::laufzeit());
        Pfade::setzeProgrammOrdner(QString());
    }

    // ------------------------------------------------------------------ paths

    void pfade_data()
    {
        QTest::addColumn<QString>("heim");
        QTest::addColumn<QString>("konfig");
        QTest::addColumn<QString>("laufzeit");
        QTest::addColumn<QString>("einstellungen");
        QTest::addColumn<QString>("sperre");
        // All variables set: settings go under XDG_CONFIG_HOME/Moravo and the lock folder is
        // XDG_RUNTIME_DIR itself.
        QTest::newRow("alles gesetzt") << "/h/anna" << "/k/anna" << "/run/user/7"
                                       << "/k/anna/Moravo" << "/run/user/7";
        // Unset XDG variables fall back to HOME/.config/Moravo and the system temp folder; empty
        // and relative values in the next two rows fall back the same way.
        QTest::newRow("ohne xdg") << "/h/bert" << QString() << QString()
                                  << "/h/bert/.config/Moravo" << QDir::tempPath();
        QTest::newRow("leere xdg") << "/h/bert" << "" << "" << "/h/bert/.config/Moravo" << QDir::tempPath();
        QTest::newRow("relative xdg zaehlen nicht") << "/h/carl" << "konfig" << "lauf"
                                                    << "/h/carl/.config/Moravo" << QDir::tempPath();
        // Trailing slashes are dropped: "/k/dora/" gives "/k/dora/Moravo" and "/run/d/" gives
        // "/run/d".
        QTest::newRow("schraegstrich am ende") << "/h/dora/" << "/k/dora/" << "/run/d/"
                                               << "/k/dora/Moravo" << "/run/d";
    }
    void pfade()
    {
        QFETCH(QString, heim);
        QFETCH(QString, konfig);
        QFETCH(QString, laufzeit);
        QFETCH(QString, einstellungen);
        QFETCH(QString, sperre);
        setzeUmgebung("HOME", heim);
        setzeUmgebung("XDG_CONFIG_HOME", konfig);
        setzeUmgebung("XDG_RUNTIME_DIR", laufzeit);
        // HOME is cleaned too, so "/h/dora/" is expected as "/h/dora".
        const QString h = QDir::cleanPath(heim);
        QCOMPARE(Pfade::heimOrdner(), h);
        QCOMPARE(Pfade::wabenhofOrdner(), h + "/Wabenhof");
        QCOMPARE(Pfade::einstellungsOrdner(), einstellungen);
        QCOMPARE(Pfade::einstellungsDatei(), einstellungen + "/Moravo.ini");
        QCOMPARE(Pfade::sperrOrdner(), sperre);
        QVERIFY(!QFileInfo::exists(einstellungen)); // nothing is created
    }

    void heimOhneHome()
    {
        qunsetenv("HOME");
        QVERIFY(!Pfade::heimOrdner().isEmpty());
        // Without HOME the home folder is Qt's QDir::homePath(), never empty.
        QCOMPARE(Pfade::heimOrdner(), QDir::homePath());
    }

    void programmOrdner()
    {
        QCOMPARE(Pfade::programmOrdner(), QCoreApplication::applicationDirPath());
        // The override loses its trailing slash, and a null string restores the application's own
        // folder.
        Pfade::setzeProgrammOrdner(QStringLiteral("/opt/x/"));
        QCOMPARE(Pfade::programmOrdner(), QStringLiteral("/opt/x"));
        Pfade::setzeProgrammOrdner(QString());
        QCOMPARE(Pfade::programmOrdner(), QCoreApplication::applicationDirPath());
    }

    // ------------------------------------------------------------------ registry

    void registryFehlt()
    {
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", "(unbekannt)"), QStringLiteral("(unbekannt)"));
        QVERIFY(!QFileInfo::exists(speicher())); // reading creates nothing
    }

    void registryWerte_data()
    {
        // Each value must come back unchanged both through GetSetting and through a separate
        // QSettings on the file: empty, non-ASCII, characters with meaning in INI syntax, quotes
        // and backslashes, edge blanks and a 300-character value.
        QTest::addColumn<QString>("wert");
        QTest::newRow("pfad") << "/home/anna/Wabenhof/Meine Tabelle.wdb";
        QTest::newRow("leer") << "";
        QTest::newRow("umlaute") << "/home/j\u00f6rg/\u00dcbersicht.wdb";
        QTest::newRow("komma") << "a, b,c";
        QTest::newRow("gleich und semikolon") << "x=1;y";
        QTest::newRow("anfuehrungszeichen") << "\"q\" \\ back";
        QTest::newRow("blanks") << "  innen  ";
        QTest::newRow("300 zeichen") << QString(300, u'z');
    }
    void registryWerte()
    {
        QFETCH(QString, wert);
        QVERIFY(Registry::SaveSetting("Moravo", "0ptionen", "Tabelle", wert));
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", "VORGABE"), wert);
        // Case by case the store is another QSettings object: the value is on disk.
        QSettings direkt(speicher(), QSettings::IniFormat);
        QCOMPARE(direkt.value("0ptionen/Tabelle").toString(), wert);
        // The section "Optionen" is not the section "0ptionen", and "Andere" is another key, so
        // both reads fall back to the default.
        QCOMPARE(Registry::GetSetting("Moravo", "Optionen", "Tabelle", "VORGABE"), QStringLiteral("VORGABE"));
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Andere", "VORGABE"), QStringLiteral("VORGABE"));
    }

    void registryIstDerNativeSpeicher()
    {
        QVERIFY(Registry::SaveSetting("Moravo", "0ptionen", "Tabelle", "/a/b.wdb"));
        const QByteArray inhalt = Testumgebung::leseDatei(speicher());
        // The exact INI layout on disk: section header, then key=value on the next line.
        QVERIFY2(inhalt.contains("[0ptionen]\nTabelle=/a/b.wdb"), inhalt.constData());

        // The organisation/application form names the same file (XDG_CONFIG_HOME is the original).
        QSettings nativ(QSettings::NativeFormat, QSettings::UserScope, "Moravo", "Moravo");
        QCOMPARE(QFileInfo(nativ.fileName()).absoluteFilePath(), QFileInfo(speicher()).absoluteFilePath());
        QCOMPARE(nativ.value("0ptionen/Tabelle").toString(), QStringLiteral("/a/b.wdb"));
        // A value written behind Registry's back shows up in the next GetSetting, so Registry
        // reads the file rather than a copy kept in memory.
        nativ.setValue("0ptionen/Tabelle", "/c/d.wdb");
        nativ.sync();
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", ""), QStringLiteral("/c/d.wdb"));
    }

    void registryFolgtDemEinstellungsordner()
    {
        QVERIFY(Registry::SaveSetting("Moravo", "0ptionen", "Tabelle", "erster"));
        const QString anderer = Testumgebung::heim() + "/andere-konfig";
        // The store follows XDG_CONFIG_HOME at each call: the new folder has no value yet, writing
        // creates Moravo/Moravo.conf there, and switching back finds "erster" again.
        setzeUmgebung("XDG_CONFIG_HOME", anderer);
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", "VORGABE"), QStringLiteral("VORGABE"));
        QVERIFY(Registry::SaveSetting("Moravo", "0ptionen", "Tabelle", "zweiter"));
        QVERIFY(QFileInfo::exists(anderer + "/Moravo/Moravo.conf"));
        setzeUmgebung("XDG_CONFIG_HOME", Testumgebung::konfig());
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", "VORGABE"), QStringLiteral("erster"));
    }

    void registryGeloeschteDateiIstLeer()
    {
        // frisch() empties the folders between cases; a removed store must not be read from memory.
        QVERIFY(Registry::SaveSetting("Moravo", "0ptionen", "Tabelle", "alt"));
        QVERIFY(QFile::remove(speicher()));
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", "VORGABE"), QStringLiteral("VORGABE"));
    }

    void registryNichtSchreibbar()
    {
        // With a folder in place of the file, saving must report failure and reading must still
        // give the default.
        QVERIFY(QDir().mkpath(speicher())); // a folder where the file should be
        QVERIFY(!Registry::SaveSetting("Moravo", "0ptionen", "Tabelle", "x"));
        QCOMPARE(Registry::GetSetting("Moravo", "0ptionen", "Tabelle", "VORGABE"), QStringLiteral("VORGABE"));
    }

    // ------------------------------------------------------------------ single-instance lock

    void sperreImLaufzeitordner()
    {
        Einzelinstanz e;
        // With XDG_RUNTIME_DIR set, the default lock is alarix-<uid>.lock in that folder; nehmen()
        // creates the file.
        QCOMPARE(e.pfad(), Testumgebung::laufzeit() + "/alarix-" + uid() + ".lock");
        QVERIFY(!e.gehalten());
        QVERIFY(e.nehmen());
        QVERIFY(e.gehalten());
        QVERIFY(e.nehmen()); // taking it again while held is fine
        QVERIFY(QFileInfo::exists(e.pfad()));
    }

    void sperreImTemporaerordner()
    {
        qunsetenv("XDG_RUNTIME_DIR");
        // Without a runtime folder the lock goes to the temp folder, so the name carries this
        // process's pid to stay apart from other runs.
        const QString name = QStringLiteral("alarix-test-%1").arg(QCoreApplication::applicationPid());
        Einzelinstanz e(name);
        QCOMPARE(e.pfad(), QDir::tempPath() + "/" + name + "-" + uid() + ".lock");
        QVERIFY(e.nehmen());
        Einzelinstanz zweite(name);
        // A second object with the same name is refused even within the same process.
        QVERIFY(!zweite.nehmen());
    }

    void zweiteKopieWirdAbgewiesen()
    {
        auto erste = std::make_unique<Einzelinstanz>();
        QVERIFY(erste->nehmen());
        Einzelinstanz zweite;
        QVERIFY(!zweite.nehmen());
        QVERIFY(!zweite.gehalten());
        QVERIFY(!zweite.nehmen()); // still refused
        erste.reset();
        QVERIFY(!QFileInfo::exists(zweite.pfad())); // released: the file is gone
        QVERIFY(zweite.nehmen());
        QVERIFY(zweite.gehalten());
    }

    void fremdeSperreBlockiert()
    {
        QLockFile fremd(Testumgebung::laufzeit() + "/alarix-" + uid() + ".lock");
        // A plain QLockFile on the same path blocks Einzelinstanz, so both use the same lock file
        // and format.
        QVERIFY(fremd.tryLock(0));
        Einzelinstanz e;
        QVERIFY(!e.nehmen());
    }

    void verlasseneSperre_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<qint64>("alterSekunden");
        const QByteArray host = QSysInfo::machineHostName().toLocal8Bit();
        const QByteArray pid = QByteArray::number(totePid());
        // The usual QLockFile content: pid, program name, host name, one per line; this pid
        // belongs to a process that has ended.
        QTest::newRow("toter prozess, neu") << pid + "\nalarix\n" + host + "\n" << qint64(0);
        QTest::newRow("toter prozess, alt") << pid + "\nalarix\n" + host + "\n" << qint64(3600);
        QTest::newRow("leere datei, alt") << QByteArray() << qint64(3600);
    }
    void verlasseneSperre()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(qint64, alterSekunden);
        const QString pfad = Testumgebung::laufzeit() + "/alarix-" + uid() + ".lock";
        Testumgebung::schreibeDatei(pfad, inhalt);
        // Backdates the file by alterSekunden; rows with 0 keep the current time. The file must be
        // open for setFileTime().
        if (alterSekunden > 0) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-alterSekunden),
                                  QFileDevice::FileModificationTime));
        }
        Einzelinstanz e;
        // In every row the lock is stale and taken over, and the file is rewritten with this
        // process's pid on its first line.
        QVERIFY(e.nehmen());
        QVERIFY(e.gehalten());
        QVERIFY(Testumgebung::leseDatei(pfad).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    }

    void lebenderFremderProzessBlockiert()
    {
        // A lock naming a live process of this host blocks, however old the file is.
        const QString pfad = Testumgebung::laufzeit() + "/alarix-" + uid() + ".lock";
        QProcess schlaf;
        schlaf.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(schlaf.waitForStarted());
        // QLockFile compares the program name of the live pid with the one stored.
        Testumgebung::schreibeDatei(pfad, QByteArray::number(schlaf.processId()) + "\nsleep\n"
                                              + QSysInfo::machineHostName().toLocal8Bit() + "\n");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // An hour old, yet the file still names a live process on this host, so nehmen() must
        // fail.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        f.close();
        Einzelinstanz e;
        QVERIFY(!e.nehmen());
        // Once the sleep process is killed and reaped, its pid is dead and the same object can
        // take the lock.
        schlaf.kill();
        schlaf.waitForFinished();
        QVERIFY(e.nehmen());
    }

    void fehlenderLaufzeitordnerNimmtTemporaerordner()
    {
        // A runtime folder that does not exist counts as missing: the lock falls back to the temp
        // folder.
        setzeUmgebung("XDG_RUNTIME_DIR", Testumgebung::laufzeit() + "/gibt-es-nicht");
        const QString name = QStringLiteral("alarix-test-%1").arg(QCoreApplication::applicationPid());
        Einzelinstanz e(name);
        QVERIFY(e.nehmen());
        QVERIFY(e.gehalten());
        QCOMPARE(e.pfad(), QDir::tempPath() + "/" + name + "-" + uid() + ".lock");
        Einzelinstanz zweite(name);
        QVERIFY(!zweite.nehmen());
    }
};

ALARIX_TEST_MAIN(TstPfadeRegistrySperre)
#include "tst_pfade_registry_sperre.moc"
