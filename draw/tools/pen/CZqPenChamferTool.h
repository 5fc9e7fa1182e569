// The free pen's corner chamfer: with exactly two curves box-selected (and nothing picked), the
// right button cuts their corner 2 pixels back on each curve and joins the two new ends, one
// undo step. A net edge is never chamfered.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

class CZqPenChamferTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    static constexpr int kOpMode = 11098;

    int GetOpMode() const override { return kOpMode; }
    int PreTranslateMessage(WindowMessage *) override { return 1; }

    // The free pen's row calls it as the tool's own at every right press outside option C.
    void OnRButtonDown(unsigned flags, CZqPoint point);
    void HandleRButtonDown(unsigned flags, CZqPoint point) override { OnRButtonDown(flags, point); }
    // Two box-selected curves, no pick, no net edge (message 61471); curves of more than two
    // points get the extra points of their drawn shape first.
    bool CanChamfer();
};
