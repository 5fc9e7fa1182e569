/*
 * Keeps one picture and stretches it over the widget at each paint; setting another only schedules
 * the repaint.
 */
#include "PicturePreview.h"

#include <QPainter>

PicturePreview::PicturePreview(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(120, 90);
}

void PicturePreview::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PicturePreview::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}
