// The free pen's two-point constructions (arc, diameter circle, double compass, perpendicular,
// angle bisector, dividing points); their gestures come with that tool. Until then it keeps
// the class, its operation mode and the calls made to it, does nothing and never takes the
// current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenConstructTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11095; }

    void OnLButtonDown(unsigned, CZqPoint) {}
    void OnMouseMove(unsigned, CZqPoint) {}
    void OnRButtonDown(unsigned, CZqPoint) {}
};
