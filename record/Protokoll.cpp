#include "record/Protokoll.h"

#include "main/HG.h"
#include "platform/Bildfeld.h"
#include "platform/Drucker.h"
#include "platform/Naht.h"
#include "record/DruckDef.h"
#include "record/Drucken_.h"
#include "record/Seiten.h"

#include <QComboBox>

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

bool IstTestbild(const Zeichenziel& Ziel)
{
    const HG* hg = HG::Zeiger();
    return hg && &Ziel == static_cast<const Zeichenziel*>(hg->pic_Test);
}

void StandardDruckerSetzen(const QString& Name, bool Erzwingen)
{
    if (Naht::ersetzt("StandardDruckerSetzen", {Name, Erzwingen}))
        return;
    // The print list counts only while the dialog exists; it is never created for this.
    const Drucken_* d = Drucken_::Zeiger();
    DruckDef::standardDruckerSetzen(Name, Erzwingen, d && d->cbo_Drucker->currentIndex() >= 0);
}

void DruckenZeigen()
{
    if (Naht::ersetzt("Drucken_"))
        return;
    Drucken_& d = Drucken_::Form();
    d.show();
    d.raise();
    d.activateWindow();
}
