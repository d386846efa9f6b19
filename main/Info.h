#pragma once
#include "platform/Fenster.h"

#include <QWidget>

class Bildknopf;
class QLabel;
class Titelleiste;

// The about box: not modal, with its own title strip. Return closes it, F1 opens the help file,
// Esc and every other key do nothing.
class Info : public QWidget, public Fenster<Info> {
    Q_OBJECT
    friend class Fenster<Info>;

public:
    Titelleiste* pic_top = nullptr;
    QLabel* img_Top = nullptr;
    QLabel* lab_Top = nullptr;
    Bildknopf* pic_Cancel = nullptr;
    QLabel* pic_Ende = nullptr;
    QLabel* lab_Erklärung = nullptr;
    QLabel* lab_Version = nullptr;
    QLabel* lab_Copy = nullptr;
    QLabel* pic_OK = nullptr;
    Bildknopf* bef_OK = nullptr;

    void Form_Load();
    void Form_KeyDown(int KeyCode, int Shift);
    void bef_OK_Click();
    void pic_Cancel_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Info();
    ~Info() override;
};

// "Version 1.0.0": the build's major and minor version and revision.
QString InfoVersionText();
