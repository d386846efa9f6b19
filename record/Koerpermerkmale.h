#pragma once
#include "record/Beurteilung.h"

#include <QList>
#include <QString>
#include <QStringList>

// The body-characteristics block of the record, apart from any window or drawing target.
namespace Koerpermerkmale {

// What the block reads.
struct Eingaben {
    bool drohnen = false;
    bool ohneHaarlaenge = false;   // operating mode 2 (workers only)
    bool autoBeurteilung = false;
    QString ergebnis[3];           // HG.txt_ErgebnisPanzer, txt_ErgebnisHaar, txt_ErgebnisFilz
    QStringList maxima[3];         // per characteristic, per class: the options' maximum boxes
    QString jWert;
    QString labels[3];             // pPanzerzeichen, pHaarlaenge or pHaarfarbe, pFilzbinden
    QString nichtGemessen;         // pNichtGemessen
};

// The printed lines (each a list of runs on one line), the characteristic formula and whether a
// share above its maximum was marked.
struct Block {
    QList<QList<Beurteilung::Lauf>> zeilen;
    QString formel;
    bool markiert = false;
};
Block block(const Eingaben& e);

// A share in a result text: the number after the first occurrence of schluessel (case-sensitive),
// halves to even; 0 without the key or a number.
int anteil(const QString& ergebnis, const QString& schluessel);
}
