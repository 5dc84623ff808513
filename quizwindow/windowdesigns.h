#pragma once

#include "controldesign.h"

// The designs of the three quiz windows, one for each program.
extern const WindowDesign zorvikWindow;
extern const WindowDesign zorvik1Window;
extern const WindowDesign zorvik2Window;
