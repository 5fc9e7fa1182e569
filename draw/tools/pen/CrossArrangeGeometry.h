// The zigzag of the cross arrange: from a point on curve A, circles of the step's radius meet
// curve B, circles round those crossings meet A again, and so on until no new crossing turns up.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

#include <QList>

namespace CrossArrange {

// No more points than this are arranged, however small the step.
constexpr int kMostPoints = 10000;
// Crossings and points on curves are taken within this.
constexpr double kOnCurveTolerance = 2.0;

// The arranged points from the base point on a: the base first, then each pass's crossings
// with b (odd passes) or a (even passes; the kernel's GetPtsPt2Cur) that lie no nearer than half the step to a point
// already taken on that curve. A step that is not positive arranges the base point alone.
QList<CZqPoint> ArrangeZigzag(const CZqCurve &a, const CZqCurve &b, const CZqPoint &base, double step);
// The step from a point: its distance to b (to the straight line through b's ends when b has
// fewer than three points).
double StepFromPoint(const CZqCurve &b, const CZqPoint &point);
// A picked curve's points as the arrangement takes them: a two-point line every 20 units, any
// other curve by its drawn shape; from the end nearer the release.
QList<CZqPoint> TakenPoints(const CZqCurve &picked, const CZqPoint &release);

} // namespace CrossArrange
