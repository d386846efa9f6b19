#include "main/texts/Texte.h"

#include "languages/QtTexte.h"

// Kept apart from the tables: only these need the main window.
namespace Texte {

namespace {
void SpracheSetzen(int sprache)
{
    // Ticking the menu item creates the main window when it does not exist yet; a failure
    // there must not keep the texts from being set.
    try {
        SpracheMenueAnkreuzen(sprache);
    } catch (...) {
    }
    SprachtabelleFuellen(sprache);
    QtTexteEinsetzen(sprache);
}
}  // namespace

void SpracheDeutsch()
{
    SpracheSetzen(Deutsch);
}

void SpracheEnglisch()
{
    SpracheSetzen(Englisch);
}

void SpracheFranzoesisch()
{
    SpracheSetzen(Franzoesisch);
}

}  // namespace Texte
