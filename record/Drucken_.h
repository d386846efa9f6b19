#pragma once
#include "platform/Fenster.h"
#include "platform/Steuer.h"

#include <QDialog>

class Bildknopf;
class QComboBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class Titelleiste;

// The print dialog: the printer and the pages of the record. Modeless and frameless with its own
// title strip; it lives only while it is in front: printing, cancel, the close cross, Esc and the
// loss of activation unload it.
class Drucken_ : public QDialog, public Fenster<Drucken_> {
    Q_OBJECT
    friend class Fenster<Drucken_>;

public:
    // Title strip
    Titelleiste* pic_top = nullptr;
    QLabel* img_Top = nullptr;
    QLabel* lab_Top = nullptr;
    Bildknopf* pic_Cancel = nullptr;
    QLabel* pic_Ende = nullptr;

    Feld<QLabel> lab_Drucker;          // 0 "Printer:", 4 "Format:", 5 the format
    QComboBox* cbo_Drucker = nullptr;  // the destinations; its text is the printer that prints
    Feld<QRadioButton> opt_Druck;      // 0 page 1, 1 page 2, 2 pages 1 and 2

    // Bottom strip with its picture buttons (a label over its face)
    QWidget* pic_Unten = nullptr;
    QLabel* pic_Drucken = nullptr;
    Bildknopf* bef_Drucken = nullptr;
    QLabel* pic_Abbrechen = nullptr;
    Bildknopf* bef_Abbrechen = nullptr;

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // Prints the chosen pages on the chosen printer, which becomes the user's default, and closes.
    void Druckstart();
    void bef_Abbrechen_Click();
    void pic_Cancel_Click();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Drucken_();
    ~Drucken_() override;
    void knopfFlaechen();
    bool m_druckLaeuft = false;
};

// The page choice of the print dialog: 0 page 1, 1 page 2, 2 pages 1 and 2, -1 none.
int DruckAuswahl(const Drucken_& d);
