// The free pen's curve join; its gesture comes with that tool (its press, release and move
// handlers do nothing, its right press is the base cancel). Until then it keeps the class, its
// operation mode and the calls made to it, does nothing and never takes the current operation
// mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenCurveJoinTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11111; }

    void HandleLButtonDown(unsigned, CZqPoint) {}
    void HandleLButtonUp(unsigned, CZqPoint) {}
    void HandleMouseMove(unsigned, CZqPoint) {}
    void HandleRButtonDown(unsigned flags, CZqPoint point) { CZqToolObject::OnRButtonDown(flags, point); }
};
