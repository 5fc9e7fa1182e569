/*
 * Copies a set of curves around a clicked centre. The right button fills m_sources and sets
 * m_bReady, without which a left click does nothing; the left click then runs the dialog, while
 * m_copies serves both as preview and as the result to add. Clear ends each run, so the next one
 * needs a new right click.
 */
#include "CZqHuaWeiTool.h"

#include "CCircularArrayDlg.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <QPainter>

CZqHuaWeiTool::CZqHuaWeiTool()
{
    Clear();
}

void CZqHuaWeiTool::Clear()
{
    m_nCount = 0;
    m_dAngle = 0.0;
    m_centre.Clear();
    m_bReady = false;
    m_sources.clear();
    m_copies.clear();
}

void CZqHuaWeiTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    // A new take-over replaces the sources, so a second right click makes no double copies.
    m_sources.clear();
    m_copies.clear();
    // Entries that are not curves are skipped. The sources are held by value, so the array no
    // longer depends on the selection.
    for (const QOELEMENTINFO &entry : *m_pDragInfo)
        if (const CZqCurve *curve = GetCurve(entry.id, entry.kind, entry.sub))
            m_sources.append(*curve);
    if (m_sources.isEmpty()) {
        Clear();
        m_pLayer->OnClsState(0);
        Refresh();
        return;
    }
    m_bReady = true;
}

void CZqHuaWeiTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_bReady || !m_pLayer)
        return;
    m_centre = CZqPoint(point.x, point.y, 0.0);
    // Count and angle are both 0 at this point, because the constructor and the end of each run
    // call Clear.
    RebuildCircularArray();
    Refresh();
    // AddCopies runs only when the dialog returns 1. It must come before Clear, which empties the
    // copies.
    const bool added = CCircularArrayDlg(this, GetView()).Run() == 1 && AddCopies();
    Clear();
    m_pLayer->OnClsState(0);
    if (added)
        CommitEdit();
    Refresh();
}

bool CZqHuaWeiTool::AddCopies()
{
    // Without copies the centre is not added either, so no lone sign point is left and no undo
    // step is stored.
    if (m_copies.isEmpty())
        return false;
    for (const CZqCurve &copy : m_copies)
        m_pLayer->AddCurve(copy);
    m_pLayer->AddYxPt(m_centre);
    return true;
}

void CZqHuaWeiTool::RebuildCircularArray()
{
    const CircularArrayPlan plan = PlanCircularArray(m_nCount, m_dAngle);
    // The planned angle is written back, so m_dAngle agrees with the copies on show.
    m_dAngle = plan.angle;
    m_copies = CircularArrayCopies(m_sources, plan, m_centre);
}

void CZqHuaWeiTool::Draw(QPainter *painter)
{
    if (!painter)
        return;
    for (CZqCurve &copy : m_copies)
        copy.Draw(painter, 1.0, ZQRECT{});
    // Between the right click and the left click the centre is still unset, so no cross is drawn.
    if (m_bReady && !m_centre.IsInfPt())
        DrawCross(painter, m_centre, 255, 255, 4.0);
}

ToolEntry CZqHuaWeiTool::PressEntry()
{
    return {.row = {17, "CZqHuaWeiView", "圆周阵列", ToolRow::PenFailed},
            .currentCommand = 33157,
            .cells = {{.entry = 31,
                       .row = 12,
                       .column = 1,
                       .textId = 61883,
                       .label = "圆周阵列",
                       .pictures = {804, 803, 805, 802, 806},
                       .inputBar = 13,
                       .commands = {32942, 33088, 33157}}},
            .names = {{33157, "圆周阵列", true}}};
}
