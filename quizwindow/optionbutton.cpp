#include "optionbutton.h"

#include <QKeyEvent>
#include <QList>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            emit selected();
    });
}

QList<OptionButton *> OptionButton::group() const
{
    return parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly);
}

void OptionButton::clearValue()
{
    // A checked auto-exclusive button refuses to be unchecked on its own.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);

    // Qt lets Tab reach one button of a group: the selected one, or the one
    // that last had the focus. With none selected it is the first.
    const QList<OptionButton *> buttons = group();
    if (std::none_of(buttons.begin(), buttons.end(), [](auto *b) { return b->isChecked(); })) {
        for (OptionButton *button : buttons)
            button->setFocusPolicy(button == buttons.front() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QRect OptionButton::textArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

QRect OptionButton::textBoundingRect() const
{
    const QRect area = textArea();
    return fontMetrics().boundingRect(area, textFlags, text());
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // As on Windows: the next button of the group, round from the last to the
    // first, is selected and takes the focus, in that order, so that the focus
    // comes to an answer already picked and a screen reader says so.
    const QList<OptionButton *> buttons = group();
    const qsizetype count = buttons.size();
    const qsizetype here = buttons.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        OptionButton *next = buttons[((here + step * i) % count + count) % count];
        if (next->isVisibleTo(parentWidget()) && next->isEnabled()) {
            next->setChecked(true);
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    event->accept();
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    painter.drawItemText(
            textArea(), textFlags, option.palette, isEnabled(), text(), QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textBoundingRect().adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
