#pragma once

class HG;

// Draws one record page into the main window's preview picture: 2 page 2, else page 1.
void ProtokollVorschau(int Seite);
// Lays out the preview picture and its two scroll bars with the corner box.
void VorschauScrollbalken();
// The scroll bars' change events: they move the preview picture.
void HScrollV_Change();
void VScrollV_Change();
// Hooks the scroll bars up.
void VorschauVerbinden(HG& hg);

// Where the scroll bars go, in twips, for a page of seiteB x seiteH in a list panel of height
// picHG, a container of width container and a main window of width fenster, with bars of
// thickness balken.
struct Scrolllayout {
    bool senkrecht = false, waagerecht = false;
    double H = 0, B = 0;                 // visible height and width
    int vMax = 0, vKlein = 0;            // vertical bar: maximum (= large step), small step
    int hMax = 0, hKlein = 0;            // horizontal bar
    bool ecke = false;                   // corner box at (B, H), balken x balken
};
Scrolllayout VorschauLayout(double seiteB, double seiteH, double picHG, double container, double fenster, double balken);
