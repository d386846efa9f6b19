#include "results/Ergebnisdatei.h"

#include "languages/Beschriften.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Textkodierung.h"
#include "results/DB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const QString GemeinsameVerbindung = QStringLiteral("Ergebnisse");
const QString DatumFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Text columns compare without regard to case, as the Jet engine did: "012mkw2009" and
// "012MKW2009" are one examination number. The declared sizes are not enforced; values are
// stored whole.
const QString TabelleErstellen = QStringLiteral(
    "CREATE TABLE Ergebnisse("
    "U_NR TEXT(10) NOT NULL COLLATE NOCASE CONSTRAINT U_NR PRIMARY KEY"
    ", ZB_NR TEXT(30) COLLATE NOCASE, Z_NAME TEXT(30) COLLATE NOCASE, A_D TEXT(9) COLLATE NOCASE"
    ", RASSE TEXT(30) COLLATE NOCASE, B_NAME TEXT(30) COLLATE NOCASE"
    ", ERGEBNIS TEXT(4) COLLATE NOCASE, DATUM DATETIME, VATER TEXT(30) COLLATE NOCASE"
    ", VOLK TEXT(30) COLLATE NOCASE"
    ", CI LONGTEXT COLLATE NOCASE, HI_DV LONGTEXT COLLATE NOCASE, PROZENT TEXT(70) COLLATE NOCASE"
    ", MERKMAL LONGTEXT COLLATE NOCASE"
    ", Grafik1 LONGTEXT COLLATE NOCASE, Grafik2 LONGTEXT COLLATE NOCASE"
    ", Grafik3 LONGTEXT COLLATE NOCASE, Grafik4 LONGTEXT COLLATE NOCASE"
    ")");

QString offenerPfad;  // the file open on the shared connection

// Which file a path names: device and inode. A file renamed over the path, or a path whose
// file is gone, gives another (or no) identity.
struct Dateikennung {
    bool gueltig = false;
    dev_t geraet = 0;
    ino_t inode = 0;
    bool operator==(const Dateikennung& b) const
    {
        return gueltig == b.gueltig && geraet == b.geraet && inode == b.inode;
    }
};

Dateikennung kennungVon(const QString& pfad)
{
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino};
}

Dateikennung offeneKennung;  // the file open on the shared connection, as it was when opened
int oeffnungen = 0;          // how often a file was opened on the shared connection
bool mitZeilennummern = true;  // the table of the file open on the shared connection has rowids
const char kFremdtextMarke = 't';  // Kennungsrest: a TEXT that is no UTF-8
const char kBlobMarke = 'b';       // Kennungsrest: a BLOB
QString ungespeicherteWahl;  // the results file chosen in this run when its path could not be stored

// An SQLite URI for a file: "ro" and "rw" never create the file, whatever happens to it
// between our existence check and the open.
QString sqliteAdresse(const QString& vollerPfad, const QString& modus)
{
    return QUrl::fromLocalFile(vollerPfad).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=")
           + modus;
}

sqlite3* handleVon(const QSqlDatabase& db);

// ---- locks held by other programs ---------------------------------------------------------------
// Every connection to a results file waits for a lock held by another program through one busy
// handler: up to the driver's busy timeout, in the steps SQLite's own timeout takes. A wait that
// ends without the lock is counted (Sperrwartungen). While a Sperrbefund lives, the lock is kept as
// found for its file, which is then not waited for again, and the lock's box is shown once.
namespace Sperren {

constexpr int kWartezeit = 5000;  // milliseconds

int befunde = 0;    // the Sperrbefund objects alive
int wartungen = 0;  // waits that ended without the lock
QString titel;      // the title of the lock's box, given by the outermost Sperrbefund

struct Sperre {
    QString pfad;
    Dateikennung kennung;
    QString fehler;      // the database's error, once a statement told it
    bool lesen = false;  // the file could not even be read
};
std::optional<Sperre> gefunden;  // the lock last found while a Sperrbefund lives
QStringList gemeldet;            // the files whose lock's box was shown while it lives

// Whether the lock found is the one of the file at pfad (a full path), as long as the path names
// the same file.
bool gilt(const QString& pfad)
{
    return gefunden && gefunden->pfad == pfad && gefunden->kennung == kennungVon(pfad);
}

void vermerken(const QString& pfad, const QString& fehler, bool lesen)
{
    if (befunde == 0 || pfad.isEmpty())
        return;
    if (!gilt(pfad))
        gefunden = Sperre{pfad, kennungVon(pfad), QString(), false};
    if (!fehler.isEmpty())
        gefunden->fehler = fehler;
    gefunden->lesen = gefunden->lesen || lesen;
}

// The pause before try number versuch (0 = the first wait), as SQLite's busy timeout makes it;
// nullopt when the wait is over.
std::optional<int> pause(int versuch)
{
    static const int schritte[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static const int bisher[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
    constexpr int n = int(std::size(schritte));
    const int schritt = schritte[std::min(versuch, n - 1)];
    const int vorher = versuch < n ? bisher[versuch] : bisher[n - 1] + schritt * (versuch - (n - 1));
    if (vorher >= kWartezeit)
        return std::nullopt;
    return std::min(schritt, kWartezeit - vorher);
}

// The busy handler; datei is the connection's file (its full path).
int abwarten(void* datei, int versuch)
{
    const QString& pfad = *static_cast<const QString*>(datei);
    if (gilt(pfad))
        return 0;
    const std::optional<int> ms = pause(versuch);
    if (!ms) {
        ++wartungen;
        vermerken(pfad, QString(), false);
        return 0;
    }
    // A test counts the waits without spending their time.
    if (!Naht::ersetzt("Sperrwarten", {*ms}))
        sqlite3_sleep(*ms);
    return 1;
}

// datei must live as long as the connection is open.
void wartenEinrichten(const QSqlDatabase& db, const QString* datei)
{
    if (sqlite3* handle = handleVon(db))
        sqlite3_busy_handler(handle, abwarten, const_cast<QString*>(datei));
}

// The error of a statement on the shared connection, as Fehlertext says it; a lock held by another
// program is kept as found for the open file. A constraint of the file (UNIQUE, CHECK, NOT NULL,
// a trigger's RAISE), which only a write meets, is said as the file's own rule, and so is a write
// that does not prepare on the file's schema (a trigger, CHECK or generated column another program
// added that names what SQLite does not have).
QString fehlerText(const QSqlError& fehler, bool schreiben = false)
{
    const QString worte = Fehlertext(fehler);
    if (IstGesperrt(fehler))
        vermerken(offenerPfad, worte, false);
    const int code = fehler.nativeErrorCode().toInt() & 0xff;
    const bool vorbereitet = !(code == SQLITE_ERROR && fehler.type() == QSqlError::StatementError);
    if (code == SQLITE_CONSTRAINT || (schreiben && !vorbereitet))
        return Texte::sMsgEigeneRegelnDerDatei + QStringLiteral("\r\n") + worte;
    return worte;
}
}  // namespace Sperren

// Runs arbeit on a private connection to the file voll (opened in modus "ro" or "rw") and
// removes the connection again, so that the file is really closed when this returns. A lock held
// by another program is waited for as on the shared connection. False when the file does not open.
bool mitEigenerVerbindung(const QString& voll, const QString& modus, const QString& optionen,
                          const std::function<bool(QSqlDatabase&)>& arbeit)
{
    static int zaehler = 0;
    const QString name = QStringLiteral("Ergebnisdatei-eigen-%1").arg(++zaehler);
    bool ergebnis = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(optionen);
        db.setDatabaseName(sqliteAdresse(voll, modus));
        if (db.open()) {
            Sperren::wartenEinrichten(db, &voll);
            ergebnis = arbeit(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ergebnis;
}

// Creates an empty file with a new name in ordner (never an existing one); empty on failure.
QString leereTemporaereDatei(const QString& ordner)
{
    for (int versuch = 0; versuch < 20; ++versuch) {
        const QString name = QStringLiteral("%1/.alarix-%2.tmp")
                                 .arg(ordner)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.close();
            return name;
        }
        if (!QFileInfo::exists(name))  // not a clash of names: the folder refuses new files
            return QString();
    }
    return QString();
}

void entferneMitNebendateien(const QString& datei)
{
    for (const char* endung : {"", "-journal", "-wal", "-shm"})
        QFile::remove(datei + QLatin1String(endung));
}

bool legeTabelleAn(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(TabelleErstellen);
}

// The values in column spalte of a statement's rows; nullopt when the statement fails.
std::optional<QStringList> spalteLesen(QSqlDatabase& db, const QString& text, int spalte)
{
    QSqlQuery q(db);
    if (!q.exec(text))
        return std::nullopt;
    QStringList werte;
    while (q.next())
        werte << q.value(spalte).toString();
    return werte;
}

bool hatErgebnisSpalten(QSqlDatabase& db)
{
    const std::optional<QStringList> namen = spalteLesen(db, QStringLiteral("PRAGMA main.table_info(Ergebnisse)"), 1);
    if (!namen || namen->size() != ErgebnisSpalten().size())
        return false;
    for (int i = 0; i < namen->size(); ++i)
        if (namen->at(i).compare(ErgebnisSpalten()[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// The SQLite handle under a connection; null when it has none.
sqlite3* handleVon(const QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// The collation a column of Ergebnisse compares in ("BINARY" when none is declared); empty when
// it cannot be read.
QString sortierfolge(QSqlDatabase& db, const QString& spalte)
{
    sqlite3* handle = handleVon(db);
    const char* folge = nullptr;
    if (!handle
        || sqlite3_table_column_metadata(handle, "main", "Ergebnisse", spalte.toUtf8().constData(), nullptr, &folge,
                                         nullptr, nullptr, nullptr)
               != SQLITE_OK
        || !folge)
        return QString();
    return QString::fromUtf8(folge);
}

QString nummernSortierfolge(QSqlDatabase& db) { return sortierfolge(db, QStringLiteral("U_NR")); }

// Whether the collation is one of SQLite's own, the only ones this program has.
bool eigeneSortierfolge(const QString& folge)
{
    for (const char* eigene : {"BINARY", "NOCASE", "RTRIM"})
        if (folge.compare(QLatin1String(eigene), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether every column and every index of Ergebnisse compares in a collation this program has.
// Another tool may have made the file with a collation of its own: every statement that sorts,
// compares or writes such a column or index would fail here.
bool nurEigeneSortierfolgen(QSqlDatabase& db)
{
    for (const QString& spalte : ErgebnisSpalten())
        if (!eigeneSortierfolge(sortierfolge(db, spalte)))
            return false;
    const std::optional<QStringList> inIndizes = spalteLesen(
        db, QStringLiteral("SELECT x.coll FROM pragma_index_list('Ergebnisse') AS i, pragma_index_xinfo(i.name) AS x"
                           " WHERE x.coll IS NOT NULL"),
        0);
    return inIndizes && std::all_of(inIndizes->begin(), inIndizes->end(), eigeneSortierfolge);
}

// Whether the index holds U_NR alone in the given collation.
bool indexNurAufNummer(QSqlDatabase& db, const QString& index, const QString& folge)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?) WHERE key = 1"));
    q.addBindValue(index);
    if (!q.exec() || !q.next())
        return false;
    const bool nummer = q.value(0).toString().compare(QStringLiteral("U_NR"), Qt::CaseInsensitive) == 0
                        && q.value(1).toString().compare(folge, Qt::CaseInsensitive) == 0;
    return nummer && !q.next();
}

// Whether no two rows can have the same examination number as the program compares it: U_NR
// carries a unique index (the primary key's own included) without a WHERE clause, in the
// collation of the column itself. Otherwise a deletion or a save by number would hit every row
// of that number.
bool nummerIstSchluessel(QSqlDatabase& db)
{
    const QString folge = nummernSortierfolge(db);
    const std::optional<QStringList> indizes = spalteLesen(
        db, QStringLiteral("SELECT name FROM pragma_index_list('Ergebnisse') WHERE \"unique\" AND NOT partial"), 0);
    if (folge.isEmpty() || !indizes)
        return false;
    return std::any_of(indizes->begin(), indizes->end(),
                       [&](const QString& index) { return indexNurAufNummer(db, index, folge); });
}

bool istErgebnistabelle(QSqlDatabase& db)
{
    return hatErgebnisSpalten(db) && nummerIstSchluessel(db) && nurEigeneSortierfolgen(db);
}

// Reads the file's schema; a file another program keeps locked fails here and is marked so.
bool schemaLesbar(QSqlDatabase& db, Dateipruefung& pruefung)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return true;
    if (IstGesperrt(q.lastError()))
        pruefung = {Dateizustand::Gesperrt, Fehlertext(q.lastError())};
    return false;
}

void meldeKeineErgebnisdatei(const QString& pfad)
{
    Meldung::zeige(pfad + QLatin1Char('\n') + Texte::sMsgDateiNichtGefunden + QLatin1Char('\n')
                       + Texte::sMsgUeberpruefenPfadDateinamenangabe,
                   Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, Texte::sTabelleOeffnen);
}

bool gleichesWort(const QString& wort, QString GespeicherteWoerter::*feld)
{
    for (int s = 0; s < GespeicherteSprachen; ++s)
        if (GleichesWort(wort, WoerterDerSprache(s).*feld))
            return true;
    return false;
}

// ---- stored words in SQL ----------------------------------------------------------------------
// WortWie() and GleichesWort() compare stored words with the case of every letter folded, as the
// load does: "MÂLES" is "Mâles". A stored word is read as the load reads it, so "Mâles" stored in
// Windows-1252 is "Mâles" too. They have names of their own: SQLite's LIKE stays its own, since
// the file's indexes, CHECK constraints and triggers were written and are checked with it.

bool nurAscii(const char* text, int laenge)
{
    for (int i = 0; i < laenge; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// The folded forms of the texts a connection's statements compared last: a filter compares the
// same few stored words thousands of times.
class Faltungen {
public:
    explicit Faltungen(bool trimmen) : m_trimmen(trimmen) {}
    // The text decoded (Textkodierung::dekodiere), case-folded (and without leading and trailing
    // blanks when trimming), as UTF-8.
    QByteArray falte(const char* text, int laenge)
    {
        for (const Eintrag& e : m_eintraege)
            if (e.roh.size() == laenge && std::memcmp(e.roh.constData(), text, size_t(laenge)) == 0)
                return e.gefaltet;
        QString t = Textkodierung::dekodiere(QByteArray::fromRawData(text, laenge));
        if (m_trimmen)
            t = t.trimmed();
        Eintrag& neu = m_eintraege[m_naechster];
        m_naechster = (m_naechster + 1) % int(m_eintraege.size());
        neu = {QByteArray(text, laenge), t.toCaseFolded().toUtf8()};
        return neu.gefaltet;
    }

private:
    struct Eintrag {
        QByteArray roh;
        QByteArray gefaltet;
    };
    bool m_trimmen;
    std::array<Eintrag, 8> m_eintraege;
    int m_naechster = 0;
};

void faltungenLoeschen(void* faltungen) { delete static_cast<Faltungen*>(faltungen); }

const char* textVon(sqlite3_value* wert) { return reinterpret_cast<const char*>(sqlite3_value_text(wert)); }

bool einNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// A value's text case-folded, as UTF-8. ASCII text is left as it is: sqlite3_strlike folds A-Z
// itself.
QByteArray gefaltet(sqlite3_context* kontext, sqlite3_value* wert)
{
    const char* text = textVon(wert);
    const int laenge = sqlite3_value_bytes(wert);
    if (nurAscii(text, laenge))
        return QByteArray::fromRawData(text, laenge);
    return static_cast<Faltungen*>(sqlite3_user_data(kontext))->falte(text, laenge);
}

// The escape character of WortWie's three-argument form, folded as the pattern is; nullopt when
// it is not a single character.
std::optional<unsigned int> escapeZeichen(sqlite3_value* wert)
{
    const QList<uint> zeichen = QString::fromUtf8(textVon(wert)).toCaseFolded().toUcs4();
    if (zeichen.size() != 1)
        return std::nullopt;
    return zeichen.front();
}

// WortWie(X, Y [, E]): X LIKE Y [ESCAPE E] with the case of every letter folded, "%" and "_" as
// usual.
void wortWie(sqlite3_context* kontext, int argc, sqlite3_value** argv)
{
    if (einNull(argc, argv)) {
        sqlite3_result_null(kontext);
        return;
    }
    unsigned int escape = 0;
    if (argc == 3) {
        const std::optional<unsigned int> e = escapeZeichen(argv[2]);
        if (!e) {
            sqlite3_result_error(kontext, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = *e;
    }
    // Both are NUL-terminated: raw data points into SQLite's text, a folded copy ends in NUL too.
    const QByteArray text = gefaltet(kontext, argv[0]);
    const QByteArray muster = gefaltet(kontext, argv[1]);
    sqlite3_result_int(kontext, sqlite3_strlike(muster.constData(), text.constData(), escape) == 0);
}

// GleichesWort(X, Y): the two values are one stored word (GleichesWort()); neither is a pattern.
void wortGleich(sqlite3_context* kontext, int argc, sqlite3_value** argv)
{
    if (einNull(argc, argv)) {
        sqlite3_result_null(kontext);
        return;
    }
    auto* faltungen = static_cast<Faltungen*>(sqlite3_user_data(kontext));
    const auto falte = [faltungen](sqlite3_value* wert) {
        const char* text = textVon(wert);  // before its length: the length is the text's
        return faltungen->falte(text, sqlite3_value_bytes(wert));
    };
    sqlite3_result_int(kontext, falte(argv[0]) == falte(argv[1]));
}

// Gefaltet(X): what X says (decoded as Textkodierung::dekodiere decodes), the case of every letter
// folded (QString::toCaseFolded), blanks kept; NULL for NULL.
void textGefaltet(sqlite3_context* kontext, int argc, sqlite3_value** argv)
{
    if (einNull(argc, argv)) {
        sqlite3_result_null(kontext);
        return;
    }
    const char* text = textVon(argv[0]);  // before its length: the length is the text's
    const QByteArray gefaltet =
        static_cast<Faltungen*>(sqlite3_user_data(kontext))->falte(text, sqlite3_value_bytes(argv[0]));
    sqlite3_result_text(kontext, gefaltet.constData(), int(gefaltet.size()), SQLITE_TRANSIENT);
}

// ---- stored values in SQL ---------------------------------------------------------------------
// A function declared SQLITE_UTF8 gets a TEXT of a UTF-8 file as the file's own bytes, valid
// UTF-8 or not; the driver would turn bytes that are no UTF-8 into U+FFFD before the program saw
// them.

// A value's bytes: a TEXT's or a BLOB's.
QByteArray bytesVon(sqlite3_value* wert)
{
    const char* daten = sqlite3_value_type(wert) == SQLITE_BLOB ? static_cast<const char*>(sqlite3_value_blob(wert))
                                                                 : textVon(wert);
    return QByteArray::fromRawData(daten, sqlite3_value_bytes(wert));  // the length after the bytes
}

// Dekodiert(X): a TEXT that is no UTF-8 and a BLOB as the text they say (GespeicherterText());
// NULL for NULL, a number and a UTF-8 text, which say what they are. Without a copy of them:
// coalesce(Dekodiert(X), X) reads what X says.
void dekodiert(sqlite3_context* kontext, int, sqlite3_value** argv)
{
    sqlite3_value* wert = argv[0];
    const int typ = sqlite3_value_type(wert);
    if (typ == SQLITE_TEXT || typ == SQLITE_BLOB) {
        const QByteArray bytes = bytesVon(wert);
        if (typ == SQLITE_BLOB || !Textkodierung::istUtf8(bytes)) {
            const QByteArray text = Textkodierung::dekodiere(bytes).toUtf8();
            sqlite3_result_text(kontext, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    sqlite3_result_null(kontext);
}

// Kennungsrest(X): what a stored key holds besides the text it reads as (Textspalte): NULL for a
// UTF-8 text and for NULL, which are what they read as; a number as it is; the bytes of a TEXT
// that is no UTF-8 and of a BLOB, as a BLOB after a byte that tells which (kFremdtextMarke,
// kBlobMarke).
void kennungsrest(sqlite3_context* kontext, int, sqlite3_value** argv)
{
    sqlite3_value* wert = argv[0];
    const int typ = sqlite3_value_type(wert);
    if (typ == SQLITE_INTEGER || typ == SQLITE_FLOAT) {
        sqlite3_result_value(kontext, wert);
        return;
    }
    if (typ == SQLITE_TEXT || typ == SQLITE_BLOB) {
        const QByteArray bytes = bytesVon(wert);
        if (typ == SQLITE_BLOB || !Textkodierung::istUtf8(bytes)) {
            const QByteArray rest = (typ == SQLITE_BLOB ? kBlobMarke : kFremdtextMarke) + bytes;
            sqlite3_result_blob(kontext, rest.constData(), int(rest.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    sqlite3_result_null(kontext);
}

// FremdeBytes(X): the bytes of a TEXT that is no UTF-8, as a BLOB; NULL for any other value.
void fremdeBytes(sqlite3_context* kontext, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const QByteArray bytes = bytesVon(argv[0]);
        if (!Textkodierung::istUtf8(bytes)) {
            sqlite3_result_blob(kontext, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    sqlite3_result_null(kontext);
}

// Puts the word comparisons and the readings of stored values on a connection, before any
// statement runs on it.
bool sqlFunktionenEinrichten(const QSqlDatabase& db)
{
    sqlite3* handle = handleVon(db);
    if (!handle)
        return false;
    const int art = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const auto einrichten = [&](const char* name, int argumente, auto funktion, bool trimmen) {
        return sqlite3_create_function_v2(handle, name, argumente, art, new Faltungen(trimmen), funktion, nullptr,
                                          nullptr, faltungenLoeschen)
               == SQLITE_OK;
    };
    const auto lesen = [&](const char* name, auto funktion) {
        return sqlite3_create_function_v2(handle, name, 1, art, nullptr, funktion, nullptr, nullptr, nullptr)
               == SQLITE_OK;
    };
    return einrichten("WortWie", 2, wortWie, false) && einrichten("WortWie", 3, wortWie, false)
           && einrichten("GleichesWort", 2, wortGleich, true) && einrichten("Gefaltet", 1, textGefaltet, false)
           && lesen("Dekodiert", dekodiert) && lesen("FremdeBytes", fremdeBytes)
           && lesen("Kennungsrest", kennungsrest);
}

bool istFremdtext(const QVariant& wert) { return wert.metaType() == QMetaType::fromType<Fremdtext>(); }

// A value's place in a statement and what is bound there: a Fremdtext as its bytes, made a text.
QString platzhalter(const QVariant& wert)
{
    return istFremdtext(wert) ? QStringLiteral("CAST(? AS TEXT)") : QStringLiteral("?");
}

QVariant gebunden(const QVariant& wert)
{
    return istFremdtext(wert) ? QVariant(wert.value<Fremdtext>().bytes) : wert;
}

// The INSERT of a row, each value at its place.
QString einfuegenSatz(const Ergebniszeile& zeile)
{
    QStringList namen, stellen;
    for (const auto& [name, wert] : zeile) {
        namen << name;
        stellen << platzhalter(wert);
    }
    return EinfuegenSatz(namen, stellen);
}

// The columns of a row written whose values are texts: each must read back as exactly that text.
// Any other value (NULL, text in another code page, a BLOB, a number) is a stored value written
// back as it was, compared as stored.
Ergebniszeile geschriebeneTexte(const Ergebniszeile& zeile)
{
    Ergebniszeile texte;
    for (const auto& eintrag : zeile)
        if (!eintrag.second.isNull() && eintrag.second.metaType() == QMetaType::fromType<QString>())
            texte << eintrag;
    return texte;
}

QStringList namenVon(const Ergebniszeile& zeile)
{
    QStringList namen;
    for (const auto& eintrag : zeile)
        namen << eintrag.first;
    return namen;
}

// Whether the table Ergebnisse on db has rowids: a table WITHOUT ROWID has no column rowid (none
// of the table's own columns is named so).
bool zeilennummernIn(QSqlDatabase& db) { return QSqlQuery(db).prepare(QStringLiteral("SELECT rowid FROM Ergebnisse")); }

QString kennungsAuswahl(bool zeilennummern)
{
    return zeilennummern ? QStringLiteral("Kennungsrest(U_NR), rowid") : QStringLiteral("Kennungsrest(U_NR)");
}

// The SELECT of ZeilenLesen: the expressions auswahl, what the number reads as and the row's
// identity, of the rows that meet bedingung.
QString zeilenSatz(const QStringList& auswahl, const QString& bedingung, bool zeilennummern)
{
    QStringList spalten = auswahl;
    spalten << Textspalte(QStringLiteral("U_NR")) << kennungsAuswahl(zeilennummern);
    return QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM Ergebnisse WHERE ")
           + bedingung;
}

const QString kZeilenanzahl = QStringLiteral("SELECT COUNT(*) FROM Ergebnisse");
// Whatever can add or remove rows beyond those a statement changes: triggers (a trigger on
// another table fires only from a trigger on this one), a REPLACE conflict clause in the table's
// definition (a keyword cannot be written but as itself: a comment or a string can only make this
// count once too often), foreign key actions.
const QString kEigeneRegeln = QStringLiteral(
    "SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger')"
    " + (SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'Ergebnisse' COLLATE NOCASE"
    " AND instr(upper(sql), 'REPLACE') > 0)"
    " + (SELECT foreign_keys FROM pragma_foreign_keys)");

}  // namespace

const QStringList& ErgebnisSpalten()
{
    static const QStringList spalten = {
        QStringLiteral("U_NR"),    QStringLiteral("ZB_NR"),   QStringLiteral("Z_NAME"),
        QStringLiteral("A_D"),     QStringLiteral("RASSE"),   QStringLiteral("B_NAME"),
        QStringLiteral("ERGEBNIS"), QStringLiteral("DATUM"),  QStringLiteral("VATER"),
        QStringLiteral("VOLK"),    QStringLiteral("CI"),      QStringLiteral("HI_DV"),
        QStringLiteral("PROZENT"), QStringLiteral("MERKMAL"), QStringLiteral("Grafik1"),
        QStringLiteral("Grafik2"), QStringLiteral("Grafik3"), QStringLiteral("Grafik4")};
    return spalten;
}

bool TabelleAnlegen(const QString& Dateiname)
{
    if (Dateiname.isEmpty())
        return false;
    const QFileInfo ziel(Dateiname);
    const QString zielPfad = ziel.absoluteFilePath();
    if (ziel.exists() || ziel.isSymLink() || !QFileInfo(ziel.absolutePath()).isDir())
        return false;

    const QString temp = leereTemporaereDatei(ziel.absolutePath());
    if (temp.isEmpty())
        return false;
    const bool angelegt =
        mitEigenerVerbindung(temp, QStringLiteral("rw"), QStringLiteral("QSQLITE_OPEN_URI"), legeTabelleAn);
    // QFile::rename refuses an existing target, so a file that appeared meanwhile stays as it is.
    if (angelegt && QFile::rename(temp, zielPfad))
        return true;
    entferneMitNebendateien(temp);
    return false;
}

namespace {
// The statements with which the program changes the rows of Ergebnisse, as it runs them in its
// writes, on a table with rowids or without (zeilennummern): the counts a write checks the rows
// by; a save's DELETE of the row replaced, its INSERT and its read-back of the row written; the
// grid's write of each column (with every other cell stored NULL) and its Delete; each addressing
// a row by its key as a text and as the bytes of a text in another code page; and the language
// switch's conversions with the counts of the rows they select.
QStringList aenderungsSaetze(bool zeilennummern)
{
    QStringList saetze = {kEigeneRegeln, kZeilenanzahl};
    for (const QVariant& wert : {QVariant(QStringLiteral("\u00e4")), QVariant::fromValue(Fremdtext{"\xe4"})}) {
        const QString bedingung = KennungsBedingung({wert, std::nullopt});
        Ergebniszeile zeile;
        for (const QString& spalte : ErgebnisSpalten())
            zeile.append({spalte, wert});
        QVariantList werte;
        saetze << LoeschenSatz(bedingung) << einfuegenSatz(zeile)
               << zeilenSatz(RohAuswahl(namenVon(geschriebeneTexte(zeile))), WerteBedingung(zeile, werte),
                             zeilennummern);
        for (int spalte = 0; spalte < DB::Gitterspalten().size(); ++spalte)
            saetze << DB::Zellensatz(spalte, [](int) { return true; }, bedingung);
    }
    for (int sprache = 0; sprache < GespeicherteSprachen; ++sprache)
        for (const Umwandlung& u : SprachUmwandlung(sprache))
            saetze << u.zaehlung() << u.satz;
    return saetze;
}

// Whether the statements that change rows prepare on db, a connection that can write, with the
// program's own SQL functions. SQLite builds a table's CHECK constraints, triggers and generated
// columns into them, and leaves CHECK constraints out on a connection that only reads: a collation
// or function the program does not have fails here instead of at every save. A file that opens
// only for reading is taken as the table's check found it; a lock held by another program marks
// the file so.
bool aenderungenVorbereitbar(QSqlDatabase& db, Dateipruefung& pruefung)
{
    sqlite3* handle = handleVon(db);
    // A write-ahead log another program left is left as it is: no checkpoint when this closes.
    if (!handle || sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK
        || !sqlFunktionenEinrichten(db))
        return false;
    if (sqlite3_db_readonly(handle, "main") != 0)
        return true;
    for (const QString& satz : aenderungsSaetze(zeilennummernIn(db))) {
        QSqlQuery q(db);
        if (!q.prepare(satz)) {
            if (IstGesperrt(q.lastError()))
                pruefung = {Dateizustand::Gesperrt, Fehlertext(q.lastError())};
            return false;
        }
    }
    return true;
}

// The file voll (a full path to a regular file) asked what it is.
Dateipruefung dateiFragen(const QString& voll)
{
    Dateipruefung ergebnis;
    const auto pruefen = [&ergebnis](QSqlDatabase& db) {
        if (!schemaLesbar(db, ergebnis))
            return false;
        return istErgebnistabelle(db);
    };
    bool schreibend = false;  // a writing connection opened
    const auto aenderungenPruefen = [&](QSqlDatabase& db) {
        schreibend = true;
        return aenderungenVorbereitbar(db, ergebnis);
    };
    const QString rw = QStringLiteral("rw");
    const QString uri = QStringLiteral("QSQLITE_OPEN_URI");
    if (mitEigenerVerbindung(voll, QStringLiteral("ro"), QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"),
                             pruefen)) {
        if (mitEigenerVerbindung(voll, rw, uri, aenderungenPruefen) || !schreibend)
            return {Dateizustand::Ergebnisdatei, QString()};
        return ergebnis;
    }
    // A save cut off (the program killed, the power gone) leaves a journal that only a writing
    // connection rolls back; a reading one cannot read the file until then. "rw" never creates.
    if (ergebnis.zustand == Dateizustand::Gesperrt
        || (!QFileInfo::exists(voll + QStringLiteral("-journal")) && !QFileInfo::exists(voll + QStringLiteral("-wal"))))
        return ergebnis;
    ergebnis = {};
    if (mitEigenerVerbindung(voll, rw, uri, [&](QSqlDatabase& db) { return pruefen(db) && aenderungenPruefen(db); }))
        return {Dateizustand::Ergebnisdatei, QString()};
    return ergebnis;
}
}  // namespace

Dateipruefung ErgebnisdateiPruefen(const QString& pfad)
{
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return {};
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    if (Sperren::gilt(voll) && Sperren::gefunden->lesen)
        return {Dateizustand::Gesperrt, Sperren::gefunden->fehler};
    const Dateipruefung ergebnis = dateiFragen(voll);
    if (ergebnis.zustand == Dateizustand::Gesperrt)
        Sperren::vermerken(voll, ergebnis.fehler, true);
    return ergebnis;
}

void GesperrteDateiMelden(const QString& pfad, const QString& fehler)
{
    if (Sperren::befunde > 0) {
        const QString voll = QFileInfo(pfad).absoluteFilePath();
        if (Sperren::gemeldet.contains(voll))
            return;
        Sperren::gemeldet << voll;
    }
    Meldung::zeige(pfad + QStringLiteral("\r\n") + fehler, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK,
                   Sperren::titel.isEmpty() ? Texte::sTabelleOeffnen : Sperren::titel);
}

std::optional<QString> GefundeneSperre(const QString& pfad)
{
    const QString voll = pfad.isEmpty() ? QString() : QFileInfo(pfad).absoluteFilePath();
    if (!Sperren::gilt(voll))
        return std::nullopt;
    return Sperren::gefunden->fehler;
}

Sperrbefund::Sperrbefund() : Sperrbefund(QString()) {}

Sperrbefund::Sperrbefund(const QString& titel)
{
    if (Sperren::befunde++ == 0)
        Sperren::titel = titel;
}

Sperrbefund::~Sperrbefund()
{
    if (--Sperren::befunde > 0)
        return;
    Sperren::gefunden.reset();
    Sperren::gemeldet.clear();
    Sperren::titel.clear();
}

int Sperrwartungen() { return Sperren::wartungen; }

bool IstErgebnisdatei(const QString& pfad)
{
    return ErgebnisdateiPruefen(pfad).zustand == Dateizustand::Ergebnisdatei;
}

bool ErgebnisdateiOeffnen(const QString& pfad)
{
    ErgebnisdateiSchliessen();
    if (!IstErgebnisdatei(pfad))
        return false;
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    QSqlDatabase db = QSqlDatabase::contains(GemeinsameVerbindung)
                          ? QSqlDatabase::database(GemeinsameVerbindung, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), GemeinsameVerbindung);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(sqliteAdresse(voll, QStringLiteral("rw")));
    // Taken before the open: a file renamed over the path in between shows as replaced later.
    const Dateikennung kennung = kennungVon(voll);
    if (!db.open())
        return false;
    if (!sqlFunktionenEinrichten(db)) {
        db.close();
        return false;
    }
    offenerPfad = voll;
    Sperren::wartenEinrichten(db, &offenerPfad);
    mitZeilennummern = zeilennummernIn(db);
    offeneKennung = kennung;
    ++oeffnungen;
    return true;
}

QSqlDatabase ErgebnisVerbindung()
{
    if (!QSqlDatabase::contains(GemeinsameVerbindung))
        return QSqlDatabase();
    return QSqlDatabase::database(GemeinsameVerbindung, false);
}

void ErgebnisdateiSchliessen()
{
    if (QSqlDatabase::contains(GemeinsameVerbindung))
        QSqlDatabase::database(GemeinsameVerbindung, false).close();
    offenerPfad.clear();
    offeneKennung = {};
}

bool ErgebnisdateiErsetzt()
{
    return !OffeneErgebnisdatei().isEmpty() && !(kennungVon(offenerPfad) == offeneKennung);
}

QString OffeneErgebnisdatei()
{
    return ErgebnisVerbindung().isOpen() ? offenerPfad : QString();
}

int ZeilenZahl()
{
    QSqlDatabase db = ErgebnisVerbindung();
    if (!db.isOpen())
        return 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM Ergebnisse")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

Schreibtransaktion::Schreibtransaktion()
{
    QSqlQuery q(ErgebnisVerbindung());
    m_offen = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_offen)
        m_fehler = q.lastError();
}

Schreibtransaktion::~Schreibtransaktion() { zuruecknehmen(); }

bool Schreibtransaktion::festschreiben()
{
    QSqlQuery q(ErgebnisVerbindung());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        m_fehler = q.lastError();
        return false;
    }
    m_offen = false;
    return true;
}

void Schreibtransaktion::zuruecknehmen()
{
    if (m_offen)
        QSqlQuery(ErgebnisVerbindung()).exec(QStringLiteral("ROLLBACK"));
    m_offen = false;
}

namespace {
// A number a statement on the shared connection reads; nullopt, with the error, when it fails.
std::optional<qint64> zahlLesen(const QString& satz, QSqlError* fehler)
{
    QSqlQuery q(ErgebnisVerbindung());
    if (q.exec(satz) && q.next())
        return q.value(0).toLongLong();
    Sperren::fehlerText(q.lastError());
    if (fehler)
        *fehler = q.lastError();
    return std::nullopt;
}
}  // namespace

bool Zeilenzaehlung::beginnen(QSqlError* fehler)
{
    m_vorher.reset();
    const std::optional<qint64> regeln = zahlLesen(kEigeneRegeln, fehler);
    if (!regeln)
        return false;
    if (*regeln == 0)
        return true;
    m_vorher = zahlLesen(kZeilenanzahl, fehler);
    return m_vorher.has_value();
}

std::optional<bool> Zeilenzaehlung::stimmt(qint64 dazu, QSqlError* fehler) const
{
    if (!m_vorher)
        return true;
    const std::optional<qint64> jetzt = zahlLesen(kZeilenanzahl, fehler);
    if (!jetzt)
        return std::nullopt;
    return *jetzt == *m_vorher + dazu;
}

QString WerteBedingung(const Ergebniszeile& werte, QVariantList& bindungen)
{
    QStringList teile;
    for (const auto& [name, wert] : werte) {
        teile << name + QStringLiteral(" IS ") + platzhalter(wert);
        bindungen << gebunden(wert);
    }
    return teile.join(QStringLiteral(" AND "));
}

QString Schreibfehlertext(const QSqlError& fehler) { return Sperren::fehlerText(fehler, true); }

QString Fehlertext(const QSqlError& fehler)
{
    return fehler.databaseText().isEmpty() ? fehler.text() : fehler.databaseText();
}

bool NenntEigeneRegeln(const QString& fehlertext)
{
    return !Texte::sMsgEigeneRegelnDerDatei.isEmpty() && fehlertext.startsWith(Texte::sMsgEigeneRegelnDerDatei);
}

namespace {
// Inside a write: runs q, which is to change exactly one row of Ergebnisse.
Schreibausgang eineZeileAendern(QSqlQuery& q, QString& fehler)
{
    if (!q.exec()) {
        fehler = Sperren::fehlerText(q.lastError());
        return Schreibausgang::Fehler;
    }
    return q.numRowsAffected() == 1 ? Schreibausgang::Geschrieben : Schreibausgang::NichtUebernommen;
}

// Inside a write, after it: whether the table holds as many rows as before plus dazu, and the row
// zeile then reads back with every value written, as exactly one row, whose identity neu takes,
// and with every text written as exactly that text; else fehler names a text it did not keep.
Schreibausgang wieGemeint(const Zeilenzaehlung& zaehlung, qint64 dazu, const Ergebniszeile& zeile, Zeilenkennung* neu,
                          QString& fehler)
{
    QSqlError lesefehler;
    const std::optional<bool> anzahl = zaehlung.stimmt(dazu, &lesefehler);
    const Ergebniszeile texte = geschriebeneTexte(zeile);
    std::optional<QList<GeleseneZeile>> gelesen = QList<GeleseneZeile>();
    if (anzahl && *anzahl) {
        QVariantList werte;
        const QString bedingung = WerteBedingung(zeile, werte);
        gelesen = ZeilenLesen(RohAuswahl(namenVon(texte)), bedingung, werte, &lesefehler);
    }
    if (!anzahl || !gelesen) {
        fehler = Fehlertext(lesefehler);
        return Schreibausgang::Fehler;
    }
    if (!*anzahl || gelesen->size() != 1)
        return Schreibausgang::NichtUebernommen;
    const QVariantList gespeichert = RohWerte(gelesen->first().werte, 0, int(texte.size()));
    for (int i = 0; i < texte.size(); ++i) {
        const QString text = texte[i].second.toString();
        if (!LiestSichAls(gespeichert[i], text)) {
            fehler = TextabweichungMeldung({texte[i].first, text, gespeichert[i]});
            return Schreibausgang::NichtUebernommen;
        }
    }
    if (neu)
        *neu = gelesen->first().kennung;
    return Schreibausgang::Geschrieben;
}
}  // namespace

Schreibausgang ZeileErsetzen(const Ergebniszeile& zeile, const std::optional<Zeilenkennung>& ersetzt,
                             Zeilenkennung* neu, QString* fehler,
                             const std::function<Schreibausgang(QString&)>& vorher)
{
    QString text;
    const Schreibausgang ausgang = [&] {
        if (OffeneErgebnisdatei().isEmpty()) {
            text = QStringLiteral("no results file is open");
            return Schreibausgang::Fehler;
        }
        Schreibtransaktion transaktion;
        if (!transaktion.offen()) {
            text = Sperren::fehlerText(transaktion.fehler());
            return Schreibausgang::Fehler;
        }
        if (vorher) {
            const Schreibausgang befund = vorher(text);
            if (befund != Schreibausgang::Geschrieben)
                return befund;
        }
        QSqlError lesefehler;
        Zeilenzaehlung zaehlung;
        if (!zaehlung.beginnen(&lesefehler)) {
            text = Fehlertext(lesefehler);
            return Schreibausgang::Fehler;
        }
        // A rule another program added since the file was checked may keep a statement from
        // preparing; that is said as the file's own rule, not as the driver's later complaint.
        QSqlQuery loeschen(ErgebnisVerbindung());
        if (ersetzt) {
            if (!loeschen.prepare(LoeschenSatz(KennungsBedingung(*ersetzt)))) {
                text = Sperren::fehlerText(loeschen.lastError(), true);
                return Schreibausgang::Fehler;
            }
            loeschen.addBindValue(KennungsWert(*ersetzt));
        }
        QSqlQuery einfuegen(ErgebnisVerbindung());
        if (!einfuegen.prepare(einfuegenSatz(zeile))) {
            text = Sperren::fehlerText(einfuegen.lastError(), true);
            return Schreibausgang::Fehler;
        }
        for (const auto& eintrag : zeile)
            einfuegen.addBindValue(gebunden(eintrag.second));
        Schreibausgang schritt = ersetzt ? eineZeileAendern(loeschen, text) : Schreibausgang::Geschrieben;
        if (schritt == Schreibausgang::Geschrieben)
            schritt = eineZeileAendern(einfuegen, text);
        if (schritt == Schreibausgang::Geschrieben)
            schritt = wieGemeint(zaehlung, ersetzt ? 0 : 1, zeile, neu, text);
        if (schritt == Schreibausgang::Geschrieben && !transaktion.festschreiben()) {
            text = Sperren::fehlerText(transaktion.fehler());
            return Schreibausgang::Fehler;
        }
        return schritt;
    }();
    if (fehler)
        *fehler = text;
    return ausgang;
}

QString EinfuegenSatz(const QStringList& namen, const QStringList& stellen)
{
    return QStringLiteral("INSERT INTO Ergebnisse (") + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + stellen.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString LoeschenSatz(const QString& bedingung) { return QStringLiteral("DELETE FROM Ergebnisse WHERE ") + bedingung; }

QString Textspalte(const QString& spalte)
{
    return QStringLiteral("coalesce(Dekodiert(%1), %1)").arg(spalte);
}

QString GespeicherterText(const QVariant& wert)
{
    if (istFremdtext(wert))
        return Textkodierung::dekodiere(wert.value<Fremdtext>().bytes);
    if (wert.metaType() == QMetaType::fromType<QByteArray>())
        return Textkodierung::dekodiere(wert.toByteArray());
    return wert.toString();
}

bool GleicherSchluessel(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (istFremdtext(a))
        return a.value<Fremdtext>() == b.value<Fremdtext>();
    return a.isNull() ? b.isNull() : !b.isNull() && a == b;
}

bool GleicheZeile(const Zeilenkennung& a, const Zeilenkennung& b)
{
    return GleicherSchluessel(a.nummer, b.nummer) && (!a.rowid || !b.rowid || *a.rowid == *b.rowid);
}

bool GleicheZeile(const std::optional<Zeilenkennung>& a, const std::optional<Zeilenkennung>& b)
{
    return a && b && GleicheZeile(*a, *b);
}

QString KennungsBedingung(const Zeilenkennung& kennung)
{
    // IS: a key another program left NULL is found too; the key's index serves it as it serves "=".
    return QStringLiteral("U_NR IS ") + platzhalter(kennung.nummer);
}

QVariant KennungsWert(const Zeilenkennung& kennung) { return gebunden(kennung.nummer); }

bool HatZeilennummern() { return mitZeilennummern; }

QString KennungsAuswahl() { return kennungsAuswahl(HatZeilennummern()); }

Zeilenkennung KennungAus(const QVariant& gelesen, const QVariant& rest, const QVariant& rowid)
{
    Zeilenkennung kennung{gelesen, std::nullopt};
    if (rest.metaType() == QMetaType::fromType<QByteArray>()) {
        const QByteArray bytes = rest.toByteArray();
        kennung.nummer = bytes.startsWith(kFremdtextMarke) ? QVariant::fromValue(Fremdtext{bytes.mid(1)})
                                                           : QVariant(bytes.mid(1));
    } else if (!rest.isNull()) {
        kennung.nummer = rest;
    }
    if (!rowid.isNull())
        kennung.rowid = rowid.toLongLong();
    return kennung;
}

std::optional<QList<GeleseneZeile>> ZeilenLesen(const QStringList& auswahl, const QString& bedingung,
                                                const QVariantList& gebunden, QSqlError* fehler)
{
    QSqlQuery q(ErgebnisVerbindung());
    q.setForwardOnly(true);
    const bool vorbereitet = q.prepare(zeilenSatz(auswahl, bedingung, HatZeilennummern()));
    for (const QVariant& w : gebunden)
        q.addBindValue(w);
    QList<GeleseneZeile> zeilen;
    if (vorbereitet && q.exec()) {
        const int n = int(auswahl.size());
        while (q.next()) {
            GeleseneZeile z;
            for (int i = 0; i < n; ++i)
                z.werte << q.value(i);
            z.kennung = KennungAus(q.value(n), q.value(n + 1), HatZeilennummern() ? q.value(n + 2) : QVariant());
            zeilen << z;
        }
    }
    if (!q.lastError().isValid())
        return zeilen;
    Sperren::fehlerText(q.lastError());
    if (fehler)
        *fehler = q.lastError();
    return std::nullopt;
}

std::optional<QVariantList> GespeicherteAuswahl(const QStringList& auswahl, const Zeilenkennung& kennung,
                                                QSqlError* fehler, Zeilenkennung* gelesen)
{
    const std::optional<QList<GeleseneZeile>> zeilen =
        ZeilenLesen(auswahl, KennungsBedingung(kennung), {KennungsWert(kennung)}, fehler);
    if (!zeilen)
        return std::nullopt;
    if (zeilen->isEmpty())
        return QVariantList();
    // Rows whose keys are alike (NULL, or a key another program dropped): the one read before.
    const auto zeile = std::find_if(zeilen->cbegin(), zeilen->cend(), [&kennung](const GeleseneZeile& z) {
        return kennung.rowid && z.kennung.rowid == kennung.rowid;
    });
    const GeleseneZeile& gefunden = zeile != zeilen->cend() ? *zeile : zeilen->first();
    if (gelesen)
        *gelesen = gefunden.kennung;
    return gefunden.werte;
}

std::optional<QVariantList> GespeicherteWerte(const Zeilenkennung& kennung, QString* fehler, Zeilenkennung* gelesen)
{
    QSqlError lesefehler;
    const std::optional<QVariantList> roh =
        GespeicherteAuswahl(RohAuswahl(ErgebnisSpalten()), kennung, &lesefehler, gelesen);
    if (!roh) {
        if (fehler)
            *fehler = Fehlertext(lesefehler);
        return std::nullopt;
    }
    return roh->isEmpty() ? QVariantList() : RohWerte(*roh, 0, int(ErgebnisSpalten().size()));
}

QStringList RohAuswahl(const QStringList& ausdruecke)
{
    QStringList auswahl;
    for (const QString& a : ausdruecke)
        auswahl << a << QStringLiteral("FremdeBytes(%1)").arg(a);
    return auswahl;
}

QVariantList RohWerte(const QVariantList& gelesen, int ab, int anzahl)
{
    QVariantList werte;
    for (int i = 0; i < anzahl; ++i) {
        const QVariant& fremd = gelesen.value(ab + 2 * i + 1);
        werte << (fremd.isNull() ? gelesen.value(ab + 2 * i) : QVariant::fromValue(Fremdtext{fremd.toByteArray()}));
    }
    return werte;
}

bool GleicherWert(const QVariant& a, const QVariant& b)
{
    return a.isNull() ? b.isNull() : !b.isNull() && GleicherSchluessel(a, b);
}

namespace {
bool istZahl(const QVariant& wert)
{
    const int typ = wert.metaType().id();
    return !wert.isNull()
           && (typ == QMetaType::LongLong || typ == QMetaType::Int || typ == QMetaType::Double);
}

// The field of a column, as the main window and the grid name it.
QString feldname(const QString& spalte)
{
    using namespace Texte;
    static const QList<QPair<QString, QString*>> felder = {
        {QStringLiteral("U_NR"), &sNummerDerUntersuchung}, {QStringLiteral("ZB_NR"), &sNummerDerKoenigin},
        {QStringLiteral("Z_NAME"), &sZuechter},            {QStringLiteral("A_D"), &sGeschlecht},
        {QStringLiteral("RASSE"), &sRasse},                {QStringLiteral("B_NAME"), &sBesitzer},
        {QStringLiteral("ERGEBNIS"), &sErgebnis},          {QStringLiteral("DATUM"), &sDatum},
        {QStringLiteral("VATER"), &sBegattung},            {QStringLiteral("VOLK"), &sVolk},
        {QStringLiteral("CI"), &sCubitalindex},            {QStringLiteral("HI_DV"), &sHantelindex},
        {QStringLiteral("PROZENT"), &sKoerperMerkmale},    {QStringLiteral("MERKMAL"), &sKoerperMerkmale}};
    for (const auto& [name, text] : felder)
        if (name == spalte)
            return text->trimmed();
    return spalte.startsWith(QStringLiteral("Grafik")) ? Texte::sBild.trimmed() : spalte;
}

// A text quoted in a message: its beginning, when it is long.
QString zitiert(const QString& text)
{
    constexpr int kAnfang = 60;
    return text.size() <= kAnfang ? text : text.left(kAnfang) + QChar(0x2026);
}
}  // namespace

bool LiestSichAls(const QVariant& gelesen, const QString& text)
{
    if (istZahl(gelesen))
        return GespeicherterText(gelesen) == text;
    return !gelesen.isNull() && gelesen.metaType() == QMetaType::fromType<QString>() && gelesen.toString() == text;
}

QString TextabweichungMeldung(const Textabweichung& abweichung)
{
    const bool zahl = istZahl(abweichung.gelesen);
    QString meldung = (zahl ? Texte::sMsgAlsZahlGespeichert : Texte::sMsgAndersGespeichert)
                          .arg(feldname(abweichung.spalte), zitiert(abweichung.text),
                               zitiert(GespeicherterText(abweichung.gelesen)));
    if (zahl && abweichung.spalte == QStringLiteral("U_NR"))
        meldung += QStringLiteral("\r\n") + Texte::sMsgNummernAlsZahlen;
    return meldung;
}

bool NummerFinden(const QString& nr, Nummernfund& fund, QString* fehler)
{
    fund = {};
    const auto gescheitert = [fehler](const QString& text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    if (OffeneErgebnisdatei().isEmpty())
        return gescheitert(QStringLiteral("no results file is open"));
    // The key's own collation compares: no collation is named here. Only a number no key holds
    // is looked for among the keys that read as it in the grid: stored in another code page or as
    // a BLOB (Dekodiert), or as a number another tool stored (its text: 5, 5.5), whose rows of the
    // same value are read and then compared by the text they read as.
    QSqlError lesefehler;
    const std::optional<QList<GeleseneZeile>> gleich =
        ZeilenLesen({}, QStringLiteral("U_NR = ?"), {nr}, &lesefehler);
    if (!gleich)
        return gescheitert(Fehlertext(lesefehler));
    if (!gleich->isEmpty()) {
        fund = {Nummernfund::Art::Zeile, gleich->first().kennung};
        return true;
    }
    const std::optional<QList<GeleseneZeile>> gelesen = ZeilenLesen(
        {}, QStringLiteral("Dekodiert(U_NR) = ? OR (typeof(U_NR) IN ('integer', 'real') AND U_NR = CAST(? AS NUMERIC))"),
        {nr, nr}, &lesefehler);
    if (!gelesen)
        return gescheitert(Fehlertext(lesefehler));
    QList<Zeilenkennung> wieGelesen;
    for (const GeleseneZeile& z : *gelesen)
        if (GespeicherterText(z.kennung.nummer) == nr)
            wieGelesen << z.kennung;
    if (wieGelesen.size() == 1)
        fund = {Nummernfund::Art::Zeile, wieGelesen.first()};
    else if (wieGelesen.size() > 1)
        fund.art = Nummernfund::Art::Mehrdeutig;
    return true;
}

std::optional<qint64> DatenVersion(QString* fehler)
{
    QSqlQuery q(ErgebnisVerbindung());
    if (!OffeneErgebnisdatei().isEmpty() && q.exec(QStringLiteral("PRAGMA data_version")) && q.next())
        return q.value(0).toLongLong();
    const QString text =
        q.lastError().isValid() ? Sperren::fehlerText(q.lastError()) : QStringLiteral("no results file is open");
    if (fehler)
        *fehler = text;
    return std::nullopt;
}

int Oeffnungen() { return oeffnungen; }

QString DatumText(const QDateTime& datum)
{
    if (!datum.isValid())
        return QString();
    return datum.toString(DatumFormat);
}

QDateTime DatumAusText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDateTime();
    QDateTime d = QDateTime::fromString(t, DatumFormat);
    if (!d.isValid())
        d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(t, Qt::ISODateWithMs);
    return d;
}

bool TabelleWaehlen()
{
    const QString ordner = Pfade::wabenhofOrdner();
    QDir().mkpath(ordner);
    const auto wahl = Dateidialog::oeffnen(Texte::sTabelleOeffnen, ordner,
                                           Texte::sProgrammErgebnisse + QStringLiteral(" (*.wdb)"), true);
    if (!wahl)
        return false;
    const QString pfad = wahl->isEmpty() ? QString() : QFileInfo(*wahl).absoluteFilePath();
    const Dateipruefung pruefung = ErgebnisdateiPruefen(pfad);
    if (pruefung.zustand == Dateizustand::Gesperrt) {
        GesperrteDateiMelden(pfad, pruefung.fehler);
        return false;
    }
    if (pruefung.zustand != Dateizustand::Ergebnisdatei) {
        meldeKeineErgebnisdatei(pfad.isEmpty() ? *wahl : pfad);
        return false;
    }
    ErgebnisdateiWaehlen(pfad, Texte::sTabelleOeffnen);
    return true;
}

void ErgebnisdateiWaehlen(const QString& pfad, const QString& titel)
{
    if (!ErgebnisdateiMerken(pfad))
        NurFuerDiesenLaufMelden(pfad, titel);
}

bool ErgebnisdateiMerken(const QString& pfad)
{
    Haupt::Datenbank = pfad;
    if (Registry::SaveSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"), pfad)) {
        ungespeicherteWahl.clear();
        return true;
    }
    ungespeicherteWahl = pfad;
    return false;
}

void NurFuerDiesenLaufMelden(const QString& pfad, const QString& titel)
{
    Meldung::zeige(pfad + QStringLiteral("\r\n") + Texte::sMsgTabelleNurFuerDiesenLauf, Meldung::Symbol::Ausruf,
                   Meldung::Knoepfe::OK, titel);
}

QString UngespeicherteWahl() { return ungespeicherteWahl; }

void ErgebnisdateiWahlVergessen() { ungespeicherteWahl.clear(); }

const GespeicherteWoerter& WoerterDerSprache(int sprache)
{
    static const GespeicherteWoerter woerter[GespeicherteSprachen] = {
        {QStringLiteral("Arbeiter"), QStringLiteral("Drohnen"), QStringLiteral("Ja"), QStringLiteral("Nein")},
        {QStringLiteral("Workers"), QStringLiteral("Drones"), QStringLiteral("Yes"), QStringLiteral("No")},
        {QStringLiteral("Ouvrières"), QStringLiteral("Mâles"), QStringLiteral("Oui"), QStringLiteral("Non")},
    };
    return woerter[(sprache >= 0 && sprache < GespeicherteSprachen) ? sprache : 0];
}

bool GleichesWort(const QString& a, const QString& b)
{
    return a.trimmed().toCaseFolded() == b.trimmed().toCaseFolded();
}

bool IstArbeiterWort(const QString& wort) { return gleichesWort(wort, &GespeicherteWoerter::Arbeiter); }
bool IstDrohnenWort(const QString& wort) { return gleichesWort(wort, &GespeicherteWoerter::Drohnen); }
bool IstJaWort(const QString& wort) { return gleichesWort(wort, &GespeicherteWoerter::Ja); }

bool IstGesperrt(const QSqlError& fehler)
{
    const int code = fehler.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}
