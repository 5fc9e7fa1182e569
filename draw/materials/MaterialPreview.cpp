/*
 * The setter only stores the image and asks for a repaint; the choice between picture and
 * placeholder is made in the paint handler.
 */
#include "MaterialPreview.h"

#include "guikit/BitmapResource.h"

#include <QPainter>

MaterialPreview::MaterialPreview(int placeholderBitmap, QWidget *parent)
    : QFrame(parent), m_nPlaceholder(placeholderBitmap)
{
    setFrameShape(QFrame::StyledPanel);
}

void MaterialPreview::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void MaterialPreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // The placeholder is loaded again at each paint without a picture; if that is null too, the
    // base colour fills the area.
    const QImage shown = m_picture.isNull() ? LoadBitmapResource(m_nPlaceholder) : m_picture;
    if (shown.isNull())
        painter.fillRect(area, palette().color(QPalette::Base));
    else
        painter.drawImage(area, shown);
}
