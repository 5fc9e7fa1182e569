// The tool objects' reference-list, cut-piece, group and closed-area operations.
#include "CZqToolObject.h"

#include "kernel/CQoGroup.h"
#include "kernel/CSameCpInfo.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"

namespace {

// Only id and kind identify a reference. Entries that differ just in sub count as the same in the
// searches and removals built on this.
bool SameRef(const QOELEMENTINFO &a, const QOELEMENTINFO &b)
{
    return a.id == b.id && a.kind == b.kind;
}

bool ListHolds(const RefList &list, const QOELEMENTINFO &info)
{
    for (const QOELEMENTINFO &entry : list)
        if (SameRef(entry, info))
            return true;
    return false;
}

void AppendAll(RefList &list, const RefList &more)
{
    for (const QOELEMENTINFO &entry : more)
        list.append(entry);
}

// Removes every entry of list that other holds (same id and kind).
void RemoveListed(RefList &list, const RefList &other)
{
    // After a removal the next entry has moved into slot i, so the index stays; stepping on would
    // leave that entry untested.
    for (int i = 0; i < list.GetSize();) {
        if (ListHolds(other, list.at(i)))
            list.removeAt(i);
        else
            ++i;
    }
}

} // namespace

// The first occurrence survives and the order is kept: A, B, A becomes A, B and returns 1. A list
// without repeats returns 0.
int RemoveDuplicateRefs(RefList &list)
{
    const int before = list.GetSize();
    RefList kept;
    for (const QOELEMENTINFO &entry : list)
        if (!ListHolds(kept, entry))
            kept.append(entry);
    list = kept;
    return list.GetSize() != before ? 1 : 0;
}

int ContainsRef(const QOELEMENTINFO &info, const ZqList<StruInfoNColor> &records)
{
    for (const StruInfoNColor &record : records)
        if (SameRef(record.info, info))
            return 1;
    return 0;
}

int ContainsRef(const QOELEMENTINFO &info, const RefList &list)
{
    for (const QOELEMENTINFO &entry : list)
        if (SameRef(entry, info))
            return 1;
    return 0;
}

void CZqToolObject::AppendRecordRefs(RefList &list, const ZqList<StruInfoNColor> &records)
{
    for (const StruInfoNColor &record : records)
        list.append(record.info);
}

void CZqToolObject::SetInfoState(const RefList &list, int state)
{
    if (!m_pLayer)
        return;
    for (const QOELEMENTINFO &entry : list)
        m_pLayer->AddInfo(entry, state, CZqPoint());
}

// Changes the piece as well as list: inner line records that repeat a closed line, an outline
// entry or a notch are removed through the reference before the rest is appended. The closing
// duplicate check covers the whole list, including what the caller already had in it, and returns
// 1 if it dropped a repeat.
int CZqToolObject::CollectCutPieceRefs(RefList &list, CSameCpInfo &piece)
{
    AppendAll(list, piece.GetJbInfo());
    ZqList<StruInfoNColor> &inLines = piece.GetInLine();
    for (int i = 0; i < inLines.GetSize();) {
        const bool closed = ListHolds(piece.GetInClose(), inLines.at(i).info);
        const bool outlineOrNotch = ListHolds(piece.GetJbInfo(), inLines.at(i).info) ||
                                    ListHolds(piece.GetDaoKouInfo(), inLines.at(i).info);
        if (closed || outlineOrNotch)
            inLines.removeAt(i);
        else
            ++i;
    }
    AppendRecordRefs(list, inLines);
    AppendAll(list, piece.GetInClose());
    CZqCmdOpCp::Get1InfoFrm2Info(piece.GetMaiWei(), list, 1);
    for (RefList *more : {&piece.GetDaoKouInfo(), &piece.GetInText(), &piece.GetFbWText(),
                          &piece.GetKongSign(), &piece.GetDaKong(), &piece.GetInPart(), &piece.GetCutCur()})
        AppendAll(list, *more);
    return RemoveDuplicateRefs(list);
}

void CZqToolObject::AddGroupCutPieceInfo(RefList &list, const QOELEMENTINFO &group)
{
    CQoGroup *g = GetGroup(group.id, group.kind, group.sub);
    if (!g)
        return;
    CollectCutPieceRefs(list, g->GetSameCpInfo());
    if (!g->GetSymCpFlag())
        return;
    CollectCutPieceRefs(list, g->GetSymCpInfo());
    // Appended after the duplicate check in CollectCutPieceRefs, so the line may repeat an entry.
    // A negative id or kind means there is no line to add.
    const QOELEMENTINFO &symLine = g->GetSymCpInfo().GetSymLineInfo();
    if (symLine.id >= 0 && symLine.kind >= 0)
        list.append(symLine);
}

// The two lists must be different ones, since list grows while selection is walked. The state is
// set on all of list, including entries the caller put there before. A return of 1 means selection
// held a group entry, even one that GetGroup could not resolve.
int CZqToolObject::ExpandGroupSelection(RefList &list, const RefList &selection)
{
    int hadGroup = 0;
    for (const QOELEMENTINFO &entry : selection) {
        if (entry.kind != ZQ_KIND_GROUP)
            continue;
        hadGroup = 1;
        AddGroupCutPieceInfo(list, entry);
    }
    SetInfoState(list, 1);
    RemoveDuplicateRefs(list);
    return hadGroup;
}

void CZqToolObject::SelectGroupCutPiece(const QOELEMENTINFO &group)
{
    RefList piece;
    AddGroupCutPieceInfo(piece, group);
    SetInfoState(piece, 1);
}

void CZqToolObject::SelectDraggedGroups()
{
    if (!m_pDragInfo)
        return;
    // Walking a copy keeps the indices valid if the drag list changes while pieces are being
    // selected.
    const RefList dragged = *m_pDragInfo;
    for (int i = dragged.GetSize() - 1; i >= 0; --i) {
        const QOELEMENTINFO &entry = dragged.at(i);
        if (entry.kind != ZQ_KIND_GROUP)
            continue;
        CQoGroup *group = GetGroup(entry.id, entry.kind, entry.sub);
        if (!group)
            continue;
        // The walk runs from the last entry back, and the first group already marked ends it. With
        // groups G1, G2, G3 and G2 marked, G3 is selected, G2 stops the loop and G1 is not looked
        // at.
        if (group->GetSameCpElmSelState())
            break;
        group->SetSameCpElmSelState(1);
        SelectGroupCutPiece(entry);
    }
}

void CZqToolObject::CollectDragSelection(RefList &result, const RefList &exclusion)
{
    if (!m_pDragInfo)
        return;
    // The exclusion shortens the drag list itself, whereas the group kind is handled in result
    // alone, so group entries stay in the drag list.
    RemoveListed(*m_pDragInfo, exclusion);
    AppendAll(result, *m_pDragInfo);
    CZqCmdFuncSet::DelTypeOfInfoInAry(result, ZQ_KIND_GROUP);
}

bool CZqToolObject::TakeOverDragSelection()
{
    m_WorkRefs2.clear();
    CollectDragSelection(m_WorkRefs2, m_WorkRefs);
    // The drag list is tested too, so a drag of groups alone still counts when m_WorkRefs2 ends up
    // empty.
    return (m_pDragInfo && !m_pDragInfo->isEmpty()) || !m_WorkRefs2.isEmpty();
}

void CZqToolObject::GetGroupElements(RefList &list, const QOELEMENTINFO &group)
{
    CQoGroup *g = GetGroup(group.id, group.kind, group.sub);
    if (!g)
        return;
    list.clear();
    AppendAll(list, g->GetGroupDatas());
}

// Expanding the groups also sets state 1 on the elements of their pieces. Those elements then
// leave selection, so an element picked together with its group is not kept beside it. output is
// emptied first and must not be the same list as selection.
void CZqToolObject::SplitSelectionByGroup(RefList &output, RefList &selection)
{
    output.clear();
    RefList expanded;
    ExpandGroupSelection(expanded, selection);
    RemoveListed(selection, expanded);
    CZqCmdFuncSet::AssortInfoByType(selection, output, ZQ_KIND_GROUP);
}

void CZqToolObject::AddGroupOutlineRefs(RefList &list, const QOELEMENTINFO &group)
{
    if (!m_pLayer)
        return;
    const int index = m_pLayer->GetIndex(group.id, ZQ_KIND_GROUP);
    if (index < 0 || index >= m_pLayer->GetGroupApt().GetSize())
        return;
    AppendAll(list, m_pLayer->GetGroupApt()[index].GetSameCpInfo().GetJbInfo());
}

void CZqToolObject::UpdateGroupFrame(const QOELEMENTINFO &group)
{
    CQoGroup *g = GetGroup(group.id, group.kind, group.sub);
    if (!g)
        return;
    const int index = CZqCmdFuncSet::GetStruCpIndex(g->GetSameCpMark(), m_pLayer->GetStruCpApt());
    // A piece without a record in the layer's array gets nothing written.
    if (index < 0)
        return;
    RefList outline;
    AddGroupOutlineRefs(outline, group);
    RefList seams;
    for (const QOELEMENTINFO &jb : outline) {
        const QOELEMENTINFO fb = m_CmdOpCp.GetFBInfoByJBInfo(jb);
        if (fb.id >= 0)
            seams.append(fb);
    }
    StruCaiPian &record = g->GetStruCaiPian();
    const auto setFrame = [](std::array<CZqPoint, 2> &frame, const ZQRECT &rect) {
        frame[0] = CZqPoint(rect.pt1.x, rect.pt1.y, 0.0);
        frame[1] = CZqPoint(rect.pt2.x, rect.pt2.y, 0.0);
    };
    setFrame(record.outlineFrame, m_CmdOpCp.GetExternalRect(outline));
    setFrame(record.seamFrame, m_CmdOpCp.GetExternalRect(seams));
    // record refers to the group's own data, which already holds the new frames; this copy brings
    // the layer's array in line with it.
    m_pLayer->GetStruCpApt()[index] = record;
}

// The node points are built only while m_WorkPoints is empty; after that curves is ignored. A
// caller that turns to another outline must clear m_WorkPoints first, as IsPointInGroup does on
// reset.
int CZqToolObject::IsOutsideClosedArea(const QList<CZqCurve *> &curves, const CZqPoint &pt)
{
    if (m_WorkPoints.GetSize() == 0)
        CZqCmdOpCp::GetCloseNodePt(curves, m_WorkPoints);
    return CZqCmdOpCp::IsOutsidePt(m_WorkPoints, pt);
}

QList<CZqCurve> CZqToolObject::SortedOutlineCopies(CQoGroup *group)
{
    QList<CZqCurve> copies;
    if (!group)
        return copies;
    const QList<CZqCurve *> outline = m_CmdOpCp.GetAllExtElm(group, 0);
    for (const CZqCurve *curve : outline)
        copies.append(*curve);
    // order points into the local copies, so the curves are copied out in sorted order before
    // those copies go away.
    QList<CZqCurve *> order = PointersTo(copies);
    SortCloseCurves(order);
    QList<CZqCurve> sorted;
    for (const CZqCurve *curve : order)
        sorted.append(*curve);
    return sorted;
}

// The pointers hold only while the list lives and is not changed. The non-const loop gives a
// shared list its own storage first, so they do not reach into another copy's curves.
QList<CZqCurve *> CZqToolObject::PointersTo(QList<CZqCurve> &curves)
{
    QList<CZqCurve *> pointers;
    for (CZqCurve &curve : curves)
        pointers.append(&curve);
    return pointers;
}

int CZqToolObject::IsPointInGroup(const CZqPoint &pt, CQoGroup *group, int reset)
{
    if (!group)
        return 0;
    QList<CZqCurve> copies = SortedOutlineCopies(group);
    const QList<CZqCurve *> outline = PointersTo(copies);
    // Without a reset the points of an earlier call are used again, which fits only when the group
    // and its outline are the same.
    if (reset)
        m_WorkPoints.clear();
    return IsOutsideClosedArea(outline, pt) ? 0 : 1;
}

// Each test resets the points because each group has its own outline. Where groups overlap, the
// first in list order wins. The result points into m_pGroups and holds only while that list is not
// changed.
CQoGroup *CZqToolObject::FindGroupAtPoint(const CZqPoint &pt)
{
    if (!m_pGroups)
        return nullptr;
    for (int i = 0; i < m_pGroups->GetSize(); ++i)
        if (IsPointInGroup(pt, &(*m_pGroups)[i], 1))
            return &(*m_pGroups)[i];
    return nullptr;
}

CQoGroup *CZqToolObject::FindGroupOfElement(CZqBase *element)
{
    if (!m_pGroups || m_pGroups->GetSize() == 0 || !element)
        return nullptr;
    auto *curve = dynamic_cast<CZqCurve *>(element);
    const CZqPoint centre = curve ? curve->GetCenterPt(1) : CZqPoint();
    return centre.IsInfPt() ? nullptr : FindGroupAtPoint(centre);
}

void CZqToolObject::GetGroupOutlinePoints(ZqList<CZqPoint> &points, CQoGroup *group)
{
    if (!group)
        return;
    QList<CZqCurve> copies = SortedOutlineCopies(group);
    // Curves of 3 to 49 points get extra points; shorter and longer ones pass as they are. Only
    // the copies change, not the group's outline.
    for (CZqCurve &curve : copies)
        if (curve.GetPtSize() > 2 && curve.GetPtSize() < 50)
            curve.NewInsertPt(15, 2, 30, 1);
    CZqCmdOpCp::GetCloseNodePt(PointersTo(copies), points);
}

CZqPoint CZqToolObject::ClampPointToGroup(CQoGroup *group, const CZqPoint &pt, const CZqPoint &fallback)
{
    ZqList<CZqPoint> outline;
    GetGroupOutlinePoints(outline, group);
    // A point outside is replaced by fallback as a whole; it is not moved to the nearest edge.
    return CZqCmdOpCp::IsOutsidePt(outline, pt) ? fallback : pt;
}

void CZqToolObject::AddAdjustLine(CZqBase *element, const QOELEMENTINFO &info)
{
    if (!m_pAdjustJBInfo || !element || ListHolds(*m_pAdjustJBInfo, info))
        return;
    m_pAdjustJBInfo->append(info);
    element->SetAdjustJbState(1);
}

void CZqToolObject::CollectSpecialModeLines(const RefList &selection)
{
    if (!m_pAdjustJBInfo || !m_pAloneEditJb)
        return;
    // Entries below this index were listed before the call, and the loop leaves them alone.
    const int before = m_pAdjustJBInfo->GetSize();
    m_CmdOpCp.GetSpecModeLine(selection, 0x4000);
    for (int i = before; i < m_pAdjustJBInfo->GetSize() - 1; ++i) {
        const QOELEMENTINFO entry = m_pAdjustJBInfo->at(i);
        m_pAloneEditJb->append(entry);
        if (CZqCurve *curve = GetCurve(entry.id, entry.kind, entry.sub))
            curve->SetAloneEditState(1);
    }
}
