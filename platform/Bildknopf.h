#pragma once
#include <QLabel>
#include <QPixmap>
#include <QPointer>

// A picture button as the old windows built it: a caption label lying over a face label (or a
// face alone, when it is its own face). Pressing the left mouse button shows the pressed face;
// releasing it over the button clicks. Releasing shows the released face again only when
// zurueckBeimLoslassen is set (buttons whose click closes or hides their window keep the
// pressed face until their window shows them again). With jedeTaste set, any mouse button shows
// the faces; a click is still only the left button released over it. It never takes the focus,
// so clicking it does not move the focus out of a field.
class Bildknopf : public QLabel {
    Q_OBJECT
public:
    // flaeche: the label that shows the faces; nullptr: the button shows them itself.
    explicit Bildknopf(QWidget* eltern, QLabel* flaeche = nullptr);
    void setzeFlaechen(const QPixmap& gedrueckt, const QPixmap& geloest, bool zurueckBeimLoslassen);
    void setzeJedeTaste(bool jedeTaste);
    void zeigeGedrueckt();
    void zeigeGeloest();
    QLabel* flaeche() const;

signals:
    void gedrueckt();
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPointer<QLabel> m_flaeche;
    QPixmap m_gedrueckt;
    QPixmap m_geloest;
    bool m_zurueck = true;
    bool m_jedeTaste = false;
};
