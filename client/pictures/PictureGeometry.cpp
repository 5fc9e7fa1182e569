/*
 * Turns window sizes, pointer positions and zoom steps into widths, edges and rectangles; the
 * functions keep no state, so a result depends on the arguments alone.
 */
#include "PictureGeometry.h"

namespace PictureGeometry {

int BottomBarSpacer(int formWidth, int current)
{
    if (formWidth > 670)
        return (formWidth - 690) / 2;
    if (formWidth < 332)
        return 0;
    return current;
}

Qt::Edges PinnedFrameEdges(const QSize &window, const QPoint &point)
{
    Qt::Edges edges;
    if (point.x() < PinnedFrame)
        edges |= Qt::LeftEdge;
    else if (point.x() >= window.width() - PinnedFrame)
        edges |= Qt::RightEdge;
    if (point.y() < PinnedFrame)
        edges |= Qt::TopEdge;
    else if (point.y() >= window.height() - PinnedFrame)
        edges |= Qt::BottomEdge;
    return edges;
}

MetafileZoom MetafileZoomed(int percent, int delta, const QSize &recordedClient, const QSize &minimum)
{
    const int zoomed = percent + delta;
    // The division by 100 comes first and drops the remainder: 767 x 405 at 120 percent gives 120
    // * 7 = 840 by 120 * 4 = 480.
    const QSize size(zoomed * (recordedClient.width() / 100), zoomed * (recordedClient.height() / 100));
    if (size.width() < minimum.width() || size.height() < minimum.height())
        return {percent, minimum};
    return {zoomed, size};
}

QRectF DraggedRect(const QPointF &from, const QPointF &to)
{
    return QRectF(from, to).normalized();
}

} // namespace PictureGeometry
