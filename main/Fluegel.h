#pragma once
#include "main/Variablen.h"

// Evaluates the measured wing (Haupt::MessX/MessY, ZoomStufe, Betriebsart, Wiederholen and the
// scan resolution of Optionen.cbo_dpi): adds its CIZeile to HG.Liste(0) and its HIDVZeile to
// HG.Liste(1), selects the last row of each and brings the main window to the front.
// FluegelNr is the number of a wing measured again; a new wing takes the next number after the
// list's last row. Writes no module variable; never refuses.
void FluegelAuswerten(int FluegelNr = Haupt::FluegelNr);
