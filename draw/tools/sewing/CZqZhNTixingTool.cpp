/*
 * Turns a mouse drag, or a plain click, into a half-trapezoid outline in the layer. Press and move
 * keep the two corners, from which the box edges, the size texts and the anchor are derived.
 * Release opens the dialog, converts its texts into layer units and builds m_outline from the
 * anchor and those sizes. Draw and Commit both work from m_outline, so what is added is what was
 * last shown. Reset follows either answer and readies the next pocket.
 */
#include "CZqZhNTixingTool.h"

#include "CHalfTrapezoidDlg.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

CZqZhNTixingTool::CZqZhNTixingTool()
{
    Reset();
}

int CZqZhNTixingTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_nUnit = Host().LengthUnit();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// The press point, the current point, the button flag and the unit are left alone here.
void CZqZhNTixingTool::Reset()
{
    m_dTop = m_dBottom = m_dHeight = m_dUpperRadius = m_dLowerRadius = 0.0;
    for (CZqCurve &edge : m_box)
        edge.Clear();
    m_outline = HalfTrapezoid();
    m_ptAnchor = CZqPoint();
    m_strWidth = QStringLiteral("0");
    m_strHeight = QStringLiteral("0");
}

// Both axes have to differ, compared exactly: a press at (10, 20) with the pointer at (50, 20)
// spans no box and counts as a click.
bool CZqZhNTixingTool::IsDragged() const
{
    return m_ptDown.x != m_ptCurrent.x && m_ptDown.y != m_ptCurrent.y;
}

void CZqZhNTixingTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    m_ptDown = CZqPoint(point.x, point.y, point.z);
    m_ptCurrent = m_ptDown;
    m_bButtonDown = 1;
    SetOpMode(kOpMode);
}

void CZqZhNTixingTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (m_bButtonDown != 1)
        return;
    m_ptCurrent = CZqPoint(point.x, point.y, point.z);
    if (IsDragged()) {
        m_strWidth = CZqMeasure::lenunit(m_nUnit, 0, std::fabs(m_ptCurrent.x - m_ptDown.x), 1);
        m_strHeight = CZqMeasure::lenunit(m_nUnit, 0, std::fabs(m_ptCurrent.y - m_ptDown.y), 1);
        PocketBoxEdges(m_ptDown, m_ptCurrent, m_box);
        // The anchor takes the larger x and the smaller y whichever way the drag ran: (10, 50) to
        // (40, 20) and the reverse both give (40, 20).
        m_ptAnchor = CZqPoint(std::max(m_ptDown.x, m_ptCurrent.x), std::min(m_ptDown.y, m_ptCurrent.y), 0.0);
    }
    Refresh();
}

void CZqZhNTixingTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    // Only a press in this tool starts a pocket.
    if (m_bButtonDown != 1)
        return;
    m_ptCurrent = CZqPoint(point.x, point.y, point.z);
    m_bButtonDown = 0;
    if (IsDragged())
        m_ptAnchor = CZqPoint(std::max(m_ptDown.x, m_ptCurrent.x), std::min(m_ptDown.y, m_ptCurrent.y), 0.0);
    else
        // Without a box the typed sizes place the pocket where the button went down.
        m_ptAnchor = CZqPoint(m_ptDown.x, m_ptDown.y, 0.0);
    {
        // The dialog's starting texts are converted and drawn before Run, so the outline is on
        // screen when the dialog opens. The inner block destroys the dialog before Reset zeroes
        // the sizes it writes to.
        CHalfTrapezoidDlg dialog(this, GetView());
        m_dTop = CZqMeasure::LenToPixel(m_nUnit, dialog.topText);
        m_dBottom = CZqMeasure::LenToPixel(m_nUnit, dialog.bottomText);
        m_dHeight = CZqMeasure::LenToPixel(m_nUnit, dialog.heightText);
        m_dUpperRadius = CZqMeasure::LenToPixel(m_nUnit, dialog.upperRadiusText);
        m_dLowerRadius = CZqMeasure::LenToPixel(m_nUnit, dialog.lowerRadiusText);
        UpdateOutline();
        Refresh();
        if (dialog.Run() == 1)
            Commit();
    }
    Reset();
    // The mode and the layer state are given back only while this tool is still the current one
    // after the dialog.
    if (IsCurrent()) {
        m_bButtonDown = 0;
        ResetOpMode();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        Refresh();
    }
}

void CZqZhNTixingTool::UpdateOutline()
{
    m_outline =
        HalfTrapezoidOutline(m_ptAnchor, m_dTop, m_dBottom, m_dHeight, m_dUpperRadius, m_dLowerRadius);
}

void CZqZhNTixingTool::Commit()
{
    // Sizes that fail the checks show no outline, so nothing is added.
    if (!m_pLayer || !m_outline.valid)
        return;
    // The four straight edges go in first, then whichever arcs the outline has; the single
    // CommitEdit after them makes one step of them all.
    for (const CZqCurve *edge :
         {&m_outline.topEdge, &m_outline.bottomEdge, &m_outline.side, &m_outline.axisEdge})
        m_pLayer->AddCurve(*edge);
    if (m_outline.upperArc)
        m_pLayer->AddCurve(m_outline.upperArcCurve);
    if (m_outline.lowerArc)
        m_pLayer->AddCurve(m_outline.lowerArcCurve);
    CommitEdit();
}

void CZqZhNTixingTool::Draw(QPainter *painter)
{
    // The current point starts at (0, 0), so before the first press the base class alone draws.
    if (m_ptCurrent.x == 0.0 || m_ptCurrent.y == 0.0) {
        CZqToolObject::Draw(painter);
        return;
    }
    if (!IsCurrent() || !painter)
        return;
    painter->save();
    // A pen of width 0 is cosmetic in Qt: one pixel wide at any zoom.
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(Qt::NoBrush);
    // The box disappears once the button is up; while the dialog is open the outline alone
    // remains.
    if (m_bButtonDown == 1 && IsDragged()) {
        for (CZqCurve &edge : m_box) {
            edge.Draw(painter, 1.0, ZQRECT{});
            DrawLabelAt(painter, edge.GetCenterPt(1),
                        CZqMeasure::lenunit(m_nUnit, 0, edge.GetPerimeter(), 1));
        }
    }
    if (m_outline.valid) {
        m_outline.topEdge.Draw(painter, 1.0, ZQRECT{});
        m_outline.bottomEdge.Draw(painter, 1.0, ZQRECT{});
        if (m_outline.upperArc)
            m_outline.upperArcCurve.Draw(painter, 1.0, ZQRECT{});
        if (m_outline.lowerArc)
            m_outline.lowerArcCurve.Draw(painter, 1.0, ZQRECT{});
        m_outline.side.Draw(painter, 1.0, ZQRECT{});
        m_outline.axisEdge.Draw(painter, 1.0, ZQRECT{});
    }
    painter->restore();
    CZqToolObject::Draw(painter);
}

ToolEntry CZqZhNTixingTool::PressEntry()
{
    return {.row = {36, "CZqZhNTixingView", "袋形设计", ToolRow::PenFailed},
            .currentCommand = 21,
            .cells = {{.entry = -1, .label = "袋形设计", .inputBar = 13, .commands = {32951}}},
            .paneCommands = {{.command = 33010, .inputSetup = 13}}};
}
