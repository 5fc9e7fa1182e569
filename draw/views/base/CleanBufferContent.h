// What a view's clean buffer holds: the layer's state and extent, the mapping's transform, the
// drawn area within the buffer and the background it was drawn with. A render whose only change
// is a pan by whole pixels scrolls the buffer and draws the uncovered strips alone, where that
// gives the very pixels of a full redraw: the raster engine starts a line it cuts at the
// buffer's edge from the cut, rounded, so a line that crosses the edge may come out a pixel
// apart after a pan; the drawing must lie inside the buffer before and after. While the user
// drags the view a scroll goes ahead all the same, and the buffer is then marked rough until
// the drag's end draws it afresh.
#pragma once

#include "CViewFingerprint.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QTransform>

#include <optional>

struct CleanBufferContent
{
    CViewFingerprint state;
    QTransform transform;
    QRect area;
    QRgb background = 0;
    // The layer's extent in layer units (empty for an empty layer) and the buffer's rectangle.
    QRectF drawing;
    QRect buffer;
    // False once a scroll may have left lines that cross the buffer's edge a pixel apart from
    // where a full redraw puts them.
    bool exact = true;

    struct Scroll
    {
        QPoint shift;
        // What the scroll leaves is the picture of a full redraw, pixel for pixel.
        bool exact = true;
    };
    // The whole-pixel shift that turns this content into wanted: the same layer state,
    // background, area and scale, a pan by whole pixels of less than the area. Exact with the
    // drawing inside the buffer before and after and this content exact; otherwise offered only
    // to a view being dragged (dragging). None otherwise (a fractional pan included).
    std::optional<Scroll> ScrollTo(const CleanBufferContent &wanted, bool dragging) const;
    // True when wanted is drawn at the same scale and place, in the same area, background and
    // buffer, whatever the layer's state.
    bool DrawnAlikeAs(const CleanBufferContent &wanted) const;
    // True when the buffer holds the layer in the state of now, whatever the mapping.
    bool HoldsLayerStateOf(const CViewFingerprint &now) const;
};
