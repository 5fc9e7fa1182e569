// The stretch tool's geometry as a pure function: a picked curve given a typed length or
// lengthened or shortened by a typed amount.
#pragma once

#include "kernel/CZqCurve.h"

namespace StretchGeometry {

// The curve changed by length (> 0: the new total length) or amount (with length 0: added to
// the length at one end, a negative amount shortens). A two-point line changes at the end
// nearer pick, the other staying; a longer curve at its first end. Refused (false, the curve
// as it was): both values given, neither given, a negative length, an amount that shortens by
// the whole length or more, or a curve of fewer than two points or of no length.
bool Stretch(CZqCurve &curve, const CZqPoint &pick, double length, double amount);

} // namespace StretchGeometry
