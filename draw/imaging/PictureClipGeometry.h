// The arithmetic of the picture clip window: where the picture is drawn in the window, the
// eight handles of a selection, the integer hit test, handle drags, keeping a selection inside
// the picture and mapping it to picture pixels. Points are window pixels before the zoom.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <array>
#include <optional>

namespace PictureClip {

// Handles in drawing order.
enum Handle
{
    TopLeft,
    TopMiddle,
    TopRight,
    LeftMiddle,
    RightMiddle,
    BottomLeft,
    BottomMiddle,
    BottomRight,
    HandleCount
};

// What a press takes: a handle, or the selection to move it.
enum class Part
{
    None,
    Handle,
    Move
};

using Handles = std::array<QRectF, HandleCount>;

// Centred at natural size when smaller than the window both ways, else fitted to its width
// or height; empty for an empty window or picture.
QRectF PictureRect(const QSize &client, const QSize &picture);
// 6 x 6 squares 3 before the selection's corners and middles (coordinates truncated).
Handles HandlesOf(const QRectF &selection);
// The integer rectangle of the float one holds the point: left and top inclusive.
bool Hits(const QRectF &rectangle, const QPointF &point);
// The first handle holding the point, in the order top left, top middle, top right, right
// middle, bottom right, bottom middle, bottom left, left middle.
std::optional<Handle> HandleAt(const Handles &handles, const QPointF &point);
// The selection with that handle dragged to the point.
QRectF DragHandle(Handle handle, const QRectF &selection, const QPointF &point);
// The selection moved (not resized) back inside the picture rectangle.
QRectF KeepInside(const QRectF &selection, const QRectF &pictureRect);
// The selection in picture pixels; nothing for an empty picture rectangle.
std::optional<QRectF> ToPicturePixels(const QRectF &selection, const QRectF &pictureRect,
                                      const QSize &picture);
// A selection both of whose sides exceed the float epsilon.
bool HasArea(const QRectF &selection);
// The zoom after a wheel step, kept within 0.1..10.
double WheelZoom(double zoom, int delta);

} // namespace PictureClip
