#pragma once

#include "quizwindow/controldesign.h"

namespace zorvik1 {

// The window of the random quiz of fixed length: its title, size and controls.
extern const WindowDesign windowDesign;

} // namespace zorvik1
