#pragma once

// Qt's own texts (message-box buttons, the file dialog, context menus of text boxes) in the
// program's language: 0 German, 1 English, 2 French. The translation of the language in force
// replaces the one installed before; English needs none. Any other number leaves Qt's texts as
// they are.
void QtTexteEinsetzen(int sprache);
// The language whose Qt texts are installed (-1 before the first call).
int QtTexteSprache();
