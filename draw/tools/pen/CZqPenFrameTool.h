// The free pen's repeat frame tool: Ctrl and a left press start a frame, the pointer drags its
// opposite corner and the next left press lays it. Until its gesture comes it keeps the
// class, its operation mode and the calls made to it, does nothing and never takes the
// current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqPenFrameTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11209; }
};
