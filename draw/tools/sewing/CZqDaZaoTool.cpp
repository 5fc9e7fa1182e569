/*
 * Collects a two-point line from clicks and mouse moves, then converts it into a bartack curve on
 * the right button. The number of points in m_line together with m_bFixed is the state: no point,
 * a start, a start with a rubber end, or a fixed line. Clicks and moves share ConstrainBartackEnd,
 * so the fixed end obeys the same Ctrl mode as the rubber end. Build and a click after fixing both
 * go through Reset, back to the empty state.
 */
#include "CZqDaZaoTool.h"

#include "BartackGeometry.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"

#include <QPainter>

CZqDaZaoTool::CZqDaZaoTool()
{
    Reset();
}

int CZqDaZaoTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// The Ctrl count is cleared too, so each new line starts unconstrained in mode 0.
void CZqDaZaoTool::Reset()
{
    m_line.Clear();
    m_nCtrlCount = 0;
    m_ptRubber.Clear();
    m_bFixed = 0;
}

void CZqDaZaoTool::Draw(QPainter *painter)
{
    if (!painter || m_line.GetPtSize() != 2)
        return;
    // The aid style goes onto a copy, because Build makes the bartack from m_line itself.
    CZqCurve aid = m_line;
    aid.SetAssiState(1);
    aid.SetLineProptyState(2, Host().BaseColor(), 1.0, 2);
    aid.Draw(painter, 1.0, ZQRECT{});
    DrawLabelAt(painter, GetCurveCenterPoint(&m_line),
                CZqMeasure::lenunit(Host().LengthUnit(), 0, GetCurveLength(&m_line), 1));
}

void CZqDaZaoTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (static_cast<int>(key) != VK_CONTROL)
        return;
    // Only the count changes here; the line turns at the next move or click. Five presses give 5 %
    // 4 = 1, the same mode as one press.
    ++m_nCtrlCount;
    Refresh();
}

void CZqDaZaoTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    const CZqPoint click(point.x, point.y, 0.0);
    // The click that drops a fixed line is used up by that; the next one sets the new start.
    if (m_bFixed) {
        Reset();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        Refresh();
        return;
    }
    if (m_line.GetPtSize() == 0) {
        m_line.Add(click, 1);
        return;
    }
    // The second click fixes the line; a rubber end takes the click through the constraint.
    const CZqPoint end =
        m_line.GetPtSize() == 2 ? ConstrainBartackEnd(m_line.GetPoint(0), click, ConstraintMode()) : click;
    m_line.Add(end, 1);
    m_bFixed = 1;
}

void CZqDaZaoTool::HandleMouseMove(unsigned, CZqPoint point)
{
    m_ptRubber = CZqPoint(point.x, point.y, 0.0);
    // The flag 0 marks a provisional end that the next Add replaces, so the size stays at 2 while
    // the mouse moves.
    if (!m_bFixed && (m_line.GetPtSize() == 1 || m_line.GetPtSize() == 2))
        m_line.Add(ConstrainBartackEnd(m_line.GetPoint(0), m_ptRubber, ConstraintMode()), 0);
    Refresh();
}

void CZqDaZaoTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_bFixed)
        return;
    Build();
}

void CZqDaZaoTool::Build()
{
    m_line.Done();
    m_bartack = BuildBartack(m_line);
    // An empty bartack adds nothing and stores no undo step, but the tool still resets below.
    if (m_bartack.GetPtSize() > 0 && m_pLayer) {
        m_pLayer->AddCurve(m_bartack);
        CommitEdit();
    }
    Reset();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

ToolEntry CZqDaZaoTool::PressEntry()
{
    return {.row = {44, "CZqDaZaoView", "打枣", ToolRow::PenFailed},
            .currentCommand = 33144,
            .cells = {{.entry = 6,
                       .row = 6,
                       .column = 0,
                       .textId = 61897,
                       .label = "打枣标记",
                       .pictures = {739, 738, 740, 737, 741},
                       .inputBar = 13,
                       .commands = {32954, 33107, 33144}}},
            .names = {{33144, "打枣标记"}}};
}
