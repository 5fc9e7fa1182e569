/*
 * Shifts layer elements and the records kept about cut pieces, all in place. For a whole piece,
 * MoveGroup moves the cut-piece elements first and MoveGroupRecord then moves the group's members,
 * its record and its corner and chamfer points. Both pass their lists through OffsetElements,
 * which calls itself once more for the notches of a curve.
 */
#include "CZqGroupMoveTool.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"

namespace {

void Shift(CZqPoint &pt, const CZqPoint &offset)
{
    pt.x += offset.x;
    pt.y += offset.y;
    pt.z += offset.z;
}

// Frame corners keep their z; only their position in the plane moves.
void ShiftFlat(CZqPoint &pt, const CZqPoint &offset)
{
    pt.x += offset.x;
    pt.y += offset.y;
}

} // namespace

int IsElementInList(const QOELEMENTINFO *element, const RefList *list)
{
    if (!element || !list)
        return 0;
    for (const QOELEMENTINFO &entry : *list) {
        if (IsSameElement(entry, *element))
            return 1;
    }
    return 0;
}

int CZqGroupMoveTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    return 1;
}

void CZqGroupMoveTool::MoveGroups(const RefList &groups, const CZqPoint *offset)
{
    for (const QOELEMENTINFO &group : groups)
        MoveGroup(group, offset);
}

void CZqGroupMoveTool::MoveGroup(const QOELEMENTINFO &group, const CZqPoint *offset)
{
    if (group.kind != ZQ_KIND_GROUP)
        return;
    RefList piece;
    AddGroupCutPieceInfo(piece, group);
    OffsetElements(piece, offset, 0, 1);
    MoveGroupRecord(group, offset);
}

void CZqGroupMoveTool::MoveGroupRecord(const QOELEMENTINFO &group, const CZqPoint *offset)
{
    if (!offset || !m_pLayer)
        return;
    RefList members;
    GetGroupElements(members, group);
    // The members move without their notches, and they move even when the group lookup below finds
    // nothing.
    OffsetElements(members, offset, 0, 0);
    CQoGroup *g = GetGroup(group.id, group.kind, group.sub);
    if (!g)
        return;
    StruCaiPian &record = g->GetStruCaiPian();
    Shift(record.point, *offset);
    for (CZqPoint &corner : record.outlineFrame)
        ShiftFlat(corner, *offset);
    for (CZqPoint &corner : record.seamFrame)
        ShiftFlat(corner, *offset);
    // The layer holds a second copy of the record, found by the group's mark. It is overwritten
    // with the shifted one so that the two agree; a negative index means there is none.
    const int index = m_CmdFuncSet.GetStruCpIndex(g->GetSameCpMark(), m_pLayer->GetStruCpApt());
    if (index >= 0)
        m_pLayer->GetStruCpApt()[index] = record;
    MoveCornerRecords(g, offset);
}

void CZqGroupMoveTool::MoveCornerRecords(CQoGroup *group, const CZqPoint *offset)
{
    if (!group || !offset || !m_pLayer)
        return;
    ZqList<StruFBJiao> &corners = m_pLayer->GetStruFBJiaoApt();
    // Shifted in place: writing a record back would zero the point's z (point assignment).
    for (int index : m_CmdOpCp.GetStFBJIndexByGrp(group))
        Shift(corners[index].pt, *offset);
    ZqList<StruParaFb> &chamfers = m_pLayer->GetStruParaFbApt();
    // Shift takes a CZqPoint and these are ZQPOINT, hence the addition by component.
    for (int index : m_CmdOpCp.GetStParaFbByGrp(group)) {
        ZQPOINT &pt = chamfers[index].pt;
        pt.x += offset->x;
        pt.y += offset->y;
        pt.z += offset->z;
    }
}

void CZqGroupMoveTool::OffsetElements(RefList &elements, const CZqPoint *offset, int moveAllNotches,
                                      int moveNotches)
{
    if (!offset || !m_pLayer)
        return;
    // The index advances only past a kept entry, because removeAt pulls the next one into the gap:
    // after entry 1 is dropped, the old entry 2 is at index 1.
    for (int i = 0; i < elements.GetSize();) {
        const QOELEMENTINFO info = elements.at(i);
        if (m_pLayer->GetIndex(info) < 0) {
            elements.removeAt(i);
            continue;
        }
        ++i;
        CZqBase *element = m_pLayer->GetElementByInfo(info);
        if (element && info.kind == ZQ_KIND_CURVE) {
            auto *curve = static_cast<CZqCurve *>(element);
            // The centre is stored apart from the points and would stay behind if only they moved.
            if (curve->GetDaKongState() || curve->GetIsCircle())
                Shift(curve->m_measure.centre, *offset);
            for (CZqPoint &pt : curve->m_ptArray)
                Shift(pt, *offset);
            curve->MarkChanged();
            const bool withNotches = moveAllNotches || (moveNotches && !(curve->GetLineMode() & ZQ_LM_JB));
            if (!curve->m_notch.notchIds.isEmpty() && withNotches) {
                RefList notches;
                m_pLayer->GetCurveDaoKou(notches, info, -1);
                // A notch that is listed itself gets its own turn in the loop. Left in here, it
                // would move twice: 20 for an offset of 10.
                notches.removeIf(
                    [&elements](const QOELEMENTINFO &n) { return IsElementInList(&n, &elements); });
                // Both flags are 0, so the recursion ends at this level.
                OffsetElements(notches, offset, 0, 0);
            }
        } else if (element && (info.kind == ZQ_KIND_TEXT || info.kind == ZQ_KIND_PART)) {
            element->TransferCoordinate(*offset);
        } else if (element && info.kind == ZQ_KIND_CIRCLE) {
            auto *circle = static_cast<CZqCircle *>(element);
            // Read before the centre changes and set again after it, so the circle keeps its size.
            const double radius = circle->GetRadius();
            CZqPoint centre = circle->GetCenterPt();
            Shift(centre, *offset);
            circle->SetCenterpt(centre);
            circle->SetRadius(radius);
        } else {
            // Also reached when the layer returns no element. The loop goes on, so the other
            // entries still move.
            AfxReportFormB(QStringLiteral("some kinds of selected entities can't be moved"));
        }
    }
}
