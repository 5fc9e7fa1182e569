// The free pen's corner chamfer; its gesture comes with that tool. Until then it keeps the
// class, its operation mode and the calls made to it, does nothing and never takes the current
// operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenChamferTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11098; }

    void OnRButtonDown(unsigned, CZqPoint) {}
};
