#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

// The common dialogs (open, save, font) behind one service. Cancel is nullopt: the caller takes
// its failure path. Tests switch on the test mode and queue the answers (nullopt = Cancel).
namespace Dateidialog {

// filter in Qt syntax, e.g. "Alarix Ergebnisse (*.wdb)". mussExistieren: only existing files.
std::optional<QString> oeffnen(const QString& titel, const QString& ordner, const QString& filter,
                               bool mussExistieren = true, const QString& dateiname = QString());
// Save dialog; ueberschreibenFragen asks before an existing file is chosen.
std::optional<QString> speichern(const QString& titel, const QString& ordner, const QString& filter,
                                 bool ueberschreibenFragen = true, const QString& dateiname = QString());
// Font chooser: the installed families of the Latin writing system (the starting family is
// listed and selected even when it is not installed, and comes back unchanged unless the user
// picks another), sizes, bold and italic. groessen: the sizes offered (empty: 6 to 72); the
// starting size is shown at the nearer end of the list when it lies outside.
std::optional<QFont> schrift(const QFont& anfang, const QString& titel = QString(), const QList<int>& groessen = {});

// A filter in the old form, "description|patterns|" pairs with patterns separated by ";", in
// Qt's form: each description without trailing blanks and without a "(...)" part, then
// " (patterns joined by blanks)"; "*.*" becomes "*". Entries are joined by ";;".
QString filterAusPaaren(const QString& paare);

namespace Test {
void ein();
void aus();
bool aktiv();
void antworteDatei(std::optional<QString> pfad);
void antworteSchrift(std::optional<QFont> schrift);
// Switching on empties the queues and the record. With an empty queue a dialog is cancelled.
// Record of the dialogs asked for: "oeffnen|titel|ordner|filter", "speichern|titel|ordner|filter",
// "schrift|titel|family of the starting font", followed by "|" and the sizes offered joined by
// blanks when the caller names them.
QStringList protokoll();
}
}
