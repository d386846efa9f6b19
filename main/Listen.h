#pragma once
#include <QList>
#include <QString>

class HG;
class QListWidget;

// The wing lists HG.Liste(0) (one CIZeile per wing) and HG.Liste(1) (one HIDVZeile per wing),
// both sorted by text, their rows paired by wing number, and the main window's Edit menu.

// Connects the lists' click handling and lets the Edit menu's keys (Ctrl+X, Ctrl+C, Ctrl+V,
// Del) reach the menu from every field of the main window. Called from HG's constructor; it
// does not touch HG::Form() at connect time.
void ListenVerbinden(HG& hg);

// Click handling of HG.Liste(Nr), also when the program selects a row: the row of the other
// wing list with the same wing number is selected, list 0 and list 1 both ways; when the other
// list has no row of that wing, its selection is cleared. List 2 is not coupled.
void Liste_Click(int Nr);

// The Edit menu: items 0 (delete the last wing), 2 (measure the selected wing again),
// 5 to 8 (cut, copy, paste, delete on the focused field) and 11 (delete all wings).
void men_Bearbeiten_Click(int Nr);
// Runs when the Edit menu opens: captions and enables item 2 for the selected wing.
void men_Bearbeiten_Oeffnen();

// --- The list wrapper. Adding and removing rows is no click. ---------------------------------
// Adds a row at its place in the sorted list.
void FluegelzeileEinfuegen(QListWidget* liste, const QString& zeile);
// Selects the last row (runs the click handling when the row changes).
void LetzteZeileWaehlen(QListWidget* liste);
// Removes row zeile; when it was the selected row, no row is selected afterwards.
void ZeileEntfernen(QListWidget* liste, int zeile);
// Removes from both wing lists every row whose first three characters give the wing number.
void FluegelzeilenEntfernen(int FluegelNr);
// The number at the start of the selected row of HG.Liste(0), 0 when no row is selected.
int GewaehlteFluegelnummer();

// --- The picture state while a wing is measured again. ----------------------------------------
// Saved by Edit item 2 when the repeat starts (not again while it runs): BildDatei, FluegelX/FluegelY(0..200), FluegelNr.
void BildzustandMerken();
bool BildzustandGemerkt();
// Brings the saved state back: loads the saved picture without the dialog (BildLaden(false,
// true)), puts the label positions back, sets FluegelNr to the saved number (FluegelNrAlt) and
// draws the labels.
void BildzustandWiederherstellen();
// What the action that ends a repeat does with the picture shown.
enum class BildNachWiederholung {
    Behalten,  // it keeps the examination's picture: the saved one is loaded and labelled again
    Ersetzen,  // it replaces the picture at once: only the saved path and labels come back, the
               // picture is not decoded (its file may be gone, and the new one is on its way)
};
// Ends a running repeat: the saved picture state comes back, FluegelNr becomes FluegelNrAlt,
// Wiederholen is cleared and the saved state forgotten. Nothing happens when no repeat runs.
// For every action that replaces or keeps the examination's current picture: the take-over, shut-down,
// a new or loaded examination, an import, a picture load, deleting the last or all wings.
void WiederholungBeenden(BildNachWiederholung bild = BildNachWiederholung::Behalten);

// The picture and label positions the examination is stored with: while a wing is measured
// again, those of when the repeat began (the picture shown then is only lent for the repeat);
// otherwise BildDatei and FluegelX/FluegelY.
struct GespeicherterBildzustand {
    QString bildDatei;
    const float* x = nullptr;  // indexed by wing number 0..200
    const float* y = nullptr;
};
GespeicherterBildzustand BildzustandZumSpeichern();

// --- Reading a picture-history entry (BildEintrag). --------------------------------------------
struct GeleseneMarke {
    int nr = 0;
    float x = 0, y = 0;
};
struct GelesenerEintrag {
    bool hatSemikolon = false;  // the entry has the form path;marks
    QString pfad;               // the text before the first ";"
    bool hatMarken = false;     // at least one mark follows the path
    int ersteNr = 0;            // wing numbers of the first and the last mark
    int letzteNr = 0;
    QList<GeleseneMarke> marken;  // the readable marks: number 0..200, x and y numbers
};
// Reads "path;001/57/80;002/143/80;": x and y with "." or "," as decimal separator; a mark
// with nan, inf, junk or a wing number outside 0..200 is not in marken.
GelesenerEintrag BildEintragLesen(const QString& eintrag);

// The beep of the Edit menu (one replaceable function; tests watch it through its seam).
void Piepton();
