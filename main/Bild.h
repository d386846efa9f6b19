#pragma once
#include <QImage>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>

class Bildfeld;

// The wing picture: loading, the picture history, the reduced overview with its scroll bars and
// the wing labels on it.

// Loads the wing picture: with MitDialog the user chooses it and the history moves on by one
// picture, else BildDatei is loaded. NeuesBild clears every wing label position.
void BildLaden(bool MitDialog, bool NeuesBild);
// Reads [Allgemeines] "Scann", sets Verkleinerung and draws the reduced scan into HG.pic_Alle
// (its old labels go with it).
void UebersichtAufbauen();
// Lays out the overview's scroll bars for the current size of the view area.
void UebersichtScrollbalken();
// Draws the labels of wings 1 to FluegelNr on the overview.
void FluegelnummernZeichnen();
// Prints the label of wing nr with its top-left corner at (x, y) on the overview's persistent
// image.
void FluegelnummerDrucken(int nr, float x, float y);
// The scroll bars' change events: the overview moves, nothing is redrawn.
void HScroll_Change();
void VScroll_Change();

// The picture state that a repeat measurement changes: taken when the repeat starts (after the
// examination was saved), restored when the wing is taken over or the window closes during it.
void BildzustandMerken();
// Loads the remembered picture again as a new picture, puts its label positions back, sets
// FluegelNr to FluegelNrAlt and draws the labels. Without a remembered state it falls back on
// GrafikPunkteLaden.
void BildzustandWiederherstellen();
bool BildzustandGemerkt();

// ---- plain functions -----------------------------------------------------------------------

// A float in its shortest text form with the locale's decimal separator and no group separator:
// 57 -> "57", 135.5 -> "135,5" (German), -5 -> "-5".
QString KurzeZahl(float wert, const QLocale& locale = QLocale());
// One labelled wing of the picture history: "001/57/80;".
QString FluegelMarke(int nr, float x, float y, const QLocale& locale = QLocale());
// One picture with its labels: the path, ";", then the mark of every wing 1 to min(zeilen, 200)
// whose x is greater than 0. x and y are indexed by wing number (0..200).
QString BildEintrag(const QString& pfad, int zeilen, const float* x, const float* y,
                    const QLocale& locale = QLocale());
// The stored form of the current picture: the resolution text ("2400 dpi") and the entry.
QString Grafik1Text(const QString& dpiText, const QString& eintrag);

struct Marke {
    int nr = 0;
    float x = 0;
    float y = 0;
};
// The path of an entry: its text before the first ";".
QString EintragPfad(const QString& eintrag);
// The marks of an entry (the text after its path). A mark takes "." or "," as the decimal
// separator; a mark with junk, nan or inf in a number or a wing number outside 0..200 is left out.
QList<Marke> FluegelMarkenLesen(const QString& eintrag);

// Draws the overview of a scan into a picture box: size W/V x H/V, the darkest-pixel reduction as
// its new persistent image (everything drawn before is gone), persistent drawing off afterwards.
void UebersichtZeichnen(Bildfeld& ziel, const QImage& scan, int verkleinerung);
