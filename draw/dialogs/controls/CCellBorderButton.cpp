#include "CCellBorderButton.h"

#include "ControlMessages.h"

#include <QMouseEvent>

void CCellBorderButton::OnMouseEnter()
{
    m_crUpperLeft = HoverLight;
    m_crLowerRight = HoverShadow;
}

void CCellBorderButton::OnMouseLeave()
{
    m_crUpperLeft = RestingBorder();
    m_crLowerRight = RestingBorder();
}

void CCellBorderButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
        return;
    }
    COwnerDrawButton::mousePressEvent(event);
}
