/*
 * Implements a picture box as a drawing-target widget: each primitive paints into one of two image
 * layers and marks the touched area for repaint. With AutoRedraw on, calls draw into m_persistent,
 * an opaque RGB32 image of BackColor and Picture that survives repaints. With it off, they draw
 * into m_fluechtig, a transparent layer whose dirty rectangle m_fluechtigSchmutz tracks for leere,
 * and paintEvent first emits Paint so that handlers redraw it. paintEvent composes BackColor, then
 * the persistent layer or the Picture, then the transient layer. Mouse and key events become scale
 * coordinates and small integer codes, emitted as signals.
 */
#include "Bildfeld.h"

#include "platform/Jpegscans.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The value is rounded to the nearest integer: 96 dpi gives 96 / 0.0254 = 3779.53, which is stored
// as 3780.
constexpr int dotsPerMeter(double dpi) { return int(dpi / 0.0254 + 0.5); }

// Layers carry the widget's logical dpi, so that fonts drawn on them are measured at the screen's
// resolution.
void setzeAufloesung(QImage& bild, double dpiX, double dpiY)
{
    if (bild.dotsPerMeterX() != dotsPerMeter(dpiX))
        bild.setDotsPerMeterX(dotsPerMeter(dpiX));
    if (bild.dotsPerMeterY() != dotsPerMeter(dpiY))
        bild.setDotsPerMeterY(dotsPerMeter(dpiY));
}

// The largest picture LoadPicture accepts, in megabytes (a 4800-dpi scan of a wing sheet).
constexpr int ladeGrenzeMB = 8192;

} // namespace

// Mouse tracking lets MouseMove fire with no button held. The opaque-paint attribute relies on
// paintEvent filling the exposed contents itself. m_groesse starts at the current area, so the
// first flaecheGeaendert call only sees a real change.
Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_groesse = flaeche();
    skalaAusModus();
}

// ---- device --------------------------------------------------------------------------------

QSize Bildfeld::flaeche() const { return contentsRect().size().expandedTo(QSize(0, 0)); }
int Bildfeld::pixelBreite() const { return flaeche().width(); }
int Bildfeld::pixelHoehe() const { return flaeche().height(); }
double Bildfeld::dpiX() const { return logicalDpiX(); }
double Bildfeld::dpiY() const { return logicalDpiY(); }

// With a Picture, the hint is the Picture's size plus one pixel on each side when BorderStyle is
// 1; without one, it is 100 by 100.
QSize Bildfeld::sizeHint() const
{
    const int rand = 2 * m_borderStyle;
    if (!m_picture.isNull())
        return m_picture.size() + QSize(rand, rand);
    return QSize(100, 100);
}

// ---- properties ----------------------------------------------------------------------------

void Bildfeld::setAutoSize(bool an)
{
    // Turning AutoSize on resizes to the Picture at once; turning it off keeps the current size.
    m_autoSize = an;
    if (an && !m_picture.isNull())
        resize(m_picture.size() + QSize(2 * m_borderStyle, 2 * m_borderStyle));
}

void Bildfeld::setBorderStyle(int stil)
{
    // Any value but 1 means no border. The one-pixel border is reserved as contents margins, so
    // flaeche shrinks by two in each direction.
    m_borderStyle = stil == 1 ? 1 : 0;
    setContentsMargins(m_borderStyle, m_borderStyle, m_borderStyle, m_borderStyle);
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size() + QSize(2 * m_borderStyle, 2 * m_borderStyle));
    // Changing the margins alone sends no resize event, so the layers and the scale are adjusted
    // here.
    flaecheGeaendert();
    update();
}

void Bildfeld::setMousePointer(int zeiger)
{
    m_mousePointer = zeiger;
    zeigerSetzen();
}

void Bildfeld::setMouseIcon(const QCursor& zeiger)
{
    m_mouseIcon = zeiger;
    m_hatMouseIcon = true;
    zeigerSetzen();
}

// Maps the numeric MousePointer to a Qt cursor. 99 uses MouseIcon once one has been set; 0, 4 and
// unknown values unset the cursor, so the parent's cursor applies.
void Bildfeld::zeigerSetzen()
{
    Qt::CursorShape form = Qt::ArrowCursor;
    switch (m_mousePointer) {
    case 1: form = Qt::ArrowCursor; break;
    case 2: form = Qt::CrossCursor; break;
    case 3: form = Qt::IBeamCursor; break;
    case 5: case 15: form = Qt::SizeAllCursor; break;
    case 6: form = Qt::SizeBDiagCursor; break;
    case 7: form = Qt::SizeVerCursor; break;
    case 8: form = Qt::SizeFDiagCursor; break;
    case 9: form = Qt::SizeHorCursor; break;
    case 10: form = Qt::UpArrowCursor; break;
    case 11: form = Qt::WaitCursor; break;
    case 12: form = Qt::ForbiddenCursor; break;
    case 13: form = Qt::BusyCursor; break;
    case 14: form = Qt::WhatsThisCursor; break;
    case 99:
        if (m_hatMouseIcon)
            setCursor(m_mouseIcon);
        else
            unsetCursor();
        return;
    default: unsetCursor(); return;
    }
    setCursor(form);
}

void Bildfeld::setBackColor(long bbggrr)
{
    // Both layers are dropped along with the dirty rectangle, because the persistent layer has the
    // old colour in its pixels; paintEvent refills the background from BackColor.
    BackColor = bbggrr;
    m_persistent = QImage();
    m_fluechtig = QImage();
    m_fluechtigSchmutz = QRect();
    update();
}

// ---- picture and layers --------------------------------------------------------------------

void Bildfeld::setPicture(const QImage& bild)
{
    // Drawings on either layer and any earlier allocation failure are discarded, since the
    // persistent layer is built from the Picture.
    m_picture = bild;
    m_persistent = QImage();
    m_fluechtig = QImage();
    m_fluechtigSchmutz = QRect();
    m_bildZuGross = false;
    if (m_autoSize && !bild.isNull())
        resize(bild.size() + QSize(2 * m_borderStyle, 2 * m_borderStyle));
    updateGeometry();
    update();
}

// Returns what shows without the transient layer: the persistent layer if there is one, the
// Picture itself when it covers the area exactly and opaquely, otherwise a new composite of
// BackColor and Picture.
QImage Bildfeld::image() const
{
    if (!m_persistent.isNull())
        return m_persistent;
    if (!m_picture.isNull() && m_picture.size() == flaeche() && !m_picture.hasAlphaChannel())
        return m_picture;
    return grundbild(flaeche());
}

QImage Bildfeld::LoadPicture(const QString& pfad)
{
    // Qt's allocation limit is raised to ladeGrenzeMB but never lowered, and a limit of 0, meaning
    // none, is kept.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < ladeGrenzeMB)
        QImageReader::setAllocationLimit(ladeGrenzeMB);
    QImageReader leser(pfad);
    // Orientation tags are ignored, so the pixels come as stored.
    leser.setAutoTransform(false);
    // QtSvg's image plugin would read SVG, which may name other files to load.
    if (leser.format().startsWith("svg"))
        return QImage();
    // A JPEG of more scans than any camera or editor writes would hold Qt's decoder for seconds.
    if (Jpegscans::zuVieleInDatei(pfad))
        return QImage();
    // A failed read gives a null image, the same result as a refused file.
    QImage bild;
    if (!leser.read(&bild))
        return QImage();
    return bild;
}

// Builds an opaque RGB32 image of the given size, with BackColor and the Picture drawn at the
// top-left: the Picture is clipped where it is larger, and background shows where it is smaller.
// The result is null for an empty size or when allocation fails.
QImage Bildfeld::grundbild(const QSize& groesse) const
{
    if (groesse.isEmpty())
        return QImage();
    QImage bild;
    if (!m_picture.isNull() && m_picture.size() == groesse && !m_picture.hasAlphaChannel()) {
        // The Picture fills the box: start from it (shared until drawn into).
        bild = m_picture.format() == QImage::Format_RGB32 ? m_picture : m_picture.convertToFormat(QImage::Format_RGB32);
    } else {
        // A null image here means the allocation failed; persistentAnlegen then marks the picture
        // too large.
        bild = QImage(groesse, QImage::Format_RGB32);
        if (bild.isNull())
            return bild;
        bild.fill(farbe(BackColor));
        if (!m_picture.isNull()) {
            QPainter p(&bild);
            p.drawImage(QPointF(0, 0), m_picture);
        }
    }
    if (!bild.isNull())
        setzeAufloesung(bild, dpiX(), dpiY());
    return bild;
}

QImage Bildfeld::leereSchicht(const QSize& groesse) const
{
    if (groesse.isEmpty())
        return QImage();
    // Transparent everywhere, so paintEvent shows what lies beneath until something is drawn on
    // the layer.
    QImage schicht(groesse, QImage::Format_ARGB32_Premultiplied);
    if (schicht.isNull())
        return schicht;
    schicht.fill(Qt::transparent);
    setzeAufloesung(schicht, dpiX(), dpiY());
    return schicht;
}

// Makes m_persistent match the current area. On a size change, a new base is built and the old
// layer is copied over it with Source mode. When the area grows from 100×50 to 200×50, columns 0
// to 99 keep the old drawings and columns 100 to 199 show BackColor and Picture.
bool Bildfeld::persistentAnlegen()
{
    if (!m_persistent.isNull() && m_persistent.size() == flaeche())
        return true;
    QImage neu = grundbild(flaeche());
    if (neu.isNull()) {
        // An empty area is not a failure; only a failed allocation for a real size sets
        // m_bildZuGross.
        m_bildZuGross = !flaeche().isEmpty();
        return false;
    }
    if (!m_persistent.isNull()) {
        QPainter p(&neu);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), m_persistent);
    }
    m_persistent = neu;
    m_bildZuGross = false;
    return true;
}

// Works as persistentAnlegen does, but the added space is transparent instead of background.
bool Bildfeld::fluechtigAnlegen()
{
    if (!m_fluechtig.isNull() && m_fluechtig.size() == flaeche())
        return true;
    QImage neu = leereSchicht(flaeche());
    if (neu.isNull())
        return false;
    if (!m_fluechtig.isNull()) {
        QPainter p(&neu);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), m_fluechtig);
    }
    m_fluechtig = neu;
    // Clipped to the new area, so that leere never fills outside the image.
    m_fluechtigSchmutz &= QRect(QPoint(0, 0), flaeche());
    return true;
}

// Picks the layer by AutoRedraw and creates or resizes it on demand. nullptr means it could not be
// allocated, and the primitive then draws nothing.
QImage* Bildfeld::zielBild()
{
    if (m_autoRedraw)
        return persistentAnlegen() ? &m_persistent : nullptr;
    return fluechtigAnlegen() ? &m_fluechtig : nullptr;
}

// Widens the device rectangle by rand pixels, clips it to the area, adds it to the transient dirty
// region and queues a repaint in widget coordinates. A horizontal line from (10,10) to (20,10) of
// width 1 has an empty aligned rectangle, but with rand 2 it covers x 8 to 21 and y 8 to 11.
// Inside a Paint handler, no update is queued.
void Bildfeld::gezeichnet(const QRectF& geraet, int rand)
{
    const QRect r = geraet.normalized().toAlignedRect().adjusted(-rand, -rand, rand, rand)
                    & QRect(QPoint(0, 0), flaeche());
    if (r.isEmpty())
        return;
    if (!m_autoRedraw)
        m_fluechtigSchmutz |= r;
    if (!m_imPaint)
        update(r.translated(contentsRect().topLeft()));
}

// Layers are resized only when the area changes to a non-empty size, so shrinking to zero keeps
// their drawings. m_groesse and the scale are updated on every call.
void Bildfeld::flaecheGeaendert()
{
    const QSize neu = flaeche();
    if (neu != m_groesse && !neu.isEmpty()) {
        // Both layers keep their contents at the top-left; a layer that cannot be made that
        // large is dropped.
        if (!m_persistent.isNull() && !persistentAnlegen())
            m_persistent = QImage();
        if (!m_fluechtig.isNull() && !fluechtigAnlegen()) {
            m_fluechtig = QImage();
            m_fluechtigSchmutz = QRect();
        }
    }
    m_groesse = neu;
    skalaAusModus();
}

// ---- primitives ----------------------------------------------------------------------------

void Bildfeld::zeichneLinie(const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil)
{
    QImage* bild = zielBild();
    if (!bild)
        return;
    {
        QPainter p(bild);
        maleLinie(p, a, b, farbe, breite, stil);
    }
    // The margin breite + 1 covers the pen's width beyond the geometric line.
    gezeichnet(QRectF(a, b), breite + 1);
}

void Bildfeld::zeichneRechteck(const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt)
{
    QImage* bild = zielBild();
    if (!bild)
        return;
    {
        QPainter p(bild);
        maleRechteck(p, r, farbe, breite, stil, gefuellt);
    }
    gezeichnet(r, breite + 1);
}

void Bildfeld::zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe)
{
    QImage* bild = zielBild();
    if (!bild)
        return;
    QRectF bereich;
    {
        QPainter p(bild);
        maleText(p, obenLinks, text, schrift, farbe);
        // Measured against the layer image, so that the metrics use the dpi setzeAufloesung gave
        // it.
        const QFontMetricsF fm(schrift, bild);
        bereich = QRectF(obenLinks, QSizeF(fm.horizontalAdvance(text), fm.height()));
    }
    gezeichnet(bereich, int(std::ceil(bereich.height() / 2)) + 1);
}

void Bildfeld::zeichneBild(const QRectF& ziel, const QImage& quelleBild, const QRectF& quelle)
{
    QImage* bild = zielBild();
    if (!bild)
        return;
    {
        QPainter p(bild);
        maleBild(p, ziel, quelleBild, quelle);
    }
    gezeichnet(ziel, 1);
}

void Bildfeld::leere()
{
    // With AutoRedraw, both layers are dropped, so the widget shows BackColor and Picture again,
    // and an earlier allocation failure is cleared. Without it, only the dirty part of the
    // transient layer is made transparent again, and persistent drawings stay.
    if (m_autoRedraw) {
        m_persistent = QImage();
        m_fluechtig = QImage();
        m_fluechtigSchmutz = QRect();
        m_bildZuGross = false;
        // During Paint, the running paintEvent composes the result afterwards, so no further
        // update is queued.
        if (!m_imPaint)
            update();
        return;
    }
    if (m_fluechtig.isNull() || m_fluechtigSchmutz.isEmpty())
        return;
    {
        QPainter p(&m_fluechtig);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(m_fluechtigSchmutz, Qt::transparent);
    }
    if (!m_imPaint)
        update(m_fluechtigSchmutz.translated(contentsRect().topLeft()));
    m_fluechtigSchmutz = QRect();
}

void Bildfeld::Refresh()
{
    // Paints at once, which runs the Paint handlers now when AutoRedraw is off.
    repaint();
}

void Bildfeld::platziereKind(QWidget* kind, double links, double oben)
{
    if (!kind)
        return;
    // The scale point is converted to contents pixels and then shifted past the border.
    const QPointF p(zuPixelX(links), zuPixelY(oben));
    kind->move(contentsRect().topLeft() + p.toPoint());
}

void Bildfeld::platziereKind(QWidget* kind, double links, double oben, double breite, double hoehe)
{
    if (!kind)
        return;
    // (links, oben) is the child's top-left corner, also on a scale that grows upwards.
    const QRectF r(QPointF(zuPixelX(links), zuPixelY(oben)),
                   QSizeF(std::abs(breiteZuPixel(breite)), std::abs(hoeheZuPixel(hoehe))));
    // Absolute extents give a positive size even when the scale runs backwards.
    kind->setGeometry(r.toRect().translated(contentsRect().topLeft()));
}

// ---- events --------------------------------------------------------------------------------

void Bildfeld::paintEvent(QPaintEvent* e)
{
    // m_imPaint is set while the handlers run, so their primitives only mark regions, and the
    // composition below includes them.
    if (!m_autoRedraw) {
        m_imPaint = true;
        emit Paint();
        m_imPaint = false;
    }
    QPainter p(this);
    if (m_borderStyle == 1) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
    const QRect innen = contentsRect();
    // The exposed rectangle is moved into contents coordinates and clipped to the area, so the
    // border is never painted over.
    const QRect bereich = e->rect().translated(-innen.topLeft()) & QRect(QPoint(0, 0), innen.size());
    if (bereich.isEmpty())
        return;
    p.translate(innen.topLeft());
    p.setClipRect(bereich);
    if (!m_persistent.isNull()) {
        // BackColor also goes under the persistent layer, to cover any part of the area that the
        // layer does not reach.
        p.fillRect(bereich, farbe(BackColor));
        const QRect teil = bereich & m_persistent.rect();
        p.drawImage(teil.topLeft(), m_persistent, teil);
    } else {
        p.fillRect(bereich, farbe(BackColor));
        const QRect teil = bereich & m_picture.rect();
        if (!m_picture.isNull() && !teil.isEmpty())
            p.drawImage(teil.topLeft(), m_picture, teil);
    }
    if (!m_fluechtig.isNull()) {
        const QRect teil = bereich & m_fluechtig.rect();
        p.drawImage(teil.topLeft(), m_fluechtig, teil);
    }
}

void Bildfeld::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    flaecheGeaendert();
    emit Resize();
}

void Bildfeld::mausEreignis(QMouseEvent* e, int art)
{
    // The position is made relative to the contents before being converted to scale units.
    const QPointF pos = e->position() - QPointF(contentsRect().topLeft());
    const double x = ausPixelX(pos.x());
    const double y = ausPixelY(pos.y());
    const int shift = shiftBits(e->modifiers());
    // art 0 reports the button that changed, 1 every button held, and any other value the released
    // button.
    switch (art) {
    case 0: emit MouseDown(tastenBits(e->button()), shift, x, y); break;
    case 1: emit MouseMove(tastenBits(e->buttons()), shift, x, y); break;
    default: emit MouseUp(tastenBits(e->button()), shift, x, y); break;
    }
}

void Bildfeld::mousePressEvent(QMouseEvent* e)
{
    // A new press ends the double-click state, so the next single release clicks again.
    m_nachDoppelklick = false;
    mausEreignis(e, 0);
}

void Bildfeld::mouseMoveEvent(QMouseEvent* e)
{
    mausEreignis(e, 1);
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e)
{
    mausEreignis(e, 2);
    // Click fires only on a left release inside the widget that does not end a double click.
    // Press, release, double-click press and release therefore give one Click and one DblClick.
    const bool klick = e->button() == Qt::LeftButton && !m_nachDoppelklick && rect().contains(e->position().toPoint());
    m_nachDoppelklick = false;
    if (klick)
        emit Click();
}

void Bildfeld::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a press as well, so that fast clicks are not lost.
    mausEreignis(e, 0);
    if (e->button() == Qt::LeftButton) {
        m_nachDoppelklick = true;
        emit DblClick();
    }
}

namespace {
// The shift bit a modifier key stands for itself (Shift 1, Ctrl 2, Alt 4), else 0.
int eigenesBit(int taste)
{
    // Only Shift, Control and Alt have bits here; Meta and other keys give 0.
    switch (taste) {
    case Qt::Key_Shift: return 1;
    case Qt::Key_Control: return 2;
    case Qt::Key_Alt: return 4;
    default: return 0;
    }
}
}

// Pressing a modifier key reports it held, releasing it reports it let go, whatever the
// platform says about the moment of the event.
void Bildfeld::keyPressEvent(QKeyEvent* e)
{
    // Pressing Shift reports bit 1 even if the platform has not yet set ShiftModifier; releasing
    // it clears the bit even if the modifier is still reported.
    emit KeyDown(tastenCode(e), shiftBits(e->modifiers()) | eigenesBit(e->key()));
}

void Bildfeld::keyReleaseEvent(QKeyEvent* e)
{
    emit KeyUp(tastenCode(e), shiftBits(e->modifiers()) & ~eigenesBit(e->key()));
}

// ---- key and button codes ------------------------------------------------------------------

int Bildfeld::shiftBits(Qt::KeyboardModifiers mods)
{
    // Shift gives 1, Control 2 and Alt 4, so Control with Alt gives 6; Meta is ignored.
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

int Bildfeld::tastenBits(Qt::MouseButtons knoepfe)
{
    return (knoepfe & Qt::LeftButton ? 1 : 0) | (knoepfe & Qt::RightButton ? 2 : 0) | (knoepfe & Qt::MiddleButton ? 4 : 0);
}

int Bildfeld::tastenCode(const QKeyEvent* ereignis)
{
    return ereignis ? tastenCode(ereignis->key(), ereignis->modifiers()) : 0;
}

int Bildfeld::tastenCode(int taste, Qt::KeyboardModifiers mods)
{
    // Maps Qt keys to numeric codes: digits 48 to 57, or 96 to 105 on the keypad; letters 65 to
    // 90; F1 to F24 112 to 135; keypad operators 106 to 111; the named keys below; and 0 for
    // anything else. Keypad 7 gives 96 + 7 = 103.
    const bool block = mods & Qt::KeypadModifier;
    if (taste >= Qt::Key_0 && taste <= Qt::Key_9)
        return (block ? 96 : 48) + (taste - Qt::Key_0);
    if (taste >= Qt::Key_A && taste <= Qt::Key_Z)
        return 65 + (taste - Qt::Key_A);
    if (taste >= Qt::Key_F1 && taste <= Qt::Key_F24)
        return 112 + (taste - Qt::Key_F1);
    if (block) {
        switch (taste) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        // The keypad's decimal key gives 110 whether the layout sends a period or a comma.
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    switch (taste) {
    case Qt::Key_Backspace: return 8;
    // Backtab also gives 9, because the shift bits carry whether Shift was held.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
    }
}
