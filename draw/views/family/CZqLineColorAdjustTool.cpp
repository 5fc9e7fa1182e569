#include "CZqLineColorAdjustTool.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"

int CZqLineColorAdjustTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqLineColorAdjustTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (static_cast<int>(key) == VK_ESCAPE)
        End();
}

void CZqLineColorAdjustTool::HandleMessage(ToolMessage message, unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    if (message == ToolMessage::LButtonDown)
        PickColor(point);
    else if (message == ToolMessage::RButtonDown && !m_pLayer->GetDragInfoApt().isEmpty())
        End();
}

COLORREF CZqLineColorAdjustTool::GetScreenColor(QPoint client) const
{
    if (!m_pView)
        return 0;
    const QImage picture = m_pView->CleanBuffer();
    if (!picture.rect().contains(client))
        return 0;
    const QRgb rgb = picture.pixel(client);
    return COLORREF(qRed(rgb)) | COLORREF(qGreen(rgb)) << 8 | COLORREF(qBlue(rgb)) << 16;
}

void CZqLineColorAdjustTool::PickColor(const CZqPoint &point)
{
    const RefList selection = m_pLayer->GetDragInfoApt();
    if (selection.isEmpty())
        return;
    CZqPoint device = point;
    LayerToDevice(&device);
    const COLORREF colour = GetScreenColor(QPoint(static_cast<int>(device.x), static_cast<int>(device.y)));
    for (const QOELEMENTINFO &info : selection) {
        if (info.kind == 1) {
            if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
                curve && curve->GetColor() != colour)
                curve->SetColor(colour);
        } else if (info.kind == 4) {
            if (CZqCircle *circle = GetCircle(info.id, info.kind, info.sub);
                circle && circle->GetColor() != colour)
                circle->SetColor(colour);
        }
    }
}

void CZqLineColorAdjustTool::End()
{
    m_pLayer->OnClsState(0);
    // No colour changed (the selection aside): no step.
    if (!m_pLayer->IsSnapshotCurrent())
        CommitEdit();
    OpMode().current = -1;
    Refresh();
}

ToolEntry CZqLineColorAdjustTool::PressEntry()
{
    return {.row = {55, "CZqLineColorAdjustView", "线色同步", "Create ZqLineColorAdjustView"},
            .paneCommands = {{.command = 33048}}};
}
