/*
 * Lays out the quiz window as a constant table, one row per control, that Form1 hands to the
 * QuizWindow base. Numbers run separately within each kind, so Form1's Label(1), Option(1) and
 * Text1() are different rows. Rows marked false start hidden: an accepted count reveals the option
 * buttons.
 */
#include "windowdesign.h"

namespace zorvik2 {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlDesign controls[] = {
    // kind         no.  left    top  width height text                  shown  tab
    {CommandButton, 1,  7080,  7680,  2535,  495, "Следующий вопрос",      true,   0},
    {CommandButton, 2,  4320,  7680,  2535,  495, "Сделать анализ ошибок", false,  1},
    {Label,         1,   405,   255,  4680,  600, "",                      true,   2},
    {Label,         2,  5280,   255,   495,  375, "Label2",                true,   3},
    {OptionButton,  1,   360,  1440,  2535,  500, "Option1",               false,  4},
    {OptionButton,  2,   360,  2040,  2535,  500, "Option2",               false,  5},
    {OptionButton,  3,   360,  2640,  2535,  500, "Option3",               false,  6},
    {OptionButton,  4,   360,  3240,  2535,  500, "Option4",               false,  7},
    {Label,         3,  5880,   240,   375,  375, "Label3",                true,   8},
    {Label,         4,  6360,   255,   375,  375, "Label4",                true,   9},
    {TextBox,       1,  3000,   960,   855,  495, "",                      true,  10},
    {Label,         5,  1920,  8040,  2055,  255, footCaption,             true,  11},
};
// clang-format on

} // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it, form1.cpp could not link to it. Controls must fit the size: the lowest ends at 8040 + 255 =
// 8295, within 8550.
const WindowDesign windowDesign { "Тестирование", 10860, 8550, controls };

} // namespace zorvik2
