// The copies of what links a piece's curves: notches, MaiWei curves, seam-width and chamfer
// links, grain lines. Every new link takes a fresh number from the layer's counters.
#include "CZqSameCutTool.h"

#include "kernel/CZqLayer.h"

// Copies the curves tied to a piece's outlines and rebuilds the links between them, so that the
// copies refer to each other and not to the source piece. The copied curve arrives still carrying
// the source's notch numbers; these find the source notches, whose copies get fresh numbers that
// then replace the old list. MaiWei, seam-width and chamfer links likewise draw a new number and
// put it on the curves they join. The last methods file the results into the new group's lists and
// the layer's tables, so they run once the curves exist.
void CZqSameCutPieceTool::CopyCurveNotches(RefList &out, const QOELEMENTINFO &owner, int mark)
{
    const CZqCurve *curve = GetCurve(owner.id, owner.kind, owner.sub);
    if (!curve || !m_pSrcLayer)
        return;
    RefList notches;
    m_pSrcLayer->GetCurveDaoKou(notches, curve->m_notch.notchIds, -1);
    CopyNotches(out, notches, owner, mark);
}

// Entries that are not curves are passed over and stay in notches; curves gone from the source are
// removed from it. The owner must be a curve of the attached layer, or nothing is copied.
void CZqSameCutPieceTool::CopyNotches(RefList &out, RefList &notches, const QOELEMENTINFO &owner, int mark)
{
    CZqCurve *host = owner.kind == ZQ_KIND_CURVE ? GetCurve(owner.id, owner.kind, owner.sub) : nullptr;
    if (!host || !m_pSrcLayer)
        return;
    const int onSeam = host->GetFengBianState();
    const int onMaiWei = host->GetLineMode() & ZQ_LM_MAIWEI;
    ZqList<int> numbers;
    for (int i = 0; i < notches.GetSize();) {
        if (notches.at(i).kind != ZQ_KIND_CURVE) {
            ++i;
            continue;
        }
        const CZqCurve *source = SourceCurve(notches.at(i));
        if (!source) {
            notches.removeAt(i);
            continue;
        }
        CZqCurve copy = *source;
        copy.m_notch.number = ++m_pLayer->GetCounters().notch;
        copy.m_notch.numberExtra = 0;
        numbers.append(copy.m_notch.number);
        // Exactly one owner field is set: a seam owner wins over a MaiWei owner, and any other
        // curve counts as plain.
        if (onSeam)
            copy.m_notch.ownerFb = owner;
        else if (onMaiWei)
            copy.m_notch.ownerSpecial = owner;
        else
            copy.m_notch.ownerPlain = owner;
        copy.SetSameCpMark(mark);
        out.append(AddCurveToLayer(copy, ZQ_ROLE_NOTCH));
        ++i;
    }
    // Adding notch curves may move the layer's curves, so the owner is looked up again before it
    // is written. Its old numbers are replaced as a whole, and an owner with no copied notch ends
    // with an empty list.
    host = GetCurve(owner.id, owner.kind, owner.sub);
    host->m_notch.notchIds = numbers;
    host->MarkChanged();
}

// Does nothing when the old net curve has no MaiWei curve. Otherwise the copy and the new net
// curve get the same link number, and the pair goes into records for AddMaiWeiRecords.
void CZqSameCutPieceTool::CopyMaiWeiCurve(ZqList<StruJbMw> &records, RefList &notches,
                                          const QOELEMENTINFO &oldJb, const QOELEMENTINFO &newJb, int mark)
{
    const QOELEMENTINFO maiWei = m_SrcCmdOpCp.GetMWeiByJbInfo(oldJb);
    if (maiWei.id < 0 || maiWei.kind < 0)
        return;
    const int link = ++m_pLayer->GetCounters().maiWei;
    const CZqCurve *source = SourceCurve(maiWei);
    if (!source)
        return;
    const CZqCurve copy = *source;
    const QOELEMENTINFO made = GetInfoBy3Val(m_pLayer->AddCurve(copy), ZQ_KIND_CURVE, 0);
    CZqCurve *added = GetLastCurve();
    added->SetSameCpMark(mark);
    added->SetMwJbMark(link);
    // This step can add more curves, so the pointer in added is not used after it.
    if (!added->m_notch.notchIds.isEmpty())
        CopyCurveNotches(notches, made, copy.GetSameCpMark());
    if (CZqCurve *net = GetCurve(newJb.id, newJb.kind, newJb.sub))
        net->SetMwJbMark(link);
    records.append(StruJbMw{newJb, made});
}

// The width is read through the old net curve, while the record names only the new curves. The
// record is appended even if newFb is not a curve; in that case no curve is linked and an empty
// reference comes back.
QOELEMENTINFO CZqSameCutPieceTool::LinkSeamWidth(ZqList<StruFbJbWid> &records, const QOELEMENTINFO &newFb,
                                                 const QOELEMENTINFO &newJb, const QOELEMENTINFO &oldJb)
{
    StruFbJbWid record;
    record.linkNo = ++m_pLayer->GetCounters().seamLink;
    record.jb = newJb;
    record.fb = newFb;
    record.width = m_SrcCmdOpCp.GetFbWidthByJbInfo(oldJb);
    records.append(record);
    if (newFb.kind != ZQ_KIND_CURVE)
        return GetInfoBy3Val(-1, -1, -1);
    if (CZqCurve *seam = GetCurve(newFb.id, newFb.kind, newFb.sub))
        SetCurveLinks(*seam, record.linkNo, newJb, newFb, record.width);
    return newJb;
}

// Needs the complete pairs list. The chamfers are already copies but still carry the old mark,
// which is the only key to their seam.
void CZqSameCutPieceTool::LinkChamferCurves(QList<FbPair> &pairs, RefList &chamfers)
{
    for (int i = 0; i < chamfers.GetSize();) {
        const int mark = ++m_pLayer->GetCounters().chamfer;
        const QOELEMENTINFO chamfer = chamfers.at(i);
        if (chamfer.kind != ZQ_KIND_CURVE) {
            ++i;
            continue;
        }
        CZqCurve *corner = SourceCurve(chamfer);
        if (!corner) {
            chamfers.removeAt(i);
            continue;
        }
        ++i;
        // The old mark must be read before it is overwritten. With old mark 3 and a counter at 8,
        // the pair is found by 3, then chamfer and new seam both get 9.
        const FbPair pair = FindChamferPair(pairs, corner->GetChamMark());
        corner->SetChamMark(mark);
        CZqCurve *seam = GetCurve(pair.newFb.id, pair.newFb.kind, pair.newFb.sub);
        if (!seam)
            continue;
        seam->SetChamMark(mark);
        const StruParaFb old = m_SrcCmdFuncSet.GetStruPFByInfoCham(pair.oldFb, *m_pSrcParaFb);
        StruParaFb record;
        record.chamMark = mark;
        record.pt = old.pt;
        record.fb = pair.newFb;
        record.chamfer = chamfer;
        m_pLayer->GetStruParaFbApt().append(record);
    }
}

// Compares the marks of the old seams, since the new ones are changed as chamfers are linked.
// Pairs whose old seam is gone are dropped on the way; no match gives a pair of empty references.
CZqSameCutPieceTool::FbPair CZqSameCutPieceTool::FindChamferPair(QList<FbPair> &pairs, int chamferMark)
{
    for (int i = 0; i < pairs.size();) {
        const CZqCurve *oldFb = SourceCurve(pairs.at(i).oldFb);
        if (!oldFb) {
            pairs.removeAt(i);
            continue;
        }
        if (oldFb->GetChamMark() == chamferMark)
            return pairs.at(i);
        ++i;
    }
    return FbPair();
}

void CZqSameCutPieceTool::AddNotchInfos(CSameCpInfo &info, CSameCpInfo &symInfo, const RefList &notches)
{
    for (const QOELEMENTINFO &notch : notches) {
        const CZqCurve *curve =
            notch.kind == ZQ_KIND_CURVE ? GetCurve(notch.id, notch.kind, notch.sub) : nullptr;
        if (curve)
            (curve->GetSymCPState() ? symInfo : info).AddDaoKouInfo(notch);
    }
}

// The state of the net curve decides for both curves, so a MaiWei curve and its net always land in
// the same info.
void CZqSameCutPieceTool::AddMaiWeiRecords(CSameCpInfo &info, CSameCpInfo &symInfo,
                                           const ZqList<StruJbMw> &records)
{
    for (const StruJbMw &record : records) {
        const CZqCurve *net = GetCurve(record.jb.id, record.jb.kind, record.jb.sub);
        if (!net)
            continue;
        CSameCpInfo &target = net->GetSymCPState() ? symInfo : info;
        target.AddMaiWei(record.mw);
        target.AddMaiWei(record.jb);
    }
}

void CZqSameCutPieceTool::RegisterGrainLinesAndWidths(const RefList &newMembers,
                                                      const ZqList<StruFbJbWid> &records)
{
    for (const QOELEMENTINFO &member : newMembers) {
        if (member.sub == ZQ_ROLE_GRAIN_LINE)
            m_pLayer->GetBuWenLInfoApt().append(GetInfoBy3Val(member.id, member.kind, ZQ_ROLE_GRAIN_LINE));
    }
    ZqList<StruFbJbWid> &widths = m_pLayer->GetStFJWApt();
    for (const StruFbJbWid &record : records) {
        // Keeps one record per net curve here: with records for nets 12 and 15, a new one for 12
        // leaves 15, then 12.
        for (int i = 0; i < widths.GetSize(); ++i) {
            if (IsSameElement(widths.at(i).jb, record.jb)) {
                widths.removeAt(i);
                break;
            }
        }
        widths.append(record);
    }
}
