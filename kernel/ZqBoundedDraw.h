// Drawing that keeps what reaches QPainter in the range its stroker handles. Shapes that lie
// near the device are drawn as they are; others are flattened and cut to the device (with a
// margin), so a dashed line through huge coordinates costs what its visible part costs.
// Segments that touch the kernel's "no point" or a non-finite value are not drawn.
#pragma once

#include <QPainterPath>
#include <QPolygonF>

class QPainter;

namespace ZqPaint {

void DrawPath(QPainter *painter, const QPainterPath &path);
// The polygon's lines, closed back to the first vertex when closed is set.
void DrawPolyline(QPainter *painter, const QPolygonF &polygon, bool closed = false);
void DrawEllipse(QPainter *painter, const QPointF &centre, double radius);

} // namespace ZqPaint
