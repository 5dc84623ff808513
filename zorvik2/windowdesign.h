#pragma once

#include "quizwindow/controldesign.h"

namespace zorvik2 {

// The window of the quiz of chosen length: its title, size and controls.
extern const WindowDesign windowDesign;

} // namespace zorvik2
