#pragma once

class DB;

// The filter and sort menus of the results window. Each command sets the window's members
// FilterErgebnis, FilterRasse, FilterGeschlecht or Sortierung, the menu ticks and the record
// source, then makes the last row of the new order current (Auf_Tabellenende).

// Connects the items of men_Ergebnis, men_Geschlecht, men_Rasse, men_Filter and men_Sort; called
// while the window builds its menus.
void DBFilterVerbinden(DB& db);

void men_Ergebnis_Click(int Index);
void men_Geschlecht_Click(int Index);
void men_Rasse_Click(int Index);
// Item 0 shows all rows; the other items open submenus and do nothing.
void men_Filter_Click(int Index);
void men_Sort_Click(int Index);
