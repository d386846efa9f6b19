#pragma once
#include "main/Bild.h"

#include <QRect>
#include <QSize>

class Bildfeld;
class HG;

// Choosing a wing section on the overview and placing its measuring points on the measuring
// picture.

// Connects the overview, the scroll bars, the measuring picture and the point buttons; called
// from HG's constructor.
void MessenVerbinden(HG& hg);

// Mouse on the overview (X, Y in overview pixels): any button starts the section choice.
void pic_Alle_MouseDown(int Button, int Shift, double X, double Y);
void pic_Alle_MouseMove(int Button, int Shift, double X, double Y);
void pic_Alle_MouseUp(int Button, int Shift, double X, double Y);
// Copies the chosen section, enlarged, into the measuring picture and starts a wing.
void MessungStarten();
// Redraws the crosses and numbers of the set points.
void MesspunkteZeichnen();
// Enables the point buttons of the operating mode and resets MesspunktNr.
void MesspunkteFreigeben();
// Measuring picture: left click places the next point, right click takes the wing over.
void Bild_MouseDown(int Button, int Shift, double X, double Y);
void Bild_MouseMove(int Button, int Shift, double X, double Y);
void Bild_KeyDown(int KeyCode, int Shift);
// Point button k was selected (0 = no fine adjustment).
void opt_Fein_Click(int k);
// Hint 5 when the wing's last point is placed.
void Fußzeile_MessungFertig();
// Zoom item k (1..4): the enlargement of the next section.
void men_Zoom_Click(int Nr);
// A button of the toolbar is pressed: the keys go where the measuring keys act as after a click
// on the picture, the measuring picture while it is shown, else to the window itself, which
// takes no text. A header field being left is completed as it loses the focus.
void FokusVorBefehl(HG& hg);

// State of the measuring interaction that only the main window's events use.
namespace Messen {
extern bool RahmenZiehen;   // the section rectangle is being dragged
extern float MausX;         // last mouse position over HG.Bild, in its pixels
extern float MausY;
}

// ---- plain functions -----------------------------------------------------------------------

// Size of the section rectangle in overview pixels for a view area (screen pixels), the height of
// the point strip, ZoomStufe and Verkleinerung; an invalid size when zoom x reduction is not
// positive (the caller keeps the previous size).
QSize RahmenGroesse(const QSize& flaeche, int feinHoehe, int zoom, int verkleinerung);
// The rectangle's left (top) edge for the mouse at x (y): centred, halves to even.
int RahmenKante(double maus, int groesse);
// The scan rectangle a section copies: one scan pixel inside the rectangle, one pixel smaller.
QRect AusschnittQuelle(int links, int oben, int breite, int hoehe, int verkleinerung);
// Copies a scan rectangle (possibly partly outside the scan) stretched onto (0, 0, zielGroesse)
// of a picture box, on white, into its persistent image. False when that image cannot be made.
bool AusschnittKopieren(Bildfeld& ziel, const QImage& scan, const QRect& quelle, const QSize& zielGroesse);
// Top-left corner of a new wing's label on the overview, from the rectangle's corner, the last
// point (in measuring-picture pixels), zoom x reduction and the point's offset above the label.
QPoint LabelPosition(int rahmenLinks, int rahmenOben, float punktX, float punktY, int faktor, int abstandOben);
