/*
 * Reads a curve's end points and the line on which it runs into an end, with "no point" standing
 * for a missing curve.
 */
#include "ZqCurveEnds.h"

#include "CZqCurve.h"

CZqPoint GetCurBeginPt(const CZqCurve *curve)
{
    return curve ? curve->GetPoint(0) : CZqPoint();
}

CZqPoint GetCurEndPt(const CZqCurve *curve)
{
    // An empty curve asks for vertex -1 here, so GetPoint has to answer an index out of range with
    // no point.
    return curve ? curve->GetPoint(curve->GetPtSize() - 1) : CZqPoint();
}

ZQLINE GetExtLine(const CZqCurve *curve, int atStart)
{
    const CZqPoint end = atStart ? GetCurBeginPt(curve) : GetCurEndPt(curve);
    ZQLINE line{end, end};
    if (!curve)
        return line;
    const int n = curve->GetPtSize();
    const int step = atStart ? 1 : -1;
    for (int i = atStart ? 1 : n - 2; i >= 0 && i < n; i += step) {
        const CZqPoint &p = curve->m_ptArray[i];
        if (p.x != end.x || p.y != end.y) {
            line.pt2 = p;
            break;
        }
    }
    return line;
}
