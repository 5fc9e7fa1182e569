// The geometry of the corner dart: the turning angle that opens a dart by its width, the
// apexes and the fold point of the closed dart, and the pane's read-outs. Free functions that
// the corner dart tool and the tests share.
#pragma once

#include "kernel/CZqCurve.h"

// The angle (radians) that turns a point at distance d about a pivot by the chord width:
// 2·asin(width / 2 / d); no value (NaN is never returned) when d is not above width / 2.
bool DartTurnAngle(double width, double d, double &angle);

// Of the two points at distance length from p along the normal of the slope k, the one whose
// distances to the seam's ends sum less (the second on a tie).
CZqPoint DartFirstApex(const CZqPoint &p, double k, double length, const CZqPoint &seamStart,
                       const CZqPoint &seamEnd);

// Of the two points at distance from m along the normal of the line a-b, the one nearer to
// near (the second on a tie).
CZqPoint DartFinalApex(const CZqPoint &a, const CZqPoint &b, double distance, const CZqPoint &near);

// The fold point: the first crossing of the folded seam part with the ray, else that of the
// line across its dart-side end (atStart: its first point) 500 to either side along the normal
// there; no point when neither crosses.
CZqPoint DartFoldPoint(const CZqCurve &folded, bool atStart, const CZqCurve &ray);

// The read-outs of a built dart with leg base points A and B and apex C: AB, AC and the height
// CM (M the middle of AB).
struct DartReadouts
{
    double base = 0.0;
    double side = 0.0;
    double height = 0.0;
};
DartReadouts MeasureDart(const CZqCurve &leg1, const CZqCurve &leg2);
