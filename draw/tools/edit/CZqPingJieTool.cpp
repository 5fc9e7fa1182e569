/*
 * Fits the selection to a target given by four clicked points: the first two mark a line on the
 * selection, the last two the line it is laid on. The last click scales the selection about the
 * centre of its box, then ApplyJoin shifts the first point onto the third and turns about the
 * third towards the fourth. The scaling must run first, because it leaves the scaled selection,
 * the centre and the adjusted first two points in members that ApplyJoin reads. With Shift the
 * copies are moved, and the selection is scaled back.
 */
#include "CZqPingJieTool.h"

#include "JointGeometry.h"
#include "KeyCodes.h"
#include "MoveGeometry.h"
#include "ReshapeGeometry.h"
#include "draw/views/tools/CollectRegionsOnSelection.h"

#include "kernel/CQoGroup.h"
#include "kernel/CSameCpInfo.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"
#include "kernel/ZqCurveGeometry.h"

namespace {

constexpr unsigned JointKeyEscape = 27;

bool HasJointPoint(const CZqPoint &pt)
{
    // A coordinate of 1e19 or more stands for no point; the callers then draw or place nothing.
    return pt.x < 1e19 && pt.y < 1e19;
}

QPair<int, int> ElementKey(const QOELEMENTINFO &info)
{
    // The sub value is left out, so references to one element that differ only in it count as the
    // same.
    return {info.kind, info.id};
}

} // namespace

CZqPingJieTool::CZqPingJieTool()
{
    Reset();
}

CZqPingJieTool::~CZqPingJieTool()
{
    Reset();
}

int CZqPingJieTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    // ApplyJoin calls these three helpers directly, so they have to share this tool's view.
    m_mover.Attach(view);
    m_rotator.Attach(view);
    m_copier.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqPingJieTool::Reset()
{
    // Only the click state is cleared. The centre, the inverse ratio and the scaled selection
    // stay, and ScaleToTarget sets them again before they are used.
    m_bArmed = 0;
    m_nClicks = 0;
    for (int i = 0; i < kPointCount; ++i) {
        m_bGiven[i] = 0;
        m_points[i].Clear();
    }
    m_ptMouse.Clear();
}

void CZqPingJieTool::Draw(QPainter *painter)
{
    // Until a line's second point is clicked, its free end follows the mouse.
    if (m_bGiven[0])
        DrawAidLine(painter, m_points[0], m_bGiven[1] ? m_points[1] : m_ptMouse);
    if (m_bGiven[2])
        DrawAidLine(painter, m_points[2], m_bGiven[3] ? m_points[3] : m_ptMouse);
}

void CZqPingJieTool::DrawAidLine(QPainter *painter, const CZqPoint &from, const CZqPoint &to) const
{
    if (!HasJointPoint(from) || !HasJointPoint(to))
        return;
    CZqCurve line(2, 0, 1, 0);
    line.m_ptArray.append(from);
    line.m_ptArray.append(to);
    line.SetAssiState(1);
    line.Draw(painter, 1.0, ZQRECT());
}

void CZqPingJieTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == JointKeyEscape) {
        Reset();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        OpMode().current = -1;
    }
    Refresh();
}

void CZqPingJieTool::HandleRButtonDown(unsigned, CZqPoint)
{
    // The layer test must come first, since Selection reads the layer. The references are not kept
    // here; they are read afresh when the last point is clicked.
    if (!m_pLayer || Selection().isEmpty())
        return;
    m_bArmed = 1;
    OpMode().current = kOpMode;
}

void CZqPingJieTool::HandleMouseMove(unsigned, CZqPoint point)
{
    m_ptMouse = point;
    m_ptMouse.z = 0.0;
    Refresh();
}

void CZqPingJieTool::HandleLButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_bArmed || !m_pLayer)
        return;
    // The count is below kPointCount on entry, because the click that reaches it ends in Reset;
    // the index therefore stays within the arrays.
    const int given = m_nClicks++;
    m_points[given] = point;
    m_points[given].z = 0.0;
    m_bGiven[given] = 1;
    if (m_nClicks < kPointCount)
        return;
    // A false result means nothing was scaled; the gesture still ends, but no step is stored.
    const bool joined = ScaleToTarget();
    if (joined)
        ApplyJoin(flags);
    // Reset wipes the clicked points, so it has to wait until ApplyJoin has read them.
    Reset();
    m_pLayer->OnClsState(0);
    OpMode().current = -1;
    if (joined)
        CommitEdit();
    Refresh();
}

RefList CZqPingJieTool::Selection() const
{
    RefList selection = m_pLayer->GetLInfoApt();
    // An element may stand in both the layer's list and the drag list, hence the removal of
    // repeats below.
    for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt())
        selection.append(info);
    RemoveDuplicateRefs(selection);
    return selection;
}

CZqPoint CZqPingJieTool::ScaleCentre(const RefList &selection)
{
    RefList curves = selection;
    CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_CURVE, curves);
    // Directly selected curves alone set the box when there are some; otherwise all elements
    // count, with groups opened up. A box from (0, 0) to (10, 4) gives the centre (5, 2).
    ZQRECT box = m_CmdOpCp.GetExternalRect(curves.isEmpty() ? ElementsOf(selection) : curves);
    return CZqPoint((box.pt1.x + box.pt2.x) / 2.0, (box.pt1.y + box.pt2.y) / 2.0, 0.0);
}

bool CZqPingJieTool::ScaleToTarget()
{
    const double k = JointRatio(m_points[0], m_points[1], m_points[2], m_points[3]);
    // Zero means no usable ratio. Leaving here also protects the division below.
    if (k == 0.0)
        return false;
    m_dInverse = 1.0 / k;
    m_scaled = Selection();
    m_ptCentre = ScaleCentre(m_scaled);
    ScaleSelection(m_scaled, k);
    // The first two points mark places on the selection, so they take its scaling; the target
    // points stay. With the centre at the origin and a ratio of 2, (1, 0) and (4, 0) become (2, 0)
    // and (8, 0).
    for (int i = 0; i < 2; ++i)
        m_points[i] = StretchPoint(m_points[i], m_ptCentre, k, k);
    return true;
}

RefList CZqPingJieTool::ElementsOf(const RefList &selection)
{
    RefList elements;
    for (const QOELEMENTINFO &info : selection) {
        if (info.kind != ZQ_KIND_GROUP) {
            elements.append(info);
            continue;
        }
        // A group is replaced by its members and its cut piece's own entries, so the result is a
        // flat list.
        RefList members;
        GetGroupElements(members, info);
        elements.append(members);
        AddGroupCutPieceInfo(elements, info);
    }
    return elements;
}

QList<int> CZqPingJieTool::FillsResting(const RefList &selection)
{
    QList<int> fills;
    CollectRegionsOnSelection(m_pLayer, fills, ElementsOf(selection));
    return fills;
}

void CZqPingJieTool::ScaleSelection(const RefList &selection, double k)
{
    // The fills on the selection take the new size with their outlines.
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    // The fills are looked up while the outlines still have their old size, because the search
    // goes by what rests on the selection now.
    const QList<int> fills = FillsResting(selection);
    for (int index : fills)
        for (CurveRecord &record : regions[index].outlineRecords)
            StretchCurvePoints(record.curve, m_ptCentre, k, k);
    if (!fills.isEmpty())
        m_pLayer->MarkRegionsChanged();
    // This set holds what must not be scaled any more in this run. It starts empty each time, as a
    // join with Shift scales the same selection twice.
    m_reached.clear();
    // A notch on a scaled host is placed by its host, not scaled on its own.
    for (const QOELEMENTINFO &info : selection) {
        CZqCurve *curve = info.kind == ZQ_KIND_CURVE ? GetCurve(info.id, info.kind, info.sub) : nullptr;
        if (!curve || curve->m_notch.notchIds.isEmpty())
            continue;
        RefList notches;
        m_pLayer->GetCurveDaoKou(notches, info, curve->GetSameCpMark());
        for (const QOELEMENTINFO &notch : notches)
            m_reached.insert(ElementKey(notch));
    }
    for (const QOELEMENTINFO &info : selection) {
        if (info.kind != ZQ_KIND_GROUP) {
            ScaleElement(info, k);
            continue;
        }
        CQoGroup *group = GetGroup(info.id, info.kind, info.sub);
        if (!group)
            continue;
        const RefList members = group->GetGroupDatas();
        for (const QOELEMENTINFO &member : members)
            ScaleElement(member, k);
        // The piece's texts are kept apart from the group's members, so they need a pass of their
        // own.
        const RefList texts = group->GetSameCpInfo().GetInText();
        for (const QOELEMENTINFO &text : texts)
            ScaleElement(text, k);
    }
}

void CZqPingJieTool::ScaleElement(const QOELEMENTINFO &info, double k)
{
    // An element can be listed alone and as a group member; without this test a ratio of 2 would
    // scale it by 4.
    if (m_reached.contains(ElementKey(info)))
        return;
    CZqBase *element = m_pLayer->GetElementByInfo(info);
    if (!element)
        return;
    m_reached.insert(ElementKey(info));
    switch (info.kind) {
    case ZQ_KIND_CURVE:
        ScaleCurve(*static_cast<CZqCurve *>(element), info, k);
        break;
    case ZQ_KIND_CIRCLE: {
        auto *circle = static_cast<CZqCircle *>(element);
        circle->SetCenterpt(StretchPoint(circle->GetCenterPt(), m_ptCentre, k, k));
        break;
    }
    case ZQ_KIND_TEXT:
        StretchText(*static_cast<CZqText *>(element), m_ptCentre, k, k);
        break;
    case ZQ_KIND_PART:
        StretchPart(*static_cast<CZqPartDatas *>(element), m_ptCentre, k, k, 1);
        break;
    default:
        break;
    }
}

void CZqPingJieTool::ScaleCurve(CZqCurve &curve, const QOELEMENTINFO &info, double k)
{
    // Curves with this mode bit keep their shape, and their notches are not placed again either.
    if (curve.GetLineMode() & 0x8000)
        return;
    // The old length has to be measured before the stretch, as the notch positions are converted
    // from it.
    const double oldLength = GetCurveLength(&curve);
    StretchCurve(curve, m_ptCentre, k, k);
    if (!curve.GetDaKongState() && !curve.m_notch.notchIds.isEmpty())
        PlaceNotches(curve, info, oldLength);
}

void CZqPingJieTool::PlaceNotches(const CZqCurve &host, const QOELEMENTINFO &info, double oldLength)
{
    const double newLength = GetCurveLength(&host);
    if (oldLength <= 0.0)
        return;
    RefList notches;
    m_pLayer->GetCurveDaoKou(notches, info, host.GetSameCpMark());
    CQoGroup *piece = m_CmdOpCp.GetGroupByElmInfo(info);
    for (const QOELEMENTINFO &ref : notches) {
        CZqCurve *notch = GetCurve(ref.id, ref.kind, ref.sub);
        if (!notch)
            continue;
        // The position is a length along the host, so it grows with it: 30 on a host of 100
        // becomes 45 when the host is 150 long.
        notch->m_notch.posOnHost = notch->m_notch.posOnHost * newLength / oldLength;
        PlaceNotch(*notch, host, piece);
    }
}

void CZqPingJieTool::PlaceNotch(CZqCurve &notch, const CZqCurve &host, CQoGroup *piece)
{
    const int count = notch.GetPtSize();
    // Two points make a straight notch across the edge, three make one that runs in and back. The
    // second kind needs the piece, to tell which side is inside.
    if (count < 2 || count > 3 || (count == 3 && !piece))
        return;
    PT_ON_CURVE_INFO record;
    const CZqPoint onEdge = GetCurvePartPoint(&host, notch.m_notch.posOnHost, record);
    if (!HasJointPoint(onEdge))
        return;
    const double normal = GetNormalSlope(host.GetOnCurvePtK(onEdge));
    CZqPoint first;
    CZqPoint second;
    if (count == 2) {
        // Centred on the edge, as long as it was.
        const double half = PointDistance(notch.GetPoint(0), notch.GetPoint(1)) / 2.0;
        GetPointsOnSlope(half, normal, onEdge, first, second);
        notch.m_ptArray[0] = first;
        notch.m_ptArray[1] = second;
    } else {
        // The depth is read from the old points before they are overwritten below.
        const double depth = PointDistance(notch.GetPoint(0), notch.GetPoint(1));
        GetPointsOnSlope(depth, normal, onEdge, first, second);
        notch.m_ptArray[0] = onEdge;
        // The two candidates lie on either side of the edge; the one inside the piece is taken,
        // and the other one if that test fails.
        notch.m_ptArray[1] = IsPointInGroup(first, piece, 1) ? first : second;
        notch.m_ptArray[2] = onEdge;
    }
    // The points were written straight into the array, so the curve has to be marked by hand.
    notch.MarkChanged();
}

void CZqPingJieTool::ApplyJoin(unsigned flags)
{
    RefList selection = m_scaled;
    RefList groups = selection;
    CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_GROUP, groups);
    RefList members;
    // Elements that belong to a selected group are gathered here and left out of the loose
    // elements below, or they would be moved twice.
    for (const QOELEMENTINFO &group : groups)
        AddGroupCutPieceInfo(members, group);
    RefList elements;
    for (const QOELEMENTINFO &info : selection)
        if (info.kind != ZQ_KIND_GROUP && !ContainsRef(info, members))
            elements.append(info);
    if (flags & MK_SHIFT) {
        RefList newGroups;
        RefList newElements;
        // Copied while the selection still has its scaled size, so the copies already fit the
        // target. Scaling back uses the same centre and the inverse ratio, 0.5 after a ratio of 2.
        m_copier.CopyGroups(newGroups, newElements, groups, elements, m_pLayer);
        // The selection itself gets its size back; the copies are the ones that move.
        ScaleSelection(m_scaled, m_dInverse);
        groups = newGroups;
        elements = newElements;
    }
    // The first point has already been scaled, so this shift puts it exactly on the third: from
    // (2, 0) to (10, 5) it is (8, 5).
    const CZqPoint offset(m_points[2].x - m_points[0].x, m_points[2].y - m_points[0].y,
                          m_points[2].z - m_points[0].z);
    // The fills on the moved pieces and elements go along, as a move takes them; the turn
    // below takes them with the rest.
    RefList moved = groups;
    moved.append(elements);
    // Looked up before the move, while the fills still rest on these elements.
    const QList<int> fills = FillsResting(moved);
    m_mover.MoveGroups(groups, &offset);
    m_mover.OffsetElements(elements, &offset, 1, 0);
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    for (int index : fills)
        ShiftRegion(regions[index], offset);
    if (!fills.isEmpty())
        m_pLayer->MarkRegionsChanged();
    // The second point is carried along by hand, because the angle is measured at the third point
    // between it and the fourth. With the third at (0, 0), the moved second at (6, 0) and the
    // fourth at (0, 6), that is a quarter turn.
    CZqPoint movedP2 = m_points[1];
    movedP2.x += offset.x;
    movedP2.y += offset.y;
    m_rotator.RotateSelection(m_points[2], JointTurnDegrees(m_points[2], movedP2, m_points[3]), groups,
                              elements);
}

ToolEntry CZqPingJieTool::PressEntry()
{
    // Command 33138 is the current command, the last of the cell's commands and the key of the
    // name, so all three have to change together.
    return {.row = {15, "CZqPingJieView", "对接", ToolRow::PenFailed},
            .currentCommand = 33138,
            .cells = {{.entry = 3,
                       .row = 3,
                       .column = 0,
                       .textId = 61880,
                       .label = "对接",
                       .pictures = {709, 708, 710, 707, 711},
                       .inputBar = 13,
                       .opType = 11015,
                       .commands = {32937, 33079, 33138}}},
            .names = {{33138, "对接", true}}};
}
