// The mapping that shows a layer's extent whole in a rectangle of a painter: centred, its
// proportions kept, with a margin of about one pixel, layer y downwards. The previews of
// open drawings, the colour-scheme preview and the thumbnails share it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

struct LayerFit
{
    // The layer was empty: a 1:1 mapping of nothing (window and viewport extents 1 x 1,
    // window origin 0, the viewport origin as it was).
    bool empty = true;
    QSize windowExt{1, 1};
    QPoint windowOrg;
    QSize viewportExt{1, 1};
    QPoint viewportOrg;

    // The layer's extent (left, top, right, bottom in layer units, all 0 for an empty layer)
    // into the target (left, top, right, bottom in pixels; right and bottom just outside).
    // A target less than 1 pixel wide or high scales as if it were 1 pixel.
    static LayerFit Of(const QRect &layerExtent, int left, int top, int right, int bottom);
    // The layer extent as the tool view gives it (GetLayerBoundsRect: corners as QRect's
    // top-left and bottom-right points).
    static bool IsEmptyExtent(const QRect &layerExtent);

    // Sets the painter's window and viewport to the mapping.
    void Apply(QPainter &painter) const;
    // A pixel rectangle of the painter's device in layer units under this mapping.
    QRectF ToLayer(const QRect &pixels) const;
};
