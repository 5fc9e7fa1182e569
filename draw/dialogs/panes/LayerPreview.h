// A drawing's layer drawn small: its tool view's layer extent fitted into one rectangle of
// the painter (LayerFit) and the layer drawn by the kernel, clipped to the layer area of a
// second rectangle. An empty layer draws nothing.
#pragma once

#include "draw/dialogs/controls/OwnerDraw.h"

#include <QList>

class CQoBaseView;
class QPainter;

void DrawLayerPreview(QPainter &painter, CQoBaseView &view, const ItemRect &fitInto,
                      const ItemRect &drawArea);
// The same for each of a drawing's tool views.
void DrawLayerPreviews(QPainter &painter, const QList<CQoBaseView *> &views, const ItemRect &fitInto,
                       const ItemRect &drawArea);
