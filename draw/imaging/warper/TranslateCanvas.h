// Pushes the pixels near the drag's start point along the drag.
#pragma once

#include "WarperCanvas.h"

namespace ImageWarper {

class TranslateCanvas : public WarperCanvas
{
public:
    TranslateCanvas(const Rectangle &boundary, int imageWidth, int imageHeight);

    void DoForce(const Point &start, const Point &current, Array2D<Point> &grid,
                 const Rectangle &boundary) override;
};

} // namespace ImageWarper
