// The curve pick of the wave-line view: a button release selects the element under it (6
// pixels) and gives the operation mode back.
#pragma once

#include "CZqToolObject.h"

class CZqCurvePickTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11101;

    int GetOpMode() const override { return kOpMode; }
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
};
