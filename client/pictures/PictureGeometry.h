#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <Qt>

// The picture viewer's sizes and places as plain functions, shared by its commands and
// their tests.
namespace PictureGeometry {

// One step of the zoom commands.
constexpr double ZoomStep = 1.2;
// The sizing frame of the pinned window.
constexpr int PinnedFrame = 10;
// The pinned window.
constexpr QSize PinnedSize{250, 280};
constexpr QPoint PinnedPlace{0, 90};
// The longer side of a saved thumbnail.
constexpr int ThumbnailLimit = 128;

// The spacer in front of the bottom bar's buttons for a window of that width: centred
// above 670 pixels, none below 332, otherwise as it stands.
int BottomBarSpacer(int formWidth, int current);

// The edges a press at point of a pinned window of that size resizes: the corners take
// 10 x 10 pixels, the edges the 10 pixels between them; none inside.
Qt::Edges PinnedFrameEdges(const QSize &window, const QPoint &point);

// The metafile page's zoom and picture size after a step of delta percent (0 sizes it
// at percent): percent of the recorded client size in steps of its hundredth; when either
// side falls below the minimum, both take the minimum and the step is taken back.
struct MetafileZoom
{
    int percent = 100;
    QSize size;
};
MetafileZoom MetafileZoomed(int percent, int delta, const QSize &recordedClient, const QSize &minimum);

// The rectangle dragged from one point to the other, whichever way.
QRectF DraggedRect(const QPointF &from, const QPointF &to);

} // namespace PictureGeometry
