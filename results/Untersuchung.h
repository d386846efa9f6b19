#pragma once

// The examination in the main window and its row in the results table.
// Offers to save the current examination (Nachfragen), then clears the main window. False when
// the user went back or the examination could not be saved: nothing was cleared.
bool NeueUntersuchung(bool Nachfragen);
void UntersuchungLaden();
// False: the user goes back, or the row could not be written; the caller's action stops.
bool UntersuchungSpeichern(bool OhneRueckfrage);
void GrafikPunkteLaden();
// Reads a .Bee result file chosen in the open dialog into the main window as a new examination.
// A file that cannot be read or parsed whole is refused with a message; nothing changes.
void ErgebnisseImportieren();
void NamenslistenFuellen();
