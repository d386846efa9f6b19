#pragma once

// The body-characteristics panel of the main window: taking over bees (HG::ÜbernehmenStart, in
// main/Merkmalseingabe.cpp), removing them, the entry mode, the panel's layout and the caste
// switch between workers and drones.
class HG;

// Connects the panel's handlers (while the main window is being built; does not touch HG::Form()).
void MerkmaleVerbinden(HG& hg);

// "Entfernen": removes the selected bee (list mode) or empties every count box (count mode), then
// evaluates, marks the examination changed and composes the record page.
void bef_Lösch_Click();
// The entry mode was chosen: 0 bee by bee, 1 counts per class.
void opt_Merkmale_Click(int Nr);
// The caste selector's choice changed (also when the program selects an entry).
void cbo_A_D_Click();
// Lays the panel out for the current caste and entry mode.
void MerkmaleAnzeigen();
// Empties the 18 count boxes of both castes.
void MerkmaleLoeschen();
