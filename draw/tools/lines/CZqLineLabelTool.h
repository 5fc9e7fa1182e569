// The size-label marker: the first click marks the label's start (a) and the cursor draws the
// line from it; the second click empties the line again (the arrow engine draws the label's
// leader) and gives the operation mode back. Right button and Escape forget the mark; Ctrl
// switches the line's point display.
#pragma once

#include "CZqLabelMarkerBase.h"
#include "ToolEntry.h"

class CZqLineLabelTool : public CZqLabelMarkerBase
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void TrackPoint(unsigned flags, const CZqPoint &point) override;
};
