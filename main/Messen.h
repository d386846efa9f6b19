#pragma once

// Measuring points on the measuring picture and the zoom.
void MesspunkteZeichnen();
void men_Zoom_Click(int Nr);
// Overview of the picture: lays out its scroll bars.
void UebersichtScrollbalken();
