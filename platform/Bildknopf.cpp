#include "platform/Bildknopf.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

Bildknopf::Bildknopf(QLabel* flaeche, QLabel* ziel, Bild gedrueckt, Bild losgelassen, std::function<void()> klick)
    : QObject(ziel),
      m_flaeche(flaeche),
      m_ziel(ziel),
      m_gedrueckt(std::move(gedrueckt)),
      m_losgelassen(std::move(losgelassen)),
      m_klick(std::move(klick))
{
    m_flaeche->setScaledContents(true);
    zeige(m_losgelassen);
    m_ziel->setCursor(Qt::PointingHandCursor);
    m_ziel->installEventFilter(this);
}

void Bildknopf::zeige(const Bild& bild)
{
    if (bild)
        m_flaeche->setPixmap(bild());
}

bool Bildknopf::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_ziel)
        return false;
    if (e->type() == QEvent::MouseButtonPress) {
        zeige(m_gedrueckt);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        zeige(m_losgelassen);
        if (m->button() == Qt::LeftButton && m_ziel->rect().contains(m->position().toPoint()) && m_klick)
            m_klick();
        return true;
    }
    return false;
}
