/*
 * Computes one wing's indices and its two list rows from its eight measuring points. Punkte
 * carries the points (aktuelle copies them from Haupt::MessX/MessY). abstand gives the distances,
 * and cubitalindex, hantelindex and verschiebung turn them into values. CIZeile and HIDVZeile join
 * those values with the language words of Woerter. Each computation returns nullopt instead of a
 * non-finite value, and the row builders then stop after the last part they have, so a row holds
 * at least the wing number. fluegelZeilen builds both rows at once; breitesteHIDVZeile builds a
 * sample row used to size the lists.
 */
#include "main/Fluegelrechnung.h"

#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Fluegelrechnung {
namespace {

const QString ZweiBlanks = QStringLiteral("  ");
const QString DreiBlanks = QStringLiteral("   ");

bool endlich(double v)
{
    return std::isfinite(v);
}

// The square of a float distance, in double.
double quadrat(float d)
{
    return double(d) * double(d);
}
}

Punkte::Punkte()
{
    // Index 0 is filled as well, so the whole array holds defined values although only 1..8 are
    // used.
    for (int i = 0; i <= 8; ++i) {
        x[i] = NichtGesetzt;
        y[i] = NichtGesetzt;
    }
}

void Punkte::setze(int i, float px, float py)
{
    // Indices outside 1..8 are dropped without notice, so index 0 keeps the unset marker.
    if (i < 1 || i > 8)
        return;
    x[i] = px;
    y[i] = py;
}

bool Punkte::gesetzt(int i) const
{
    // Only x is compared with the marker, so a point placed exactly at x = -100 counts as unset.
    return i >= 1 && i <= 8 && x[i] != NichtGesetzt;
}

Punkte Punkte::aktuelle()
{
    Punkte p;
    for (int i = 1; i <= 8; ++i) {
        // Index 0 is not copied and keeps the marker from the constructor.
        p.x[i] = Haupt::MessX[i];
        p.y[i] = Haupt::MessY[i];
    }
    return p;
}

Woerter Woerter::aktuelle()
{
    return {Texte::sCI, Texte::sHI, Texte::sDV, Texte::sKlasse};
}


float abstand(const Punkte& p, int i, int j)
{
    // The differences are taken in double and the root is narrowed to float, so every caller works
    // with float distances.
    const double dx = double(p.x[i]) - double(p.x[j]);
    const double dy = double(p.y[i]) - double(p.y[j]);
    return float(std::sqrt(dx * dx + dy * dy));
}

std::optional<double> cubitalindex(const Punkte& p)
{
    const float d56 = abstand(p, 5, 6);
    const float d67 = abstand(p, 6, 7);
    // Points 6 and 7 on top of each other give no index rather than an infinite one.
    if (d67 == 0.0f)
        return std::nullopt;
    // Example: d(5,6) = 30 and d(6,7) = 12.5 give CI = 2.4.
    const double ci = double(d56) / double(d67);
    if (!endlich(ci))
        return std::nullopt;
    return ci;
}

float ciKlasse(double ci)
{
    // Example: CI 2.4 gives 50 * 1.4 / (1.666 * 3.4) + 6 = 70 / 5.6644 + 6 ≈ 18.36, printed as
    // 18.4.
    return float(50.0 * (ci - 1.0) / (1.666 * (ci + 1.0)) + 6.0);
}

std::optional<double> hantelindex(const Punkte& p)
{
    const float d57 = abstand(p, 5, 7);
    const float d34 = abstand(p, 3, 4);
    if (d34 == 0.0f)
        return std::nullopt;
    const double hi = double(d57) / double(d34);
    if (!endlich(hi))
        return std::nullopt;
    return hi;
}

float hiKlasse(double hi)
{
    // Example: HI 0.8 gives 50 * (-0.2) / (0.666 * 1.8) + 25 ≈ -8.34 + 25 = 16.66, printed as
    // 16.7.
    return float(50.0 * (hi - 1.0) / (0.666 * (hi + 1.0)) + 25.0);
}

std::optional<float> verschiebung(const Punkte& p, int zoom, double aufloesung)
{
    const float d12 = abstand(p, 1, 2);
    const float d24 = abstand(p, 2, 4);
    const float d28 = abstand(p, 2, 8);
    const float d14 = abstand(p, 1, 4);
    const float d18 = abstand(p, 1, 8);
    if (d12 == 0.0f)
        return std::nullopt;
    // Feet of points 4 and 8 on the line 1-2, measured from point 1 (negative towards point 2).
    const double p4 = (quadrat(d24) - quadrat(d14) - quadrat(d12)) / (2.0 * double(d12));
    const double p8 = (quadrat(d28) - quadrat(d18) - quadrat(d12)) / (2.0 * double(d12));
    const double hoeheQuadrat = quadrat(d18) - p8 * p8;
    // The negated comparison also rejects a NaN square, not only a negative one.
    if (!(hoeheQuadrat >= 0.0))
        return std::nullopt;
    // Point 8's height over the line stays in measuring-picture pixels.
    const double h8 = std::sqrt(hoeheQuadrat);
    const double z = double(zoom);
    const double faktor = (2.5 * 47.2 * z) / (1.5 * 47.2 * z + h8);
    float dv = float((p4 - p8) * faktor / (2.36 * z));
    if (aufloesung != 0.0)
        dv = float(double(dv) * 1200.0 / aufloesung);
    if (!std::isfinite(dv))
        return std::nullopt;
    return dv;
}

double aufloesung(const QString& dpiText)
{
    const double r = Zahlen::val(dpiText);
    // A non-finite reading falls back to 0, which verschiebung takes as no scaling.
    return endlich(r) ? r : 0.0;
}

QString klassenText(float klasse, float obergrenze)
{
    // Both bounds are exclusive, and NaN fails them too: a CI class of 31.0, of 0 or below prints
    // as 0.0.
    if (klasse > 0.0f && klasse < obergrenze)
        return Zahlen::format(klasse, 1);
    return Zahlen::format(0.0f, 1);
}

QString verschiebungText(float dv)
{
    return Zahlen::formatVorzeichen(dv, 1);
}

QString CIZeile(const QString& nummer, const Punkte& p, const Woerter& w)
{
    // The points are checked before any distance is taken, so unset points (-100, -100) never
    // enter the index.
    if (!p.gesetzt(7) || !p.gesetzt(6) || !p.gesetzt(5))
        return nummer;
    const std::optional<double> ci = cubitalindex(p);
    if (!ci)
        return nummer;
    return nummer + ZweiBlanks + w.ci + u'=' + Zahlen::format(*ci, 2) + ZweiBlanks + w.klasse + u' '
           + klassenText(ciKlasse(*ci), 31.0f);
}

QString HIDVZeile(const QString& nummer, const Punkte& p, int betriebsart, int zoom, double aufloesung,
                  const Woerter& w)
{
    // Mode 0 and missing HI points give the bare number before any computation.
    if (betriebsart == 0 || !p.gesetzt(7) || !p.gesetzt(5) || !p.gesetzt(3) || !p.gesetzt(4))
        return nummer;
    const std::optional<double> hi = hantelindex(p);
    if (!hi)
        return nummer;
    QString zeile = nummer + ZweiBlanks + w.hi + u'=' + Zahlen::format(*hi, 3) + ZweiBlanks + w.klasse + u' '
                    + klassenText(hiKlasse(*hi), 38.0f);
    // Without points 1, 2 and 8 the row ends after the HI class, and the HI = 0 check below is
    // never reached.
    if (!p.gesetzt(1) || !p.gesetzt(2) || !p.gesetzt(8))
        return zeile;
    if (const std::optional<float> dv = verschiebung(p, zoom, aufloesung))
        zeile += DreiBlanks + w.dv + u'=' + verschiebungText(*dv);
    // With points 1, 2 and 8 set, an HI of 0 leaves the number alone.
    if (float(*hi) == 0.0f)
        return nummer;
    return zeile;
}

Zeilen fluegelZeilen(const QString& nummer, const Punkte& p, int betriebsart, int zoom, double aufloesung,
                     const Woerter& w)
{
    return {CIZeile(nummer, p, w), HIDVZeile(nummer, p, betriebsart, zoom, aufloesung, w)};
}

QString breitesteHIDVZeile(const Woerter& w)
{
    // Built with the same concatenation and formatting calls as HIDVZeile, so the measured width
    // matches a real row in the same words.
    return QStringLiteral("001") + ZweiBlanks + w.hi + u'=' + Zahlen::format(1.234, 3) + ZweiBlanks + w.klasse + u' '
           + Zahlen::format(38.0, 1) + DreiBlanks + w.dv + u'=' + verschiebungText(-55.5f);
}
}
