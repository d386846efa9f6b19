/*
 * Lays out and scrolls the on-screen record preview. ProtokollVorschau sets the preview frame from
 * the container width and the printer page, then sizes and clears pic_Protokoll in pixels. It
 * arranges the scroll bars through VorschauScrollbalken, which applies the layout that
 * VorschauLayout computes in twips. Last, it draws page 1 or 2 through SeitenZeichnen. A
 * scroll-bar change only moves the picture box, and the drawing keeps the content.
 */
#include "record/Vorschau.h"

#include "main/HG.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Druckerziel.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"

#include <QScrollBar>
#include <QStyle>

Scrolllayout VorschauLayout(double seiteB, double seiteH, double picHG, double container, double fenster, double balken)
{
    Scrolllayout l;
    // A vertical bar is needed when the page is taller than pic_HG less 60, and a horizontal one
    // when it is wider than the window less 120. With neither, the default layout comes back
    // unchanged.
    l.senkrecht = picHG - 60 < seiteH;
    l.waagerecht = fenster - 120 < seiteB;
    if (!l.senkrecht && !l.waagerecht)
        return l;
    // Each visible extent shrinks by the other bar's thickness. Example: picHG 6000, seiteH 9000
    // and balken 255, with no horizontal bar, give H = 5940 and vMax = 3060. The horizontal test
    // uses the window width, but B uses the container width.
    l.H = picHG - 60 - (l.waagerecht ? balken : 0);
    l.B = container - 120 - (l.senkrecht ? balken : 0);
    l.ecke = l.senkrecht && l.waagerecht;
    if (l.senkrecht) {
        l.vMax = int(Zahlen::ganz(seiteH - l.H));
        l.vKlein = int(Zahlen::ganz(l.vMax / 10.0));
    }
    if (l.waagerecht) {
        l.hMax = int(Zahlen::ganz(seiteB - l.B));
        l.hKlein = int(Zahlen::ganz(l.hMax / 10.0));
    }
    return l;
}

namespace {
void balkenSetzen(QScrollBar* balken, bool zeigen, int maximum, int klein)
{
    if (!zeigen) {
        balken->hide();
        return;
    }
    // Signals are blocked so that resetting the value to 0 does not run the scroll handlers. The
    // page step equals the maximum.
    const QSignalBlocker sperre(balken);
    balken->setMinimum(0);
    balken->setMaximum(maximum);
    balken->setPageStep(maximum);
    balken->setSingleStep(klein);
    balken->setValue(0);
    balken->show();
    balken->raise();
}

// The page moved to minus the bar's value (twips) along one axis; nothing is redrawn.
void seiteVerschieben(bool waagerecht)
{
    HG* hg = HG::Zeiger();
    if (!hg)
        return;
    if (waagerecht)
        Steuer::setzeLinks(hg->pic_Protokoll, -hg->HScrollV->value());
    else
        Steuer::setzeOben(hg->pic_Protokoll, -hg->VScrollV->value());
}
}

void VorschauScrollbalken()
{
    if (Naht::ersetzt("VorschauScrollbalken"))
        return;
    HG* hg = HG::Zeiger();
    if (!hg)
        return;
    hg->pic_scrollV->hide();
    const double balken = Zahlen::pixelZuTwips(hg->style()->pixelMetric(QStyle::PM_ScrollBarExtent), Steuer::dpi());
    const Scrolllayout l = VorschauLayout(Steuer::breite(hg->pic_Protokoll), Steuer::hoehe(hg->pic_Protokoll),
                                          Steuer::hoehe(hg->pic_HG), Steuer::breite(hg->Container), Steuer::breite(hg), balken);
    // The page returns to the origin to match the bars, whose values are reset to 0.
    Steuer::setzeLinks(hg->pic_Protokoll, 0);
    Steuer::setzeOben(hg->pic_Protokoll, 0);
    if (l.senkrecht)
        Steuer::setzeGeometrie(hg->VScrollV, l.B, 0, balken, l.H);
    if (l.waagerecht)
        Steuer::setzeGeometrie(hg->HScrollV, 0, l.H, l.B, balken);
    balkenSetzen(hg->VScrollV, l.senkrecht, l.vMax, l.vKlein);
    balkenSetzen(hg->HScrollV, l.waagerecht, l.hMax, l.hKlein);
    // When both bars show, the corner box fills the square where they meet.
    if (l.ecke) {
        Steuer::setzeGeometrie(hg->pic_scrollV, l.B, l.H, balken, balken);
        hg->pic_scrollV->show();
        hg->pic_scrollV->raise();
    }
}

void ProtokollVorschau(int Seite)
{
    if (Naht::ersetzt("ProtokollVorschau", {Seite}))
        return;
    // The hourglass cursor is shown here, and every path after this point restores the normal
    // pointer.
    Ablauf::Sanduhr();
    HG* hg = HG::Zeiger();
    if (!hg) {
        Ablauf::Normalzeiger();
        return;
    }
    using namespace Protokoll;
    const double dpi = Steuer::dpi();
    VorschauRahmenSetzen(Steuer::breite(hg->Container), Drucker::Printer().seiteTwips());
    Bildfeld* bild = hg->pic_Protokoll;
    bild->setGeometry(0, 0, Zahlen::twipsZuPixel(SeitenBreite * TwipsJeMm, dpi), Zahlen::twipsZuPixel(SeitenHoehe * TwipsJeMm, dpi));
    bild->setAutoRedraw(true);
    bild->BackColor = 0xFFFFFF;
    bild->Cls();
    bild->setScaleMode(6);
    VorschauScrollbalken();
    // The margins follow the printer's current page (set with the frame above).
    if ((hg = HG::Zeiger()))
        SeitenZeichnen(*hg->pic_Protokoll, Seite == 2 ? Seitenwahl::Seite2 : Seitenwahl::Seite1);
    Ablauf::Normalzeiger();
}

void HScrollV_Change()
{
    if (Naht::ersetzt("HScrollV_Change"))
        return;
    seiteVerschieben(true);
}

void VScrollV_Change()
{
    if (Naht::ersetzt("VScrollV_Change"))
        return;
    seiteVerschieben(false);
}

void VorschauVerbinden(HG& hg)
{
    // With hg as the context object, Qt drops these connections when hg is destroyed. Each change
    // still passes through its handler's seam check.
    QObject::connect(hg.HScrollV, &QScrollBar::valueChanged, &hg, [] { HScrollV_Change(); });
    QObject::connect(hg.VScrollV, &QScrollBar::valueChanged, &hg, [] { VScrollV_Change(); });
}
