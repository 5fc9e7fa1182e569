// The rectangle engine's and the angle transfer's geometry as pure functions, called by the
// preview, the commit and the tests. Points are layer units, directions degrees in [0, 360).
#pragma once

#include "kernel/CZqPoint.h"

namespace PenGeometry {

// The square's opposite corner for a first and a dragged corner: the dragged corner's x with
// the first corner's y moved by the width when the drag is higher than wide, else its y with
// x moved by the height, each towards the drag.
CZqPoint SquareOppositeCorner(const CZqPoint &first, const CZqPoint &dragged);

// An axis-parallel rectangle's corners 1 to 4 around it from its first and opposite corner.
struct RectangleCorners
{
    CZqPoint corner[4];
};
RectangleCorners RectangleFromCorners(const CZqPoint &first, const CZqPoint &opposite);

// The dragged corner placed at a typed width w and height h from the first corner, towards
// the drag; with fit the longer of them goes along the drag's longer side. A square takes w
// both ways. applied false (the corner unchanged) when w or h is 0.
struct SizedCorner
{
    bool applied = false;
    CZqPoint dragged;
};
SizedCorner SizedDragCorner(const CZqPoint &first, const CZqPoint &dragged, double w, double h, bool fit,
                            bool square);

// Whether a direction lies in the sector from one leg's direction to the cut line's that
// holds the other leg's direction (its bounds included).
bool InWedge(double direction, double legDirection, double cutDirection, double otherLegDirection);

} // namespace PenGeometry
