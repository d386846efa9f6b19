#include "settings/StartDialog.h"

#include "platform/Naht.h"

void StartDialogZeigen()
{
    if (Naht::ersetzt("Start"))
        return;
}
