// The dodge brush as pure functions: a stroke filled in between its points, its points
// mapped into the picture's pixels, the brush squares they cover and the lightening of those
// pixels. The dodge tool and the tests call them.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRectF>

#include <set>
#include <utility>

namespace Dodge {

// Brush sides the [ and ] keys step between.
constexpr int kMinBrush = 2;
constexpr int kMaxBrush = 50;
constexpr int kBrushStep = 2;
constexpr int kDefaultBrush = 15;
// Lightness added and saturation taken away once per pixel and stroke.
constexpr double kLightnessStep = 0.05;
constexpr double kSaturationStep = 0.05;

// (row, column) pairs, ordered by row, then column, each once.
using PixelSet = std::set<std::pair<int, int>>;

// Each pair of consecutive points filled in by Bresenham's line: max(|dx|, |dy|) points from
// the first, leaving out the second; the last point is not added.
QList<QPoint> DenseStroke(const QList<QPoint> &stroke);
// The pixel (column, row) of a layer point inside bounds (x1, y1, w, h) of a picture W x H:
// column = trunc(W * trunc(x - x1) / w), row likewise. An angle (radians, about the bounds'
// centre) turns the point back first, to whole units. False for bounds without width or height.
bool MapToPixel(const QPoint &point, const QRectF &bounds, double angle, const QSize &picture, QPoint &pixel);
// The brush square of side size around each pixel, clipped to the picture.
PixelSet BrushPixels(const QList<QPoint> &pixels, int size, const QSize &picture);
// Each pixel of the set lighter by kLightnessStep (at most 1) and less saturated by
// kSaturationStep (at least 0); alpha kept.
void LightenPixels(QImage &picture, const PixelSet &pixels);
// The brush after a [ (smaller) or ] (larger) key.
int SmallerBrush(int size);
int LargerBrush(int size);

} // namespace Dodge
