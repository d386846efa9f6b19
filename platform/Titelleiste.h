#pragma once
#include <QPoint>
#include <QWidget>

class Bildknopf;
class QLabel;

// The title strip of a window without a system frame: icon, title, close cross and an end piece
// at the right edge. Dragging the strip moves its window, unless the window switches that off.
class Titelleiste : public QWidget {
    Q_OBJECT
public:
    // Spans the top of fenster, hoehe pixels high; the window is made frameless. mitRechts adds
    // a second button left of the close cross (a window's move-back arrow), hidden at first.
    Titelleiste(QWidget* fenster, int hoehe, bool mitRechts = false);
    QLabel* img_Top = nullptr;      // icon
    QLabel* lab_Top = nullptr;      // title, bold Verdana
    Bildknopf* pic_Cancel = nullptr;
    Bildknopf* pic_Rechts = nullptr;  // only with mitRechts
    QLabel* pic_Ende = nullptr;     // end piece at the right edge
    // Puts the close cross abstandRechts pixels left of the right edge and the end piece flush
    // right, and lets the title reach the cross, for the strip's current width. The second button
    // goes abstandRechtsKnopf pixels left of the right edge.
    void ordne(int abstandRechts, int abstandRechtsKnopf = 0);
    // Whether dragging the strip moves the window (on at first).
    void setzeZiehbar(bool an);
    bool ziehbar() const { return m_ziehbar; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPoint m_griff;
    bool m_ziehen = false;
    bool m_ziehbar = true;
};
