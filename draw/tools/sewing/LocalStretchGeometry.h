// The geometry of the local stretch: the window test, the share of a press that a point of a
// curve leaving the window follows, and where the anchor end of such a curve goes, so that the
// curve keeps its shape as a triangle turned about its fixed end.
#pragma once

#include "kernel/CZqPoint.h"

// The anchor end of a curve that has only that end in the window (whole mode).
struct StretchAnchor
{
    // Where the anchor should be: every press moves it by the whole amount.
    CZqPoint tracking;
    // The curve's other end, outside the window; it does not move.
    CZqPoint fixedEnd;
    // Distance from the fixed end to the anchor at collection, and after the last press.
    double startDistance = 0.0;
    double currentDistance = 0.0;
};

// p lies in the window of the two corners, borders included.
bool IsInStretchWindow(const CZqPoint &p, const CZqPoint &corner1, const CZqPoint &corner2);
// The share of a press that a middle point follows along one axis: its offset from the fixed
// end over the span between the ends; 1.0 when the offset or the span is exactly 0.
double StretchShare(double offset, double span);
// The angle in degrees opposite side c of the triangle with sides a, b, c. False when it
// cannot be computed: a side of 0, or no triangle (the cosine falls outside -1 to 1).
bool AngleFromSides(double a, double b, double c, double &degrees);
// One press of amount (layer units, signed) along x (horizontal) or y on the anchor end:
// the tracking point moves by the amount and end follows by the triangle construction (or
// takes the tracking point when within 0.1 of it); the current distance is renewed.
void MoveStretchAnchor(StretchAnchor &anchor, CZqPoint &end, double amount, bool horizontal);
