#pragma once
#include <functional>

// Help file, measuring-help window and about box.
void HilfeAnzeigen();
void MessHilfeZeigen();
void InfoZeigen();
// The keys of a dialog: Return and Enter run ok, Esc runs abbrechen, F1 shows the help. True when
// the key was one of them.
bool DialogTaste(int Taste, const std::function<void()>& ok, const std::function<void()>& abbrechen);
// The language menu: switches the program to language Nr while it runs (languages/Sprachwechsel.cpp).
void men_Sprache_Click(int Nr);
