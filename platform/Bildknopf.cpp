/*
 * Handles the picture button's mouse input. A press shows the pressed face, and a left press also
 * signals gedrueckt. A release shows the released face again only when m_zurueck is set, and
 * signals geklickt only for the left button released inside the button. Faces go to the given face
 * label, or to the button itself when there is none.
 */
#include "platform/Bildknopf.h"

#include <QMouseEvent>

Bildknopf::Bildknopf(QWidget* eltern, QLabel* flaeche)
    : QLabel(eltern), m_flaeche(flaeche)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    if (flaeche)
        setAttribute(Qt::WA_TranslucentBackground);
}

// Also falls back to the button itself when a given face label has been destroyed, because the
// QPointer then reads null.
QLabel* Bildknopf::flaeche() const { return m_flaeche ? m_flaeche.data() : const_cast<Bildknopf*>(this); }

void Bildknopf::setzeFlaechen(const QPixmap& gedrueckt, const QPixmap& geloest, bool zurueckBeimLoslassen)
{
    m_gedrueckt = gedrueckt;
    m_geloest = geloest;
    m_zurueck = zurueckBeimLoslassen;
    zeigeGeloest();
}

void Bildknopf::setzeJedeTaste(bool jedeTaste) { m_jedeTaste = jedeTaste; }

void Bildknopf::zeigeGedrueckt()
{
    if (!m_gedrueckt.isNull())
        flaeche()->setPixmap(m_gedrueckt);
}

void Bildknopf::zeigeGeloest()
{
    if (!m_geloest.isNull())
        flaeche()->setPixmap(m_geloest);
}

void Bildknopf::mousePressEvent(QMouseEvent* e)
{
    const bool links = e->button() == Qt::LeftButton;
    if (!links && !m_jedeTaste)
        return;
    zeigeGedrueckt();
    e->accept();
    if (links)
        emit gedrueckt();
}

void Bildknopf::mouseReleaseEvent(QMouseEvent* e)
{
    const bool links = e->button() == Qt::LeftButton;
    if (!links && !m_jedeTaste)
        return;
    e->accept();
    if (m_zurueck)
        zeigeGeloest();
    if (links && rect().contains(e->position().toPoint()))
        emit geklickt();
}
