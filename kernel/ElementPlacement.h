// Where a library picture lands and how a placed one is drawn: the size that fits the default
// element box with the picture's aspect kept, centred on the click, and a picture painted over
// its bounds turned by its angle (radians) about their centre.
#pragma once

#include "CZqPoint.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

struct DaoElementRegion;
class QPainter;

namespace ElementPlacement {

// The largest size within box (width A, height B) with the picture's aspect: (B w/h, B) when
// B/h <= A/w, else (A, A h/w). Empty for a picture without pixels.
QSizeF FitSize(const QSize &pixels, const QSize &box);
// That size centred on the point; a null rectangle for a picture without pixels.
QRectF CentredBounds(const QSize &pixels, const QSize &box, const CZqPoint &centre);
// The element's decoded picture, kept in its cache; null when its bytes do not decode.
const QImage *Decoded(DaoElementRegion &element);
// The picture stretched over bounds, turned by angle (radians) about their centre.
void DrawTurned(QPainter *painter, const QImage &picture, const QRectF &bounds, double angle);

} // namespace ElementPlacement
