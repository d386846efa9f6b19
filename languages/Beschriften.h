#pragma once
#include <QString>
#include <QStringList>

// Put the current language's texts on the windows.
void BeschrifteHG();
void BeschrifteOptionen();
void BeschrifteMerkmale();
// Texts of the results window's menus and buttons, and the stored yes/no and workers/drones
// words of every row converted into the language ticked in the main window's language menu.
void DBSpracheEinstellen();
// The statements with which DBSpracheEinstellen converts the stored words into language sprache
// (0 German, 1 English, 2 French).
const QStringList& SprachUmwandlung(int sprache);
// The results window's caption for the results file datei in the current language: sErgebnisse,
// then the file's name without its folder and its extension in square brackets.
QString ErgebnisfensterTitel(const QString& datei);
// The user's translation of the record texts.
void LadeUebersetzung();
void UebersetzEntladen();
void UebersetzZeigen();
