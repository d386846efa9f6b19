#pragma once
#include <QString>

class Zeichenziel;

// Prints the chosen pages of the record on the program's printer: 0 page 1, 1 page 2, 2 pages 1
// and 2 (any other value prints nothing); clears the hint line and the hourglass at the end.
// The frame is set once for the job; events let run between the pages change nothing that the
// pages use (frame, list font, record texts).
void ProtokollDrucken(int Seiten);

namespace Druckauftrag {
// Test seam: the job goes into a PDF file (through a PDF printer of the runtime printer's page
// at 600 dpi) or onto a target of the test's instead of the printer. Empty / nullptr: the printer.
namespace Test {
void pdf(const QString& datei);
void ziel(Zeichenziel* ziel);
void aus();
}
}
