/*
 * Turns the paint and pointer events of a button into calls of the drawing and hover hooks. The
 * first move flips the hover flag, runs the enter hook and asks for a repaint; leaving does the
 * same in reverse, so DrawItem finds the flag and the hook's changes in place.
 */
#include "COwnerDrawButton.h"

#include "ControlId.h"
#include "OwnerDraw.h"

#include <QMouseEvent>
#include <QPainter>

COwnerDrawButton::COwnerDrawButton(QWidget *parent, int controlId) : QAbstractButton(parent)
{
    // Without tracking, moves arrive only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    if (controlId != 0)
        SetDlgCtrlID(controlId);
}

int COwnerDrawButton::GetDlgCtrlID() const
{
    return ControlNumber(this);
}

void COwnerDrawButton::SetDlgCtrlID(int controlId)
{
    SetControlId(this, controlId);
}

void COwnerDrawButton::ControlNotify(int message, qint64 wParam, qint64 lParam)
{
    SendControlNotify(this, message, wParam, lParam);
    emit notified(message, wParam, lParam);
}

void COwnerDrawButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawItem(painter, rect());
}

void COwnerDrawButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bNotHovered) {
        m_bNotHovered = false;
        OnMouseEnter();
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void COwnerDrawButton::leaveEvent(QEvent *event)
{
    if (!m_bNotHovered) {
        m_bNotHovered = true;
        OnMouseLeave();
        update();
    }
    QAbstractButton::leaveEvent(event);
}
