/*
 * Records each drawing call as an Eintrag appended to m_eintraege and paints nothing; the query
 * methods then filter that list in drawing order. Every override starts from neuerEintrag, which
 * copies the scale corners and colour held in m_aufruf, then adds its device rectangle and the
 * fields of its kind.
 */
#include "Aufnahmeziel.h"

#include <algorithm>

// Negative sizes clamp to zero, and a resolution of zero or below falls back to 96 dpi;
// skalaAusModus runs only after the size fields are set.
Aufnahmeziel::Aufnahmeziel(int breitePx, int hoehePx, double dpi)
    : m_breite(std::max(0, breitePx)), m_hoehe(std::max(0, hoehePx)), m_dpi(dpi > 0 ? dpi : 96.0)
{
    skalaAusModus();
}

// Corners and colour are taken from m_aufruf as they stand when the override runs.
Aufnahmeziel::Eintrag Aufnahmeziel::neuerEintrag(Eintrag::Art art) const
{
    Eintrag e;
    e.art = art;
    e.x1 = m_aufruf.x1;
    e.y1 = m_aufruf.y1;
    e.x2 = m_aufruf.x2;
    e.y2 = m_aufruf.y2;
    e.farbe = m_aufruf.farbe;
    return e;
}

void Aufnahmeziel::zeichneLinie(const QPointF& a, const QPointF& b, const QColor&, int breite, int stil)
{
    Eintrag e = neuerEintrag(Eintrag::Linie);
    // QRectF(a, b) keeps a as topLeft and b as bottomRight without normalising, so the line's
    // direction survives.
    e.geraet = QRectF(a, b);
    e.breite = breite;
    e.stil = stil;
    m_eintraege.append(e);
}

void Aufnahmeziel::zeichneRechteck(const QRectF& r, const QColor&, int breite, int stil, bool gefuellt)
{
    Eintrag e = neuerEintrag(Eintrag::Rechteck);
    e.geraet = r;
    e.breite = breite;
    e.stil = stil;
    e.gefuellt = gefuellt;
    m_eintraege.append(e);
}

void Aufnahmeziel::zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor&)
{
    Eintrag e = neuerEintrag(Eintrag::Text);
    // The box comes from textBreitePixel and textHoehePixel, the same measures that layouts use.
    e.geraet = QRectF(obenLinks, QSizeF(textBreitePixel(text, schrift), textHoehePixel(text, schrift)));
    e.text = text;
    // Font attributes come from the target's current FontName, FontSize, FontBold and FontItalic,
    // not from the QFont passed in.
    e.schrift = FontName;
    e.groesse = FontSize;
    e.fett = FontBold;
    e.kursiv = FontItalic;
    m_eintraege.append(e);
}

void Aufnahmeziel::zeichneBild(const QRectF& ziel, const QImage& bild, const QRectF& quelle)
{
    Eintrag e = neuerEintrag(Eintrag::Bild);
    e.geraet = ziel;
    e.quelle = quelle;
    e.bildGroesse = bild.size();
    m_eintraege.append(e);
}

void Aufnahmeziel::zeichneVektorbild(const QRectF& ziel, const ::Vektorbild&)
{
    Eintrag e = neuerEintrag(Eintrag::Vektorbild);
    e.geraet = ziel;
    m_eintraege.append(e);
}

void Aufnahmeziel::leere()
{
    Eintrag e = neuerEintrag(Eintrag::Leeren);
    // The whole surface, in device pixels.
    e.geraet = QRectF(0, 0, m_breite, m_hoehe);
    m_eintraege.append(e);
}

QList<Aufnahmeziel::Eintrag> Aufnahmeziel::eintraege(Eintrag::Art art) const
{
    QList<Eintrag> liste;
    for (const Eintrag& e : m_eintraege)
        if (e.art == art)
            liste.append(e);
    return liste;
}

QStringList Aufnahmeziel::texte() const
{
    QStringList liste;
    for (const Eintrag& e : m_eintraege)
        if (e.art == Eintrag::Text)
            liste.append(e.text);
    return liste;
}

// The pointer points into m_eintraege and dangles after leeren or after an append that reallocates
// the list.
const Aufnahmeziel::Eintrag* Aufnahmeziel::findeText(const QString& text) const
{
    for (const Eintrag& e : m_eintraege)
        if (e.art == Eintrag::Text && e.text == text)
            return &e;
    return nullptr;
}

void Aufnahmeziel::leeren()
{
    m_eintraege.clear();
}
