#pragma once

// The examination in the main window and its row in the results table.
void NeueUntersuchung(bool Nachfragen);
void UntersuchungLaden();
// False: the user goes back, or the row could not be written; the caller's action stops.
bool UntersuchungSpeichern(bool OhneRueckfrage);
void GrafikPunkteLaden();
void ErgebnisseImportieren();
void NamenslistenFuellen();
