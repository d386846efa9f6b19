#pragma once
#include <QString>
#include <QStringList>

// Opens a file with the desktop's program for it (the shell's "open"), without a shell and
// without waiting. Tests switch the service to its test mode: then nothing starts and every
// request is recorded.
namespace Starter {

void oeffneDatei(const QString& pfad);

namespace Test {
// Switching on empties the record.
void ein();
void aus();
bool aktiv();
// The paths asked for, oldest first.
QStringList protokoll();
}
}
