/*
 * Fits each tool view's own extent into the same rectangle and lets the kernel draw its layer
 * there. Views are drawn in list order, later ones on top, and null entries are skipped.
 */
#include "LayerPreview.h"

#include "LayerFit.h"

#include "draw/views/base/CQoBaseView.h"
#include "kernel/CZqLayer.h"

#include <QPainter>

void DrawLayerPreview(QPainter &painter, CQoBaseView &view, const ItemRect &fitInto, const ItemRect &drawArea)
{
    CZqLayer *layer = view.GetLayer();
    const LayerFit fit =
        LayerFit::Of(view.GetLayerBoundsRect(), fitInto.left, fitInto.top, fitInto.right, fitInto.bottom);
    if (!layer || fit.empty)
        return;
    const QRectF area = fit.ToLayer(drawArea.toRect());
    // Apply replaces the painter's window and viewport; restoring them lets the next view and the
    // caller start from their own mapping.
    painter.save();
    fit.Apply(painter);
    layer->DaoDraw(&painter, 1.0,
                   ZQRECT{ZQPOINT{area.left(), area.top(), 0.0}, ZQPOINT{area.right(), area.bottom(), 0.0}});
    painter.restore();
}

void DrawLayerPreviews(QPainter &painter, const QList<CQoBaseView *> &views, const ItemRect &fitInto,
                       const ItemRect &drawArea)
{
    for (CQoBaseView *view : views)
        if (view)
            DrawLayerPreview(painter, *view, fitInto, drawArea);
}
