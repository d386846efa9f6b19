/*
 * Draws the diagram of cubital-index class against discoidal shift. It draws grey grid columns at
 * the labelled CI classes, then the two axes with their CI values and shift labels. Next come the
 * user's CI and DV limit lines, and finally one cross per wing whose HI/DV row has a matching CI
 * row. The overload without an Umgebung first lets Naht take over the call, then gathers an
 * Umgebung from the program. The second overload does the drawing, and it returns at once when the
 * target cannot be drawn on.
 */
#include "charts/Kurven.h"

#include "charts/Kurvenrechnung.h"
#include "charts/Zeichenhilfe.h"
#include "main/Fluegelrechnung.h"
#include "platform/Naht.h"
#include "platform/Zeichenziel.h"

using namespace Diagramme;

namespace {

// Shift labels in drawing order, each with its grid line (none for "-4": the x axis).
struct DVMarke {
    const char* text;
    double textY;
    double linieY;  // < 0: no line
};
// Each label sits 0.03 above its grid line: for example "-3" has its line at 0.125 and its text at
// 0.155. "-4" comes last and has no line.
const DVMarke DVMarken[] = {{"+4", 1.03, 1},     {"-3", 0.155, 0.125}, {"-2", 0.28, 0.25},
                            {"-1", 0.405, 0.375}, {" 0", 0.53, 0.5},    {"+1", 0.655, 0.625},
                            {"+2", 0.78, 0.75},   {"+3", 0.905, 0.875}, {"-4", 0.03, -1}};

// Paired by index with CIWerte: class x 5 gets the label "1.0" and x 29 gets "9.0". Both arrays
// have six entries, to match the loop below.
const double CIStriche[] = {5, 10, 15, 20, 25, 29};
const char* const CIWerte[] = {"1.0", "1.4", "2.0", "3.0", "5.0", "9.0"};

void zeichneAchsen(Zeichenziel& Ziel, const Umgebung& u)
{
    Ziel.Line(0, 0, 30.5, 0, Schwarz);
    Ziel.Line(0, 1, 0, -0.03, Schwarz);
    Ziel.CurrentX = -0.5;  // the current point is still at the end of the y axis
    Ziel.Print(QStringLiteral("0.7"));
    for (int i = 0; i < 6; ++i) {
        Ziel.Line(CIStriche[i], 0, CIStriche[i], -0.03, Schwarz);
        Ziel.CurrentX = CIStriche[i] - 0.5;
        Ziel.Print(QLatin1String(CIWerte[i]));
    }
    // The CI title goes past the axis end at 30.5.
    druckeBei(Ziel, 30.8, -0.03, u.texte.ci);

    for (const DVMarke& m : DVMarken) {
        druckeBei(Ziel, -1.4, m.textY, QLatin1String(m.text));
        // A negative linieY skips the line, because the x axis at y 0 already marks "-4".
        if (m.linieY >= 0)
            Ziel.Line(0, m.linieY, 29, m.linieY, Gitterfarbe);
    }
    druckeBei(Ziel, -1.4, 1.12, u.texte.dv);
}
}  // namespace

void ZeichneCIDV(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ZeichneCIDV"))
        return;
    ZeichneCIDV(Ziel, Umgebung::aktuelle(Ziel));
}

void ZeichneCIDV(Zeichenziel& Ziel, const Umgebung& u)
{
    if (!zeichenbar(Ziel))
        return;
    Ziel.FontSize = 8 * Massstab;
    Ziel.FontBold = false;
    Ziel.ForeColor = Schwarz;
    Ziel.DrawStyle = 0;

    // The grid is drawn first, so the axes and limit lines drawn later lie on top of it.
    setzeBreite(Ziel, u, 2);
    for (double x : CIStriche)
        Ziel.Line(x, 1, x, 0, Gitterfarbe);

    setzeBreite(Ziel, u, Drucken() ? 2 : 1);
    Ziel.ForeColor = Schwarz;
    Ziel.DrawStyle = 0;
    zeichneAchsen(Ziel, u);

    // k picks the drones' settings linien[3..5] instead of the workers' linien[0..2]. k is the CI
    // field and k + 2 is the DV field.
    const int k = u.drohnen ? 3 : 0;
    const float grenzeY = Kurvenrechnung::grenzeDV(u.opt.linien[k + 2]);
    const float grenzeX = Kurvenrechnung::grenzeCI(u.opt.linien[k]);
    Ziel.Line(0, grenzeY, 29, grenzeY, Schwarz);
    Ziel.Line(grenzeX, 0, grenzeX, 1, Schwarz);

    for (const QString& hidv : u.hidvZeilen) {
        const int ci = Fluegelrechnung::partnerzeile(hidv, u.ciZeilen);
        // A negative index means there is no CI row for this wing, so it gets no cross.
        if (ci < 0)
            continue;
        const auto p = Kurvenrechnung::cidvPunkt(u.ciZeilen[ci], hidv, u.woerter.klasse, u.woerter.dv);
        if (!p)
            continue;
        Ziel.DrawStyle = 0;
        const bool innen = Kurvenrechnung::cidvInnen(p->x, p->y, grenzeX, grenzeY, u.opt.dv);
        setzeBreite(Ziel, u, 2);
        // Sets the printer object's width (4 inside, 8 outside). A screen target keeps the width 2
        // set just above.
        setzeDruckerbreite(Ziel, u, innen ? 4 : 8);
        const long farbe = innen ? Blau : Rot;
        // The cross has a horizontal arm 0.4 class wide and a vertical arm 0.04 high.
        Ziel.Line(p->x + 0.2, p->y, p->x - 0.2, p->y, farbe);
        Ziel.Line(p->x, p->y - 0.02, p->x, p->y + 0.02, farbe);
    }
}
