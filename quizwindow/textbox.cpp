#include "textbox.h"

#include <QAccessible>

void TextBox::focusInEvent(QFocusEvent *event)
{
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QLineEdit::focusInEvent(event);
}
