// Bulges (grow) or pinches (shrink) the picture around the pointer, more strongly as the
// drag goes on.
#pragma once

#include "WarperCanvas.h"

namespace ImageWarper {

class GrowCanvas : public WarperCanvas
{
public:
    GrowCanvas(const Rectangle &boundary, int imageWidth, int imageHeight, bool grow);

    void DoForce(const Point &start, const Point &current, Array2D<Point> &grid,
                 const Rectangle &boundary) override;

    float Exponent() const { return m_exponent; }

private:
    float m_exponent = 0.0f;
    bool m_grow;
};

} // namespace ImageWarper
