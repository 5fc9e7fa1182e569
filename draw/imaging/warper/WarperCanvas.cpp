#include "WarperCanvas.h"

#include <algorithm>
#include <cmath>

namespace ImageWarper {

WarperCanvas::WarperCanvas(const Rectangle &boundary, int imageWidth, int imageHeight)
    : m_imageWidth(imageWidth), m_imageHeight(imageHeight)
{
    Initialize(boundary);
    // A step of at least one pixel, so that a region one pixel wide still grows.
    m_resizeStep = std::max(1, boundary.width / 2);
}

bool WarperCanvas::Force(const Point &start, const Point &current)
{
    const bool outside = !m_boundary.Contains(current);
    if (outside)
        ResizeGrid(current);
    else
        ResetGridPos();
    DoForce(start, current, *m_gridPoints, m_boundary);
    CalcOffsets();
    return outside;
}

float WarperCanvas::DistanceSqr(const Point &p, int x, int y)
{
    const float dx = static_cast<float>(p.x - x);
    const float dy = static_cast<float>(p.y - y);
    return dx * dx + dy * dy;
}

float WarperCanvas::Distance(const Point &p, int x, int y)
{
    return std::sqrt(DistanceSqr(p, x, y));
}

void WarperCanvas::Initialize(const Rectangle &boundary)
{
    m_boundary = boundary;
    SelectGridStep();
    ResetGridPos();
    m_offsetPoints = std::make_unique<Array2D<PointF>>(boundary.width, boundary.height);
}

void WarperCanvas::SelectGridStep()
{
    m_gridStep = 10;
}

void WarperCanvas::ResetGridPos()
{
    const int columns = (m_boundary.width + m_gridStep - 1) / m_gridStep;
    const int rows = (m_boundary.height + m_gridStep - 1) / m_gridStep;
    if (!m_gridPoints || m_gridPoints->GetWidth() != columns + 1 || m_gridPoints->GetHeight() != rows + 1)
        m_gridPoints = std::make_unique<Array2D<Point>>(columns + 1, rows + 1);
    for (int j = 0; j <= rows; ++j) {
        const int y = j == rows ? m_boundary.Bottom() : m_boundary.top + j * m_gridStep;
        for (int i = 0; i <= columns; ++i) {
            const int x = i == columns ? m_boundary.Right() : m_boundary.left + i * m_gridStep;
            m_gridPoints->SetAt(i, j, Point(x, y));
        }
    }
}

// Each cell's extent comes from the grid's first row and column, which no warp type moves;
// inside it the source position is the bilinear blend of the cell's four moved corners.
void WarperCanvas::CalcOffsets()
{
    Array2D<Point> &grid = *m_gridPoints;
    Array2D<PointF> &offsets = *m_offsetPoints;
    for (int i = 0; i + 1 < grid.GetWidth(); ++i) {
        const int x0 = grid.GetAt(i, 0).x;
        const int x1 = grid.GetAt(i + 1, 0).x;
        const float stepX = 1.0f / static_cast<float>(x1 - x0);
        for (int j = 0; j + 1 < grid.GetHeight(); ++j) {
            const int y0 = grid.GetAt(0, j).y;
            const int y1 = grid.GetAt(0, j + 1).y;
            const float stepY = 1.0f / static_cast<float>(y1 - y0);
            const Point &p00 = grid.GetAt(i, j);
            const Point &p10 = grid.GetAt(i + 1, j);
            const Point &p01 = grid.GetAt(i, j + 1);
            const Point &p11 = grid.GetAt(i + 1, j + 1);
            for (int k = 0; k < x1 - x0; ++k) {
                const float fx = static_cast<float>(k) * stepX;
                const float topX = p00.x + (p10.x - p00.x) * fx;
                const float topY = p00.y + (p10.y - p00.y) * fx;
                const float bottomX = p01.x + (p11.x - p01.x) * fx;
                const float bottomY = p01.y + (p11.y - p01.y) * fx;
                for (int l = 0; l < y1 - y0; ++l) {
                    const float fy = static_cast<float>(l) * stepY;
                    offsets.SetAt(x0 + k - m_boundary.left, y0 + l - m_boundary.top,
                                  PointF(topX + (bottomX - topX) * fy, topY + (bottomY - topY) * fy));
                }
            }
        }
    }
}

namespace {

// One axis of the region's growth towards a coordinate that left it: the near edge moves by
// whole steps and stops where another step would pass the image edge, the far edge stops
// before it comes within a step of it.
void GrowTowards(int coordinate, int &near, int &extent, int imageExtent, int step)
{
    if (coordinate < near) {
        while (near >= step) {
            near -= step;
            extent += step;
            if (coordinate >= near)
                break;
        }
    }
    if (coordinate > near + extent) {
        while (near + extent < imageExtent - step) {
            extent = std::min(extent + step, imageExtent);
            if (coordinate <= near + extent)
                break;
        }
    }
}

} // namespace

void WarperCanvas::ResizeGrid(const Point &current)
{
    Rectangle grown = m_boundary;
    GrowTowards(current.x, grown.left, grown.width, m_imageWidth, m_resizeStep);
    GrowTowards(current.y, grown.top, grown.height, m_imageHeight, m_resizeStep);
    if (grown.left != m_boundary.left || grown.top != m_boundary.top || grown.width != m_boundary.width ||
        grown.height != m_boundary.height)
        Initialize(grown);
}

} // namespace ImageWarper
