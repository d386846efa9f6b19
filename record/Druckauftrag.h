#pragma once

// Prints the chosen pages of the record on the program's printer: 0 page 1, 1 page 2, 2 pages 1
// and 2 (any other value prints nothing); clears the hint line and the hourglass at the end.
void ProtokollDrucken(int Seiten);
