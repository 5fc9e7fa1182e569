// The layer's notch list and the topstitch links of its lines.
#include "CZqLayer.h"

#include <algorithm>

void CZqLayer::GetCurveDaoKou(ZqList<QOELEMENTINFO> &out, const ZqList<int> &numbers, int mark)
{
    out.RemoveAll();
    for (int number : numbers) {
        for (const QOELEMENTINFO &info : m_daoKou) {
            const CZqCurve *notch = GetCurveByInfo(info.id, info.kind, info.sub);
            if (!notch || notch->m_notch.number != number || (mark >= 0 && notch->GetSameCpMark() != mark))
                continue;
            if (std::none_of(out.begin(), out.end(),
                             [&info](const QOELEMENTINFO &o) { return IsSameElement(o, info); }))
                out.Add(info);
        }
    }
}

void CZqLayer::GetCurveDaoKou(ZqList<QOELEMENTINFO> &out, const QOELEMENTINFO &curve, int mark)
{
    out.RemoveAll();
    if (const CZqCurve *host = GetCurveByInfo(curve.id, curve.kind, curve.sub))
        GetCurveDaoKou(out, host->m_notch.notchIds, mark);
}

void CZqLayer::DelJMLInfo(const QOELEMENTINFO &curve)
{
    CZqCurve *line = GetCurveByInfo(curve.id, curve.kind, curve.sub);
    if (!line)
        return;
    line->m_topstitch = TopstitchData();
    line->MarkChanged();
}
