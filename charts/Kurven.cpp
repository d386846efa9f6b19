#include "charts/Kurven.h"

#include "platform/Naht.h"
#include "platform/Zeichenziel.h"

namespace Diagramme {
float Massstab = 0.8f;
QString JWert;
int ZahlAusserhalb = 0;
}

void KurvenZeichnen()
{
    if (Naht::ersetzt("KurvenZeichnen"))
        return;
    Diagramme::Massstab = 0.8f;
}

void ZeichneKorrelation(Zeichenziel& Ziel, bool Bildschirm)
{
    if (Naht::ersetzt("ZeichneKorrelation", {Bildschirm}))
        return;
    if (Bildschirm) {
        Ziel.Cls();
        Diagramme::Massstab = 0.8f;
    }
}
