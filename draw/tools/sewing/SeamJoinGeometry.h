// The geometry of pieces joined seam to seam for the time of an edit: which end of a seam the
// user picked and where it points, whether a seam meets its piece's main curve at an end, the
// movement that lays one piece's seam on the other's and its inverse, and the joint points.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/ZqRecords.h"

// A seam curve and the point with which the user picked it.
struct StruSeamPick
{
    QOELEMENTINFO seam = GetInfoBy3Val(-1, -1, -1);
    CZqPoint click;

    bool IsSet() const { return seam.id >= 0 && seam.kind >= 0; }
};

// One piece of a join: its main curve, the seam meeting the previous piece (none for the
// first) and the seam meeting the next one (none for the last).
struct StruJoinPiece
{
    QOELEMENTINFO main = GetInfoBy3Val(-1, -1, -1);
    StruSeamPick first;
    StruSeamPick second;
};

// The joints of a junction: where the moved piece's first seam and the fixed piece's second
// seam meet their main curves; no point where they do not.
struct StruJointPair
{
    CZqPoint current;
    CZqPoint previous;
};

// The movement of a junction's moved piece: G (its seam's picked end) goes to A (the fixed
// seam's picked end), then the piece turns about A by angle (radians) so that the seam's
// direction point I follows B's direction.
struct StruJoinTransform
{
    CZqPoint G, I, A, B;
    double angle = 0.0;
};

// The picked end of the seam (the end nearer the click; the last on a tie) and the point giving
// its direction: the other end of a two-point seam, else the point 100 units along its tangent
// at the picked end, on the side of the other end.
void GetSeamDirection(const CZqCurve &seam, const CZqPoint &click, CZqPoint &start, CZqPoint &direction);
// True when an end of the seam meets an end of the main curve within 1 unit.
bool SeamTouchesMain(const CZqCurve &seam, const CZqCurve &main);
// The movement that lays the moved seam on the fixed one at their picked ends.
StruJoinTransform MakeJoinTransform(const CZqCurve &movedSeam, const CZqPoint &movedClick,
                                    const CZqCurve &fixedSeam, const CZqPoint &fixedClick);
void ApplyJoin(const StruJoinTransform &t, CZqCurve &curve);
void ApplyJoin(const StruJoinTransform &t, CZqPoint &point);
// The inverse movement: shifted by G - A, turned about G by -angle.
void UndoJoin(const StruJoinTransform &t, CZqCurve &curve);
// The end of the seam that meets an end of the main curve within 2 units (its first end
// tested first), or no point.
CZqPoint FindJoint(const CZqCurve &seam, const CZqCurve &main);
