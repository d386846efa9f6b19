/*
 * A multi-line text box that wraps at word boundaries, or anywhere if needed. It has no horizontal
 * scroll bar, Tab moves the focus, and Return and Enter are swallowed.
 */
#include "platform/Textfeld.h"

#include <QKeyEvent>

Textfeld::Textfeld(QWidget* eltern) : QPlainTextEdit(eltern)
{
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    document()->setDocumentMargin(1);
}

void Textfeld::setText(const QString& text)
{
    // Writing an equal text would still emit textChanged and move the cursor to the start.
    if (text != toPlainText())
        setPlainText(text);
}

void Textfeld::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}
