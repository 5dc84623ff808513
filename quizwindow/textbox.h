#pragma once

#include <QLineEdit>

// A text box that a screen reader announces as it takes the focus. A plain
// QLineEdit moves its cursor before Qt reports the new focus, and Orca then
// takes the focus in silence.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
