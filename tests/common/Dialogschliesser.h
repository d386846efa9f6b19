#pragma once
#include <QDialogButtonBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

// Answers the program's real modal dialogs (message boxes, file dialogs, the font chooser) as the
// user does: each dialog that becomes the modal window takes the activation from the window below
// it, as on a desktop, and is then answered once with the button given. Looks pass by pass of the
// event loop, never by the clock, for as long as it lives.
class Dialogschliesser {
public:
    struct Dialog {
        QString klasse;                    // the dialog's class: "QMessageBox", "QFileDialog", ...
        QString text;                      // a message box's text, else the window title
        QString eltern;                    // class of the window it belonged to when shown ("" none)
        bool aktiv = false;                // it had the activation when it was answered
        int antworten = 0;                 // how often it was answered
        bool freigegeben = false;          // the dialog object is gone
        bool elternBeimFreigeben = false;  // its parent was still there when it went
        bool vorDerAntwortFrei = false;    // it went before it was answered (freed under the user)
    };

    // knopf: the button that answers (a message box's button or one of a dialog's button box);
    // NoButton: a message box's default button, else Cancel.
    explicit Dialogschliesser(QDialogButtonBox::StandardButton knopf = QDialogButtonBox::NoButton);
    ~Dialogschliesser();
    Dialogschliesser(const Dialogschliesser&) = delete;
    Dialogschliesser& operator=(const Dialogschliesser&) = delete;
    QList<Dialog> dialoge() const;

private:
    struct Zustand;
    static void schauen(const std::shared_ptr<Zustand>& z);
    static void antworten(Zustand& z);
    std::shared_ptr<Zustand> m_zustand;
};

// A main window and over it a dialog that, like the print dialog, unloads itself at the loss of
// the activation (it is deleted later) and carries the property that says so; both shown, the
// dialog active.
class VergehenderDialog {
public:
    VergehenderDialog();
    QWidget haupt;
    QPointer<QDialog> dialog;
};
