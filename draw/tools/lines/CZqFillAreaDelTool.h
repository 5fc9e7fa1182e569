// The fill deletion: a left press removes the topmost fill region whose outline holds the
// point, as one undo step; a press outside every region changes nothing.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

class CZqFillAreaDelTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    static constexpr int kOpMode = 11203;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *) override {}
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned, unsigned, unsigned) override { Refresh(); }
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
};
