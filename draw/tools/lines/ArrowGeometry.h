// The arrow and leader geometry: V heads at a leader's ends, the straight leader split around
// its text and the end lines across its ends. Pure functions that the arrow tool's commit and
// the tests call; angles in radians with pi taken as 3.1415926.
#pragma once

#include "kernel/CZqCurve.h"

namespace ArrowGeometry {

// 30 degrees: each arm's angle to the leader's end direction.
constexpr double kHeadTurn = 0.5235987666666667;
// -60 degrees: from one arm to the other.
constexpr double kHeadSpread = -1.0471975333333334;
// The text gap of a split leader (len x 1.5 for shorter leaders).
constexpr double kLabelGap = 20.0;

// The leader as the heads follow it: resampled along its drawn shape when it has more than two
// points; a straight two-point leader stays as it is.
CZqCurve Resampled(const CZqCurve &leader);
// The head at the resampled leader's last point (arms len x 0.1), the arm ends and the tip as
// a polyline (style 1).
CZqCurve EndHead(const CZqCurve &resampled, double length);
// The same at its first point.
CZqCurve StartHead(const CZqCurve &resampled, double length);

struct SplitLeader
{
    CZqCurve first;
    CZqCurve second;
};
// A straight two-point leader as two segments from its ends towards the middle, leaving a gap
// of kLabelGap (len x 1.5 under it).
SplitLeader SplitStraightLeader(const CZqCurve &leader, double length);

struct EndLines
{
    CZqCurve start;
    CZqCurve finish;
};
// Lines of half-length len x 0.125 (whole units) at right angles to slope k, through the
// resampled leader's first and second point.
EndLines MakeEndLines(const CZqCurve &resampled, double length, double k);

} // namespace ArrowGeometry
