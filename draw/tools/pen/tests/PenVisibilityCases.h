// The gestures that show what the free pen's tools add, beside them; the drawing program's frame runs
// them on each canvas.
#pragma once

#include "draw/views/tests/VisibilityCase.h"

#include <span>

namespace PenTools {

std::span<const VisibilityCase> VisibilityCases();

} // namespace PenTools
