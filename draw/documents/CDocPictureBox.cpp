#include "CDocPictureBox.h"

#include "guikit/ProgramPictures.h"

#include <QPainter>

QRectF FitPictureRect(const QSizeF &box, const QSizeF &picture)
{
    const double W = box.width(), H = box.height(), w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    if (H / h > W / w) {
        const double height = h * W / w;
        return {0, (H - height) / 2, W, height};
    }
    const double width = w * H / h;
    return {(W - width) / 2, 0, width, H};
}

CDocPictureBox::CDocPictureBox(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(92, 78);
}

void CDocPictureBox::Show(Shown shown, const QByteArray &stream, int bitmap)
{
    m_shown = shown;
    m_picture = stream.isEmpty() ? QImage() : QImage::fromData(stream);
    m_nBitmap = bitmap;
    update();
}

void CDocPictureBox::ShowFitted(const QByteArray &stream)
{
    Show(Shown::Fitted, stream, 0);
}

void CDocPictureBox::ShowStretched(const QByteArray &stream)
{
    Show(Shown::Stretched, stream, 0);
}

void CDocPictureBox::ShowBitmap(int number)
{
    Show(Shown::Bitmap, QByteArray(), number);
}

int CDocPictureBox::shownBitmap() const
{
    if (m_shown == Shown::Bitmap)
        return m_nBitmap;
    if (m_shown != Shown::Nothing && m_picture.isNull())
        return NoPictureBitmap;
    return 0;
}

void CDocPictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF box(rect());
    if (const int bitmap = shownBitmap()) {
        painter.drawImage(box, ProgramPictures::picture(ProgramPictures::Kind::Bitmap, bitmap, size()));
        return;
    }
    if (m_shown == Shown::Stretched) {
        painter.drawImage(box, m_picture);
    } else if (m_shown == Shown::Fitted) {
        painter.fillRect(box, QColor(100, 100, 100));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FitPictureRect(box.size(), m_picture.size()), m_picture);
    }
}
