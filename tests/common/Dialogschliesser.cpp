#include "Dialogschliesser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/Dialogeltern.h"

struct Dialogschliesser::Zustand {
    QDialogButtonBox::StandardButton knopf = QDialogButtonBox::NoButton;
    bool aktiv = true;
    QList<Dialog> dialoge;
    QPointer<QDialog> dialog;      // the dialog being answered
    QPointer<QWidget> darunter;    // the window that was active before it
    int durchgaenge = 0;           // passes the dialog has waited for its activation
};

Dialogschliesser::Dialogschliesser(QDialogButtonBox::StandardButton knopf)
    : m_zustand(std::make_shared<Zustand>())
{
    m_zustand->knopf = knopf;
    schauen(m_zustand);
}

Dialogschliesser::~Dialogschliesser() { m_zustand->aktiv = false; }

QList<Dialogschliesser::Dialog> Dialogschliesser::dialoge() const { return m_zustand->dialoge; }

namespace {
// The button that answers: a box's own button, else the one of the dialog's button box.
QAbstractButton* antwortKnopf(QDialog* d, QDialogButtonBox::StandardButton knopf)
{
    if (auto* box = qobject_cast<QMessageBox*>(d))
        return knopf == QDialogButtonBox::NoButton ? static_cast<QAbstractButton*>(box->defaultButton())
                                                   : box->button(QMessageBox::StandardButton(int(knopf)));
    const auto* knoepfe = d->findChild<QDialogButtonBox*>();
    return knoepfe ? knoepfe->button(knopf == QDialogButtonBox::NoButton ? QDialogButtonBox::Cancel : knopf) : nullptr;
}
}

void Dialogschliesser::antworten(Zustand& z)
{
    QDialog* d = z.dialog;
    Dialog& e = z.dialoge.last();
    e.aktiv = d->isActiveWindow();
    ++e.antworten;
    if (QAbstractButton* k = antwortKnopf(d, z.knopf))
        k->click();
    else
        d->reject();
    if (z.darunter)
        QApplication::setActiveWindow(z.darunter);
}

void Dialogschliesser::schauen(const std::shared_ptr<Zustand>& z)
{
    QTimer::singleShot(0, [z] {
        if (!z->aktiv)
            return;
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->isVisible() && d != z->dialog) {
            z->dialog = d;
            z->darunter = QApplication::activeWindow();
            z->durchgaenge = 0;
            Dialog e;
            e.klasse = QString::fromLatin1(d->metaObject()->className());
            const auto* box = qobject_cast<QMessageBox*>(d);
            e.text = box ? box->text() : d->windowTitle();
            QPointer<QWidget> eltern = d->parentWidget() ? d->parentWidget()->window() : nullptr;
            e.eltern = eltern ? QString::fromLatin1(eltern->metaObject()->className()) : QString();
            z->dialoge.append(e);
            const qsizetype nr = z->dialoge.size() - 1;
            // Kept until the dialog object goes: whether its parent outlived it, and whether it
            // went before its answer.
            QObject::connect(d, &QObject::destroyed, [z, nr, eltern] {
                Dialog& x = z->dialoge[nr];
                x.freigegeben = true;
                x.elternBeimFreigeben = !eltern.isNull();
                x.vorDerAntwortFrei = x.antworten == 0;
            });
            d->activateWindow();
        } else if (d && d == z->dialog && z->dialoge.last().antworten == 0) {
            // A dialog that never takes the activation is answered all the same, marked so.
            if (d->isActiveWindow() || ++z->durchgaenge > 10000)
                antworten(*z);
        }
        schauen(z);
    });
}

namespace {
class SichSelbstEntladend : public QDialog {
public:
    using QDialog::QDialog;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowDeactivate)
            deleteLater();
        return QDialog::event(e);
    }
};
}

VergehenderDialog::VergehenderDialog()
{
    haupt.setObjectName(QStringLiteral("haupt"));
    haupt.show();
    // The main window's own activation comes first: later it would unload the dialog.
    QApplication::setActiveWindow(&haupt);
    if (!QTest::qWaitForWindowActive(&haupt))
        qWarning("the main window is not active");
    dialog = new SichSelbstEntladend(&haupt);
    dialog->setProperty(EntlaedtSichSelbst, true);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("the dialog that unloads itself is not active");
}
