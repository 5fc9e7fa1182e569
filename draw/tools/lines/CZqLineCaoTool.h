// The patch decoration line: two clicks on a curve give the strip's end points Q and P, a
// right click at the wanted distance outlines the strip between them (PatchStrip) on the
// click's side, or on both sides when the click lies on the curve; one undo step.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

class CZqLineCaoTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11194;

    CZqLineCaoTool();
    ~CZqLineCaoTool() override;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void Reset();
    int Clicks() const { return m_nClicks; }
    const CZqPoint &FirstPoint() const { return m_Q; }
    const CZqPoint &SecondPoint() const { return m_P; }

private:
    // Clears the selection and redraws; with changed, the strip's undo step first.
    void Finish(bool changed);

    int m_nClicks = 0;
    CZqPoint m_Q;
    CZqPoint m_P;
    CZqCurve m_Picked{2, 0, 1.0, 0};
    int m_bPointTaken = 0;
    double m_dDistance = 0.0;
};
