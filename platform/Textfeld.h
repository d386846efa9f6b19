#pragma once
#include <QPlainTextEdit>

// A text box of several lines, the old multi-line text box: the text wraps at word boundaries
// inside the box, with the line edit's text interface. Enter inserts no line break (the window
// takes Enter as its own key) and Tab moves the focus on, as in a one-line box.
class Textfeld : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Textfeld(QWidget* eltern = nullptr);
    QString text() const { return toPlainText(); }
    // Writes the text; an unchanged text is not written again and raises no change.
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
