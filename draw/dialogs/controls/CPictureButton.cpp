#include "CPictureButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include <QMouseEvent>
#include <QPainter>

CPictureButton::CPictureButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CPictureButton::SetPicture(const QByteArray &stream)
{
    m_image = DecodePicture(stream);
    update();
}

void CPictureButton::Clear()
{
    m_image = QImage();
    m_strGroupName.clear();
    m_strPartName.clear();
    m_strMaterialKey.clear();
    m_bHasContent = false;
    update();
}

void CPictureButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, isNotHovered() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xEE, 0xFF));
    const QRect inner = itemRect.adjusted(2, 2, -2, -2);
    if (!m_image.isNull())
        painter.drawImage(QRectF(inner), m_image);
    if (m_bSelected) {
        painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(itemRect.adjusted(1, 1, -1, -1));
    }
}

void CPictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ControlNotify(WM_PICTURE_CLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
