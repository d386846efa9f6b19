/*
 * Groups the text entries an Aufnahmeziel recorded into lines. zeilen walks them in drawing order
 * and adds each to the last line while its top y matches within 1e-6; finde returns the first such
 * line whose joined text contains a part.
 */
#include "tests/common/Textzeilen.h"

#include "platform/Aufnahmeziel.h"

#include <cmath>

namespace Textzeilen {

QString Zeile::text() const
{
    QString t;
    for (const Lauf& l : laeufe)
        t += l.text;
    return t;
}

QString Zeile::fett() const
{
    QStringList t;
    for (const Lauf& l : laeufe)
        if (l.fett)
            t.append(l.text);
    return t.join(QLatin1Char('|'));
}

QList<Zeile> zeilen(const Aufnahmeziel& ziel)
{
    QList<Zeile> liste;
    for (const Aufnahmeziel::Eintrag& e : ziel.eintraege(Aufnahmeziel::Eintrag::Text)) {
        const Lauf l{e.text, e.x1, e.y1, e.x2, e.y2, e.fett, e.groesse, e.schrift, e.kursiv};
        // Only the last line is compared, so texts at y 10, 20, 10 give three lines, not two.
        if (!liste.isEmpty() && std::abs(liste.last().y - e.y1) < 1e-6)
            liste.last().laeufe.append(l);
        else
            liste.append(Zeile{e.y1, {l}});
    }
    return liste;
}

std::optional<Zeile> finde(const Aufnahmeziel& ziel, const QString& teil)
{
    for (const Zeile& z : zeilen(ziel))
        if (z.text().contains(teil))
            return z;
    return std::nullopt;
}
}
