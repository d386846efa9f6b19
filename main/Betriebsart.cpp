/*
 * Applies the operating mode to the main window and the options, and keeps the window title in
 * step with it. BetriebsartSetzen stores a mode of 0 to 2 in Haupt::Betriebsart and enables or
 * shows the controls that need more than mode 0. It then redraws a shown curve or feature view so
 * that view follows the new mode. FensterTitel builds the title from the mode's name and the scan
 * resolution.
 */
#include "main/Betriebsart.h"

#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Messen.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Naht.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Null controls are skipped here and in zeigen.
void freigeben(QWidget* w, bool an)
{
    if (w)
        w->setEnabled(an);
}

void zeigen(QWidget* w, bool an)
{
    if (w)
        w->setHidden(!an);
}

// The mode's name in the current language; empty for an unknown mode.
QString ModusName(int Art)
{
    switch (Art) {
    case 0: return Texte::sNurCubitalindex;
    case 1: return Texte::sAlleMessungen;
    case 2: return Texte::sOhneHaarlaengenmessung;
    default: return QString();
    }
}

// What the mode allows in the main window and the options.
void ModusAnwenden(int Art)
{
    HG& hg = HG::Form();
    Optionen& o = Optionen::Form();
    const bool mehrAlsCI = Art != 0;
    Steuer::waehle(o.opt_Betriebsart(Art));
    if (hg.men_Ansicht(4))
        hg.men_Ansicht(4)->setEnabled(mehrAlsCI);
    freigeben(hg.bef_Toolbar(11), mehrAlsCI);
    freigeben(o.opt_Protokoll(1), mehrAlsCI);
    freigeben(o.opt_Protokoll(2), mehrAlsCI);
    // Mode 0 allows only protocol 0, so that option is selected.
    if (Art == 0)
        Steuer::waehle(o.opt_Protokoll(0));
    zeigen(hg.Liste(1), mehrAlsCI);
    zeigen(hg.lab_(18), mehrAlsCI);
    // The correlation menu entry is disabled in mode 0, so a correlation diagram on screen gives
    // way to the curves.
    if (Art == 0 && Steuer::sichtbar(hg.Diagram))
        AnsichtEinstellen(QStringLiteral("Kurven"));
}
}

void BetriebsartSetzen(int Art)
{
    if (Naht::ersetzt("BetriebsartSetzen", {Art}))
        return;
    // Other values leave the mode and its controls unchanged, and the steps below still run.
    if (Art >= 0 && Art <= 2) {
        Haupt::Betriebsart = Art;
        ModusAnwenden(Art);
    }
    MesspunkteFreigeben();
    HG& hg = HG::Form();
    if (Steuer::sichtbar(hg.Kurve2))
        AnsichtEinstellen(QStringLiteral("Kurven"));
    if (Steuer::sichtbar(hg.frm_Merkmale))
        AnsichtEinstellen(QStringLiteral("Merkmal"));
    FensterTitel();
}

void FensterTitel()
{
    if (Naht::ersetzt("FensterTitel"))
        return;
    // Without the resolution box the title ends in an empty resolution.
    const QString dpi = Optionen::Form().cbo_dpi ? Optionen::Form().cbo_dpi->currentText() : QString();
    HG::Form().setWindowTitle(QStringLiteral("Alarix - ") + ModusName(Haupt::Betriebsart) + QStringLiteral(" - ") + dpi);
}
