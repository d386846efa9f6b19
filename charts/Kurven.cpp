/*
 * Draws the two curve panels of the main window: the cubital-index and Hantel-index frequency
 * curves. Each curve has a class axis, a value scale, a count axis, grid columns, the user's limit
 * line, a red outline and a mean text. Each curve function first computes its Kurvenwerte and
 * stores MaxAnzahl, so that ZeichneAchseAnzahl scales its lines to that curve, and only then
 * draws, if the target can be drawn on. The CI curve sets JWert even when nothing is drawn.
 * KurvenZeichnen prepares both panels. The second panel shows the HI curve or the CI-DV diagram,
 * depending on Einstellungen::CIundDV.
 */
#include "charts/Kurven.h"

#include "charts/Kurvenrechnung.h"
#include "charts/Zeichenhilfe.h"
#include "main/HG.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenziel.h"
#include "settings/Einstellungen.h"

#include <QLabel>

using namespace Diagramme;

namespace {

const QString Bildschirmschrift = QStringLiteral("MS Sans Serif");

// A value label under the class axis: a tick from (x, y0) down to (x, y1) (none when x is not
// given), then the label with its left edge at the given position.
struct Wertmarke {
    // The marks use -1000 for the first value, which sits at the axis origin.
    double strichX;     // < -100: no tick
    double textX;
    const char* text;
};

void zeichneWertskala(Zeichenziel& Ziel, const Wertmarke* marken, int anzahl, double oben, double unten)
{
    for (int i = 0; i < anzahl; ++i) {
        const Wertmarke& m = marken[i];
        // After Line, the current point is (strichX, unten), so the label prints at that height. A
        // mark without a tick sets CurrentY to unten itself, so all labels share one baseline.
        if (m.strichX > -100)
            Ziel.Line(m.strichX, oben, m.strichX, unten, Schwarz);
        else
            Ziel.CurrentY = unten;
        // Labels start 0.5 left of their tick, for example tick 5 with text at 4.5.
        Ziel.CurrentX = m.textX;
        Ziel.Print(QLatin1String(m.text));
    }
}

// Numbers centred under the middle of every second class (labels first + 2k at x 0.5 + 2k).
void zeichneKlassennummern(Zeichenziel& Ziel, int letztesI, int versatz)
{
    for (int i = 1; i <= letztesI; i += 2) {
        // For CI (versatz 0) the labels run 1, 3 … 29. For HI (versatz 6) they run 7, 9 … 37.
        const QString zahl = QString::number(i + versatz);
        Ziel.CurrentY = -0.008;
        Ziel.CurrentX = (i - 0.5) - Ziel.TextWidth(zahl) / 2;
        Ziel.Print(zahl);
    }
}

void zeichneUmriss(Zeichenziel& Ziel, const QVector<Kurvenrechnung::Punkt>& punkte)
{
    // An outline with fewer than two points draws nothing.
    if (punkte.size() < 2)
        return;
    Ziel.Line(punkte[0].x, punkte[0].y, punkte[1].x, punkte[1].y, Rot);
    for (int i = 2; i < punkte.size(); ++i)
        Ziel.LineTo(punkte[i].x, punkte[i].y, Rot);
}

// The curve's line widths: the target's (printing, else 2), then the printer object's 6.
void kurvenbreite(Zeichenziel& Ziel, const Umgebung& u, int beimDrucken)
{
    // beimDrucken is 4 for the CI curve and 3 for the HI curve.
    setzeBreite(Ziel, u, Drucken() ? beimDrucken : 2);
    setzeDruckerbreite(Ziel, u, 6);
    Ziel.DrawStyle = 0;
}

void achsenstil(Zeichenziel& Ziel, const Umgebung& u)
{
    setzeBreite(Ziel, u, Drucken() ? 2 : 1);
    Ziel.ForeColor = Schwarz;
    Ziel.DrawStyle = 0;
}

// Mean text of the cubital-index curve: label " = ", the mean (bold when it misses the race's
// rule), then the range, on one line at x 12, one text line below the top.
void zeichneCIMittel(Zeichenziel& Ziel, const Umgebung& u, const Kurvenrechnung::Kurvenwerte& w)
{
    Ziel.FontSize = 10 * Massstab;
    // The text starts two text lines below the top of the chart.
    Ziel.CurrentY = 1 - 2 * Ziel.TextHeight();
    Ziel.CurrentX = 12;
    Ziel.Print(u.texte.mittelwert + QStringLiteral(" = "), true);
    // For drones, the mean rule is read from ciMittel[1] and ciVal[1].
    const int k = u.drohnen ? 1 : 0;
    if (u.opt.beurteilung && Kurvenrechnung::mittelVerfehlt(w.mittel, u.opt.ciMittel[k], u.opt.ciVal[k]))
        Ziel.FontBold = true;
    Ziel.Print(Zahlen::format(w.mittel, 2), true);
    // Bold is reset so that the range and any later text print normally.
    Ziel.FontBold = false;
    Ziel.Print(QStringLiteral(" (") + Zahlen::format(w.kleinster, 1) + QLatin1Char('-') + Zahlen::format(w.groesster, 1)
               + QLatin1Char(')'));
}
}  // namespace

// ---- cubital-index curve ---------------------------------------------------------------------

void ZeichneKurveCI(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ZeichneKurveCI"))
        return;
    ZeichneKurveCI(Ziel, Umgebung::aktuelle(Ziel));
}

void ZeichneKurveCI(Zeichenziel& Ziel, const Umgebung& u)
{
    const Kurvenrechnung::Kurvenwerte w = Kurvenrechnung::ciKurve(u.ciZeilen, u.woerter.klasse, u.woerter.ci);
    // Stored before the axes are drawn, because ZeichneAchseAnzahl reads MaxAnzahl.
    MaxAnzahl = w.maxAnzahl;
    if (zeichenbar(Ziel)) {
        Ziel.FontSize = 8 * Massstab;
        Ziel.FontBold = false;
        ZeichneAchseCI(Ziel, u);
        ZeichneAchseAnzahl(Ziel, 30, u);
        // When every class is empty, there is no outline.
        if (w.groessteAnzahl > 0) {
            kurvenbreite(Ziel, u, 4);
            zeichneUmriss(Ziel, Kurvenrechnung::ciUmriss(w, u.opt.stufen));
        }
        if (w.hatMittel)
            zeichneCIMittel(Ziel, u, w);
    }
    // An examination without a mean leaves no mean of an earlier one for the record.
    JWert = w.hatMittel ? Kurvenrechnung::mittelwertText(w.mittel, w.kleinster, w.groesster) : QString();
}

void ZeichneAchseCI(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ZeichneAchseCI"))
        return;
    ZeichneAchseCI(Ziel, Umgebung::aktuelle(Ziel));
}

void ZeichneAchseCI(Zeichenziel& Ziel, const Umgebung& u)
{
    achsenstil(Ziel, u);
    Ziel.Line(0, 0, 30.5, 0, Schwarz);
    zeichneKlassennummern(Ziel, 29, 0);
    druckeBei(Ziel, 30.8, -0.01, u.texte.klasse);

    Ziel.Line(0, -0.1, 30.5, -0.1, Schwarz);
    static const Wertmarke marken[] = {{-1000, -0.5, "0.7"}, {5, 4.5, "1.0"},   {10, 9.5, "1.4"}, {15, 14.5, "2.0"},
                                       {20, 19.5, "3.0"},    {25, 24.5, "5.0"}, {29, 28.5, "9.0"}};
    zeichneWertskala(Ziel, marken, 7, -0.1, -0.13);
    druckeBei(Ziel, 30.8, -0.13, u.texte.ci);

    setzeBreite(Ziel, u, 2);
    // Grid lines at each of the 30 class boundaries.
    for (int i = 1; i <= 30; ++i)
        Ziel.Line(i, 0, i, 1, Gitterfarbe);

    // The CI limit comes from linien[0], or from linien[3] for drones.
    const float x = Kurvenrechnung::grenzeCI(u.opt.linien[u.drohnen ? 3 : 0]);
    setzeBreite(Ziel, u, 1);
    Ziel.Line(x, 0, x, 1, Schwarz);
}

void ZeichneAchseAnzahl(Zeichenziel& Ziel, int Laenge)
{
    if (Naht::ersetzt("ZeichneAchseAnzahl", {Laenge}))
        return;
    ZeichneAchseAnzahl(Ziel, Laenge, Umgebung::aktuelle(Ziel));
}

void ZeichneAchseAnzahl(Zeichenziel& Ziel, int Laenge, const Umgebung& u)
{
    // The minimum of 1 keeps the divisions below away from zero. Example with MaxAnzahl 12: grey
    // lines every 1/12, and blue labelled lines at 0, 5 and 10; 12 is labelled at the top.
    const int m = std::max(1, MaxAnzahl);
    achsenstil(Ziel, u);
    Ziel.Line(0, 1, 0, -0.12, Schwarz);
    for (int i = 1; i <= m; ++i)
        Ziel.Line(0, double(i) / m, Laenge, double(i) / m, Gitterfarbe);
    for (int i = 0; i <= m; i += 5) {
        const double y = double(i) / m;
        Ziel.Line(0, y, Laenge, y, Blau);
        // When m is a multiple of 5, the top line is blue but its label comes from the print after
        // the loop, placed slightly lower.
        if (i == m)
            continue;
        const QString zahl = QString::number(i);
        druckeBei(Ziel, -Ziel.TextWidth(zahl) - 0.5, y - Ziel.TextHeight(zahl) / 2, zahl);
    }
    const QString groesste = QString::number(m);
    druckeBei(Ziel, -Ziel.TextWidth(groesste) - 0.5, 1 - 0.7 * Ziel.TextHeight(groesste), groesste);
    druckeBei(Ziel, -1.5, 1 - 2 * Ziel.TextHeight(), u.texte.bienenJeKlasse);
}

// ---- Hantel-index curve ----------------------------------------------------------------------

void ZeichneKurveHI(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ZeichneKurveHI"))
        return;
    ZeichneKurveHI(Ziel, Umgebung::aktuelle(Ziel));
}

void ZeichneKurveHI(Zeichenziel& Ziel, const Umgebung& u)
{
    // The HI curve reads the HI/DV rows, not the CI rows.
    const Kurvenrechnung::Kurvenwerte w = Kurvenrechnung::hiKurve(u.hidvZeilen, u.woerter.klasse, u.woerter.hi);
    MaxAnzahl = w.maxAnzahl;
    if (!zeichenbar(Ziel))
        return;
    Ziel.FontSize = 8 * Massstab;
    Ziel.FontBold = false;
    ZeichneAchseHI(Ziel, u);
    ZeichneAchseAnzahl(Ziel, 31, u);
    if (w.groessteAnzahl > 0) {
        kurvenbreite(Ziel, u, 3);
        zeichneUmriss(Ziel, Kurvenrechnung::hiUmriss(w, u.opt.stufen));
    }
    if (!w.hatMittel)
        return;
    Ziel.FontSize = 10 * Massstab;
    const QString text = u.texte.mittelwert + QStringLiteral(" = ")
                         + Kurvenrechnung::mittelwertText(w.mittel, w.kleinster, w.groesster);
    druckeBei(Ziel, 12, 1 - 2 * Ziel.TextHeight(text), text);
}

void ZeichneAchseHI(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ZeichneAchseHI"))
        return;
    ZeichneAchseHI(Ziel, Umgebung::aktuelle(Ziel));
}

void ZeichneAchseHI(Zeichenziel& Ziel, const Umgebung& u)
{
    achsenstil(Ziel, u);
    Ziel.Line(0, 0, 31.5, 0, Schwarz);
    zeichneKlassennummern(Ziel, 31, 6);
    druckeBei(Ziel, 32, -0.01, u.texte.klasse);

    Ziel.Line(0, -0.1, 31.5, -0.1, Schwarz);
    static const Wertmarke marken[] = {{-1000, -0.5, "0.61"}, {6.2, 5.7, "0.73"},   {12.4, 11.9, "0.86"},
                                       {18.6, 18.1, "1.02"},  {24.8, 24.3, "1.21"}, {31, 30.5, "1.42"}};
    zeichneWertskala(Ziel, marken, 6, -0.1, -0.13);
    // At 32, or a blank's width after the last value where that reaches further (on the record).
    const QString letzter = QLatin1String(marken[5].text);
    // The right edge of "1.42 " measured from 30.5.
    const double nachLetztem = marken[5].textX + Ziel.TextWidth(letzter + QLatin1Char(' '));
    druckeBei(Ziel, std::max(32.0, nachLetztem), -0.13, u.texte.hi);

    setzeBreite(Ziel, u, 2);
    for (int i = 1; i <= 31; ++i)
        Ziel.Line(i, 0, i, 1, Gitterfarbe);

    // The HI limit comes from linien[1], or from linien[4] for drones.
    const float x = Kurvenrechnung::grenzeHI(u.opt.linien[u.drohnen ? 4 : 1]);
    setzeBreite(Ziel, u, 1);
    Ziel.Line(x, 0, x, 1, Schwarz);
}

// ---- the panels of the main window -----------------------------------------------------------

void KurvenZeichnen()
{
    if (Naht::ersetzt("KurvenZeichnen"))
        return;
    // Constructed as a screen drawing, so the print's scale survives if printing is under way.
    const MassstabImDruck druck;
    Massstab = 0.8f;
    HG* hg = HG::Zeiger();
    // Draws nothing if the main window or either panel is missing.
    if (!hg || !hg->Kurve1 || !hg->Kurve2)
        return;

    Bildfeld& k2 = *hg->Kurve2;
    k2.Scale(-3, 1.3, 35, -0.3);
    k2.Cls();
    k2.FontName = Bildschirmschrift;
    // Each panel gets its own Umgebung, because zielIstDrucker depends on the target.
    ZeichneKurveCI(k2, Umgebung::aktuelle(k2));
    if (QLabel* l = hg->lab_Kurven(0))
        l->setText(Texte::sCubitalindex);

    Bildfeld& k1 = *hg->Kurve1;
    k1.Cls();
    k1.FontName = Bildschirmschrift;
    QLabel* titel = hg->lab_Kurven(1);
    if (Einstellungen::CIundDV == 0) {
        if (titel)
            titel->setText(Texte::sHantelindex);
        k1.Scale(-3, 1.3, 35, -0.3);
        ZeichneKurveHI(k1, Umgebung::aktuelle(k1));
    } else {
        if (titel)
            titel->setText(Texte::sCubitalindexUndDiscoidalverschiebung);
        // The CI-DV diagram uses a slightly shorter vertical window than the curves.
        k1.Scale(-3, 1.25, 35, -0.2);
        ZeichneCIDV(k1, Umgebung::aktuelle(k1));
    }
}
