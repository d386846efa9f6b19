#pragma once
#include "results/Ergebnisdatei.h"

#include <QString>
#include <functional>

// The stored row of the loaded examination as this program last loaded, saved or wrote it. A
// save asks the results file whether another program committed to it since (SQLite's data
// version); only then is the stored row read and compared with the kept one, and when they
// differ the loaded number is forgotten, so that the save asks before it replaces that row. A
// copy put over the open file whose header counter happens to match the old one is not seen.
namespace Zeilenstand {

// Keeps the stored row kennung (found by its stored key) in the results file open now; nothing is
// kept when none is open or the row cannot be read.
void Merken(const Zeilenkennung& kennung);
void Vergessen();
// Asks the open file whether another program changed the kept row; when it did, the loaded
// number is forgotten (Untersuchung::GeladeneNrLoeschen). A row that holds what was kept under a
// new rowid (another program's VACUUM moves rowids) stays the loaded one, with that rowid. False, with the database's error in
// fehler, when the file could not be asked.
bool Pruefen(QString* fehler = nullptr);
// Runs one write of this program on the open file: another program's change is looked for
// first, and the kept row then takes what this write changed in it. The write's result.
bool EigenesSchreiben(const std::function<bool()>& schreiben);
}
