/*
 * Compares curves and places notches on a host curve, keeping no state between calls. A notch's
 * half length is read from a setting or taken from the old notch. Placing finds the point at a
 * distance along the host and sets two ends on the normal there.
 */
#include "AdjustGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"

#include <cmath>

namespace AdjustGeometry {

// Lengths may differ by 0.1 but points must match exactly and in order, so a reversed curve is
// unequal.
int CurvesEqual(const CZqCurve &a, const CZqCurve &b)
{
    if (std::fabs(GetCurveLength(&a) - GetCurveLength(&b)) > 0.1 || a.GetPtSize() != b.GetPtSize())
        return 0;
    for (int i = 0; i < a.GetPtSize(); ++i) {
        const CZqPoint &p = a.m_ptArray.at(i), &q = b.m_ptArray.at(i);
        if (p.x != q.x || p.y != q.y || p.z != q.z)
            return 0;
    }
    return 1;
}

// Blank, unreadable, zero or negative text falls back to half the old notch's length.
double NotchHalfLength(const QString &setting, const CZqCurve &oldNotch)
{
    bool ok = false;
    const double value = setting.trimmed().toDouble(&ok);
    if (ok && value > 0.0)
        return value;
    return GetCurveLength(&oldNotch) / 2.0;
}

PlacedNotch PlaceNotch(const CZqCurve &host, double position, double halfLength)
{
    PlacedNotch placed;
    // Past the end the kernel gives the last point; such a notch has no place any more.
    const double length = GetCurveLength(&host);
    // Written as a negation so that NaN is refused along with negative positions.
    if (host.GetPtSize() < 2 || !(position >= 0.0) || position > length + 1e-9)
        return placed;
    PT_ON_CURVE_INFO record;
    placed.at = GetCurvePartPoint(&host, position, record);
    if (placed.at.IsInfPt())
        return placed;
    const double normal = CZqToolObject::GetNormalSlope(host.GetOnCurvePtK(placed.at));
    CZqToolObject::GetPointsOnSlope(halfLength, normal, placed.at, placed.first, placed.second);
    placed.found = true;
    return placed;
}

} // namespace AdjustGeometry
