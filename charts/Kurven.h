#pragma once
#include <QString>

class Zeichenziel;

// State the charts leave for the record.
namespace Diagramme {
// Drawing scale shared by the record and the charts: 1.0 printing (exactly), the preview factor
// in the preview, 0.8 when the charts draw on screen.
extern float Massstab;
// Mean cubital-index text of the last cubital-index curve that had a mean.
extern QString JWert;
// Wings outside the race area in the last correlation diagram.
extern int ZahlAusserhalb;
}

// Redraws both curve panels of the main window from the wing lists.
void KurvenZeichnen();
// The Hantel index x discoidal shift correlation diagram; Bildschirm prepares the surface.
void ZeichneKorrelation(Zeichenziel& Ziel, bool Bildschirm);
