// The free pen's cross point tool; its gesture comes with that tool. Until then it keeps the
// class, its operation mode and the calls made to it, does nothing and never takes the current
// operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqCrossPointTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11126; }
};
