/*
 * Plain functions without state: the rectangle PictureRect gives is what KeepInside and
 * ToPicturePixels measure a selection against. HandlesOf builds the squares that HandleAt tests
 * through Hits, and DragHandle turns a handle into a new selection. DragHandle neither limits nor
 * normalises its result; KeepInside and HasArea are separate steps for the caller.
 */
#include "PictureClipGeometry.h"

#include <algorithm>
#include <cmath>

namespace PictureClip {

namespace {

constexpr float kEpsilon = 1.1920929e-7f;
constexpr double kMinimumZoom = 0.1;
constexpr double kMaximumZoom = 10.0;

// Truncates toward zero, so -0.5 becomes 0, not -1.
int Cut(double value)
{
    return static_cast<int>(value);
}

QRectF HandleAround(double x, double y)
{
    return {double(Cut(x) - 3), double(Cut(y) - 3), 6, 6};
}

} // namespace

QRectF PictureRect(const QSize &client, const QSize &picture)
{
    const int width = client.width();
    const int height = client.height();
    const int w = picture.width();
    const int h = picture.height();
    if (width <= 0 || height <= 0 || w <= 0 || h <= 0)
        return {};
    if (w < width && h < height)
        return {double((width - w) / 2), double((height - h) / 2), double(w), double(h)};
    // The side that overshoots more sets the scale: 1600 x 900 in 800 x 600 compares 1.5 with 2,
    // so the width is filled, the height becomes 900 * 800 / 1600 = 450 and the top 75.
    if (double(h) / height >= double(w) / width) {
        const int fitted = w * height / h;
        return {double((width - fitted) / 2), 0, double(fitted), double(height)};
    }
    const int fitted = h * width / w;
    return {0, double((height - fitted) / 2), double(width), double(fitted)};
}

// The order must follow the Handle enum, as HandleAt indexes the array by its values.
Handles HandlesOf(const QRectF &s)
{
    const double x = s.x();
    const double y = s.y();
    const double w = s.width();
    const double h = s.height();
    return {HandleAround(x, y),
            HandleAround(x + w / 2, y),
            HandleAround(x + w, y),
            HandleAround(x, y + h / 2),
            HandleAround(x + w, y + h / 2),
            HandleAround(x, y + h),
            HandleAround(x + w / 2, y + h),
            HandleAround(x + w, y + h)};
}

bool Hits(const QRectF &r, const QPointF &p)
{
    const int left = Cut(r.x());
    const int top = Cut(r.y());
    // Adds the width to the truncated left: x 10.6 with width 5.6 covers 10 up to, but not
    // including, 15.
    const int right = Cut(left + r.width());
    const int bottom = Cut(top + r.height());
    return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
}

std::optional<Handle> HandleAt(const Handles &handles, const QPointF &point)
{
    // On a small selection the squares overlap, and the first match here wins.
    for (const Handle handle :
         {TopLeft, TopMiddle, TopRight, RightMiddle, BottomRight, BottomMiddle, BottomLeft, LeftMiddle}) {
        if (Hits(handles[handle], point))
            return handle;
    }
    return std::nullopt;
}

// The size is worked out before x or y changes, which keeps the opposite side still: x 10, width
// 50 dragged left-side to 20 gives width 40, right still 60. Past the opposite side the size turns
// negative.
QRectF DragHandle(Handle handle, const QRectF &s, const QPointF &p)
{
    double x = s.x();
    double y = s.y();
    double w = s.width();
    double h = s.height();
    switch (handle) {
    case TopLeft:
        w = x + w - p.x();
        h = y + h - p.y();
        x = p.x();
        y = p.y();
        break;
    case TopMiddle:
        h = y + h - p.y();
        y = p.y();
        break;
    case TopRight:
        w = p.x() - x;
        h = y + h - p.y();
        y = p.y();
        break;
    case RightMiddle:
        w = p.x() - x;
        break;
    case BottomRight:
        w = p.x() - x;
        h = p.y() - y;
        break;
    case BottomMiddle:
        h = p.y() - y;
        break;
    case BottomLeft:
        w = x + w - p.x();
        h = p.y() - y;
        x = p.x();
        break;
    case LeftMiddle:
    default:
        w = x + w - p.x();
        x = p.x();
        break;
    }
    return {x, y, w, h};
}

QRectF KeepInside(const QRectF &s, const QRectF &r)
{
    double x = s.x();
    double y = s.y();
    const double w = s.width();
    const double h = s.height();
    if (x - 3 <= r.left())
        x = r.left() + 3;
    if (y - 3 <= r.top())
        y = r.top() + 3;
    // Runs after the left test, so this side wins when the selection is too wide for both gaps. In
    // a picture from 0 to 100, width 40 at x 70 moves to 55.
    if (x + w + 5 >= r.left() + r.width())
        x = r.left() + r.width() - 5 - w;
    if (y + h + 5 >= r.top() + r.height())
        y = r.top() + r.height() - 5 - h;
    return {x, y, w, h};
}

std::optional<QRectF> ToPicturePixels(const QRectF &s, const QRectF &r, const QSize &picture)
{
    if (r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    const double w = picture.width();
    const double h = picture.height();
    return QRectF((s.x() - r.x()) * w / r.width(), (s.y() - r.y()) * h / r.height(),
                  s.width() * w / r.width(), s.height() * h / r.height());
}

bool HasArea(const QRectF &s)
{
    return s.width() > kEpsilon && s.height() > kEpsilon;
}

double WheelZoom(double zoom, int delta)
{
    // A delta of 0 shrinks too, and one step in then out gives 1.1 * 0.9 = 0.99, not 1.
    return std::clamp(zoom * (delta > 0 ? 1.1 : 0.9), kMinimumZoom, kMaximumZoom);
}

} // namespace PictureClip
