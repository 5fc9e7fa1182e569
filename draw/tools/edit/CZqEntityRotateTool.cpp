/*
 * Turns a picture of the selection while the user sweeps, and the drawing itself only at the end.
 * m_nClicks tells the centre click from the one that starts the sweep; mouse moves turn the buffer
 * by small steps, and the closing right press measures the whole angle again from the start point.
 * RotateSelection does the real work: pieces go through RotateGroup, single elements straight to
 * RotateElements, and the fills come last, found with the help of m_pieceMembers. Finish then
 * clears the state, so it has to follow the turn.
 */
#include "CZqEntityRotateTool.h"

#include "RotateGeometry.h"
#include "SeamAllowanceRecords.h"

#include "draw/views/tools/CollectRegionsOnSelection.h"
#include "draw/views/tools/RotateFillRegions.h"
#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned RotateKeyEscape = 27;
constexpr unsigned RotateKeyDelete = 46;
constexpr COLORREF CentreColour = 0x2FA0A;

} // namespace

CZqEntityRotateTool::CZqEntityRotateTool()
{
    Reset();
}

CZqEntityRotateTool::~CZqEntityRotateTool()
{
    Reset();
}

int CZqEntityRotateTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_filler.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqEntityRotateTool::Draw(QPainter *painter)
{
    // The picture of the copies is made while the selection is taken, not at the sweep's first
    // step.
    if (m_bActive && !m_bMoved)
        m_buffer.PreparePicture(painter);
    // The point is infinite until a centre has been clicked, and there is nothing to mark or turn
    // before that.
    if (m_ptCentre.IsInfPt())
        return;
    m_ptCentre.Draw(painter, 0.0);
    if (m_bMoved)
        m_buffer.Draw(painter);
}

void CZqEntityRotateTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_bActive || !m_pLayer || !m_pDragInfo)
        return;
    point.z = 0.0;
    ++m_nClicks;
    if (m_nClicks == 1) {
        m_ptCentre = point;
        m_bCentreSet = 1;
        m_ptCentre.SetDrawType(1, CentreColour, 3.0);
        // The typed angle is plain degrees in every length unit.
        const double typed = AfxAtoF(GetInputText(1));
        // Zero counts as no typed angle, and the tool then waits for the second click.
        if (std::fabs(typed) > 1e-16) {
            m_dAngle = typed;
            RotateSelection(m_ptCentre, m_dAngle, *m_pDragInfo, m_WorkRefs2);
            CommitEdit();
            Finish();
        }
    } else if (m_nClicks == 2) {
        m_ptStart = m_ptPrevious = m_ptCurrent = point;
        m_bRotating = 1;
    }
}

void CZqEntityRotateTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    if (!m_bActive)
        ExpandGroupSelection(m_WorkRefs, *m_pDragInfo);
    Refresh();
}

void CZqEntityRotateTool::HandleMouseMove(unsigned flags, CZqPoint point)
{
    if (!(flags & MK_LBUTTON) || !IsCurrent() || !m_bRotating)
        return;
    point.z = 0.0;
    m_ptCurrent = point;
    // During the sweep m_dAngle holds the last step only, because the buffer adds up its turns.
    // Going from 0 to 30 and on to 50 degrees passes 30 and then 20, while the closing right press
    // measures the full 50 from m_ptStart.
    m_dAngle = SweepDegrees(m_ptCentre, m_ptPrevious, m_ptCurrent);
    m_buffer.Rotate(m_ptCentre, m_dAngle);
    m_ptPrevious = m_ptCurrent;
    m_bMoved = 1;
    Refresh();
}

void CZqEntityRotateTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    if (!m_bActive) {
        // The takeover must come first, because CollectSelection reads the m_WorkRefs2 it fills.
        // If nothing is taken, the tool stays inactive and the next right press tries again.
        const bool taken = TakeOverDragSelection();
        m_filler.CollectSelection(m_buffer, *m_pDragInfo, m_WorkRefs2);
        if (taken) {
            OpMode().current = kOpMode;
            m_bActive = 1;
        }
        return;
    }
    OpMode().current = kOpMode;
    // A right press before the sweep has been started keeps the selection and any centre, and the
    // tool goes on waiting.
    if (!m_bRotating || m_nClicks < 2)
        return;
    // A press without a turn rotates nothing and stores no step.
    m_dAngle = m_bMoved ? SweepDegrees(m_ptCentre, m_ptStart, m_ptCurrent) : 0.0;
    if (std::fabs(m_dAngle) > 1e-9) {
        RotateSelection(m_ptCentre, m_dAngle, *m_pDragInfo, m_WorkRefs2);
        CommitEdit();
    }
    Finish();
}

void CZqEntityRotateTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != RotateKeyEscape && key != RotateKeyDelete)
        return;
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    OpMode().current = -1;
    Reset();
    Refresh();
}

// Expects m_pLayer to be set, which both callers check. It must come after RotateSelection, since
// Reset clears the centre and the element list passed there by reference.
void CZqEntityRotateTool::Finish()
{
    m_pLayer->OnClsState(0);
    OpMode().current = -1;
    Reset();
    Refresh();
}

void CZqEntityRotateTool::RotateSelection(const CZqPoint &centre, double degrees, const RefList &selection,
                                          const RefList &elements)
{
    if (!m_pLayer)
        return;
    // The list gathers members for one call only and is emptied again at the end.
    m_pieceMembers.clear();
    // Only whole pieces are turned from selection. Its other entries count below in the search for
    // fills, and they turn only if elements lists them.
    for (const QOELEMENTINFO &info : selection)
        if (info.kind == ZQ_KIND_GROUP)
            RotateGroup(info, centre, degrees);
    if (!elements.isEmpty()) {
        RotateElements(centre, degrees, elements, 1);
        CollectSpecialModeLines(elements);
    }
    // The fills on the selection and on the turned pieces' members turn with them.
    RefList resting = selection;
    resting.append(elements);
    resting.append(m_pieceMembers);
    QList<int> regions;
    // The search needs the members RotateGroup has gathered, so it runs after the pieces have been
    // turned. Each fill on the joined list is then turned by the same centre and angle.
    CollectRegionsOnSelection(m_pLayer, regions, resting);
    RotateFillRegions(m_pLayer, regions, centre, degrees);
    m_pieceMembers.clear();
    m_pLayer->SetRegionState(0);
}

void CZqEntityRotateTool::RotateGroup(const QOELEMENTINFO &info, const CZqPoint &centre, double degrees)
{
    RefList members;
    GetGroupElements(members, info);
    // With 0, notches are not looked up through their curves; only what the list names is turned.
    RotateElements(centre, degrees, members, 0);
    m_pieceMembers.append(members);
    if (CQoGroup *group = GetGroup(info.id, info.kind, info.sub)) {
        // The point is turned as a copy and has to be written back to the group.
        CZqPoint ref = group->GetRefPoint();
        ref.Rotate(centre, degrees);
        group->SetRefPoint(ref);
        group->SetAngle(TurnedPieceAngle(group->GetAngle(), degrees));
    }
    RefList pieceLists;
    AddGroupCutPieceInfo(pieceLists, info);
    RotateElements(centre, degrees, pieceLists, 0);
    m_pieceMembers.append(pieceLists);
    // Runs once the members and the piece lists stand in their new place, so the frame is brought
    // up to date from the turned outline.
    UpdateGroupFrame(info);
    RotateGroupSeamRecords(info, centre, degrees);
}

void CZqEntityRotateTool::RotateGroupSeamRecords(const QOELEMENTINFO &info, const CZqPoint &centre,
                                                 double degrees)
{
    // The records' points get the same turn as the outline, which keeps the two together.
    MapPieceSeamRecords(*m_pLayer, m_CmdOpCp, GetGroup(info.id, info.kind, info.sub),
                        [&centre, degrees](CZqPoint &pt) { pt.Rotate(centre, degrees); });
}

void CZqEntityRotateTool::RotateElements(const CZqPoint &centre, double degrees, const RefList &list,
                                         int withNotches)
{
    for (const QOELEMENTINFO &info : list) {
        CZqBase *element = m_pLayer->GetElementByInfo(info);
        switch (info.kind) {
        case ZQ_KIND_CURVE: {
            auto *curve = static_cast<CZqCurve *>(element);
            if (!curve)
                break;
            // The curve's own turn carries its stored centre (a punch hole's too).
            curve->Rotate(centre, degrees);
            if (withNotches && !curve->m_notch.notchIds.isEmpty()) {
                RefList notches;
                m_pLayer->GetCurveDaoKou(notches, info, curve->GetSameCpMark());
                // A notch that is itself in the list is turned by its own entry. Turning it
                // through its curve as well would give 60 degrees for a turn of 30. The loop runs
                // backwards so that a removal does not shift the entries still to be tested.
                for (int i = notches.GetSize() - 1; i >= 0; --i)
                    if (std::any_of(list.begin(), list.end(), [&notches, i](const QOELEMENTINFO &listed) {
                            return IsSameElement(listed, notches.at(i));
                        }))
                        notches.removeAt(i);
                // The 0 ends the recursion after this one level.
                RotateElements(centre, degrees, notches, 0);
            }
            break;
        }
        case ZQ_KIND_TEXT:
        case ZQ_KIND_CIRCLE:
        case ZQ_KIND_PART:
            if (element)
                element->Rotate(centre, degrees);
            break;
        default:
            // Whole pieces land here too if they are listed, because they have to go through
            // RotateGroup.
            AfxReportFormB(QStringLiteral("some kinds of selected entities can't be rotated"));
            break;
        }
    }
}

void CZqEntityRotateTool::Reset()
{
    m_ptCentre.Clear();
    m_ptPrevious.Clear();
    m_ptStart.Clear();
    m_ptCurrent.Clear();
    m_dAngle = 0.0;
    m_bActive = 0;
    m_bCentreSet = 0;
    m_bRotating = 0;
    m_bMoved = 0;
    m_nClicks = 0;
    m_WorkRefs.clear();
    m_WorkRefs2.clear();
    m_buffer.Clear();
}

ToolEntry CZqEntityRotateTool::PressEntry()
{
    return {.row = {13, "CZqEntityRotateView", "旋转", ToolRow::PenFailed, 11006, ToolRow::CloseTextWindow},
            .currentCommand = 32907,
            .pictures = {{32907, "transform-rotate"}},
            .names = {{32907, "旋转"}},
            .paneCommands = {{.command = 32907, .setsCurrent = true, .inputSetup = 13, .pressed = 5}}};
}
