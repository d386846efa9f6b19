/*
 * Draws the decorative flower and bee with one QPainter: a stem, six petals turned 60 degrees
 * apart around bluete, a yellow heart, then the bee in coordinates moved to biene and turned by
 * winkel. The outer save and restore hand the caller back its pen, brush, render hints and
 * transform.
 */
#include "platform/Zierbild.h"

#include <QPainter>

void BieneAufBlume(QPainter& g, QPointF bluete, double stiel, QColor bluetenfarbe, QPointF biene, double winkel)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x30, 0x80, 0x30), 3));
    g.drawLine(bluete, bluete + QPointF(4, stiel));
    g.setPen(Qt::NoPen);
    g.setBrush(bluetenfarbe);
    for (int i = 0; i < 6; ++i) {
        // Each petal gets its own save and restore so the rotations do not add up; without them
        // petal i would be turned by the sum of all earlier angles.
        g.save();
        g.translate(bluete);
        g.rotate(60 * i);
        g.drawEllipse(QRectF(4, -7, 22, 14));
        g.restore();
    }
    g.setBrush(QColor(0xf0, 0xd0, 0x40));
    g.drawEllipse(bluete, 7, 7);
    // The bee: two wings, a striped body, the head.
    g.translate(biene);
    g.rotate(winkel);
    g.setBrush(QColor(255, 255, 255, 190));
    g.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    g.drawEllipse(QRectF(-6, -18, 12, 18));
    g.drawEllipse(QRectF(2, -16, 12, 16));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xd8, 0xa0, 0x20));
    g.drawEllipse(QRectF(-14, -5, 30, 12));
    g.setBrush(QColor(0x30, 0x20, 0x10));
    for (int x : {-5, 2, 9})
        g.drawRect(QRectF(x, -5, 3, 12));
    g.drawEllipse(QRectF(-20, -4, 8, 9));
    g.restore();
}
