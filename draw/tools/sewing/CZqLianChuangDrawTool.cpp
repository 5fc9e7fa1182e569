/*
 * Turns button presses into a chain window and adds its curves on a right click. Button down sets
 * the anchor point and picks the handle held there, while button up takes length and width from
 * the drag as long as m_bSizing is set; once a size is accepted, further presses only place the
 * window. IsActive gates these steps by weighing the press count against the number of selected
 * elements. Draw and HandleRButtonDown build their curves from the same Window() and the same two
 * switches, so what is shown is what gets added.
 */
#include "CZqLianChuangDrawTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <QPainter>

#include <cmath>

CZqLianChuangDrawTool::CZqLianChuangDrawTool()
{
    Reset();
}

int CZqLianChuangDrawTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// Leaves m_bSizing alone, so a caller that wants the next drag to size a new window must set it
// itself.
void CZqLianChuangDrawTool::Reset()
{
    m_nClicks = m_nCtrlCount = m_nShiftCount = 0;
    m_bOutlineOff = m_bCutLinesOff = 0;
    m_nAnchor = 0;
    m_dLength = m_dWidth = 0.0;
    m_ptAnchor.Clear();
    m_ptPrevious.Clear();
}

int CZqLianChuangDrawTool::SelectionCount() const
{
    return m_pLayer ? m_pLayer->GetLInfoApt().GetSize() + m_pLayer->GetDragInfoApt().GetSize() : 0;
}

const QOELEMENTINFO *CZqLianChuangDrawTool::SelectedEntry() const
{
    if (!m_pLayer || SelectionCount() != 1)
        return nullptr;
    const RefList &picks = m_pLayer->GetLInfoApt();
    // The count is exactly one here, so an empty pick list means the single entry is in the drag
    // list.
    return picks.isEmpty() ? &m_pLayer->GetDragInfoApt().first() : &picks.first();
}

bool CZqLianChuangDrawTool::IsActive() const
{
    const int selected = SelectionCount();
    // With one element selected the first press counts as the pick, so the window starts at the
    // second; with nothing selected it starts at the first. Two or more selected elements keep the
    // tool inactive.
    return (m_nClicks >= 2 && selected == 1) || (m_nClicks >= 1 && selected == 0);
}

void CZqLianChuangDrawTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (static_cast<int>(key) == VK_SHIFT) {
        ++m_nShiftCount;
        // Odd counts switch the cut lines off and even counts switch them on again; Reset zeroes
        // the count, so both parts show at the start.
        m_bCutLinesOff = m_nShiftCount % 2;
    } else if (static_cast<int>(key) == VK_CONTROL) {
        ++m_nCtrlCount;
        m_bOutlineOff = m_nCtrlCount % 2;
    }
}

void CZqLianChuangDrawTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    ++m_nClicks;
    if (!IsActive())
        return;
    // Taken before m_ptAnchor moves: the handle search must test the press against the window the
    // user saw, not the one already shifted to the press.
    const ChainWindow shown = Window();
    m_ptPrevious = m_ptAnchor;
    m_ptAnchor = CZqPoint(point.x, point.y, 0.0);
    if (!m_ptPrevious.IsInfPt())
        m_nAnchor = ChainWindowAnchorNear(shown, m_ptAnchor, PixelToLayerLength(10.0), m_nAnchor);
}

void CZqLianChuangDrawTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    if (m_bSizing)
        m_dLength = m_ptAnchor.IsInfPt() ? 0.0 : std::fabs(point.x - m_ptAnchor.x);
    if (m_dLength > 0.0)
        SetOpMode(kOpMode);
    if (const QOELEMENTINFO *entry = SelectedEntry(); entry && m_nClicks >= 1) {
        // Only a curve has a perimeter to give.
        if (m_dLength <= 0.0) {
            if (CZqCurve *curve = GetCurve(entry->id, entry->kind, entry->sub))
                m_dLength = curve->GetPerimeter();
        }
        SetOpMode(kOpMode);
    }
    if (IsActive() && m_bSizing) {
        // With nothing selected, a drag from (10, 10) to (40, 15) gives length 30 and width 5 and
        // ends the sizing. A drag of 30 by 30, or one without height, is refused and starts over.
        const double width = std::fabs(point.y - m_ptAnchor.y);
        if (width > 0.0 && width != m_dLength) {
            m_dWidth = width;
            m_bSizing = 0;
        } else {
            Reset();
            if (m_pLayer)
                m_pLayer->OnClsState(0);
        }
    }
}

void CZqLianChuangDrawTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer || !IsActive())
        return;
    // A window without a size (no press yet, or the sizing drag still held) adds nothing.
    if (!(m_dLength > 0.0 && m_dWidth > 0.0) || m_bSizing) {
        Reset();
        m_pLayer->OnClsState(0);
        return;
    }
    // The curves are built before Reset, which zeroes the length, width and anchor they depend on.
    for (CZqCurve curve : ChainWindowCurves(Window(), m_dLength, m_dWidth, !m_bOutlineOff, !m_bCutLinesOff)) {
        curve.SetLineMode(kCutLineMode, 1);
        m_pLayer->AddCurve(curve);
    }
    CommitEdit();
    ResetOpMode();
    Reset();
    m_bSizing = 1;
    m_pLayer->OnClsState(0);
}

void CZqLianChuangDrawTool::Draw(QPainter *painter)
{
    if (!painter || !IsActive() || m_dLength == 0.0 || m_dWidth == 0.0 || m_ptAnchor.IsInfPt())
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    const ChainWindow window = Window();
    DrawCross(painter, window.handles[m_nAnchor], 0xF020A0, 0xFF00FF, 10.0);
    // The same 10 pixels that HandleLButtonDown passes to the handle search.
    const double radius = PixelToLayerLength(10.0);
    painter->setPen(QPen(QColor(0xFF, 0x00, 0xFF), 0));
    for (const CZqPoint &handle : window.handles)
        painter->drawEllipse(QPointF(handle.x, handle.y), radius, radius);
    for (int i : {1, 3, 4, 5, 7})
        DrawCross(painter, window.handles[i], 0x00FF00, 0xFFFF00, 1.6);
    painter->setPen(QPen(Qt::white, 0));
    for (CZqCurve &curve : ChainWindowCurves(window, m_dLength, m_dWidth, !m_bOutlineOff, !m_bCutLinesOff))
        curve.Draw(painter, 1.0, ZQRECT{});
    painter->restore();
}

ToolEntry CZqLianChuangDrawTool::PressEntry()
{
    return {.row = {41, "CZqLianChuangView", "链窗图", "linkwindow failed"},
            .currentCommand = 33177,
            .cells = {{.entry = -1, .label = "链窗图", .inputBar = 13, .commands = {32952}}},
            .paneCommands = {{.command = 33011, .inputSetup = 13}}};
}
