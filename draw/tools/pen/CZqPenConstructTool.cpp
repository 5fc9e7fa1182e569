/*
 * Keeps the state of the gesture and decides what each click, key and mouse move means for it. The
 * flags m_bStarted, m_bTwoPointMode, m_bSecondTaken and m_bExecuting are set in turn, and a click
 * is read according to the furthest one reached. The construction itself arrives indirectly: the
 * menu command goes to the main frame, and TakePendingMode later fetches the mode from the host,
 * both when painting and before building. Execute reads the input bar and builds, after which
 * FinishConstruction clears the state, commits and hides the bar.
 */
#include "CZqPenConstructTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CZqFreePenView.h"
#include "ConstructGeometry.h"
#include "KeyCodes.h"
#include "MenuPresenter.h"
#include "PenShared.h"

#include "draw/tools/edit/MoveGeometry.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqPointGeometry.h"

#include <QCursor>

namespace {

constexpr int VK_NUMPAD0_KEY = 96;
constexpr double kSamePointTolerance = 1.0;
constexpr const char *kTwoPointModeText = "两点模式：单击第二点选择构造，右键取消";
constexpr const char *kThirdPointText = "两点模式：单击第三点完成构造，右键取消";
constexpr const char *kBisectorNeedsInputText =
    "角平分线：等分数为 0 且没有角度，请输入等分数（1 为平分）或角度后再单击";

CZqPoint NoPoint()
{
    CZqPoint none;
    none.z = 0.0;
    return none;
}

// A click point: its x, y and style, z 0.
CZqPoint ClickPoint(const CZqPoint &point)
{
    CZqPoint p = point;
    p.z = 0.0;
    return p;
}

} // namespace

int CZqPenConstructTool::ModeOfCommand(int command)
{
    switch (command) {
    case kArcCommand:
        return Arc;
    case kCircleCommand:
        return DiameterCircle;
    case kCompassCommand:
        return DoubleCompass;
    case kPerpendicularCommand:
        return Perpendicular;
    case kBisectorCommand:
        return AngleDivision;
    case kDividingCommand:
        return DividingPoints;
    default:
        return NoConstruct;
    }
}

CZqPenConstructTool::CZqPenConstructTool()
{
    Reset();
}

CZqPenConstructTool::~CZqPenConstructTool()
{
    Reset();
}

// Clears the Shift and Ctrl toggles along with the gesture, so a caller that wants to keep them
// must save them first, as FinishConstruction does.
void CZqPenConstructTool::Reset()
{
    m_bStarted = m_bSecondTaken = m_bExecuting = m_bTwoPointMode = 0;
    m_nDivideMethod = 0;
    m_nMode = NoConstruct;
    m_ptFirst = m_ptSecond = m_ptCurrent = NoPoint();
    m_nCandidate = 0;
    m_bTSquare = m_bShiftToggle = 0;
}

void CZqPenConstructTool::TakePendingMode()
{
    CQoViewHost::PendingConstruct &pending = Host().PendingConstructMode();
    if (!pending.set)
        return;
    m_nMode = pending.mode;
    // A pick is used once. Left set, it would bring the old mode back after Reset had returned the
    // tool to NoConstruct.
    pending.set = 0;
}

void CZqPenConstructTool::OnLButtonDown(unsigned, CZqPoint point)
{
    // Once space has switched to two-point mode the first point is fixed, and later clicks no
    // longer move it.
    if (!m_bTwoPointMode)
        m_ptFirst = ClickPoint(point);
    if (!m_bStarted) {
        m_bStarted = 1;
        m_bSecondTaken = m_bExecuting = 0;
        m_nCandidate = 0;
        return;
    }
    if (!m_bSecondTaken) {
        if (!m_bTwoPointMode)
            return;
        // A second click within the tolerance of the first point cancels the gesture, since the
        // two points would give no direction to build on.
        if (Is2PtEqual(point, m_ptFirst, kSamePointTolerance)) {
            Reset();
            ResetOpMode();
            return;
        }
        TakeSecondPoint(point);
        return;
    }
    // A click that arrives while a construction is being built is ignored, so it cannot start a
    // second one.
    if (m_bExecuting)
        return;
    Execute(point);
}

void CZqPenConstructTool::TakeSecondPoint(const CZqPoint &point)
{
    m_ptSecond = ClickPoint(point);
    // With the T-square on, QoDZC adjusts the second point relative to the first. OnMouseMove does
    // the same, so the click lands where the preview line ended.
    if (m_bTSquare)
        m_ptSecond = ClickPoint(QoDZC(m_ptFirst, m_ptSecond, 1));
    // Gives the preview a valid third point until the mouse moves.
    m_ptCurrent = m_ptSecond;
    m_bSecondTaken = 1;
    if (m_pView)
        m_pView->SetLongPressEnabled(0);
    const int command = TrackLanguageMenu(kMenuNumber, 0, QCursor::pos(), m_pView);
    // The command goes to the main frame, which picks the construction and sets up the bar.
    if (command) {
        Host().RunFrameCommand(command);
        Host().ShowStatusHint(QString::fromUtf8(kThirdPointText));
    }
    Refresh();
}

void CZqPenConstructTool::Execute(const CZqPoint &point)
{
    // Needed although Draw does this too: the click may come before any repaint since the menu.
    TakePendingMode();
    // This test must come before m_bExecuting is set. Otherwise the early return would leave the
    // flag on and OnLButtonDown would ignore the new click.
    if (m_nMode == AngleDivision &&
        !ConstructGeometry::AngleDivisionAddsRays(static_cast<int>(GetInputText(1).toDouble()),
                                                  GetInputText(3).toDouble())) {
        // Nothing would be drawn: the gesture waits for a count or an angle and a new click.
        Host().ShowStatusHint(QString::fromUtf8(kBisectorNeedsInputText));
        Refresh();
        return;
    }
    m_bExecuting = 1;
    m_ptCurrent = ClickPoint(point);
    switch (m_nMode) {
    case Arc:
        BuildArc();
        break;
    case DiameterCircle:
        BuildDiameterCircle(GetInputValue(2));
        break;
    case DoubleCompass:
        BuildDoubleCompass(GetInputValue(1), GetInputValue(2));
        break;
    case Perpendicular:
        BuildPerpendicular();
        break;
    case AngleDivision:
        BuildAngleDivision();
        break;
    case DividingPoints: {
        const int parts = static_cast<int>(GetInputText(1).toDouble());
        // The curve division takes the typed count, the straight one twice that count: 3 typed
        // parts become 6.
        if (DividingMethod() == 0)
            DivideCurve(parts);
        else
            DivideSegment(2 * parts);
        break;
    }
    default:
        break;
    }
    FinishConstruction();
}

// Runs after the construction because it empties the input fields that Execute reads. The two
// toggles are carried across Reset, so Shift and Ctrl keep their setting for the next
// construction.
void CZqPenConstructTool::FinishConstruction()
{
    const int shift = m_bShiftToggle, tSquare = m_bTSquare;
    Reset();
    m_bShiftToggle = shift;
    m_bTSquare = tSquare;
    ResetOpMode();
    CommitEdit();
    ResetInputBarFields(Host(), {0, 1, 2, 3});
    EndInput();
    if (m_pView)
        m_pView->SetLongPressEnabled(1);
    Refresh();
}

void CZqPenConstructTool::EndInput()
{
    Host().HideInputBar();
    Host().ShowStatusHint(QString());
}

void CZqPenConstructTool::OnMouseMove(unsigned, CZqPoint point)
{
    m_ptCurrent = ClickPoint(point);
    // The T-square holds only while the second point is being chosen; afterwards the third point
    // follows the mouse freely.
    if (m_bTwoPointMode && !m_bSecondTaken && !m_bExecuting && m_bTSquare)
        m_ptCurrent = ClickPoint(QoDZC(m_ptFirst, m_ptCurrent, 1));
    if (IsCurrent())
        Refresh();
}

// Cancels at any stage without committing. The Shift toggle is cleared, but the Ctrl T-square
// survives.
void CZqPenConstructTool::OnRButtonDown(unsigned flags, CZqPoint point)
{
    if (!IsCurrent())
        return;
    m_ptFirst = m_ptSecond = m_ptCurrent = NoPoint();
    m_bStarted = m_bSecondTaken = m_bExecuting = m_bTwoPointMode = 0;
    m_bShiftToggle = 0;
    ResetOpMode();
    m_nMode = NoConstruct;
    EndInput();
    if (m_pView)
        m_pView->SetLongPressEnabled(1);
    CZqToolObject::OnRButtonDown(flags, point);
}

void CZqPenConstructTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    switch (static_cast<int>(key)) {
    case VK_SHIFT:
        m_bShiftToggle = !m_bShiftToggle;
        break;
    case VK_CONTROL:
        m_bTSquare = !m_bTSquare;
        break;
    case VK_ESCAPE:
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        break;
    case VK_SPACE:
        // Space does nothing before the first click, because two-point mode needs a first point to
        // hold on to.
        if (m_bStarted) {
            m_bTwoPointMode = 1;
            SetOpMode(kOpMode);
            ResetInputBarFields(Host(), {0, 1, 2, 3});
            Host().ShowStatusHint(QString::fromUtf8(kTwoPointModeText));
        }
        break;
    case VK_NUMPAD0_KEY:
        // Steps through the nearby parts and wraps round: with three of them the candidate goes 0,
        // 1, 2, 0. With fewer than two there is nothing to choose.
        if (m_nMode == DividingPoints && m_pLayer && m_pLayer->GetNearPartInfos().size() > 1)
            m_nCandidate = (m_nCandidate + 1) % m_pLayer->GetNearPartInfos().size();
        break;
    default:
        break;
    }
    Refresh();
}

// Reads the option anew each time, so the preview and the third click follow the setting in force
// at that moment.
int CZqPenConstructTool::DividingMethod()
{
    m_nDivideMethod = CZqFreePenView::QuickInputOption(Host());
    return m_nDivideMethod;
}
