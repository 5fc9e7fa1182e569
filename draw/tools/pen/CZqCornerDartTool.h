// The corner dart tool, which the construction tool holds as a member; its pane and dart
// geometry come with that tool. Until then it keeps the class and its operation mode, does
// nothing and never takes the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqCornerDartTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11138; }
};
