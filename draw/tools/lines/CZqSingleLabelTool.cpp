/*
 * Clicks add fixed points to m_curve and mouse moves add its loose end, while m_nState tells which
 * point comes next. TakeLeader hands the finished curve over and empties it.
 */
#include "CZqSingleLabelTool.h"

#include "KeyCodes.h"
#include "LabelMarks.h"

void CZqSingleLabelTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (m_nState == 2)
        m_nState = -1;
    // What the last label left (its dialog cancelled, or its third point) goes first.
    if (m_nState == -1)
        m_curve.Clear();
    // A curve with three points is complete: this click only rewinds the state, and the next one
    // clears the curve and starts again.
    if (m_curve.GetPtSize() >= 3) {
        m_nState = -1;
        return;
    }
    ++m_nState;
    point.z = 0.0;
    if (m_nState == 0)
        m_ptFirst = point;
    else if (m_nState == 1)
        m_ptSecond = point;
    m_curve.Add(point, 1);
}

void CZqSingleLabelTool::HandleMouseMove(unsigned, CZqPoint point)
{
    // The shoulder keeps b's height: with b at (10,5) and the cursor at (30,9) it ends at (30,5).
    if (m_nState == 0)
        m_curve.Add(point, 0);
    else if (m_nState == 1)
        m_curve.Add(CZqPoint(point.x, m_ptSecond.y, point.z), 0);
    Refresh();
}

void CZqSingleLabelTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_ESCAPE))
        ResetMarks();
}

CZqCurve CZqSingleLabelTool::TakeLeader()
{
    CZqCurve leader = MakeMarkerCurve();
    // Adding every point as fixed also fixes the loose shoulder end.
    for (int i = 0; i < m_curve.GetPtSize(); ++i)
        leader.Add(m_curve.GetPoint(i), 1);
    leader.SetPenStyle(0);
    m_curve.Clear();
    m_curve.SetCurveStyle(1);
    return leader;
}

void CZqSingleLabelTool::Draw(QPainter *painter)
{
    CZqToolObject::Draw(painter);
    DrawMarks(painter, true);
}

ToolEntry CZqSingleLabelTool::PressEntry()
{
    return {.row = {25, "CZqSingleLabelView", "厂型标注", ToolRow::PenFailed},
            .currentCommand = 10,
            .pictures = {{32912, "gnumeric-object-label"}},
            .names = {{32912, "厂型标注"}},
            .paneCommands = {{.command = 32912, .setsCurrent = true, .inputSetup = 13, .pressed = 10}}};
}
