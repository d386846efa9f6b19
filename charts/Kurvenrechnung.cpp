/*
 * Turns wing list lines into chart numbers. The line readers find a word in a line and read the
 * number after it or between two words. The curve builder counts whole classes and averages the
 * index, and the outline builder turns those counts into vertices scaled to the largest drawn
 * count. The diagram functions map HI, DS and CI readings into single-precision coordinates, clamp
 * them and test them against lines A to D or the user's cuts. Nothing is kept between calls; each
 * result comes from the arguments alone.
 */
#include "charts/Kurvenrechnung.h"

#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Kurvenrechnung {

namespace {
// The index word followed by "=", or nothing when the word is empty (matches nothing).
QString mitGleich(const QString& wort)
{
    // Appending "=" means a word that appears without a following "=" is not matched; the empty
    // result is then rejected by nachWort.
    return wort.isEmpty() ? QString() : wort + QLatin1Char('=');
}

// A value computed in double and kept in single precision; fallback when it is not finite.
float alsSingle(double wert, float ersatz)
{
    // Narrowing to float happens only for finite input; a division by zero in a boundary formula
    // gives inf, and ersatz is returned instead.
    return std::isfinite(wert) ? static_cast<float>(wert) : ersatz;
}

// Running count, sum and range of index values. The first value sets both kleinster and groesster
// because anzahl is still 0.
struct Mittel {
    int anzahl = 0;
    double summe = 0, kleinster = 0, groesster = 0;
    void nimm(double v)
    {
        if (anzahl == 0 || v < kleinster)
            kleinster = v;
        if (anzahl == 0 || v > groesster)
            groesster = v;
        summe += v;
        ++anzahl;
    }
    void eintragen(Kurvenwerte& w) const
    {
        if (anzahl == 0)
            return;
        const double m = summe / anzahl;
        // A mean of exactly 0 leaves hatMittel false, so indexes that sum to zero show no mean,
        // the same as an empty list.
        if (m == 0 || !std::isfinite(m))
            return;
        w.hatMittel = true;
        w.mittel = m;
        w.kleinster = kleinster;
        w.groesster = groesster;
    }
};

// Makes two passes over the same lines. The first counts whole classes 1 to hoechste into anzahl;
// slot 0, out-of-range classes and lines without a class word add nothing. The second averages the
// index text read between indexwort and "=" and the class word.
Kurvenwerte kurve(const QStringList& zeilen, const QString& klassenwort, const QString& indexwort, int hoechste,
                  int ersteGezeichnete)
{
    Kurvenwerte w;
    w.anzahl = QVector<int>(hoechste + 1, 0);
    for (const QString& z : zeilen) {
        const double k = ganzeKlasse(z, klassenwort);
        if (k >= 1 && k <= hoechste)
            ++w.anzahl[static_cast<int>(k)];
    }
    // Only the drawn classes set the count axis; for HI, classes 1 to 6 are counted but cannot
    // raise groessteAnzahl.
    for (int i = ersteGezeichnete; i <= hoechste; ++i)
        w.groessteAnzahl = std::max(w.groessteAnzahl, w.anzahl[i]);
    // The floor of 1 keeps the outline's division by maxAnzahl defined when no drawn class has a
    // count.
    w.maxAnzahl = std::max(1, w.groessteAnzahl);

    Mittel m;
    const QString wortGleich = mitGleich(indexwort);
    for (const QString& z : zeilen)
        if (const auto v = zahlZwischen(z, wortGleich, klassenwort))
            m.nimm(*v);
    m.eintragen(w);
    return w;
}

// Each class adds two vertices at height count / maxAnzahl. With stufen (a = -1, b = 0), class i
// spans x = i - versatz - 1 to i - versatz, giving flat steps. Otherwise it is a short plateau
// inside that span, and the gaps between plateaus become slopes. For ci (versatz 0), class 3 lies
// at x 2..3 as steps, or 2.3..2.7 otherwise.
QVector<Punkt> umriss(const Kurvenwerte& w, int erste, int letzte, double startX, bool stufen)
{
    const double a = stufen ? -1.0 : -0.7;
    const double b = stufen ? 0.0 : -0.3;
    const int versatz = erste - 1;  // class erste lies over 0..1
    // value() gives 0 for an index outside anzahl, so a shorter count vector draws zero heights
    // for the missing classes.
    auto f = [&](int i) { return double(w.anzahl.value(i)) / w.maxAnzahl; };
    QVector<Punkt> p;
    // This is exactly two vertices per class plus the origin, the first-class point and the
    // closing point.
    p.reserve(2 * (letzte - erste + 1) + 3);
    p.append({0, 0});
    p.append({startX, f(erste)});
    for (int i = erste; i <= letzte; ++i) {
        p.append({i - versatz + a, f(i)});
        p.append({i - versatz + b, f(i)});
    }
    // The closing point on the baseline: ci ends at x = 30 with steps or 30.3 otherwise, and hi at
    // 31 or 31.3.
    p.append({letzte - versatz - b, 0});
    return p;
}
}  // namespace

// ---- reading list lines ----------------------------------------------------------------------

qsizetype nachWort(const QString& zeile, const QString& wort)
{
    if (wort.isEmpty())
        return -1;
    // indexOf is case-sensitive here, and only the first occurrence counts.
    const qsizetype p = zeile.indexOf(wort);
    return p < 0 ? -1 : p + wort.size();
}

double ganzeKlasse(const QString& zeile, const QString& klassenwort)
{
    const qsizetype p = nachWort(zeile, klassenwort);
    if (p < 0)
        return 0;
    // trunc cuts toward zero, so 12.9 gives class 12 and -0.5 gives 0.
    const double v = std::trunc(Zahlen::val(zeile.mid(p)));
    return std::isfinite(v) ? v : 0;
}

std::optional<double> zahlZwischen(const QString& zeile, const QString& wort1, const QString& wort2)
{
    const qsizetype p1 = nachWort(zeile, wort1);
    if (p1 < 0 || wort2.isEmpty())
        return std::nullopt;
    // The search for wort2 starts at the end of wort1, so an earlier wort2 is ignored. An empty
    // wort2 is rejected above because it would match at p1 at once.
    const qsizetype p2 = zeile.indexOf(wort2, p1);
    if (p2 < 0)
        return std::nullopt;
    return Zahlen::lies(zeile.mid(p1, p2 - p1));
}

std::optional<double> zahlNach(const QString& zeile, const QString& wort, int n)
{
    const qsizetype p = nachWort(zeile, wort);
    if (p < 0)
        return std::nullopt;
    // mid stops at the line end, so a value at the end of the line is read with fewer than n
    // characters.
    return Zahlen::lies(zeile.mid(p, n));
}

// ---- the curves ------------------------------------------------------------------------------

Kurvenwerte ciKurve(const QStringList& zeilen, const QString& klassenwort, const QString& wortCI)
{
    return kurve(zeilen, klassenwort, wortCI, 30, 1);
}

Kurvenwerte hiKurve(const QStringList& zeilen, const QString& klassenwort, const QString& wortHI)
{
    return kurve(zeilen, klassenwort, wortHI, 37, 7);
}

QString mittelwertText(double mittel, double kleinster, double groesster)
{
    return Zahlen::format(mittel, 2) + QStringLiteral(" (") + Zahlen::format(kleinster, 1) + QLatin1Char('-')
           + Zahlen::format(groesster, 1) + QLatin1Char(')');
}

bool mittelVerfehlt(double mittel, int regel, const QString& grenzeText)
{
    if (regel != 0 && regel != 1)
        return false;
    const auto grenze = Zahlen::lies(grenzeText);
    if (!grenze)
        return true;  // the comparison fails: taken as missed
    // Both sides are rounded to float first, so a mean equal to the limit in single precision
    // misses neither rule.
    const float m = static_cast<float>(mittel);
    const float g = static_cast<float>(*grenze);
    return regel == 0 ? m < g : m > g;
}

float grenzeCI(const QString& wertText)
{
    float x = 0;
    if (const auto v = Zahlen::lies(wertText)) {
        const double vs = static_cast<float>(*v);
        // The read value is rounded to float, then the formula runs in double. For v = 2, 50 /
        // (1.666 * 3) + 6 ≈ 16.004, returned as 15.004. For v = -1 the division by zero makes
        // alsSingle give 0, so the result is -1.
        x = alsSingle(50.0 * (vs - 1) / (1.666 * (vs + 1)) + 6, 0);
    }
    return x - 1.0f;
}

float grenzeHI(const QString& wertText)
{
    float x = 0;
    if (const auto v = Zahlen::lies(wertText)) {
        const double vs = static_cast<float>(*v);
        // For v = 2, 50 / (0.666 * 3) + 25 ≈ 50.025, returned as 43.025.
        x = alsSingle(50.0 * (vs - 1) / (0.666 * (vs + 1)) + 25, 0);
    }
    return x - 7.0f;
}

QVector<Punkt> ciUmriss(const Kurvenwerte& w, bool stufen)
{
    return umriss(w, 1, 30, 0.0, stufen);
}

QVector<Punkt> hiUmriss(const Kurvenwerte& w, bool stufen)
{
    return umriss(w, 7, 37, 0.3, stufen);
}

// ---- correlation diagram ---------------------------------------------------------------------

double kurveF(double t)
{
    // At t = 25 the fraction is 1 and f is 0.45. The denominator reaches zero near t ≈ 100.08,
    // where korrelationY's alsSingle turns the result into 0.
    return (50 + 0.666 * (t - 25)) / (50 - 0.666 * (t - 25)) - 0.55;
}

float korrelationX(float hi)
{
    // HI 2 maps to x = 30, which klemmeKorrelation later cuts to 17.
    return alsSingle((double(hi) - 0.5) * 20, 0);
}

float korrelationY(float dv)
{
    // DS 0 gives t = 22 and y ≈ 0.373.
    const float t = alsSingle(2.0 * dv + 22, 0);
    return alsSingle(kurveF(t), 0);
}

float linieA(float x, bool drohnen)
{
    // For workers, A rises from 0 at x = 0 to 0.867 at x = 16, the same top as the y clamp.
    return alsSingle(drohnen ? 0.845 * x / 14.8 + 0.02 : 0.867 * x / 16, 0);
}

float linieB(float x, bool drohnen)
{
    return alsSingle(drohnen ? 0.725 * (x - 1.7) / 15.3 : 0.67 * (x - 2.3) / (17.2 - 2.3), 0);
}

float linieC(float x, bool drohnen)
{
    return alsSingle(drohnen ? 0.425 - 0.135 * (x - 7) / 0.75 : 0.425 - 0.141 * (x - 7.95) / 0.6, 0);
}

float linieD(float x, bool drohnen)
{
    return alsSingle(drohnen ? 0.378 - 0.053 * (x - 6.3) / 2.2 : 0.375 - 0.045 * (x - 7) / 2.6, 0);
}

void setzeBenutzergrenzen(Korrelationsgrenzen& g, const QString& hiText, const QString& dvText)
{
    const auto hi = Zahlen::lies(hiText);
    g.xu = hi ? korrelationX(static_cast<float>(*hi)) : 0.0f;
    const auto dv = Zahlen::lies(dvText);
    // Without a readable DS text, yu is kurveF(0) ≈ -0.050, which lies below every clamped y.
    g.yu = dv ? korrelationY(static_cast<float>(*dv)) : alsSingle(kurveF(0), 0);
}

void klemmeKorrelation(float& x, float& y)
{
    x = std::clamp(x, 0.0f, 17.0f);
    y = std::clamp(y, 0.0f, 0.867f);
}

bool korrelationInnen(float x, float y, const Korrelationsgrenzen& g)
{
    // The band test comes first; a point outside the band is never inside, whatever the cuts.
    if (!(linieB(x, g.drohnen) < y && y < linieA(x, g.drohnen)))
        return false;
    const bool unten = g.dvIndex == 1;
    if (g.vorgabe) {
        const float c = linieC(x, g.drohnen);
        const float d = linieD(x, g.drohnen);
        // With the predefined lines, a point must be on the same side of both C and D.
        return unten ? (y < c && y < d) : (y > c && y > d);
    }
    return unten ? (x < g.xu && y < g.yu) : (x > g.xu && y > g.yu);
}

std::optional<Fluegelpunkt> korrelationsPunkt(const QString& hidvZeile, const QString& wortHI, const QString& wortDV)
{
    const QString dvGleich = mitGleich(wortDV);
    if (nachWort(hidvZeile, dvGleich) < 0)
        return std::nullopt;
    const auto hi = zahlNach(hidvZeile, mitGleich(wortHI), 5);
    const auto dv = zahlNach(hidvZeile, dvGleich, 4);
    if (!hi || !dv)
        return std::nullopt;
    return Fluegelpunkt{korrelationX(static_cast<float>(*hi)), korrelationY(static_cast<float>(*dv))};
}

int zahlAusserhalb(const QStringList& hidvZeilen, const QString& wortHI, const QString& wortDV,
                   const Korrelationsgrenzen& g)
{
    int n = 0;
    for (const QString& z : hidvZeilen) {
        auto p = korrelationsPunkt(z, wortHI, wortDV);
        // Lines that yield no point are counted neither inside nor outside.
        if (!p)
            continue;
        // Clamping first moves far-off wings onto the chart edge, and they are judged at that
        // clamped position.
        klemmeKorrelation(p->x, p->y);
        if (!korrelationInnen(p->x, p->y, g))
            ++n;
    }
    return n;
}

// ---- cubital-index class x discoidal-shift diagram -------------------------------------------

float cidvY(float dv)
{
    // DS -4 maps to 0, 0 to 0.5 and 4 to 1; values beyond ±4 stay at the edges.
    return alsSingle((double(std::clamp(dv, -4.0f, 4.0f)) + 4) / 8, 0);
}

float grenzeDV(const QString& wertText)
{
    const auto w = Zahlen::lies(wertText);
    // This is not clamped, unlike cidvY: a text of 6 gives 1.25, above any value cidvY returns.
    return w ? alsSingle(double(static_cast<float>(*w)) / 8 + 0.5, 0) : 0.0f;
}

std::optional<Fluegelpunkt> cidvPunkt(const QString& ciZeile, const QString& hidvZeile, const QString& klassenwort,
                                      const QString& wortDV)
{
    const auto dv = zahlNach(hidvZeile, mitGleich(wortDV), 4);
    if (!dv)
        return std::nullopt;
    const auto c = zahlNach(ciZeile, klassenwort, 5);
    if (!c)
        return std::nullopt;
    // The class is read as a number of up to 5 characters, with no "=" appended and no truncation,
    // so 12.5 gives x = 11.5.
    return Fluegelpunkt{alsSingle(double(static_cast<float>(*c)) - 1, 0), cidvY(static_cast<float>(*dv))};
}

bool cidvInnen(float x, float y, float grenzeX, float grenzeY, int dvIndex)
{
    return dvIndex == 1 ? (y < grenzeY && x < grenzeX) : (y > grenzeY && x > grenzeX);
}
}  // namespace Kurvenrechnung
