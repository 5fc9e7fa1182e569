// The corner rounding's geometry as pure functions: the drag preview and the release call the
// same ones. Points and lengths are layer units; X is the corner (the crossing of two curves or
// of their extensions), A1 and A2 the arm points on the first and the second curve, P the apex.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/ZqRecords.h"

#include <QList>

namespace PenGeometry {

// The corner among the crossings: the only one, or of the first and the last the one nearer
// to the mouse (the last on a tie). No point when there is none.
CZqPoint ChooseCorner(const QList<PT_ON_CURVE_INFO> &crossings, const CZqPoint &mouse);

// The distance from the corner to the curve's nearer end.
double NearerEndDistance(const CZqCurve &curve, const CZqPoint &corner);

// Which arm a transition starts from (1 or 0), from where the apex and the arms lie about the
// corner.
int CornerSide(const CZqPoint &apex, const CZqPoint &corner, const CZqPoint &arm1, const CZqPoint &arm2);

// The free transition: the quadratic Bezier from start with control point corner, ten points
// at t = i/10, its last point replaced by end.
CZqCurve FreeTransition(const CZqPoint &start, const CZqPoint &corner, const CZqPoint &end);

// The proportional transition about the apex from r to t: two runs of trunc(10 a) points (a
// the angle r-apex-t in radians), each point 1/1500 of |t - r| farther out than the one before
// and turned 0.05 further towards the other arm, the run from t in reverse order; thinned.
CZqCurve ArcTransition(const CZqPoint &r, const CZqPoint &t, const CZqPoint &apex);

// One drag step's result: found false when the arms cannot be placed (nothing to show, nothing
// to apply).
struct CornerRounding
{
    bool found = false;
    CZqPoint apex;
    CZqPoint arm1;
    CZqPoint arm2;
    CZqCurve transition{2, 0, 1.0, 0};
};

// The proportional form for the mouse point: the apex on the corner's inner direction at the
// mouse's distance from the corner, the arms where it meets the curves, and with a typed size
// (> 0) all three scaled about the corner so that |P - A1| is that size; scaled arms must
// still lie on their curves.
CornerRounding ProportionalRounding(const CZqCurve &c1, const CZqCurve &c2, const CZqPoint &corner,
                                    const CZqPoint &mouse, double typedSize);

// The free form: the arms are the mouse's nearest points on the curves, the apex the mouse.
CornerRounding FreeRounding(const CZqCurve &c1, const CZqCurve &c2, const CZqPoint &corner,
                            const CZqPoint &mouse);

// Whether an apply changes anything: either arm at least 1.0 from the corner.
bool ArmsLeaveCorner(const CZqPoint &arm1, const CZqPoint &arm2, const CZqPoint &corner);

// Cuts the curve's corner-side part off at the arm point (the corner end is the start when
// the corner lies farther from the curve's second point than from its first).
void TrimAtArm(CZqCurve &curve, const CZqPoint &arm, const CZqPoint &corner);

} // namespace PenGeometry
