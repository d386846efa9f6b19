#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <utility>

// A window that unloads itself when it loses the activation (a dialog that lives only while it is
// in front) carries this property. A dialog opened while it is active takes the activation and
// would unload it; so no dialog is given it as its parent.
inline constexpr const char* EntlaedtSichSelbst = "alarixEntlaedtSichSelbst";

// The parent of a modal dialog opened now: the active window, or, when that one unloads itself,
// the nearest window above it that does not; nullptr when there is none.
inline QWidget* DialogEltern()
{
    QWidget* w = QApplication::activeWindow();
    while (w && w->property(EntlaedtSichSelbst).toBool())
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

// A modal dialog whose parent is the window w (or a control of it) is shown.
inline bool ModalerDialogVon(const QWidget* w)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && t->windowModality() != Qt::NonModal && t->parentWidget()
            && t->parentWidget()->window() == w)
            return true;
    return false;
}

// A modal dialog held on the heap for one run. Should its parent be deleted while it runs all
// the same, the dialog goes with its parent and the holder finds it gone: exec() then reports a
// rejection and the holder frees nothing twice.
template <class D>
class GehaltenerDialog {
public:
    template <class... A>
    explicit GehaltenerDialog(A&&... argumente) : m_dialog(new D(std::forward<A>(argumente)...))
    {
    }
    ~GehaltenerDialog() { delete m_dialog.data(); }
    GehaltenerDialog(const GehaltenerDialog&) = delete;
    GehaltenerDialog& operator=(const GehaltenerDialog&) = delete;
    D* operator->() const { return m_dialog.data(); }
    D& operator*() const { return *m_dialog; }
    // The dialog still exists.
    explicit operator bool() const { return !m_dialog.isNull(); }
    int exec() { return m_dialog ? m_dialog->exec() : int(QDialog::Rejected); }

private:
    QPointer<D> m_dialog;
};
