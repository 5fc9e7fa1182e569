/*
 * Runs a two-click cycle on the state, curve and marks of the base class. The first click starts
 * the line and records the mark, TrackPoint stretches the line to the cursor, and the second click
 * empties it, gives up the operation mode and clears the layer's selection.
 */
#include "CZqLineLabelTool.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

void CZqLineLabelTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    point.z = 0.0;
    m_curve.Add(point, 1);
    // Wraps a finished cycle before the increment: clicks take the state from -1 to 0 to 1, and
    // the next one goes 1, -1, 0, which is a first click again.
    if (m_nState == 1)
        m_nState = -1;
    ++m_nState;
    if (m_nState == 0) {
        m_ptFirst = point;
        return;
    }
    m_curve.Clear();
    m_curve.SetPenStyle(2);
    Refresh();
    if (GetView())
        GetView()->update();
    SetOpMode(-1);
    if (CZqLayer *layer = GetLayer())
        layer->OnClsState(0);
}

void CZqLineLabelTool::TrackPoint(unsigned, const CZqPoint &point)
{
    // An empty curve ignores the cursor, so no line appears before the first click or after the
    // second.
    if (m_curve.GetPtSize() > 0)
        m_curve.Add(CZqPoint(point.x, point.y, 0.0), 0);
    Refresh();
}

void CZqLineLabelTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_CONTROL))
        m_curve.SetDZCState(m_curve.GetDZCState() ? 0 : 1);
}

void CZqLineLabelTool::Draw(QPainter *painter)
{
    CZqToolObject::Draw(painter);
    DrawMarks(painter, false);
}

ToolEntry CZqLineLabelTool::PressEntry()
{
    return {.row = {27, "CZqLineLabelView", "规格标注", ToolRow::PenFailed},
            .currentCommand = 33150,
            .cells = {{.entry = 9,
                       .row = 9,
                       .column = 0,
                       .textId = 61873,
                       .label = "规格标注",
                       .pictures = {769, 768, 770, 767, 771},
                       .inputBar = 13,
                       .commands = {33038, 33110, 33150}}},
            .names = {{33038, "规格标注"}, {33150, "规格标注", true}}};
}
