// The gestures that show what the design resource library's tools add, beside them; the drawing program's
// frame runs them on each canvas.
#pragma once

#include "draw/views/tests/VisibilityCase.h"

#include <span>

namespace ResourceTools {

std::span<const VisibilityCase> VisibilityCases();

} // namespace ResourceTools
