#pragma once

// Help file, measuring-help window and about box.
void HilfeAnzeigen();
void MessHilfeZeigen();
void InfoZeigen();
// The language menu.
void men_Sprache_Click(int Nr);
