#pragma once
#include <QString>

// Putting a finished file in place so that a power cut leaves either the old file or the whole
// new one at the target, never a part of the new one.
namespace Dateisicherung {
// Flushes the file neu to the disk, renames it over ziel (both in one folder) and flushes that
// folder, so the rename itself is kept. True when neu is in place as ziel; false when it is not:
// then neu is still where it was and ziel untouched. A folder that cannot be flushed after the
// rename does not undo it: the new file is in place (a warning is logged), so that is true.
bool ersetzen(const QString& neu, const QString& ziel);
}
