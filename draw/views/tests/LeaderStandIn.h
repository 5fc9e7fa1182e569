// The leader engine of the line tool library as this library's tests see it (they link no
// tool library): a logging seam that keeps the leader's fixed points and moving end as the
// engine does, and lets a finished label leader go without building it. The engine's own
// tests drive the real one through these views.
#pragma once

#include "CZqSeamTool.h"
#include "LeaderTool.h"

class LeaderStandIn : public CZqSeamTool, public LeaderTool
{
public:
    explicit LeaderStandIn(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqArrowTool"), 11196, trace), m_leader(2, 0, 1, 0)
    {
    }

    using CZqSeamTool::OnLButtonDown;
    using CZqSeamTool::OnMouseMove;
    void OnLButtonDown(unsigned flags, const CZqPoint &point) override
    {
        HandleLButtonDown(flags, point);
        m_leader.Add(point, 1);
    }
    void OnMouseMove(unsigned flags, const CZqPoint &point) override
    {
        HandleMouseMove(flags, point);
        m_leader.Add(point, 0);
    }
    void FinishLabelLeader(unsigned, const CZqPoint &) override { m_leader.Clear(); }
    void ClearCurve() override { m_leader.Clear(); }
    const CZqCurve &Leader() const override { return m_leader; }
    const CZqCurve &EndLine(int) const override { return m_noLine; }
    QList<int> LabelLeaderIds() const override { return {}; }

private:
    CZqCurve m_leader;
    CZqCurve m_noLine;
};
