#pragma once
#include "charts/Kurven.h"
#include "platform/Zeichenziel.h"

// Small drawing steps the charts share.
namespace Diagramme {

// Whether the target can show anything: a surface with area and a coordinate window that maps
// to it. On any other target the charts compute their values and draw nothing.
bool zeichenbar(const Zeichenziel& ziel);

// The target's line width. On the runtime printer's surface that is the printer object's width.
void setzeBreite(Zeichenziel& ziel, const Umgebung& u, int breite);
// The runtime printer object's line width, whatever the target; on the printer's own surface
// the following lines take it.
void setzeDruckerbreite(Zeichenziel& ziel, const Umgebung& u, int breite);

// Prints text ending the line with its top-left corner at (x, y).
void druckeBei(Zeichenziel& ziel, double x, double y, const QString& text);
}
