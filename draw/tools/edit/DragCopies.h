// Copies of curves and circles that a drag shows: drawn as they are (the curves, then the
// circles, each in order) or, from kDragPictureVertices vertices on (a circle counts as 64),
// through the drag's picture, which takes their box and widest pen.
#pragma once

#include "DragPicture.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"

#include <QList>

constexpr int kDragPictureVertices = 5000;

void DrawDragCopies(QPainter *painter, DragPicture &picture, QList<CZqCurve> &curves,
                    QList<CZqCircle> &circles);
// Makes the picture of copies that DrawDragCopies would draw through one, drawing nothing.
void PrepareDragCopies(QPainter *painter, DragPicture &picture, QList<CZqCurve> &curves,
                       QList<CZqCircle> &circles);
