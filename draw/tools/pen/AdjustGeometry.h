// The node editor's geometry as pure functions: curve equality, the re-placed notch on an
// edited curve and its half length (the deletion of inner nodes in a rectangle is the kernel's
// DeleteInnerNodes, ZqCurveVertexEdits.h). The editor's
// preview, its commit and the tests call them; none touches a layer.
#pragma once

#include "kernel/CZqCurve.h"

#include <QString>

namespace AdjustGeometry {

// 1 when the lengths differ by at most 0.1, the point counts are equal and every point has
// the same x, y and z.
int CurvesEqual(const CZqCurve &a, const CZqCurve &b);

// The half length of a re-made notch: the setting read as a decimal number, or half the old
// notch's length when the text is empty or not above 0.
double NotchHalfLength(const QString &setting, const CZqCurve &oldNotch);

// A notch across the host at a position along it: the two points at halfLength from the host's
// point there along its normal. found is false when the position lies outside the host's
// length (the host no longer reaches it).
struct PlacedNotch
{
    bool found = false;
    CZqPoint at;
    CZqPoint first;
    CZqPoint second;
};
PlacedNotch PlaceNotch(const CZqCurve &host, double position, double halfLength);

} // namespace AdjustGeometry
