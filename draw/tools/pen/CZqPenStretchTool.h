// The free pen's stretch: a box that selects one element enters stretch mode (11133); a right
// click then gives the selected curve the length typed in the bar's first field, or lengthens
// or shortens it at the end nearer the box by the amount in its second field, as one undo step.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

class CZqPenStretchTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    static constexpr int kStretchOpMode = 11133;

    int GetOpMode() const override { return -1; }

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned, CZqPoint) override {}
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void Apply();

private:
    void CancelStretch();

    int m_savedOpMode = -1;
};
