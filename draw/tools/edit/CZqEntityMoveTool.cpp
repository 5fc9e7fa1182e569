/*
 * Drags a picture of the selection first and changes the drawing only when the button is released.
 * Opening a move gathers the selection into m_WorkRefs2 and the drag buffer; mouse moves shift
 * that buffer, and the release passes the press and release points to ApplyMove and commits once.
 * Whole pieces travel through m_groups and single elements through m_elements, and the fills
 * resting on either take the same offset. A Shift drag makes its copies at the release, before
 * ApplyMove runs, and leaves behind the list that RepeatCopy works from once the move has ended.
 */
#include "CZqEntityMoveTool.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"
#include "MoveGeometry.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int PenCornerRoundingMode = 11091;
constexpr unsigned KeyControl = 17;
constexpr unsigned KeyEscape = 27;
constexpr unsigned KeyDelete = 46;
constexpr unsigned KeyRepeat = 68;

// These are the kinds AddRepeatedElement can copy. RepeatCopy drops an entry of such a kind when
// its element is gone; an entry of another kind goes on to the message there.
bool IsMovableKind(int kind)
{
    return kind == ZQ_KIND_CURVE || kind == ZQ_KIND_TEXT || kind == ZQ_KIND_CIRCLE || kind == ZQ_KIND_PART;
}

} // namespace

CZqEntityMoveTool::CZqEntityMoveTool()
{
    // Reset leaves m_total and m_ptBase alone, so they are cleared here.
    m_total.Clear();
    m_ptLast.Clear();
    m_ptBase.Clear();
    Reset();
}

CZqEntityMoveTool::~CZqEntityMoveTool()
{
    Reset();
}

int CZqEntityMoveTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_copier.Attach(view);
    m_mover.Attach(view);
    m_filler.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqEntityMoveTool::Draw(QPainter *painter)
{
    // The flag is set by a left press and cleared only by Reset, so the image also stays up
    // between two drags of the same move.
    if (m_bDragImage)
        m_buffer.Draw(painter);
}

void CZqEntityMoveTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    switch (message) {
    case ToolMessage::LButtonDown:
        OnLButtonDown(flags, point);
        break;
    case ToolMessage::LButtonUp:
        OnLButtonUp(flags, point);
        break;
    case ToolMessage::MouseMove:
        OnMouseMove(flags, point);
        break;
    case ToolMessage::RButtonDown:
        BeginMove();
        break;
    default:
        break;
    }
}

// Stops at the first selected element under the point. A circle is caught near its centre, not on
// its rim, and a whole piece only by the curve that GetBwlInfo names. For a circle centred at (10,
// 10), a press at (10.6, 10.7) is about 0.92 away and hits, while (11, 10) is exactly 1.0 away and
// misses.
bool CZqEntityMoveTool::HitSelection(const CZqPoint &point)
{
    if (OpMode().current == PenCornerRoundingMode || !m_pLayer || !m_pDragInfo)
        return false;
    CZqPoint pt = point;
    for (const QOELEMENTINFO &info : *m_pDragInfo) {
        // An entry the layer has no index for is skipped before its element is looked up.
        if (m_pLayer->GetIndex(info) < 0)
            continue;
        switch (info.kind) {
        case ZQ_KIND_CURVE:
            if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
                curve && curve->IsPtOnCurve(pt, 1.0))
                return true;
            break;
        case ZQ_KIND_TEXT:
        case ZQ_KIND_PART:
            if (CZqBase *element = m_pLayer->GetElementByInfo(info); element && element->IsPtOn(pt, 0.1))
                return true;
            break;
        case ZQ_KIND_CIRCLE:
            if (CZqCircle *circle = GetCircle(info.id, info.kind, info.sub);
                circle && std::hypot(circle->GetCenterPt().x - pt.x, circle->GetCenterPt().y - pt.y) < 1.0)
                return true;
            break;
        case ZQ_KIND_GROUP:
            if (CQoGroup *group = GetGroup(info.id, info.kind, info.sub)) {
                const QOELEMENTINFO grainLine = group->GetBwlInfo();
                CZqCurve *curve = GetCurve(grainLine.id, grainLine.kind, grainLine.sub);
                if (curve && curve->IsPtOnCurve(pt, 1.0))
                    return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

int CZqEntityMoveTool::HasSelection() const
{
    return (m_pDragInfo && !m_pDragInfo->isEmpty()) || !m_WorkRefs2.isEmpty() ? 1 : 0;
}

void CZqEntityMoveTool::BeginMove()
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    // A repeated right press before any release finds the move open and keeps the lists and the
    // drag image as they are.
    if (!m_bStarted) {
        m_WorkRefs2.clear();
        CollectDragSelection(m_WorkRefs2, m_WorkRefs);
        m_filler.CollectSelection(m_buffer, *m_pDragInfo, m_WorkRefs2);
        // Starts at a true zero because the releases of a Shift move are added to it.
        m_total = CZqPoint(0, 0, 0);
    }
    if (m_bMoved) {
        // The move was stored with its release; ending it changes nothing worth a step.
        Reset();
        m_pLayer->OnClsState(0);
        OpMode().current = -1;
        Refresh();
    }
    // After the reset above only m_pDragInfo can still hold something. When it is empty too,
    // m_bStarted stays 0 and the tool is idle.
    if (HasSelection()) {
        m_bStarted = 1;
        OpMode().current = kOpMode;
    }
}

void CZqEntityMoveTool::OnLButtonDown(unsigned, CZqPoint point)
{
    if (!m_bStarted && m_bArmed && HitSelection(point))
        BeginMove();
    point.z = 0.0;
    // Both points start at the press. m_ptLast then follows the image step by step, while m_ptBase
    // stays put so that the release can measure the whole offset from it.
    m_ptLast = point;
    m_ptBase = point;
    m_bDragImage = 1;
}

void CZqEntityMoveTool::OnMouseMove(unsigned flags, CZqPoint point)
{
    if (!m_bDragImage || !m_pLayer)
        return;
    // An empty list makes ApplyMove build the pieces again from the current selection at the
    // release.
    m_groups.clear();
    // Shift is read on mouse moves, not at the release. m_bCopied stays set until Reset, so
    // holding Shift through further drags of the same move makes no second copy.
    if (m_bStarted && !m_bCopied && (flags & MK_SHIFT)) {
        m_bCopied = 1;
        m_bCopyPending = 1;
    }
    if (flags & MK_LBUTTON) {
        point = QoDZC(m_ptBase, point, m_bTSquare);
        // The buffer takes steps, not positions. With the image at (3, 0) and the cursor at (5, 0)
        // the step is (2, 0), and m_ptLast becomes (5, 0) for the next one.
        const CZqPoint delta = point - m_ptLast;
        m_buffer.Offset(delta);
        m_ptLast = m_ptLast + delta;
        m_pLayer->SetRegionState(0);
        Refresh();
    }
}

void CZqEntityMoveTool::MakeShiftCopy()
{
    m_bCopyPending = 0;
    CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_GROUP, *m_pDragInfo);
    m_copier.CopyGroups(m_groups, m_elements, *m_pDragInfo, m_WorkRefs2, m_pLayer);
    // The list CopyGroups leaves in m_elements serves twice: ApplyMove offsets it next, and
    // RepeatCopy later copies from it. While it holds something, ApplyMove does not fall back to
    // m_WorkRefs2.
    m_copyList = m_elements;
    // The count and the fill indices belong to one copy list, so a new list starts them afresh.
    m_nRepeat = 0;
    m_copiedRegions.clear();
    // The group copies stay where they are made; the release moves the selected groups.
    m_groups.clear();
}

void CZqEntityMoveTool::OnLButtonUp(unsigned, CZqPoint point)
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    // Without an open move the release belongs to selecting, and the block that changes the
    // drawing is skipped.
    if (!m_bStarted)
        ExpandGroupSelection(m_WorkRefs, *m_pDragInfo);
    m_bMoved = 0;
    // A release where the press was, without a copy to place, moves nothing and stores no step.
    const CZqPoint offset = point - m_ptBase;
    const bool still = std::fabs(offset.x) < 1e-9 && std::fabs(offset.y) < 1e-9 && !m_bCopyPending;
    if (m_bStarted && !still) {
        CQoBaseView *view = GetView();
        if (view)
            view->BeginLocalEdit();
        // Read before MakeShiftCopy clears the flag, because the choice of redraw below still
        // needs it.
        const bool copied = m_bCopyPending;
        if (m_bCopyPending)
            MakeShiftCopy();
        ApplyMove(m_ptBase, point);
        // Several drags of one Shift move add up: (10, 0) and then (5, 2) give (15, 2), the sum
        // RepeatOffset is handed later.
        if (!m_copyList.isEmpty())
            m_total = m_total + (point - m_ptBase);
        m_bMoved = 1;
        // The moved elements' search entries are built again beside the undo step's write.
        m_pLayer->BuildSearchAhead();
        CommitEdit();
        // A move of plain curves alone redraws only along their lines, where they were and are.
        std::optional<ZqLineBoxes> lines = std::exchange(m_movedLines, std::nullopt);
        // A copying release adds elements besides moving them, so boxes along the moved lines
        // would not cover the whole change.
        if (copied)
            lines.reset();
        if (view)
            view->EndLocalEditAlong(lines);
        Refresh();
    }
    // Later drags of a Shift move keep the list, since m_bCopied holds until Reset. A release in a
    // plain move, or the first one after the Shift move has ended, empties it, and key D then does
    // nothing.
    if (!m_bCopied)
        m_copyList.clear();
}

void CZqEntityMoveTool::ApplyMove(const CZqPoint &base, const CZqPoint &point)
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    if (m_groups.isEmpty()) {
        m_groups = *m_pDragInfo;
        CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_GROUP, m_groups);
    }
    m_movedLines.reset();
    const CZqPoint delta = point - base;
    RefList pieceMembers;
    for (const QOELEMENTINFO &group : m_groups) {
        RefList members;
        GetGroupElements(members, group);
        pieceMembers.append(members);
        AddGroupCutPieceInfo(pieceMembers, group);
        // MoveGroup shifts the piece itself; the members gathered beside it serve only to find the
        // fills resting on them.
        m_mover.MoveGroup(group, &delta);
    }
    // The fills on a moved piece's outlines (its members and its piece lists) follow it.
    MoveRegionsOf(pieceMembers, delta, false);
    // The list is filled at the first release of a plain move and kept until Reset, so later drags
    // shift the same elements. If there are no single elements at all, only pieces have moved, and
    // m_movedLines stays empty.
    if (m_elements.isEmpty()) {
        if (m_WorkRefs2.isEmpty()) {
            m_pLayer->SetRegionState(0);
            return;
        }
        m_elements = m_WorkRefs2;
        CollectSpecialModeLines(m_elements);
    }
    // Plain curves moved alone, with nothing else of the drawing (no fill on them), change the
    // picture only along their lines.
    ZqLineBoxes lines;
    // The boxes are added to the same list before and after the offset, so it covers the old and
    // the new place. The bytes of the rest of the layer are compared as well: if the move changed
    // anything there, such as a fill, the boxes are thrown away.
    const bool plain = m_groups.isEmpty() && AddLinesOfPlainCurves(m_elements, lines);
    const QByteArray rest = plain ? m_pLayer->ValuesAndRestBytes() : QByteArray();
    m_mover.OffsetElements(m_elements, &delta, 1, 0);
    MoveRegions(m_elements, base, point);
    m_pLayer->SetRegionState(0);
    if (plain && AddLinesOfPlainCurves(m_elements, lines) && m_pLayer->ValuesAndRestBytes() == rest)
        m_movedLines = std::move(lines);
}

// When this returns false, lines may already hold the boxes of earlier curves, so the caller must
// not use it.
bool CZqEntityMoveTool::AddLinesOfPlainCurves(const RefList &elements, ZqLineBoxes &lines)
{
    for (const QOELEMENTINFO &info : elements) {
        if (info.kind != ZQ_KIND_CURVE)
            return false;
        const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        // A curve that is not found adds no box and does not rule out the line redraw.
        if (!curve)
            continue;
        // The limit is tested before the boxes are added and counts those already in the list, so
        // the places before and after the move share it. A curve of 5 points counts as 4 boxes,
        // and one of a single point as 1.
        if (!curve->m_notch.notchIds.isEmpty() || curve->GetDaKongState() || curve->GetIsCircle() ||
            lines.boxes.size() + size_t(std::max(curve->GetPtSize() - 1, 1)) > CQoBaseView::kMostLineBoxes)
            return false;
        curve->AddSegmentLines(lines);
    }
    return true;
}

void CZqEntityMoveTool::MoveRegions(const RefList &elements, const CZqPoint &base, const CZqPoint &point)
{
    MoveRegionsOf(elements, point - base, true);
}

void CZqEntityMoveTool::MoveRegionsOf(const RefList &elements, const CZqPoint &delta, bool forRepeat)
{
    if (!m_pLayer || elements.isEmpty())
        return;
    const QSet<int> ids = ElementIds(elements);
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    bool moved = false;
    for (int i = 0; i < regions.GetSize(); ++i) {
        if (!RegionRestsOn(regions.at(i), ids))
            continue;
        ShiftRegion(regions[i], delta);
        moved = true;
        // Positions in the layer's list are kept, not the fills. A further drag of the same move
        // meets the same fills again, and without the check for a known index RepeatCopy would add
        // each of them twice.
        if (forRepeat && !m_copyList.isEmpty() && !m_copiedRegions.contains(i))
            m_copiedRegions.append(i);
    }
    if (moved)
        m_pLayer->MarkRegionsChanged();
}

// Copies the element by value, shifts the copy and adds it, leaving the source where it is. An
// element of a movable kind must still be in the layer, which RepeatCopy checks first, because the
// pointer is used untested.
void CZqEntityMoveTool::AddRepeatedElement(const QOELEMENTINFO &info, const CZqPoint &offset,
                                           QHash<int, int> &newIds)
{
    CZqBase *element = m_pLayer->GetElementByInfo(info);
    switch (info.kind) {
    case ZQ_KIND_CURVE: {
        CZqCurve copy = *static_cast<CZqCurve *>(element);
        ShiftCurveWithCentre(copy, offset);
        m_pLayer->AddCurve(copy);
        // The id has to be read right after the add, while the copy is the last curve. The pair of
        // old and new id lets RepeatCopy tie a copied fill to the copied outline.
        newIds.insert(info.id, GetLastCurveInfo().id);
        break;
    }
    case ZQ_KIND_TEXT: {
        CZqText copy = *static_cast<CZqText *>(element);
        copy.TransferCoordinate(offset);
        m_pLayer->AddText(copy);
        break;
    }
    case ZQ_KIND_CIRCLE: {
        CZqCircle copy = *static_cast<CZqCircle *>(element);
        // The radius is read before the centre changes and set again afterwards, so the copy keeps
        // its size.
        const double radius = copy.GetRadius();
        copy.SetCenterpt(copy.GetCenterPt() + offset);
        copy.SetRadius(radius);
        m_pLayer->AddCircle(copy);
        break;
    }
    case ZQ_KIND_PART: {
        CZqPartDatas copy = *static_cast<CZqPartDatas *>(element);
        copy.TransferCoordinate(offset);
        m_pLayer->AddPart(copy);
        break;
    }
    default:
        AfxReportFormB(QStringLiteral("some kinds of selected entities can't be moved"));
        break;
    }
}

void CZqEntityMoveTool::RepeatCopy()
{
    if (m_copyList.isEmpty() || IsCurrent() || !m_pLayer)
        return;
    ++m_nRepeat;
    // The sources stay the same for each press, so the offset has to grow with the count: the
    // second press passes 2, not 1.
    const CZqPoint offset = RepeatOffset(m_total, m_nRepeat);
    QHash<int, int> newIds;
    // The index advances only after a copy. Removing entry 1 of three moves entry 2 into its
    // place, and stepping on would skip it.
    for (int i = 0; i < m_copyList.GetSize();) {
        const QOELEMENTINFO info = m_copyList.at(i);
        if (IsMovableKind(info.kind) && m_pLayer->GetIndex(info) < 0) {
            m_copyList.removeAt(i);
            continue;
        }
        AddRepeatedElement(info, offset, newIds);
        ++i;
    }
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    // Taken before the loop adds fills, so a remembered index is tested against the fills that
    // were there at the start.
    const int count = regions.GetSize();
    for (int index : m_copiedRegions) {
        if (index < 0 || index >= count)
            continue;
        // Taken by value, since AddRegion changes the list it comes from.
        FillColorRegion copy = regions.at(index);
        for (auto it = newIds.cbegin(); it != newIds.cend(); ++it)
            copy.ChangeElementID(ZQ_KIND_CURVE, it.key(), it.value());
        ShiftRegion(copy, offset);
        m_pLayer->AddRegion(copy);
    }
    CommitEdit();
    Refresh();
}

void CZqEntityMoveTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == KeyControl) {
        // Each Ctrl key-down flips the flag, so it outlasts the key until the next flip or Reset.
        m_bTSquare = m_bTSquare ? 0 : 1;
    } else if (key == KeyEscape || key == KeyDelete) {
        // Moves already stored by a release stay; only the open drag is dropped.
        Reset();
        OpMode().current = -1;
    } else if (key == KeyRepeat) {
        RepeatCopy();
    }
}

void CZqEntityMoveTool::Cancel()
{
    // While another tool is current, its mode and the selection are left alone.
    if (!IsCurrent())
        return;
    Reset();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    OpMode().current = -1;
}

// Ends the move but keeps m_copyList, m_total, m_nRepeat and m_copiedRegions, because RepeatCopy
// runs only after the tool has stopped being current. Clearing them here would leave key D nothing
// to repeat.
void CZqEntityMoveTool::Reset()
{
    m_buffer.Clear();
    m_ptLast.Clear();
    m_bStarted = 0;
    m_bDragImage = 0;
    m_bCopied = 0;
    m_bCopyPending = 0;
    m_bTSquare = 0;
    m_WorkRefs.clear();
    m_WorkRefs2.clear();
    m_groups.clear();
    m_elements.clear();
    m_bMoved = 0;
}

ToolEntry CZqEntityMoveTool::PressEntry()
{
    return {.row = {10, "CZqEntityMoveView", "平移", ToolRow::PenFailed, 11005, ToolRow::CloseTextWindow},
            .currentCommand = 32901,
            .pictures = {{32901, "transform-move"}},
            .keys = {{32901, QKeySequence(Qt::CTRL | Qt::Key_M)}},
            .names = {{32901, "平移"}},
            .paneCommands = {{.command = 32901, .setsCurrent = true, .inputSetup = 13, .pressed = 1}}};
}
