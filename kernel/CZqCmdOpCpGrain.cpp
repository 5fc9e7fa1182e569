// Grain lines of cut pieces and the net-edge side of the MaiWei links.
#include "CZqCmdOpCp.h"

#include "CZqLayer.h"

QOELEMENTINFO CZqCmdOpCp::GetJbByMWeiInfo(const QOELEMENTINFO &mw) const
{
    const CZqCurve *line = m_pLayer ? m_pLayer->GetCurveByInfo(mw.id, mw.kind, mw.sub) : nullptr;
    // As in GetMWeiByJbInfo, number 0 means no link and must not be matched against other unlinked
    // curves.
    if (!line || line->GetMwJbMark() == 0)
        return QOELEMENTINFO();
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &curve = curves[i];
        // The candidate must lack the MaiWei bit, so two MaiWei curves that share a number do not
        // find each other; the first match in array order is returned.
        if (&curve != line && !(curve.GetLineMode() & ZQ_LM_MAIWEI) &&
            curve.GetMwJbMark() == line->GetMwJbMark())
            return GetInfoBy3Val(curve.GetID(), ZQ_KIND_CURVE, 0);
    }
    return QOELEMENTINFO();
}

int CZqCmdOpCp::DelInvalidStruFJW()
{
    if (!m_pLayer)
        return 0;
    ZqList<StruFbJbWid> &records = m_pLayer->GetStFJWApt();
    const qsizetype before = records.size();
    // One missing end is enough to drop the record, since a link needs both curves.
    records.removeIf([this](const StruFbJbWid &record) {
        return !m_pLayer->GetCurveByInfo(record.jb.id, record.jb.kind, record.jb.sub) ||
               !m_pLayer->GetCurveByInfo(record.fb.id, record.fb.kind, record.fb.sub);
    });
    return static_cast<int>(before - records.size());
}

ZqList<QOELEMENTINFO> CZqCmdOpCp::GetBuWenLInfo(const CQoGroup *group) const
{
    ZqList<QOELEMENTINFO> lines;
    if (!group)
        return lines;
    for (const QOELEMENTINFO &member : group->GetGroupDatas())
        if (member.sub == ZQ_ROLE_GRAIN_LINE)
            lines.append(member);
    return lines;
}

CZqCurve *CZqCmdOpCp::GetMainBuWenL(const ZqList<QOELEMENTINFO> &grainLines) const
{
    if (!m_pLayer)
        return nullptr;
    // Curves with fewer than two points are passed over, so GetBWLMidPt can rely on a first and a
    // last point.
    for (const QOELEMENTINFO &line : grainLines)
        if (CZqCurve *curve = m_pLayer->GetCurveByInfo(line.id, ZQ_KIND_CURVE, line.sub))
            if (curve->GetPtSize() >= 2)
                return curve;
    return nullptr;
}

CZqPoint CZqCmdOpCp::GetBWLMidPt(const CQoGroup *group) const
{
    const CZqCurve *line = GetMainBuWenL(GetBuWenLInfo(group));
    if (!line)
        return CZqPoint();
    const CZqPoint &s = line->m_ptArray.first();
    const CZqPoint &e = line->m_ptArray.last();
    // Only the ends count, not the vertices between them: (0, 0) and (10, 4) give (5, 2).
    return CZqPoint((s.x + e.x) / 2.0, (s.y + e.y) / 2.0, 0.0);
}
