#include "textbox.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>

QRect TextBox::textArea() const
{
    // A line edit keeps 2 pixels clear left and right of its text and 1 above
    // and below, inside the contents that its style leaves within the frame.
    constexpr int horizontalMargin = 2;
    constexpr int verticalMargin = 1;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .marginsRemoved(textMargins())
            .adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
}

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
