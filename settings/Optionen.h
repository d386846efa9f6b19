#pragma once
#include "platform/Bildknopf.h"
#include "platform/Fenster.h"
#include "platform/Steuer.h"
#include "settings/Einstellungen.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class Titelleiste;

// The options dialog, which is also the program's live settings store: every part reads the
// current settings from its controls. Created hidden on first touch from the settings file (and
// writes every page back at once); OK writes and hides, Cancel re-reads and hides, Esc and the
// close cross unload it without writing.
class Optionen : public QDialog, public Fenster<Optionen> {
    Q_OBJECT
    friend class Fenster<Optionen>;

public:
    // Title strip
    Titelleiste* pic_top = nullptr;
    QLabel* img_Top = nullptr;
    QLabel* lab_Top = nullptr;
    Bildknopf* pic_Rechts = nullptr;   // move-back button
    Bildknopf* pic_Cancel = nullptr;   // close cross
    QLabel* pic_Ende = nullptr;

    // Main pages: tabs 1..5 show pic_(0..4)
    QTabBar* tbs_Option = nullptr;
    QStackedWidget* Seiten = nullptr;
    Feld<QWidget> pic_;             // 0..4
    Feld<QLabel> lab_Überschrift;   // 0..20 section headings
    Feld<QLabel> lab_;              // 0..6, 11, 23, 31, 34, 41 and the class labels
    Feld<QGroupBox> frm_;           // 6 "Zoom"

    // Page 1: general
    Feld<QRadioButton> opt_Betriebsart;  // 0 CI only, 1 all measurements, 2 without hair length
    QCheckBox* chk_Nummer = nullptr;
    QLabel* lab_Kurzzeichen = nullptr;
    QLineEdit* txt_Kurzzeichen = nullptr;
    Feld<QRadioButton> opt_Kurvenform;   // 0 steps, 1 sloped sides
    Feld<QRadioButton> opt_CubiDis;      // second curve: 0 Hantel index, 1 CI and DV
    Feld<QLabel> lab_Rasse;              // 0 label of txt_Rasse, 1 race name on the limits page
    QLineEdit* txt_Rasse = nullptr;      // name of the fourth race
    QComboBox* cbo_dpi = nullptr;        // "1200 dpi" .. "4800 dpi"

    // Page 2: picture
    Feld<QLineEdit> txt_Arbeit;          // 1 picture folder, 2 letterhead picture, 3 graphics program
    Feld<Bildknopf> lab_Durchsuchen;     // 1..3 Browse buttons over their faces
    Feld<QLabel> pic_Durchsuchen;
    Feld<QRadioButton> opt_Zoom;         // 1..4

    // Page 3: letterhead
    Feld<QRadioButton> opt_Verband;      // 0 "KVO", 1 "ZEL", 2 picture file
    Feld<QLineEdit> txt_LinksOben;       // 0 picture left, 1 picture top, 2 text left, 3 text top (mm)
    Feld<QLineEdit> txt_Bearbeiter;      // 0 name, 1 street, 2 town
    QCheckBox* chk_Zeilen = nullptr;
    Feld<Bildknopf> lab_Schrift;         // 0 letterhead font, 1 record font, over their faces
    Feld<QLabel> pic_Schrift;

    // Page 4: record
    Feld<QRadioButton> opt_Protokoll;    // 0 one page CI, 1 two pages CI and correlation, 2 one page CI and DV
    Feld<QRadioButton> opt_Datum;        // 0..3
    QCheckBox* chk_Übersetzen = nullptr;
    QCheckBox* chk_Beurteilung = nullptr;

    // Page 5: race limits, pages pic_Rasse(0) workers, (1) drones, (2) boundary lines
    QTabBar* tbs_Rasse = nullptr;
    QStackedWidget* RassenSeiten = nullptr;
    Feld<QWidget> pic_Rasse;             // 0..2
    Feld<QLineEdit> txt_Panzer;          // 0 O, 1 E, 2 1R, 3 2R
    Feld<QLineEdit> txt_Haarlänge;       // 0 k, 1 m, 2 l
    Feld<QLineEdit> txt_Filz;            // 0 F, 1 ff, 2 f
    Feld<QLineEdit> txt_PanzerD;         // 0 O, 1 I, 2 1R, 3 2R
    Feld<QLineEdit> txt_Haarfarbe;       // 0 gr, 1 br, 2 ge, 3 sch
    Feld<QLineEdit> txt_CIK;             // class ranges 0, 1 workers, 2 secondary peak, 3 drones
    Feld<QLineEdit> txt_CI;              // 0, 1, 3: highest shares of the ranges
    Feld<QLineEdit> txt_CIVal;           // mean thresholds 0 workers, 1 drones
    Feld<QComboBox> cbo_CIMittel;        // 0 workers, 1 drones: item 0 above, 1 below
    Feld<QLineEdit> txt_Linien;          // 0..2 workers CI/HI/DV, 3..5 drones
    Feld<QLabel> lab_Linien;             // 0..5
    Feld<QRadioButton> opt_Linien;       // 0 built-in lines, 1 the user's lines
    Feld<QComboBox> cbo_DV;              // 0; 1 always shows the choice of 0

    // Bottom strip: picture buttons (a label over its face)
    QLabel* pic_OK = nullptr;
    QLabel* pic_Abbrechen = nullptr;
    QLabel* pic_TestReset = nullptr;
    Bildknopf* bef_OK = nullptr;
    Bildknopf* bef_Abbrechen = nullptr;
    Bildknopf* bef_TestReset = nullptr;

    // The dialog's own variables.
    int KurvenformWert = 0;  // chosen curve outline
    int SeitenZahl = 1;      // pages of the chosen record type (written to "Seiten" only)

    // Load logic (Fenster).
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();

    // Pages 1 and 2 ("Allgemeines", "Speichern") and 3 and 4 ("Briefkopf", "Protokoll").
    void LadenKarte1_2();
    void LadenKarte3_4();
    void SpeichernKarte1_2();
    void SpeichernKarte3_4();
    // The race limits under the prefix of the race chosen in the main window.
    void SpeichernKarte5Arbeiterinnen();
    void SpeichernKarte5Drohnen();
    void SpeichernKarte5Linien();

    // OK and Enter: finish the fields, write everything, apply a changed default mode, hide.
    void OKStart();
    // The share and class fields as leaving them leaves them, and the mean and boundary fields
    // back at their stored value when they hold no storable number (one beep). OK, Enter, Test
    // and leaving the dialog run it, so that what is stored, drawn and judged is the same.
    void FelderAbschliessen();
    void bef_OK_Click();
    // Cancel: read everything again and hide.
    void bef_Abbrechen_Click();
    // Close cross (and Esc): unload without writing.
    void pic_Cancel_Click();

    void tbs_Option_Click();
    void tbs_Rasse_Click();
    // Tab 3: record preview; tab 5: the chosen race's factory limits from Backup.ini.
    void bef_TestReset_Click();
    void pic_Rechts_Click();

    void opt_Betriebsart_Click(int Nr);
    void opt_Protokoll_Click(int Nr);
    void opt_Zoom_Click(int Nr);
    void opt_CubiDis_Click(int Nr);
    void opt_Kurvenform_Click(int Nr);
    void cbo_DV_Click(int Nr);
    void cbo_dpi_LostFocus();
    // Browse: 1 folder of the wing pictures, 2 letterhead picture, 3 graphics program.
    void lab_Durchsuchen_Click(int Nr);
    // Font: 0 letterhead, 1 record.
    void lab_Schrift_Click(int Nr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Optionen();
    ~Optionen() override;
    void baueTitel();
    void baueSeite1();
    void baueSeite2();
    void baueSeite3();
    void baueSeite4();
    void baueSeite5();
    void baueKnoepfe();
    void verbinden();
    bool tasteVorab(QKeyEvent* k);
    bool tasteGefiltert(QObject* o, QKeyEvent* k);
    void feldVerlassen(QObject* o);
    void verbergen();
    void flaechenSetzen();
};

// The extensions of the letterhead pictures the program loads (bmp, jpg, jpeg, emf, wmf), for the
// Browse filter's first entry; the file dialog matches them without regard to case.
QStringList BriefkopfBildEndungen();

// The text of a share field when it is left: the number at its start, as read, followed by "%"
// ("015" -> "15%", " 7x" -> "7%", "7.5" -> "7.5%", "" -> "0%"), in plain digits however long
// ("12345678901234567" -> "12345678901234567%").
QString AnteilText(const QString& text);

// Shows the options dialog modally (Extras menu).
void OptionenZeigen();

// The race limits of the race chosen in the main window (HG.cbo_Rasse), loaded into the
// dialog's limit fields from the settings file (IniDatei) or from the file named. With no race
// chosen they do nothing. Touching the dialog creates it.
void LadenKarte5Arbeiterinnen();
void LadenKarte5Drohnen();
void LadenKarte5Linien();
void LadenKarte5Arbeiterinnen(const QString& datei);
void LadenKarte5Drohnen(const QString& datei);
void LadenKarte5Linien(const QString& datei);

// The mean and boundary fields as OK, Enter, Test and leaving the dialog finish them: one that
// holds a number the settings file can store shows it in its stored form, as it reads back
// ("2.56" in a mean: "2,6"; "2.005" in a boundary: "2,00"), so that what is shown is what is
// stored and used; one that holds none ("1-2", "2.5.5", a value beyond its scaled range) takes
// back the stored value of its key, or its default when the key is missing. True when any field
// was taken back.
bool SkalierteFelderAbschliessen(Optionen& o);

// After a write of the settings file that failed: one exclamation box "Alarix" with the file's
// path, a line break and the text. Silent when start-up could not create the settings folder:
// start-up names that folder in its own box.
void EinstellungenNichtGespeichert(const QString& datei, const QString& text);
