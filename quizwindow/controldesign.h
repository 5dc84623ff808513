#pragma once

#include <QRect>
#include <QString>

#include <span>

// One control of a window design: its kind and number (Label1 is the label
// numbered 1), its place and size in twips (1440 to the inch) from the
// top-left corner of the window's client area, its design-time text, whether
// it is shown, and its place in the window's tab order.
enum class ControlKind { Label, OptionButton, CommandButton, TextBox };

struct ControlDesign {
    ControlKind kind;
    int number;
    int left;
    int top;
    int width;
    int height;
    const char *text; // UTF-8; empty for none
    bool shown;
    int tabIndex;
};

// A whole window: its title, the size of its client area in twips and its
// controls.
struct WindowDesign {
    const char *caption;
    int width;
    int height;
    std::span<const ControlDesign> controls;
};

// The static line at the foot of every window.
inline constexpr const char *footCaption = "Проверь себя!";

// The designer's name of a control: Label1, Option3, Command2, Text1.
inline QString controlName(const ControlDesign &design)
{
    const char *kind = "";
    switch (design.kind) {
    case ControlKind::Label:
        kind = "Label";
        break;
    case ControlKind::OptionButton:
        kind = "Option";
        break;
    case ControlKind::CommandButton:
        kind = "Command";
        break;
    case ControlKind::TextBox:
        kind = "Text";
        break;
    }
    return QLatin1StringView(kind) + QString::number(design.number);
}

// 15 twips make one device-independent pixel (96 dots per inch).
constexpr int twipsPerPixel = 15;

// A length of the design in device-independent pixels, to the nearest.
constexpr int pixels(int twips)
{
    return qRound(double(twips) / twipsPerPixel);
}

// Where a control stands in its window, in device-independent pixels.
inline QRect pixelRect(const ControlDesign &design)
{
    return { pixels(design.left), pixels(design.top), pixels(design.width), pixels(design.height) };
}
