/*
 * Turns right clicks into new fill regions and, once the tool is armed, left releases into colour
 * changes of existing ones. The right click takes the layer's selection, or lets a block pick
 * supply it, turns it into candidate records and stores a region only if an area closes around the
 * point. The left release looks up the region under the point and edits it in place. Both paths
 * finish in FinishChange, which stores the undo step.
 */
#include "CZqBasicFillTool.h"

#include "LineToolTexts.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

int CZqBasicFillTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    m_nArmed = 0;
    m_BlockPick.block.ids.clear();
    m_BlockPick.block.takenIds.clear();
    return 1;
}

void CZqBasicFillTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_ESCAPE)
        return;
    ResetOpMode();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

void CZqBasicFillTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    RefList &selection = m_pLayer->GetDragInfoApt();
    // The selection is a reference to the layer's own list, so what the block pick puts there is
    // seen by the second test. If it is still empty, there is nothing to fill.
    if (selection.isEmpty())
        FillAreas::SelectBlockAt(*m_pLayer, m_BlockPick, point);
    if (selection.isEmpty())
        return;
    m_OutlineInfo.clear();
    const FillAreas::AreaDecision area =
        FillAreas::DecideClosedArea(FillAreas::MakeCandidateRecords(*m_pLayer, selection), point);
    if (area.fewerThanTwo)
        LineToolMessage(FillAreas::kNoClosedAreaText);
    if (area.noOutline)
        return;
    if (area.closed && !m_bSecondClick) {
        m_OutlineInfo = selection;
        FillAreas::StoreRegion(*m_pLayer, FillAreas::BuildRegion(m_OutlineInfo, area.outline, m_Fill));
    }
    // A texture fill stops here on the first press and keeps the selection. The second press skips
    // the store above, because m_bSecondClick is set, and goes on to the cancel. Other kinds store
    // and cancel in one press.
    if (m_Fill.kind == FillColorRegion::KindTexture && !m_bSecondClick) {
        m_bSecondClick = 1;
        FinishChange();
        return;
    }
    m_bSecondClick = 0;
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
    CZqToolObject::OnRButtonDown(flags, ZQPOINT{point.x, point.y, 0.0});
    // Stored after the cancel, so the step holds the drawing as the user sees it afterwards
    // (the selection lists travel with the steps).
    FinishChange();
}

void CZqBasicFillTool::HandleLButtonUp(unsigned flags, CZqPoint point)
{
    // Needs an empty selection and both flags that Arm sets; Attach clears m_nArmed, so a newly
    // attached tool has to be armed again.
    if (!m_pLayer || !m_pLayer->GetDragInfoApt().isEmpty() || m_nArmed != 1 || !m_bArmed)
        return;
    int materialFlag = 0;
    const int k = FindRegionAt(flags, point, materialFlag);
    if (k < 0)
        return;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[k];
    region.fillColor = m_Fill.colour;
    region.fillKind = FillColorRegion::KindColour;
    // The cached rendering still shows the old fill, so an empty one takes its place.
    region.rendered = ZqRenderCache();
    m_pLayer->MarkRegionsChanged();
    FinishChange();
}

int CZqBasicFillTool::FindRegionAt(unsigned, const CZqPoint &point, int &materialFlag)
{
    m_WorkPoints.clear();
    const int k = FillAreas::FindRegionAt(*m_pLayer, point, materialFlag);
    if (k < 0)
        return -1;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[k];
    // The lookup itself changes the layer here: a region with a material loses its picture and
    // material record and takes the current colour.
    if (region.materialFlag != 0) {
        region.fillKind = FillColorRegion::KindColour;
        region.picture.clear();
        region.fillColor = m_Fill.colour;
        region.materialFlag = 0;
        FillAreas::ResetMatTextRecord(region.matInfo);
        region.rendered = ZqRenderCache();
        m_pLayer->MarkRegionsChanged();
    }
    return k;
}

void CZqBasicFillTool::ResetSelection(CZqToolObject *tool)
{
    if (!tool || !tool->GetLayer())
        return;
    tool->GetLayer()->OnClsState(0);
    tool->Refresh();
}

bool CZqBasicFillTool::IsFrameRegion(CZqToolObject *tool, const FillColorRegion &region)
{
    return tool && tool->GetLayer() && FillAreas::IsFrameRegion(*tool->GetLayer(), region);
}

// Needs a non-null m_pLayer, which both callers test first.
void CZqBasicFillTool::FinishChange()
{
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    // One undo step for a change; a gesture that changed nothing stores none.
    if (!m_pLayer->IsSnapshotCurrent())
        CommitEdit();
    Refresh();
    if (m_pView)
        m_pView->update();
    Host().RefreshInformationPanes();
}

ToolEntry CZqBasicFillTool::PressEntry()
{
    return {.row = {4, "CZqBasicFillView", "基本填充", ToolRow::PenFailed}};
}
