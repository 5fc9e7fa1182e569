// The arrow and leader engine: clicks and the cursor draw a leader; the arrow view's right
// click turns it into a layer curve with a V head at its end (and at its start with input
// mode B), the line-label view's second click into a label leader split around the text with
// heads at both ends and end lines. Each finished arrow is one undo step and takes the next
// leader group number.
#pragma once

#include "ArrowGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "LeaderTool.h"
#include "ToolMessage.h"

class CZqArrowTool : public CZqToolObject, public ToolMouseHandlers, public LeaderTool
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11196;

    CZqArrowTool();

    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // The arrow view's own steps: presses and moves draw the leader, the right press finishes.
    void HandleLButtonDown(unsigned flags, CZqPoint point) override { OnLButtonDown(flags, point); }
    void HandleMouseMove(unsigned flags, CZqPoint point) override { OnMouseMove(flags, point); }

    using CZqToolObject::OnLButtonDown;
    using CZqToolObject::OnMouseMove;
    void OnLButtonDown(unsigned flags, const CZqPoint &point) override;
    void OnMouseMove(unsigned flags, const CZqPoint &point) override;
    // With more than two points (the moving end among them): the arrow with the input bar's
    // mode (0 without the main window).
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void FinishLabelLeader(unsigned flags, const CZqPoint &point) override;
    void ClearCurve() override { m_leader.Clear(); }
    const CZqCurve &Leader() const override { return m_leader; }
    const CZqCurve &EndLine(int which) const override
    {
        return which == 0 ? m_startEndLine : m_finishEndLine;
    }
    QList<int> LabelLeaderIds() const override { return m_labelLeaderIds; }

    // The leader in the layer with the head at its end, and at its start too for mode 1.
    void MakeArrow(CZqCurve leader, int mode);
    // The label leader: a straight leader split around its text, heads at both ends, end lines.
    void MakeLabelLeader(CZqCurve leader, int bothHeads);

private:
    // The next leader group number, given to the leader.
    int StartArrow(CZqCurve &leader);
    // Adds the head to the layer with the group number and lists it with its owner curve; its id.
    int AddHead(CZqCurve head, int group, const QOELEMENTINFO &owner);
    void FinishArrow();

    CZqCurve m_leader;
    CZqCurve m_startEndLine;
    CZqCurve m_finishEndLine;
    QList<int> m_labelLeaderIds;
};
