#pragma once
#include <QDateTime>
#include <QString>

// State of the record that others read.
namespace Protokoll {
// Record page 1 has been composed in this run (set by every page-1 composition, never reset);
// from then on the charts label with the record texts.
extern bool ProtokollGezeichnet;
// The sample matches the race: set true by each page-1 composition, false by every failed check;
// saved as the yes or no word of the examination's result.
extern bool RasseEntspricht;
// The automatic judgement is on (taken from the options at each page-1 composition).
extern bool AutoBeurteilung;
// Date of the examination's last change, printed in the record's footer.
extern QDateTime DatumAenderung;
}

// Composes record page 1 on the main window's scratch picture (keeps the judgement current).
void ProtokollZeichnen();
// Makes Name the default printer and the program's printer.
void StandardDruckerSetzen(const QString& Name, bool Erzwingen);
// Shows the print dialog, not modally.
void DruckenZeigen();
