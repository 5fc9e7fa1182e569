// The zoom-in tool: a click zooms in by 1.2 about the point, a dragged window zooms to it.
#pragma once

#include "CZqZoomWindowTool.h"

class CZqFangDaTool : public CZqZoomWindowTool
{
public:
    CZqFangDaTool() : CZqZoomWindowTool(1) {}
    int GetOpMode() const override { return 11158; }
};
