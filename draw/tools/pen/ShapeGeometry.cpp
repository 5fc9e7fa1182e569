#include "ShapeGeometry.h"

#include <cmath>
#include <utility>

namespace PenGeometry {

namespace {

// Directions closer than this count as equal at a sector's bounds.
constexpr double kDirectionTolerance = 1e-9;

double Turn(double from, double to)
{
    const double turn = std::fmod(to - from, 360.0);
    return turn < 0.0 ? turn + 360.0 : turn;
}

// The offset's sign towards the drag: + when the first value is smaller, or equal with the
// other axis' first value not greater.
double Towards(double first, double dragged, double otherFirst, double otherDragged)
{
    return (first < dragged || (first == dragged && otherFirst <= otherDragged)) ? 1.0 : -1.0;
}

} // namespace

CZqPoint SquareOppositeCorner(const CZqPoint &first, const CZqPoint &dragged)
{
    const double dx = std::fabs(dragged.x - first.x), dy = std::fabs(dragged.y - first.y);
    if (dy >= dx)
        return CZqPoint(dragged.x, first.y + Towards(first.y, dragged.y, first.x, dragged.x) * dx, 0.0);
    return CZqPoint(first.x + Towards(first.x, dragged.x, first.y, dragged.y) * dy, dragged.y, 0.0);
}

RectangleCorners RectangleFromCorners(const CZqPoint &first, const CZqPoint &opposite)
{
    const double x1 = first.x, y1 = first.y, x3 = opposite.x, y3 = opposite.y;
    const CZqPoint a(x1, y3, 0.0), b(x3, y1, 0.0);
    const bool firstIsA = (x1 <= x3 && y1 <= y3) || (x1 >= x3 && y1 >= y3);
    RectangleCorners corners;
    corners.corner[0] = CZqPoint(x1, y1, 0.0);
    corners.corner[1] = firstIsA ? a : b;
    corners.corner[2] = CZqPoint(x3, y3, 0.0);
    corners.corner[3] = firstIsA ? b : a;
    return corners;
}

SizedCorner SizedDragCorner(const CZqPoint &first, const CZqPoint &dragged, double w, double h, bool fit,
                            bool square)
{
    SizedCorner result;
    result.dragged = dragged;
    if (w == 0.0 || h == 0.0)
        return result;
    const double dx = std::fabs(dragged.x - first.x), dy = std::fabs(dragged.y - first.y);
    if (fit && ((dy >= dx && w > h) || (dy < dx && w < h)))
        std::swap(w, h);
    const double across = square ? w : h;
    result.dragged = CZqPoint(first.x > dragged.x ? first.x - w : first.x + w,
                              first.y > dragged.y ? first.y - across : first.y + across, 0.0);
    result.applied = true;
    return result;
}

bool InWedge(double direction, double legDirection, double cutDirection, double otherLegDirection)
{
    // The sector runs the increasing way from the leg to the cut line when that way holds the
    // other leg, else the other way round.
    const double span = Turn(legDirection, cutDirection);
    const bool increasing = Turn(legDirection, otherLegDirection) <= span;
    const double from = increasing ? legDirection : cutDirection;
    const double width = increasing ? span : 360.0 - span;
    const double at = Turn(from, direction);
    return at <= width + kDirectionTolerance || at >= 360.0 - kDirectionTolerance;
}

} // namespace PenGeometry
