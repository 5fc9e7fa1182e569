#include "CQoSelectPatternView.h"

#include "KeyCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>

void CQoSelectPatternView::OnInitialUpdate()
{
    CQoBaseView::OnInitialUpdate();
    m_SelectTool.Attach(this);
}

void CQoSelectPatternView::DrawToolOverlay(QPainter *painter)
{
    m_SelectTool.Draw(painter);
    CQoBaseView::DrawToolOverlay(painter);
}

CZqPoint CQoSelectPatternView::LayerPoint(QPoint device)
{
    CZqPoint pt = MakeClickPoint(device);
    DeviceToLayer(pt);
    SnapPoint(&pt, kSnapRadius);
    return pt;
}

void CQoSelectPatternView::mousePressEvent(QMouseEvent *event)
{
    const QPoint device = event->position().toPoint();
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) {
        m_SelectTool.SetDragPoints(flags, LayerPoint(device));
    } else if (event->button() == Qt::RightButton) {
        CZqPoint pt = MakeClickPoint(device);
        DeviceToLayer(pt);
        m_SelectTool.HandleRButtonDown(flags, pt);
    }
    CQoBaseView::mousePressEvent(event);
}

void CQoSelectPatternView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_SelectTool.OnLButtonUp(MouseFlags(event->buttons(), event->modifiers()),
                                 LayerPoint(event->position().toPoint()));
    CQoBaseView::mouseReleaseEvent(event);
}

void CQoSelectPatternView::mouseMoveEvent(QMouseEvent *event)
{
    m_SelectTool.OnMouseMove(MouseFlags(event->buttons(), event->modifiers()),
                             LayerPoint(event->position().toPoint()));
    CQoBaseView::mouseMoveEvent(event);
}

void CQoSelectPatternView::keyPressEvent(QKeyEvent *event)
{
    unsigned key = 0, repeat = 0, flags = 0;
    if (!KeyArguments(event, key, repeat, flags))
        return;
    OnKeyDown(key, repeat, flags);
    m_SelectTool.OnKeyDown(key, repeat, flags);
}
