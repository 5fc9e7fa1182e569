// The angle transfer tool; the free pen attaches it and passes it no event. Until then it
// keeps the class, its operation mode and the calls made to it, does nothing and never takes
// the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenAngleTransferTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11125; }
};
