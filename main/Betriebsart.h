#pragma once

// Operating mode: 0 cubital index only, 1 all measurements, 2 without hair length.
void BetriebsartSetzen(int Art);
// The main window's title: program, mode and scan resolution.
void FensterTitel();
