/*
 * Finds the corners where curves selected around a piece meet, and cuts a curve down to the
 * stretch between two corners. FindOutlineCorners takes the curves as a closed ring and inserts
 * shape points into the caller's list before it searches, so that list changes. BuildOutlineEdge
 * then takes a source curve with two such corners and works on a copy, leaving the source as it
 * is. Corners and edges both come out with z at 0.
 */
#include "OutlineGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr double kOutlineEndTolerance = 1.0;
constexpr double kOutlineCrossTolerance = 1.0;

// The shared end of two curves that meet without crossing, in the order the ends are tried.
CZqPoint OutlineSharedEnd(CZqCurve &a, CZqCurve &b)
{
    const CZqPoint aStart = a.GetCurBeginPt(), aEnd = a.GetCurEndPt();
    const CZqPoint bStart = b.GetCurBeginPt(), bEnd = b.GetCurEndPt();
    if (bStart == aStart || bEnd == aStart)
        return aStart;
    if (bStart == aEnd || bEnd == aEnd)
        return aEnd;
    // No end matched: the default point is no point, which makes FindOutlineCorners return false.
    return CZqPoint();
}

CZqPoint OutlineNearerEnd(CZqCurve &curve, const CZqPoint &p)
{
    const CZqPoint start = curve.GetCurBeginPt(), end = curve.GetCurEndPt();
    return Distance(start, p) <= Distance(end, p) ? start : end;
}

CZqPoint FindOutlineCorner(CZqCurve &a, CZqCurve &b, const CZqPoint &click)
{
    QList<PT_ON_CURVE_INFO> onA, onB, extA, extB;
    if (OutlineCurvesMeet(a, b)) {
        if (Get2CurveCrossPt(&a, &b, onA, onB, kOutlineCrossTolerance) > 0)
            return onA.first().pt;
        return OutlineSharedEnd(a, b);
    }
    // Reached only by curves that do not meet. Candidates in extA win over those in extB even when
    // one of the latter is nearer the click; the click only decides within one list.
    Get2CurveCrossPtE(&a, &b, onA, onB, extA, extB, 1, kOutlineCrossTolerance);
    if (!extA.isEmpty())
        return CZqToolObject::FindNearestCandidate(extA, click).pt;
    if (!extB.isEmpty())
        return CZqToolObject::FindNearestCandidate(extB, click).pt;
    return OutlineNearerEnd(a, click);
}

} // namespace

void InsertShapePointsOnce(CZqCurve &curve, double maxGap, int maxPerSegment, int asPolyline)
{
    // FindOutlineCorners meets a curve once as a and once as b; the mark keeps the second visit
    // from inserting points again.
    if (curve.GetPtSize() <= 2 || curve.GetIsInSertPt())
        return;
    curve.NewInsertPt(maxGap, 3, maxPerSegment, asPolyline);
    curve.SetIsInSertPt(1);
}

bool OutlineCurvesMeet(const CZqCurve &a, const CZqCurve &b)
{
    if (a.GetPtSize() == 0 || b.GetPtSize() == 0)
        return false;
    // The four pairs of ends are tried first, so the crossing search runs only when none of them
    // match.
    for (const CZqPoint &p : {a.GetPoint(0), a.GetPoint(a.GetPtSize() - 1)})
        for (const CZqPoint &q : {b.GetPoint(0), b.GetPoint(b.GetPtSize() - 1)})
            if (Is2PtEqual(p, q, kOutlineEndTolerance))
                return true;
    QList<PT_ON_CURVE_INFO> onA, onB;
    return Get2CurveCrossPt(&a, &b, onA, onB, kOutlineCrossTolerance) > 0;
}

bool FindOutlineCorners(QList<CZqCurve> &curves, const CZqPoint &click, QList<CZqPoint> &corners)
{
    corners.clear();
    const int n = curves.size();
    for (int i = 0; i < n; ++i) {
        CZqCurve &a = curves[i];
        // The remainder closes the ring: with 4 curves, corner 3 joins curve 3 and curve 0. An
        // empty list never gets here and returns true without corners.
        CZqCurve &b = curves[(i + 1) % n];
        InsertShapePointsOnce(a, 5.0, 30, 0);
        InsertShapePointsOnce(b, 5.0, 30, 0);
        CZqPoint corner = FindOutlineCorner(a, b, click);
        // On this return corners still holds those found for the earlier pairs, so its content
        // counts only after true.
        if (corner.IsInfPt())
            return false;
        corner.z = 0.0;
        corners.append(corner);
    }
    return true;
}

// All tests come before the first write to out, so a false result leaves it untouched.
bool BuildOutlineEdge(const CZqCurve &source, const CZqPoint &s, const CZqPoint &e, OutlineEdge &out)
{
    CZqCurve copy = source;
    copy.SetIsDrawStaEndpt(0);
    // Inserts points whatever mark the source carries, unlike InsertShapePointsOnce, so even a
    // curve prepared earlier goes through this call.
    copy.NewInsertPt(3.0, 2, 8, 0);
    copy.SetIsInSertPt(1);
    if (copy.GetPtSize() < 2)
        return false;
    const bool sOn = IsPtOnCurve(s, &copy, kOutlineEndTolerance);
    const bool eOn = IsPtOnCurve(e, &copy, kOutlineEndTolerance);
    if (!sOn && !eOn)
        return false;
    // A corner on the curve becomes a vertex, so that its index is its own.
    if (sOn)
        copy.AddPoint(s, kOutlineEndTolerance);
    // Both corners are added before an index is read, because a new vertex shifts the indexes of
    // those after it.
    if (eOn)
        copy.AddPoint(e, kOutlineEndTolerance);
    const int last = copy.GetPtSize() - 1;
    const auto indexOf = [&copy, last](const CZqPoint &corner, bool on) {
        if (on)
            return copy.GetPtInCurveIndex(corner, kOutlineEndTolerance);
        return Distance(copy.GetPoint(0), corner) <= Distance(copy.GetPoint(last), corner) ? 0 : last;
    };
    const int is = indexOf(s, sOn), ie = indexOf(e, eOn);
    if (is < 0 || ie < 0)
        return false;
    // Sorting by index makes the edge run in the source's direction, whichever way round s and e
    // are given.
    const bool sFirst = is <= ie;
    const CZqPoint &low = sFirst ? s : e, &high = sFirst ? e : s;
    const bool lowOn = sFirst ? sOn : eOn, highOn = sFirst ? eOn : sOn;
    const int lo = sFirst ? is : ie, hi = sFirst ? ie : is;

    ZqList<CZqPoint> points;
    points.append(low);
    // A corner on a prolongation is joined to the curve through the end vertex. With vertices 0 to
    // 9, low on the curve at 4 and high beyond the end, the points are low, vertices 5 to 8,
    // vertex 9 and high.
    if (!lowOn)
        points.append(copy.GetPoint(lo));
    for (int k = lo + 1; k < hi; ++k)
        points.append(copy.GetPoint(k));
    // When hi equals lo, low already stands at that vertex and it is not added a second time.
    if (!highOn && hi != lo)
        points.append(copy.GetPoint(hi));
    points.append(high);
    for (CZqPoint &p : points)
        p.z = 0.0;

    // The copy supplies the curve's other properties; only its vertices are replaced by the
    // stretch.
    out.edge = copy;
    out.edge.m_ptArray = points;
    out.edge.SetIsDrawStaEndpt(0);
    out.edge.MarkChanged();
    if (lowOn) {
        // Measured on the source, not on the copy with its inserted points. A result of 1e19 or
        // more is taken as no length, and the start becomes 0.
        const double along = GetCurvePartLength(&source, source.GetPoint(0), low, -1.0);
        out.startOnSource = along < 1e19 ? along : 0.0;
    } else {
        const double beyond = Distance(low, copy.GetPoint(lo));
        // On a curve of length 50, a corner 3 before the start gives -3 and one 3 beyond the end
        // gives 53.
        out.startOnSource = lo == 0 ? -beyond : GetCurveLength(&source) + beyond;
    }
    return true;
}
