/*
 * Holds the charts' shared state: the scale, the last mean text, the count of points outside, the
 * largest class count and the printer surface. It also builds the Umgebung snapshot that each
 * chart reads once. The snapshot holds the list words, captions, the rows of the two wing lists,
 * the drone flag, the option values and whether the target is the printer surface. Small helpers
 * test whether a target can be drawn on, set line widths on the target and the printer object, and
 * print text at a point. The widget readers accept null widgets and return empty text, -1 or
 * false.
 */
#include "charts/Kurven.h"
#include "charts/Zeichenhilfe.h"

#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Drucker.h"
#include "record/Protokoll.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>

namespace Diagramme {

float Massstab = 0.8f;
QString JWert;
int ZahlAusserhalb = 0;
int MaxAnzahl = 1;

namespace {
// Set by setzeDruckerziel. Compared by address only, in istDruckerziel and MassstabImDruck.
Zeichenziel* s_druckerziel = nullptr;

QStringList zeilenVon(const QListWidget* liste)
{
    QStringList z;
    // A missing list widget yields an empty list, so a chart then draws no wings.
    if (!liste)
        return z;
    z.reserve(liste->count());
    for (int i = 0; i < liste->count(); ++i)
        z.append(liste->item(i)->text());
    return z;
}

QString textVon(const QLineEdit* feld) { return feld ? feld->text() : QString(); }
int indexVon(const QComboBox* box) { return box ? box->currentIndex() : -1; }
bool gewaehlt(const QRadioButton* knopf) { return knopf && knopf->isChecked(); }
}  // namespace

bool Drucken()
{
    // An exact float comparison, so any preview factor other than 1.0 counts as not printing.
    return Massstab == 1.0f;
}

void setzeDruckerziel(Zeichenziel* ziel)
{
    s_druckerziel = ziel;
}

MassstabImDruck::MassstabImDruck(bool bildschirm)
    : m_aktiv(bildschirm && s_druckerziel != nullptr), m_wert(Massstab)
{
}

MassstabImDruck::~MassstabImDruck()
{
    if (m_aktiv)
        Massstab = m_wert;
}

bool istDruckerziel(const Zeichenziel& ziel)
{
    return s_druckerziel == &ziel;
}

Listenwoerter aktuelleListenwoerter()
{
    return {Texte::sKlasse, Texte::sCI, Texte::sHI, Texte::sDV};
}

Beschriftung aktuelleBeschriftung()
{
    using namespace Protokolltexte;
    // Once the record has been drawn, its texts take priority over the language slots.
    if (Protokoll::ProtokollGezeichnet)
        return {pKlasse, pCI, pHI, pDV, pBienenJeKlasse, pMittelwert};
    using namespace Texte;
    return {sKlasse, sCI, sHI, sDV, sBienenJeKlasse, sMittelwert};
}

Einstellwerte aktuelleEinstellwerte()
{
    Einstellwerte e;
    const Optionen& o = Optionen::Form();
    for (int i = 0; i < 6; ++i)
        e.linien[i] = textVon(o.txt_Linien(i));
    for (int k = 0; k < 2; ++k) {
        e.ciVal[k] = textVon(o.txt_CIVal(k));
        e.ciMittel[k] = indexVon(o.cbo_CIMittel(k));
    }
    e.dv = indexVon(o.cbo_DV(0));
    e.stufen = gewaehlt(o.opt_Kurvenform(0));
    e.vorgabeLinien = gewaehlt(o.opt_Linien(0));
    // A null checkbox gives false. Only Qt::Checked counts, so a partly checked state does not.
    e.beurteilung = o.chk_Beurteilung && o.chk_Beurteilung->checkState() == Qt::Checked;
    return e;
}

Umgebung Umgebung::aktuelle(const Zeichenziel& ziel)
{
    Umgebung u;
    u.woerter = aktuelleListenwoerter();
    u.texte = aktuelleBeschriftung();
    // Without a main window both row lists stay empty.
    if (const HG* hg = HG::Zeiger()) {
        u.ciZeilen = zeilenVon(hg->Liste(0));
        u.hidvZeilen = zeilenVon(hg->Liste(1));
    }
    u.drohnen = Haupt::Drohnen;
    u.opt = aktuelleEinstellwerte();
    u.zielIstDrucker = istDruckerziel(ziel);
    return u;
}

// ---- drawing steps ---------------------------------------------------------------------------

bool zeichenbar(const Zeichenziel& ziel)
{
    // Rejects a zero-sized surface. It also rejects a coordinate window whose unit conversions are
    // not finite or are zero, or whose origin is not finite.
    if (ziel.pixelBreite() <= 0 || ziel.pixelHoehe() <= 0)
        return false;
    const double fx = ziel.breiteZuPixel(1);
    const double fy = ziel.hoeheZuPixel(1);
    return std::isfinite(fx) && std::isfinite(fy) && fx != 0 && fy != 0 && std::isfinite(ziel.ScaleLeft())
           && std::isfinite(ziel.ScaleTop());
}

// Sets the target's width every time. It copies the width to the printer object only when the
// target is the printer surface.
void setzeBreite(Zeichenziel& ziel, const Umgebung& u, int breite)
{
    ziel.DrawWidth = breite;
    if (u.zielIstDrucker)
        Drucker::setzeDrawWidth(breite);
}

// The reverse of setzeBreite: it always sets the printer object's width, and changes the target
// only when the target is the printer. On screen the target keeps its earlier width.
void setzeDruckerbreite(Zeichenziel& ziel, const Umgebung& u, int breite)
{
    Drucker::setzeDrawWidth(breite);
    if (u.zielIstDrucker)
        ziel.DrawWidth = breite;
}

void druckeBei(Zeichenziel& ziel, double x, double y, const QString& text)
{
    ziel.CurrentX = x;
    ziel.CurrentY = y;
    ziel.Print(text);
}
}  // namespace Diagramme
