#include "main/Merkmalseingabe.h"

#include "main/HG.h"
#include "platform/Naht.h"

#include <QLineEdit>

void HG::ÜbernehmenStart()
{
    if (Naht::ersetzt("ÜbernehmenStart"))
        return;
}

void MerkmaleLoeschen()
{
    if (Naht::ersetzt("MerkmaleLoeschen"))
        return;
    HG& hg = HG::Form();
    for (int i = 1; i <= 4; ++i)
        hg.txt_Panzer(i)->setText(QString());
    for (int i = 1; i <= 4; ++i)
        hg.txt_PanzerD(i)->setText(QString());
    for (int i = 1; i <= 3; ++i)
        hg.txt_Haarlänge(i)->setText(QString());
    for (int i = 1; i <= 3; ++i)
        hg.txt_Filz(i)->setText(QString());
    for (int i = 1; i <= 4; ++i)
        hg.txt_Haarfarbe(i)->setText(QString());
}
