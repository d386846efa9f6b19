#pragma once
#include <QString>

namespace Texte {

// One row of the built-in language tables. text[sprache] is nullptr where no table fills
// the slot (it then keeps the empty text).
struct Tabellenzeile {
    const char* name;
    QString* slot;
    bool protokolltext;
    const char16_t* text[3];
};

extern const Tabellenzeile Sprachtabellen[];
extern const int SprachtabellenZeilen;

}  // namespace Texte
