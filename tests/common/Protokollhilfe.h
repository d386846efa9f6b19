#pragma once
#include <QList>
#include <QPair>
#include <QPoint>
#include <QStringList>

class HG;
class Aufnahmeziel;

// Fixtures of the record tests.
namespace Protokollhilfe {
// CIZeile lines in the current language's words for (class, number of wings) pairs, numbered
// from 001.
QStringList fluegel(const QList<QPair<int, int>>& verteilung);
// The main window's wing lists set to these wings (Liste(1) the numbers alone).
void fluegelSetzen(HG& hg, const QList<QPair<int, int>>& verteilung);
// The workers' cubital-index limits the record tests judge against: 15-17 at most 90 %,
// 18-20 at most 30 %, secondary peak in 16-17.
void ciGrenzenSetzen();
// The 10-wing set with a secondary peak in 16-17: classes 15:3, 16:1, 17:4, 18:2.
QList<QPair<int, int>> peakSet();
// A recorder as an A4 page at 600 dpi in millimetres, with the printer frame set.
Aufnahmeziel a4Seite();
// A wing measured as the user measures it on the shown main window: a plain scan loaded as the
// examination's picture when the overview holds none, a section dragged on the overview around
// bei, the worked example's eight points clicked and the right click that takes the wing over.
void fluegelMessen(HG& hg, const QPoint& bei);
}
