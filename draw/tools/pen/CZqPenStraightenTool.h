// The straighten tool of the inner line tool; the free pen holds it without attaching it.
// Until then it keeps the class, its operation mode and the calls made to it, does nothing and
// never takes the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenStraightenTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11143; }
};
