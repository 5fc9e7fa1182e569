#include "ElementPictureBox.h"

#include "draw/resources/records/ElementRoomRecords.h"

#include <QPainter>

namespace {

constexpr QRgb kBoxGrey = 0xFF969696;
constexpr QRgb kPlaceholderFrame = 0xFF256ED9;

} // namespace

void ElementPictureBox::ShowPlaceholder()
{
    m_picture = QImage();
    update();
}

void ElementPictureBox::ShowPicture(const QByteArray &bytes)
{
    m_picture = QImage::fromData(bytes);
    update();
}

void ElementPictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor::fromRgb(kPlaceholderFrame));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.fillRect(rect(), QColor::fromRgb(kBoxGrey));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ElementRoomRecords::FitInBox(size(), m_picture.size()), m_picture);
}
