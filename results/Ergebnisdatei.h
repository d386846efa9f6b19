#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QPair>
#include <QList>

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
// primary key, or a unique index without a WHERE clause in the column's own collation). Never
// creates the file and
// never changes its rows; a journal left by a save that was cut off is rolled back, as any
// writing open of the file would.
bool IstErgebnisdatei(const QString& pfad);

// Opens pfad on the shared connection after closing whatever was open there before. Only a
// file that passes IstErgebnisdatei is opened; false leaves no file open.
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
// Replaces the row whose U_NR equals the row's U_NR by the row, in one transaction on the shared
// connection: the old row is deleted and the new one inserted, or nothing changes. False with
// the database's error text in fehler when no file is open or a statement fails.
bool ZeileErsetzen(const Ergebniszeile& zeile, QString* fehler = nullptr);
// Whether a row with this U_NR exists in the open file (compared as the key compares).
bool NummerVorhanden(const QString& unr);

// The stored form of DATUM, "yyyy-MM-dd HH:mm:ss"; statements always bind this text, never a
// QDateTime. An invalid date gives the null text (bound as NULL).
QString DatumText(const QDateTime& datum);
// Reads a stored DATUM back; also takes "yyyy-MM-ddTHH:mm:ss" with or without milliseconds.
// Invalid for an empty or unreadable text.
QDateTime DatumAusText(const QString& text);

// Lets the user choose an existing results file in the open dialog. On a choice that is a
// results file, Haupt::Datenbank and the registry value "Moravo"/"0ptionen"/"Tabelle" become
// its full path; a missing or foreign file is reported and changes nothing; Cancel changes
// nothing. True when a results file was chosen.
bool TabelleWaehlen();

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
// Whether a stored word is the workers, drones or yes word of any of the three languages
// (compared without regard to case, as the table compares its text columns).
bool IstArbeiterWort(const QString& wort);
bool IstDrohnenWort(const QString& wort);
bool IstJaWort(const QString& wort);
