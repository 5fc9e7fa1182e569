/*
 * Works out where a picture lands by fitting it to a box around a point, decodes it on first use
 * and paints it turned about its centre.
 */
#include "ElementPlacement.h"

#include "FillColorRegion.h"

#include <QPainter>

#include <cmath>

namespace ElementPlacement {

QSizeF FitSize(const QSize &pixels, const QSize &box)
{
    const double w = pixels.width(), h = pixels.height();
    if (w <= 0.0 || h <= 0.0)
        return QSizeF();
    const double a = box.width(), b = box.height();
    // The tighter side decides, and small pictures are enlarged too: 200 x 100 in a 100 x 100 box
    // gives 100 x 50, and 10 x 10 in 100 x 50 gives 50 x 50.
    if (b / h <= a / w)
        return QSizeF(b * w / h, b);
    return QSizeF(a, a * h / w);
}

QRectF CentredBounds(const QSize &pixels, const QSize &box, const CZqPoint &centre)
{
    const QSizeF size = FitSize(pixels, box);
    if (size.isEmpty())
        return QRectF();
    return QRectF(centre.x - size.width() / 2.0, centre.y - size.height() / 2.0, size.width(), size.height());
}

const QImage *Decoded(DaoElementRegion &element)
{
    if (!element.aux.Get()) {
        const QImage picture = QImage::fromData(element.picture);
        // A failure is not cached, so the next call tries to decode again.
        if (picture.isNull())
            return nullptr;
        element.aux.Set(picture);
    }
    return element.aux.Get();
}

void DrawTurned(QPainter *painter, const QImage &picture, const QRectF &bounds, double angle)
{
    if (!painter || picture.isNull() || bounds.isEmpty())
        return;
    painter->save();
    const QPointF centre = bounds.center();
    // Applied in reverse: the centre goes to the origin, the picture turns there, then it moves
    // back.
    painter->translate(centre);
    painter->rotate(angle * 180.0 / M_PI);
    painter->translate(-centre);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(bounds, picture);
    painter->restore();
}

} // namespace ElementPlacement
