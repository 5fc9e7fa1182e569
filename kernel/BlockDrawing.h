#pragma once

#include "FillColorRegion.h"

#include <functional>

class QPainter;

// A block's drawing at the scale: the painter scaled (its state restored afterwards), the
// regions' colour fills, then drawElements at scale 1 in the scaled painter. Nothing
// without a painter.
void DrawBlockAtScale(QPainter *painter, double scale, const ZqList<FillColorRegion> &regions,
                      const std::function<void()> &drawElements);
