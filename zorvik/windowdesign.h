#pragma once

#include "quizwindow/controldesign.h"

namespace zorvik {

// The window of the sequential quiz: its title, size and controls.
extern const WindowDesign windowDesign;

} // namespace zorvik
