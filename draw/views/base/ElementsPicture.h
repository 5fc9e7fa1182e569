// The drawing's elements (what the layer draws over its fills) on a transparent picture the
// size of the clean buffer, for the pixels drawn into it: while edits change only the fills,
// a render draws the fills afresh under this picture instead of drawing every element again.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QTransform>

#include <functional>

class ElementsPicture
{
public:
    // The picture holding the elements over strip for this size, mapping and background;
    // draw (given a painter clipped to strip, with the mapping and background set) draws them
    // when it does not hold them yet.
    const QImage &Over(const QRect &strip, QSize size, const QTransform &transform, const QColor &background,
                       const std::function<void(QPainter &)> &draw);
    // Forgets the picture: the elements may have changed.
    void Reset();
    // Strips drawn into the picture since it was made.
    int DrawnStrips() const { return m_nDrawn; }

private:
    QImage m_image;
    QTransform m_transform;
    QColor m_background;
    QRegion m_held;
    int m_nDrawn = 0;
};
