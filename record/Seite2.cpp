/*
 * Composes record page 2 and the one-page record of cubital index and discoidal shift, and holds
 * the chart windows shared with page 1. Diagrammfenster turns a row's constants from formel into a
 * Scale window, computed from the right column, the right margin, the page height and the current
 * y. Each chart is drawn inside its window, and ZurueckZuMillimetern then restores the page box
 * and the 10 pt font. Page 2 reuses ListenSchrift from the latest page-1 list. Both compositions
 * rewrite YNachTitel and SpalteRechts, and DVVerfehlt can clear RasseEntspricht before the
 * judgement is printed.
 */
#include "record/Seite2.h"

#include "charts/Kurven.h"
#include "charts/Kurvenrechnung.h"
#include "languages/Protokolltexte.h"
#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenziel.h"
#include "record/Protokoll.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace Protokoll;
using namespace Protokolltexte;

namespace {
QStringList liste(int nr)
{
    const HG* hg = HG::Zeiger();
    // List nr of the main form, split into lines; without that form the result is empty.
    return hg ? Steuer::zeilen(hg->Liste(nr)) : QStringList();
}

// Heading of a right-column block: bold at the right column, then bold off.
void ueberschrift(Zeichenziel& Ziel, const QString& text)
{
    Ziel.FontBold = true;
    // Unlike the page-1 helper, this one always appends a colon, even when the text already ends
    // in one.
    druckeBei(Ziel, SpalteRechts, text + QLatin1Char(':'));
    Ziel.CurrentX = SpalteRechts;
    Ziel.FontBold = false;
}

// Per-row constants for the window formulas noted on each field; Diagrammfenster applies them.
struct Fensterformel {
    float xa;          // x1 = -xa S / (R - S)
    float ya, yb;      // y1 = ya + yb Y / (H - Y)
    float xn, xd, xc;  // x2 = xn / (R - S - xd) + xc
    float y2;
};

Fensterformel formel(Diagrammzeile z)
{
    switch (z) {
    case Diagrammzeile::KurveCISeite1: return {38, 1.05f, 2.9f, 380, 10, 35, -1.5f};
    case Diagrammzeile::KurveSeite2: return {38, 1.4f, 2.9f, 380, 10, 35, -3};
    case Diagrammzeile::KorrelationSeite2: return {21, 0.85f, 1.9f, 210, 0, 19.3f, -0.5f};
    case Diagrammzeile::KurveCIEinseitig: return {38, 1.9f, 2.9f, 380, 10, 35, -3.5f};
    case Diagrammzeile::CIDVEinseitig: return {38, 4, 2.9f, 380, 10, 35, -2};
    }
    return {};
}
}  // namespace

Kurvenfenster Diagrammfenster(Diagrammzeile Zeile, float S, float R, float H, float Y)
{
    const Fensterformel f = formel(Zeile);
    // Worked example for KurveCISeite1 with S=70, R=190, H=297, Y=97. x1 = -38*70/120 ≈ -22.17. y1
    // = 1.05 + 2.9*97/200 ≈ 2.457. x2 = 380/110 + 35 ≈ 38.45. y2 = -1.5.
    return {-f.xa * S / (R - S), f.ya + f.yb * Y / (H - Y), f.xn / (R - S - f.xd) + f.xc, f.y2};
}

void DiagrammfensterSetzen(Zeichenziel& Ziel, Diagrammzeile Zeile)
{
    // The window is derived from the current print y, so the caller must set CurrentY before
    // calling.
    const Kurvenfenster k = Diagrammfenster(Zeile, SpalteRechts, RandRechts, SeitenHoehe, float(Ziel.CurrentY));
    Ziel.Scale(k.x1, k.y1, k.x2, k.y2);
}

void ZurueckZuMillimetern(Zeichenziel& Ziel)
{
    Ziel.setScaleMode(6);
    // The page box becomes the coordinate box again, so later positions are frame values as before
    // the chart.
    Ziel.Scale(0, 0, SeitenBreite, SeitenHoehe);
    Protokollschrift(Ziel, 10);
}

// ---------------------------------------------------------------------------------------------
// Page 2.

QString ListenzeileHIDV(const QString& Zeile, const QString& sDV, const QString& pHI, const QString& pDV)
{
    // Example: the first three characters give the wing number. The index is everything after "="
    // up to the next blank, or the whole rest when no blank follows. The shift is four characters
    // one past the position nachWort returns.
    const QString nr = Zeile.left(3);
    const qsizetype gleich = Zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return nr;
    const QString rest = Zeile.mid(gleich + 1);
    QString z = nr + QStringLiteral("  ") + pHI + QLatin1Char('=') + rest.left(rest.indexOf(QLatin1Char(' ')));
    const qsizetype dv = Kurvenrechnung::nachWort(rest, sDV);
    if (dv >= 0)
        z += QStringLiteral("  ") + pDV + QLatin1Char('=') + rest.mid(dv + 1, 4);
    return z;
}

QString AnteilZeile(int Ausserhalb, int Zeilen, const QString& pNichtImVertrauensbereich)
{
    // No wings outside, or an empty list, gives an empty string, and Seite2Drucken then prints
    // nothing. For example, 3 of 40 passes 7.5 to Zahlen::ganz.
    if (Ausserhalb <= 0 || Zeilen <= 0)
        return QString();
    return QString::number(Zahlen::ganz(Ausserhalb * 100.0 / Zeilen)) + QStringLiteral("% ") + pNichtImVertrauensbereich;
}

void ListeHIDVDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ListeHIDVDrucken"))
        return;
    Ziel.FontBold = true;
    Ziel.Print(QString());
    druckeBei(Ziel, RandLinks, pHantelindexUndDV + QLatin1Char(':'));
    Ziel.CurrentY += 1;
    Ziel.FontBold = false;
    // After Zuruecksetzen, ListenSchrift is 0, so the size stays at the 10 pt set by
    // Seite2Drucken.
    ProtokollschriftGroesse(Ziel, ListenSchrift);  // as the latest page-1 list chose it
    for (const QString& z : liste(1))
        if (Ziel.CurrentY < RandUnten)
            druckeBei(Ziel, RandLinks, ListenzeileHIDV(z, Texte::sDV, pHI, pDV));
    // The same column rule as page 1, so the right-hand blocks line up on both pages.
    SpalteRechts = RandLinks + 50 * Diagramme::Massstab;
    // The list may have shrunk the font, so 10 pt is restored before the right-column blocks.
    Protokollschrift(Ziel, 10);
}

void Seite2Drucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("Seite2Drucken", {Zielkennung(Ziel)}))
        return;
    Protokollschrift(Ziel, 10);
    Ziel.FontBold = false;
    const HG* hg = HG::Zeiger();
    const QString kopf = QStringLiteral("- ") + pSeite2 + QStringLiteral("   ") + pMerkmalsuntersuchungNr + QLatin1Char(' ')
                         + (hg ? hg->txt_UNr->text() : QString()) + QStringLiteral(" -");
    Ziel.CurrentY = RandOben;
    // The header is centred between the left and right margins, not on the page width.
    druckeBei(Ziel, RandLinks + (RandRechts - RandLinks) / 2 - Ziel.TextWidth(kopf) / 2, kopf);
    Ziel.Print(QString());
    // On page 2 YNachTitel is set here; on page 1 it is set by the letterhead.
    YNachTitel = float(Ziel.CurrentY);
    ListeHIDVDrucken(Ziel);

    // The right column starts back up at the title line, beside the list.
    Ziel.CurrentY = YNachTitel;
    Ziel.Print(QString());
    Ziel.FontBold = true;
    // A CIundDV value of 0 selects the Hantel-index curve; any other value selects the class x
    // discoidal-shift diagram.
    const bool hi = Einstellungen::CIundDV == 0;
    druckeBei(Ziel, SpalteRechts, (hi ? pHantelindex : pCubitalindexUndDiscoidalverschiebung) + QLatin1Char(':'));
    BienenZahlDrucken(Ziel, int(liste(0).size()));
    DiagrammfensterSetzen(Ziel, Diagrammzeile::KurveSeite2);
    if (hi)
        ZeichneKurveHI(Ziel);
    else
        ZeichneCIDV(Ziel);
    ZurueckZuMillimetern(Ziel);

    // The correlation block sits a fixed distance below the title. With RandUnten 277 the offset
    // is 237/2.3 ≈ 103.
    Ziel.CurrentY = YNachTitel + (double(RandUnten) - 40) / 2.3;
    Ziel.FontBold = true;
    druckeBei(Ziel, SpalteRechts, pKorrelationHIDV + QLatin1Char(':'));
    Ziel.FontBold = false;
    const int zeilen = int(liste(1).size());
    BienenZahlDrucken(Ziel, zeilen);
    // y0 is taken in millimetres before the window switches coordinates; it is used only after
    // ZurueckZuMillimetern.
    const double y0 = Ziel.CurrentY;
    DiagrammfensterSetzen(Ziel, Diagrammzeile::KorrelationSeite2);
    ZeichneKorrelation(Ziel, false);
    ZurueckZuMillimetern(Ziel);
    // The share of this drawing's crosses, where the block began; the print position stays.
    const QString anteil = AnteilZeile(Diagramme::ZahlAusserhalb, zeilen, pNichtImVertrauensbereich);
    Ziel.FontBold = false;
    if (!anteil.isEmpty()) {
        // The print position is saved and restored, so the footer continues from where the diagram
        // left it.
        const double x = Ziel.CurrentX, y = Ziel.CurrentY;
        Ziel.CurrentY = y0;
        druckeBei(Ziel, SpalteRechts, anteil, true);
        Ziel.CurrentX = x;
        Ziel.CurrentY = y;
    }
    DatumUnterschrift(Ziel);
}

// ---------------------------------------------------------------------------------------------
// The one-page record of cubital index and discoidal shift.

QString ListenzeileCIDV(const QString& CIZeile, const QString& HIDVZeile, const QString& sKlasse, const QString& sDV,
                        const QString& pCI, const QString& pKlasse, const QString& pDV)
{
    QString z = CIZeile.left(3);
    const qsizetype gleich = CIZeile.indexOf(QLatin1Char('='));
    // The CI part is built like ListenzeileCI but separated by single blanks.
    if (gleich >= 0) {  // else a wing without a cubital index: the number, then its shift if any
        const QString rest = CIZeile.mid(gleich + 1);
        const qsizetype k = Kurvenrechnung::nachWort(rest, sKlasse);
        z += QLatin1Char(' ') + pCI + QLatin1Char('=') + rest.left(rest.indexOf(QLatin1Char(' '))) + QLatin1Char(' ')
             + pKlasse + QLatin1Char(' ') + (k < 0 ? QString() : rest.mid(k + 1, 4));
    }
    // Because the search word includes "=", the shift is everything from the returned position to
    // the end of the line, not a fixed four characters.
    const qsizetype dv = Kurvenrechnung::nachWort(HIDVZeile, sDV.isEmpty() ? QString() : sDV + QLatin1Char('='));
    if (dv >= 0)
        z += QLatin1Char(' ') + pDV + QLatin1Char('=') + HIDVZeile.mid(dv);
    return z;
}

bool DVVerfehlt(const QStringList& HIDVZeilen, const QString& sDV, const QString& GrenzeText, int Seite)
{
    if (sDV.isEmpty())
        return false;
    // A limit text that cannot be read counts as 0.
    const std::optional<double> g = Zahlen::lies(GrenzeText);
    const float grenze = g ? float(*g) : 0.0f;
    for (const QString& z : HIDVZeilen) {
        const std::optional<double> v = Kurvenrechnung::zahlNach(z, sDV + QLatin1Char('='), 4);
        if (!v)
            continue;
        const float wert = float(*v);
        // The first miss returns true at once. Any Seite other than 1, including -1 for a missing
        // combo box, checks the "smaller misses" side.
        if (Seite == 1 ? wert > grenze : wert < grenze)
            return true;
    }
    return false;
}

void ListeCIDVDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ListeCIDVDrucken"))
        return;
    const float M = Diagramme::Massstab;
    // The list starts 5 scaled units left of the left margin, and the right column is put 63 units
    // further on, for the wider combined lines.
    const float links = RandLinks - 5 * M;
    Protokollschrift(Ziel, 10);
    Ziel.Print(QString());
    druckeBei(Ziel, links, pCubitalindex + QLatin1Char(':'));
    Ziel.CurrentY += 1;
    Ziel.FontBold = false;
    const QStringList ci = liste(0), hidv = liste(1);
    const double platz = RandUnten - Ziel.CurrentY;
    ListenSchrift = ListenSchriftFuer(platz < ci.size() * Ziel.TextHeight(QStringLiteral("A")) ? 9 : 10, M);
    ProtokollschriftGroesse(Ziel, ListenSchrift);
    for (const QString& z : ci) {
        // The partner is the list-1 row of the same wing, found by partnerzeile. QList::value
        // gives an empty string for an index out of range, and an empty partner line then passes
        // to ListenzeileCIDV.
        const QString partner = hidv.value(Fluegelrechnung::partnerzeile(z, hidv));
        if (Ziel.CurrentY < RandUnten)
            druckeBei(Ziel, links, ListenzeileCIDV(z, partner, Texte::sKlasse, Texte::sDV, pCI, pKlasse, pDV));
    }
    SpalteRechts = links + 63 * M;
}

void Seite1CIDVDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("Seite1CIDVDrucken", {Zielkennung(Ziel)}))
        return;
    const float M = Diagramme::Massstab;
    Seite1Beginnen(Ziel);
    ListeCIDVDrucken(Ziel);
    KoeniginDrucken(Ziel);
    Ziel.FontBold = true;
    // The heading is raised 5 units above the end of the queen block.
    Ziel.CurrentY -= 5;
    druckeBei(Ziel, SpalteRechts, pCubitalindex + QLatin1Char(':'));
    BienenZahlDrucken(Ziel, int(liste(0).size()));
    CIKlassenPruefen(Ziel);
    DiagrammfensterSetzen(Ziel, Diagrammzeile::KurveCIEinseitig);
    ZeichneKurveCI(Ziel);
    // Still in the curve's window: YNachTitel's millimetre value as a curve coordinate, two lines
    // below it (in curve units) the diagram's window.
    Ziel.CurrentY = YNachTitel;
    Ziel.Print(QString());
    Ziel.Print(QString());
    DiagrammfensterSetzen(Ziel, Diagrammzeile::CIDVEinseitig);
    ZeichneCIDV(Ziel);
    ZurueckZuMillimetern(Ziel);

    // The next block sits a fixed 103 scaled units below the title, whatever the charts above it
    // used.
    Ziel.CurrentY = YNachTitel + 103 * M;
    ueberschrift(Ziel, pCubitalindexUndDiscoidalverschiebung);
    const Optionen& o = Optionen::Form();
    // The limit is taken from line field 5 for drones and field 2 for workers. The side is the
    // index of cbo_DV(0), or -1 without it.
    const QLineEdit* grenze = o.txt_Linien(Haupt::Drohnen ? 5 : 2);
    const QComboBox* seite = o.cbo_DV(0);
    if (DVVerfehlt(liste(1), Texte::sDV, grenze ? grenze->text() : QString(), seite ? seite->currentIndex() : -1))
        RasseEntspricht = false;

    // Here the characteristics start 14 lines above the bottom margin, where page 1 uses 17.
    Ziel.CurrentY = RandUnten - 14 * Ziel.TextHeight(QStringLiteral("A"));
    ueberschrift(Ziel, pKoerperMerkmale);
    BienenZahlDrucken(Ziel, Haupt::AnzahlBienen);
    if (Haupt::Drohnen)
        KoerperMerkmaleDrohnen(Ziel);
    else
        KoerperMerkmaleArbeiterinnen(Ziel);
    BeurteilungDrucken(Ziel);
    // The one-page record always ends with date and signature and never prints the page-of-two
    // mark.
    DatumUnterschrift(Ziel);
}
