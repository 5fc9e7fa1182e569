// The layer services of the pen's constructions: the near-element list, sign points and the
// chamfer of two selected curves.
#include "CZqLayer.h"
#include "ZqCurveEnds.h"
#include "ZqCurveGeometry.h"
#include "ZqPointGeometry.h"

namespace {

constexpr double kChamferMeetTolerance = 2.0;

} // namespace

void CZqLayer::AddYxPt(const CZqPoint &pt)
{
    m_signPts.append(CZqPoint(pt.x, pt.y, 0.0));
    ++m_nChangeCount;
}

int CZqLayer::OnIsPartNearPt(const CZqPoint &pt, double r, int, int)
{
    m_nearParts.clear();
    if (pt.IsInfPt())
        return 0;
    ZQRECT box;
    box.pt1 = CZqPoint(pt.x - r, pt.y - r, 0.0);
    box.pt2 = CZqPoint(pt.x + r, pt.y + r, 0.0);
    for (const ZqNearSearch::Item &item : Search().Candidates(box, SearchOrder())) {
        if (!item.element->IsPtOn(pt, r))
            continue;
        CZqPoint near = pt;
        if (item.kind == ZQ_KIND_CURVE)
            IsNearCurvePt(static_cast<const CZqCurve *>(item.element), near, r);
        NearPartInfo info;
        info.id = item.element->GetID();
        info.kind = item.kind;
        info.sub = 0;
        info.x = near.x;
        info.y = near.y;
        info.z = 0.0;
        m_nearParts.append(info);
    }
    return m_nearParts.size();
}

int CZqLayer::OnChamfer(double d)
{
    if (m_dragInfo.GetSize() != 2)
        return 0;
    CZqBase *first = GetElementByInfo(m_dragInfo[0]);
    CZqBase *second = GetElementByInfo(m_dragInfo[1]);
    if (m_dragInfo[0].kind != ZQ_KIND_CURVE || m_dragInfo[1].kind != ZQ_KIND_CURVE || !first || !second ||
        first == second)
        return 0;
    auto *a = static_cast<CZqCurve *>(first);
    auto *b = static_cast<CZqCurve *>(second);
    if (a->GetPtSize() < 2 || b->GetPtSize() < 2)
        return 0;
    for (const CZqPoint &end : {GetCurBeginPt(a), GetCurEndPt(a)}) {
        for (const CZqPoint &other : {GetCurBeginPt(b), GetCurEndPt(b)}) {
            if (GetDistanceP2P(end, other) > kChamferMeetTolerance)
                continue;
            // The kernel chamfer works at the end nearer the selected position point.
            a->SetSelPosPt(end);
            return a->Chamfer(*b, d);
        }
    }
    return 0;
}
