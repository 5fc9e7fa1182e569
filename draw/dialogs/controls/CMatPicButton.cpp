#include "CMatPicButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include <QMouseEvent>
#include <QPainter>

CMatPicButton::CMatPicButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CMatPicButton::SetPicture(const QByteArray &stream)
{
    m_picture = stream;
    m_image = DecodePicture(stream);
}

void CMatPicButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, palette().button());
    if (!m_image.isNull())
        painter.drawImage(FitInside(m_image.width(), m_image.height(), itemRect.left(), itemRect.top(),
                                    itemRect.right() + 1, itemRect.bottom() + 1),
                          m_image);
    if (m_bSelected) {
        painter.setPen(QPen(ColorOfRef(m_crFrame), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(itemRect.adjusted(1, 1, -2, -2));
    }
}

void CMatPicButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
    else if (event->button() == Qt::RightButton && isVisible())
        ControlNotify(WM_TILE_RCLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
