#include "StretchGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace StretchGeometry {

namespace {

// The end at index moving: its new place is the one of the two points at distance d from
// centre along slope k that lies nearer to (nearer true) or farther from judge; the second
// point on a tie.
void MoveEnd(CZqCurve &line, int index, const CZqPoint &centre, double d, double k, const CZqPoint &judge,
             bool nearer)
{
    CZqPoint first, second;
    CZqToolObject::GetPointsOnSlope(d, k, centre, first, second);
    const double d1 = GetDistanceP2P(first, judge), d2 = GetDistanceP2P(second, judge);
    const bool takeFirst = nearer ? d1 < d2 : d1 > d2;
    const CZqPoint &to = takeFirst ? first : second;
    line.m_ptArray[index].x = to.x;
    line.m_ptArray[index].y = to.y;
}

} // namespace

bool Stretch(CZqCurve &curve, const CZqPoint &pick, double length, double amount)
{
    if ((length > 0.0 && amount > 0.0) || (length <= 0.0 && amount == 0.0) || (length < 0.0 && amount != 0.0))
        return false;
    const int n = curve.GetPtSize();
    const double total = GetCurveLength(&curve);
    if (n < 2 || !(total > 0.0))
        return false;
    // Shortening by the whole length or more would leave nothing or turn the line over.
    if (length == 0.0 && amount < 0.0 && -amount >= total)
        return false;
    if (n == 2) {
        const CZqPoint a = curve.GetPoint(0), b = curve.GetPoint(1);
        const double k = GetK(a, b);
        const bool moveFirst = GetDistanceP2P(pick, a) < GetDistanceP2P(pick, b);
        if (length > 0.0) {
            if (moveFirst)
                MoveEnd(curve, 0, b, length, k, a, true);
            else
                MoveEnd(curve, 1, a, length, k, b, true);
        } else if (moveFirst) {
            MoveEnd(curve, 0, a, std::fabs(amount), k, b, amount < 0.0);
        } else {
            MoveEnd(curve, 1, b, std::fabs(amount), k, a, amount < 0.0);
        }
        curve.MarkChanged();
        return true;
    }
    if (length > 0.0) {
        const double d = length - total;
        if (d < 0.0)
            curve.CutCurve(-d, 0, length);
        else
            curve.StrecthCurve(d, 0, length);
    } else if (amount < 0.0) {
        curve.CutCurve(-amount, 0, total + amount);
    } else {
        curve.StrecthCurve(amount, 0, total + amount);
    }
    return true;
}

} // namespace StretchGeometry
