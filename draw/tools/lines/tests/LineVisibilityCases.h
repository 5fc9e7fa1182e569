// The gestures that show what the line, fill and label tools add, beside them; the drawing program's frame
// runs them on each canvas.
#pragma once

#include "draw/views/tests/VisibilityCase.h"

#include <span>

namespace LineTools {

std::span<const VisibilityCase> VisibilityCases();

} // namespace LineTools
