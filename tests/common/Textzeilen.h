#pragma once
#include <QList>
#include <QString>

#include <optional>

class Aufnahmeziel;

// The texts a recording target received, grouped into lines by their top y (in the scale of the
// call), in drawing order.
namespace Textzeilen {
struct Lauf {
    QString text;
    double x = 0, y = 0, rechts = 0, unten = 0;   // in the scale of the call
    bool fett = false;
    double groesse = 0;
    QString schrift;
    bool kursiv = false;
};
struct Zeile {
    double y = 0;
    QList<Lauf> laeufe;
    // The runs joined.
    QString text() const;
    // The texts of the bold runs, joined by "|".
    QString fett() const;
};
QList<Zeile> zeilen(const Aufnahmeziel& ziel);
// The first line of the target's texts that contains teil (a copy); none when there is none.
std::optional<Zeile> finde(const Aufnahmeziel& ziel, const QString& teil);
}
