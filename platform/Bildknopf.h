#pragma once
#include <QObject>
#include <QPixmap>

#include <functional>

class QLabel;

// A picture button of the old forms: a face (a label showing a picture) and the label the user
// clicks, often a caption laid over the face (the same label for a bare picture button). Any
// mouse button pressed on it shows the pressed face, its release the released face; a click is
// the left button released over the label.
class Bildknopf : public QObject {
public:
    using Bild = std::function<QPixmap()>;
    Bildknopf(QLabel* flaeche, QLabel* ziel, Bild gedrueckt, Bild losgelassen, std::function<void()> klick);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeige(const Bild& bild);
    QLabel* m_flaeche;
    QLabel* m_ziel;
    Bild m_gedrueckt;
    Bild m_losgelassen;
    std::function<void()> m_klick;
};
