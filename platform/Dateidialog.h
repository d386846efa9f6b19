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
std::optional<QFont> schrift(const QFont& anfang, const QString& titel = QString());

namespace Test {
void ein();
void aus();
bool aktiv();
void antworteDatei(std::optional<QString> pfad);
void antworteSchrift(std::optional<QFont> schrift);
// Switching on empties the queues and the record. With an empty queue a dialog is cancelled.
// Record of the dialogs asked for: "oeffnen|titel|ordner|filter", "speichern|titel|ordner|filter",
// "schrift|titel|family of the starting font".
QStringList protokoll();
}
}
