/*
 * Fits a motif to a drawn stroke and carries points, elements and fill regions through that fit.
 * FitStroke reduces the stroke to a factor, an angle and an offset, and PlaceElement and
 * PlacePoint apply these in one order: turn, scale, shift. PlacedRegion uses both, so a region's
 * outline and its integer points move together.
 */
#include "AllOverGeometry.h"

#include "draw/views/tools/RotateFillRegions.h"

#include "kernel/CZqBase.h"
#include "kernel/ZqConstants.h"

#include <cmath>

namespace AllOverGeometry {

namespace {

constexpr double kHalfPi = ZqConst::kTruncatedPi / 2.0;
constexpr double kDegreesPerRadian = 57.295780490442965;

// Truncates towards zero, not down: 7.9 becomes 7 and -0.7 becomes 0.
void PlaceIntegerPoint(int &x, int &y, const CZqPoint &anchor, const StrokeFit &fit)
{
    const CZqPoint placed = PlacePoint(CZqPoint(x, y, 0.0), anchor, fit);
    x = static_cast<int>(std::trunc(placed.x));
    y = static_cast<int>(std::trunc(placed.y));
}

} // namespace

double Direction(const CZqPoint &p, const CZqPoint &q)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    // Steep strokes are settled here, so the slope below is not divided by a dx at or near zero.
    if (std::fabs(dx) < kShortest)
        return dy > 0 ? kHalfPi : (dy < 0 ? -kHalfPi : 0.0);
    const double direction = std::atan(dy / dx);
    // atan covers only the right half-plane, so points to the left get half a turn more. Results
    // run from about -pi/2 to 3pi/2.
    return q.x < p.x ? direction + ZqConst::kTruncatedPi : direction;
}

double StrokeAngle(const CZqPoint &start, const CZqPoint &end)
{
    const CZqPoint up(start.x, start.y - 1.0, 0.0);
    // The direction to up is -kHalfPi, so this adds a quarter turn: a stroke towards decreasing y
    // gives 0 and one to the right gives 90.
    return (Direction(start, end) - Direction(start, up)) * kDegreesPerRadian;
}

std::optional<StrokeFit> FitStroke(const CZqPoint &start, const CZqPoint &end, const CZqPoint &anchor,
                                   double motifHeight)
{
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    if (length < kShortest || motifHeight < kShortest)
        return std::nullopt;
    return StrokeFit{length / motifHeight, StrokeAngle(start, end),
                     CZqPoint(start.x - anchor.x, start.y - anchor.y, 0.0)};
}

void PlaceElement(CZqBase &element, const CZqPoint &anchor, const StrokeFit &fit)
{
    // Turn and scale leave the anchor where it is, so the offset then brings it exactly onto the
    // stroke's start. Shifting first would turn and scale the offset as well.
    element.Rotate(anchor, fit.angle);
    element.ScaleCoordinate(anchor, fit.factor);
    element.TransferCoordinate(fit.offset);
}

CZqPoint PlacePoint(const CZqPoint &point, const CZqPoint &anchor, const StrokeFit &fit)
{
    CZqPoint placed = point;
    placed.Rotate(anchor, fit.angle);
    // Must keep the same order and centre as PlaceElement, or a region's points drift away from
    // its outline.
    placed = CZqPoint(anchor.x + (placed.x - anchor.x) * fit.factor,
                      anchor.y + (placed.y - anchor.y) * fit.factor, placed.z);
    return CZqPoint(placed.x + fit.offset.x, placed.y + fit.offset.y, placed.z);
}

FillColorRegion PlacedRegion(const FillColorRegion &region, const CZqPoint &anchor, const StrokeFit &fit,
                             const QHash<int, int> &newIds)
{
    FillColorRegion placed = region;
    for (CurveRecord &record : placed.outlineRecords) {
        record.sourceId = newIds.value(record.sourceId, record.sourceId);
        PlaceElement(record.curve, anchor, fit);
    }
    // The sum is not wrapped: 350 plus 90 is stored as 440.
    placed.textureRotation = static_cast<int>(std::trunc(region.textureRotation + fit.angle));
    if (AnchorFollowsOutline(placed)) {
        PlaceIntegerPoint(placed.textureOffsetX, placed.textureOffsetY, anchor, fit);
        placed.textureScale *= fit.factor;
    }
    if (placed.fillKind == FillColorRegion::KindEffect) {
        PlaceIntegerPoint(placed.gradient[0], placed.gradient[1], anchor, fit);
        PlaceIntegerPoint(placed.gradient[2], placed.gradient[3], anchor, fit);
    }
    // The copy brought along what was rendered for the unplaced region, so it is dropped.
    placed.rendered.Reset();
    return placed;
}

} // namespace AllOverGeometry
