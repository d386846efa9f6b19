#include "main/Betriebsart.h"

#include "main/Variablen.h"
#include "platform/Naht.h"

void BetriebsartSetzen(int Art)
{
    if (Naht::ersetzt("BetriebsartSetzen", {Art}))
        return;
    Haupt::Betriebsart = Art;
}

void FensterTitel()
{
    if (Naht::ersetzt("FensterTitel"))
        return;
}
