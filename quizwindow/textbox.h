#pragma once

#include <QLineEdit>

// A text box that a screen reader announces as it takes the focus by Tab. On
// Tab a QLineEdit selects its text, and the caret move that this reports
// reaches Orca before the focus does, so that Orca takes the focus in silence.
// An empty box has nothing to select, so nothing is lost by not selecting.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Where the text stands inside the box's frame, as the box draws it.
    QRect textArea() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
