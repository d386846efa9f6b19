/*
 * Formats and reads numbers without the C locale. Formatting takes a value's decimal digits in
 * scientific form from to_chars, rounds them as a string in runde, puts in the locale's decimal
 * separator in lokal and then adds the sign. Reading gathers a Val-style leading number
 * (valZeichen) or a strict whole-text number (lies) into plain "-digits.digits" form and converts
 * it with from_chars in alsZahl. Clamping conversions to integers and twips/pixel conversions sit
 * beside them.
 */
#include "Zahlen.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace Zahlen {
namespace {

// A decimal rounded to fixed places, its magnitude as text with "." (no sign).
struct Gerundet {
    bool negativ = false; // false when the rounded value is zero
    std::string betrag;
};

// The decimal digits a value is rounded from, in scientific form "d.dddde+XX" (locale-independent,
// unlike printf): a double at 15 significant digits, as the old runtime printed it; a float at
// its own shortest form, the text that reads back as the same float.
struct Wissenschaftlich {
    char text[64] = {};
};

Wissenschaftlich wissenschaftlich(double betrag)
{
    Wissenschaftlich w;
    // Precision 14 after the point gives 15 significant digits; writing stops one byte short, so
    // the zeroed last byte always ends the text.
    std::to_chars(w.text, w.text + sizeof w.text - 1, betrag, std::chars_format::scientific, 14);
    return w;
}

Wissenschaftlich wissenschaftlich(float betrag)
{
    Wissenschaftlich w;
    std::to_chars(w.text, w.text + sizeof w.text - 1, betrag, std::chars_format::scientific);
    return w;
}

// Rounds a value given by its significant decimal digits to the wanted places, halves away
// from zero, by string arithmetic on those digits.
Gerundet runde(const char* puffer, bool negativ, int dezimalen)
{
    // The value is never negative here (formatiere passes its magnitude), so the first character
    // is the leading digit.
    std::string ziffern(1, puffer[0]);
    const char* p = puffer + 1;
    if (*p == '.')
        ++p;
    while (*p >= '0' && *p <= '9')
        ziffern += *p++;
    // For example, 2.675 comes in as "2.67500000000000e+00": exponent 0, one digit before the
    // point, and with 2 places the digit at index 3 is '5', so "267" rounds up to "268" and gives
    // "2.68". Rounding works on the 15 digits, not on the binary value just below 2.675.
    const int exponent = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;

    int vorKomma = exponent + 1; // digits before the decimal point
    const int behalten = vorKomma + dezimalen;
    // Everything falls below the last kept place. For 0.0004 with 2 places, behalten is -1, so the
    // result is "0.00".
    if (behalten < 0) {
        ziffern.clear();
        vorKomma = -dezimalen;
    } else if (behalten < int(ziffern.size())) {
        const bool aufrunden = ziffern[std::size_t(behalten)] >= '5';
        ziffern.resize(std::size_t(behalten));
        if (aufrunden) {
            // A carry turns trailing 9s into 0. If every digit was 9, a leading 1 adds an integer
            // digit: 9.995 gives "999", then "000", then "1000", and so "10.00". With behalten 0
            // (0.006 at 2 places) the string is empty, so the inserted 1 gives "0.01".
            int i = behalten - 1;
            for (; i >= 0 && ziffern[std::size_t(i)] == '9'; --i)
                ziffern[std::size_t(i)] = '0';
            if (i >= 0) {
                ++ziffern[std::size_t(i)];
            } else {
                ziffern.insert(ziffern.begin(), '1');
                ++vorKomma;
            }
        }
    } else {
        // Fewer digits than places: zeros pad the fraction.
        ziffern.append(std::size_t(behalten) - ziffern.size(), '0');
    }

    Gerundet g;
    std::string ganz, bruch;
    if (vorKomma <= 0) {
        ganz = "0";
        bruch = std::string(std::size_t(-vorKomma), '0') + ziffern;
    } else {
        ganz = ziffern.substr(0, std::size_t(vorKomma));
        bruch = ziffern.substr(std::size_t(vorKomma));
    }
    const std::size_t erste = ganz.find_first_not_of('0');
    ganz = erste == std::string::npos ? "0" : ganz.substr(erste);
    g.betrag = dezimalen > 0 ? ganz + '.' + bruch : ganz;
    // A value that rounds to zero loses its sign, so -0.001 at 2 places prints "0.00".
    g.negativ = negativ && ziffern.find_first_not_of('0') != std::string::npos;
    return g;
}

int gueltigeDezimalen(int dezimalen)
{
    // Places are clamped to 0..30.
    return dezimalen < 0 ? 0 : (dezimalen > 30 ? 30 : dezimalen);
}

QString lokal(const std::string& betrag)
{
    QString text = QString::fromLatin1(betrag.data(), qsizetype(betrag.size()));
    const QChar punkt = dezimalzeichen();
    if (punkt != u'.')
        text.replace(u'.', punkt);
    return text;
}

template <typename Zahl>
QString formatiere(Zahl wert, int dezimalen, bool vorzeichenImmer)
{
    // NaN and infinities give an empty string.
    if (!std::isfinite(wert))
        return QString();
    const Gerundet g =
        runde(wissenschaftlich(std::fabs(wert)).text, std::signbit(wert), gueltigeDezimalen(dezimalen));
    const QString betrag = lokal(g.betrag);
    if (g.negativ)
        return u'-' + betrag;
    return vorzeichenImmer ? u'+' + betrag : betrag;
}

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool istValBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Digits with an optional "-" and one "."; nullopt when out of range. Independent of the C
// locale (which the application sets from the environment).
std::optional<double> alsZahl(std::string text)
{
    // The sign is taken off before conversion and put back afterwards. A leading "." gets a 0 in
    // front, and a trailing "." is dropped.
    const bool negativ = !text.empty() && text[0] == '-';
    if (negativ)
        text.erase(0, 1);
    if (!text.empty() && text[0] == '.')
        text.insert(0, 1, '0');
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    double d = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), d);
    // The whole text must be consumed. Overflow (from_chars' out-of-range error) and non-finite
    // results give nullopt.
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(d))
        return std::nullopt;
    return negativ ? -d : d;
}

// Val's leading number as it reads it: blanks anywhere in it skipped; sign, digits, one decimal
// point. Empty when it holds no digit.
std::string valZeichen(const QString& text, bool kommaAuch)
{
    std::string zahl;
    bool ziffernGesehen = false;
    bool punktGesehen = false;
    bool vorzeichenErlaubt = true;
    // Blanks are skipped even inside the number, so " - 1 2.5x" reads as "-12.5". A sign counts
    // only before any other character. A second point or any other character ends the number, so
    // "1.2.3" gives "1.2".
    for (const QChar c : text) {
        if (istValBlank(c))
            continue;
        if (vorzeichenErlaubt && (c == u'+' || c == u'-')) {
            if (c == u'-')
                zahl += '-';
            vorzeichenErlaubt = false;
            continue;
        }
        vorzeichenErlaubt = false;
        if (istZiffer(c)) {
            zahl += char(c.unicode());
            ziffernGesehen = true;
        } else if (!punktGesehen && (c == u'.' || (kommaAuch && c == u','))) {
            zahl += '.';
            punktGesehen = true;
        } else {
            break;
        }
    }
    // A lone sign or point has no digit and gives empty, which valMit turns into 0.
    return ziffernGesehen ? zahl : std::string();
}

double valMit(const QString& text, bool kommaAuch)
{
    const std::string zahl = valZeichen(text, kommaAuch);
    // Both an empty number and an out-of-range one give 0.
    return zahl.empty() ? 0.0 : alsZahl(zahl).value_or(0.0);
}
}

long long ganz(double wert)
{
    if (std::isnan(wert))
        return 0;
    // nearbyint uses the current rounding mode, which by default sends ties to even (2.5 gives 2).
    // Values at or beyond 9.2e18, just below 2^63, are clamped before the cast, because the cast
    // cannot represent them.
    const double r = std::nearbyint(wert);
    constexpr double grenze = 9.2e18;
    if (r >= grenze)
        return std::numeric_limits<long long>::max();
    if (r <= -grenze)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

std::optional<int> ganz16(double wert)
{
    if (!std::isfinite(wert))
        return std::nullopt;
    // Only the signed 16-bit range is accepted after rounding: 32767.4 gives 32767, while 32767.6
    // gives nullopt.
    const double r = std::nearbyint(wert);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r);
}

QString format(double wert, int dezimalen)
{
    return formatiere(wert, dezimalen, false);
}

QString format(float wert, int dezimalen)
{
    return formatiere(wert, dezimalen, false);
}

namespace {
// The "+0.0;-0.0" form: the section, and so the sign, follows the value before rounding.
template <typename Zahl>
QString mitVorzeichen(Zahl wert, int dezimalen)
{
    // The sign comes from the unrounded value, so -0.001 at 2 places gives "-0.00". Negative zero
    // fails wert < 0 and gives "+0.00". NaN stays empty.
    const QString betrag = formatiere(std::fabs(wert), dezimalen, false);
    if (betrag.isEmpty())
        return betrag;
    return (wert < 0 ? u'-' : u'+') + betrag;
}
}

QString formatVorzeichen(double wert, int dezimalen)
{
    return mitVorzeichen(wert, dezimalen);
}

QString formatVorzeichen(float wert, int dezimalen)
{
    return mitVorzeichen(wert, dezimalen);
}

QString nullen(long long wert, int stellen)
{
    const bool negativ = wert < 0;
    // The magnitude of the smallest long long does not fit a long long: go through unsigned.
    const unsigned long long betrag = negativ ? 0ull - static_cast<unsigned long long>(wert)
                                              : static_cast<unsigned long long>(wert);
    // rightJustified pads but never truncates, and the sign goes before the zeros: -5 with 3
    // digits gives "-005".
    const QString ziffern = QString::number(betrag).rightJustified(stellen < 0 ? 0 : stellen, u'0');
    return negativ ? u'-' + ziffern : ziffern;
}

std::optional<double> lies(const QString& text)
{
    // The whole trimmed text must be the number: an optional sign, digits, and one "." or ",". So
    // "1,5" gives 1.5, while "1 5" or "1e3" give nullopt.
    const QString t = text.trimmed();
    qsizetype i = 0;
    std::string zahl;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-')
            zahl += '-';
        ++i;
    }
    bool ziffern = false;
    bool punkt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (istZiffer(c)) {
            zahl += char(c.unicode());
            ziffern = true;
        } else if (!punkt && (c == u'.' || c == u',')) {
            zahl += '.';
            punkt = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffern)
        return std::nullopt;
    return alsZahl(zahl);
}

double val(const QString& text)
{
    return valMit(text, false);
}

double valLokal(const QString& text)
{
    return valMit(text, true);
}

QString valZiffern(const QString& text)
{
    const std::string zahl = valZeichen(text, false);
    // The number's digits are given in normal form, with no leading integer zeros and no trailing
    // fraction zeros: "-007.50" becomes "-7.5", "-0.0" becomes "0", and text with no number
    // becomes "0".
    const bool negativ = !zahl.empty() && zahl[0] == '-';
    const std::string ohneVorzeichen = zahl.substr(negativ ? 1 : 0);
    const std::size_t punkt = ohneVorzeichen.find('.');
    std::string ganz = ohneVorzeichen.substr(0, punkt);
    std::string bruch = punkt == std::string::npos ? std::string() : ohneVorzeichen.substr(punkt + 1);
    // When every character is '0', npos is capped at the size, so the whole integer part is
    // erased.
    ganz.erase(0, std::min(ganz.find_first_not_of('0'), ganz.size()));
    // If no digit besides '0' is found, npos + 1 wraps to 0 and the whole fraction is erased.
    bruch.erase(std::min(bruch.find_last_not_of('0') + 1, bruch.size()));
    if (ganz.empty())
        ganz = "0";
    const std::string betrag = bruch.empty() ? ganz : ganz + '.' + bruch;
    return QString::fromLatin1(negativ && betrag != "0" ? '-' + betrag : betrag);
}

QChar dezimalzeichen()
{
    const QString punkt = QLocale().decimalPoint();
    // Only the first character of the locale's separator is used, and '.' is used when it is
    // empty.
    return punkt.isEmpty() ? QChar(u'.') : punkt.front();
}

int twipsZuPixel(double twips, double dpi)
{
    // An unusable dpi falls back to 96.
    if (!std::isfinite(dpi) || dpi <= 0.0)
        dpi = 96.0;
    // There are 1440 twips to an inch: 1440 twips at 96 dpi give 96 px, and 15 twips give 1 px.
    // NaN gives 0, and values beyond the int range are clamped.
    const double px = std::nearbyint(twips * dpi / 1440.0);
    if (std::isnan(px))
        return 0;
    if (px >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (px <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(px);
}

double pixelZuTwips(double pixel, double dpi)
{
    if (!std::isfinite(dpi) || dpi <= 0.0)
        dpi = 96.0;
    // No rounding here, unlike twipsZuPixel.
    return pixel * 1440.0 / dpi;
}
}
