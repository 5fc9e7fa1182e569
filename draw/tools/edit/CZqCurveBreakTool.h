// The curve break tool; the free pen hands it Ctrl; its gestures come with that tool. Until
// then it keeps the class, its operation mode and the calls made to it, does nothing and never
// takes the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqCurveBreakTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11116; }

    void HandleCtrlKey() {}
};
