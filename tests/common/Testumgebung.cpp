/*
 * Sets up the isolated environment the tests run in and offers helpers that act on it. The home,
 * configuration and runtime folders all live under one temporary directory kept for the whole
 * process. vorbereiten points the environment at them once, and frisch empties them between tests.
 * The result-file helpers each open a short-lived named SQLite connection, mostly through
 * mitVerbindung, while AnderesProgramm keeps a connection of its own open to hold locks as a
 * second program would. Further helpers drive the main window and the options dialog, read list
 * contents, and rerun one test row under an unprivileged user id.
 */
#include "Testumgebung.h"

#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Starter.h"

#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "results/Ergebnisdatei.h"
#include "settings/Optionen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QMouseEvent>
#include <QTest>
#include <QSignalBlocker>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Testumgebung {
namespace {
QTemporaryDir* wurzel()
{
    // Created once and never destroyed, so every call in the process sees the same folder.
    static QTemporaryDir* d = new QTemporaryDir();
    return d;
}
void leereOrdner(const QString& pfad)
{
    QDir d(pfad);
    d.removeRecursively();
    QDir().mkpath(pfad);
    // Owner-only access, which Qt expects of the folder named by XDG_RUNTIME_DIR.
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}

QString heim() { return wurzel()->path() + QStringLiteral("/home"); }
QString konfig() { return wurzel()->path() + QStringLiteral("/config"); }
QString laufzeit() { return wurzel()->path() + QStringLiteral("/run"); }

void vorbereiten()
{
    // Read when the application object is made, so this only takes effect when called before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    leereOrdner(heim());
    leereOrdner(konfig());
    leereOrdner(laufzeit());
    QDir().mkpath(konfig() + QStringLiteral("/Moravo"));
    qputenv("HOME", heim().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", konfig().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", laufzeit().toLocal8Bit());
    // No test reaches a printer scheduler (the printing test points CUPS_SERVER at its own
    // afterwards); libcups keeps these from its first call.
    QDir().mkpath(wurzel()->path() + QStringLiteral("/cups"));
    qputenv("CUPS_SERVERROOT", QString(wurzel()->path() + QStringLiteral("/cups")).toLocal8Bit());
    qputenv("CUPS_SERVER", QString(wurzel()->path() + QStringLiteral("/kein-cups.sock")).toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    Meldung::Test::ein();
    Dateidialog::Test::ein();
    Starter::Test::ein();
}

void frisch()
{
    // Unlike vorbereiten, this leaves the environment variables as they are and only empties the
    // folders and switches the test modes on again.
    leereOrdner(heim());
    leereOrdner(konfig());
    leereOrdner(laufzeit());
    QDir().mkpath(konfig() + QStringLiteral("/Moravo"));
    Ini::vergiss();
    Meldung::Test::ein();
    Dateidialog::Test::ein();
    Starter::Test::ein();
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // A folder or file that cannot be made is passed over silently.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

QByteArray leseDatei(const QString& pfad)
{
    QFile f(pfad);
    // A missing or unreadable file gives an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool ergebnisdatei(const QString& pfad, const QList<QPair<QString, QString>>& zeilen)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    // The table is created only for a missing file; an existing file is filled as it is.
    if (!QFileInfo::exists(pfad) && !TabelleAnlegen(pfad))
        return false;
    bool ok = true;
    {
        // The enclosing block ends db before removeDatabase, so no handle to the connection is
        // alive when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testfuellung"));
        db.setDatabaseName(pfad);
        ok = db.open();
        for (const auto& [unr, datum] : zeilen) {
            QSqlQuery q(db);
            // Inside quotes the middle '?' is text, not a placeholder: Z_NAME gets "?", and only
            // U_NR and DATUM are bound.
            q.prepare(QStringLiteral("INSERT INTO Ergebnisse (U_NR, Z_NAME, DATUM, CI, HI_DV, MERKMAL, PROZENT) "
                                     "VALUES (?, '?', ?, ' ', ' ', ' ', ';;;0')"));
            q.addBindValue(unr);
            // An empty date binds a null QVariant, which is stored as NULL.
            q.addBindValue(datum.isEmpty() ? QVariant() : QVariant(datum));
            // exec is called before the && test, so every row is tried even after one fails; the
            // result is false if any failed.
            ok = q.exec() && ok;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testfuellung"));
    return ok;
}

namespace {
// Runs arbeit on a connection of its own to pfad and removes it again.
template <class F>
auto mitVerbindung(const QString& pfad, F arbeit)
{
    // One fixed connection name, so calls must follow one another rather than nest.
    const QString name = QStringLiteral("testverbindung");
    // Value-initialised, so a connection that will not open returns false, an empty map, an empty
    // list or an empty Rohwert.
    decltype(arbeit(std::declval<QSqlDatabase&>())) ergebnis{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (db.open())
            ergebnis = arbeit(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ergebnis;
}
}

bool ergebnisdatei(const QString& pfad, const QList<QVariantMap>& zeilen)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    if (!QFileInfo::exists(pfad) && !TabelleAnlegen(pfad))
        return false;
    // The file becomes the registered table before any row is written.
    registrieren(pfad);
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        bool ok = db.transaction();
        for (const QVariantMap& zeile : zeilen) {
            QSqlQuery q(db);
            // Example: {"U_NR": "001", "CI": "2,55"} gives "INSERT INTO Ergebnisse (CI, U_NR)
            // VALUES (?, ?)". keys() and the loop both walk the map in key order, so the bound
            // values match the columns.
            QStringList stellen(zeile.size(), QStringLiteral("?"));
            q.prepare(QStringLiteral("INSERT INTO Ergebnisse (") + zeile.keys().join(QStringLiteral(", "))
                      + QStringLiteral(") VALUES (") + stellen.join(QStringLiteral(", ")) + QLatin1Char(')'));
            for (const QVariant& w : zeile)
                q.addBindValue(w);
            ok = q.exec() && ok;
        }
        // Commits even after a failed row, but still returns false for it.
        return db.commit() && ok;
    });
}

void registrieren(const QString& pfad)
{
    Registry::SaveSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"), pfad);
}

bool sqlAusfuehren(const QString& pfad, const QStringList& saetze)
{
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        bool ok = true;
        // Each statement runs even after an earlier one failed; any failure makes the result
        // false.
        for (const QString& satz : saetze)
            ok = QSqlQuery(db).exec(satz) && ok;
        return ok;
    });
}

namespace {
QString geaendert(QString sql, const QString& aenderung)
{
    // "++x" appends x after the whole statement.
    if (aenderung.startsWith(QStringLiteral("++")))
        return sql + aenderung.mid(2);
    // "+x" puts x before the last closing bracket, e.g. "CREATE TABLE Ergebnisse (U_NR TEXT)" with
    // "+, X INT" becomes "CREATE TABLE Ergebnisse (U_NR TEXT, X INT)".
    if (aenderung.startsWith(QLatin1Char('+')))
        return sql.left(sql.lastIndexOf(QLatin1Char(')'))) + aenderung.mid(1) + QLatin1Char(')');
    // Otherwise "old=>new" replaces every occurrence of old. Without "=>" the new text is empty,
    // so old is removed.
    return sql.replace(aenderung.section(QStringLiteral("=>"), 0, 0), aenderung.section(QStringLiteral("=>"), 1));
}
}  // namespace

bool tabelleUmbauen(const QString& pfad, const QString& aenderung)
{
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Reads the stored CREATE statement of Ergebnisse; a missing table returns false.
        if (!q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Ergebnisse'"))
            || !q.next())
            return false;
        const QString neu = geaendert(q.value(0).toString(), aenderung);
        // Releases the reading statement before the table is renamed and dropped.
        q.finish();
        bool ok = db.transaction();
        // The old table is renamed away and the changed statement creates the new Ergebnisse. The
        // copy by SELECT * goes by position, so the new table must have as many columns as the old
        // one.
        for (const QString& satz : {QStringLiteral("ALTER TABLE Ergebnisse RENAME TO Ergebnisse_alt"), neu,
                                    QStringLiteral("INSERT INTO Ergebnisse SELECT * FROM Ergebnisse_alt"),
                                    QStringLiteral("DROP TABLE Ergebnisse_alt")})
            ok = ok && QSqlQuery(db).exec(satz);
        return ok ? db.commit() : (db.rollback(), false);
    });
}

namespace {
const QString kAnderesProgramm = QStringLiteral("anderesProgramm");
// Passing false returns the named connection without opening it again.
QSqlDatabase anderesProgramm() { return QSqlDatabase::database(kAnderesProgramm, false); }
}  // namespace

AnderesProgramm::AnderesProgramm(const QString& pfad)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kAnderesProgramm);
    db.setDatabaseName(pfad);
    // A busy timeout of 0 makes lock conflicts on this connection fail at once instead of waiting.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    db.open();
}

AnderesProgramm::~AnderesProgramm()
{
    {
        QSqlDatabase db = anderesProgramm();
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));  // without a lock: a harmless error
        db.close();
    }
    QSqlDatabase::removeDatabase(kAnderesProgramm);
}

bool AnderesProgramm::offen() const { return anderesProgramm().isOpen(); }

bool AnderesProgramm::ausfuehren(const QString& satz) { return QSqlQuery(anderesProgramm()).exec(satz); }

// BEGIN EXCLUSIVE holds the file's write lock until freigeben rolls back or the object is
// destroyed, which keeps other connections from writing meanwhile.
bool AnderesProgramm::sperren() { return ausfuehren(QStringLiteral("BEGIN EXCLUSIVE")); }

bool AnderesProgramm::freigeben() { return ausfuehren(QStringLiteral("ROLLBACK")); }

QVariantMap gespeicherteZeile(const QString& pfad, const QString& unr)
{
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        QVariantMap m;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT * FROM Ergebnisse WHERE U_NR = ?"));
        q.addBindValue(unr);
        // Only the first matching row is read, each column under its own name; no matching row
        // gives an empty map.
        if (q.exec() && q.next())
            for (int i = 0; i < q.record().count(); ++i)
                m.insert(q.record().fieldName(i), q.value(i));
        return m;
    });
}

QStringList gespeicherteNummern(const QString& pfad)
{
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        QStringList l;
        QSqlQuery q(db);
        // Sorted by SQLite's ordering of the U_NR values; a failed query gives an empty list.
        if (q.exec(QStringLiteral("SELECT U_NR FROM Ergebnisse ORDER BY U_NR")))
            while (q.next())
                l << q.value(0).toString();
        return l;
    });
}

bool textBytesSetzen(const QString& pfad, const QString& unr, const QString& spalte, const QByteArray& bytes)
{
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // CAST(? AS TEXT) stores the bytes with the TEXT type instead of as a blob.
        q.prepare(QStringLiteral("UPDATE Ergebnisse SET %1 = CAST(? AS TEXT) WHERE U_NR = ?").arg(spalte));
        q.addBindValue(bytes);
        q.addBindValue(unr);
        // True only when exactly one row had this number.
        return q.exec() && q.numRowsAffected() == 1;
    });
}

Rohwert rohwert(const QString& pfad, const QString& unr, const QString& spalte)
{
    return mitVerbindung(pfad, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // typeof gives the stored type, and the cast to BLOB gives the value's bytes.
        q.prepare(QStringLiteral("SELECT typeof(%1), CAST(%1 AS BLOB) FROM Ergebnisse WHERE U_NR = ?").arg(spalte));
        q.addBindValue(unr);
        Rohwert w;
        // No matching row leaves both parts empty.
        if (q.exec() && q.next())
            w = {q.value(0).toString(), q.value(1).toByteArray()};
        return w;
    });
}

QByteArray pruefsumme(const QString& pfad)
{
    // A missing file hashes as no bytes, since leseDatei then returns an empty array.
    return QCryptographicHash::hash(leseDatei(pfad), QCryptographicHash::Sha1).toHex();
}

void programmVorbereiten()
{
    frisch();
    Naht::alleZuruecksetzen();
}

void programmAufraeumen()
{
    ProgrammZuruecksetzen();
    Naht::alleZuruecksetzen();
}

HG& hauptfenster(const QByteArray& einstellungen)
{
    // The settings file is written and Haupt::IniDatei pointed at it before HG::Form is called.
    schreibeDatei(Pfade::einstellungsDatei(), einstellungen);
    Haupt::IniDatei = Pfade::einstellungsDatei();
    return HG::Form();
}

HG& hauptfensterGezeigt()
{
    ohneRaiseWarnungen();  // the main window raises itself
    LaufzeitEinrichten();
    HG& hg = hauptfenster();
    Texte::SprachtabelleFuellen(0);
    hg.show();
    // A window that is not exposed only causes a warning; it is returned all the same.
    if (!QTest::qWaitForWindowExposed(&hg))
        qWarning("main window not exposed");
    return hg;
}

void scannSetzen(const QString& wert)
{
    // Written to the file that Haupt::IniDatei names at the time of the call.
    Ini::schreibe(QStringLiteral("Allgemeines"), QStringLiteral("Scann"), wert, Haupt::IniDatei);
}

Optionen& optionenGezeigt()
{
    Optionen& o = Optionen::Form();
    o.show();
    if (!QTest::qWaitForWindowExposed(&o))
        qWarning("options dialog not exposed");
    return o;
}

namespace {
QtMessageHandler s_vorherigeMeldungen = nullptr;
void ohneRaiseWarnung(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    // Messages starting with this text are dropped; all others go to the handler installed before,
    // or to Qt's default output.
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (s_vorherigeMeldungen)
        s_vorherigeMeldungen(typ, ort, text);
    else
        qt_message_output(typ, ort, text);
}
}

void ohneRaiseWarnungen()
{
    const QtMessageHandler vorher = qInstallMessageHandler(ohneRaiseWarnung);
    // A second call gets this handler back as the previous one. Keeping it would make
    // ohneRaiseWarnung call itself without end.
    if (vorher != ohneRaiseWarnung)
        s_vorherigeMeldungen = vorher;
}

void dreiSprachen()
{
    // Meant for a test's _data function: one int column "sprache" with rows 0, 1 and 2 tagged de,
    // en and fr.
    QTest::addColumn<int>("sprache");
    QTest::newRow("de") << 0;
    QTest::newRow("en") << 1;
    QTest::newRow("fr") << 2;
}

void nahtLeer(const QStringList& namen)
{
    // Each named one then returns an invalid QVariant, whatever its arguments.
    for (const QString& name : namen)
        Naht::ersetze(name, [](const QVariantList&) { return QVariant(); });
}

QStringList listenZeilen(int nr)
{
    QStringList l;
    QListWidget* liste = HG::Form().Liste(nr);
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

QStringList listenNummern(int nr)
{
    QStringList l;
    // The first three characters, e.g. "001" of a wing line.
    for (const QString& z : listenZeilen(nr))
        l << z.left(3);
    return l;
}

void listenUndFluegelLeeren(std::initializer_list<int> listen)
{
    HG& hg = HG::Form();
    for (int nr : listen) {
        // Blocked so that clearing sends no signals from the list.
        const QSignalBlocker sperre(hg.Liste(nr));
        hg.Liste(nr)->clear();
    }
    for (int i = 0; i <= Haupt::MaxFluegel; ++i)
        Haupt::FluegelX[i] = Haupt::FluegelY[i] = -1000;
    for (int k = 1; k <= 4; ++k)
        Haupt::GrafikFeld[k].clear();
}

// The chown in ordnerFuerUnprivilegierte needs this.
bool alsRoot() { return ::geteuid() == 0; }

namespace {
// Used as both the user id and the group id of the child in zeileUnprivilegiert.
constexpr int kUnprivilegiert = 65534;

// A temporary folder the unprivileged user can enter, holding a copy of this test program and
// a folder of that user's own for its temporary files; empty on failure.
QString ordnerFuerUnprivilegierte(const QTemporaryDir& ordner)
{
    const QString kopie = ordner.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QString tmp = ordner.filePath(QStringLiteral("tmp"));
    // Each step runs only if the one before succeeded: the folder is opened to everyone with 0755,
    // the program is copied and made runnable, and tmp is given to that user.
    const bool ok = ordner.isValid() && ::chmod(QFile::encodeName(ordner.path()).constData(), 0755) == 0
                    && QFile::copy(QCoreApplication::applicationFilePath(), kopie)
                    && ::chmod(QFile::encodeName(kopie).constData(), 0755) == 0 && QDir().mkdir(tmp)
                    && ::chown(QFile::encodeName(tmp).constData(), kUnprivilegiert, kUnprivilegiert) == 0;
    return ok ? kopie : QString();
}
}

QString zeileUnprivilegiert()
{
    const QString funktion = QString::fromLatin1(QTest::currentTestFunction());
    const QString zeile = QString::fromUtf8(QTest::currentDataTag());
    QTemporaryDir ordner(QStringLiteral("/tmp/alarix-unprivilegiert-XXXXXX"));
    const QString programm = ordnerFuerUnprivilegierte(ordner);
    if (programm.isEmpty())
        return QStringLiteral("no folder for the unprivileged child in /tmp");
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The child's temporary files go to the tmp folder it owns.
    umgebung.insert(QStringLiteral("TMPDIR"), ordner.filePath(QStringLiteral("tmp")));
    kind.setProcessEnvironment(umgebung);
    kind.setWorkingDirectory(ordner.path());
    kind.setProcessChannelMode(QProcess::MergedChannels);
    const QString id = QString::number(kUnprivilegiert);
    // The child is the copied test program, running only "function:tag" under that user and group
    // id with no supplementary groups.
    kind.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                           QStringLiteral("--clear-groups"), QStringLiteral("--"), programm,
                                           funktion + QLatin1Char(':') + zeile});
    if (!kind.waitForStarted())
        return QStringLiteral("setpriv does not start: ") + kind.errorString();
    kind.waitForFinished(240000);
    const QString ausgabe = QString::fromUtf8(kind.readAll());
    const QString bestanden = QStringLiteral("::%1(%2)").arg(funktion, zeile);
    bool gelaufen = false;
    // The row counts as run only when a line starts with "PASS   : " and ends in
    // "::function(tag)"; a normal exit with code 0 alone is not enough.
    for (const QString& z : ausgabe.split(QLatin1Char('\n')))
        gelaufen = gelaufen || (z.startsWith(QLatin1String("PASS   : ")) && z.endsWith(bestanden));
    if (kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0 && gelaufen)
        return QString();
    // Any failure returns the reason followed by the child's merged standard output and error.
    return QStringLiteral("the row under uid %1 did not pass:\n").arg(id) + ausgabe;
}

QList<QPointF> beispielfluegel()
{
    return {{100, 300}, {300, 300}, {130, 250}, {180, 250}, {0, 0}, {47, 0}, {36.780426, 17.191868}, {183, 330}};
}

void messpunkteSetzen(const QList<QPointF>& punkte, float faktor)
{
    // Point i - 1 goes to index i, because MessX and MessY start at 1 here. Example: (100, 300)
    // with faktor 2 gives MessX[1] = 200 and MessY[1] = 600.
    for (int i = 1; i <= punkte.size(); ++i) {
        Haupt::MessX[i] = float(punkte[i - 1].x()) * faktor;
        Haupt::MessY[i] = float(punkte[i - 1].y()) * faktor;
    }
}

int blaueImBereich(const QImage& bild, const QRect& bereich)
{
    int n = 0;
    // Clipped to the picture, so the part of a range reaching outside counts no pixels.
    const QRect r = bereich & bild.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Example: a pixel (30, 40, 200) counts; (100, 40, 200) does not.
            if (c.blue() > 120 && c.red() < 90 && c.green() < 90)
                ++n;
        }
    return n;
}

void slotsLeeren()
{
    for (const Texte::Textslot& s : Texte::AlleSlots())
        s.slot->clear();
}

void leisteZiehen(QWidget* leiste, const QPoint& weg)
{
    const QPoint von(100, 10);
    QTest::mousePress(leiste, Qt::LeftButton, {}, von);
    const QPointF nach = von + weg;
    // Built by hand so that the move carries the held left button among its buttons.
    QMouseEvent zug(QEvent::MouseMove, nach, leiste->mapToGlobal(nach), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(leiste, &zug);
    // Example: weg (50, 0) presses at (100, 10) and releases at (150, 10).
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, nach.toPoint());
}
}
