// The entity move tool; the free pen arms it so that a press on a selected element starts a
// move; the move comes with that tool. Until then it keeps the class, its operation mode and
// the calls made to it, does nothing and never takes the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqEntityMoveTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11121; }

    void OnLButtonDown(unsigned, CZqPoint) {}
    void OnLButtonUp(unsigned, CZqPoint) {}
    void OnMouseMove(unsigned, CZqPoint) {}
    void Cancel() {}

    // 1: a left press on a selected element starts a move at once.
    int m_bArmed = 0;
};
