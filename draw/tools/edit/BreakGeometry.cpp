/*
 * Cuts point lists at crossings, splits a curve at a point and tells on which side of a cut line a
 * point lies. BreakAtCrossings sends a two-point line to a version that drops tiny pieces and a
 * longer list to one that keeps each piece; both rely on crossings sorted along the curve. Cut
 * points are laid flat at z 0 on the way.
 */
#include "BreakGeometry.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

CZqPoint Flat(const CZqPoint &p)
{
    CZqPoint flat = p;
    flat.SetZ(0.0);
    return flat;
}

// A line from (0, 0) to (100, 0) with crossings at x = 2, 40, 40.5 and 98: 98 is dropped, 2 ends
// no piece, 2 to 40 becomes one, 40 to 40.5 is too short, and rest runs from 40.5 to 100.
CrossingBreak BreakLine(const ZqList<CZqPoint> &points, QList<PT_ON_CURVE_INFO> crossings)
{
    CrossingBreak result;
    const CZqPoint &b = points.first();
    const CZqPoint &e = points.last();
    // A cut this near the end would leave the line whole beside the piece before it.
    if (!crossings.isEmpty() && Is2PtEqual(crossings.last().pt, e, 3.0))
        crossings.removeLast();
    if (crossings.isEmpty())
        return result;
    if (!Is2PtEqual(b, crossings.first().pt, 3.0))
        result.pieces.append(ZqList<CZqPoint>{Flat(b), Flat(crossings.first().pt)});
    for (int j = 0; j + 1 < crossings.size(); ++j) {
        const CZqPoint &from = crossings.at(j).pt;
        const CZqPoint &to = crossings.at(j + 1).pt;
        if (!Is2PtEqual(from, to, 1.0))
            result.pieces.append(ZqList<CZqPoint>{Flat(from), Flat(to)});
    }
    result.rest = ZqList<CZqPoint>{Flat(crossings.last().pt), e};
    result.cut = true;
    return result;
}

CrossingBreak BreakPolyline(const ZqList<CZqPoint> &points, const QList<PT_ON_CURVE_INFO> &crossings)
{
    CrossingBreak result;
    if (crossings.isEmpty())
        return result;
    const int last = points.GetSize() - 1;
    ZqList<CZqPoint> piece{Flat(points.first())};
    // next is the first vertex not yet handed out and only moves forward, so a second crossing in
    // the same seg adds no vertex. Points P0 to P3 cut in seg 0 and seg 2 give {P0, X0}, {X0, P1,
    // P2, X2} and the rest {X2, P3}.
    int next = 1;
    for (const PT_ON_CURVE_INFO &cross : crossings) {
        const int seg = qBound(0, cross.seg, last);
        for (; next <= seg; ++next)
            piece.append(points.at(next));
        piece.append(Flat(cross.pt));
        result.pieces.append(piece);
        piece = ZqList<CZqPoint>{Flat(cross.pt)};
    }
    for (; next <= last; ++next)
        piece.append(points.at(next));
    result.rest = piece;
    result.cut = true;
    return result;
}

} // namespace

CrossingBreak BreakAtCrossings(const ZqList<CZqPoint> &points, const QList<PT_ON_CURVE_INFO> &crossings)
{
    if (points.GetSize() < 2)
        return CrossingBreak();
    if (points.GetSize() == 2)
        return BreakLine(points, crossings);
    return BreakPolyline(points, crossings);
}

CZqCurve SplitCurveAtPoint(const CZqPoint &p, CZqCurve &curve)
{
    CZqCurve first = curve;
    first.m_ptArray.RemoveAll();
    first.MarkChanged();
    if (curve.GetPtSize() < 2 || !IsPtOnCurve(p, &curve, 3.0))
        return first;
    const CZqPoint at = Flat(p);
    if (curve.GetPtSize() == 2) {
        first.m_ptArray = ZqList<CZqPoint>{curve.m_ptArray.first(), at};
        first.SetMeasState(0);
        first.SetModState(0);
        first.SetColor(0x00FF00);
        curve.m_ptArray.first() = at;
        curve.MarkChanged();
        return first;
    }
    const int s = curve.PtIsIndex(at);
    if (s < 0)
        return first;
    for (int i = 0; i <= s; ++i)
        first.m_ptArray.append(curve.m_ptArray.at(i));
    // The size test keeps the curve's first point: replacing a lone vertex would leave a part of
    // one point. The removal from rest below spares the last point in the same way.
    if (first.m_ptArray.GetSize() > 1 && GetDistanceP2P(first.m_ptArray.last(), at) <= 8.0)
        first.m_ptArray.last() = at;
    else
        first.m_ptArray.append(at);
    ZqList<CZqPoint> rest{at};
    for (int i = s + 1; i < curve.GetPtSize(); ++i)
        rest.append(curve.m_ptArray.at(i));
    if (rest.GetSize() > 2 && GetDistanceP2P(rest.at(1), at) <= 8.0)
        rest.removeAt(1);
    curve.m_ptArray = rest;
    curve.MarkChanged();
    first.MarkChanged();
    return first;
}

bool IsOnMovingSide(const CZqPoint &p, const CZqPoint &start, const CZqCurve &cutLine)
{
    const CZqCurve segment = TwoPtGetCurve(Flat(p), Flat(start));
    QList<PT_ON_CURVE_INFO> onSegment;
    QList<PT_ON_CURVE_INFO> onCut;
    Get2CurveCrossPt(&segment, &cutLine, onSegment, onCut, 1.0);
    // One crossing away from p is enough: a segment that crosses a bent cut line twice still
    // counts as far.
    for (const PT_ON_CURVE_INFO &cross : onSegment)
        if (!Is2PtEqual(cross.pt, p, 1.0))
            return false;
    return true;
}

int FarSideCount(const ZqList<CZqPoint> &points, const CZqPoint &start, const CZqCurve &cutLine)
{
    int far = 0;
    for (const CZqPoint &p : points)
        far += IsOnMovingSide(p, start, cutLine) ? 0 : 1;
    return far;
}
