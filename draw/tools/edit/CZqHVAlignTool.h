// The align tool: a right click takes over the selection, then a click on a reference curve
// turns the selection about the curve's point nearest the click so that the curve's chord
// stands upright (Shift: lies level; Ctrl: a further half turn). The release stores the step
// and ends the gesture.
#pragma once

#include "CZqEntityRotateTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"

class CZqHVAlignTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11149;

    CZqHVAlignTool();
    ~CZqHVAlignTool() override;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Reset();

    int IsStarted() const { return m_bStarted; }
    const CZqPoint &Centre() const { return m_ptCentre; }

private:
    CZqEntityRotateTool m_rotator;
    CZqPoint m_ptCentre;
    CZqPoint m_ptClick;
    int m_bStarted = 0;
    // The press turned the selection and stored its step; the release stores none then.
    int m_bCommitted = 0;
};
