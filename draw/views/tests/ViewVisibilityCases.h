// The gestures that show what the tool view framework's tools add, beside them; the drawing program's frame
// runs them on each canvas.
#pragma once

#include "draw/views/tests/VisibilityCase.h"

#include <span>

namespace ViewTools {

std::span<const VisibilityCase> VisibilityCases();

} // namespace ViewTools
