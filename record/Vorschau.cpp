#include "record/Vorschau.h"

#include "platform/Naht.h"

void ProtokollVorschau(int Seite)
{
    if (Naht::ersetzt("ProtokollVorschau", {Seite}))
        return;
}
