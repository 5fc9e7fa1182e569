// The leader engine as the line-label view and the text dialog reach it: the leader's points
// from the clicks and the cursor, the finished label leader (split around the text, with heads
// and end lines) and the two end lines across its ends. The engine lives in the line tool
// library.
#pragma once

#include "kernel/CZqCurve.h"

class LeaderTool
{
public:
    // Adds the point to the leader as a fixed point.
    virtual void OnLButtonDown(unsigned flags, const CZqPoint &point) = 0;
    // The point becomes the leader's moving end.
    virtual void OnMouseMove(unsigned flags, const CZqPoint &point) = 0;
    // Builds the label leader from a leader of two distinct points or more; one undo step.
    virtual void FinishLabelLeader(unsigned flags, const CZqPoint &point) = 0;
    virtual void ClearCurve() = 0;
    virtual const CZqCurve &Leader() const = 0;
    // 0: across the leader's start, 1: across its end (as the last label leader left them).
    virtual const CZqCurve &EndLine(int which) const = 0;
    // The ids of the curves the last label leader added to the layer, in the order added.
    virtual QList<int> LabelLeaderIds() const = 0;

protected:
    ~LeaderTool() = default;
};
