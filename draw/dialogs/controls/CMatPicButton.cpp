/*
 * Shows an encoded picture as a button face. SetPicture decodes it once, and each paint fits the
 * decoded image over a ground that changes with the hover state kept by the base class.
 */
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
    update();
}

void CMatPicButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, isNotHovered() ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xDD, 0xEE, 0xFF));
    const QRect inner = itemRect.adjusted(3, 3, -3, -3);
    if (!m_image.isNull())
        painter.drawImage(FitInside(m_image.width(), m_image.height(), inner.left(), inner.top(),
                                    inner.left() + inner.width(), inner.top() + inner.height()),
                          m_image);
    if (m_bSelected) {
        painter.setPen(QPen(ColorOfRef(m_crFrame), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The 2 pixel pen is centred on its path, so an inset of 1 keeps the frame inside the
        // button.
        painter.drawRect(itemRect.adjusted(1, 1, -1, -1));
    }
}

void CMatPicButton::mousePressEvent(QMouseEvent *event)
{
    // Sent on the press itself, before the base class handles the event.
    if (event->button() == Qt::LeftButton)
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
