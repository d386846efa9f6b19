#include "main/texts/Texte.h"

#include "languages/QtTexte.h"

// Kept apart from the tables: only these need the main window.
namespace Texte {

namespace {
void SpracheSetzen(int sprache)
{
    // The texts first: ticking the menu item creates the main window when it does not exist
    // yet, and its loading already composes a record page and may show a message.
    SprachtabelleFuellen(sprache);
    QtTexteEinsetzen(sprache);
    try {
        SpracheMenueAnkreuzen(sprache);
    } catch (...) {
    }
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
