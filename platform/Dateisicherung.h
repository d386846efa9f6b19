#pragma once
#include <QString>

class QSaveFile;

// Putting a finished file in place so that a power cut leaves either the old file or the whole
// new one at the target, never a part of the new one.
namespace Dateisicherung {
// Flushes the file neu to the disk, renames it over ziel (both in one folder) and flushes that
// folder, so the rename itself is kept. True when neu is in place as ziel; false when it is not:
// then neu is still where it was and ziel untouched. A folder that cannot be flushed after the
// rename does not undo it: the new file is in place (a warning is logged), so that is true.
bool ersetzen(const QString& neu, const QString& ziel);

// Commits a QSaveFile only when every byte written to it has reached the disk: its buffer is
// flushed and its handle synced first. When either fails (a full disk, a file size limit) the
// writing is cancelled and the file it was to replace stays as it was. False then, and when the
// commit fails.
bool festschreiben(QSaveFile& datei);
}
