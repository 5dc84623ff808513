#include "textbox.h"

#include <QFocusEvent>

void TextBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (text().isEmpty()
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                    || reason == Qt::ShortcutFocusReason)) {
        QFocusEvent quiet(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&quiet);
        return;
    }
    QLineEdit::focusInEvent(event);
}
