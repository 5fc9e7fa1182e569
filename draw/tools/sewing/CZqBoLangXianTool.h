// The wave-line tool: a click on a curve gives the start, a second click on the same curve the
// end, a third click the side; then a zigzag is added beside the curve between the two points,
// as one undo step. The right button or Esc drops a started line.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"

class CZqBoLangXianTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11103;
    static constexpr int kEndNotOnCurveMessage = 61719;

    CZqBoLangXianTool();

    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    const CZqPoint &StartPoint() const { return m_ptStart; }
    const CZqPoint &EndPoint() const { return m_ptEnd; }
    const QOELEMENTINFO &Picked() const { return m_Picked; }

private:
    void ResetState();
    void ClearLayerStates();
    // Takes the element this click selected (the pick list's last entry) out of the selection.
    void DeselectLastPick();
    void Build();

    QOELEMENTINFO m_Picked{-1, -1, -1};
    int m_bGesture = 0;
    int m_bStart = 0;
    int m_bEnd = 0;
    int m_bSide = 0;
    int m_nOnElement = 0;
    CZqPoint m_ptStart;
    CZqPoint m_ptEnd;
    CZqPoint m_ptSide;
};
