#pragma once
#include <QString>
#include <optional>

// The race limits: the prefix of the race chosen in the main window and the stored forms of the
// limit fields. Plain functions; the loaders and savers (settings/Optionen.h) use them.
namespace Rassenlimits {

// "C-", "M-", "L-", "P-" for the race index 0..3; empty for any other index (no race chosen).
QString praefix(int rassenIndex);

// A decimal typed with "." or "," as a scaled whole number: the digits are shifted by stellen
// places (1 tenths, 2 hundredths, 3 thousandths) and rounded half to even on the decimal text
// ("0.9215" -> 922, "2.25" -> 22). nullopt for junk, an empty text, or a result outside the
// 16-bit range.
std::optional<int> skaliert(const QString& text, int stellen);

// A scaled whole number shown with the locale's decimal separator: stellen 1 as "#.0" (no
// leading zero: 5 -> ".5", -5 -> "-.5"), 2 as "0.00", 3 as "0.000".
QString anzeige(int wert, int stellen);

// A class range as two class numbers of at least two digits joined by "-": the leading digits
// (0 when none), and the digits after the last "-" (the first class when there are none).
// "1-15" -> "01-15", "8-9" -> "08-09", "5" -> "05-05", "15-17" stays.
QString klassenbereich(const QString& text);

// An integer key as a 16-bit value (the profile functions' reading: leading digits, 0 when
// there are none, the default when the key is missing); nullopt when the stored number does not
// fit 16 bits, so that its target stays unchanged.
std::optional<int> zahl16(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei);

// The factory limits of every race, shipped beside the program ("Backup.ini"): what Reset loads,
// and what a stored key that holds no readable limit gives.
QString werksdatei();
}

// The prefix of the race selected in HG.cbo_Rasse ("" with no race selected or no main window).
QString Rassenpraefix();
