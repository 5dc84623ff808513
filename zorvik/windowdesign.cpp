#include "windowdesign.h"

namespace zorvik {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlDesign controls[] = {
    // kind         no.  left    top  width height text                  shown  tab
    {CommandButton, 1,  4560,  4560,  2535,  495, "Следующий вопрос",      true,   0},
    {Label,         1,   405,   255,  4200,  600, "Label1",                true,   1},
    {Label,         2,  4680,   255,   495,  375, "Label2",                true,   2},
    {OptionButton,  1,   360,  1440,  2535,  500, "Option1",               true,   3},
    {OptionButton,  2,   360,  2040,  2535,  500, "Option2",               true,   4},
    {OptionButton,  3,   360,  2640,  2535,  500, "Option3",               true,   5},
    {OptionButton,  4,   360,  3240,  2535,  500, "Option4",               true,   6},
    {OptionButton,  5,   360,  3840,  2535,  500, "Option5",               true,   7},
    {Label,         3,  5280,   255,   375,  375, "Label3",                true,   8},
    {Label,         4,  5760,   255,   375,  375, "Label4",                true,   9},
    {Label,         5,  2160,  4800,  1935,  255, footCaption,             true,  10},
};
// clang-format on

} // namespace

const WindowDesign windowDesign { "Тестирование знаний", 7290, 5205, controls };

} // namespace zorvik
