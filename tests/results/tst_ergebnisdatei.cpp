/*
 * Tests the module that creates, checks and opens results files, and its helpers for keys, number
 * lookup, date text, stored words, WortWie and the table chooser. Foreign files are built through
 * the test's own SQLite connections. One of them registers a reversed collation "Fremd" and a
 * pass-through function "fremd", which gives schemas the program's own connection cannot evaluate.
 * Each case works in a fresh temporary folder made by init. cleanup closes the open results file
 * and makes the write-protected folder deletable again before that folder is removed. Many cases
 * record a SHA-256 fingerprint and the folder listing before a call and compare them afterwards,
 * which shows the call changed, added and removed nothing.
 */
#include "tests/common/Testumgebung.h"

#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "results/Ergebnisdatei.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using Zeilen = QList<QVariantList>;

// Runs statements on a connection of the test's own; the file is created when missing.
Zeilen sqlAufDatei(const QString& pfad, const QStringList& befehle)
{
    // The counter gives every call its own connection name, so addDatabase never replaces a
    // connection that is still registered.
    static int n = 0;
    const QString name = QStringLiteral("test-%1").arg(++n);
    Zeilen zeilen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        // If the file cannot be opened, the result is simply empty.
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString& befehl : befehle) {
                // A failed statement only logs a warning. The rows of all statements are appended
                // to one list, in the order the statements ran.
                if (!q.exec(befehl))
                    qWarning() << befehl << q.lastError().text();
                while (q.next()) {
                    QVariantList zeile;
                    for (int i = 0; i < q.record().count(); ++i)
                        zeile << q.value(i);
                    zeilen << zeile;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return zeilen;
}

// Hex SHA-256 of the file's bytes. A file that cannot be opened gives "(fehlt)", so a file
// appearing or vanishing also changes the value.
QByteArray fingerabdruck(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("(fehlt)");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Sorted names, including hidden and system entries, so a leftover journal, log or probe file
// would show up.
QStringList ordnerInhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A bound INSERT of the given columns on the shared connection.
bool einfuegen(const QList<QPair<QString, QVariant>>& werte, QString* fehler = nullptr)
{
    QStringList spalten, platzhalter;
    for (const auto& w : werte) {
        spalten << w.first;
        platzhalter << QStringLiteral("?");
    }
    QSqlQuery q(ErgebnisVerbindung());
    q.prepare(QStringLiteral("INSERT INTO Ergebnisse (%1) VALUES (%2)")
                  .arg(spalten.join(QLatin1Char(',')), platzhalter.join(QLatin1Char(','))));
    for (const auto& w : werte)
        q.addBindValue(w.second);
    const bool ok = q.exec();
    if (fehler)
        *fehler = q.lastError().text();
    return ok;
}

// Returns no rows when the statement fails, so a failure reads the same as an empty result.
Zeilen abfrage(const QString& sql, const QVariantList& parameter = {})
{
    QSqlQuery q(ErgebnisVerbindung());
    q.prepare(sql);
    for (const QVariant& p : parameter)
        q.addBindValue(p);
    Zeilen zeilen;
    if (!q.exec())
        return zeilen;
    while (q.next()) {
        QVariantList zeile;
        for (int i = 0; i < q.record().count(); ++i)
            zeile << q.value(i);
        zeilen << zeile;
    }
    return zeilen;
}

// Root writes into a mode-0555 folder; then the folder is made immutable as well.
bool setzeUnveraenderlich(const QString& ordner, bool an)
{
    // Reads the folder's inode flags, then sets or clears the immutable flag. Any failed step
    // returns false, for example when the filesystem lacks these flags or the process may not
    // change them.
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// NewOnly makes the probe fail rather than reuse an existing ".probe". The probe is removed again,
// so the folder ends as it began.
bool kannNeueDateiAnlegen(const QString& ordner)
{
    QFile probe(ordner + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// Makes the folder read and execute only. It is made immutable as well only if a new file can
// still be created. Returns true only when creation is finally impossible, and the caller skips
// the case otherwise.
bool schreibschuetzen(const QString& ordner)
{
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::ExeOther);
    if (kannNeueDateiAnlegen(ordner))
        setzeUnveraenderlich(ordner, true);
    return !kannNeueDateiAnlegen(ordner);
}

// Does nothing when the folder is missing. Otherwise it clears the immutable flag and gives the
// owner write access again, so the temporary folder can be deleted.
void gibFrei(const QString& ordner)
{
    if (!QFileInfo(ordner).isDir())
        return;
    setzeUnveraenderlich(ordner, false);
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Application name under which the chosen table path is saved. tabelleWaehlen reads it back with
// Sektion and Schluessel.
const QString Anwendung = QStringLiteral("Moravo");
const QString Sektion = QStringLiteral("0ptionen");
const QString Schluessel = QStringLiteral("Tabelle");

}  // namespace

class Ergebnisdateitest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    QString ordner;  // the case's own folder

    QString imOrdner(const QString& name) const { return ordner + QLatin1Char('/') + name; }

    // A results file made by TabelleAnlegen holding rows with the given examination numbers.
    QString ergebnisdateiMitZeilen(const QString& pfad, const QStringList& nummern)
    {
        // An empty path tells the caller that creation failed. The numbers are written into the
        // statement text.
        if (!TabelleAnlegen(pfad))
            return QString();
        QStringList befehle;
        for (const QString& nr : nummern)
            befehle << QStringLiteral("INSERT INTO Ergebnisse (U_NR, Z_NAME) VALUES ('%1', 'Huber')").arg(nr);
        sqlAufDatei(pfad, befehle);
        return pfad;
    }

    // Fixture files that are not results files, by case name; empty path for a missing file.
    void fremdeDatei(const QString& fall, const QString& pfad)
    {
        // A case name matched by no branch creates nothing, so the path stays missing. "fehlende
        // Datei" relies on this.
        if (fall == QStringLiteral("leere Datei"))
            Testumgebung::schreibeDatei(pfad, QByteArray());
        else if (fall == QStringLiteral("Textdatei"))
            Testumgebung::schreibeDatei(pfad, "U_NR;Z_NAME\n012MKW2009;Huber\n");
        else if (fall == QStringLiteral("SQLite ohne Ergebnisse"))
            sqlAufDatei(pfad, {QStringLiteral("CREATE TABLE Andere(U_NR TEXT)")});
        else if (fall == QStringLiteral("Ergebnisse ohne Grafik4"))
            sqlAufDatei(pfad, {QStringLiteral(
                                  "CREATE TABLE Ergebnisse(U_NR TEXT, ZB_NR TEXT, Z_NAME TEXT, A_D TEXT, RASSE TEXT,"
                                  " B_NAME TEXT, ERGEBNIS TEXT, DATUM DATETIME, VATER TEXT, VOLK TEXT, CI TEXT,"
                                  " HI_DV TEXT, PROZENT TEXT, MERKMAL TEXT, Grafik1 TEXT, Grafik2 TEXT, Grafik3 TEXT)")});
        else if (fall == QStringLiteral("Spalten vertauscht"))
            sqlAufDatei(pfad, {QStringLiteral(
                                  "CREATE TABLE Ergebnisse(ZB_NR TEXT, U_NR TEXT, Z_NAME TEXT, A_D TEXT, RASSE TEXT,"
                                  " B_NAME TEXT, ERGEBNIS TEXT, DATUM DATETIME, VATER TEXT, VOLK TEXT, CI TEXT,"
                                  " HI_DV TEXT, PROZENT TEXT, MERKMAL TEXT, Grafik1 TEXT, Grafik2 TEXT, Grafik3 TEXT,"
                                  " Grafik4 TEXT)")});
        else if (fall == QStringLiteral("Ordner namens .wdb"))
            QDir().mkpath(pfad);
        else if (schluesselfaelle().contains(fall))
            sqlAufDatei(pfad, schluesselfaelle().value(fall));
        else if (sortierfolgenfaelle().contains(fall))
            sqlMitFremderSortierfolge(pfad, sortierfolgenfaelle().value(fall));
    }

    // Files of another tool that has a collation "Fremd" of its own, by where it is named.
    static QMap<QString, QStringList> sortierfolgenfaelle()
    {
        // The 18-column table with U_NR as primary key. The caller chooses U_NR's type and
        // collation and DATUM's declaration, which can carry a collation, a CHECK or a generated
        // column.
        const auto tabelle = [](const QString& nummer, const QString& datum) {
            return QStringLiteral("CREATE TABLE Ergebnisse(U_NR ") + nummer
                   + QStringLiteral(" PRIMARY KEY, ZB_NR TEXT, Z_NAME TEXT, A_D TEXT, RASSE TEXT, B_NAME TEXT,"
                                    " ERGEBNIS TEXT, DATUM ")
                   + datum
                   + QStringLiteral(", VATER TEXT, VOLK TEXT, CI TEXT, HI_DV TEXT, PROZENT TEXT, MERKMAL TEXT,"
                                    " Grafik1 TEXT, Grafik2 TEXT, Grafik3 TEXT, Grafik4 TEXT)");
        };
        const QString nocase = QStringLiteral("TEXT COLLATE NOCASE");
        const QString datum = QStringLiteral("DATETIME");
        const QString zeile =
            QStringLiteral("INSERT INTO Ergebnisse (U_NR, DATUM) VALUES ('012MKW2009', '2009-03-12 14:22:10')");
        // Every case except "eigene Sortierfolgen" and the last one inserts the same single row.
        return {
            {QStringLiteral("fremde Sortierfolge in U_NR"),
             {tabelle(QStringLiteral("TEXT COLLATE Fremd"), datum), zeile}},
            {QStringLiteral("fremde Sortierfolge in DATUM"),
             {tabelle(nocase, datum + QStringLiteral(" COLLATE Fremd")), zeile}},
            {QStringLiteral("fremde Sortierfolge in einem Index"),
             {tabelle(nocase, datum), QStringLiteral("CREATE INDEX namen ON Ergebnisse(Z_NAME COLLATE Fremd)"), zeile}},
            {QStringLiteral("eigene Sortierfolgen"),
             {tabelle(nocase, datum + QStringLiteral(" COLLATE RTRIM")),
              QStringLiteral("CREATE INDEX namen ON Ergebnisse(Z_NAME COLLATE BINARY, lower(B_NAME) COLLATE NOCASE)")}},
            // Named where only a statement that writes the table meets them.
            {QStringLiteral("CHECK in fremder Sortierfolge"),
             {tabelle(nocase, datum + QStringLiteral(" CHECK (DATUM > '2000' COLLATE Fremd)")), zeile}},
            {QStringLiteral("Trigger beim Einfügen mit fremder Funktion"),
             {tabelle(nocase, datum), zeile,
              QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON Ergebnisse BEGIN SELECT fremd(NEW.U_NR); END")}},
            {QStringLiteral("Trigger beim Löschen mit fremder Funktion"),
             {tabelle(nocase, datum), zeile,
              QStringLiteral("CREATE TRIGGER t AFTER DELETE ON Ergebnisse BEGIN SELECT fremd(OLD.U_NR); END")}},
            {QStringLiteral("Trigger beim Ändern von DATUM mit fremder Funktion"),
             {tabelle(nocase, datum), zeile,
              QStringLiteral("CREATE TRIGGER t AFTER UPDATE OF DATUM ON Ergebnisse BEGIN SELECT fremd(NEW.DATUM); END")}},
            {QStringLiteral("Trigger beim Ändern von A_D in fremder Sortierfolge"),
             {tabelle(nocase, datum), zeile,
              QStringLiteral("CREATE TRIGGER t AFTER UPDATE OF A_D ON Ergebnisse WHEN NEW.A_D = 'x' COLLATE Fremd"
                             " BEGIN SELECT 1; END")}},
            {QStringLiteral("erzeugte Spalte mit fremder Funktion"),
             {tabelle(nocase, datum + QStringLiteral(", Stufe TEXT AS (fremd(VOLK)) STORED")), zeile}},
            {QStringLiteral("erzeugte Spalte in fremder Sortierfolge"),
             {tabelle(nocase, datum + QStringLiteral(", Stufe INTEGER AS (VOLK > 'M' COLLATE Fremd) VIRTUAL")), zeile}},
            {QStringLiteral("CHECK, Trigger und erzeugte Spalte mit eigenen Mitteln"),
             {tabelle(nocase, datum + QStringLiteral(" CHECK (DATUM > '2000' COLLATE NOCASE)"
                                                     ", Stufe TEXT AS (lower(VOLK) COLLATE RTRIM) STORED")),
              QStringLiteral("CREATE TABLE Protokoll(nr TEXT)"),
              QStringLiteral("CREATE TRIGGER t AFTER UPDATE OF DATUM ON Ergebnisse"
                             " BEGIN INSERT INTO Protokoll VALUES (upper(NEW.U_NR)); END")}},
        };
    }

    // Runs statements on a connection of the test's own that has the collation "Fremd" (the
    // reverse of BINARY) and the function "fremd" (its argument), as the other tool has.
    static void sqlMitFremderSortierfolge(const QString& pfad, const QStringList& befehle, bool protokollLassen = false)
    {
        {
            // A fixed connection name, removed after the scope, so two calls never run at once on
            // it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fremdes-werkzeug"));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
            // Takes the raw sqlite3 handle from the Qt driver, checking its type name before the
            // cast.
            const QVariant h = db.driver()->handle();
            QVERIFY(qstrcmp(h.typeName(), "sqlite3*") == 0);
            sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
            // Compares b with a, the reverse of a byte-wise order, and breaks a tie on the common
            // prefix by lb - la. For example, with "ab" and "abc" the bytes agree, lb - la is 1,
            // and "ab" sorts after "abc".
            const auto umgekehrt = [](void*, int la, const void* a, int lb, const void* b) {
                const int n = std::memcmp(b, a, size_t(std::min(la, lb)));
                return n != 0 ? n : lb - la;
            };
            QCOMPARE(sqlite3_create_collation(handle, "Fremd", SQLITE_UTF8, nullptr, umgekehrt), SQLITE_OK);
            const auto dasselbe = [](sqlite3_context* kontext, int, sqlite3_value** argv) {
                sqlite3_result_value(kontext, argv[0]);
            };
            // Returns its argument unchanged. SQLITE_DETERMINISTIC lets the function appear in
            // generated columns, which SQLite permits only for deterministic functions.
            QCOMPARE(sqlite3_create_function_v2(handle, "fremd", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                dasselbe, nullptr, nullptr, nullptr),
                     SQLITE_OK);
            // The tool ends without folding its write-ahead log into the file.
            QCOMPARE(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(protokollLassen), nullptr),
                     SQLITE_OK);
            // A failing statement fails the check with the statement and the error text.
            QSqlQuery q(db);
            for (const QString& befehl : befehle)
                QVERIFY2(q.exec(befehl), qPrintable(befehl + QLatin1Char(' ') + q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fremdes-werkzeug"));
    }

    // Files of another tool with the 18 columns, by how U_NR is (or is not) their key.
    static QMap<QString, QStringList> schluesselfaelle()
    {
        // The 18-column table without a key of its own. The caller gives U_NR's declaration and an
        // optional table constraint.
        const auto tabelle = [](const QString& nummer, const QString& zusatz = QString()) {
            return QStringLiteral("CREATE TABLE Ergebnisse(U_NR ") + nummer
                   + QStringLiteral(", ZB_NR TEXT, Z_NAME TEXT, A_D TEXT, RASSE TEXT, B_NAME TEXT, ERGEBNIS TEXT,"
                                    " DATUM DATETIME, VATER TEXT, VOLK TEXT, CI TEXT, HI_DV TEXT, PROZENT TEXT,"
                                    " MERKMAL TEXT, Grafik1 TEXT, Grafik2 TEXT, Grafik3 TEXT, Grafik4 TEXT")
                   + zusatz + QLatin1Char(')');
        };
        const QString nocase = QStringLiteral("TEXT COLLATE NOCASE");
        // Left open at U_NR so each case adds a WHERE, a collation or a second column and closes
        // it.
        const QString index = QStringLiteral("CREATE UNIQUE INDEX nummer ON Ergebnisse(U_NR");
        return {
            {QStringLiteral("ohne Schlüssel"), {tabelle(QStringLiteral("TEXT"))}},
            {QStringLiteral("Schlüssel aus zwei Spalten"), {tabelle(nocase, QStringLiteral(", PRIMARY KEY(U_NR, ZB_NR)"))}},
            {QStringLiteral("Schlüssel in anderer Sortierfolge"),
             {tabelle(nocase, QStringLiteral(", PRIMARY KEY(U_NR COLLATE BINARY)"))}},
            {QStringLiteral("Index nicht eindeutig"),
             {tabelle(nocase), QStringLiteral("CREATE INDEX nummer ON Ergebnisse(U_NR)")}},
            {QStringLiteral("eindeutig mit WHERE"), {tabelle(nocase), index + QStringLiteral(") WHERE U_NR <> ''")}},
            {QStringLiteral("eindeutig in anderer Sortierfolge"), {tabelle(nocase), index + QStringLiteral(" COLLATE BINARY)")}},
            {QStringLiteral("eindeutig über zwei Spalten"), {tabelle(nocase), index + QStringLiteral(", ZB_NR)")}},
            {QStringLiteral("Schlüssel ohne Sortierfolge"), {tabelle(QStringLiteral("TEXT PRIMARY KEY"))}},
            {QStringLiteral("eindeutiger Index"), {tabelle(nocase), index + QLatin1Char(')')}},
            {QStringLiteral("UNIQUE in der Spalte"), {tabelle(nocase + QStringLiteral(" UNIQUE"))}},
        };
    }

private slots:
    // Texts that tabelleWaehlen expects in the dialog log and in the message.
    void initTestCase()
    {
        Texte::sTabelleOeffnen = QStringLiteral("Tabelle öffnen");
        Texte::sProgrammErgebnisse = QStringLiteral("Alarix Ergebnisse");
        Texte::sMsgDateiNichtGefunden = QStringLiteral("Datei wurde nicht gefunden.");
        Texte::sMsgUeberpruefenPfadDateinamenangabe = QStringLiteral("Überprüfen Sie die Pfad- und Dateinamenangabe.");
    }

    // Each case gets its own empty folder.
    void init()
    {
        Testumgebung::frisch();
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        ordner = tmp->path();
    }

    // Closes the results file before the folder goes. The read-only subfolder is unlocked first,
    // so resetting tmp can delete it.
    void cleanup()
    {
        ErgebnisdateiSchliessen();
        gibFrei(imOrdner(QStringLiteral("nurlesen")));
        tmp.reset();
    }

    // Names with blanks, a non-ASCII letter and the characters # ? = % that carry meaning in an
    // address. Each must become a file of exactly that name.
    void schemaNachAnlegen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Meine Tabelle") << QStringLiteral("Meine Tabelle.wdb");
        QTest::newRow("Mon tableau") << QStringLiteral("Mon tableau.wdb");
        QTest::newRow("Zeichen einer Adresse") << QStringLiteral("Prüfung #1?a=b%20.wdb");
    }

    void schemaNachAnlegen()
    {
        QFETCH(QString, name);
        const QString pfad = imOrdner(name);
        QVERIFY(TabelleAnlegen(pfad));
        // Only the new file: no journal or other side file remains.
        QCOMPARE(ordnerInhalt(ordner), QStringList{name});

        // Columns of table_info: 1 is the name, 2 the declared type, 3 not null, 5 the position in
        // the primary key. Only U_NR is not null and the key.
        const Zeilen spalten = sqlAufDatei(pfad, {QStringLiteral("PRAGMA table_info(Ergebnisse)")});
        const QStringList namen = {"U_NR", "ZB_NR", "Z_NAME", "A_D", "RASSE", "B_NAME", "ERGEBNIS", "DATUM",
                                   "VATER", "VOLK", "CI", "HI_DV", "PROZENT", "MERKMAL", "Grafik1", "Grafik2",
                                   "Grafik3", "Grafik4"};
        const QStringList typen = {"TEXT(10)", "TEXT(30)", "TEXT(30)", "TEXT(9)", "TEXT(30)", "TEXT(30)",
                                   "TEXT(4)", "DATETIME", "TEXT(30)", "TEXT(30)", "LONGTEXT", "LONGTEXT",
                                   "TEXT(70)", "LONGTEXT", "LONGTEXT", "LONGTEXT", "LONGTEXT", "LONGTEXT"};
        QCOMPARE(spalten.size(), namen.size());
        for (int i = 0; i < spalten.size(); ++i) {
            QCOMPARE(spalten[i][1].toString(), namen[i]);
            QCOMPARE(spalten[i][2].toString(), typen[i]);
            QCOMPARE(spalten[i][3].toInt(), i == 0 ? 1 : 0);  // not null
            QCOMPARE(spalten[i][5].toInt(), i == 0 ? 1 : 0);  // primary key
        }
        QCOMPARE(sqlAufDatei(pfad, {QStringLiteral("SELECT COUNT(*) FROM Ergebnisse")}).value(0).value(0).toInt(), 0);

        // Closed for real: the caller renames it and opens it at once.
        const QString neu = imOrdner(QStringLiteral("umbenannt.wdb"));
        QVERIFY(QFile::rename(pfad, neu));
        QVERIFY(ErgebnisdateiOeffnen(neu));
        QCOMPARE(OffeneErgebnisdatei(), neu);
        QVERIFY(ErgebnisVerbindung().isOpen());
        QCOMPARE(ZeilenZahl(), 0);
        QCOMPARE(ordnerInhalt(ordner), QStringList{QStringLiteral("umbenannt.wdb")});
    }

    // Targets TabelleAnlegen must refuse to create or replace.
    void nieUeberschreiben_data()
    {
        QTest::addColumn<QString>("fall");
        for (const char* fall : {"Ergebnisdatei mit Zeilen", "Textdatei", "leere Datei", "Ordner namens .wdb",
                                 "fehlender Ordner", "schreibgeschützter Ordner"})
            QTest::newRow(fall) << QString::fromUtf8(fall);
    }

    void nieUeberschreiben()
    {
        QFETCH(QString, fall);
        QString ziel = imOrdner(QStringLiteral("Meine Tabelle.wdb"));
        if (fall == QStringLiteral("Ergebnisdatei mit Zeilen"))
            QVERIFY(!ergebnisdateiMitZeilen(ziel, {"001MKW2009", "002MKW2009"}).isEmpty());
        else if (fall == QStringLiteral("fehlender Ordner"))
            ziel = imOrdner(QStringLiteral("fehlt/Meine Tabelle.wdb"));
        else if (fall == QStringLiteral("schreibgeschützter Ordner")) {
            QDir().mkpath(imOrdner(QStringLiteral("nurlesen")));
            // Skips when even a write-protected, immutable folder still accepts new files.
            if (!schreibschuetzen(imOrdner(QStringLiteral("nurlesen"))))
                QSKIP("this user can write into any folder");
            ziel = imOrdner(QStringLiteral("nurlesen/Meine Tabelle.wdb"));
        } else
            fremdeDatei(fall, ziel);

        // File bytes and both folder listings are taken before the call, so the refusal can be
        // shown to change nothing.
        const QByteArray vorher = fingerabdruck(ziel);
        const QStringList inhaltVorher = ordnerInhalt(ordner);
        const QStringList zielordnerVorher = ordnerInhalt(QFileInfo(ziel).absolutePath());

        QVERIFY(!TabelleAnlegen(ziel));

        QCOMPARE(fingerabdruck(ziel), vorher);
        QCOMPARE(ordnerInhalt(ordner), inhaltVorher);
        QCOMPARE(ordnerInhalt(QFileInfo(ziel).absolutePath()), zielordnerVorher);
        // The two existing rows are still there.
        if (fall == QStringLiteral("Ergebnisdatei mit Zeilen"))
            QCOMPARE(sqlAufDatei(ziel, {QStringLiteral("SELECT COUNT(*) FROM Ergebnisse")}).value(0).value(0).toInt(), 2);
    }

    // Writes one row through the shared connection and reads it back unchanged. U_NR (11), Z_NAME
    // (31) and PROZENT (80) are longer than the declared TEXT widths, which SQLite does not
    // enforce. CI keeps its CR LF line ends.
    void rundreise()
    {
        const QString pfad = imOrdner(QStringLiteral("Bienen.wdb"));
        QVERIFY(TabelleAnlegen(pfad));
        QVERIFY(ErgebnisdateiOeffnen(pfad));

        const QDateTime zeit(QDate(2009, 3, 12), QTime(14, 22, 10));
        const QList<QPair<QString, QVariant>> zeile = {
            {"U_NR", QStringLiteral("012MKW20091")},           // 11 characters
            {"ZB_NR", QStringLiteral("12-34-5-2009")},
            {"Z_NAME", QString(31, QChar(u'ä'))},              // 31 characters
            {"A_D", QStringLiteral("Ouvrières")},
            {"RASSE", QStringLiteral("Carnica")},
            {"B_NAME", QStringLiteral("?")},
            {"ERGEBNIS", QStringLiteral("Nein")},
            {"DATUM", DatumText(zeit)},
            {"VATER", QStringLiteral("?")},
            {"VOLK", QStringLiteral(" ")},
            {"CI", QStringLiteral("001;2,31;\r\n002;2,45;\r\n")},
            {"HI_DV", QStringLiteral(" ")},
            {"PROZENT", QString(80, QLatin1Char('%'))},        // 80 characters
            {"MERKMAL", QStringLiteral("L001 O , k, F")},
            {"Grafik1", QString(200000, QLatin1Char('x'))},
            {"Grafik2", QStringLiteral(" ")},
            {"Grafik3", QStringLiteral(" ")},
            {"Grafik4", QStringLiteral(" ")},
        };
        QString fehler;
        QVERIFY2(einfuegen(zeile, &fehler), qPrintable(fehler));

        const Zeilen gelesen = abfrage(QStringLiteral("SELECT * FROM Ergebnisse WHERE U_NR = ?"), {"012MKW20091"});
        QCOMPARE(gelesen.size(), 1);
        // Columns are compared by position. This relies on SELECT * returning them in the schema
        // order checked in schemaNachAnlegen.
        for (int i = 0; i < zeile.size(); ++i)
            QCOMPARE(gelesen[0][i].toString(), zeile[i].second.toString());
        QCOMPARE(DatumAusText(gelesen[0][7].toString()), zeit);

        const Zeilen laengen =
            abfrage(QStringLiteral("SELECT length(A_D), length(Z_NAME), length(PROZENT), typeof(DATUM) FROM Ergebnisse"));
        // length counts characters, so "Ouvrières" gives 9. DATUM is stored as text.
        QCOMPARE(laengen.value(0), (QVariantList{9, 31, 80, QStringLiteral("text")}));
    }

    // The key takes a second row or refuses it; the number check asked of the file finds the
    // stored number the key takes the typed one for ("-": none).
    void schluessel_data()
    {
        QTest::addColumn<QString>("datei");  // made by this program, or another tool's with a BINARY key
        // The U_NR of the second row.
        QTest::addColumn<QVariant>("zweite");
        // Whether the key accepts the second row.
        QTest::addColumn<bool>("angenommen");
        // The stored number NummerFinden reports for the second number.
        QTest::addColumn<QString>("gefunden");
        const QString eigene = QStringLiteral("eigene"), binaer = QStringLiteral("Schlüssel ohne Sortierfolge");
        QTest::newRow("dieselbe Nummer") << eigene << QVariant(QStringLiteral("012MKW2009")) << false << "012MKW2009";
        // The program's own key treats a number differing only in letter case as the same, and the
        // lookup returns the stored spelling.
        QTest::newRow("andere Schreibung") << eigene << QVariant(QStringLiteral("012mkw2009")) << false << "012MKW2009";
        // NULL is refused because U_NR is not null, and the lookup finds no row.
        QTest::newRow("NULL") << eigene << QVariant() << false << "-";
        QTest::newRow("andere Nummer") << eigene << QVariant(QStringLiteral("013MKW2009")) << true << "013MKW2009";
        QTest::newRow("leerer Text") << eigene << QVariant(QString(QStringLiteral(""))) << true << "";
        QTest::newRow("BINARY, dieselbe Nummer") << binaer << QVariant(QStringLiteral("012MKW2009")) << false
                                                 << "012MKW2009";
        // In a file with a BINARY key, the other spelling is a new number and is found as itself.
        QTest::newRow("BINARY, andere Schreibung") << binaer << QVariant(QStringLiteral("012mkw2009")) << true
                                                   << "012mkw2009";
    }

    void schluessel()
    {
        QFETCH(QString, datei);
        QFETCH(QVariant, zweite);
        QFETCH(bool, angenommen);
        QFETCH(QString, gefunden);
        const QString pfad = imOrdner(QStringLiteral("Bienen.wdb"));
        if (datei == QStringLiteral("eigene"))
            QVERIFY(TabelleAnlegen(pfad));
        else
            fremdeDatei(datei, pfad);
        QVERIFY(ErgebnisdateiOeffnen(pfad));
        QVERIFY(einfuegen({{"U_NR", QStringLiteral("012MKW2009")}, {"Z_NAME", QStringLiteral("erster")}}));

        QCOMPARE(einfuegen({{"U_NR", zweite}, {"Z_NAME", QStringLiteral("zweiter")}}), angenommen);

        QCOMPARE(ZeilenZahl(), angenommen ? 2 : 1);
        // A refused insert leaves the first row untouched.
        QCOMPARE(abfrage(QStringLiteral("SELECT Z_NAME FROM Ergebnisse WHERE U_NR = '012MKW2009'")),
                 (Zeilen{{QStringLiteral("erster")}}));
        Nummernfund fund;
        QVERIFY(NummerFinden(zweite.toString(), fund));
        QCOMPARE(fund.art == Nummernfund::Art::Zeile ? GespeicherterText(fund.kennung.nummer) : QStringLiteral("-"),
                 gefunden);
    }

    // A number check that cannot ask the file fails: it never reads as "not held".
    void nummerOhneAntwort()
    {
        // fund starts as Zeile, so the check also shows that a failed call resets it to Keine.
        Nummernfund fund{Nummernfund::Art::Zeile, {}};
        QString fehler;
        // No file is open yet, so the lookup must fail with an error text.
        QVERIFY(!NummerFinden(QStringLiteral("012MKW2009"), fund, &fehler));
        QVERIFY(fund.art == Nummernfund::Art::Keine);
        QVERIFY(!fehler.isEmpty());
        const QString pfad = imOrdner(QStringLiteral("Bienen.wdb"));
        QVERIFY(TabelleAnlegen(pfad));
        QVERIFY(ErgebnisdateiOeffnen(pfad));
        Testumgebung::AnderesProgramm andere(pfad);
        QVERIFY(andere.offen());
        // A busy timeout of 0 makes the locked lookup fail at once instead of waiting for the
        // other program.
        QVERIFY(QSqlQuery(ErgebnisVerbindung()).exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        QVERIFY(andere.sperren());
        fehler.clear();
        QVERIFY(!NummerFinden(QStringLiteral("012MKW2009"), fund, &fehler));
        QVERIFY2(fehler.contains(QStringLiteral("locked")), qPrintable(fehler));
        QVERIFY(!DatenVersion());
        // After the lock is released the lookup succeeds and finds nothing in the empty table.
        QVERIFY(andere.freigeben());
        QVERIFY(NummerFinden(QStringLiteral("012MKW2009"), fund, &fehler));
        QVERIFY(fund.art == Nummernfund::Art::Keine);
    }

    void ordnungUndZahl()
    {
        const QString pfad = imOrdner(QStringLiteral("Bienen.wdb"));
        QVERIFY(TabelleAnlegen(pfad));
        QVERIFY(ErgebnisdateiOeffnen(pfad));

        // 300 times spread over years, crossing day, month and year boundaries and digit counts.
        QList<QDateTime> zeiten;
        // Step i adds i·97 hours plus i·7 seconds. Index 1 already crosses into 2000, and index
        // 299 is 29003 hours and 2093 seconds later, about 3.3 years on.
        const QDateTime anfang(QDate(1999, 12, 31), QTime(23, 59, 59));
        for (int i = 0; i < 300; ++i)
            zeiten << anfang.addSecs(qint64(i) * 97 * 3600 + i * 7);
        QList<QDateTime> gemischt = zeiten;
        // A fixed seed makes the shuffle the same on every run.
        QRandomGenerator zufall(20090312);
        std::shuffle(gemischt.begin(), gemischt.end(), zufall);

        // One transaction for all 301 inserts.
        QVERIFY(ErgebnisVerbindung().transaction());
        for (int i = 0; i < gemischt.size(); ++i)
            QVERIFY(einfuegen({{"U_NR", QStringLiteral("N%1").arg(i)}, {"DATUM", DatumText(gemischt[i])}}));
        QVERIFY(einfuegen({{"U_NR", QStringLiteral("ohne Datum")}, {"DATUM", QVariant()}}));
        QVERIFY(ErgebnisVerbindung().commit());

        QCOMPARE(ZeilenZahl(), 301);
        // Text order equals time order because DatumText writes fixed-width, zero-padded fields.
        // The NULL date sorts first, since SQLite orders NULL lowest.
        const Zeilen geordnet = abfrage(QStringLiteral("SELECT U_NR, DATUM FROM Ergebnisse ORDER BY DATUM"));
        QCOMPARE(geordnet.size(), 301);
        QCOMPARE(geordnet.first().value(0).toString(), QStringLiteral("ohne Datum"));
        QVERIFY(geordnet.first().value(1).isNull());
        QList<QDateTime> gelesen;
        for (int i = 1; i < geordnet.size(); ++i)
            gelesen << DatumAusText(geordnet[i].value(1).toString());
        QCOMPARE(gelesen, zeiten);
    }

    // Before any file is opened there are no rows, no open connection and no file name.
    void zeilenZahlOhneDatei()
    {
        QCOMPARE(ZeilenZahl(), 0);
        QVERIFY(!ErgebnisVerbindung().isOpen());
        QCOMPARE(OffeneErgebnisdatei(), QString());
    }

    void datumText_data()
    {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QString>("text");
        QTest::newRow("Nachmittag") << QDateTime(QDate(2009, 3, 12), QTime(14, 22, 10)) << "2009-03-12 14:22:10";
        QTest::newRow("Mitternacht") << QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0)) << "1999-01-01 00:00:00";
        QTest::newRow("ungültig") << QDateTime() << QString();
    }

    void datumText()
    {
        QFETCH(QDateTime, zeit);
        QFETCH(QString, text);
        QCOMPARE(DatumText(zeit), text);
        // QCOMPARE treats an empty and a null QString as equal, so nullness is checked separately:
        // an invalid time must give a null string.
        QCOMPARE(DatumText(zeit).isNull(), text.isNull());
    }

    // Accepted forms are the stored one, with T, with milliseconds and with blanks around it.
    // Empty text, day-first German text and a bare year give an invalid time.
    void datumAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("zeit");
        const QDateTime z(QDate(2009, 3, 12), QTime(14, 22, 10));
        QTest::newRow("gespeicherte Form") << "2009-03-12 14:22:10" << z;
        QTest::newRow("mit T") << "2009-03-12T14:22:10" << z;
        QTest::newRow("mit T und Millisekunden") << "2009-03-12T14:22:10.000" << z;
        QTest::newRow("Blanks außen") << " 2009-03-12 14:22:10 " << z;
        QTest::newRow("leer") << "" << QDateTime();
        QTest::newRow("deutsche Form") << "12.03.2009 14:22:10" << QDateTime();
        QTest::newRow("Jahr allein") << "2009" << QDateTime();
    }

    void datumAusText()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, zeit);
        const QDateTime gelesen = DatumAusText(text);
        // Validity is compared first, and values only when the time is valid.
        QCOMPARE(gelesen.isValid(), zeit.isValid());
        if (zeit.isValid())
            QCOMPARE(gelesen, zeit);
    }

    // Each named foreign file must be refused by both the check and the open.
    void pruefung_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("angenommen");
        for (const char* fall : {"fehlende Datei", "leere Datei", "Textdatei", "SQLite ohne Ergebnisse",
                                 "Ergebnisse ohne Grafik4", "Spalten vertauscht", "Ordner namens .wdb",
                                 "ohne Schlüssel", "Schlüssel aus zwei Spalten", "Schlüssel in anderer Sortierfolge",
                                 "Index nicht eindeutig", "eindeutig mit WHERE", "eindeutig in anderer Sortierfolge",
                                 "eindeutig über zwei Spalten", "fremde Sortierfolge in U_NR",
                                 "fremde Sortierfolge in DATUM", "fremde Sortierfolge in einem Index",
                                 "CHECK in fremder Sortierfolge", "Trigger beim Einfügen mit fremder Funktion",
                                 "Trigger beim Löschen mit fremder Funktion",
                                 "Trigger beim Ändern von DATUM mit fremder Funktion",
                                 "Trigger beim Ändern von A_D in fremder Sortierfolge",
                                 "erzeugte Spalte mit fremder Funktion", "erzeugte Spalte in fremder Sortierfolge"})
            QTest::newRow(fall) << QString::fromUtf8(fall) << false;
        // Another tool's file whose U_NR is its key in the column's own collation, each column and
        // index in a collation of SQLite's own, and nothing that names what the program does not have.
        for (const char* fall : {"Schlüssel ohne Sortierfolge", "eindeutiger Index", "UNIQUE in der Spalte",
                                 "eigene Sortierfolgen", "CHECK, Trigger und erzeugte Spalte mit eigenen Mitteln"})
            QTest::newRow(fall) << QString::fromUtf8(fall) << true;
    }

    // A good file is opened first, so a refused open shows that the previous file is closed too.
    // Every accepted case file has no rows, so ZeilenZahl is 0 either way.
    void pruefung()
    {
        QFETCH(QString, fall);
        QFETCH(bool, angenommen);
        const QString gut = imOrdner(QStringLiteral("gut.wdb"));
        QVERIFY(TabelleAnlegen(gut));
        QVERIFY(IstErgebnisdatei(gut));
        QVERIFY(ErgebnisdateiOeffnen(gut));

        const QString pfad = imOrdner(QStringLiteral("fremd.wdb"));
        fremdeDatei(fall, pfad);
        const QByteArray vorher = fingerabdruck(pfad);
        const QStringList inhaltVorher = ordnerInhalt(ordner);

        QCOMPARE(IstErgebnisdatei(pfad), angenommen);
        QCOMPARE(ErgebnisdateiOeffnen(pfad), angenommen);

        // a refused open leaves no file open
        QCOMPARE(ErgebnisVerbindung().isOpen(), angenommen);
        QCOMPARE(OffeneErgebnisdatei(), angenommen ? pfad : QString());
        QCOMPARE(ZeilenZahl(), 0);
        // Neither checking nor opening may change the file or leave anything beside it.
        QCOMPARE(fingerabdruck(pfad), vorher);
        QCOMPARE(ordnerInhalt(ordner), inhaltVorher);
    }

    // A write-ahead log another tool left beside the file stays as it is, the file taken or refused.
    void pruefungLaesstProtokoll_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("angenommen") << "eigene Sortierfolgen" << true;
        QTest::newRow("Trigger mit fremder Funktion") << QString::fromUtf8("Trigger beim Einfügen mit fremder Funktion")
                                                      << false;
    }

    void pruefungLaesstProtokoll()
    {
        QFETCH(QString, fall);
        QFETCH(bool, angenommen);
        const QString pfad = imOrdner(QStringLiteral("wal.wdb"));
        const QString protokoll = pfad + QStringLiteral("-wal");
        sqlMitFremderSortierfolge(pfad,
                                  QStringList{QStringLiteral("PRAGMA journal_mode=WAL")} + sortierfolgenfaelle().value(fall)
                                      + QStringList{QStringLiteral("INSERT INTO Ergebnisse (U_NR) VALUES ('002')")},
                                  true);
        QVERIFY(QFileInfo(protokoll).size() > 0);
        const QByteArray datei = fingerabdruck(pfad), log = fingerabdruck(protokoll);
        // The check alone must leave both the file and its log byte-for-byte unchanged.
        QCOMPARE(IstErgebnisdatei(pfad), angenommen);
        QCOMPARE(fingerabdruck(pfad), datei);
        QCOMPARE(fingerabdruck(protokoll), log);
    }

    // A file the program can only read is checked as a reading connection sees it: it cannot be
    // changed anyway, and a writing connection would open it for reading too.
    void pruefungNurLesbar_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("Ergebnisdatei") << "Ergebnisdatei";
        QTest::newRow("Trigger mit fremder Funktion") << QString::fromUtf8("Trigger beim Einfügen mit fremder Funktion");
    }

    void pruefungNurLesbar()
    {
        ALARIX_OHNE_ROOT();
        QFETCH(QString, fall);
        const QString pfad = imOrdner(QStringLiteral("lesbar.wdb"));
        if (fall == QStringLiteral("Ergebnisdatei"))
            QVERIFY(TabelleAnlegen(pfad));
        else
            fremdeDatei(fall, pfad);
        // Read-only for everyone. Even the trigger case with the foreign function is then judged a
        // results file.
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QByteArray vorher = fingerabdruck(pfad);
        const QStringList inhaltVorher = ordnerInhalt(ordner);
        QVERIFY(ErgebnisdateiPruefen(pfad).zustand == Dateizustand::Ergebnisdatei);
        QCOMPARE(fingerabdruck(pfad), vorher);
        QCOMPARE(ordnerInhalt(ordner), inhaltVorher);
    }

    // Expected class of each word: A for workers, D for drones, J for yes, empty for none. Case,
    // including non-ASCII capitals, is folded and outer blanks ignored. "Arbeiterin" and the
    // no-words match nothing, so a whole word must match.
    void gespeicherteWoerter_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("art");
        QTest::newRow("Arbeiter") << "Arbeiter" << "A";
        QTest::newRow("Workers") << "Workers" << "A";
        QTest::newRow("Ouvrières") << "Ouvrières" << "A";
        QTest::newRow("Drohnen") << "Drohnen" << "D";
        QTest::newRow("Drones") << "Drones" << "D";
        QTest::newRow("Mâles") << "Mâles" << "D";
        QTest::newRow("Ja") << "Ja" << "J";
        QTest::newRow("Yes") << "Yes" << "J";
        QTest::newRow("Oui") << "Oui" << "J";
        QTest::newRow("andere Schreibung") << "OUI" << "J";
        QTest::newRow("Nein") << "Nein" << "";
        QTest::newRow("No") << "No" << "";
        QTest::newRow("Non") << "Non" << "";
        QTest::newRow("Arbeiterin") << "Arbeiterin" << "";
        QTest::newRow("blanks around") << " Drones " << "D";
        QTest::newRow("small letters, blank") << "ja " << "J";
        QTest::newRow("non-ASCII capital") << QString::fromUtf8("MÂLES") << "D";
        QTest::newRow("non-ASCII capitals, workers") << QString::fromUtf8("OUVRIÈRES") << "A";
        QTest::newRow("leer") << "" << "";
    }

    void gespeicherteWoerter()
    {
        QFETCH(QString, wort);
        QFETCH(QString, art);
        QCOMPARE(IstArbeiterWort(wort), art == QStringLiteral("A"));
        QCOMPARE(IstDrohnenWort(wort), art == QStringLiteral("D"));
        QCOMPARE(IstJaWort(wort), art == QStringLiteral("J"));
    }

    // WortWie on the shared connection is LIKE with the case of every letter folded; "%", "_" and
    // ESCAPE keep their meaning, and NULL gives NULL. LIKE itself stays SQLite's, which folds A-Z
    // only (sqlite: what it gives).
    void wortWieFaltet_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("muster");
        // Empty runs the two-argument form. Otherwise this text is the escape character.
        QTest::addColumn<QString>("escape");  // empty: the two-argument form
        QTest::addColumn<QVariant>("erwartet");
        // What plain SQLite LIKE gives for the same arguments. A null QVariant means SQL NULL.
        QTest::addColumn<QVariant>("sqlite");
        const QVariant ja(1), nein(0);
        // Â is not folded by LIKE, so only WortWie matches.
        QTest::newRow("capitals") << QVariant(QString::fromUtf8("MÂLES")) << QVariant(QString::fromUtf8("Mâles"))
                                  << "" << ja << nein;
        QTest::newRow("capital pattern") << QVariant(QString::fromUtf8("ouvrières"))
                                         << QVariant(QString::fromUtf8("OUVRIÈRES")) << "" << ja << nein;
        QTest::newRow("ASCII") << QVariant("DROHNEN") << QVariant("Drohnen") << "" << ja << ja;
        QTest::newRow("other word") << QVariant(QString::fromUtf8("Mâle")) << QVariant(QString::fromUtf8("Mâles"))
                                    << "" << nein << nein;
        QTest::newRow("accent differs") << QVariant("MALES") << QVariant(QString::fromUtf8("Mâles")) << "" << nein
                                        << nein;
        QTest::newRow("percent") << QVariant(QString::fromUtf8("ÖLBIENE")) << QVariant(QString::fromUtf8("öl%"))
                                 << "" << ja << nein;
        // "_" matches the one character Â, and m/M fold in both, so both give 1.
        QTest::newRow("underscore") << QVariant(QString::fromUtf8("MÂLES")) << QVariant("m_les") << "" << ja << ja;
        QTest::newRow("NULL text") << QVariant() << QVariant("a") << "" << QVariant() << QVariant();
        QTest::newRow("NULL pattern") << QVariant("a") << QVariant() << "" << QVariant() << QVariant();
        // With the escape, "\%" is a literal percent: Ä%B matches, ÄxB does not.
        QTest::newRow("escaped percent") << QVariant(QString::fromUtf8("Ä%B")) << QVariant(QString::fromUtf8("ä\\%b"))
                                         << "\\" << ja << nein;
        QTest::newRow("escaped percent, other text") << QVariant(QString::fromUtf8("ÄxB"))
                                                     << QVariant(QString::fromUtf8("ä\\%b")) << "\\" << nein << nein;
    }

    void wortWieFaltet()
    {
        QFETCH(QVariant, text);
        QFETCH(QVariant, muster);
        QFETCH(QString, escape);
        QFETCH(QVariant, erwartet);
        QFETCH(QVariant, sqlite);
        const QString pfad = imOrdner(QStringLiteral("Bienen.wdb"));
        QVERIFY(TabelleAnlegen(pfad));
        // The query holds both expressions, so the values are bound twice in a row.
        const QVariantList werte = escape.isEmpty() ? QVariantList{text, muster} : QVariantList{text, muster, escape};
        for (int mal = 0; mal < 2; ++mal) {  // also after the file is opened again
            QVERIFY(ErgebnisdateiOeffnen(pfad));
            const Zeilen z = abfrage(escape.isEmpty() ? QStringLiteral("SELECT WortWie(?, ?), ? LIKE ?")
                                                      : QStringLiteral("SELECT WortWie(?, ?, ?), ? LIKE ? ESCAPE ?"),
                                     werte + werte);
            QCOMPARE(z.size(), 1);
            QCOMPARE(z[0][0].isNull(), erwartet.isNull());
            if (!erwartet.isNull())
                QCOMPARE(z[0][0].toInt(), erwartet.toInt());
            QCOMPARE(z[0][1].isNull(), sqlite.isNull());
            if (!sqlite.isNull())
                QCOMPARE(z[0][1].toInt(), sqlite.toInt());
        }
    }

    void tabelleWaehlen_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("Abbrechen") << "Abbrechen" << false;
        QTest::newRow("Ergebnisdatei in anderem Ordner") << "Ergebnisdatei" << true;
        QTest::newRow("Pfad mit ..") << "Pfad mit .." << true;
        QTest::newRow("fehlende Datei") << "fehlende Datei" << false;
        QTest::newRow("leere Datei") << "leere Datei" << false;
        QTest::newRow("Textdatei") << "Textdatei" << false;
        QTest::newRow("SQLite ohne Ergebnisse") << "SQLite ohne Ergebnisse" << false;
        QTest::newRow("ohne Schlüssel") << QString::fromUtf8("ohne Schlüssel") << false;
    }

    void tabelleWaehlen()
    {
        QFETCH(QString, fall);
        QFETCH(bool, angenommen);
        const QString alt = Pfade::wabenhofOrdner() + QStringLiteral("/Meine Tabelle.wdb");
        // The old path is set in the variable and in the registry, so a refused or cancelled
        // choice can be seen to leave both unchanged.
        Haupt::Datenbank = alt;
        QVERIFY(Registry::SaveSetting(Anwendung, Sektion, Schluessel, alt));

        const QString pfad = imOrdner(QStringLiteral("Anderswo/Bienen 2009.wdb"));
        QDir().mkpath(imOrdner(QStringLiteral("Anderswo")));
        QString antwort = pfad;
        if (fall == QStringLiteral("Ergebnisdatei"))
            QVERIFY(TabelleAnlegen(pfad));
        else if (fall == QStringLiteral("Pfad mit ..")) {
            QVERIFY(TabelleAnlegen(pfad));
            // A path with ".." and "." is accepted and stored in its plain form, because the
            // expected value is pfad, not antwort.
            antwort = imOrdner(QStringLiteral("Anderswo/../Anderswo/./Bienen 2009.wdb"));
        } else if (fall != QStringLiteral("fehlende Datei") && fall != QStringLiteral("Abbrechen"))
            fremdeDatei(fall, pfad);
        const QByteArray vorher = fingerabdruck(pfad);

        // No answer stands for the user cancelling the dialog.
        Dateidialog::Test::antworteDatei(fall == QStringLiteral("Abbrechen") ? std::nullopt
                                                                             : std::optional<QString>(antwort));
        TabelleWaehlen();

        const QStringList dialoge = Dateidialog::Test::protokoll();
        // Exactly one open dialog, with the title, the start folder and the filter, in that order.
        QCOMPARE(dialoge.size(), 1);
        QVERIFY2(dialoge[0].startsWith(QStringLiteral("oeffnen|Tabelle öffnen|") + Pfade::wabenhofOrdner()
                                       + QStringLiteral("|Alarix Ergebnisse (*.wdb)")),
                 qPrintable(dialoge[0]));
        QVERIFY(QFileInfo(Pfade::wabenhofOrdner()).isDir());

        // Only an accepted file replaces the old path, in the variable and in the registry alike.
        const QString erwartet = angenommen ? pfad : alt;
        QCOMPARE(Haupt::Datenbank, erwartet);
        QCOMPARE(Registry::GetSetting(Anwendung, Sektion, Schluessel, QStringLiteral("(unbekannt)")), erwartet);
        QCOMPARE(fingerabdruck(pfad), vorher);

        const QList<Meldung::Eintrag> meldungen = Meldung::Test::protokoll();
        // Cancelling shows nothing. A refused file shows one exclamation message with an OK
        // button, made of the path and the two texts joined by newlines.
        const bool gemeldet = !angenommen && fall != QStringLiteral("Abbrechen");
        QCOMPARE(meldungen.size(), gemeldet ? 1 : 0);
        if (gemeldet) {
            QCOMPARE(meldungen[0].symbol, Meldung::Symbol::Ausruf);
            QCOMPARE(meldungen[0].knoepfe, Meldung::Knoepfe::OK);
            QCOMPARE(meldungen[0].titel, QStringLiteral("Tabelle öffnen"));
            QCOMPARE(meldungen[0].text, pfad + QStringLiteral("\nDatei wurde nicht gefunden.\n"
                                                              "Überprüfen Sie die Pfad- und Dateinamenangabe."));
        }
    }
};

ALARIX_TEST_MAIN(Ergebnisdateitest)
#include "tst_ergebnisdatei.moc"
