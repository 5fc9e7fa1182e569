// CZqLayer: selection lists, near-point search and selected states.
#include "CZqLayer.h"

#include "ZqConstants.h"
#include "ZqCurveGeometry.h"
#include "ZqGeometry.h"

namespace {

bool Contains(const ZqList<QOELEMENTINFO> &list, const QOELEMENTINFO &info)
{
    for (const QOELEMENTINFO &i : list) {
        if (IsSameElement(i, info))
            return true;
    }
    return false;
}

// The point of the curve's vertex polyline nearest pt (the box pick position).
CZqPoint NearestOnCurve(const CZqCurve &curve, const CZqPoint &pt)
{
    CZqPoint on = pt;
    IsNearCurvePt(&curve, on, ZqConst::kNoPoint);
    return on;
}

} // namespace

void CZqLayer::DropFromSelections(const QOELEMENTINFO &info)
{
    for (ZqList<QOELEMENTINFO> *list : {&m_pickInfo, &m_dragInfo, &m_rightInfo})
        list->removeIf([&info](const QOELEMENTINFO &i) { return IsSameElement(i, info); });
}

int CZqLayer::SelectInto(ZqList<QOELEMENTINFO> &list, const CZqPoint &pt, double r)
{
    ZqNearSearch::Hit hit;
    if (!Search().Pick(pt, r, hit, SearchOrder()))
        return 0;
    const QOELEMENTINFO info = GetInfoBy3Val(hit.element->GetID(), hit.kind, 0);
    // The element found last stands last, also when it was picked before.
    list.removeIf([&info](const QOELEMENTINFO &entry) { return IsSameElement(entry, info); });
    list.Add(info);
    hit.element->SetSelState(1);
    hit.element->SetSelPosPt(pt);
    return 1;
}

QOELEMENTINFO CZqLayer::PeekSelect(const CZqPoint &pt, double r)
{
    ZqNearSearch::Hit hit;
    if (!Search().Pick(pt, r, hit, SearchOrder()))
        return GetInfoBy3Val(-1, -1, -1);
    return GetInfoBy3Val(hit.element->GetID(), hit.kind, 0);
}

int CZqLayer::OnLSelect(const CZqPoint &pt, double r)
{
    return SelectInto(m_pickInfo, pt, r);
}

int CZqLayer::OnRSelect(const CZqPoint &pt, double r)
{
    return SelectInto(m_rightInfo, pt, r);
}

int CZqLayer::OnDragSelect(const ZQRECT &rect, int mode)
{
    if (mode != 1 && mode != 2)
        return 0;
    int added = 0;
    const CZqPoint centre((rect.pt1.x + rect.pt2.x) / 2.0, (rect.pt1.y + rect.pt2.y) / 2.0, 0.0);
    for (const ZqNearSearch::Item &item : Search().Candidates(rect, SearchOrder())) {
        if (!item.element->IsRectOn(rect, mode))
            continue;
        const QOELEMENTINFO info = GetInfoBy3Val(item.element->GetID(), item.kind, 0);
        if (!Contains(m_dragInfo, info)) {
            m_dragInfo.Add(info);
            ++added;
        }
        item.element->SetSelState(1);
        if (item.kind == ZQ_KIND_CURVE)
            item.element->SetSelPosPt(NearestOnCurve(static_cast<const CZqCurve &>(*item.element), centre));
    }
    // A cut-piece group counts as taken when the rectangle takes all its existing members.
    for (int g = 0; g < m_groups.GetSize(); ++g) {
        CQoGroup &group = m_groups[g];
        int members = 0;
        bool allOn = true;
        for (const QOELEMENTINFO &member : group.GetGroupDatas()) {
            CZqBase *element = GetElementByInfo(member);
            if (!element)
                continue;
            ++members;
            allOn = allOn && element->IsRectOn(rect, mode);
        }
        const QOELEMENTINFO info = GetInfoBy3Val(group.GetID(), ZQ_KIND_GROUP, 0);
        if (members > 0 && allOn && !Contains(m_dragInfo, info)) {
            m_dragInfo.Add(info);
            ++added;
        }
    }
    return added;
}

void CZqLayer::OnClsState(int state)
{
    if (state == 0) {
        for (CZqBase *element : AllElements())
            element->SetSelState(0);
        m_pickInfo.RemoveAll();
        m_dragInfo.RemoveAll();
        m_rightInfo.RemoveAll();
        return;
    }
    for (ZqList<QOELEMENTINFO> *list : {&m_pickInfo, &m_dragInfo, &m_rightInfo}) {
        list->removeIf([this, state](const QOELEMENTINFO &info) {
            CZqBase *element = GetElementByInfo(info);
            if (!element || element->GetSelState() != state)
                return false;
            element->SetSelState(0);
            return true;
        });
    }
}

void CZqLayer::ClsModState()
{
    for (CZqBase *element : AllElements())
        element->SetModState(0);
}

void CZqLayer::ClsMeasState()
{
    for (CZqBase *element : AllElements())
        element->SetMeasState(0);
}

int CZqLayer::SetState(int id, int kind, int state)
{
    CZqBase *element = GetElementByInfo(GetInfoBy3Val(id, kind, -1));
    if (!element)
        return 0;
    element->SetSelState(state);
    return 1;
}

int CZqLayer::AddInfo(const QOELEMENTINFO &info, int state, const CZqPoint &pt)
{
    CZqBase *element = GetElementByInfo(info);
    if (!element)
        return 0;
    if (!Contains(m_pickInfo, info))
        m_pickInfo.Add(info);
    element->SetSelState(state);
    element->SetSelPosPt(pt);
    return 1;
}

int CZqLayer::OnIsNearPt(CZqPoint &pt, double r, CZqPoint &near, double len, const QString &text)
{
    Q_UNUSED(text);
    near = CZqPoint();
    ZqNearSearch::Hit hit;
    if (!Search().NearestPoint(pt, r, hit, SearchOrder())) {
        ClearNearPtCurInfo();
        return 0;
    }
    m_nearInfo = GetInfoBy3Val(hit.element->GetID(), hit.kind, 0);
    CZqPoint target = hit.pt;
    auto *curve = hit.kind == ZQ_KIND_CURVE ? static_cast<CZqCurve *>(hit.element) : nullptr;
    if (len > 0.0 && curve && curve->GetPtSize() >= 2) {
        const double total = GetCurveLength(curve);
        const double along = GetCurvePartLength(curve, curve->m_ptArray.first(), hit.pt, -1.0);
        const bool fromStart = along <= total - along;
        if (len <= total) {
            PT_ON_CURVE_INFO rec;
            target = GetCurvePartPoint(curve, fromStart ? len : total - len, rec);
            near = fromStart ? curve->m_ptArray.first() : curve->m_ptArray.last();
            near.SetZ(0.0);
        }
    }
    pt.SetXYZ(target.x, target.y, 0.0);
    return 1;
}
