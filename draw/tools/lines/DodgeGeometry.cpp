/*
 * Carries a dodge stroke from layer points to changed pixels. The steps build on one another:
 * DenseStroke closes the gaps between mouse points, MapToPixel turns each point into a pixel,
 * BrushPixels widens the pixels into a set, and LightenPixels changes that set. Because the set
 * holds a pixel once, overlapping brush squares do not lighten it twice.
 */
#include "DodgeGeometry.h"

#include "draw/imaging/CHslColor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Dodge {

// From (0,0) to (3,1) this gives (0,0), (1,0), (2,1). Two equal points in a row add nothing, and a
// stroke of fewer than two points gives an empty list.
QList<QPoint> DenseStroke(const QList<QPoint> &stroke)
{
    QList<QPoint> dense;
    for (int i = 0; i + 1 < stroke.size(); ++i) {
        int x = stroke[i].x(), y = stroke[i].y();
        const int x2 = stroke[i + 1].x(), y2 = stroke[i + 1].y();
        const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
        const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
        int error = dx + dy;
        const int steps = std::max(dx, -dy);
        for (int k = 0; k < steps; ++k) {
            dense.append(QPoint(x, y));
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    return dense;
}

bool MapToPixel(const QPoint &point, const QRectF &bounds, double angle, const QSize &picture, QPoint &pixel)
{
    // Bounds without width or height map nothing (the division would be by zero).
    if (!(bounds.width() > 0.0) || !(bounds.height() > 0.0))
        return false;
    double x = point.x(), y = point.y();
    if (angle != 0.0) {
        const QPointF c = bounds.center();
        const double cosine = std::cos(-angle), sine = std::sin(-angle);
        const double rx = x - c.x(), ry = y - c.y();
        // Whole units again, so a turn by a half or quarter does not drop a pixel to rounding.
        x = std::round(c.x() + rx * cosine - ry * sine);
        y = std::round(c.y() + rx * sine + ry * cosine);
    }
    // The offset is cut to whole units before multiplying: 10.7 in bounds 50 wide on a picture 200
    // wide gives 200 * 10 / 50 = 40. A point outside the bounds still returns true with a pixel
    // outside the picture, which BrushPixels then clips.
    const long long column =
        static_cast<long long>(picture.width()) * static_cast<long long>(x - bounds.left());
    const long long row = static_cast<long long>(picture.height()) * static_cast<long long>(y - bounds.top());
    pixel = QPoint(int(column / bounds.width()), int(row / bounds.height()));
    return true;
}

PixelSet BrushPixels(const QList<QPoint> &pixels, int size, const QSize &picture)
{
    PixelSet set;
    // Size 15 reaches 7 pixels to both sides; an even size leans up and left, so size 2 covers p -
    // 1 and p.
    const int half = size / 2;
    for (const QPoint &p : pixels)
        for (int row = p.y() - half; row < p.y() - half + size; ++row)
            for (int column = p.x() - half; column < p.x() - half + size; ++column)
                if (column >= 0 && column < picture.width() && row >= 0 && row < picture.height())
                    set.insert({row, column});
    return set;
}

void LightenPixels(QImage &picture, const PixelSet &pixels)
{
    // The conversion gives the picture direct pixels with an alpha channel, which the qRgba values
    // written below need.
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (const auto &[row, column] : pixels) {
        const QRgb old = picture.pixel(column, row);
        CHslColor colour(uint32_t(qRed(old)) | uint32_t(qGreen(old)) << 8 | uint32_t(qBlue(old)) << 16);
        const float lightness = colour.GetLightness(), saturation = colour.GetSaturation();
        colour.SetLightness(float(std::min(1.0, lightness + kLightnessStep)));
        colour.SetSaturation(float(std::max(0.0, saturation - kSaturationStep)));
        picture.setPixel(
            column, row,
            qRgba(int(colour.GetRed()), int(colour.GetGreen()), int(colour.GetBlue()), qAlpha(old)));
    }
}

// The limits also catch odd sizes: from 3 the next step is 2, not 1, and LargerBrush goes from 49
// to 50.
int SmallerBrush(int size)
{
    return std::max(kMinBrush, size - kBrushStep);
}

int LargerBrush(int size)
{
    return std::min(kMaxBrush, size + kBrushStep);
}

} // namespace Dodge
