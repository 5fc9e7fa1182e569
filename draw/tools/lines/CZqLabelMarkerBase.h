// What the three label marker engines share: the marker curve, the state (-1 before the first
// mark) and the two marks, their reset and the right button that resets and cancels.
#pragma once

#include "CZqToolObject.h"
#include "LabelMarker.h"
#include "ToolMessage.h"

class CZqLabelMarkerBase : public CZqToolObject, public ToolMouseHandlers, public LabelMarker
{
public:
    CZqLabelMarkerBase();

    const CZqCurve &MarkerCurve() const override { return m_curve; }
    int MarkState() const override { return m_nState; }
    const CZqPoint &FirstMark() const override { return m_ptFirst; }
    const CZqPoint &SecondMark() const override { return m_ptSecond; }
    void ResetMarks() override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

protected:
    // The curve and the marks of the states that show them ("a" from state 0, "b" in state 1).
    void DrawMarks(QPainter *painter, bool withSecond);

    CZqCurve m_curve;
    int m_nState = -1;
    CZqPoint m_ptFirst;
    CZqPoint m_ptSecond;
};
