// The free pen's node and notch adjusting; its gestures come with that tool. Until then it
// keeps the class, its operation mode and the calls made to it, does nothing and never takes
// the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenAdjustTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11097; }

    void OnRButtonDown(unsigned, CZqPoint) {}
};
