// The single-label engine (op mode -1), as far as the single-label view reaches it: it takes
// the first and the second click points; the second point's y is the label's height.
#pragma once

#include "CZqSeamTool.h"

class CZqSingleLabelTool : public CZqSeamTool
{
public:
    explicit CZqSingleLabelTool(ToolCallTrace *trace);

    void HandleLButtonDown(unsigned flags, const CZqPoint &point) override;
    void HandleRButtonDown(unsigned flags, const CZqPoint &point) override;

    // The points taken so far (0, 1 or 2); a third click starts over.
    int TakenPoints() const { return m_nTaken; }
    CZqPoint m_ptFirst;
    CZqPoint m_ptSecond;

private:
    int m_nTaken = 0;
};
