#pragma once

// Put the current language's texts on the windows.
void BeschrifteHG();
void BeschrifteOptionen();
void BeschrifteMerkmale();
// Texts of the results window's menus and buttons, and the stored yes/no and workers/drones
// words of every row converted into the language ticked in the main window's language menu.
void DBSpracheEinstellen();
// The user's translation of the record texts.
void LadeUebersetzung();
void UebersetzEntladen();
void UebersetzZeigen();
