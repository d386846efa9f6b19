#pragma once
#include "platform/Fenster.h"
#include "platform/Steuer.h"
#include "platform/Textfeld.h"

#include <QMainWindow>

class Bildfeld;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolButton;

// The main window: the holder of the examination being edited. Every part of the program reads
// and writes its controls directly; control arrays keep the design's indices (gaps included).
class HG : public QMainWindow, public Fenster<HG> {
    Q_OBJECT
    friend class Fenster<HG>;

public:
    // Strips
    QWidget* Toolbar = nullptr;
    QWidget* pic_Unten = nullptr;
    QWidget* pic_HG = nullptr;
    QWidget* Container = nullptr;

    // Toolbar
    Feld<QToolButton> bef_Toolbar;
    QLabel* pic_Logo = nullptr;

    // Hint line
    QLabel* lab_H = nullptr;
    QTimer* Timer1 = nullptr;

    // Sample header
    QLineEdit* txt_UNr = nullptr;
    QLineEdit* txt_LV = nullptr;
    QLineEdit* txt_ZNr = nullptr;
    QLineEdit* txt_KNr = nullptr;
    QLineEdit* txt_Jahr = nullptr;
    QLineEdit* txt_Volk = nullptr;
    QComboBox* cbo_Name = nullptr;
    QComboBox* cbo_Besitzer = nullptr;
    QComboBox* cbo_Begattung = nullptr;
    QComboBox* cbo_Rasse = nullptr;
    QComboBox* cbo_A_D = nullptr;
    Textfeld* txt_Ergebnis = nullptr;  // two lines: the judgement sentence wraps
    Feld<QLabel> lab_Überschrift;   // 0..3
    Feld<QLabel> lab_;              // 3..11, 14..21

    // Lists: 0 CIZeile per wing, 1 HIDVZeile per wing (both sorted), 2 Bienenzeile per bee
    Feld<QListWidget> Liste;
    QLineEdit* txt_ErgebnisPanzer = nullptr;
    QLineEdit* txt_ErgebnisHaar = nullptr;
    QLineEdit* txt_ErgebnisFilz = nullptr;

    // Body characteristics panel
    QGroupBox* frm_Merkmale = nullptr;
    Feld<QGroupBox> frm_;            // 0..4
    Feld<QRadioButton> opt_Merkmale; // 0..1
    Feld<QRadioButton> opt_Panzer_A; // workers' tergite colour 0..3
    Feld<QRadioButton> opt_Panzer_D; // drones' tergite colour 0, 2, 3, 4 (no 1)
    Feld<QRadioButton> opt_HaarL;    // hair length 0..2
    Feld<QRadioButton> opt_Filz;     // tomentum 0..2
    Feld<QRadioButton> opt_HaarF;    // hair colour 0..3
    Feld<QLabel> lab_Haarlänge;      // 0..3
    Feld<QWidget> pic_;              // 0 workers' choices, 1 drones' choices
    QWidget* pic_SummeArbeiter = nullptr;
    QWidget* pic_SummeDrohnen = nullptr;
    Feld<QLineEdit> txt_Panzer;      // 1..4
    Feld<QLineEdit> txt_PanzerD;     // 1..4
    Feld<QLineEdit> txt_Haarfarbe;   // 1..4
    Feld<QLineEdit> txt_Haarlänge;   // 1..3
    Feld<QLineEdit> txt_Filz;        // 1..3
    Feld<QLabel> lab_Panzer;         // 5 heading, 1..4 class labels
    Feld<QLabel> lab_Filz;           // 0 heading, 1..3 class labels
    Feld<QLabel> lab_PanzerD;        // 0 heading, 1..4 class labels
    Feld<QLabel> lab_Haarfarbe;      // 0 heading, 1..4 class labels
    QLabel* pic_Übernehm = nullptr;
    QLabel* pic_Lösch = nullptr;
    QLabel* bef_Übernehm = nullptr;
    QLabel* bef_Lösch = nullptr;

    // Picture and measuring
    Bildfeld* pic_0 = nullptr;
    Bildfeld* pic_Alle = nullptr;
    QScrollBar* HScroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QWidget* pic_scroll = nullptr;
    Bildfeld* Bild = nullptr;
    QWidget* pic_Fein = nullptr;
    Feld<QRadioButton> opt_Fein;     // 0..8
    QLabel* lab_Fein = nullptr;
    Feld<QLabel> lab_Flügelnummer;   // 0..1

    // Charts
    Bildfeld* Kurve2 = nullptr;      // first panel: cubital index
    Bildfeld* Kurve1 = nullptr;      // second panel
    Feld<QLabel> lab_Kurven;         // 0..1
    Bildfeld* Diagram = nullptr;
    QLabel* lab_Korrel = nullptr;

    // Record
    Bildfeld* pic_Protokoll = nullptr;
    QScrollBar* HScrollV = nullptr;
    QScrollBar* VScrollV = nullptr;
    QWidget* pic_scrollV = nullptr;
    Bildfeld* pic_Test = nullptr;
    Bildfeld* pic_KVO = nullptr;
    Bildfeld* pic_ZEL = nullptr;
    Bildfeld* pic_andere = nullptr;

    // Button faces
    QLabel* pic_ButtonN = nullptr;
    QLabel* pic_ButtonK = nullptr;
    QLabel* pic_ButtonD = nullptr;
    QLabel* pic_ButtonKN = nullptr;
    QLabel* pic_ButtonKK = nullptr;
    QLabel* pic_ButtonKD = nullptr;
    QLabel* pic_CancelUp = nullptr;
    QLabel* pic_CancelDown = nullptr;
    QLabel* pic_RechtsUp = nullptr;
    QLabel* pic_RechtsDown = nullptr;

    // Menus: titles end in "_", items are indexed as designed (separators included)
    QMenu* men_Datei_ = nullptr;
    Feld<QAction> men_Datei;
    QMenu* men_Bearbeiten_ = nullptr;
    Feld<QAction> men_Bearbeiten;
    QMenu* men_Ansicht_ = nullptr;
    Feld<QAction> men_Ansicht;
    QMenu* men_Zoom_ = nullptr;
    Feld<QAction> men_Zoom;          // 1..4
    QMenu* men_Extras_ = nullptr;
    Feld<QAction> men_Extras;
    QMenu* men_Sprache_ = nullptr;
    Feld<QAction> men_Sprache;       // 0..2
    QMenu* men_Hilfe_ = nullptr;
    Feld<QAction> men_Hilfe;

    // Handlers of the window itself.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void pic_HG_Resize();
    void bef_Toolbar_Click(int Nr);
    void men_Datei_Click(int Nr);
    void men_Ansicht_Click(int Nr);
    void men_Extras_Click(int Nr);
    void men_Hilfe_Click(int Nr);
    void MesspunkteLoeschen();
    // Enter anywhere in the window: take over one bee.
    void ÜbernehmenStart();

    // Clears the window-activation memory (tests).
    static bool aktivierungNachEigenemFenster(QWidget* vorher);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    HG();
    ~HG() override;
    void baueStreifen();
    void baueToolbar();
    void baueKopf();
    void baueListen();
    void baueMerkmale();
    void baueAnsichten();
    void baueKnopfbilder();
    void baueMenues();
    void verbinden();
    void streifenAnordnen();
    bool m_schliessenErlaubt = false;
};
