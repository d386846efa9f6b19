/*
 * Keeps the record's page frame in shared globals: page size, the four margins, the right column,
 * the y below the title and the list font size. The page composers read this frame.
 * DruckerrahmenSetzen fills it in millimetres from the printer page at scale 1.
 * VorschauRahmenSetzen fills it for the preview, scaled to the container width. Zuruecksetzen
 * clears it together with the judgement flags. The font helpers apply the record font scaled by
 * Diagramme::Massstab.
 */
#include "record/Protokoll.h"

#include "charts/Kurven.h"
#include "platform/Zeichenziel.h"
#include "settings/Einstellungen.h"

#include <cmath>

namespace Protokoll {

float SeitenBreite = 0;
float SeitenHoehe = 0;
float RandLinks = 0;
float RandOben = 0;
float RandRechts = 0;
float RandUnten = 0;
float SpalteRechts = 0;
float YNachTitel = 0;
qint16 ListenSchrift = 0;

void Zuruecksetzen()
{
    ProtokollGezeichnet = false;
    RasseEntspricht = true;
    AutoBeurteilung = false;
    DatumAenderung = QDateTime();
    SeitenBreite = SeitenHoehe = RandLinks = RandOben = RandRechts = RandUnten = 0;
    SpalteRechts = YNachTitel = 0;
    ListenSchrift = 0;
}

void DruckerrahmenSetzen(const QSizeF& seiteTwips)
{
    Diagramme::Massstab = 1.0f;
    // Twips become millimetres through TwipsJeMm, and each margin then sits a fixed 20 mm inside
    // the page edge.
    SeitenBreite = float(seiteTwips.width() / TwipsJeMm);
    SeitenHoehe = float(seiteTwips.height() / TwipsJeMm);
    RandLinks = 20;
    RandOben = 20;
    RandRechts = SeitenBreite - 20;
    RandUnten = SeitenHoehe - 20;
}

float Vorschaumassstab(double containerTwips)
{
    // The scale makes a 210-unit-wide page fit the container less 400 twips, so a container of 400
    // + 210 * TwipsJeMm twips gives exactly 1.
    return float((containerTwips - 400) / (210 * TwipsJeMm));
}

void VorschauRahmenSetzen(double containerTwips, const QSizeF& druckerSeiteTwips)
{
    const float f = Vorschaumassstab(containerTwips);
    Diagramme::Massstab = f;
    // The preview page is always 210 by 297 times the scale. The right and bottom margins come
    // from the printer's real page, so they differ from 190 and 277 scaled whenever that page has
    // another size.
    SeitenBreite = 210 * f;
    SeitenHoehe = 297 * f;
    RandLinks = 20 * f;
    RandOben = 20 * f;
    RandRechts = float((druckerSeiteTwips.width() / TwipsJeMm - 20) * f);
    RandUnten = float((druckerSeiteTwips.height() / TwipsJeMm - 20) * f);
}

qint16 ListenSchriftFuer(int basis, float massstab)
{
    // The product is rounded in the current rounding mode, so under the default
    // round-to-nearest-even 10 * 0.85 = 8.5 becomes 8. A non-finite product, or one beyond the
    // qint16 range, gives 0.
    const float produkt = float(basis) * massstab;
    if (!std::isfinite(produkt) || std::fabs(produkt) > 32767.0f)
        return 0;
    return qint16(std::nearbyint(produkt));
}

void ProtokollschriftGroesse(Zeichenziel& ziel, double groesse)
{
    ziel.FontName = Einstellungen::SchriftName[1];
    ziel.FontItalic = Einstellungen::SchriftKursiv[1] != 0;
    // A size of 0 or a non-finite size leaves the current font size in place, but the name and
    // italic setting from settings slot 1 are still applied.
    if (std::isfinite(groesse) && groesse > 0)
        ziel.FontSize = groesse;
}

void Protokollschrift(Zeichenziel& ziel, float punkte)
{
    ProtokollschriftGroesse(ziel, punkte * Diagramme::Massstab);
}

void druckeBei(Zeichenziel& ziel, double x, const QString& text, bool weiter)
{
    // weiter is passed to Print; zeilePaar passes true so that its second item can follow on the
    // same line.
    ziel.CurrentX = x;
    ziel.Print(text, weiter);
}
}
