#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Put the current language's texts on the windows.
void BeschrifteHG();
void BeschrifteOptionen();
void BeschrifteMerkmale();
// Texts of the results window's menus and buttons, and the stored yes/no and workers/drones
// words of every row converted into the language ticked in the main window's language menu.
void DBSpracheEinstellen();
// One statement with which DBSpracheEinstellen converts the stored words: it sets its word where
// a field holds the same word of one of the two other languages, which its condition selects;
// zaehlung counts the rows the condition selects.
struct Umwandlung {
    QString satz;
    QString bedingung;
    QString zaehlung() const;
};
// The four statements that convert the stored words into language sprache (0 German, 1 English,
// 2 French), run in one write transaction.
const QList<Umwandlung>& SprachUmwandlung(int sprache);
// The results window's caption for the results file datei in the current language: sErgebnisse,
// then the file's name without its folder and its extension in square brackets.
QString ErgebnisfensterTitel(const QString& datei);
// The user's translation of the record texts.
void LadeUebersetzung();
void UebersetzEntladen();
void UebersetzZeigen();
