/*
 * Turns a clicked leader into layer curves with arrowheads. Presses and moves build m_leader; the
 * right press finishes it through MakeArrow, FinishLabelLeader through MakeLabelLeader. Both take
 * a fresh group number, add the shaft and then its heads, which are listed in the layer's arrow
 * table with the shaft as owner. The shaft has to come first because that entry needs its id.
 * FinishArrow then clears the leader and commits the edit.
 */
#include "CZqArrowTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "TextInputSettings.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

QOELEMENTINFO ArrowCurveRef(int id)
{
    return GetInfoBy3Val(id, ZQ_KIND_CURVE, 0);
}

// The arrow's curves take the drawing's line colour, as the pen's lines do: the working
// curves' colour 0 would not show on the default black paper.
int AddArrowCurve(CZqLayer &layer, CZqCurve curve)
{
    curve.SetColor(CZqColor::s_colorBase);
    return layer.AddCurve(curve);
}

} // namespace

CZqArrowTool::CZqArrowTool() : m_leader(2, 0, 1, 0), m_startEndLine(2, 0, 1, 0), m_finishEndLine(2, 0, 1, 0)
{
}

void CZqArrowTool::Draw(QPainter *painter)
{
    CZqToolObject::Draw(painter);
    if (painter && m_leader.GetPtSize() > 0)
        m_leader.Draw(painter, 1.0, ZQRECT{});
}

void CZqArrowTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_CONTROL)) {
        m_leader.SetDZCState(m_leader.GetDZCState() ? 0 : 1);
    } else if (key == static_cast<unsigned>(VK_ESCAPE)) {
        // Escape drops the unfinished leader without a commit, so nothing is added to the layer.
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ResetOpMode();
        m_leader.Clear();
        Refresh();
    }
}

void CZqArrowTool::OnLButtonDown(unsigned, const CZqPoint &point)
{
    m_leader.SetColor(CZqColor::s_colorBase);
    // The 1 fixes a point, while OnMouseMove passes 0 to drag a provisional end along with the
    // cursor.
    m_leader.Add(CZqPoint(point.x, point.y, 0.0), 1);
}

void CZqArrowTool::OnMouseMove(unsigned, const CZqPoint &point)
{
    m_leader.Add(CZqPoint(point.x, point.y, 0.0), 0);
    Refresh();
}

void CZqArrowTool::HandleRButtonDown(unsigned, CZqPoint)
{
    // One click and the moving end make 2 points, too few for an arrow, so the press is ignored
    // and drawing goes on; a second click makes 3.
    if (m_leader.GetPtSize() <= 2)
        return;
    m_leader.Done();
    int mode = 0;
    CQoViewHost &host = Host();
    if (host.HasMainWindow() && host.InputFields())
        mode = host.InputFields()->ReadInputFields().radio;
    MakeArrow(m_leader, mode);
}

void CZqArrowTool::FinishLabelLeader(unsigned, const CZqPoint &)
{
    // A leader whose ends lie within 0.01 of each other is not made into curves. The size is
    // tested first so that the last point's index can't be negative.
    m_leader.Done();
    // The second click fixed the moving end, so a straight leader has two points here.
    if (m_leader.GetPtSize() < 2 ||
        Is2PtEqual(m_leader.GetPoint(0), m_leader.GetPoint(m_leader.GetPtSize() - 1), 0.01))
        return;
    MakeLabelLeader(m_leader, 1);
}

int CZqArrowTool::StartArrow(CZqCurve &leader)
{
    // Incremented before use: a counter at 4 gives group 5 and stays at 5. Call it once per arrow,
    // so that shaft and heads share the number.
    const int group = ++m_pLayer->GetCounters().leaderGroup;
    leader.SetGroupID(group);
    return group;
}

int CZqArrowTool::AddHead(CZqCurve head, int group, const QOELEMENTINFO &owner)
{
    // The polyline style keeps the V's strokes straight.
    head.SetCurveStyle(CZqCurve::StylePolyline);
    head.SetGroupID(group);
    const int id = AddArrowCurve(*m_pLayer, head);
    m_pLayer->GetArrowApt().append(ZqArrowRecord{ArrowCurveRef(id), owner});
    return id;
}

void CZqArrowTool::MakeArrow(CZqCurve leader, int mode)
{
    if (!m_pLayer)
        return;
    const double length = GetCurveLength(&leader);
    const CZqCurve resampled = ArrowGeometry::Resampled(leader);
    // The group is set on the leader before it is added, so that the curve in the layer carries
    // it. The leader is a by-value copy, which leaves m_leader untouched.
    const int group = StartArrow(leader);
    const QOELEMENTINFO owner = ArrowCurveRef(AddArrowCurve(*m_pLayer, leader));
    AddHead(ArrowGeometry::EndHead(resampled, length), group, owner);
    if (mode == 1)
        AddHead(ArrowGeometry::StartHead(resampled, length), group, owner);
    FinishArrow();
}

void CZqArrowTool::MakeLabelLeader(CZqCurve leader, int bothHeads)
{
    if (!m_pLayer)
        return;
    const double length = GetCurveLength(&leader);
    const CZqCurve resampled = ArrowGeometry::Resampled(leader);
    const int group = StartArrow(leader);
    int ownerId = -1;
    m_labelLeaderIds.clear();
    // A two-point leader becomes two pieces with a gap for the text, and the second piece owns
    // both heads; a bent one stays whole. With both heads and end lines the id list holds six
    // entries for a split leader and five for a bent one.
    if (resampled.GetPtSize() == 2) {
        ArrowGeometry::SplitLeader split = ArrowGeometry::SplitStraightLeader(leader, length);
        split.first.SetGroupID(group);
        split.second.SetGroupID(group);
        m_labelLeaderIds << AddArrowCurve(*m_pLayer, split.first);
        ownerId = AddArrowCurve(*m_pLayer, split.second);
    } else {
        ownerId = AddArrowCurve(*m_pLayer, leader);
    }
    m_labelLeaderIds << ownerId;
    m_labelLeaderIds << AddHead(ArrowGeometry::EndHead(resampled, length), group, ArrowCurveRef(ownerId));
    if (bothHeads == 1)
        m_labelLeaderIds << AddHead(ArrowGeometry::StartHead(resampled, length), group,
                                    ArrowCurveRef(ownerId));
    const double k = GetK(resampled.GetPoint(0), resampled.GetPoint(1));
    const ArrowGeometry::EndLines ends = ArrowGeometry::MakeEndLines(resampled, length, k);
    // Kept in members whatever the setting, because EndLine hands them out; the setting decides
    // only whether they also enter the layer.
    m_startEndLine = ends.start;
    m_finishEndLine = ends.finish;
    m_startEndLine.SetColor(CZqColor::s_colorBase);
    m_finishEndLine.SetColor(CZqColor::s_colorBase);
    if (Host().Settings<TextInputSettings>().endLines) {
        m_labelLeaderIds << m_pLayer->AddCurve(m_startEndLine);
        m_labelLeaderIds << m_pLayer->AddCurve(m_finishEndLine);
    }
    FinishArrow();
}

void CZqArrowTool::FinishArrow()
{
    m_leader.Clear();
    m_pLayer->OnClsState(0);
    // Commits after the shaft, heads and end lines are in; an earlier commit would spread one
    // arrow over several undo steps. Callers have already checked m_pLayer.
    CommitEdit();
    Refresh();
}

ToolEntry CZqArrowTool::PressEntry()
{
    // The current command, picture, name and pane command share one number and have to change
    // together.
    return {.row = {42, "CZqArrowView", "箭头标注", ToolRow::PenFailed},
            .currentCommand = 32910,
            .pictures = {{32910, "draw-arrow"}},
            .names = {{32910, "箭头标注"}},
            .paneCommands = {{.command = 32910, .setsCurrent = true, .inputSetup = 14, .pressed = 8}}};
}
