#include "CFlatPicButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr COLORREF FlatGround = 0xF1EEE9;
constexpr COLORREF HoverFrame = 0xA0A0A0;
constexpr COLORREF PressedFrame = 0x606060;

} // namespace

CFlatPicButton::CFlatPicButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CFlatPicButton::SetPicture(const QByteArray &stream)
{
    m_picture = stream;
    m_image = DecodePicture(stream);
    update();
}

void CFlatPicButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, ColorOfRef(FlatGround));
    if ((m_nDrawMode == 1 || m_nDrawMode == 10) && !m_image.isNull())
        painter.drawImage(FitInside(m_image.width(), m_image.height(), itemRect.left(), itemRect.top(),
                                    itemRect.right() + 1, itemRect.bottom() + 1),
                          m_image);
    if (isDown() || !isNotHovered()) {
        painter.setPen(ColorOfRef(isDown() ? PressedFrame : HoverFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(itemRect.adjusted(0, 0, -1, -1));
    }
}

void CFlatPicButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && isVisible())
        ControlNotify(WM_TILE_RCLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
