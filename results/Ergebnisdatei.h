#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QPair>
#include <QList>
#include <optional>

// The results file: an SQLite file (extension ".wdb") holding the one table Ergebnisse,
// one row per examination. The program keeps one shared connection for the current results
// file; a file is checked to exist and to be a results file before it is opened, so that
// opening never creates a file.

// Creates the results file Dateiname with the empty table Ergebnisse and closes it again, so
// that the caller can rename or open it at once. The table is built in a temporary file in
// the target's folder and renamed to the target at the end; an existing target is never
// touched, and on any failure the temporary file is removed. True when Dateiname now exists
// as a new results file. Touches neither Haupt::Datenbank nor the registry.
bool TabelleAnlegen(const QString& Dateiname);

// True when pfad is an existing regular file that SQLite opens (read-only) and whose table
// Ergebnisse has the 18 columns of a results file in their order, with U_NR as its key (the
// primary key, or a unique index without a WHERE clause in the column's own collation), every
// column and index in a collation SQLite has of its own (BINARY, NOCASE, RTRIM), and the statements
// with which the program changes rows prepare on a connection that can write, with the program's
// own SQL functions (so that a CHECK constraint, a trigger or a generated column naming a collation
// or function the program does not have refuses the file; one that opens only for reading is not
// asked this). Never creates the file and never changes its rows; a journal left by a save that was
// cut off is rolled back, as any writing open of the file would.
bool IstErgebnisdatei(const QString& pfad);
// What IstErgebnisdatei finds: a results file, none (missing, foreign, not a results file), or a
// file another program keeps locked so that it cannot be read now (with the database's error).
enum class Dateizustand { Keine, Ergebnisdatei, Gesperrt };
struct Dateipruefung {
    Dateizustand zustand = Dateizustand::Keine;
    QString fehler;
};
Dateipruefung ErgebnisdateiPruefen(const QString& pfad);
// The box for a file another program keeps locked: its path and the database's error. While a
// Sperrbefund lives it is shown once for the file, with that Sperrbefund's title.
void GesperrteDateiMelden(const QString& pfad, const QString& fehler);

// Whether SQLite reports a lock that another connection holds.
bool IstGesperrt(const QSqlError& fehler);
// Every connection to a results file waits for a lock held by another program up to the
// database's busy timeout (5 s) before it gives up. While one of these lives, a file found locked
// is not waited for again, and one it could not be read for is taken as locked without asking it
// again, as long as its path names the same file: one loading of the results window, one save,
// waits once. The outermost one gives the title of the lock's box (default "Tabelle öffnen").
class Sperrbefund {
public:
    Sperrbefund();
    explicit Sperrbefund(const QString& meldungstitel);
    ~Sperrbefund();
    Sperrbefund(const Sperrbefund&) = delete;
    Sperrbefund& operator=(const Sperrbefund&) = delete;
};
// While a Sperrbefund lives: whether asking the file pfad met a lock held by another program, with
// the database's error when a statement told it (else empty); nullopt when none was met.
std::optional<QString> GefundeneSperre(const QString& pfad);
// How often a wait for a lock held by another program ended without the lock.
int Sperrwartungen();

// Opens pfad on the shared connection after closing whatever was open there before. Only a
// file that passes IstErgebnisdatei is opened; false leaves no file open. Every statement on the
// connection compares stored words as GleichesWort does (its LIKE and GleichesWort(X, Y)), each
// stored value read as GespeicherterText reads it.
bool ErgebnisdateiOeffnen(const QString& pfad);
// The shared connection; not open while no results file is open.
QSqlDatabase ErgebnisVerbindung();
void ErgebnisdateiSchliessen();
// Full path of the file open on the shared connection, empty when none.
QString OffeneErgebnisdatei();
// True when a file is open on the shared connection but its path no longer names it (another
// file was renamed over it, or it was deleted): the connection must be opened again.
bool ErgebnisdateiErsetzt();

// Rows of Ergebnisse in the open file (SELECT COUNT(*)); 0 when none is open or the query fails.
int ZeilenZahl();

// One row of Ergebnisse as named values (NULL: an invalid QVariant).
using Ergebniszeile = QList<QPair<QString, QVariant>>;

// A stored value as another program may have written it: besides UTF-8 text, text in another
// encoding (Windows-1252 from the files this program replaces), a BLOB or a number where this
// program writes text. Read as stored, a value is NULL (an invalid QVariant), a UTF-8 text
// (QString), the bytes of a text that is no UTF-8 (Fremdtext), a BLOB (QByteArray) or a number
// (qlonglong, double); ZeileErsetzen writes each back as that.
struct Fremdtext {
    QByteArray bytes;
    bool operator==(const Fremdtext& b) const { return bytes == b.bytes; }
};
// What a stored value says: text and BLOBs decoded as Textkodierung::dekodiere decodes them
// (UTF-8 when valid, else Windows-1252), a number as its text, NULL as the empty text.
QString GespeicherterText(const QVariant& wert);
// The expression with which a statement on the shared connection reads what a stored value of
// column spalte says: a UTF-8 text, NULL or a number as it is, any other text or a BLOB as the
// UTF-8 text GespeicherterText makes of it.
QString Textspalte(const QString& spalte);

// The condition of a statement that finds examination nr as the program shows it. A number of
// letters beyond ASCII may be stored by another tool in another code page (it reads as nr through
// Textspalte): such a row is found too, while it is the only row that holds or reads as nr, so
// that one statement never meets two rows. The values to bind for the condition's places, in
// order: NummerWerte.
QString NummerBedingung(const QString& nr);
QVariantList NummerWerte(const QString& nr);
// The values of the expressions auswahl (over the columns of Ergebnisse) in the row of
// examination unr in the open file. An empty list when no row has the number; nullopt, with the
// database's error in fehler, when the file could not be read.
std::optional<QVariantList> GespeicherteAuswahl(const QStringList& auswahl, const QString& unr,
                                                QSqlError* fehler = nullptr);
// The stored row of examination unr in the open file, every column of ErgebnisSpalten() as
// stored. An empty list when no row has the number; nullopt, with the database's error in
// fehler, when the file could not be read.
std::optional<QVariantList> GespeicherteWerte(const QString& unr, QString* fehler = nullptr);
// Replaces the row whose U_NR equals the row's U_NR by the row, in one transaction on the shared
// connection: the old row is deleted and the new one inserted, or nothing changes. A Fremdtext
// is written as a text of its bytes, any other value as it is. False with
// the database's error text in fehler when no file is open or a statement fails.
bool ZeileErsetzen(const Ergebniszeile& zeile, QString* fehler = nullptr);
// The statements with which the program adds and deletes rows: the INSERT of the values of the
// columns namen at the places stellen ("?" or an expression of one), and the DELETE of the rows
// that bedingung finds.
QString EinfuegenSatz(const QStringList& namen, const QStringList& stellen);
QString LoeschenSatz(const QString& bedingung);
// The stored U_NR that the open file's key takes unr for, compared in the key's own collation
// (in a file made by this program "012mkw2009" finds "012MKW2009"; in a file whose key compares
// in BINARY it does not). gespeichert stays empty when no row has that number. False, with the
// database's error in fehler, when the file could not be asked (no file open, locked).
bool GespeicherteNummer(const QString& unr, std::optional<QString>& gespeichert, QString* fehler = nullptr);
// SQLite's PRAGMA data_version of the shared connection: it changes when another program commits
// to the open file (or copies another file over it in place), not for this program's own writes.
// nullopt, with the error in fehler, when no file is open or the file cannot be read.
std::optional<qint64> DatenVersion(QString* fehler = nullptr);
// Counts the files opened on the shared connection: a data version is comparable only with one
// read while this count stayed the same.
int Oeffnungen();

// The stored form of DATUM, "yyyy-MM-dd HH:mm:ss"; statements always bind this text, never a
// QDateTime. An invalid date gives the null text (bound as NULL).
QString DatumText(const QDateTime& datum);
// Reads a stored DATUM back; also takes "yyyy-MM-ddTHH:mm:ss" with or without milliseconds.
// Invalid for an empty or unreadable text.
QDateTime DatumAusText(const QString& text);

// Lets the user choose an existing results file in the open dialog. On a choice that is a
// results file, ErgebnisdateiWaehlen makes it the current one; a missing or foreign file is
// reported, a file another program keeps locked too (GesperrteDateiMelden), and either changes
// nothing; Cancel changes nothing. True when a results file was chosen.
bool TabelleWaehlen();
// Makes the results file pfad (a full path) the current one: Haupt::Datenbank and the registry
// value "Moravo"/"0ptionen"/"Tabelle". A path the registry cannot store is said once (a box with
// the title titel) and holds for this run all the same: UngespeicherteWahl() names it until a
// later choice is stored.
void ErgebnisdateiWaehlen(const QString& pfad, const QString& titel);
// The same without the box: false when the registry could not store the path (it holds for this
// run all the same).
bool ErgebnisdateiMerken(const QString& pfad);
// The box that says the results file pfad is used until the program ends and cannot be stored
// for the next start.
void NurFuerDiesenLaufMelden(const QString& pfad, const QString& titel);
QString UngespeicherteWahl();
// Back to the state of a new run (no choice made).
void ErgebnisdateiWahlVergessen();

// The table's column names in their order.
const QStringList& ErgebnisSpalten();

// The language-dependent words stored in A_D and ERGEBNIS.
struct GespeicherteWoerter {
    QString Arbeiter;  // A_D: workers
    QString Drohnen;   // A_D: drones
    QString Ja;        // ERGEBNIS: the sample matches the race
    QString Nein;      // ERGEBNIS: it does not
};
constexpr int GespeicherteSprachen = 3;
// The words of a language: 0 German, 1 English, 2 French; any other number gives German.
const GespeicherteWoerter& WoerterDerSprache(int sprache);
// Two stored words compared as the results window's filters compare them: without leading and
// trailing blanks, the case of every letter folded (QString::toCaseFolded), so "MÂLES" is "Mâles"
// (in SQL, a stored word in Windows-1252 too).
// The shared connection compares the same way: its LIKE folds both sides so, and the SQL
// function GleichesWort(X, Y) is this function. Its SQL function Gefaltet(X) is what X says with
// the case folded so, its blanks kept.
bool GleichesWort(const QString& a, const QString& b);
// Whether a stored word is the workers, drones or yes word of any of the three languages
// (compared by GleichesWort).
bool IstArbeiterWort(const QString& wort);
bool IstDrohnenWort(const QString& wort);
bool IstJaWort(const QString& wort);

Q_DECLARE_METATYPE(Fremdtext)
