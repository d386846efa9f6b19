#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// Switching the default printer: the user's own default and the program's printer.
namespace DruckDef {
// The switch with the print list's selection given (the print dialog copies it before it prints):
// without force it acts only with a selection; a name that is not a destination (exact case)
// changes nothing; the user's default is written and the program's printer follows. A forced
// empty name clears a user default that this run has written.
void standardDruckerSetzen(const QString& Name, bool Erzwingen, bool Auswahl);
// Whether this run has written the user's default.
extern bool BenutzerStandardGeschrieben;
}

// Makes the destination of that exact name the program's printer; any other name leaves it.
// Alle: the destinations when the caller has just read them.
void DruckerWaehlen(const QString& Name, const QStringList* Alle = nullptr);
// Fills the printer list with the names that are not blank (untrimmed, in order), no selection.
void ListeFuellen(const QStringList& Namen, QComboBox* Liste);
