// The single-label marker: the first click marks the labelled object (a), the second the bend
// of the leader (b), the cursor then draws the horizontal shoulder from b. The curve holds at
// most a, b and the shoulder's end; the text input dialog's OK stores it as the label's leader.
// Right button and Escape forget the marks in any state, and a click after the label (its
// dialog confirmed or cancelled) starts a new one.
#pragma once

#include "CZqLabelMarkerBase.h"
#include "ToolEntry.h"

class CZqSingleLabelTool : public CZqLabelMarkerBase
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void TrackPoint(unsigned flags, const CZqPoint &point) override { HandleMouseMove(flags, point); }
    // The leader of a confirmed label: the curve's points, all fixed, with pen style 0; the
    // marker curve is emptied.
    CZqCurve TakeLeader();
};
