#include "windowdesigns.h"

namespace {

constexpr auto Label = ControlKind::Label;
constexpr auto Option = ControlKind::OptionButton;
constexpr auto Command = ControlKind::CommandButton;
constexpr auto TextBox = ControlKind::TextBox;

// The static line at the foot of every window.
constexpr const char *footCaption = "Проверь себя!";

// clang-format off
constexpr ControlDesign zorvikControls[] = {
    // name        kind     left  top   width height text                shown  tab
    {"Command1", Command, 4560, 4560, 2535, 495, "Следующий вопрос", true,  0},
    {"Label1",   Label,    405,  255, 4200, 600, "Label1",           true,  1},
    {"Label2",   Label,   4680,  255,  495, 375, "Label2",           true,  2},
    {"Option1",  Option,   360, 1440, 2535, 500, "Option1",          true,  3},
    {"Option2",  Option,   360, 2040, 2535, 500, "Option2",          true,  4},
    {"Option3",  Option,   360, 2640, 2535, 500, "Option3",          true,  5},
    {"Option4",  Option,   360, 3240, 2535, 500, "Option4",          true,  6},
    {"Option5",  Option,   360, 3840, 2535, 500, "Option5",          true,  7},
    {"Label3",   Label,   5280,  255,  375, 375, "Label3",           true,  8},
    {"Label4",   Label,   5760,  255,  375, 375, "Label4",           true,  9},
    {"Label5",   Label,   2160, 4800, 1935, 255, footCaption,        true, 10},
};

constexpr ControlDesign zorvik1Controls[] = {
    {"Command1", Command, 4560, 4560, 2535, 495, "Следующий вопрос", true,  0},
    {"Label1",   Label,    405,  255, 4200, 600, "Label1",           true,  1},
    {"Label2",   Label,   4680,  255,  495, 375, "Label2",           true,  2},
    {"Option1",  Option,   360, 1440, 2535, 500, "Option1",          true,  3},
    {"Option2",  Option,   360, 2040, 2535, 500, "Option2",          true,  4},
    {"Option3",  Option,   360, 2640, 2535, 500, "Option3",          true,  5},
    {"Option4",  Option,   360, 3240, 2535, 500, "Option4",          true,  6},
    {"Label3",   Label,   5280,  255,  375, 375, "Label3",           true,  7},
    {"Label4",   Label,   5760,  255,  375, 375, "Label4",           true,  8},
    {"Label5",   Label,   2400, 4800, 1815, 255, footCaption,        true,  9},
};

constexpr ControlDesign zorvik2Controls[] = {
    {"Command1", Command, 7080, 7680, 2535, 495, "Следующий вопрос",      true,   0},
    {"Command2", Command, 4320, 7680, 2535, 495, "Сделать анализ ошибок", false,  1},
    {"Label1",   Label,    405,  255, 4680, 600, "",                      true,   2},
    {"Label2",   Label,   5280,  255,  495, 375, "Label2",                true,   3},
    {"Option1",  Option,   360, 1440, 2535, 500, "Option1",               false,  4},
    {"Option2",  Option,   360, 2040, 2535, 500, "Option2",               false,  5},
    {"Option3",  Option,   360, 2640, 2535, 500, "Option3",               false,  6},
    {"Option4",  Option,   360, 3240, 2535, 500, "Option4",               false,  7},
    {"Label3",   Label,   5880,  240,  375, 375, "Label3",                true,   8},
    {"Label4",   Label,   6360,  255,  375, 375, "Label4",                true,   9},
    {"Text1",    TextBox, 3000,  960,  855, 495, "",                      true,  10},
    {"Label5",   Label,   1920, 8040, 2055, 255, footCaption,             true,  11},
};
// clang-format on

} // namespace

const WindowDesign zorvikWindow { "Тестирование знаний", 7290, 5205, zorvikControls };
const WindowDesign zorvik1Window { "Тестирование знаний", 7290, 5205, zorvik1Controls };
const WindowDesign zorvik2Window { "Тестирование", 10860, 8550, zorvik2Controls };
