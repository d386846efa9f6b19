/*
 * Builds the title strip of a frameless window. The constructor makes the parent a frameless
 * top-level window, puts a drawn icon and end piece into labels and creates the close button plus
 * an optional second one. ordne then places them for the parent's current width. The press, move
 * and release handlers drag the whole window while dragging is enabled.
 */
#include "platform/Titelleiste.h"

#include "platform/Bildknopf.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
// The program's icon: a small bee's wing on a blue round.
QPixmap symbol(int seite)
{
    QPixmap p(seite, seite);
    // A new pixmap's contents are undefined, so filling it transparent keeps the corners outside
    // the round clear.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0xe0, 0xb0, 0x30));
    g.setPen(QPen(QColor(0x40, 0x30, 0x10), 1));
    g.drawEllipse(QRectF(1, 1, seite - 2, seite - 2));
    g.setBrush(QColor(255, 255, 255, 200));
    g.drawEllipse(QRectF(seite * 0.25, seite * 0.2, seite * 0.55, seite * 0.35));
    return p;
}

QPixmap endstueck(int breite, int hoehe)
{
    QPixmap p(breite, hoehe);
    QPainter g(&p);
    QLinearGradient v(0, 0, breite, 0);
    v.setColorAt(0, QColor(0x2a, 0x4a, 0x7a));
    v.setColorAt(1, QColor(0x10, 0x20, 0x40));
    g.fillRect(p.rect(), v);
    return p;
}
}

Titelleiste::Titelleiste(QWidget* fenster, int hoehe, bool mitRechts)
    : QWidget(fenster)
{
    // Qt::Window is added when missing, so the frameless hint applies to a top-level window; Qt
    // hides a widget whose window flags change.
    Qt::WindowFlags art = fenster->windowFlags();
    if (!(art & Qt::Window))
        art |= Qt::Window;
    fenster->setWindowFlags(art | Qt::FramelessWindowHint);
    setGeometry(0, 0, fenster->width(), hoehe);
    // For example, hoehe 25 gives rand 4, so the icon and buttons are 17 pixels square; any hoehe
    // up to 20 gives rand 1.
    const int rand = qMax(1, (hoehe - 17) / 2);
    img_Top = new QLabel(this);
    img_Top->setGeometry(rand, rand, hoehe - 2 * rand, hoehe - 2 * rand);
    img_Top->setPixmap(symbol(hoehe - 2 * rand));
    lab_Top = new QLabel(this);
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setPointSize(8);
    lab_Top->setFont(f);
    QPalette pal = lab_Top->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lab_Top->setPalette(pal);
    lab_Top->setGeometry(hoehe + 2, 0, width() - 2 * hoehe - 20, hoehe);
    pic_Cancel = new Bildknopf(this);
    pic_Cancel->resize(hoehe - 2 * rand, hoehe - 2 * rand);
    if (mitRechts) {
        pic_Rechts = new Bildknopf(this);
        pic_Rechts->resize(pic_Cancel->size());
        pic_Rechts->hide();
    }
    pic_Ende = new QLabel(this);
    pic_Ende->resize(4, hoehe);
    pic_Ende->setPixmap(endstueck(4, hoehe));
    // The cross goes its width plus 4 plus rand from the right edge; with hoehe 25, that is 17 + 4
    // + 4 = 25 pixels.
    ordne(pic_Cancel->width() + 4 + rand);
}

void Titelleiste::ordne(int abstandRechts, int abstandRechtsKnopf)
{
    // It takes the parent's current width, so calling it again after a resize refits the strip.
    setGeometry(0, 0, parentWidget()->width(), height());
    pic_Cancel->move(width() - abstandRechts, (height() - pic_Cancel->height()) / 2);
    if (pic_Rechts)
        pic_Rechts->move(width() - abstandRechtsKnopf, pic_Cancel->y());
    pic_Ende->move(width() - pic_Ende->width(), 0);
    // The title ends 2 pixels before the cross and never gets a negative width.
    lab_Top->resize(qMax(0, width() - abstandRechts - lab_Top->x() - 2), lab_Top->height());
}

void Titelleiste::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    QLinearGradient v(0, 0, width(), 0);
    v.setColorAt(0, QColor(0x2a, 0x4a, 0x7a));
    v.setColorAt(1, QColor(0x6a, 0x8a, 0xba));
    g.fillRect(rect(), v);
}

void Titelleiste::setzeZiehbar(bool an)
{
    m_ziehbar = an;
    m_ziehen = false;
}

void Titelleiste::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_ziehbar)
        return;
    m_ziehen = true;
    // The grip is the cursor's offset from the frame's corner, kept while dragging so the window
    // does not jump under the cursor.
    m_griff = e->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void Titelleiste::mouseMoveEvent(QMouseEvent* e)
{
    if (m_ziehen && (e->buttons() & Qt::LeftButton))
        window()->move(e->globalPosition().toPoint() - m_griff);
}

void Titelleiste::mouseReleaseEvent(QMouseEvent*)
{
    m_ziehen = false;
}
