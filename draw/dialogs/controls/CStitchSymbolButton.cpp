/*
 * Paints one symbol cell in layers: ground, picture, caption and, when m_bSelected is set, the
 * frame on top. A left press is reported to the parent by control number; the selected flag is not
 * changed here, so the owner sets it.
 */
#include "CStitchSymbolButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include "kernel/ZqFontMapping.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Margin = 3;

} // namespace

CStitchSymbolButton::CStitchSymbolButton(QWidget *parent, int controlId, const QString &caption, int bitmap,
                                         const QImage &picture)
    : COwnerDrawButton(parent, controlId), m_strCaption(caption), m_nBitmap(bitmap), m_picture(picture)
{
    setToolTip(caption);
}

void CStitchSymbolButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, isNotHovered() ? QColor(Qt::white) : QColor(0xDD, 0xEE, 0xFF));
    // The picture is centred vertically at its own size, without scaling. With a picture 20 pixels
    // wide the caption starts 3 + 20 + 3 = 26 pixels from the left edge.
    const QPoint corner(itemRect.left() + Margin,
                        itemRect.top() + (itemRect.height() - m_picture.height()) / 2);
    painter.drawImage(corner, m_picture);
    const QFont font = PixelFont(SystemFontFamily(QStringLiteral("Arial")), 12);
    const QFontMetrics metrics(font);
    DrawTextAt(painter, font, Qt::black,
               QPointF(corner.x() + m_picture.width() + Margin,
                       itemRect.top() + (itemRect.height() - metrics.height()) / 2),
               m_strCaption);
    if (m_bSelected) {
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 so that the 2-pixel pen, centred on the path, stays inside the cell.
        painter.drawRect(itemRect.adjusted(1, 1, -1, -1));
    }
}

void CStitchSymbolButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
