#include "record/Protokoll.h"

#include "platform/Drucker.h"
#include "platform/Naht.h"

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
