#include "ZqNotches.h"

#include "CQoGroup.h"
#include "CZqLayer.h"
#include "ZqCurveGeometry.h"

#include <cmath>

void AfxGetDKInfoByCurve(const CZqCurve &host, CZqLayer &layer, ZqList<QOELEMENTINFO> &notches)
{
    layer.GetCurveDaoKou(notches, host.m_notch.notchIds, -1);
}

void AfxDeleteDKOnCurve(CZqCurve &host, const CZqPoint &pt, const ZqList<QOELEMENTINFO> &notches,
                        QList<CZqCurve> &removed, CZqLayer &layer, std::deque<QOELEMENTINFO> &queue)
{
    if (host.GetPtSize() < 2)
        return;
    const double cut = GetCurvePartLength(&host, host.m_ptArray.first(), pt, -1.0);
    for (const QOELEMENTINFO &info : notches) {
        const CZqCurve *notch = layer.GetCurveByInfo(info.id, ZQ_KIND_CURVE, info.sub);
        if (!notch || notch->m_notch.posOnHost <= cut)
            continue;
        removed.append(*notch);
        queue.push_back(info);
        host.m_notch.notchIds.removeIf([notch](int number) { return number == notch->m_notch.number; });
        layer.GetDaoKouApt().removeIf(
            [&info](const QOELEMENTINFO &listed) { return IsSameElement(listed, info); });
    }
    host.MarkChanged();
}

QOELEMENTINFO AfxDoDaoKouOnCur(CZqLayer &layer, const QOELEMENTINFO &host, double position, double slope,
                               double length, int lineMode)
{
    CZqCurve *owner = layer.GetCurveByInfo(host.id, ZQ_KIND_CURVE, host.sub);
    if (!owner || owner->GetPtSize() < 2 || position < 0.0 || position > GetCurveLength(owner))
        return QOELEMENTINFO();
    PT_ON_CURVE_INFO record;
    const CZqPoint at = GetCurvePartPoint(owner, position, record);
    const double half = length / 2.0;
    CZqPoint first(at.x, at.y + half, 0.0);
    CZqPoint second(at.x, at.y - half, 0.0);
    if (std::fabs(slope) < 1e19) {
        const double e = half / std::sqrt(slope * slope + 1.0);
        first = CZqPoint(at.x + e, at.y + slope * e, 0.0);
        second = CZqPoint(at.x - e, at.y - slope * e, 0.0);
    }
    CZqCurve notch(1, 0, owner->GetPenWidth(), owner->GetColor());
    notch.SetIsDrawStaEndpt(0);
    notch.m_ptArray.append(first);
    notch.m_ptArray.append(second);
    notch.SetDaoKouState(1);
    notch.SetSameCpMark(owner->GetSameCpMark());
    if (lineMode > 0)
        notch.SetLineMode(lineMode, 1);
    notch.m_notch.number = ++layer.GetCounters().notch;
    notch.m_notch.posOnHost = position;
    notch.m_notch.host = GetInfoBy3Val(host.id, ZQ_KIND_CURVE, 0);
    if (owner->GetFengBianState())
        notch.m_notch.ownerFb = notch.m_notch.host;
    else if (owner->GetLineMode() & ZQ_LM_MAIWEI)
        notch.m_notch.ownerSpecial = notch.m_notch.host;
    else
        notch.m_notch.ownerPlain = notch.m_notch.host;
    const int number = notch.m_notch.number;
    const QOELEMENTINFO info = GetInfoBy3Val(layer.AddCurve(notch), ZQ_KIND_CURVE, ZQ_ROLE_NOTCH);
    layer.GetDaoKouApt().Add(info);
    // The add may have moved the host in its array.
    if (CZqCurve *listed = layer.GetCurveByInfo(host.id, ZQ_KIND_CURVE, host.sub)) {
        listed->m_notch.notchIds.Add(number);
        listed->MarkChanged();
        if (CQoGroup *piece = layer.GetCpGrpByMarkVal(listed->GetSameCpMark()))
            piece->GetSameCpInfo().AddDaoKouInfo(info);
    }
    return info;
}
