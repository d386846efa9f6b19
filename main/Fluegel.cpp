#include "main/Fluegel.h"

#include "platform/Naht.h"

void FluegelAuswerten()
{
    if (Naht::ersetzt("FluegelAuswerten"))
        return;
}
