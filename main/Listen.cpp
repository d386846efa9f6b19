#include "main/Listen.h"

#include "platform/Naht.h"

void men_Bearbeiten_Click(int Nr)
{
    if (Naht::ersetzt("men_Bearbeiten_Click", {Nr}))
        return;
}

void men_Bearbeiten_Oeffnen()
{
    if (Naht::ersetzt("men_Bearbeiten_Oeffnen"))
        return;
}
