#include "CSchemePicButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include "guikit/BitmapResource.h"
#include "guikit/ProgramPictures.h"

#include <QMouseEvent>
#include <QPainter>

CSchemePicButton::CSchemePicButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CSchemePicButton::SetPicturePath(const QString &path)
{
    m_strPath = path;
    m_image = path.isEmpty() ? QImage() : QImage(path);
    update();
}

void CSchemePicButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, QColor(200, 200, 200));
    const QRect picture = itemRect.adjusted(Margin, CaptionHeight + Margin, -Margin, -Margin);
    if (!m_image.isNull() && picture.isValid())
        painter.drawImage(FitInside(m_image.width(), m_image.height(), picture.left(), picture.top(),
                                    picture.left() + picture.width(), picture.top() + picture.height()),
                          m_image);
    const QRect caption(itemRect.left(), itemRect.top(), itemRect.width(), CaptionHeight);
    painter.fillRect(caption, QColor::fromRgba(m_crCaption));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(caption, Qt::AlignCenter, m_strCaption);
    const QImage tick = LoadPngResource(m_bTicked ? ProgramPictures::MarkOn : ProgramPictures::MarkOff);
    if (!tick.isNull())
        painter.drawImage(QPoint(itemRect.left() + 5, itemRect.top() + 5), tick);
    if (!isNotHovered()) {
        painter.setPen(QPen(QColor::fromRgba(HoverOutline), 10));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(itemRect.adjusted(5, 5, -5, -5));
    }
}

void CSchemePicButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bTicked = !m_bTicked;
        update();
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
    }
    COwnerDrawButton::mousePressEvent(event);
}
