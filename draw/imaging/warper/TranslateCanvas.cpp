#include "TranslateCanvas.h"

#include <algorithm>

namespace ImageWarper {

TranslateCanvas::TranslateCanvas(const Rectangle &boundary, int imageWidth, int imageHeight)
    : WarperCanvas(boundary, imageWidth, imageHeight)
{
}

// A grid point at the start point moves back by the whole drag, one at the reach or beyond
// stays; the first row and column never move.
void TranslateCanvas::DoForce(const Point &start, const Point &current, Array2D<Point> &grid,
                              const Rectangle &boundary)
{
    const int reach = std::min(std::max(start.x - boundary.left, boundary.Right() - start.x),
                               std::max(start.y - boundary.top, boundary.Bottom() - start.y));
    const int dragX = current.x - start.x;
    const int dragY = current.y - start.y;
    for (int j = 1; j < grid.GetHeight(); ++j) {
        for (int i = 1; i < grid.GetWidth(); ++i) {
            Point &p = grid.GetAt(i, j);
            const float t = Distance(p, start) / static_cast<float>(reach) - 1.0f;
            if (t < 0.0f) {
                p.x += static_cast<int>(t * static_cast<float>(dragX));
                p.y += static_cast<int>(t * static_cast<float>(dragY));
            }
        }
    }
}

} // namespace ImageWarper
