/*
 * Mirrors the selected pieces and elements about a line, in place or, with Shift held, as copies.
 * A right click takes over the drag selection and sets m_bActive; before that, left presses do
 * nothing. The axis comes from two clicks or, while m_bLinePick is set, from a clicked curve, and
 * both ways lead to MirrorSelection. This has MirrorAll do the groups first, then the elements and
 * the fill regions. m_copyList carries the copies between these steps, and when it is empty the
 * originals are mirrored.
 */
#include "CZqEntityMirrorTool.h"

#include "KeyCodes.h"
#include "MirrorGeometry.h"
#include "MoveGeometry.h"
#include "SeamAllowanceRecords.h"

#include "draw/views/tools/CollectRegionsOnSelection.h"
#include "kernel/CQoGroup.h"
#include "kernel/CSameCpInfo.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

constexpr unsigned MirrorKeyTab = 9;
constexpr unsigned MirrorKeyControl = 17;
constexpr unsigned MirrorKeyEscape = 27;
constexpr unsigned MirrorKeyDelete = 46;
// Measured on the screen and converted at each click, so the reach of a pick doesn't depend on the
// zoom.
constexpr double LinePickPixels = 10.0;

bool HasPoint(const CZqPoint &pt)
{
    return !pt.IsInfPt();
}

bool Listed(const RefList &list, const QOELEMENTINFO &info)
{
    return std::any_of(list.begin(), list.end(),
                       [&info](const QOELEMENTINFO &entry) { return IsSameElement(entry, info); });
}

} // namespace

CZqEntityMirrorTool::CZqEntityMirrorTool()
{
    Reset();
}

CZqEntityMirrorTool::~CZqEntityMirrorTool()
{
    Reset();
}

int CZqEntityMirrorTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_copier.Attach(view);
    m_finder.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqEntityMirrorTool::Draw(QPainter *painter)
{
    if (!HasPoint(m_ptFirst) || !HasPoint(m_ptSecond))
        return;
    QPen pen(Qt::black, 1);
    // A cosmetic pen stays one pixel wide whatever the painter's scale.
    pen.setCosmetic(true);
    painter->save();
    painter->setPen(pen);
    painter->drawLine(QPointF(m_ptFirst.x, m_ptFirst.y), QPointF(m_ptSecond.x, m_ptSecond.y));
    painter->restore();
}

int CZqEntityMirrorTool::OnRButtonDown(unsigned, ZQPOINT)
{
    if (!m_pLayer || !m_pDragInfo)
        return 0;
    if (!m_bActive && TakeOverDragSelection()) {
        OpMode().current = kOpMode;
        m_bActive = 1;
    }
    return 1;
}

void CZqEntityMirrorTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    if (!m_bActive || !m_pLayer || !m_pDragInfo)
        return;
    const CZqPoint click(point.x, point.y, 0.0);
    if (m_bLinePick) {
        // The curve this click finds is the line, whatever the pick list held before.
        const double radius = PixelToLayerLength(LinePickPixels);
        const QOELEMENTINFO found = m_pLayer->PeekSelect(click, radius);
        if (!m_pLayer->OnLSelect(click, radius) || found.kind != ZQ_KIND_CURVE)
            return;
        CZqCurve *line = GetCurve(found.id, found.kind, found.sub);
        if (!line || line->GetPtSize() == 0)
            return;
        // Only the end points count, so a bent curve mirrors about its chord: (0, 0), (50, 30),
        // (100, 0) gives the axis y = 0.
        const CZqPoint a(line->GetPoint(0).x, line->GetPoint(0).y, 0.0);
        const CZqPoint b(line->GetPoint(line->GetPtSize() - 1).x, line->GetPoint(line->GetPtSize() - 1).y,
                         0.0);
        // Set just for this call, so that JoinCopiesToPiece can find the piece the line belongs
        // to. Two-click mirrors run without it.
        m_lineCurve = found;
        const bool mirrored = MirrorSelection(a, b, flags, m_WorkRefs2);
        m_lineCurve = QOELEMENTINFO();
        // A curve whose ends lie within 1.0 of each other gives no axis; the tool stays active for
        // another pick.
        if (!mirrored)
            return;
        Reset();
        CommitEdit();
        return;
    }
    // The first click sets both points to the same place, so this fails until a move has carried
    // m_ptSecond away. The second click uses m_ptSecond as the last move left it, not its own
    // position. If the points are still within 1.0, the click starts the axis anew.
    if (m_bFirstSet && HasPoint(m_ptFirst) && HasPoint(m_ptSecond) &&
        !Is2PtEqual(m_ptFirst, m_ptSecond, 1.0)) {
        MirrorSelection(m_ptFirst, m_ptSecond, flags, m_WorkRefs2);
        Reset();
        CommitEdit();
        return;
    }
    m_ptFirst = m_ptSecond = click;
    m_bFirstSet = 1;
}

void CZqEntityMirrorTool::OnMouseMove(unsigned, ZQPOINT point)
{
    m_ptSecond = QoDZC(m_ptFirst, CZqPoint(point.x, point.y, 0.0), m_bOption);
    if (HasPoint(m_ptSecond))
        Refresh();
}

void CZqEntityMirrorTool::OnLButtonUp(unsigned, ZQPOINT)
{
    // Only before activation: the releases that belong to the axis clicks must not change the
    // collected list.
    if (!m_bActive && m_pLayer && m_pDragInfo)
        ExpandGroupSelection(m_WorkRefs, *m_pDragInfo);
}

void CZqEntityMirrorTool::OnKeyDown(unsigned key, unsigned repeat, unsigned)
{
    if (key == MirrorKeyTab) {
        m_bLinePick = 1;
    } else if (key == MirrorKeyControl) {
        // A held Ctrl repeats its key-down; only the first press toggles.
        if (repeat <= 1)
            m_bOption = m_bOption ? 0 : 1;
    } else if (key == MirrorKeyEscape || key == MirrorKeyDelete) {
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        OpMode().current = -1;
        Reset();
        Refresh();
    }
}

int CZqEntityMirrorTool::PreTranslateMessage(WindowMessage *message)
{
    // Tab is taken together with Shift here, so a line can be picked while Shift asks for a copy.
    // The result is 1 for every message.
    if (message->message == WM_KEYDOWN && message->wParam == MirrorKeyTab &&
        (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier))
        m_bLinePick = 1;
    return 1;
}

void CZqEntityMirrorTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint)
{
    // For a key-up the flags argument carries the key code.
    if (message == ToolMessage::KeyUp)
        HandleKeyUp(flags, 1, 0);
}

void CZqEntityMirrorTool::HandleKeyUp(unsigned key, unsigned, unsigned)
{
    // Line picking lasts only as long as Tab is held, so the curve has to be clicked before the
    // release.
    if (key == MirrorKeyTab)
        m_bLinePick = 0;
}

bool CZqEntityMirrorTool::MirrorSelection(const CZqPoint &a, const CZqPoint &b, unsigned flags,
                                          RefList &elements)
{
    if (!m_pLayer || !m_pDragInfo || Is2PtEqual(a, b, 1.0))
        return false;
    // Entries left from an earlier run would be taken for this run's groups and copies.
    m_groups.clear();
    m_copyList.clear();
    const bool copy = flags & MK_SHIFT;
    if (copy) {
        // This strips the drag selection itself down to its groups; the loose elements reach the
        // copier through the other list.
        CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_GROUP, *m_pDragInfo);
        m_copier.CopyGroups(m_groups, m_copyList, *m_pDragInfo, elements, m_pLayer);
    }
    MirrorAll(a, b, elements);
    if (copy)
        JoinCopiesToPiece(elements);
    const RefList result = copy ? m_copyList : elements;
    m_pLayer->OnClsState(0);
    if (flags & MK_CONTROL) {
        // Cleared states first, so that the result stays selected.
        *m_pDragInfo = result;
        SetInfoState(*m_pDragInfo, 1);
        m_finder.Rescan(0.0);
    }
    OpMode().current = -1;
    Refresh();
    return true;
}

void CZqEntityMirrorTool::MirrorAll(const CZqPoint &a, const CZqPoint &b, RefList &elements)
{
    // Still empty when no copier has run. The whole selection can stand in, as MirrorGroups passes
    // over entries that aren't groups.
    if (m_groups.isEmpty())
        m_groups = *m_pDragInfo;
    MirrorGroups(a, b, m_groups);
    // This changes the caller's list: after a copy it names the copies, and JoinCopiesToPiece
    // relies on that.
    if (!m_copyList.isEmpty())
        elements = m_copyList;
    else
        CollectSpecialModeLines(elements);
    MirrorElements(a, b, elements, 1);
    QList<int> regions;
    CollectRegionsOnSelection(m_pLayer, regions, elements);
    ZqList<FillColorRegion> &fills = m_pLayer->GetFillRegionApt();
    bool mirrored = false;
    for (int index : regions) {
        if (index < 0 || index >= fills.GetSize() || fills.at(index).outlineRecords.isEmpty())
            continue;
        MirrorRegion(fills[index], a, b);
        mirrored = true;
    }
    // The regions were changed directly in the layer's list, so the layer is told once, after the
    // loop.
    if (mirrored)
        m_pLayer->MarkRegionsChanged();
    m_pLayer->SetRegionState(0);
}

// Copies join a piece only if the axis was a curve of some piece and they landed in a piece with
// the same mark. With a two-click axis nothing is joined.
void CZqEntityMirrorTool::JoinCopiesToPiece(const RefList &copies)
{
    if (m_lineCurve.kind != ZQ_KIND_CURVE)
        return;
    CQoGroup *target = m_CmdOpCp.GetGroupByElmInfo(m_lineCurve);
    if (!target)
        return;
    const int mark = target->GetSameCpMark();
    for (const QOELEMENTINFO &info : copies) {
        CZqBase *element = m_pLayer->GetElementByInfo(info);
        if (!element)
            continue;
        if (info.kind == ZQ_KIND_CURVE) {
            auto *curve = static_cast<CZqCurve *>(element);
            CQoGroup *piece = curve->GetDaKongState() ? FindGroupAtPoint(curve->m_measure.centre)
                                                      : FindGroupOfElement(curve);
            if (piece && piece->GetSameCpMark() == mark)
                m_finder.AssignInnerLine(piece, curve);
        } else if (info.kind == ZQ_KIND_CIRCLE && element->GetSameCpMark() < 0) {
            // The piece is looked up at the circle's mirrored centre. Circles and parts that
            // already carry a mark of 0 or more are passed over.
            CQoGroup *piece = FindGroupAtPoint(static_cast<CZqCircle *>(element)->GetCenterPt());
            if (piece && piece->GetSameCpMark() == mark)
                m_finder.AddCircleToCutPiece(piece, element);
        } else if (info.kind == ZQ_KIND_PART && element->GetSameCpMark() < 0) {
            CQoGroup *piece = FindGroupAtPoint(static_cast<CZqPartDatas *>(element)->GetBasePoint());
            if (piece && piece->GetSameCpMark() == mark)
                m_finder.AddPartToCutPiece(target, element);
        }
    }
}

void CZqEntityMirrorTool::MirrorGroups(const CZqPoint &a, const CZqPoint &b, const RefList &groups)
{
    for (const QOELEMENTINFO &info : groups) {
        if (info.kind != ZQ_KIND_GROUP)
            continue;
        CQoGroup *group = GetGroup(info.id, info.kind, info.sub);
        if (!group)
            continue;
        RefList members;
        GetGroupElements(members, info);
        // The piece's grain line gives its angle; without one the angle stays.
        const QOELEMENTINFO grainInfo = group->GetBwlInfo();
        AddGroupCutPieceInfo(members, info);
        // An element listed twice would be mirrored twice and end where it began: about x = 10,
        // (4, 7) goes to (16, 7) and back to (4, 7).
        RemoveDuplicateRefs(members);
        MirrorElements(a, b, members, 0);
        CZqCurve *grain = GetCurve(grainInfo.id, grainInfo.kind, grainInfo.sub);
        if (grain && grain->GetPtSize() > 1) {
            // Read after the mirroring, so it is the new direction: a line from (0, 0) to (100, 0)
            // mirrored about x = 0 now points to (-100, 0), which is 180 degrees. A result of 360
            // becomes 0.
            double angle = GetHorAngle(grain->GetPoint(0), grain->GetPoint(grain->GetPtSize() - 1), 0);
            if (angle >= 360.0)
                angle -= 360.0;
            if (CQoGroup *piece = m_CmdOpCp.GetCpGrp(grain->GetSameCpMark()))
                piece->SetAngle(angle);
        }
        // The reference point and the seam records aren't among the members, so they need their
        // own mirroring. The frame is updated last, when all of these have moved.
        CZqPoint ref = group->GetRefPoint();
        MirrorPoint(a, b, ref);
        group->SetRefPoint(ref);
        MirrorGroupRecords(info, a, b);
        UpdateGroupFrame(info);
    }
}

void CZqEntityMirrorTool::MirrorGroupRecords(const QOELEMENTINFO &info, const CZqPoint &a, const CZqPoint &b)
{
    MapPieceSeamRecords(*m_pLayer, m_CmdOpCp, GetGroup(info.id, info.kind, info.sub),
                        [&a, &b](CZqPoint &pt) { MirrorPoint(a, b, pt); });
}

void CZqEntityMirrorTool::MirrorElements(const CZqPoint &a, const CZqPoint &b, const RefList &list,
                                         int withNotches)
{
    for (const QOELEMENTINFO &info : list) {
        CZqBase *element = m_pLayer->GetElementByInfo(info);
        switch (info.kind) {
        case ZQ_KIND_CURVE: {
            auto *curve = static_cast<CZqCurve *>(element);
            if (!curve)
                break;
            MirrorCurveWithCentre(a, b, *curve);
            if (withNotches && !curve->m_notch.notchIds.isEmpty()) {
                RefList notches;
                m_pLayer->GetCurveDaoKou(notches, info, curve->GetSameCpMark());
                // Notches that are in the list get their own turn in the loop, and a second
                // mirroring here would undo it. The call below passes 0, so it goes only one level
                // deep.
                notches.removeIf([&list](const QOELEMENTINFO &notch) { return Listed(list, notch); });
                MirrorElements(a, b, notches, 0);
            }
            break;
        }
        case ZQ_KIND_TEXT:
        case ZQ_KIND_CIRCLE:
        case ZQ_KIND_PART:
            if (element)
                element->Symmetry(a, b);
            break;
        // Group references end up here too if the list holds any, with one message for each entry.
        default:
            AfxReportFormB(QStringLiteral("some kinds of selected entities can't be symmetrised"));
            break;
        }
    }
}

// The drag selection is left alone, so a result that Ctrl kept selected survives the Reset after a
// mirror. m_bOption goes back to 1, not 0.
void CZqEntityMirrorTool::Reset()
{
    m_bLinePick = 0;
    m_bActive = 0;
    m_bOption = 1;
    m_bFirstSet = 0;
    m_ptFirst.Clear();
    m_ptSecond.Clear();
    m_lineCurve = QOELEMENTINFO();
    m_WorkRefs.clear();
    m_WorkRefs2.clear();
    m_groups.clear();
    m_copyList.clear();
}

namespace {

// A mirror copy: a solid shape, the dashed axis and its outlined copy.
constexpr const char *MirrorSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 22 22">
<path d="M 9 4 L 9 18 L 2 18 Z" fill="#3daee9"/>
<path d="M 13 4 L 13 18 L 20 18 Z" fill="none" stroke="#3daee9" stroke-width="1.5"/>
<line x1="11" y1="1" x2="11" y2="21" stroke="#232629" stroke-width="1" stroke-dasharray="2 1.5"/>
</svg>)svg";

} // namespace

// The command number 32906 ties the current command, the picture, the name and the pane entry
// together, so a change has to reach all four.
ToolEntry CZqEntityMirrorTool::PressEntry()
{
    return {.row = {12, "CZqEntityMirrorView", "镜像", ToolRow::PenFailed, 11007, ToolRow::CloseTextWindow},
            .currentCommand = 32906,
            .pictures = {{32906, nullptr, MirrorSvg}},
            .names = {{32906, "镜像"}},
            .paneCommands = {{.command = 32906, .setsCurrent = true, .inputSetup = 13, .pressed = 4}}};
}
