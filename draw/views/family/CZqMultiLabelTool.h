// The multi-label engine (op mode -1) with its inner label engine (dialog mode 2), as far as
// the multi-label view reaches it: the first left click of a label sets the inner engine's
// object point and starts its leader, the second finishes the label and opens the text input
// dialog; a right click drops the label in progress.
#pragma once

#include "CZqLabelTool.h"

class CZqMultiLabelTool : public CZqSeamTool
{
public:
    explicit CZqMultiLabelTool(ToolCallTrace *trace);

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void HandleLButtonDown(unsigned flags, const CZqPoint &point) override;
    void HandleRButtonDown(unsigned flags, const CZqPoint &point) override;

    CZqLabelTool m_label;

private:
    int m_nClicks = 0;
};
