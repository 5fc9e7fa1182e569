/*
 * Builds the small curves that dress a leader: V heads, a split line and cross lines at its ends.
 * EndHead and StartHead pick a tip, a slope and a point on the leader's side of the tip, and
 * HeadAt makes the V from them. They expect the curve that Resampled returns, with the length
 * passed separately. Curves too short to work on give empty curves rather than an error.
 */
#include "ArrowGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace ArrowGeometry {

namespace {

CZqCurve WorkingCurve()
{
    return CZqCurve(2, 0, 1, 0);
}

CZqPoint Plain(const CZqPoint &p)
{
    return CZqPoint(p.x, p.y, 0.0);
}

// The head about tip with its base the point at distance d on slope k nearer to towards.
CZqCurve HeadAt(const CZqPoint &tip, double k, const CZqPoint &towards, double d)
{
    CZqPoint q1, q2;
    CZqToolObject::GetPointsOnSlope(d, k, tip, q1, q2);
    // A slope has no sense of direction, so there is one candidate on each side of the tip. The
    // one nearer to towards lies back along the leader, which makes the V open that way; a tie
    // takes q2.
    CZqPoint base =
        CZqToolObject::PointDistance(towards, q2) > CZqToolObject::PointDistance(towards, q1) ? q1 : q2;
    base.z = 0.0;
    CZqPoint r1 = base;
    // The base turns 30 degrees about the tip for the first arm, and that arm turns back 60 for
    // the second, so the arms lie 30 degrees either side of the leader. Turning about the tip
    // keeps both arms at length d.
    CZqToolObject::RotatePoint(tip, r1, kHeadTurn);
    CZqPoint r2 = r1;
    CZqToolObject::RotatePoint(tip, r2, kHeadSpread);
    CZqCurve head = WorkingCurve();
    head.Add(Plain(r1), 1);
    head.Add(Plain(tip), 1);
    head.Add(Plain(r2), 1);
    head.SetCurveStyle(CZqCurve::StylePolyline);
    return head;
}

CZqCurve Across(const CZqPoint &at, double halfLength, double slope)
{
    CZqPoint a, b;
    CZqToolObject::GetPointsOnSlope(halfLength, slope, at, a, b);
    CZqCurve line = WorkingCurve();
    line.Add(Plain(a), 1);
    line.Add(Plain(b), 1);
    return line;
}

} // namespace

CZqCurve Resampled(const CZqCurve &leader)
{
    CZqCurve copy = leader;
    if (copy.GetPtSize() > 2)
        copy.NewInsertPt(15, 2, 30.0, 1);
    return copy;
}

CZqCurve EndHead(const CZqCurve &resampled, double length)
{
    const int n = resampled.GetPtSize();
    if (n < 2)
        return WorkingCurve();
    // With three or more points the direction spans the last two segments, not just the last one.
    // Two points have no index n - 3, hence their own case.
    const CZqPoint from = n == 2 ? resampled.GetPoint(0) : resampled.GetPoint(n - 3);
    const double k = n == 2 ? GetK(resampled.GetPoint(1), resampled.GetPoint(0))
                            : GetK(resampled.GetPoint(n - 1), resampled.GetPoint(n - 3));
    // A length of 200 gives arms of 20.
    return HeadAt(resampled.GetPoint(n - 1), k, from, length * 0.1);
}

CZqCurve StartHead(const CZqCurve &resampled, double length)
{
    if (resampled.GetPtSize() < 2)
        return WorkingCurve();
    const double k = GetK(resampled.GetPoint(0), resampled.GetPoint(1));
    return HeadAt(resampled.GetPoint(0), k, resampled.GetPoint(1), length * 0.1);
}

SplitLeader SplitStraightLeader(const CZqCurve &leader, double length)
{
    SplitLeader split{WorkingCurve(), WorkingCurve()};
    if (leader.GetPtSize() != 2)
        return split;
    const CZqPoint a = leader.GetPoint(0), b = leader.GetPoint(1);
    const double gap = length < kLabelGap ? length * 1.5 : kLabelGap;
    const CZqPoint middle = leader.GetCenterPt(1);
    const double k = GetK(b, a);
    // What is left beside the gap is shared equally: length 100 with a gap of 20 gives two
    // segments of 40.
    const double h = (length - gap) * 0.5;
    const auto inward = [&](const CZqPoint &end) {
        CZqPoint q1, q2;
        CZqToolObject::GetPointsOnSlope(h, k, end, q1, q2);
        // Of the two points at distance h from this end, the one nearer the middle lies on the
        // leader.
        return Plain(
            CZqToolObject::PointDistance(q1, middle) <= CZqToolObject::PointDistance(q2, middle) ? q1 : q2);
    };
    split.first.Add(Plain(a), 1);
    split.first.Add(inward(a), 1);
    // The second segment also starts at its outer end, so it runs against the leader's direction.
    split.second.Add(Plain(b), 1);
    split.second.Add(inward(b), 1);
    return split;
}

EndLines MakeEndLines(const CZqCurve &resampled, double length, double k)
{
    EndLines lines{WorkingCurve(), WorkingCurve()};
    if (resampled.GetPtSize() < 2)
        return lines;
    // Whole units only: length 100 gives 12, and a length under 8 gives 0.
    const double half = std::trunc(length * 0.125);
    // At right angles to the leader: a level leader gets upright lines and the other way round.
    const double slope = CZqToolObject::GetNormalSlope(k);
    lines.start = Across(resampled.GetPoint(0), half, slope);
    lines.finish = Across(resampled.GetPoint(1), half, slope);
    return lines;
}

} // namespace ArrowGeometry
