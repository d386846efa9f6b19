#pragma once
#include <QString>
#include <optional>
#include <type_traits>

// Every number the program formats or parses goes through here.
//  - Conversion to a whole number rounds halves to even (CInt): 2.5 -> 2, 3.5 -> 4.
//  - Fixed-decimal formatting rounds halves away from zero on the decimal value
//    (2.125 -> "2.13", 1.005 -> "1.01", -0.05 -> "-0.1"); doubles are taken at 15 significant
//    digits, as the old runtime printed them; floats at their own shortest form, the text that
//    reads back as the same float (13.349998f -> "13.349998" -> "13.3" at one place).
//  - Decimals carry the locale's decimal separator (QLocale()), never a group separator.
//  - Parsers take "." and "," as the decimal separator and refuse nan, inf and junk.
namespace Zahlen {

// Whole number, halves to even.
long long ganz(double wert);
// 16-bit whole number as the old runtime's CInt: halves to even; nullopt when out of range.
std::optional<int> ganz16(double wert);

// Fixed decimals with the locale separator: format(2.125, 2) == "2.13" (German: "2,13").
// A value that rounds to zero has no minus sign. nan and inf give an empty text.
QString format(double wert, int dezimalen);
QString format(float wert, int dezimalen);
// The "+0.0;-0.0" form: the sign follows the value before rounding (-0.04 -> "-0.0"); zero is "+0.0".
QString formatVorzeichen(double wert, int dezimalen);
QString formatVorzeichen(float wert, int dezimalen);
// Whole numbers (which would be ambiguous between the two overloads above).
template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
QString format(T wert, int dezimalen) { return format(static_cast<double>(wert), dezimalen); }
template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
QString formatVorzeichen(T wert, int dezimalen) { return formatVorzeichen(static_cast<double>(wert), dezimalen); }
// Whole number padded with zeros to the given width ("000"): nullen(7, 3) == "007", nullen(-7, 3) == "-007".
QString nullen(long long wert, int stellen);

// Parses a decimal typed or stored with "." or "," (blanks around are allowed); nullopt for
// junk, an empty text, nan and inf.
std::optional<double> lies(const QString& text);

// The old runtime's Val: the leading number of a text (blanks, tabs and line ends skipped
// anywhere in it: Val(" 1 2") == 12; an optional sign; "." as decimal point; no exponent, no
// "&H"); stops at the first character that does not fit; 0 when there is none (or it is out of
// range). Val("9a") == 9.
double val(const QString& text);
// The number val reads, as plain decimal digits however long ("0012" -> "12", "7.50" -> "7.5",
// "12345678901234567" stays, "" -> "0"): nothing rounded, no exponent.
QString valZiffern(const QString& text);
// Like val, but with "." and "," both taken as the decimal point (a locale-written number).
double valLokal(const QString& text);
// The decimal separator of the current locale.
QChar dezimalzeichen();

// Twips and pixels at a logical dpi: px = round(twips * dpi / 1440), halves to even.
int twipsZuPixel(double twips, double dpi = 96.0);
double pixelZuTwips(double pixel, double dpi = 96.0);
}
