#pragma once
#include "main/Fluegelrechnung.h"

#include <QStringList>

class HG;

// Pointing at a cross on the second curve panel (HG.Kurve1) or the correlation diagram
// (HG.Diagram) names the wing under the pointer and selects its rows in the wing lists.

// Connects the mouse movement of both boxes; called from HG's constructor. Also gives the two
// wing-number labels their colour and lets the mouse pass through them.
void FluegelsucheVerbinden(HG& hg);

// Mouse movement over the boxes, X and Y in the box's current scale (buttons and keys unused).
void Kurve1_MouseMove(int Button, int Shift, float X, float Y);
void Diagram_MouseMove(int Button, int Shift, float X, float Y);

namespace Fluegelsuche {

// The first row j of ci whose cross lies under the point (x, y), in the user units of the CI
// class x shift panel; -1 when none does. ci and hidv are the rows of HG.Liste(0) and
// HG.Liste(1); a CI row takes part only with the HIDV row of the same wing number, when that
// holds a shift and the CI row a class.
int trefferKurve1(const QStringList& ci, const QStringList& hidv, float x, float y,
                  const Fluegelrechnung::Woerter& w);
// The first row j of hidv (HG.Liste(1)) whose cross on the correlation diagram (Hantel index x
// shift) lies under the point; only HIDVZeilen with a shift take part, with or without a CI row.
int trefferDiagram(const QStringList& hidv, float x, float y, const Fluegelrechnung::Woerter& w);
// The pointer's x rounded to one decimal, as the panel's label is placed.
float gerundetesX(float x);
}
