#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QPair>
#include <QList>
#include <functional>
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
// file that passes IstErgebnisdatei is opened; false leaves no file open. The connection has the
// program's comparisons of stored words, WortWie(X, Y) and GleichesWort(X, Y) (see GleichesWort),
// each stored value read as GespeicherterText reads it; its LIKE is SQLite's own.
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

// What identifies a stored row of Ergebnisse: its U_NR exactly as stored (a value as
// GespeicherteWerte reads it: NULL, a UTF-8 text, a Fremdtext, a BLOB or a number) and the rowid
// it was read with, where the table has rowids. A statement addresses the row by its stored key
// alone (KennungsBedingung: its type and bytes, compared as the key compares); the rowid tells two
// rows apart whose keys are alike (another program dropped the key) and a row another program put
// in the place of the one read.
struct Zeilenkennung {
    QVariant nummer;
    std::optional<qint64> rowid;
};
// The same stored key: the same type and the same bytes.
bool GleicherSchluessel(const QVariant& a, const QVariant& b);
// The same row: the same stored key, and the same rowid where both have one.
bool GleicheZeile(const Zeilenkennung& a, const Zeilenkennung& b);
bool GleicheZeile(const std::optional<Zeilenkennung>& a, const std::optional<Zeilenkennung>& b);
// The condition that finds the row of kennung by its stored key, and the value to bind for it.
QString KennungsBedingung(const Zeilenkennung& kennung);
QVariant KennungsWert(const Zeilenkennung& kennung);
// The expressions that read a row's identity besides what its number reads as (Textspalte of
// U_NR): what the key holds besides that text, and the rowid where the table has one. The
// identity made of that reading and their values (rowid NULL where there is none): a number
// stored as UTF-8 text is the text read, any other is read in full.
QString KennungsAuswahl();
Zeilenkennung KennungAus(const QVariant& gelesen, const QVariant& rest, const QVariant& rowid);
// Whether the table of the open file has rowids (a table WITHOUT ROWID has none).
bool HatZeilennummern();

// One row read with its identity.
struct GeleseneZeile {
    QVariantList werte;  // the expressions asked for
    Zeilenkennung kennung;
};
// The rows of Ergebnisse that meet bedingung (its "?" bound to gebunden, in order), each with the
// values of the expressions auswahl and its identity. nullopt, with the database's error in
// fehler, when the file could not be read.
std::optional<QList<GeleseneZeile>> ZeilenLesen(const QStringList& auswahl, const QString& bedingung,
                                                const QVariantList& gebunden, QSqlError* fehler = nullptr);
// The values of the expressions auswahl (over the columns of Ergebnisse) in the row of kennung in
// the open file, found by its stored key (of rows whose keys are alike, the one with its rowid).
// An empty list when no row has that key; nullopt, with
// the database's error in fehler, when the file could not be read. gelesen, when given, takes the
// identity of the row read.
std::optional<QVariantList> GespeicherteAuswahl(const QStringList& auswahl, const Zeilenkennung& kennung,
                                                QSqlError* fehler = nullptr, Zeilenkennung* gelesen = nullptr);
// The stored row of kennung in the open file, every column of ErgebnisSpalten() as stored. An
// empty list when no row has its key; nullopt, with the database's error in fehler, when the file
// could not be read.
std::optional<QVariantList> GespeicherteWerte(const Zeilenkennung& kennung, QString* fehler = nullptr,
                                              Zeilenkennung* gelesen = nullptr);

// The stored row that a number the user typed names: the row whose key equals nr as the key
// compares (in a file made by this program "012mkw2009" finds "012MKW2009"; in a file whose key
// compares in BINARY it does not), else the one row whose key reads as nr as the grid shows it
// (another tool stored it in another code page, as a BLOB, or as a number: "5", "5.5").
// Mehrdeutig: no key equals nr and more than one reads as it, so that no row may be taken for it.
struct Nummernfund {
    enum class Art { Keine, Zeile, Mehrdeutig };
    Art art = Art::Keine;
    Zeilenkennung kennung;  // the row found (Zeile)
};
// False, with the database's error in fehler, when the file could not be asked.
bool NummerFinden(const QString& nr, Nummernfund& fund, QString* fehler = nullptr);

// What became of a write: written; refused by the database (a lock, a constraint; its error);
// or not taken: the file did something else than was meant (a trigger, a conflict clause, a key
// that no longer holds), so that it was rolled back and nothing changed; or not begun: once the
// write held the lock, the file was found otherwise than the write was meant for (another
// program committed meanwhile), and nothing was written.
enum class Schreibausgang { Geschrieben, Fehler, NichtUebernommen, Anders };

// One write on the shared connection in a transaction that takes the write lock at once (BEGIN
// IMMEDIATE): what is read in it stays as read until the write is committed. Rolled back unless
// committed.
class Schreibtransaktion {
public:
    Schreibtransaktion();
    ~Schreibtransaktion();
    Schreibtransaktion(const Schreibtransaktion&) = delete;
    Schreibtransaktion& operator=(const Schreibtransaktion&) = delete;
    bool offen() const { return m_offen; }
    const QSqlError& fehler() const { return m_fehler; }
    bool festschreiben();
    void zuruecknehmen();

private:
    bool m_offen = false;
    QSqlError m_fehler;
};
// Inside a write: the row count of Ergebnisse before it, for the check after it. A statement that
// changed exactly the rows it was meant to change (changes()) adds or removes other rows only
// through the file's own rules: a trigger, a REPLACE conflict clause of the table, foreign key
// actions. Only a file that has any of them is counted (SELECT COUNT(*) reads the whole key
// index); in any other the count follows from the rows changed.
class Zeilenzaehlung {
public:
    // False, with the database's error in fehler, when the file could not be read.
    bool beginnen(QSqlError* fehler = nullptr);
    // Whether the table now holds as many rows as before plus dazu; nullopt, with the database's
    // error in fehler, when the file could not be read.
    std::optional<bool> stimmt(qint64 dazu, QSqlError* fehler = nullptr) const;

private:
    std::optional<qint64> m_vorher;  // not counted: the count follows from the rows changed
};
// The condition that a row holds the values of werte, each compared as SQLite compares a stored
// value with a bound one (the column's affinity and collation apply: "col IS ?"), with the values
// to bind appended to gebunden.
QString WerteBedingung(const Ergebniszeile& werte, QVariantList& gebunden);
// The text of a write's database error for a message; a lock held by another program is kept as
// found for the open file. A write the file's own rules refused (a constraint, a trigger's RAISE,
// a statement that does not prepare on the file's schema) is said so, sMsgEigeneRegelnDerDatei
// on a line before SQLite's words (NenntEigeneRegeln).
QString Schreibfehlertext(const QSqlError& fehler);
// SQLite's own words for a database error, without the driver's ("Unable to fetch row").
QString Fehlertext(const QSqlError& fehler);
// Whether an error text of this file's functions says that the file's own rules refused a write.
bool NenntEigeneRegeln(const QString& fehlertext);

// The expressions that read the values of the expressions ausdruecke as stored: each expression and
// the bytes of a text of it that is no UTF-8 (two for each). RohWerte takes such a reading, from
// the place ab in gelesen on, back to one value for each of anzahl expressions, as
// GespeicherteWerte reads them (a Fremdtext where the bytes are no UTF-8).
QStringList RohAuswahl(const QStringList& ausdruecke);
QVariantList RohWerte(const QVariantList& gelesen, int ab, int anzahl);
// The same stored value: both NULL, or the same type and the same bytes.
bool GleicherWert(const QVariant& a, const QVariant& b);
// Whether a value written as the text text reads back as exactly that text: a TEXT of its UTF-8
// bytes, or a number whose text as the program reads it (GespeicherterText) is the text. "12" in a
// column declared INTEGER reads back "12"; "12.10", "007" and "1e3", which a column declared
// NUMERIC stores as 12.1, 7 and 1000, do not.
bool LiestSichAls(const QVariant& gelesen, const QString& text);
// A text written into the column spalte that the file did not keep as that text, and the value it
// reads back as instead.
struct Textabweichung {
    QString spalte;
    QString text;
    QVariant gelesen;
};
// The message that names the field and what the file made of the text; for an examination number
// made a number it adds that this meets every new examination whose number is digits alone.
QString TextabweichungMeldung(const Textabweichung& abweichung);

// The statements with which the program adds and deletes rows: the INSERT of the values of the
// columns namen at the places stellen ("?" or an expression of one), and the DELETE of the rows
// that bedingung finds.
QString EinfuegenSatz(const QStringList& namen, const QStringList& stellen);
QString LoeschenSatz(const QString& bedingung);

// Replaces the stored row ersetzt (none: a new examination) by the row, in one write transaction
// on the shared connection: the old row is deleted and the new one inserted. Before the commit
// the file must have done exactly that: the deletion removed the one row, the insert added one,
// the table holds as many rows as before (one more for a new examination), and the row reads
// back with every value written, each text written as exactly that text (LiestSichAls). A
// Fremdtext is written as a text of its bytes, any other value as it is. Geschrieben, with the new
// row's identity in neu; Fehler with the database's error text in fehler (also when no file is
// open); NichtUebernommen when the file did something else, which is rolled back: fehler then
// holds the message of a text the file did not keep as written (TextabweichungMeldung), or is
// empty. vorher, when given, runs in the transaction once it holds the lock, before anything is
// written: any result of it but Geschrieben rolls back and is the write's (with its error text in
// the text it is given).
Schreibausgang ZeileErsetzen(const Ergebniszeile& zeile, const std::optional<Zeilenkennung>& ersetzt,
                             Zeilenkennung* neu = nullptr, QString* fehler = nullptr,
                             const std::function<Schreibausgang(QString&)>& vorher = {});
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
// The shared connection compares the same way: its SQL function WortWie(X, Y [, E]) is
// X LIKE Y [ESCAPE E] with both sides folded so (the statements that rely on it call it by that
// name: SQLite's LIKE, with which the file's own indexes and rules are written, stays SQLite's),
// and its GleichesWort(X, Y) is this function. Its SQL function Gefaltet(X) is what X says with
// the case folded so, its blanks kept.
bool GleichesWort(const QString& a, const QString& b);
// Whether a stored word is the workers, drones or yes word of any of the three languages
// (compared by GleichesWort).
bool IstArbeiterWort(const QString& wort);
bool IstDrohnenWort(const QString& wort);
bool IstJaWort(const QString& wort);

Q_DECLARE_METATYPE(Fremdtext)
