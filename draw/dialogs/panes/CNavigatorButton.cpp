#include "CNavigatorButton.h"

#include "PaneHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/base/CQoBaseView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CNavigatorButton::CNavigatorButton(PaneHost &host, QWidget *parent) : CQoNavigatorWindow(parent), m_host(host)
{
    SetControlId(this, 1138);
}

std::optional<QPoint> CNavigatorButton::LayerPointAt(const QRect &e, QSize area, QPoint point)
{
    const int w = area.width() - 8, h = area.height() - 8;
    const bool emptyLayer = e.left() == 0 && e.top() == 0 && e.right() == 0 && e.bottom() == 0;
    if (emptyLayer || w <= 0 || h <= 0)
        return std::nullopt;
    const double x = std::trunc(e.left() + double(e.right() - e.left()) * point.x() / w + 0.5);
    const double y = std::trunc(e.top() + double(e.bottom() - e.top()) * point.y() / h + 0.5);
    return QPoint(int(x), int(y));
}

bool CNavigatorButton::CentreViewAt(QPoint point)
{
    CQoBaseView *view = m_host.ActiveToolView();
    if (!view)
        return false;
    const std::optional<QPoint> target = LayerPointAt(view->GetLayerBoundsRect(), size(), point);
    if (!target)
        return false;
    view->CenterOnPoint(target->x(), target->y());
    view->InvalidateRect();
    return true;
}

void CNavigatorButton::paintEvent(QPaintEvent *event)
{
    if (m_bFirstErase) {
        QPainter(this).fillRect(rect().adjusted(-3, -2, 3, 2), Qt::white);
        m_bFirstErase = false;
    }
    CQoNavigatorWindow::paintEvent(event);
    // The view's render thread presents the overview here, which repaints the area; only the
    // first paint asks the view for it.
    if (m_bFirstPaint)
        if (CQoBaseView *view = m_host.ActiveToolView())
            view->InvalidateRect();
    m_bFirstPaint = false;
}

void CNavigatorButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_ptStart = event->position().toPoint();
    m_bPressed = true;
}

void CNavigatorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_bPressed)
        return;
    m_bPressed = false;
    CentreViewAt(event->position().toPoint());
}

void CNavigatorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        CentreViewAt(event->position().toPoint());
}
