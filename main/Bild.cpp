#include "main/Bild.h"

#include "platform/Naht.h"

void BildLaden(bool MitDialog, bool NeuesBild)
{
    if (Naht::ersetzt("BildLaden", {MitDialog, NeuesBild}))
        return;
}
