/*
 * Keeps the elements in an image filled strip by strip on demand; a new size, mapping or
 * background starts it empty. Changed elements go unnoticed here, so the caller must call Reset.
 */
#include "ElementsPicture.h"

#include <QPainter>

const QImage &ElementsPicture::Over(const QRect &strip, QSize size, const QTransform &transform,
                                    const QColor &background, const std::function<void(QPainter &)> &draw)
{
    if (m_image.size() != size || m_transform != transform || m_background != background) {
        Reset();
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        m_transform = transform;
        m_background = background;
    }
    if (m_image.isNull() || QRegion(strip).subtracted(m_held).isEmpty())
        return m_image;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A strip held only in part is cleared and redrawn whole, so smoothed edges are not blended
    // over themselves.
    painter.fillRect(strip, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackground(background);
    // Clipped before the mapping is set, as strip is in device pixels.
    painter.setClipRect(strip);
    painter.setTransform(transform);
    draw(painter);
    m_held |= strip;
    ++m_nDrawn;
    return m_image;
}

void ElementsPicture::Reset()
{
    m_image = QImage();
    m_held = QRegion();
    m_nDrawn = 0;
}
