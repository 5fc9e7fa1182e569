// The element room's pure steps: the nine handles of a picture's frame, the hit test in the
// turned frame, one resize or turn step of a handle drag, and the line tracing of a picture
// (Zhang-Suen thinning, chains of pixels, every third point thinned out). The element-room
// tool, its overlay and the tests call them.
#pragma once

#include "kernel/CZqPoint.h"

#include <QList>
#include <QPoint>
#include <QRectF>

#include <array>

namespace cv {
class Mat;
}

namespace ElementRoom {

// Handles in flag order: corners and edge middles clockwise from the top-left, then the turn
// handle 50 units above the top edge.
enum Handle
{
    TopLeft,
    TopMiddle,
    TopRight,
    MiddleRight,
    BottomRight,
    BottomMiddle,
    BottomLeft,
    MiddleLeft,
    Turn,
    HandleCount,
    NoHandle = -1
};

constexpr double kHandleSide = 6.0;
constexpr double kTurnHandleRise = 50.0;

// 6 x 6 squares at (int(edge x) - 3, int(edge y) - 3); the turn handle at
// (int(x + w/2) - 3, int(y) - 50).
std::array<QRectF, HandleCount> HandleRects(const QRectF &rect);
// The point turned by -angle about the centre of frame.
QPointF Unturned(const QPointF &point, const QRectF &frame, double angle);
// The point turned by -angle about the centre of frame lies in target (borders included).
bool HitTestRotated(const QPointF &point, const QRectF &target, const QRectF &frame, double angle);
// The first handle of frame (turned by angle) under the point, in flag order.
Handle HitTestHandles(const QPointF &point, const QRectF &frame, double angle);
// One drag step of a resize handle: the frame (x, y, w, h) as it was at the press, the resize
// rectangle of the previous step and the pointer already turned back into the frame's axes.
QRectF ResizeStep(Handle handle, const QRectF &frame, const QRectF &resize, const QPointF &pointer);
// The turn of a turn-handle drag from start to pointer about the frame's centre, radians,
// positive clockwise on screen.
double TurnStep(const QRectF &frame, const QPointF &start, const QPointF &pointer);

// Zhang-Suen thinning of a two-level (0/1) 8-bit picture, in place, for that many iterations.
void ThinImage(cv::Mat &image, int iterations);
// The chains of non-zero pixels, scanned row by row; each pixel joins one chain (x column,
// y row). The picture is cleared on the way.
QList<QList<QPoint>> TraceCurves(cv::Mat &image);
// The chain without its points at positions 1, 4, 7, ..., the last point always kept.
QList<QPoint> ThinOutPoints(const QList<QPoint> &chain);
// A chain longer than this is thinned out: (width / 100) * height / 100.
int ThinningLimit(int width, int height);

} // namespace ElementRoom
