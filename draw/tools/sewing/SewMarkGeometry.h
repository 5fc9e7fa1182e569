// The sewing-mark shapes along a clicked path: parallel dashed lines, a diamond chain, a
// ladder or a square wave. Pure (the offset helper only builds), so that the preview, the
// commit and the tests build the same curves.
#pragma once

#include "CZqOffsetCurveTool.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

#include <QList>

// What the marks look like: the panel's mark kind (0 parallel lines, 1 diamond chain, 2 ladder,
// 3 square wave), its line count (kind 0) and its guide mode (kind 3: 10 the left rail, 5 the
// division line).
struct SewMarkShape
{
    int kind = 0;
    int lineCount = 4;
    int guideMode = 0;
};

// The mark curves along path: a is the marks' distance from the path on both sides (kind 0:
// between neighbouring lines); spacing divides the path for kinds 1 to 3. Curves of fewer than
// two points are left out. Kind 0 with one line or more dashes the path itself after its copy
// went in, so the copy shows dashed from the next build on.
QList<CZqCurve> BuildSewMarks(CZqCurve &path, const SewMarkShape &shape, double a, double spacing,
                              CZqOffsetCurveTool &offset);

// The two curves parallel to source at distance d: a straight line's translated copies (the first
// towards larger x, larger y when level), else the offset copies nearer the two points at d
// beside the source's first point along its normal.
CZqCurvePair MakeParallelPair(CZqCurve source, double d, CZqOffsetCurveTool &offset);

// The marks over the division line D with side points left[j], right[j] beside D[j].
CZqCurve MakeDiamondChainCurve(const CZqCurve &division, const QList<CZqPoint> &left,
                               const QList<CZqPoint> &right, bool mirrored);
QList<CZqCurve> MakeLadder(const QList<CZqPoint> &left, const QList<CZqPoint> &right);
CZqCurve MakeSquareWave(const QList<CZqPoint> &left, const QList<CZqPoint> &right);

// 1 when P has exactly A's or B's x and y, or when the slopes B-A and B-P (1e20 for upright)
// differ by less than 0.01: P lies on the whole line through A and B; else 0.
int IsPointOnLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);
