#include "record/Druckauftrag.h"

#include "main/Ansicht.h"
#include "platform/Ablauf.h"
#include "platform/Naht.h"

void ProtokollDrucken(int Seiten)
{
    if (Naht::ersetzt("ProtokollDrucken", {Seiten}))
        return;
    HinweisAnzeigen(0);
    Ablauf::Normalzeiger();
}
