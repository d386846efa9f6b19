#include "record/Protokoll.h"

#include "main/HG.h"
#include "platform/Bildfeld.h"
#include "platform/Drucker.h"
#include "platform/Naht.h"
#include "record/Seiten.h"

namespace Protokoll {
bool ProtokollGezeichnet = false;
bool RasseEntspricht = true;
bool AutoBeurteilung = false;
QDateTime DatumAenderung;
}

void ProtokollZeichnen()
{
    if (Naht::ersetzt("ProtokollZeichnen"))
        return;
    // On the scratch picture as the last print or preview left the frame: nothing is set up.
    if (HG* hg = HG::Zeiger())
        SeitenZeichnen(*hg->pic_Test, Seitenwahl::Seite1);
}

void StandardDruckerSetzen(const QString& Name, bool Erzwingen)
{
    if (Naht::ersetzt("StandardDruckerSetzen", {Name, Erzwingen}))
        return;
    Drucker::setzeDeviceName(Name);
}

void DruckenZeigen()
{
    if (Naht::ersetzt("Drucken_"))
        return;
}
