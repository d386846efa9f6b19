/*
 * Draws the correlation diagram of Hantel index against discoidal shift. It draws a DV scale with
 * grid lines, an HI scale, the class grid and a blue diagonal. It then draws either the predefined
 * boundary polylines or lines built from the user's HI and DV limits, and last a cross for each
 * wing. The limits from grenzenAus drive both the boundary drawing and each point's inside test,
 * so the lines and the cross colours come from the same settings. ZeichneKorrelation resets
 * ZahlAusserhalb before the points are drawn. ZeichnePunktKorrelation then counts the wings
 * outside, even when the target cannot be drawn on.
 */
#include "charts/Kurven.h"

#include "charts/Kurvenrechnung.h"
#include "charts/Zeichenhilfe.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenziel.h"

using namespace Diagramme;
using namespace Kurvenrechnung;

namespace {

Korrelationsgrenzen grenzenAus(const Umgebung& u)
{
    Korrelationsgrenzen g;
    g.drohnen = u.drohnen;
    g.vorgabe = u.opt.vorgabeLinien;
    g.dvIndex = u.opt.dv;
    const int k = u.drohnen ? 3 : 0;
    // k selects the HI and DV limit fields: linien[1] and [2] for workers, linien[4] and [5] for
    // drones.
    setzeBenutzergrenzen(g, u.opt.linien[k + 1], u.opt.linien[k + 2]);
    return g;
}

// Discoidal-shift grid lines with their labels -9 to 8, then the axis title.
void zeichneDVSkala(Zeichenziel& Ziel, const Umgebung& u)
{
    // t runs over 18 values. The label t / 2 - 11 turns t = 4 into -9 and t = 38 into 8.
    for (int t = 4; t <= 38; t += 2) {
        const float y = static_cast<float>(kurveF(t));
        Ziel.Line(0, y, 17, y, Gitterfarbe);
        const QString zahl = QString::number(t / 2 - 11);
        // The label is right-aligned 0.5 left of the axis and centred on its line.
        druckeBei(Ziel, -Ziel.TextWidth(zahl) - 0.5, y - Ziel.TextHeight(zahl) / 2, zahl);
    }
    const QString& titel = u.texte.dv;
    druckeBei(Ziel, -Ziel.TextWidth(titel) - 0.5, 0.88 - 3 * Ziel.TextHeight(titel), titel);
}

void zeichneHISkala(Zeichenziel& Ziel, const Umgebung& u)
{
    Ziel.Line(0, 0, 18, 0, Schwarz);
    for (int i = 0; i <= 16; i += 2) {
        // Labels every second class as i / 20 + 0.5 with one decimal: i = 0 gives 0.5 and i = 16
        // gives 1.3. Each label is centred under x = i.
        const QString wert = Zahlen::format(i / 20.0 + 0.5, 1);
        druckeBei(Ziel, i - Ziel.TextWidth(wert) / 2, -0.02, wert);
    }
    druckeBei(Ziel, 17.5, -0.02, u.texte.hi);
}

struct Strecke {
    double x1, y1, x2, y2;
};

// Needs at least two points. The first segment is a Line, and each later point continues it with
// LineTo from the current point.
void zeichneZug(Zeichenziel& Ziel, std::initializer_list<QPointF> punkte, long farbe)
{
    const QPointF* p = punkte.begin();
    Ziel.Line(p[0].x(), p[0].y(), p[1].x(), p[1].y(), farbe);
    for (size_t i = 2; i < punkte.size(); ++i)
        Ziel.LineTo(p[i].x(), p[i].y(), farbe);
}

void zeichneVorgabelinien(Zeichenziel& Ziel, bool drohnen)
{
    if (drohnen) {
        zeichneZug(Ziel, {{14.8, 0.867}, {7, 0.425}, {7.75, 0.29}, {1.7, 0}}, Schwarz);
        zeichneZug(Ziel, {{0, 0.02}, {6.3, 0.378}, {8.5, 0.325}, {17, 0.725}}, Schwarz);
    } else {
        zeichneZug(Ziel, {{16, 0.867}, {7.95, 0.425}, {8.55, 0.284}, {2.3, 0}}, Schwarz);
        zeichneZug(Ziel, {{0, 0}, {7, 0.375}, {9.6, 0.33}, {17, 0.67}}, Schwarz);
    }
}

// The user's six lines: the band lines A and B cut at the HI limit xu and the DV limit yu.
void zeichneBenutzerlinien(Zeichenziel& Ziel, const Korrelationsgrenzen& g)
{
    // Band line A runs through the first two fixed points and band line B through the next two.
    // For example, for drones A runs from (0, 0.02) to (14.8, 0.867). aXu and bXu are the heights
    // of A and B at x = xu. aYu and bYu are where A and B reach y = yu. s[4] joins A and B at xu,
    // and s[5] joins them at yu. Example for drones with xu 7: aXu = 0.845·7/14.8 + 0.02 ≈ 0.42.
    const double xu = g.xu, yu = g.yu;
    Strecke s[6];
    if (g.drohnen) {
        const double aXu = 0.845 * xu / 14.8 + 0.02, bXu = 0.725 * (xu - 1.7) / 15.3;
        const double aYu = 14.8 * (yu - 0.02) / 0.845, bYu = 1.7 + 15.3 * yu / 0.725;
        s[0] = {xu, aXu, 14.8, 0.867};
        s[1] = {0, 0.02, aYu, yu};
        s[2] = {1.7, 0, xu, bXu};
        s[3] = {bYu, yu, 17, 0.725};
        s[4] = {xu, aXu, xu, bXu};
        s[5] = {aYu, yu, bYu, yu};
    } else {
        const double aXu = 0.867 * xu / 16, bXu = 0.67 * (xu - 2.3) / (17.2 - 2.3);
        const double aYu = 16 * yu / 0.867, bYu = 2.3 + 14.9 * yu / 0.67;
        s[0] = {xu, aXu, 16, 0.867};
        s[1] = {0, 0, aYu, yu};
        s[2] = {2.3, 0, xu, bXu};
        s[3] = {bYu, yu, 17, 0.67};
        s[4] = {xu, aXu, xu, bXu};
        s[5] = {aYu, yu, bYu, yu};
    }
    for (const Strecke& l : s)
        Ziel.Line(l.x1, l.y1, l.x2, l.y2, Blau);
}
}  // namespace

void ZeichneKorrelation(Zeichenziel& Ziel, bool Bildschirm)
{
    if (Naht::ersetzt("ZeichneKorrelation", {Bildschirm}))
        return;
    ZeichneKorrelation(Ziel, Bildschirm, Umgebung::aktuelle(Ziel));
}

void ZeichneKorrelation(Zeichenziel& Ziel, bool Bildschirm, const Umgebung& u)
{
    const MassstabImDruck druck(Bildschirm);
    if (Bildschirm) {
        // The window runs from x -2 to 19, with y 1.01 at the top and -0.14 at the bottom. The
        // screen is cleared only when it can be drawn on.
        Ziel.Scale(-2, 1.01, 19, -0.14);
        if (zeichenbar(Ziel))
            Ziel.Cls();
        // The screen scale. If a print is in progress, the MassstabImDruck above puts the print's
        // value back on return.
        Massstab = 0.8f;
        Ziel.FontName = QStringLiteral("MS Sans Serif");
    }
    const Korrelationsgrenzen g = grenzenAus(u);
    // An undrawable target still runs the point loop below, so ZahlAusserhalb is counted anyway.
    if (zeichenbar(Ziel)) {
        Ziel.DrawStyle = 0;
        setzeBreite(Ziel, u, Drucken() ? 2 : 1);
        Ziel.Line(0, 0.97, 0, 0, Schwarz);
        zeichneDVSkala(Ziel, u);

        setzeBreite(Ziel, u, Drucken() ? 2 : 1);
        Ziel.ForeColor = Schwarz;
        Ziel.DrawStyle = 0;
        zeichneHISkala(Ziel, u);

        setzeBreite(Ziel, u, 2);
        for (int i = 1; i <= 17; ++i)
            Ziel.Line(i, 0.867, i, 0, Gitterfarbe);

        setzeBreite(Ziel, u, 1);
        setzeDruckerbreite(Ziel, u, 2);
        Ziel.Line(1.1, 0, 17, 0.785, Blau);
        if (g.vorgabe)
            zeichneVorgabelinien(Ziel, g.drohnen);
        else
            zeichneBenutzerlinien(Ziel, g);
    }

    // Reset here so that the count covers this diagram's wings only.
    ZahlAusserhalb = 0;
    for (const QString& zeile : u.hidvZeilen) {
        auto p = korrelationsPunkt(zeile, u.woerter.hi, u.woerter.dv);
        if (p)
            ZeichnePunktKorrelation(Ziel, p->y, p->x, u);
    }
}

void ZeichnePunktKorrelation(Zeichenziel& Ziel, float& Y, float& X)
{
    if (Naht::ersetzt("ZeichnePunktKorrelation", {Y, X}))
        return;
    ZeichnePunktKorrelation(Ziel, Y, X, Umgebung::aktuelle(Ziel));
}

void ZeichnePunktKorrelation(Zeichenziel& Ziel, float& Y, float& X, const Umgebung& u)
{
    // Clamps first, so that the inside test, the drawn cross and the caller all see the same
    // values.
    klemmeKorrelation(X, Y);
    const bool innen = korrelationInnen(X, Y, grenzenAus(u));
    // Counted before the drawability check, so the count does not depend on the target.
    if (!innen)
        ++ZahlAusserhalb;
    if (!zeichenbar(Ziel))
        return;
    Ziel.DrawStyle = 0;
    setzeBreite(Ziel, u, 2);
    setzeDruckerbreite(Ziel, u, 4);
    setzeDruckerbreite(Ziel, u, innen ? 4 : 8);
    const long farbe = innen ? Blau : Rot;
    // The cross is 0.016 high and 0.2 wide.
    Ziel.Line(X, Y + 0.008, X, Y - 0.008, farbe);
    Ziel.Line(X - 0.1, Y, X + 0.1, Y, farbe);
}
