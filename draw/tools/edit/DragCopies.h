// Copies of curves and circles that a drag shows, as the drag picture takes them: their box,
// their widest pen and their drawing (the curves, then the circles, each in order).
#pragma once

#include "DragPicture.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"

#include <QList>

// The lists are drawn and measured where they are when the picture asks, so they must outlive
// the answer.
DragPicture::Copies DragCopiesOf(QList<CZqCurve> &curves, QList<CZqCircle> &circles);
// The copies' weight towards drawing them through the picture: vertices, a circle as 64.
int DragCopiesVertices(const QList<CZqCurve> &curves, const QList<CZqCircle> &circles);
