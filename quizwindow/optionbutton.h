#pragma once

#include <QRadioButton>

// An option button: a radio button whose text wraps at word boundaries inside
// its box, and which is selected by a click anywhere in that box. The option
// buttons of a window form one group. The arrow keys move the selection along
// the group as they move the focus, whether or not a button is selected yet:
// the next button is selected first, so the focus comes to it picked.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

    // Deselects the button without a Click; afterwards no button of the group
    // is selected, and Tab enters the group at its first button again.
    void clearValue();

    // Where the wrapped text stands, and the box it must stay inside.
    QRect textArea() const;
    QRect textBoundingRect() const;

    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

signals:
    // The Click of the option button: it has become selected, by the mouse,
    // the keyboard or assistive technology. Deselecting raises none.
    void selected();

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<OptionButton *> group() const;
};
