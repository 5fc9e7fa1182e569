// The six punch-hole shapes as pure functions of the hole type, the centre and the seven hole
// parameters (radius, support, length, width, side, count, angle in degrees), shared by the
// punch-hole tool's preview, its commit and the type dialog's live preview.
#pragma once

#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

#include <array>

enum PunchHoleType
{
    PunchRound = 0,
    PunchFlat = 1,
    PunchTriangle = 2,
    PunchSquare = 3,
    PunchHalf = 4,
    PunchStar = 5
};

// d0 radius, d1 support, d2 length, d3 width, d4 side, d5 count, d6 angle.
using PunchHoleParams = std::array<double, 7>;

// The preview of one hole: the polygon (triangle, square, star), the round circle, the half
// arc and chord, the flat bottom, top, left and right curves; only the shape's own are set.
struct StruPunchHoleShape
{
    static constexpr COLORREF kPreviewColour = 12615935;

    CZqCurve polygon{2, 0, 1.0, 0};
    CZqCircle round;
    bool hasRound = false;
    CZqCurve halfArc{2, 0, 1.0, 0};
    CZqCurve halfChord{2, 0, 1.0, 0};
    CZqCurve flatBottom{2, 0, 1.0, 0};
    CZqCurve flatTop{2, 0, 1.0, 0};
    CZqCurve flatLeft{2, 0, 1.0, 0};
    CZqCurve flatRight{2, 0, 1.0, 0};

    // Nothing was built.
    bool IsEmpty() const;
};

namespace PunchHoleGeometry {

// False for values no builder may take (they come from the settings file too): a value that is
// not finite, a star count that is not whole or lies outside 5..100, a half hole whose radius
// is not positive or whose support exceeds its diameter.
bool AreParamsBuildable(int type, const PunchHoleParams &d);
// The shape of that type at the centre; empty for a type above 5, a refused builder or
// unbuildable parameters. roundFallback stands in for a round radius of 0.
StruPunchHoleShape BuildHoleShape(int type, const CZqPoint &centre, const PunchHoleParams &d,
                                  double roundFallback);

} // namespace PunchHoleGeometry
