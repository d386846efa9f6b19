#pragma once
#include "platform/Fenster.h"
#include "platform/Steuer.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The options dialog, which is also the program's live settings store: every part reads the
// current settings from its controls. Created on first touch from the settings file.
class Optionen : public QDialog, public Fenster<Optionen> {
    Q_OBJECT
    friend class Fenster<Optionen>;

public:
    QLineEdit* txt_Rasse = nullptr;
    Feld<QRadioButton> opt_Protokoll;   // 0 one page CI/DV, 1 two pages, 2 ...
    Feld<QRadioButton> opt_Betriebsart; // 0..2
    Feld<QLineEdit> txt_Arbeit;         // 1 picture folder, 2 letterhead picture, 3 graphics program
    QCheckBox* chk_Übersetzen = nullptr;

    void Form_Load();

private:
    Optionen();
    ~Optionen() override;
};

// Shows the options dialog modally (Extras menu).
void OptionenZeigen();
