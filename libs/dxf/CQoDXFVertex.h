// VERTEX: one vertex (10, 20) of a polyline; read and written as a point is, under its own name.
#pragma once

#include "CQoDXFPoint.h"

class CQoDXFVertex : public CQoDXFPoint
{
public:
    CQoDXFVertex() = default;
    CQoDXFVertex(double vx, double vy)
    {
        x = vx;
        y = vy;
    }

    void Write(DxfWriter &writer) const override;
};
