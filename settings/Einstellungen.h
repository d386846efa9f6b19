#pragma once
#include <QString>

// Settings that the options dialog puts into force for the whole run. They keep what was chosen
// while the dialog was open until the dialog is created again (its creation reads them from the
// settings file).
namespace Einstellungen {

// 1: the second curve panel shows the cubital index with the discoidal shift instead of the
// Hantel index.
extern int CIundDV;

// Fonts: entry 0 the letterhead, entry 1 the record. Bold and italic are flags (-1 / 0).
// Of the record font only the name and the italic flag are stored. The letterhead size starts
// at its default, 10 points, so that a stored size that cannot be read keeps it.
extern QString SchriftName[2];
extern int SchriftGroesse[2];
extern int SchriftFett[2];
extern int SchriftKursiv[2];

// Puts the settings above back as a new run starts (tests that run the program again).
void Zuruecksetzen();

// The language chosen in the first-run dialog of this run (0 German, 1 English, 2 French); -1
// while none is. It holds for the run even when the settings file could not keep it.
extern int ErstlaufSprache;

// Whether the first-run dialog of this run has told the user that it could not store its settings.
extern bool ErstlaufNichtGespeichertGemeldet;
}
