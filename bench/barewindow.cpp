/*
 * Turns each control of the design into a stock Qt widget, owned by the window as its parent, then
 * places it.
 */
#include "barewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QWidget *plainControl(const ControlDesign &design, QWidget *parent)
{
    const QString text = QString::fromUtf8(design.text);
    switch (design.kind) {
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(text, parent);
    case ControlKind::CommandButton:
        return new QPushButton(text, parent);
    case ControlKind::TextBox:
        return new QLineEdit(text, parent);
    }
    // A kind without a case above is undefined behaviour here.
    Q_UNREACHABLE();
}

} // namespace

BareWindow::BareWindow(const WindowDesign &design)
{
    resize(pixels(design.width), pixels(design.height));
    for (const ControlDesign &control : design.controls) {
        QWidget *widget = plainControl(control, this);
        widget->setGeometry(pixelRect(control));
        // An explicit hide is remembered, so showing the window later does not reveal the control.
        widget->setVisible(control.shown);
    }
}
