#include "languages/Beschriften.h"

#include "platform/Naht.h"

void BeschrifteHG()
{
    if (Naht::ersetzt("BeschrifteHG"))
        return;
}

void BeschrifteOptionen()
{
    if (Naht::ersetzt("BeschrifteOptionen"))
        return;
}

void BeschrifteMerkmale()
{
    if (Naht::ersetzt("BeschrifteMerkmale"))
        return;
}

void LadeUebersetzung()
{
    if (Naht::ersetzt("LadeUebersetzung"))
        return;
}

void UebersetzEntladen()
{
    if (Naht::ersetzt("UebersetzEntladen"))
        return;
}

void UebersetzZeigen()
{
    if (Naht::ersetzt("Übersetz"))
        return;
}
