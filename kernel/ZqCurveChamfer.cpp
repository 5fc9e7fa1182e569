/*
 * Cuts the corner between two curves: each loses the given length at the chosen end, and this
 * curve then gains a vertex at the other's new end. The point from GetSelPosPt picks this curve's
 * end, and that end picks the other's.
 */
#include "CZqCurve.h"
#include "ZqCurveEnds.h"
#include "ZqCurveGeometry.h"
#include "ZqPointGeometry.h"

namespace {

// 1 when the last vertex lies strictly nearer pt than the first.
int NearerEnd(const CZqCurve &curve, const CZqPoint &pt)
{
    return GetDistanceP2P(pt, GetCurEndPt(&curve)) < GetDistanceP2P(pt, GetCurBeginPt(&curve)) ? 1 : 0;
}

} // namespace

int CZqCurve::Chamfer(CZqCurve &other, double length)
{
    if (GetPtSize() < 2 || other.GetPtSize() < 2 || !(length > 0.0))
        return 0;
    if (length >= GetCurveLength(this) || length >= GetCurveLength(&other))
        return 0;
    const int end = NearerEnd(*this, GetSelPosPt());
    // Copied before the cut moves this end: the corner still has to find the other curve's end and
    // give the joint its z.
    const CZqPoint corner = end ? ::GetCurEndPt(this) : ::GetCurBeginPt(this);
    const int otherEnd = NearerEnd(other, corner);
    if (!CutCurve(length, end, 0.0) || !other.CutCurve(length, otherEnd, 0.0))
        return 0;
    CZqPoint joint = otherEnd ? ::GetCurEndPt(&other) : ::GetCurBeginPt(&other);
    joint.z = corner.z;
    if (end)
        m_ptArray.append(joint);
    else
        m_ptArray.insert(0, joint);
    MarkChanged();
    return 1;
}
