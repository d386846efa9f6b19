#pragma once

// The program's start-up: runs once; false when the program is to end at once (second copy).
bool Main();
// The main window's closing handler: true when the program may end.
bool HG_Form_Unload();
// Installs the font substitutions and the locale (main() runs it before Main()).
void LaufzeitEinrichten();
// Unloads every window, releases the single-instance lock and resets start-up's state (tests).
void ProgrammZuruecksetzen();
