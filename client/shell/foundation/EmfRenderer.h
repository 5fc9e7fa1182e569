#pragma once

#include <QByteArray>
#include <QImage>

// Draws an enhanced metafile (EMF) on white: the records of lines, polylines, polygons,
// Bézier curves, rectangles and ellipses with their pens and solid brushes, under the
// window and viewport mapping. Other records are passed over. The picture takes the
// metafile's bounds, scaled down to fit limit x limit when larger. A stream that is no
// metafile or whose records do not hold together gives a null image.
QImage RenderEmf(const QByteArray &metafile, int limit);
