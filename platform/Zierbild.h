#pragma once
#include <QColor>
#include <QPointF>

class QPainter;

// The decorative bee on a flower of the about box and the first-run dialog: a six-petal flower
// on a stem whose heart is at bluete, and a bee with two wings at biene, turned by winkel degrees.
void BieneAufBlume(QPainter& g, QPointF bluete, double stiel, QColor bluetenfarbe, QPointF biene, double winkel);
