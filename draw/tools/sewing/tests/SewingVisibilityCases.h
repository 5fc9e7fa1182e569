// The gestures that show what the sewing detail tools add, beside them; the drawing program's frame runs
// them on each canvas.
#pragma once

#include "draw/views/tests/VisibilityCase.h"

#include <span>

namespace SewingTools {

std::span<const VisibilityCase> VisibilityCases();

} // namespace SewingTools
