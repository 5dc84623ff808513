#pragma once

#include <span>

// One control of a window design. Places and sizes are in twips (1440 to the
// inch) from the top-left corner of the window's client area.
enum class ControlKind { Label, OptionButton, CommandButton, TextBox };

struct ControlDesign {
    const char *name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char *text; // UTF-8; empty for none
    bool shown;
    int tabIndex;
};

// A whole window: its title, the size of its client area in twips and its
// controls, listed in tab order.
struct WindowDesign {
    const char *caption;
    int width;
    int height;
    std::span<const ControlDesign> controls;
};

// 15 twips make one device-independent pixel (96 dots per inch).
constexpr int twipsPerPixel = 15;
