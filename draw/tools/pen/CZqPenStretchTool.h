// The free pen's stretch tool; its gesture comes with that tool. Until then it keeps the
// class, its operation mode and the calls made to it, does nothing and never takes the current
// operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenStretchTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return -1; }

    void HandleLButtonDown(unsigned, CZqPoint) {}
    void HandleLButtonUp(unsigned, CZqPoint) {}
    void HandleMouseMove(unsigned, CZqPoint) {}
    void HandleRButtonDown(unsigned, CZqPoint) {}
};
