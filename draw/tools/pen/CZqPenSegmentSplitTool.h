// The segment split tool of the cross arrange tool; the free pen holds it without attaching
// it. Until then it keeps the class, its operation mode and the calls made to it, does nothing
// and never takes the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenSegmentSplitTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11144; }
};
