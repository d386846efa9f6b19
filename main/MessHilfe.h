#pragma once
#include "platform/Fenster.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

class Bildknopf;
class QLabel;

// The measuring-help window: where the eight measuring points of a wing lie. Not modal; Esc
// closes it, F1 opens the help file, Return and every other key do nothing. It keeps its place
// beside the main window's top left corner.
class MessHilfe : public QWidget, public Fenster<MessHilfe> {
    Q_OBJECT
    friend class Fenster<MessHilfe>;

public:
    QLabel* Bild = nullptr;         // the background picture
    QLabel* pic_Abbrechen = nullptr;
    Bildknopf* bef_Abbrechen = nullptr;

    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int KeyCode, int Shift);
    void bef_Abbrechen_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MessHilfe();
    ~MessHilfe() override;
};

// The measuring-points picture, 259 x 175 pixels: a wing section with the blue crosses 1 to 8,
// the double arrow "max" between 1 and 2, and a magnifier showing point 3 on its vein junction.
QPixmap MesspunkteBild();
// Where the number of measuring point nr (1 to 8) stands in that picture, in its pixels.
QRect MesspunktZiffer(int nr);
