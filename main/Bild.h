#pragma once
#include <QImage>
#include <QLocale>
#include <QRect>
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

// Layout of the overview's scroll bars in a view area (all in pixels): which bars show, the
// visible height A and width B, the bars' places, maxima and steps, and the corner box.
struct Scrollaufteilung {
    bool senkrecht = false;
    bool waagerecht = false;
    int A = 0;
    int B = 0;
    QRect senkrechtGeometrie;
    QRect waagerechtGeometrie;
    QRect ecke;   // empty unless both bars show
    int senkrechtMax = 0, senkrechtGross = 0, senkrechtKlein = 0;
    int waagerechtMax = 0, waagerechtGross = 0, waagerechtKlein = 0;
};
// rand: the 60 twips of room, in pixels.
Scrollaufteilung ScrollbalkenAufteilen(const QSize& flaeche, const QSize& uebersicht, int senkrechtBreite,
                                      int waagerechtHoehe, int rand);

// Draws the overview of a scan into a picture box: size W/V x H/V, the darkest-pixel reduction as
// its new persistent image (everything drawn before is gone), persistent drawing off afterwards.
void UebersichtZeichnen(Bildfeld& ziel, const QImage& scan, int verkleinerung);
