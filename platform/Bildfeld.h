#pragma once
#include "platform/Zeichenziel.h"

#include <QCursor>
#include <QImage>
#include <QRect>
#include <QWidget>

class QKeyEvent;

// The old picture box: a widget that is a drawing target.
//  - It has a persistent image and a transient layer. With AutoRedraw on, drawing goes into the
//    persistent image; with it off, into the transient layer. The widget shows the persistent
//    image with the transient layer over it.
//  - Cls with AutoRedraw off clears the transient layer only; with AutoRedraw on it also resets
//    the persistent image to the Picture on BackColor. Both set CurrentX/Y to ScaleLeft/Top.
//  - The Picture is shown at the top-left, unscaled; the persistent image starts from it.
//    Until something is drawn persistently no copy of it is made (a hidden box holding a large
//    scan costs only the scan).
//  - Mouse events carry X and Y in the current scale; buttons 1 left, 2 right, 4 middle (for
//    MouseMove the buttons held); Shift 1 shift, 2 ctrl, 4 alt. KeyDown/KeyUp carry the old
//    key codes (tastenCode).
//  - A resize keeps both layers' contents at the top-left and keeps a user scale's numbers;
//    fixed scale modes follow the new size.
class Bildfeld : public QWidget, public Zeichenziel {
    Q_OBJECT
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)

public:
    explicit Bildfeld(QWidget* eltern = nullptr);

    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool an) { m_autoRedraw = an; }
    // The box takes the Picture's size (plus its border) whenever a Picture is set.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool an);
    // 0 none, 1 fixed single (a 1-pixel frame; the drawing area lies inside it).
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int stil);
    // 0 default, 1 arrow, 2 cross, 3 I-beam, 5/15 size all, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E,
    // 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question,
    // 99 the MouseIcon (the default pointer while none is set).
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int zeiger);
    void setMouseIcon(const QCursor& zeiger);
    // Sets BackColor and clears the box as the old runtime did.
    void setBackColor(long bbggrr);

    // The background picture (shared, not copied); a null image removes it. Drawings made
    // before are dropped.
    void setPicture(const QImage& bild);
    const QImage& picture() const { return m_picture; }
    // The persistent image with everything drawn into it (the old .Image); the Picture itself
    // while nothing was drawn persistently and the Picture fills the box exactly.
    QImage image() const;
    // True when the last attempt to create the persistent image failed (too large for memory).
    bool bildZuGross() const { return m_bildZuGross; }

    // Loads a BMP, GIF, JPEG (or any other raster format Qt reads, not SVG); a null image when
    // the file is missing or unreadable. Large scans are allowed.
    static QImage LoadPicture(const QString& pfad);

    // Repaints at once.
    void Refresh();
    // Places a child widget at a position (and size) in the current scale.
    void platziereKind(QWidget* kind, double links, double oben);
    void platziereKind(QWidget* kind, double links, double oben, double breite, double hoehe);

    // Key code of the old runtime for a key event: letters 65-90, digits 48-57, keypad digits
    // 96-105, arrows 37-40, F1 112, Enter 13, Esc 27, Shift 16, Ctrl 17, Alt 18, ...; 0 unknown.
    static int tastenCode(const QKeyEvent* ereignis);
    static int tastenCode(int qtTaste, Qt::KeyboardModifiers mods);
    // Shift bits: 1 shift, 2 ctrl, 4 alt.
    static int shiftBits(Qt::KeyboardModifiers mods);
    // Button bits: 1 left, 2 right, 4 middle.
    static int tastenBits(Qt::MouseButtons knoepfe);

    int pixelBreite() const override;
    int pixelHoehe() const override;
    double dpiX() const override;
    double dpiY() const override;

    QSize sizeHint() const override;

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyUp(int keyCode, int shift);
    void Resize();
    // Before the box repaints, while AutoRedraw is off (drawing during it needs no update).
    void Paint();

protected:
    void zeichneLinie(const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil) override;
    void zeichneRechteck(const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt) override;
    void zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe) override;
    void zeichneBild(const QRectF& ziel, const QImage& bild, const QRectF& quelle) override;
    void leere() override;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QSize flaeche() const;
    // The image the next primitive draws into (persistent or transient); nullptr when the box
    // has no area or the image cannot be created.
    QImage* zielBild();
    bool persistentAnlegen();
    bool fluechtigAnlegen();
    // Picture on BackColor at the given size (a null image when it cannot be created).
    QImage grundbild(const QSize& groesse) const;
    // An empty transparent layer at the given size.
    QImage leereSchicht(const QSize& groesse) const;
    // After drawing into the target image: remember and repaint the touched area.
    void gezeichnet(const QRectF& geraet, int rand);
    void flaecheGeaendert();
    void mausEreignis(QMouseEvent* e, int art);
    void zeigerSetzen();

    bool m_autoRedraw = false;
    bool m_autoSize = false;
    int m_borderStyle = 0;
    int m_mousePointer = 0;
    QCursor m_mouseIcon;
    bool m_hatMouseIcon = false;
    bool m_bildZuGross = false;
    bool m_imPaint = false;
    bool m_nachDoppelklick = false;

    QImage m_picture;
    QImage m_persistent;   // null while it is just the Picture on BackColor
    QImage m_fluechtig;    // transparent where nothing was drawn; null while empty
    QRect m_fluechtigSchmutz;
    QSize m_groesse;       // size of the drawing area the layers were made for
};
