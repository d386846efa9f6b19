#pragma once
#include <QString>
#include <QStringList>

// Opens a file with the desktop's program for it (the shell's "open"), without a shell and
// without waiting. Tests switch the service to its test mode: then nothing starts and every
// request is recorded.
namespace Starter {

// False when the desktop refused to open it (no program to open it with); what the started
// program does afterwards is not seen.
bool oeffneDatei(const QString& pfad);

namespace Test {
// Switching on empties the record; every request succeeds again.
void ein();
// The answer of the following requests.
void setzeErgebnis(bool geoeffnet);
void aus();
bool aktiv();
// The paths asked for, oldest first.
QStringList protokoll();
}
}
