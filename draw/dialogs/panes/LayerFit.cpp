/*
 * Computes a window-to-viewport mapping with one scale for both axes, taken from the tighter one.
 * Of builds it, Apply hands it to a painter, and ToLayer carries pixels back to layer units by the
 * same numbers.
 */
#include "LayerFit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int Trunc(double v)
{
    // Only NaN differs from itself. It and values beyond int are caught first, because casting
    // them is undefined.
    if (!(v == v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

} // namespace

bool LayerFit::IsEmptyExtent(const QRect &e)
{
    // All four must be 0: a level line from (0, 0) to (200, 0) has no height but is not empty.
    return e.left() == 0 && e.top() == 0 && e.right() == 0 && e.bottom() == 0;
}

LayerFit LayerFit::Of(const QRect &e, int left, int top, int right, int bottom)
{
    LayerFit fit;
    if (IsEmptyExtent(e))
        return fit;
    fit.empty = false;
    const int w = right - left, h = bottom - top;
    const double x1 = e.left(), y1 = e.top(), x2 = e.right(), y2 = e.bottom();
    const double sx = std::fabs(x1 - x2) / std::max(w, 1), sy = std::fabs(y1 - y2) / std::max(h, 1);
    // Layer units per pixel; the larger ratio makes both sides fit. For 200 x 100 into 104 x 54 it
    // is 200 / 104 = 1.923, not 100 / 54 = 1.852.
    const double s = sx > sy ? sx : sy;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    fit.windowExt = QSize(Trunc(w * s + 0.5), Trunc(h * s + 0.5));
    fit.windowOrg = QPoint(Trunc(cx - (s * (w + 2) + 1) / 2), Trunc(cy - (s * (h + 2) + 1) / 2));
    fit.viewportExt = w < 1 || h < 1 ? QSize(1, 1) : QSize(w, h);
    // A single point away from the origin gives scale 0 and so a window of 0 x 0, which could not
    // be mapped.
    if (fit.windowExt.width() < 1 || fit.windowExt.height() < 1)
        fit.windowExt = QSize(1, 1);
    fit.viewportOrg = QPoint(left, top);
    return fit;
}

void LayerFit::Apply(QPainter &painter) const
{
    const QPoint origin = empty ? painter.viewport().topLeft() : viewportOrg;
    painter.setWindow(QRect(windowOrg, windowExt));
    painter.setViewport(QRect(origin, viewportExt));
}

QRectF LayerFit::ToLayer(const QRect &pixels) const
{
    const double kx = double(windowExt.width()) / viewportExt.width();
    const double ky = double(windowExt.height()) / viewportExt.height();
    auto x = [&](double px) { return windowOrg.x() + (px - viewportOrg.x()) * kx; };
    auto y = [&](double py) { return windowOrg.y() + (py - viewportOrg.y()) * ky; };
    // Left plus width is the edge just outside; QRect's right() would lose the last pixel.
    return QRectF(QPointF(x(pixels.left()), y(pixels.top())),
                  QPointF(x(pixels.left() + pixels.width()), y(pixels.top() + pixels.height())));
}
