/*
 * Moves grid points near the pointer along the line to it, inwards to magnify and outwards to
 * shrink, because each point is a source position to sample from.
 */
#include "GrowCanvas.h"

#include <algorithm>
#include <cmath>

namespace ImageWarper {

GrowCanvas::GrowCanvas(const Rectangle &boundary, int imageWidth, int imageHeight, bool grow)
    : WarperCanvas(boundary, imageWidth, imageHeight), m_grow(grow)
{
}

void GrowCanvas::DoForce(const Point &, const Point &current, Array2D<Point> &grid, const Rectangle &boundary)
{
    // Distance to the nearest region edge: border points get a ratio of at least 1 and stay put,
    // as CalcOffsets needs.
    const int reach = std::min({current.x - boundary.left, boundary.Right() - current.x,
                                current.y - boundary.top, boundary.Bottom() - current.y});
    if (m_exponent < 1.0f)
        m_exponent += 0.05f;
    if (reach <= 0)
        return;
    for (int j = 0; j < grid.GetHeight(); ++j) {
        for (int i = 0; i < grid.GetWidth(); ++i) {
            Point &p = grid.GetAt(i, j);
            const float ratio = Distance(p, current) / static_cast<float>(reach);
            // Shrinking skips the centre, where h would be 0 as a divisor.
            if (ratio >= 1.0f || (!m_grow && ratio <= 0.01f))
                continue;
            // At exponent 0.5 a ratio of 0.25 gives 0.5: a point 20 pixels away moves to 10 when
            // growing, 40 when shrinking.
            const float h = std::pow(ratio, m_exponent);
            const float dx = static_cast<float>(p.x - current.x);
            const float dy = static_cast<float>(p.y - current.y);
            if (m_grow)
                p = Point(current.x + static_cast<int>(dx * h), current.y + static_cast<int>(dy * h));
            else
                p = Point(current.x + static_cast<int>(dx / h), current.y + static_cast<int>(dy / h));
        }
    }
}

} // namespace ImageWarper
