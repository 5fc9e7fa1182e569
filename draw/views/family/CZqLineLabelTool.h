// The size-label engine (op mode -1), as far as the line-label view reaches it: its
// first kernel curve through the clicked points, the last point and a step counter, which the
// view resets on Escape.
#pragma once

#include "CZqSeamTool.h"

#include "kernel/CZqCurve.h"

class CZqLineLabelTool : public CZqSeamTool
{
public:
    explicit CZqLineLabelTool(ToolCallTrace *trace);

    void Draw(QPainter *painter) override;
    void HandleLButtonDown(unsigned flags, const CZqPoint &point) override;
    void HandleRButtonDown(unsigned flags, const CZqPoint &point) override;

    CZqCurve m_curve;
    CZqPoint m_point;
    int m_nStep = -1;
};
