#pragma once
#include "platform/Fenster.h"
#include "platform/Steuer.h"

#include <QDialog>

class Bildknopf;
class QLabel;
class QLineEdit;
class QRadioButton;

// The first-run dialog: the interface language and the data the record and the examination
// numbers need. It runs before any language table, so it carries its own texts. Only finishing
// marks the first run as done; Enter and closing the window store nothing but the language.
class Start : public QDialog, public Fenster<Start> {
    Q_OBJECT
    friend class Fenster<Start>;

public:
    Feld<QRadioButton> opt_Sprache;   // 0 German, 1 English, 2 French
    Feld<QLabel> lab_;                // 1..3 the language requests, each in its own language
    Feld<QLabel> lab_Eingabe;         // 0 heading, 1..4 field labels, 5 organisation, 6 note
    QLineEdit* txt_Name = nullptr;
    QLineEdit* txt_Kurz = nullptr;
    QLineEdit* txt_Straße = nullptr;
    QLineEdit* txt_Ort = nullptr;
    QWidget* frm_ = nullptr;
    Feld<QRadioButton> opt_Verband;   // 0 "KVO", 1 "ZEL", 2 other
    QLabel* pic_Fertigstellen = nullptr;
    Bildknopf* lab_OK = nullptr;

    QString IniPfad;

    void Form_Load();
    void SpracheEinstellen(int Nr);
    void opt_Sprache_Click(int Nr);
    void lab_OK_Click();
    void lab_OK_MouseDown();
    void Form_KeyDown(int KeyCode, int Shift);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void reject() override;

private:
    Start();
    ~Start() override;
    bool m_fokusGesetzt = false;
};

// The English name of the default locale's language for code 0x1001 ("German", "French", ...);
// the empty text for any other code.
QString LeseLocaleInfo(int code);

// The first-run dialog, shown modally on a fresh installation.
void StartDialogZeigen();
