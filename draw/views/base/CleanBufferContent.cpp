#include "CleanBufferContent.h"

#include <cmath>

namespace {

// Pen ends, joins and marks reach this far beyond the drawing's extent, in pixels.
constexpr int kReach = 8;

// The state with the mapping left out: a pan changes the mapping alone.
CViewFingerprint LayerState(CViewFingerprint state)
{
    state.mapping = CViewMapping();
    return state;
}

bool IsWhole(double value)
{
    return std::isfinite(value) && value == std::round(value);
}

// True when no line of the drawing reaches the buffer's edge, where the raster engine cuts it.
bool Inside(const QRectF &drawing, const QTransform &transform, const QRect &buffer)
{
    if (drawing.isNull())
        return true;
    const QRectF device = transform.mapRect(drawing).adjusted(-kReach, -kReach, kReach, kReach);
    return QRectF(buffer).contains(device);
}

} // namespace

std::optional<CleanBufferContent::Scroll> CleanBufferContent::ScrollTo(const CleanBufferContent &wanted,
                                                                       bool dragging) const
{
    if (!HoldsLayerStateOf(wanted.state) || background != wanted.background || area != wanted.area ||
        area.isEmpty() || drawing != wanted.drawing || buffer != wanted.buffer)
        return std::nullopt;
    const bool exactScroll =
        exact && Inside(drawing, transform, buffer) && Inside(drawing, wanted.transform, buffer);
    if (!exactScroll && !dragging)
        return std::nullopt;
    const QTransform &a = transform, &b = wanted.transform;
    if (a.type() > QTransform::TxScale || b.type() > QTransform::TxScale || a.m11() != b.m11() ||
        a.m22() != b.m22())
        return std::nullopt;
    const double dx = b.dx() - a.dx(), dy = b.dy() - a.dy();
    if (!IsWhole(dx) || !IsWhole(dy) || std::abs(dx) >= area.width() || std::abs(dy) >= area.height())
        return std::nullopt;
    return Scroll{QPoint(static_cast<int>(dx), static_cast<int>(dy)), exactScroll};
}

bool CleanBufferContent::HoldsLayerStateOf(const CViewFingerprint &now) const
{
    return LayerState(state) == LayerState(now);
}

bool CleanBufferContent::DrawnAlikeAs(const CleanBufferContent &wanted) const
{
    return transform == wanted.transform && area == wanted.area && background == wanted.background &&
           buffer == wanted.buffer;
}
