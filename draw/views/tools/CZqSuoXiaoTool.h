// The zoom-out tool: a click zooms out by 0.8 about the point, a dragged window zooms to it.
#pragma once

#include "CZqZoomWindowTool.h"

class CZqSuoXiaoTool : public CZqZoomWindowTool
{
public:
    CZqSuoXiaoTool() : CZqZoomWindowTool(0) {}
    int GetOpMode() const override { return 11159; }
};
