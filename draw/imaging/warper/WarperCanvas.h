// The control grid laid over the region being warped. Its grid points move with the drag;
// its offset points give, for every pixel of the region, the source position that pixel is
// sampled from. A warp type says how the grid points move (DoForce).
#pragma once

#include "Array2D.h"
#include "WarperGeometry.h"

#include <memory>

namespace ImageWarper {

class WarperCanvas
{
public:
    WarperCanvas(const Rectangle &boundary, int imageWidth, int imageHeight);
    virtual ~WarperCanvas() = default;
    WarperCanvas(const WarperCanvas &) = delete;
    WarperCanvas &operator=(const WarperCanvas &) = delete;

    // One step of the drag; true when the current point lay outside the region.
    bool Force(const Point &start, const Point &current);
    virtual void DoForce(const Point &start, const Point &current, Array2D<Point> &grid,
                         const Rectangle &boundary) = 0;

    const Rectangle &GetBoundary() const { return m_boundary; }
    Array2D<Point> *GetGridPoints() { return m_gridPoints.get(); }
    Array2D<PointF> *GetOffsetPoints() { return m_offsetPoints.get(); }
    int GetGridStep() const { return m_gridStep; }

protected:
    static float DistanceSqr(const Point &p, int x, int y);
    static float DistanceSqr(const Point &p, const Point &q) { return DistanceSqr(p, q.x, q.y); }
    static float Distance(const Point &p, int x, int y);
    static float Distance(const Point &p, const Point &q) { return Distance(p, q.x, q.y); }

private:
    void Initialize(const Rectangle &boundary);
    void SelectGridStep();
    void ResetGridPos();
    void CalcOffsets();
    void ResizeGrid(const Point &current);

    std::unique_ptr<Array2D<Point>> m_gridPoints;
    std::unique_ptr<Array2D<PointF>> m_offsetPoints;
    Rectangle m_boundary;
    int m_gridStep = 0;
    int m_resizeStep = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
};

} // namespace ImageWarper
