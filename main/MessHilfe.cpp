/*
 * Paints the measuring-points picture with QPainter, showing wing veins, eight numbered blue
 * crosses, a "max" double arrow and a magnified point 3, and shows it in a small non-modal window
 * with one cancel button. The window's size and button are set in twips through Steuer, while the
 * picture works in pixels. MesspunktZiffer uses the same cross table and digit font as the
 * painting, so its rectangles fit the drawn numbers. The Esc key, the close box and the button all
 * end in Entladen.
 */
#include "main/MessHilfe.h"

#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Bildknopf.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
// The cancel button sits 90 twips in from the right and bottom edges and is 1815 x 375 twips in
// size.
constexpr double kBreite = 3825;  // client area in twips
constexpr double kHoehe = 2655;

const QColor kAder(0x6b, 0x5a, 0x3a);
const QColor kBlau(0x00, 0x00, 0xc0);

// The crosses and where each number's baseline starts. Point 8's number stands left of its
// cross: to the right the window's cancel button lies over the picture.
struct Punkt {
    QPointF p, text;
};
// Each entry holds the cross centre and the offset from it to the start of the number's baseline.
// Example: point 1's cross is at (60, 40) and its number starts at (52, 33).
const Punkt kPunkte[8] = {{{60, 40}, {-8, -7}},   {{232, 50}, {4, -4}},  {{98, 59}, {-10, 13}},
                          {{150, 63}, {4, -5}},   {{150, 100}, {4, 12}}, {{190, 86}, {-10, -6}},
                          {{203, 101}, {5, 11}},  {{120, 140}, {-15, 4}}};

QFont zifferSchrift()
{
    QFont f(QStringLiteral("Arial"));
    // A pixel size keeps the digits the same in the picture at any dpi, and MesspunktZiffer must
    // measure with this same font.
    f.setPixelSize(10);
    return f;
}

void kreuz(QPainter& g, QPointF p, int nr, QPointF textVersatz)
{
    // Each arm reaches 5 pixels from the centre; the number is drawn in the same blue.
    g.setPen(QPen(kBlau, 1.5));
    g.drawLine(p + QPointF(-5, 0), p + QPointF(5, 0));
    g.drawLine(p + QPointF(0, -5), p + QPointF(0, 5));
    g.drawText(p + textVersatz, QString::number(nr));
}

void adern(QPainter& g)
{
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(kAder, 3));
    // The leading edge is drawn 3 pixels thick and the other veins 2. The cell runs between points
    // 1 (60, 40) and 2 (232, 50), and the polylines pass through the coordinates of points 3 to 8,
    // so every cross sits on a vein or a junction.
    QPainterPath vorderrand(QPointF(2, 34));
    vorderrand.cubicTo(60, 22, 160, 24, 258, 40);
    g.drawPath(vorderrand);
    g.setPen(QPen(kAder, 2));
    QPainterPath zelle(QPointF(60, 40));
    zelle.cubicTo(100, 60, 190, 66, 232, 50);
    zelle.moveTo(60, 40);
    zelle.cubicTo(110, 32, 190, 36, 232, 50);
    g.drawPath(zelle);
    g.drawPolyline(QPolygonF{{20, 70}, {98, 59}, {150, 63}, {200, 58}});
    g.drawPolyline(QPolygonF{{98, 59}, {96, 108}, {150, 100}, {150, 63}});
    g.drawPolyline(QPolygonF{{150, 63}, {190, 86}, {203, 101}, {150, 100}});
    g.drawPolyline(QPolygonF{{96, 108}, {120, 140}, {203, 101}});
    g.drawLine(QPointF(120, 140), QPointF(110, 172));
    g.drawLine(QPointF(120, 140), QPointF(126, 175));
}
}

QPixmap MesspunkteBild()
{
    // The picture is filled with a cream colour before anything is drawn on it.
    QPixmap p(259, 175);
    p.fill(QColor(0xfb, 0xf8, 0xee));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    adern(g);
    QFont f = zifferSchrift();
    g.setFont(f);
    for (int i = 0; i < 8; ++i)
        kreuz(g, kPunkte[i].p, i + 1, kPunkte[i].text);
    // The double arrow "max" between 1 and 2.
    const QColor rot(0xc0, 0x00, 0x00);
    g.setPen(QPen(rot, 1));
    // The shaft ends a few pixels inside crosses 1 and 2, and each head is made of two short
    // strokes.
    const QPointF a(64, 47), b(228, 57);
    g.drawLine(a, b);
    g.drawLine(a, a + QPointF(6, -3));
    g.drawLine(a, a + QPointF(5, 4));
    g.drawLine(b, b + QPointF(-6, -4));
    g.drawLine(b, b + QPointF(-5, 4));
    f.setPixelSize(9);
    g.setFont(f);
    g.drawText(QPointF(140, 50), QStringLiteral("max"));
    // The magnifier: point 3 centred on its vein junction.
    g.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    g.setBrush(Qt::white);
    // The magnifier is a circle of radius 32 at (38, 136). Its veins are 7 pixels thick and its
    // cross has 10-pixel arms, all drawn over a white filling.
    g.drawEllipse(QPointF(38, 136), 32, 32);
    g.setPen(QPen(kAder, 7));
    g.setBrush(Qt::NoBrush);
    g.drawPolyline(QPolygonF{{10, 128}, {38, 132}, {66, 126}});
    g.drawLine(QPointF(38, 132), QPointF(40, 166));
    g.setPen(QPen(kBlau, 2));
    g.drawLine(QPointF(28, 132), QPointF(48, 132));
    g.drawLine(QPointF(38, 122), QPointF(38, 142));
    f.setPixelSize(10);
    g.setFont(f);
    g.drawText(QPointF(42, 124), QStringLiteral("3"));
    return p;
}

QRect MesspunktZiffer(int nr)
{
    // Numbers outside 1 to 8 give an empty rectangle.
    if (nr < 1 || nr > 8)
        return QRect();
    const Punkt& k = kPunkte[nr - 1];
    // The tight box is relative to the baseline origin, so it is moved by the cross centre plus
    // the offset. Example: point 1 is moved to (52, 33), and its box reaches upward from there.
    // toAlignedRect then rounds outward to whole pixels.
    const QRectF r = QFontMetricsF(zifferSchrift()).tightBoundingRect(QString::number(nr));
    return r.translated(k.p + k.text).toAlignedRect();
}

MessHilfe::MessHilfe()
    : QWidget(HG::Zeiger(), Qt::Window)
{
    setProperty("alarixFenster", true);
    setObjectName(QStringLiteral("MessHilfe"));
    setFocusPolicy(Qt::StrongFocus);
    Steuer::setzeBreite(this, kBreite);
    Steuer::setzeHoehe(this, kHoehe);
    Bild = new QLabel(this);
    Bild->setGeometry(0, 0, 259, 175);
    Bild->setPixmap(MesspunkteBild());
    pic_Abbrechen = new QLabel(this);
    Steuer::setzeGeometrie(pic_Abbrechen, kBreite - 1815 - 90, kHoehe - 375 - 90, 1815, 375);
    bef_Abbrechen = new Bildknopf(this, pic_Abbrechen);
    // The clickable button lies exactly over the label that shows its face.
    bef_Abbrechen->setGeometry(pic_Abbrechen->geometry());
    connect(bef_Abbrechen, &Bildknopf::geklickt, this, &MessHilfe::bef_Abbrechen_Click);
}

MessHilfe::~MessHilfe() = default;

void MessHilfe::Form_Load()
{
    if (Naht::ersetzt("MessHilfe.Form_Load"))
        return;
    setWindowTitle(Texte::sMesspunkte);
    bef_Abbrechen->setText(Texte::sAbbrechen);
    // The button faces come from the main window's pictures and are set only when the main window
    // and both pictures exist.
    if (HG* hg = HG::Zeiger(); hg && hg->pic_ButtonK && hg->pic_ButtonD)
        bef_Abbrechen->setzeFlaechen(hg->pic_ButtonK->pixmap(), hg->pic_ButtonD->pixmap(), true);
}

void MessHilfe::Form_Resize()
{
    // Called on every resize: the window moves to 1600 x 450 twips, converted at the screen dpi,
    // from the main window's top left corner.
    if (HG* hg = HG::Zeiger())
        move(hg->x() + Zahlen::twipsZuPixel(1600, Steuer::dpi()), hg->y() + Zahlen::twipsZuPixel(450, Steuer::dpi()));
}

void MessHilfe::Form_KeyDown(int KeyCode, int Shift)
{
    // Key codes 27 and 112 are Esc and F1 as Bildfeld::tastenCode delivers them; Shift is not
    // used.
    if (KeyCode == 27)
        bef_Abbrechen_Click();
    else if (KeyCode == 112)
        HilfeAnzeigen();
}

void MessHilfe::bef_Abbrechen_Click() { Entladen(); }

void MessHilfe::keyPressEvent(QKeyEvent* e)
{
    Form_KeyDown(Bildfeld::tastenCode(e), 0);
    // Accepting the event keeps the key from reaching the parent.
    e->accept();
}

void MessHilfe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void MessHilfe::closeEvent(QCloseEvent* e)
{
    // The close is accepted and the window is then unloaded the same way as by the button.
    e->accept();
    Entladen();
}
