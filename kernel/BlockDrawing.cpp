#include "BlockDrawing.h"

#include <QPainter>

void DrawBlockAtScale(QPainter *painter, double scale, const ZqList<FillColorRegion> &regions,
                      const std::function<void()> &drawElements)
{
    if (!painter)
        return;
    if (scale != 1.0) {
        painter->save();
        painter->scale(scale, scale);
    }
    DrawRegionFills(painter, regions);
    drawElements();
    DrawMaterialMarks(painter, regions);
    if (scale != 1.0)
        painter->restore();
}
