#pragma once

#include <QPushButton>

// A push button that is clicked by Enter as well as by Space and the mouse while
// it has the focus, wherever it stands (a plain QPushButton reacts to Enter only
// as the default button of a dialog).
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
