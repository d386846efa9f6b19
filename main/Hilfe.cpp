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

void men_Sprache_Click(int Nr)
{
    if (Naht::ersetzt("men_Sprache_Click", {Nr}))
        return;
}
