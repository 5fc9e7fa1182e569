/*
 * Does its work in a single right click: the drag selection is chained, offset to both sides and
 * stored as a flat list of stitch curves, which the dialog's choices then turn into layer curves.
 * A failed check on the way goes through Stop, so no half-built list is left for the next click.
 * The order of m_Stitches matters, because the position alone tells which side a curve belongs to.
 */
#include "CZqSewLineTypeTool.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "OpMode.h"
#include "SewingGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

int CZqSewLineTypeTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_Chain.Attach(view);
    return 1;
}

void CZqSewLineTypeTool::Reset()
{
    m_Chain.Reset();
    // HandleRButtonDown appends to this list without clearing it, so it must be emptied after each
    // gesture or old stitches would be added again.
    m_Stitches.clear();
}

void CZqSewLineTypeTool::Stop()
{
    Reset();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

void CZqSewLineTypeTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != static_cast<unsigned>(VK_ESCAPE))
        return;
    // Unlike Stop, Escape also gives up the operation mode.
    Reset();
    ResetOpMode();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

void CZqSewLineTypeTool::HandleRButtonDown(unsigned, CZqPoint point)
{
    // Needs a drag selection and an empty pick list; anything else ends the gesture.
    if (!m_pLayer || m_pLayer->GetDragInfoApt().isEmpty() || !m_pLayer->GetLInfoApt().isEmpty()) {
        Stop();
        return;
    }
    const RefList selection = m_pLayer->GetDragInfoApt();
    m_Chain.SetElements(selection);
    m_Chain.BuildChain();
    if (m_Chain.Chain().isEmpty()) {
        Stop();
        return;
    }
    double d = GetInputValue(2);
    if (d <= 0.0) {
        // Measured to the first selected element: one that is no curve gives no distance.
        const QOELEMENTINFO &first = selection.first();
        const CZqCurve *curve =
            first.kind == ZQ_KIND_CURVE ? GetCurve(first.id, first.kind, first.sub) : nullptr;
        if (!curve) {
            Stop();
            return;
        }
        d = CZqCurveChainTool::PointToCurveDistance(point, *curve);
    }
    // A nonzero third input is accepted only for a single selected element.
    if (GetInputValue(3) != 0.0 && selection.size() > 1) {
        Stop();
        return;
    }
    m_Chain.BuildOffsetPairs(d);
    // Pair i lands at positions 2i and 2i + 1, so in the loop below even positions are first
    // copies and odd ones second copies: three pairs fill 0 to 5, with 0, 2 and 4 on the first
    // side.
    for (const CZqCurvePair &pair : m_Chain.Pairs())
        m_Stitches << pair.first << pair.second;
    SewLineChoices lines;
    // Any other answer adds no curve and falls through to the same cleanup.
    if (Host().ChooseSewLineTypes(lines) == kSewLineTypeOk)
        for (int j = 0; j < m_Stitches.size(); ++j)
            AddStitch(m_Stitches.at(j), lines[j % 2 == 0 ? 0 : 2]);
    Reset();
    m_pLayer->OnClsState(0);
    CommitEdit();
    Refresh();
}

// Works on its own copy of the curve, so the pen style and dash do not reach m_Stitches. Relies on
// the caller's check of m_pLayer, and an unknown kind adds nothing.
void CZqSewLineTypeTool::AddStitch(CZqCurve curve, const SewLineChoice &line)
{
    switch (line.kind) {
    case 0:
        m_pLayer->AddCurve(curve);
        break;
    case 1: {
        curve.SetPenStyle(ZqPaint::kStitchPenStyle);
        DashData dash;
        // Sizes are given in pixels and cut to whole layer units: 2.7 becomes 2, and anything
        // below 1 becomes 0.
        dash.length = static_cast<int>(PixelToLayerLength(line.firstSize));
        dash.solidLength = static_cast<int>(PixelToLayerLength(line.secondSize));
        curve.SetDash(dash);
        m_pLayer->AddCurve(curve);
        break;
    }
    case 2: {
        // The height is converted once: the zoom counts once.
        const CZqCurve zigzag = ZigzagFromCurve(curve, static_cast<int>(PixelToLayerLength(line.firstSize)),
                                                static_cast<int>(PixelToLayerLength(line.secondSize)));
        // Fewer than two points make no line, so such a zigzag is dropped.
        if (zigzag.GetPtSize() >= 2)
            m_pLayer->AddCurve(zigzag);
        break;
    }
    default:
        break;
    }
}

ToolEntry CZqSewLineTypeTool::PressEntry()
{
    return {.row = {9, "CZqSewLineTypeView", "车缝线型工具", "SewLine failed"},
            .searchWords =
                {// The sewing line type dialog: up to three stitch lines, each solid, dashed or zigzag.
                 {33227, "车缝线型工具", "缝迹 车缝 线型 实线 虚线 折线"}},
            .paneCommands = {{.command = 33227, .setsCurrent = true, .inputSetup = 13}}};
}
