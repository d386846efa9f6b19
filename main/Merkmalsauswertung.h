#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class HG;
class QLineEdit;

// Body characteristics turned into percentage shares, and the stored forms of what was entered.
// Everything in namespace Merkmale is plain computation, usable without a window.
namespace Merkmale {

// Count boxes in the order of the count form.
constexpr int BoxenArbeiterinnen = 10;  // O, E, 1R, 2R, k, m, l, F, ff, f
constexpr int BoxenDrohnen = 8;         // O, I, 1R, 2R, gr, ge, br, sch

struct Eingabe {
    bool drohnen = false;
    bool listenModus = true;       // bee by bee (else counts per class)
    bool ohneHaarlaenge = false;   // operating mode 2: the workers' hair length is not examined
    QStringList zeilen;            // list mode: one Bienenzeile per bee
    QStringList boxen;             // count mode: the box texts in the order of the count form
};

struct Ergebnis {
    int anzahlBienen = 0;
    QString panzer;                // result text of the tergite colour
    QString haar;                  // hair length (workers) or hair colour (drones)
    QString filz;                  // tomentum (workers)
    bool filzSchreiben = true;     // false for drones: their tomentum box keeps its text
    QString merkmalText;           // the stored form
    bool warnung = false;          // count mode: the totals of the characteristics differ
};

// One evaluation: counts per class, the number of bees, the three result texts, the stored form
// and whether the totals warning is due.
Ergebnis Auswerten(const Eingabe& eingabe);

// Share of anzahl in bienen as a whole percentage, halves rounded up (12.5 -> 13); 0 for no bees.
int Anteil(int anzahl, int bienen);
// "O=13%  E=25%  1R=38%  2R=25%": labels and counts side by side; empty when bienen is 0.
QString Prozentzeile(const QStringList& labels, const QList<int>& zaehler, int bienen);

// A count box read as a number: "." and "," as decimal point, halves to even; anything that is
// no number or lies outside -32768..32767 counts 0.
int Zaehlwert(const QString& box);
// The stored field of a count box: empty for an empty box, else its count in plain digits.
QString Zaehlfeld(const QString& box);
// Count form: every box's field followed by ";".
QString Zaehlform(const QStringList& boxen);

// The short list form: "L", then per line "#", the running number "000", ";", characters 7, 10
// and 14 of the line, "; ". An empty list gives "L".
QString Listenform(const QStringList& zeilen);

// The stored form of a list entered bee by bee. It keeps every line exactly as it stands:
// "B", then per line "#" and the line (a "%" or "#" inside a line written as "%25", "%23").
// An empty list is stored as "L" alone, which loses nothing.
QString Bienenform(const QStringList& zeilen);
// The bee lines of a stored text in the bee form ("B...") or the short list form ("L...", whose
// lines come back with one character per characteristic and without records numbered 000);
// nullopt for the count form and the results form.
std::optional<QStringList> BienenzeilenAusMerkmal(const QString& merkmal);

// The Bienenzeile of one bee, from the elements chosen in the option groups: workers tergite
// 0..3 (O, E, 1R, 2R), hair length 0..2 (k, m, l), tomentum 0..2 (F, ff, f); drones tergite
// 0, 2, 3, 4 (O, I, 1R, 2R), hair colour 0..3 (gr, ge, br, sch; filz is ignored). Without hair
// length the workers' hair character is "-".
QString Bienenzeile(int laufendeNummer, bool drohnen, bool ohneHaarlaenge, int panzer, int haar, int filz);
// The running number for the next bee: the value of the last line's first three characters + 1;
// 1 for an empty list.
int NaechsteLaufendeNummer(const QStringList& zeilen);
}

// Evaluates the body characteristics in the main window: sets AnzahlBienen and MerkmalText and
// writes the result texts; shows the totals warning when the counts of the characteristics
// differ. Touches neither Geaendert nor the hint line.
void MerkmaleAuswerten();
// The count boxes of a caste in the order of the count form.
QList<QLineEdit*> Zaehlboxen(const HG& hg, bool drohnen);
