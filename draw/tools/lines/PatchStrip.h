// The patch strip: offset lines at a distance from a curve between two of its points, with
// an end line across the strip at each point. Pure, so the tool and its tests share it.
#pragma once

#include "kernel/CZqCurve.h"

#include <QList>

struct PatchStripResult
{
    enum Outcome
    {
        // The curves to add, in order.
        Built,
        // Too few curve points, a missing end point or no distance: nothing to add.
        Refused,
        // An end point does not lie on the curve (of more than two points).
        Unplaced
    };
    Outcome outcome = Refused;
    QList<CZqCurve> curves;
};

// The distance of R from the curve: to the curve itself when it has more than two points,
// else to the straight line through its ends.
double PatchStripDistance(const CZqCurve &curve, const CZqPoint &r);

// The strip along curve C from Q to P at distance r. When R lies on C (within 3) both side
// lines and the whole end lines come out; otherwise only the side line on R's side and the
// halves of the end lines on that side. Every curve has the all-cut state.
PatchStripResult PatchStrip(CZqCurve curve, CZqPoint q, CZqPoint p, double r, const CZqPoint &R);
