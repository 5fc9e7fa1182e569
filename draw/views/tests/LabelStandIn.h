// The label engine of the line tool library as this library's tests see it (they link no tool
// library): a logging seam that keeps its role, anchor and leader points and opens no dialog.
// The engine's own tests drive the real one through the label views.
#pragma once

#include "CZqSeamTool.h"
#include "LabelTool.h"

class LabelStandIn : public CZqSeamTool, public LabelTool
{
public:
    explicit LabelStandIn(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqLabelTool"), 11118, trace), m_leader(2, 0, 1, 0)
    {
    }

    void OnLButtonDown(unsigned flags, ZQPOINT point) override
    {
        CZqSeamTool::OnLButtonDown(flags, point);
        m_leader.Add(CZqPoint(point.x, point.y, 0.0), 1);
    }
    void SetLabelRole(int labelKind, int, int labelType) override
    {
        m_nLabelKind = labelKind;
        m_nLabelType = labelType;
    }
    void SetMultiLabel(int) override {}
    void SetAnchor(const CZqPoint &anchor) override { m_anchor = anchor; }
    const CZqCurve &Leader() const override { return m_leader; }
    void ClearLeader() override { m_leader.Clear(); }
    bool FinishLabel(unsigned flags, const CZqPoint &point) override
    {
        HandleRButtonDown(flags, point);
        m_leader.Clear();
        return false;
    }

    int m_nLabelKind = 0;
    int m_nLabelType = -1;
    CZqPoint m_anchor;

private:
    CZqCurve m_leader;
};
