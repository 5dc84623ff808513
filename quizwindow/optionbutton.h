#pragma once

#include <QRadioButton>

// A radio button whose text wraps at word boundaries inside its box, and which
// is selected by a click anywhere in that box.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

    // Deselects the button without raising clicked(); afterwards no button of
    // the group is selected.
    void clearValue();

    // Where the wrapped text stands, and the box it must stay inside.
    QRect textArea() const;
    QRect textBoundingRect() const;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
};
