#pragma once
#include "platform/Fenster.h"
#include "platform/Steuer.h"

#include <QWidget>

class Bildknopf;
class QFrame;
class QLabel;
class QLineEdit;
class Titelleiste;

// Where the editor's controls go (twips). The row labels take the width of the longest label
// text of each column (at least the designed width); the boxes, the right column and the window
// move and widen with them.
struct UebersetzMasse {
    double labLinksBreite;   // labels of rows 0..17, from 240
    double txtLinks;         // boxes of rows 0..17, 1700 wide
    double labRechts;        // labels of rows 18..35
    double labRechtsBreite;
    double txtRechts;        // boxes of rows 18..35, 3380 wide
    double fensterBreite;
};
// textLinks/textRechts: the widest label text of each column in twips.
UebersetzMasse uebersetzMasse(double textLinks, double textRechts);

// The translation editor: one row per record text, the current language's text as its label and
// the user's translation in its box. Its boxes are the translation store: they show the store's
// texts and write every keystroke through. Closing it ends the store.
// (No Q_OBJECT: moc cannot read the name; the window needs no signals of its own.)
class Übersetz : public QWidget, public Fenster<Übersetz> {
    friend class Fenster<Übersetz>;

public:
    Titelleiste* pic_top = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lab_Top = nullptr;
    Bildknopf* pic_Rechts = nullptr;
    Bildknopf* pic_Cancel = nullptr;
    QLabel* pic_Ende = nullptr;
    Feld<QLabel> lab_;          // 0..35
    Feld<QLineEdit> txt_;       // 0..35
    Feld<QLabel> pic_Test;      // 1..2, faces
    Feld<Bildknopf> bef_Test;   // 1..2, captions over their faces
    QLabel* pic_Abbrechen = nullptr;
    Bildknopf* bef_Abbrechen = nullptr;
    QLabel* pic_OK = nullptr;
    Bildknopf* bef_OK = nullptr;
    Feld<QFrame> lin_;          // 0..2, 5..6

    void Form_Load();
    void Form_Activate();
    void bef_OK_Click();
    void bef_Abbrechen_Click();
    void pic_Cancel_Click();
    void bef_Test_Click(int Index);
    void pic_Rechts_Click();
    // Shows the store's texts in the boxes.
    void zeilenAnzeigen();
    // Saves the rows and closes; a failed save is reported and the editor stays open.
    void speichernUndSchliessen();
    // Closes without saving and ends the store.
    void schliessen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Übersetz();
    ~Übersetz() override;
    void baueTitel();
    void baueZeilen();
    void baueKnoepfe();
    void baueLinien();
    void flaechenSetzen();
    void anordnen();
    bool taste(int key);
    bool m_platziert = false;
};
