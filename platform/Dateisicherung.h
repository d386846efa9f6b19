#pragma once
#include <QString>

// Putting a finished file in place so that a power cut leaves either the old file or the whole
// new one at the target, never a part of the new one.
namespace Dateisicherung {
// Flushes the file neu to the disk, renames it over ziel (both in one folder) and flushes that
// folder, so the rename itself is kept. False when a step fails: when the rename did not happen
// neu is still where it was and ziel untouched.
bool ersetzen(const QString& neu, const QString& ziel);
}
