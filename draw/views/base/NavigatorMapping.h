// The mapping that fits a layer's extent into the navigator's picture: the client area less
// 2 pixels a side, the larger of the two scales, centred; 1:1 at (0, 0) for an empty layer.
#pragma once

#include "CViewMapping.h"

#include "kernel/CZqPoint.h"

CViewMapping NavigatorMapping(QSize client, const CZqPoint &layerMin, const CZqPoint &layerMax);
