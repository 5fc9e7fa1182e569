// The label marker engines as the label views reach them: the marks taken so far, the marker
// curve, its rubber band and the reset of the right button and Escape. The engines live in the
// line tool library.
#pragma once

#include "kernel/CZqCurve.h"

class LabelTool;

class LabelMarker
{
public:
    virtual const CZqCurve &MarkerCurve() const = 0;
    // -1 before the first mark, then 0, 1 (2 for the multi label) as marks are taken.
    virtual int MarkState() const = 0;
    virtual const CZqPoint &FirstMark() const = 0;
    // No point for the engines that take only one mark.
    virtual const CZqPoint &SecondMark() const = 0;
    // The cursor moved: the marker curve's moving point follows it.
    virtual void TrackPoint(unsigned flags, const CZqPoint &point) = 0;
    // The marker curve emptied, the marks forgotten, state -1.
    virtual void ResetMarks() = 0;
    // The label engine the marker holds itself; null for the engines that hold none.
    virtual LabelTool *MemberLabel() { return nullptr; }

protected:
    ~LabelMarker() = default;
};
