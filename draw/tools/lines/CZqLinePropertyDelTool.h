// The line property reset: a right click gives the selected curves their plain line back
// (white, solid, width 1, no states, not user-set) with the colour and mode of their kind of
// inner line; one undo step.
#pragma once

#include "CZqLinePropertyTool.h"

class CZqLinePropertyDelTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11163;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

private:
    CZqLinePropertyTool m_PropertyTool;
};
