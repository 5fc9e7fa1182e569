/*
 * Turns leaders and label positions into two-point baselines of pen style 2, and a direction into
 * a text angle. The line and single label paths first cut a three-point leader to two points and
 * then measure it; the multi label path needs no leader.
 */
#include "LabelGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

// Acts on exactly three points. A longer leader keeps its points, which is why the callers fetch
// the last one by count.
void DropThirdPoint(CZqCurve &leader)
{
    if (leader.GetPtSize() == 3)
        leader.m_ptArray.RemoveAt(2);
}

CZqCurve TwoPointCurve(const CZqPoint &from, const CZqPoint &to)
{
    CZqCurve line(2, 0, 1, 0);
    line.Add(from, 1);
    line.Add(to, 1);
    line.SetPenStyle(2);
    return line;
}

} // namespace

namespace LabelGeometry {

MultiLabelPlace MultiLabelPlacement(const CZqPoint &a, const CZqPoint &b, const CZqPoint &c, double width)
{
    // With a.x 0 and b.x 100, a c.x of 50 still runs right; a c.x of 40 with width 30 gives a line
    // from 10 to 40.
    const bool rightwards = c.x >= (a.x + b.x) / 2.0;
    const double y = c.y + kMultiLabelDrop;
    const CZqPoint start(rightwards ? c.x : c.x - width, y, 0.0);
    return {start, TwoPointCurve(start, CZqPoint(start.x + width, y, 0.0))};
}

CZqCurve LineLabelBaseline(CZqCurve leader)
{
    DropThirdPoint(leader);
    CZqPoint centre = leader.GetCenterPt(1);
    CZqPoint last = leader.GetPoint(leader.GetPtSize() - 1);
    centre.z = last.z = 0.0;
    return TwoPointCurve(centre, last);
}

CZqCurve SingleLabelBaseline(CZqCurve leader, const CZqPoint &anchor)
{
    DropThirdPoint(leader);
    const CZqPoint start = leader.GetPoint(0);
    const CZqPoint end = leader.GetPoint(leader.GetPtSize() - 1);
    const double normal = CZqToolObject::GetNormalSlope(GetK(start, end));
    CZqPoint startUp, startDown, endUp, endDown;
    CZqToolObject::GetPointsOnSlope(kSingleLabelOffset, normal, start, startUp, startDown);
    CZqToolObject::GetPointsOnSlope(kSingleLabelOffset, normal, end, endUp, endDown);
    const CZqCurve first = TwoPointCurve(startUp, endUp);
    const CZqCurve second = TwoPointCurve(startDown, endDown);
    // If the line from the anchor to the first parallel's middle crosses the leader, that parallel
    // lies on the far side and is taken; otherwise the second one is.
    const CZqCurve towardFirst = TwoPointCurve(anchor, first.GetCenterPt(1));
    QList<PT_ON_CURVE_INFO> onTowards, onLeader;
    CZqCurve baseline =
        Get2CurveCrossPt(&towardFirst, &leader, onTowards, onLeader, 1.0) > 0 ? first : second;
    if (baseline.GetPoint(1).x < baseline.GetPoint(0).x)
        baseline.Rotate(baseline.GetCenterPt(1), -360.0);
    baseline.SetPenStyle(2);
    return baseline;
}

double TextAngle(const CZqPoint &first, const CZqPoint &second)
{
    // 135 becomes 315 and 200 becomes 380, as the sum is not brought back under 360; 90 and 270
    // stay as they are.
    double angle = GetHorAngle(first, second, 0);
    if (angle > 90.0 && angle < 270.0)
        angle += 180.0;
    return angle;
}

} // namespace LabelGeometry
