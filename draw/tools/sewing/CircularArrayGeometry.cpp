/*
 * Works out the step and the number of positions first, then copies and turns the source curves
 * for the positions after the first.
 */
#include "CircularArrayGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqConstants.h"

#include <cmath>

namespace {

// Degrees to radians as the array has always turned them.
constexpr double kRadiansPerDegree = ZqConst::kTruncatedPi / 180.0;

} // namespace

CircularArrayPlan PlanCircularArray(int count, double angle)
{
    CircularArrayPlan plan;
    if (count != 0) {
        plan.angle = std::fabs(360.0 / count);
        plan.positions = count;
        return plan;
    }
    plan.angle = angle;
    if (!std::isfinite(angle) || angle == 0.0)
        return plan;
    // An angle of 100 gives 3.6, so 3 positions, with copies at 100 and 200 degrees.
    const double positions = std::trunc(360.0 / angle);
    if (positions <= kCircularArrayMostPositions)
        plan.positions = static_cast<int>(positions);
    return plan;
}

QList<CZqCurve> CircularArrayCopies(const QList<CZqCurve> &sources, const CircularArrayPlan &plan,
                                    const CZqPoint &centre)
{
    QList<CZqCurve> copies;
    // The limit is tested again because a given count enters the plan unchecked: a count of 5000
    // makes no copies.
    if (plan.positions > kCircularArrayMostPositions || !std::isfinite(plan.angle))
        return copies;
    for (int b = 1; b < plan.positions; ++b) {
        for (const CZqCurve &source : sources) {
            // Turning a fresh copy by the whole angle keeps rounding errors from adding up over
            // the positions.
            CZqCurve copy(source);
            CZqToolObject::RotateCurve(centre, copy, b * plan.angle * kRadiansPerDegree);
            copies.append(copy);
        }
    }
    return copies;
}
