// The geometry of the all-over fill: how a stroke from S to E turns, scales and moves a motif
// anchored at its box's middle bottom, and what that does to the elements and fill regions
// placed along it. Preview, placing and tests share these functions.
#pragma once

#include "kernel/CZqPoint.h"
#include "kernel/FillColorRegion.h"

#include <QHash>

#include <optional>

class CZqBase;

namespace AllOverGeometry {

// Strokes and motifs shorter than this place nothing (the factor would be infinite).
constexpr double kShortest = 0.01;

struct StrokeFit
{
    // Stroke length over motif height.
    double factor = 1.0;
    // Degrees from the direction of decreasing y.
    double angle = 0.0;
    // Stroke start minus anchor.
    CZqPoint offset;
};

// The direction from p to q in radians: atan of the slope, + 3.1415926 when q lies left of p;
// for |dx| < 0.01 1.5707963 upwards in y, −1.5707963 downwards, 0 for the same y.
double Direction(const CZqPoint &p, const CZqPoint &q);
// The stroke's angle: its direction minus the direction of decreasing y, in degrees.
double StrokeAngle(const CZqPoint &start, const CZqPoint &end);
// The fit of a stroke to a motif of that height anchored there; none for a stroke or a motif
// shorter than kShortest.
std::optional<StrokeFit> FitStroke(const CZqPoint &start, const CZqPoint &end, const CZqPoint &anchor,
                                   double motifHeight);
// Turns the element about the anchor by the angle, scales it about the anchor by the factor and
// moves it by the offset.
void PlaceElement(CZqBase &element, const CZqPoint &anchor, const StrokeFit &fit);
// The point placed the same way.
CZqPoint PlacePoint(const CZqPoint &point, const CZqPoint &anchor, const StrokeFit &fit);
// A copy of the fill region placed the same way: outline records placed and their source ids
// renamed through the map (ids without an entry stay), texture angle + the angle (truncated),
// texture anchor placed (truncated) and texture scale × the factor unless its brush mode fixes
// the anchor (1), an effect fill's gradient points placed (truncated); the outline references
// and the reference point stay.
FillColorRegion PlacedRegion(const FillColorRegion &region, const CZqPoint &anchor, const StrokeFit &fit,
                             const QHash<int, int> &newIds);

} // namespace AllOverGeometry
