#pragma once

// Put the current language's texts on the windows.
void BeschrifteHG();
void BeschrifteOptionen();
void BeschrifteMerkmale();
// The user's translation of the record texts.
void LadeUebersetzung();
void UebersetzEntladen();
void UebersetzZeigen();
