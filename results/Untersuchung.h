#pragma once
#include "results/Ergebnisdatei.h"

#include <QString>
#include <optional>

// The examination in the main window and its row in the results table.
// Empties the main window for a new examination (first offering to save the current one when
// Nachfragen is set). False when the save question stopped it and nothing changed.
bool NeueUntersuchung(bool Nachfragen);
// Fills the main window from the row of the results window's current row. A row that cannot be
// read (the file is locked or gone, the row was deleted meanwhile) is reported and changes
// nothing: the main window, the loaded number and the changed flag stay, the results window
// stays loaded. True when the examination was loaded.
bool UntersuchungLaden();
// False: the user goes back, or the row could not be written (also when the file could not be
// asked whether the number belongs to another examination); the caller's action stops.
bool UntersuchungSpeichern(bool OhneRueckfrage);
// Reloads the picture named in GrafikFeld(1) and its wing labels.
void GrafikPunkteLaden();
// Reads a .Bee result file chosen in the open dialog into the main window as a new examination.
// A file that cannot be read or parsed whole is refused with a message; nothing changes.
void ErgebnisseImportieren();
// Refills the breeder, owner and mating lists from the newest rows of the results window, then
// unloads that window.
void NamenslistenFuellen();

namespace Untersuchung {
// The stored row the current examination was loaded from or last saved into, in the results
// file it belongs to: none while another file is the current one (Haupt::Datenbank).
std::optional<Zeilenkennung> GeladeneKennung();
void GeladeneKennungSetzen(const Zeilenkennung& kennung);
// The loaded row holds what it held under a new rowid: it stays the loaded one.
void GeladeneKennungErneuern(const Zeilenkennung& kennung);
// What the loaded row's number reads as; empty when none is loaded.
QString GeladeneNr();
// The loaded row is the row that the number nr names (NummerFinden), or a row yet to be stored
// under nr.
void GeladeneNrSetzen(const QString& nr);
void GeladeneNrLoeschen();
// True when the examination in the main window changed and the user was not asked about saving
// it since: a load over it must offer the save first.
bool UngefragteAenderung();

// The running number of a stored examination number: the leading digits of the text before a
// closing abbreviation and four-digit year, else of the number after leading blanks; 0 when it
// starts with no digit.
int Laufnummer(const QString& unr, const QString& kurzzeichen);
// The proposal for the next examination: the largest running number among unrs + 1 (1 when
// none), at least three digits, then the abbreviation and the year.
QString NaechsteNummer(const QStringList& unrs, const QString& kurzzeichen, int jahr);
}
