// Mouse points: conversion, snapping (a pixel scan of the clean buffer, then the kernel's
// near search), the base handlers and the press timer of the free pen view.
#include "CQoBaseView.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

constexpr int kPressTimerId = 1;
constexpr int kPressTimerMs = 100;

int &SnapShown()
{
    static int shown = 0;
    return shown;
}

// True when a pixel of the clean buffer within radius of p differs from the background.
bool DrawnPixelNear(const QImage &clean, QPoint p, int radius, QRgb background)
{
    const QRect square = QRect(p.x() - radius, p.y() - radius, 2 * radius + 1, 2 * radius + 1) & clean.rect();
    for (int x = square.left(); x <= square.right(); ++x)
        for (int y = square.top(); y <= square.bottom(); ++y)
            if ((reinterpret_cast<const QRgb *>(clean.constScanLine(y))[x] & 0xFFFFFF) !=
                (background & 0xFFFFFF))
                return true;
    return false;
}

// True when the two marks draw alike: both absent, or at the same place in the same look.
bool SameMark(const CZqPoint &a, const CZqPoint &b)
{
    if (a.IsInfPt() || b.IsInfPt())
        return a.IsInfPt() && b.IsInfPt();
    return a.x == b.x && a.y == b.y && a.drawType == b.drawType && a.color == b.color &&
           a.drawSize == b.drawSize;
}

void CopySnapped(CZqPoint *pt, const CZqPoint &found)
{
    pt->x = found.x;
    pt->y = found.y;
    pt->z = 0.0;
    pt->drawType = found.drawType;
    pt->color = found.color;
    pt->drawSize = found.drawSize;
}

} // namespace

void CQoBaseView::ResetSnapPoints()
{
    m_SnapPoint = CZqPoint(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0);
    m_NearPoint = CZqPoint(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0);
}

int CQoBaseView::SnapPoint(CZqPoint *pt, int radius)
{
    if (!pt || !m_bBuffersReady)
        return 0;
    CZqPoint device = *pt;
    device.z = pt->z;
    LayerToDevice(device);
    const QPoint p(RoundHalfUp(device.x), RoundHalfUp(device.y));
    const QRgb background = ZqPaint::ToQColor(Host().BackgroundColor()).rgb();
    if (DrawnPixelNear(m_imgClean, p, radius, background) &&
        SnapToNearPoint(pt, radius * 1.5, m_dInputLength, m_strInput0)) {
        RefreshSnapMark();
        SnapShown() = 1;
        return 1;
    }
    ResetSnapPoints();
    if (m_pLayer)
        m_pLayer->ClearNearPtCurInfo();
    if (SnapShown()) {
        RefreshSnapMark();
        SnapShown() = 0;
    }
    return 0;
}

void CQoBaseView::RefreshSnapMark()
{
    if (m_nMessageDepth > 0)
        m_bSnapMarkPending = true;
    else
        RefreshView();
}

bool CQoBaseView::SnapMarksDrawn() const
{
    return SameMark(m_SnapPoint, m_drawnSnapPoint) && SameMark(m_NearPoint, m_drawnNearPoint);
}

int CQoBaseView::SnapToNearPoint(CZqPoint *pt, double radius, double length, const QString &text)
{
    DeviceToLayerLength(radius);
    m_SnapPoint = *pt;
    m_NearPoint = CZqPoint(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0);
    if (!m_bSnapEnabled)
        return 0;
    if (m_pLayer && m_pLayer->OnIsNearPt(m_SnapPoint, radius, m_NearPoint, length, text)) {
        CopySnapped(pt, m_SnapPoint);
        return 1;
    }
    if (m_RubberCurve.IsNearPt(m_SnapPoint, radius, 0, 0) ||
        m_RubberCurve.IsNearNodePt(m_SnapPoint, radius, length, 0, 0)) {
        CopySnapped(pt, m_SnapPoint);
        m_NearPoint = CZqPoint(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0);
        return 1;
    }
    m_SnapPoint = CZqPoint(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0);
    m_NearPoint = CZqPoint(ZqConst::kNoPoint, ZqConst::kNoPoint, ZqConst::kNoPoint);
    return 0;
}

void CQoBaseView::OnMouseMove(unsigned flags, QPoint point)
{
    CZqPoint pt = MakeClickPoint(point);
    DeviceToLayer(pt);
    SnapPoint(&pt, kSnapRadius);
    m_ptCursor.x = pt.x;
    m_ptCursor.y = pt.y;
    m_AidLineTool.OnMouseMove(flags, pt);
}

void CQoBaseView::OnLButtonDown(unsigned, QPoint point)
{
    CZqPoint pt = MakeClickPoint(point);
    DeviceToLayer(pt);
    SnapPoint(&pt, kSnapRadius);
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(true);
    m_bPressed = 1;
    m_ptPress = QCursor::pos();
    if (GetViewClassName() == QStringLiteral("CZqFreePenView") && m_bPressTimer)
        m_pressTimer.start(kPressTimerMs, this);
}

void CQoBaseView::OnLButtonUp(unsigned, QPoint)
{
    m_bPressed = 0;
    m_nPressTicks = 0;
    if (GetViewClassName() == QStringLiteral("CZqFreePenView"))
        m_pressTimer.stop();
}

void CQoBaseView::OnRButtonDown(unsigned flags, QPoint point)
{
    CZqPoint pt = MakeClickPoint(point);
    DeviceToLayer(pt);
    SnapPoint(&pt, kSnapRadius);
    m_AidLineTool.OnRButtonDown(flags, pt);
}

void CQoBaseView::OnMButtonDown(unsigned, QPoint)
{
    m_ViewRectTool.ZoomToFit();
    RefreshView();
}

bool CQoBaseView::OnMouseWheel(unsigned flags, short delta, QPoint point)
{
    CZqPoint pt = MakeClickPoint(point);
    DeviceToLayer(pt);
    m_ViewRectTool.OnMouseWheel(flags, delta, pt);
    RefreshView();
    return true;
}

void CQoBaseView::OnTimer(int timerId)
{
    if (timerId != kPressTimerId || !m_bPressed)
        return;
    if (QCursor::pos() != m_ptPress) {
        m_pressTimer.stop();
        m_bPressed = 0;
        m_nPressTicks = 0;
        return;
    }
    if (++m_nPressTicks <= 4)
        return;
    m_pressTimer.stop();
    m_nPressTicks = 0;
    m_bPressed = 0;
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    CZqPoint pt = MakeClickPoint(mapFromGlobal(QCursor::pos()));
    DeviceToLayer(pt);
    host.PanAt(GetViewClassName(), static_cast<int>(pt.x), static_cast<int>(pt.y));
}

void CQoBaseView::SetLongPressEnabled(int enabled)
{
    m_bPressTimer = enabled ? 1 : 0;
    if (!enabled)
        m_pressTimer.stop();
}

void CQoBaseView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_pressTimer.timerId())
        OnTimer(kPressTimerId);
    else
        QWidget::timerEvent(event);
}

void CQoBaseView::mousePressEvent(QMouseEvent *event)
{
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(flags, point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(flags, point);
    else if (event->button() == Qt::MiddleButton)
        OnMButtonDown(flags, point);
}

void CQoBaseView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
}

void CQoBaseView::mouseMoveEvent(QMouseEvent *event)
{
    OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
}

void CQoBaseView::wheelEvent(QWheelEvent *event)
{
    OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()),
                 static_cast<short>(event->angleDelta().y()), event->position().toPoint());
    event->accept();
}
