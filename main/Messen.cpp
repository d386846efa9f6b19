#include "main/Messen.h"

#include "platform/Naht.h"

void MesspunkteZeichnen()
{
    if (Naht::ersetzt("MesspunkteZeichnen"))
        return;
}

void men_Zoom_Click(int Nr)
{
    if (Naht::ersetzt("men_Zoom_Click", {Nr}))
        return;
}

void UebersichtScrollbalken()
{
    if (Naht::ersetzt("UebersichtScrollbalken"))
        return;
}
