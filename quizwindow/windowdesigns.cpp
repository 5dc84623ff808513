/*
 * Holds the layouts of the three quiz windows as constant tables, with no code that runs. Each row
 * places one control, and each window definition at the end joins a table to a title, a width and
 * a height in the same units as the rows. Numbers in the second column count within a kind, so
 * Label 1 and Option 1 stand side by side. Rows stand in tab order, numbered from 0 without gaps,
 * so a row put in or taken out renumbers those after it.
 */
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
    // kind   no.  left    top  width height text                  shown  tab
    {Command, 1,  4560,  4560,  2535,  495, "Следующий вопрос",      true,   0},
    {Label,   1,   405,   255,  4200,  600, "Label1",                true,   1},
    {Label,   2,  4680,   255,   495,  375, "Label2",                true,   2},
    {Option,  1,   360,  1440,  2535,  500, "Option1",               true,   3},
    {Option,  2,   360,  2040,  2535,  500, "Option2",               true,   4},
    {Option,  3,   360,  2640,  2535,  500, "Option3",               true,   5},
    {Option,  4,   360,  3240,  2535,  500, "Option4",               true,   6},
    {Option,  5,   360,  3840,  2535,  500, "Option5",               true,   7},
    {Label,   3,  5280,   255,   375,  375, "Label3",                true,   8},
    {Label,   4,  5760,   255,   375,  375, "Label4",                true,   9},
    {Label,   5,  2160,  4800,  1935,  255, footCaption,             true,  10},
};

// Without a fifth option, the rows after Option 4 move up one in the tab order: Label 3 has 7
// here, 8 in the table above.
constexpr ControlDesign zorvik1Controls[] = {
    {Command, 1,  4560,  4560,  2535,  495, "Следующий вопрос",      true,   0},
    {Label,   1,   405,   255,  4200,  600, "Label1",                true,   1},
    {Label,   2,  4680,   255,   495,  375, "Label2",                true,   2},
    {Option,  1,   360,  1440,  2535,  500, "Option1",               true,   3},
    {Option,  2,   360,  2040,  2535,  500, "Option2",               true,   4},
    {Option,  3,   360,  2640,  2535,  500, "Option3",               true,   5},
    {Option,  4,   360,  3240,  2535,  500, "Option4",               true,   6},
    {Label,   3,  5280,   255,   375,  375, "Label3",                true,   7},
    {Label,   4,  5760,   255,   375,  375, "Label4",                true,   8},
    {Label,   5,  2400,  4800,  1815,  255, footCaption,             true,   9},
};

// The second button and all the options start hidden but keep their places in the tab order. The
// text box reaches down to 960 + 495 = 1455, past the top of Option 1 at 1440, yet they don't
// overlap: the option ends at 360 + 2535 = 2895 and the box begins at 3000.
constexpr ControlDesign zorvik2Controls[] = {
    {Command, 1,  7080,  7680,  2535,  495, "Следующий вопрос",      true,   0},
    {Command, 2,  4320,  7680,  2535,  495, "Сделать анализ ошибок", false,  1},
    {Label,   1,   405,   255,  4680,  600, "",                      true,   2},
    {Label,   2,  5280,   255,   495,  375, "Label2",                true,   3},
    {Option,  1,   360,  1440,  2535,  500, "Option1",               false,  4},
    {Option,  2,   360,  2040,  2535,  500, "Option2",               false,  5},
    {Option,  3,   360,  2640,  2535,  500, "Option3",               false,  6},
    {Option,  4,   360,  3240,  2535,  500, "Option4",               false,  7},
    {Label,   3,  5880,   240,   375,  375, "Label3",                true,   8},
    {Label,   4,  6360,   255,   375,  375, "Label4",                true,   9},
    {TextBox, 1,  3000,   960,   855,  495, "",                      true,  10},
    {Label,   5,  1920,  8040,  2055,  255, footCaption,             true,  11},
};
// clang-format on

} // namespace

// A const at namespace scope is private to its source file unless declared extern first, so the
// header's declarations are what let other files link to these three.
const WindowDesign zorvikWindow { "Тестирование знаний", 7290, 5205, zorvikControls };
const WindowDesign zorvik1Window { "Тестирование знаний", 7290, 5205, zorvik1Controls };
const WindowDesign zorvik2Window { "Тестирование", 10860, 8550, zorvik2Controls };
