// The parts of the wing rows that need no window: the row numbers and the row words of the
// built-in languages (the .Bee parser and its fuzz target link this file on its own).
#include "main/Fluegelrechnung.h"

#include "main/texts/Fluegelwoerter.h"
#include "platform/Zahlen.h"

namespace Fluegelrechnung {

Woerter Woerter::derSprache(int sprache)
{
    const int s = sprache >= 0 && sprache < 3 ? sprache : 0;
    return {QString::fromUtf16(Texte::WortCI[s]), QString::fromUtf16(Texte::WortHI[s]),
            QString::fromUtf16(Texte::WortDV[s]), QString::fromUtf16(Texte::WortKlasse[s])};
}

int zeilennummer(const QString& zeile)
{
    int nummer = 0;
    for (qsizetype i = 0; i < zeile.size() && i < 9; ++i) {
        const QChar c = zeile[i];
        if (c < u'0' || c > u'9')
            break;
        nummer = nummer * 10 + (c.unicode() - u'0');
    }
    return nummer;
}

int partnerzeile(const QString& zeile, const QStringList& andere)
{
    const int nummer = zeilennummer(zeile);
    if (nummer == 0)
        return -1;
    for (qsizetype i = 0; i < andere.size(); ++i)
        if (zeilennummer(andere[i]) == nummer)
            return int(i);
    return -1;
}

QString naechsteNummer(const QString& letzteZeile)
{
    const double bisher = Zahlen::val(letzteZeile.left(3));
    return Zahlen::nullen(Zahlen::ganz(bisher) + 1, 3);
}
}
