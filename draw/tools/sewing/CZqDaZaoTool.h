// The bartack tool: two clicks give a short line (Ctrl turns the rubber end horizontal,
// vertical, diagonal or free again), the right button turns it into a bartack, one undo step.
// A third click starts over.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

class CZqDaZaoTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11207;

    CZqDaZaoTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    const CZqCurve &WorkLine() const { return m_line; }
    int ConstraintMode() const { return m_nCtrlCount % 4; }
    bool IsLineFixed() const { return m_bFixed != 0; }

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void Reset();
    void Build();

    CZqCurve m_line{2, 0, 1.0, 0};
    CZqCurve m_bartack{2, 0, 1.0, 0};
    int m_nCtrlCount = 0;
    CZqPoint m_ptRubber;
    // Set by the second click: later moves leave the line as it is.
    int m_bFixed = 0;
};
