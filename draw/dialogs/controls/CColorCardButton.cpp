#include "CColorCardButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include "guikit/BitmapResource.h"
#include "guikit/ProgramPictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int FramePenWidth = 10;

} // namespace

CColorCardButton::CColorCardButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

QRect CColorCardButton::bandRect() const
{
    const ItemRect client = ItemRect::of(rect()).shrunk(2);
    return ItemRect{client.left, client.top, client.right, client.top + BandHeight}.toRect();
}

QRect CColorCardButton::pictureRect() const
{
    const ItemRect client = ItemRect::of(rect()).shrunk(2);
    return ItemRect{client.left, client.top + BandHeight, client.right, client.bottom}.toRect();
}

void CColorCardButton::resizeEvent(QResizeEvent *event)
{
    m_rcFrame = rect();
    COwnerDrawButton::resizeEvent(event);
}

void CColorCardButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, ColorOfRef(m_crBack));
    const QImage picture = m_strPicturePath.isEmpty() ? QImage() : QImage(m_strPicturePath);
    if (!picture.isNull()) {
        const ItemRect box = ItemRect::of(pictureRect()).shrunk(5);
        painter.drawImage(
            FitInside(picture.width(), picture.height(), box.left, box.top, box.right, box.bottom), picture);
    }
    painter.fillRect(bandRect(), ColorOfArgb(m_crBand));
    DrawTextAt(painter, PixelFont(QStringLiteral("Times New Roman"), 15), Qt::black, QPointF(22, 5),
               m_strCaption);
    const QImage mark = LoadPngResource(m_bMarked ? ProgramPictures::MarkOn : ProgramPictures::MarkOff);
    if (!mark.isNull())
        painter.drawImage(QPoint(5, 5), mark);
    if (!m_bNotHovered) {
        const ItemRect f = ItemRect::of(m_rcFrame);
        QPen pen(ColorOfArgb(m_crFrame), FramePenWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPoint(f.left, f.top), QPoint(f.right, f.top));
        painter.drawLine(QPoint(f.right, f.top), QPoint(f.right, f.bottom));
        painter.drawLine(QPoint(f.right, f.bottom), QPoint(f.left, f.bottom));
        painter.drawLine(QPoint(f.left, f.bottom), QPoint(f.left, f.top));
    }
}

void CColorCardButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bMarked = !m_bMarked;
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
    }
    COwnerDrawButton::mousePressEvent(event);
}
