/*
 * Hands the help file to Starter::oeffneDatei, shows the measuring-help and about windows without
 * making them modal, and maps dialog keys to ok, cancel and help. Each of the three show functions
 * first asks Naht::ersetzt about its own name and returns at once when that is true.
 */
#include "main/Hilfe.h"

#include "main/Ansicht.h"
#include "main/Info.h"
#include "main/MessHilfe.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Starter.h"

#include <QFileInfo>

void HilfeAnzeigen()
{
    if (Naht::ersetzt("HilfeAnzeigen"))
        return;
    HinweisAnzeigen(0);
    const QString datei = Haupt::HilfeDatei;
    // A missing file is reported with its path, and no open is tried.
    if (!QFileInfo(datei).isFile()) {
        Meldung::zeige(datei + u'\n' + Texte::sMsgDateiNichtGefunden, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK,
                       Texte::sHilfe);
        return;
    }
    // The path in the box lets the user open the page by hand.
    if (!Starter::oeffneDatei(datei))
        Meldung::zeige(Texte::sMsgHilfeNichtGeoeffnet + u'\n' + datei, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK,
                       Texte::sHilfe);
}

bool DialogTaste(int Taste, const std::function<void()>& ok, const std::function<void()>& abbrechen)
{
    // Qt gives the keypad Enter its own key code, so both Return and Enter are listed.
    switch (Taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ok();
        return true;
    case Qt::Key_Escape:
        abbrechen();
        return true;
    case Qt::Key_F1:
        HilfeAnzeigen();
        return true;
    default:
        return false;
    }
}

namespace {
// Shows a window not modally: the one that is open, else a new one.
template <class W>
void zeige()
{
    W& w = W::Form();
    w.show();
    w.raise();
    w.activateWindow();
}
}

void MessHilfeZeigen()
{
    if (Naht::ersetzt("MessHilfe"))
        return;
    zeige<MessHilfe>();
}

void InfoZeigen()
{
    if (Naht::ersetzt("Info"))
        return;
    zeige<Info>();
}
