#include "main/Hilfe.h"

#include "platform/Naht.h"

void HilfeAnzeigen()
{
    if (Naht::ersetzt("HilfeAnzeigen"))
        return;
}

void MessHilfeZeigen()
{
    if (Naht::ersetzt("MessHilfe"))
        return;
}

void InfoZeigen()
{
    if (Naht::ersetzt("Info"))
        return;
}
