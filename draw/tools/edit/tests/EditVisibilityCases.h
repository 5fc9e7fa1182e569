// The gestures that show what the editing tools add, beside them; the drawing program's frame runs
// them on each canvas.
#pragma once

#include "draw/views/tests/VisibilityCase.h"

#include <span>

namespace EditTools {

std::span<const VisibilityCase> VisibilityCases();

} // namespace EditTools
