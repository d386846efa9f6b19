#pragma once

// Help file, measuring-help window and about box.
void HilfeAnzeigen();
void MessHilfeZeigen();
void InfoZeigen();
// The language menu: switches the program to language Nr while it runs (languages/Sprachwechsel.cpp).
void men_Sprache_Click(int Nr);
