// The turn of the align tool: how far to turn so that the chord of a reference curve stands
// upright (or, with Shift, lies level). A free function that the tool and the tests share.
#pragma once

#include "kernel/CZqPoint.h"

#include <optional>

// Degrees for the chord from s to e: upright without level, level with it; with halfTurn a
// further -180. None when the chord has no length (a closed curve).
std::optional<double> AlignTurn(const CZqPoint &s, const CZqPoint &e, bool level, bool halfTurn);
