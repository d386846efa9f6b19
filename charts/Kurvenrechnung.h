#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// What the charts compute from the wing lists and the settings, apart from any drawing target:
// reading the list lines, the class counts and means of the two curves, the boundary positions,
// the coordinates of the correlation and CI x DV diagrams and which wings lie inside the race
// area. The main window's hover tests use the same coordinates.
namespace Kurvenrechnung {

// ---- reading list lines ----------------------------------------------------------------------

// Position just after the first occurrence of wort in zeile; -1 when the word is empty or absent
// (an empty word matches nothing).
qsizetype nachWort(const QString& zeile, const QString& wort);
// The whole class after the first occurrence of the class word: leading number of that text
// (blanks skipped, "." the only decimal point, reading stops at the first other character), cut
// to its integer part; 0 when the word is missing or no number follows. Not range-checked:
// callers take only the classes they count.
double ganzeKlasse(const QString& zeile, const QString& klassenwort);
// The number in the text between the first occurrence of wort1 and the next occurrence of wort2
// after it (blanks around ignored, "." or ","); nullopt when a word is missing or the text is
// not a number.
std::optional<double> zahlZwischen(const QString& zeile, const QString& wort1, const QString& wort2);
// The number in the n characters after the first occurrence of wort (fewer at the end of the
// line); a trailing separator is taken ("+10," reads 10). nullopt when the word is missing or
// the text is not a number.
std::optional<double> zahlNach(const QString& zeile, const QString& wort, int n);

// ---- the curves ------------------------------------------------------------------------------

struct Kurvenwerte {
    QVector<int> anzahl;   // class counts, indexed by class (0..30 CI, 0..37 HI)
    int groessteAnzahl = 0; // the largest count of the drawn classes (0 when none)
    int maxAnzahl = 1;      // the count axis: the largest count, at least 1
    bool hatMittel = false; // a mean exists (some index read, mean not 0)
    double mittel = 0, kleinster = 0, groesster = 0;
};

// The cubital-index curve of CIZeile lines: classes 1 to 30 counted and drawn; the mean over
// every line whose index (between wortCI & "=" and the class word) reads.
Kurvenwerte ciKurve(const QStringList& zeilen, const QString& klassenwort, const QString& wortCI);
// The Hantel-index curve of HIDVZeile lines: classes 1 to 37 counted, 7 to 37 drawn and searched
// for the largest count; the mean over every line with a readable index after wortHI & "=".
Kurvenwerte hiKurve(const QStringList& zeilen, const QString& klassenwort, const QString& wortHI);

// "2.35 (1.8-3.1)" in the locale's notation: the mean with two decimals, the range with one.
QString mittelwertText(double mittel, double kleinster, double groesster);

// Whether the mean misses the race's mean rule: rule index 0 (mean must lie above the limit)
// misses when mean < limit, index 1 (below) when mean > limit, compared in single precision;
// any other index misses nothing. A limit text that is not a number misses with index 0 or 1.
bool mittelVerfehlt(double mittel, int regel, const QString& grenzeText);

// x of the cubital-index boundary line in the class coordinates (50 (v - 1) / (1.666 (v + 1)) + 5);
// a text that is not a number (or a value the formula cannot take) gives -1.
float grenzeCI(const QString& wertText);
// x of the Hantel-index boundary line (50 (v - 1) / (0.666 (v + 1)) + 18); -7 when not a number.
float grenzeHI(const QString& wertText);

// The two outlines of a curve, as vertices in chart coordinates (first to last, joined by
// lines). ci: x from 0 over classes 1 to 30; hi: x = class - 7 over classes 7 to 37.
struct Punkt {
    double x, y;
};
QVector<Punkt> ciUmriss(const Kurvenwerte& w, bool stufen);
QVector<Punkt> hiUmriss(const Kurvenwerte& w, bool stufen);

// ---- correlation diagram ---------------------------------------------------------------------

// f(t) = (50 + 0.666 (t - 25)) / (50 - 0.666 (t - 25)) - 0.55 with t = 2 DS + 22.
double kurveF(double t);
// Diagram coordinates of a wing: x = (HI - 0.5) * 20, y = f(2 DS + 22), in single precision.
float korrelationX(float hi);
float korrelationY(float dv);

// The race area: the band between A (upper) and B (lower), cut by C and D (predefined lines) or
// by x = xu and y = yu (the user's lines). dvIndex is the selected index of the DV side box:
// 1 takes below and left of the cuts, any other index above and right.
struct Korrelationsgrenzen {
    bool drohnen = false;
    bool vorgabe = true;  // predefined lines
    int dvIndex = -1;
    float xu = 0, yu = 0; // the user's cuts
};
// The user's cuts from the limit texts: xu = (HI - 0.5) * 20 (0 when not a number) and
// yu = f(2 DS + 22) (f(0) when not a number).
void setzeBenutzergrenzen(Korrelationsgrenzen& g, const QString& hiText, const QString& dvText);
// Test lines A to D at x, in single precision.
float linieA(float x, bool drohnen);
float linieB(float x, bool drohnen);
float linieC(float x, bool drohnen);
float linieD(float x, bool drohnen);
// Clamps x to 0..17 and y to 0..0.867 (in place).
void klemmeKorrelation(float& x, float& y);
// Inside the race area (every comparison strict: a point on a line is outside).
bool korrelationInnen(float x, float y, const Korrelationsgrenzen& g);

// One wing of the correlation diagram read from its HIDVZeile: HI the 5 characters after
// wortHI & "=", DV the 4 after wortDV & "="; nullopt when the line has no shift or a value does
// not read.
struct Fluegelpunkt {
    float x, y;
};
std::optional<Fluegelpunkt> korrelationsPunkt(const QString& hidvZeile, const QString& wortHI, const QString& wortDV);
// The number of wings outside the area (after clamping), as the diagram counts them.
int zahlAusserhalb(const QStringList& hidvZeilen, const QString& wortHI, const QString& wortDV,
                   const Korrelationsgrenzen& g);

// ---- cubital-index class x discoidal-shift diagram -------------------------------------------

// y of a shift: (DS + 4) / 8 with DS clamped to -4..4.
float cidvY(float dv);
// y of the shift boundary line: w / 8 + 0.5; 0 when the text is not a number.
float grenzeDV(const QString& wertText);
// One wing: its CIZeile and the HIDVZeile of the same wing number. x = class - 1 (the 5 characters after the class word in the
// CIZeile), y from the 4 characters after wortDV & "=" in the HIDVZeile; nullopt when the wing
// has no shift or its class does not read.
std::optional<Fluegelpunkt> cidvPunkt(const QString& ciZeile, const QString& hidvZeile, const QString& klassenwort,
                                      const QString& wortDV);
// In the accepted corner: index 1 below the shift line and left of the CI line, any other index
// above and right; strict.
bool cidvInnen(float x, float y, float grenzeX, float grenzeY, int dvIndex);
}
