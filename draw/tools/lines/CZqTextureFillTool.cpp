/*
 * Turns mouse presses, panel values and the F key into texture fill regions of the layer. A right
 * click takes the closed area from the layer's selection, builds a region and leaves it in an
 * adjusting phase; the next right click ends the tool. Selection is kept as list indexes (the
 * region and its curves), so the code rechecks ranges before use and drops a picked selection
 * after restacking. Edits to a region's look reset its render cache and are then handed to
 * StoreFillChange; a drag blocks that recording until the button is released. ArmPanel must run
 * before a plain click can put the panel's picture on a region.
 */
#include "CZqTextureFillTool.h"
#include "draw/views/tools/RotateFillRegions.h"

#include "CZqBasicFillTool.h"
#include "FillEdits.h"
#include "LineToolTexts.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CStorageFormat.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqRect.h"

#include <cmath>

namespace {

// The list of CZqLayer's stacking moves that holds the fill regions.
constexpr int kFillRegionList = 1;
// The work panel's offset sliders run from -50 to 50.
constexpr int kOffsetSliderMaximum = 50;
// ConvertToEffectFill writes these: the texture on top becomes half transparent so that the
// black-to-white gradient laid under it shows through.
constexpr double kConvertedTransparency = 0.5;
constexpr COLORREF kConvertedCentre = 0x000000;
constexpr COLORREF kConvertedEdge = 0xFFFFFF;
constexpr double kNoPoint = ZqConst::kNoPoint;

// A box counts as real when its four coordinates all lie below kNoPoint in size; one coordinate at
// the marker value is enough to reject the box.
bool HasPoint(const ZQRECT &r)
{
    return std::fabs(r.pt1.x) < kNoPoint && std::fabs(r.pt1.y) < kNoPoint && std::fabs(r.pt2.x) < kNoPoint &&
           std::fabs(r.pt2.y) < kNoPoint;
}

} // namespace

// Clears the first of the two arm flags and leaves the second. HandleLButtonUp asks for both, so
// after an attach ArmPanel has to run again before a click applies the picture.
int CZqTextureFillTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    m_bPanelArmed = 0;
    return 1;
}

// Multiplies before dividing, because position / 50 in whole numbers would be 0 for nearly the
// whole slider. With a move step of 30, position 25 gives 750 / 50 = 15 and -50 gives -30;
// position 1 gives 0, as the division cuts towards zero.
int CZqTextureFillTool::PanelOffset(int position, int moveStep)
{
    return position * moveStep / kOffsetSliderMaximum;
}

// Without a main window or a panel the members keep their last values, so a fill then uses the
// previous numbers or the initial 1.0 scale and transparency. The panel counts in tenths: 5
// becomes 0.5.
void CZqTextureFillTool::ReadPanelValues()
{
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    const std::optional<CQoViewHost::TexturePanelValues> panel = host.ReadTexturePanel();
    if (!panel)
        return;
    m_dTransparency = panel->transparency * 0.1;
    m_dScale = panel->scale * 0.1;
    m_nRotation = panel->rotation;
    m_nOffsetX = PanelOffset(panel->offsetX, host.FabricMoveStep());
    m_nOffsetY = PanelOffset(panel->offsetY, host.FabricMoveStep());
}

void CZqTextureFillTool::DropRegionSelection()
{
    // Needs a layer; the callers test for it. The stored curve indexes may be older than the curve
    // list, so those outside the list are skipped.
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int index : m_SelectedCurves)
        if (index >= 0 && index < curves.GetSize())
            curves[index].SetSelState(0);
    m_SelectedCurves.clear();
    m_nSelectedRegion = -1;
    Host().EnableTexturePanel(false);
    StoreFillChange(*this);
    RefreshAndInvalidate(*this);
}

// Drops a region picked by Ctrl or in fabric editing. A region selected because it was just filled
// stays selected, so the panel can go on adjusting it. The result tells HandleRButtonDown that the
// click has been used up by deselecting.
bool CZqTextureFillTool::ClearRegionSelection()
{
    if (m_nSelectedRegion < 0 || !(m_bFabricEdit || m_bCtrlPicked))
        return false;
    DropRegionSelection();
    m_bCtrlPicked = 0;
    return true;
}

void CZqTextureFillTool::ArmPanel()
{
    if (!m_pLayer)
        return;
    CZqBasicFillTool::ResetSelection(this);
    m_bPanelArmed = 1;
    m_bPanelArmed2 = 1;
    m_bAdjusting = 0;
    // Calls the drop directly, not ClearRegionSelection, so that a freshly filled region is let go
    // as well.
    if (m_nSelectedRegion >= 0)
        DropRegionSelection();
}

CZqPoint CZqTextureFillTool::BoundaryMinCorner(const ZqList<CurveRecord> &outline)
{
    // Starts at the marker value, which is larger than real coordinates, so the first box replaces
    // it; an empty outline returns the marker. Both corners of a box are compared, so their order
    // does not matter.
    CZqPoint corner(kNoPoint, kNoPoint, 0.0);
    for (const CurveRecord &record : outline) {
        CZqCurve curve = record.curve;
        const ZQRECT box = curve.GetExternalRect();
        corner.x = std::min({corner.x, box.pt1.x, box.pt2.x});
        corner.y = std::min({corner.y, box.pt1.y, box.pt2.y});
    }
    return corner;
}

// With a texture, this takes two clicks: the first fills the area and sets m_bAdjusting, the
// second skips the fill and leaves the tool. Other fill kinds fill and leave in a single click. A
// click that deselects a picked region does neither.
void CZqTextureFillTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_pLayer || ClearRegionSelection())
        return;
    // This refers to the layer's own selection, so the second isEmpty test sees what SelectBlockAt
    // has just added.
    RefList &selection = m_pLayer->GetDragInfoApt();
    if (selection.isEmpty())
        FillAreas::SelectBlockAt(*m_pLayer, m_BlockPick, point);
    if (selection.isEmpty())
        return;
    m_RegionInfo.clear();
    const FillAreas::AreaDecision area = FillAreas::DecideClosedArea(
        FillAreas::MakeCandidateRecords(*m_pLayer, selection, FillAreas::CandidateCurves::Any), point);
    if (area.fewerThanTwo)
        LineToolMessage(FillAreas::kNoClosedAreaText);
    if (area.noOutline)
        return;
    ReadPanelValues();
    if (area.closed && !m_bAdjusting) {
        // The panel's offsets count from the outline's smallest corner, while the region stores
        // them with that corner added. Offset 15 with a corner at x 120.6 is stored as 135.
        const CZqPoint corner = BoundaryMinCorner(area.outline);
        m_RegionInfo = selection;
        FillAreas::RegionFill fill;
        fill.colour = m_crFill;
        fill.kind = m_nFillKind;
        fill.picture = m_Picture;
        fill.transparency = m_dTransparency;
        fill.textureScale = m_dScale;
        fill.textureRotation = m_nRotation;
        fill.textureOffsetX = int(m_nOffsetX + corner.x);
        fill.textureOffsetY = int(m_nOffsetY + corner.y);
        FillColorRegion region = FillAreas::BuildRegion(m_RegionInfo, area.outline, fill);
        if (m_bMaterialSet) {
            region.materialFlag = 1;
            region.matInfo = m_Material;
        }
        FillAreas::StoreRegion(*m_pLayer, region);
        // The new region is taken to be the last of the list, so this must follow StoreRegion
        // directly.
        m_nSelectedRegion = m_pLayer->GetFillRegionApt().size() - 1;
        m_bRegionReady = 1;
    }
    CQoViewHost &host = Host();
    // Returns before the mode is reset, so the tool stays active and the panel can change the
    // region until the next right click.
    if (m_nFillKind == FillColorRegion::KindTexture && !m_bAdjusting) {
        m_bAdjusting = 1;
        host.EnableTexturePanel(true);
        StoreFillChange(*this);
        RefreshAndInvalidate(*this);
        return;
    }
    if (m_nFillKind == FillColorRegion::KindTexture) {
        m_bAdjusting = 0;
        host.EnableTexturePanel(false);
    }
    RefreshAndInvalidate(*this);
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
    CZqToolObject::OnRButtonDown(flags, ZQPOINT{point.x, point.y, 0.0});
    StoreFillChange(*this);
}

// The filter accepts each region whatever its kind, so plain colour fills are found too;
// FindTextureRegionAt relies on this to turn them into textures.
int CZqTextureFillTool::RegionAt(const CZqPoint &point)
{
    m_WorkPoints.clear();
    return FillAreas::FindRegionAt(*m_pLayer, point, [](const FillColorRegion &) { return true; });
}

// Expects an index inside the region list. It neither stores nor redraws; the callers do that.
// m_nConvertIndex outlives a later deselect, so F can still convert the region picked last.
void CZqTextureFillTool::SelectRegion(int index)
{
    m_nSelectedRegion = index;
    m_bAdjusting = 1;
    m_bRegionReady = 1;
    m_nConvertIndex = index;
    m_SelectedCurves.clear();
    const FillColorRegion &region = m_pLayer->GetFillRegionApt()[index];
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (const CurveRecord &record : region.outlineRecords) {
        // Outline records name their curves by id, and a curve may be gone from the layer; such
        // records are skipped and the rest of the outline is still selected.
        const int curve = m_pLayer->GetIndex(record.sourceId, ZQ_KIND_CURVE);
        if (curve < 0)
            continue;
        m_SelectedCurves.append(curve);
        curves[curve].SetSelState(1);
    }
}

void CZqTextureFillTool::HandleLButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    if ((flags & MK_CONTROL) && !m_bFabricEdit) {
        // The first Ctrl press picks a region and the next one starts the drag. The second press
        // is not tested against the region, so a drag may start anywhere.
        if (!m_SelectedCurves.isEmpty()) {
            m_bDragging = 1;
            m_DragAnchor = CZqPoint(point.x, point.y, 0.0);
            // The drag is one open edit until the release stores it.
            m_pLayer->SetReDoState(CStorageFormat::kReDoBlocked);
        } else {
            ClearRegionSelection();
            const int index = RegionAt(point);
            if (index >= 0) {
                SelectRegion(index);
                RefreshAndInvalidate(*this);
                m_bCtrlPicked = 1;
            }
        }
    }
    if (!m_bFabricEdit)
        return;
    ClearRegionSelection();
    const int index = RegionAt(point);
    if (index < 0)
        return;
    SelectRegion(index);
    const FillColorRegion &region = m_pLayer->GetFillRegionApt()[index];
    CQoViewHost &host = Host();
    host.EnableTexturePanel(true);
    // The region holds transparency and scale as factors and the panel shows tenths, so 0.5 goes
    // out as 5, the reverse of SetTextureTransform.
    host.SetTexturePanel(CQoViewHost::TexturePanelValues{
        int(region.transparency * 10), int(region.textureScale * 10), region.textureRotation,
        region.textureOffsetX, region.textureOffsetY});
    StoreFillChange(*this);
    RefreshAndInvalidate(*this);
}

void CZqTextureFillTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (!m_bDragging || m_nSelectedRegion < 0 || m_nSelectedRegion >= m_pLayer->GetFillRegionApt().size())
        return;
    // The anchor follows the pointer, so each move passes on just the step since the last one: x
    // going 100, 104, 109 shifts the region by 4 and then by 5.
    MoveRegion(m_nSelectedRegion, CZqPoint(point.x - m_DragAnchor.x, point.y - m_DragAnchor.y, 0.0));
    m_DragAnchor = CZqPoint(point.x, point.y, 0.0);
}

void CZqTextureFillTool::HandleLButtonUp(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    if (m_bDragging) {
        m_bDragging = 0;
        // Recording has to be opened again before StoreFillChange, so that the whole drag is
        // stored at the release and not step by step.
        m_pLayer->SetReDoState(0);
        if (m_nSelectedRegion >= 0 && m_nSelectedRegion < m_pLayer->GetFillRegionApt().size())
            m_pLayer->GetFillRegionApt()[m_nSelectedRegion].rendered = ZqRenderCache();
        StoreFillChange(*this);
    }
    // From here on the release applies the picture. It needs an armed panel, no Ctrl and an empty
    // layer selection; with curves selected, the click is left to the selection.
    if (m_bPanelArmed != 1 || !m_bPanelArmed2 || (flags & MK_CONTROL) ||
        !m_pLayer->GetDragInfoApt().isEmpty())
        return;
    ClearRegionSelection();
    const int index = FindTextureRegionAt(point);
    if (index < 0)
        return;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[index];
    region.picture = m_Picture;
    region.rendered = ZqRenderCache();
    if (m_bMaterialSet) {
        region.materialFlag = 1;
        region.matInfo = m_Material;
    }
    m_pLayer->MarkRegionsChanged();
    m_nSelectedRegion = index;
    Host().EnableTexturePanel(true);
    StoreFillChange(*this);
    RefreshAndInvalidate(*this);
}

// Not a pure search: a hit without the material flag is changed into a texture region on the spot,
// so call it only when the region is about to receive a picture.
int CZqTextureFillTool::FindTextureRegionAt(const CZqPoint &point)
{
    const int index = RegionAt(point);
    if (index < 0)
        return -1;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[index];
    if (!region.materialFlag) {
        region.fillKind = FillColorRegion::KindTexture;
        region.materialFlag = 1;
    }
    return index;
}

// The region keeps its own copies of the outline curves, so both the copy and the layer's curve
// are moved; moving one alone would part the fill from its lines. The index must be valid, and
// storing the undo step is left to the caller.
void CZqTextureFillTool::MoveRegion(int index, const CZqPoint &delta)
{
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[index];
    for (CurveRecord &record : region.outlineRecords) {
        record.curve.TransferCoordinate(delta);
        if (CZqCurve *curve = m_pLayer->GetCurveByInfo(record.sourceId, ZQ_KIND_CURVE, -1))
            curve->TransferCoordinate(delta);
    }
    if (AnchorFollowsOutline(region)) {
        region.textureOffsetX = int(region.textureOffsetX + delta.x);
        region.textureOffsetY = int(region.textureOffsetY + delta.y);
    }
    // The gradient holds x and y in turn: slots 0 and 2 take the x step, slots 1 and 3 the y step.
    for (int i = 0; i < 4; ++i)
        region.gradient[i] = int(region.gradient[i] + (i % 2 == 0 ? delta.x : delta.y));
    region.rendered = ZqRenderCache();
    m_pLayer->MarkRegionsChanged();
    m_pLayer->SetRegionState(0);
    RefreshAndInvalidate(*this);
}

void CZqTextureFillTool::SetTextureTransform(int transparency, int scale, int rotation, int offsetX,
                                             int offsetY)
{
    // The selected index can be out of date when the panel sends its values, so it is checked
    // against the current list.
    if (!m_pLayer || m_nSelectedRegion < 0 || m_nSelectedRegion >= m_pLayer->GetFillRegionApt().size())
        return;
    FillColorRegion &region = m_pLayer->GetFillRegionApt()[m_nSelectedRegion];
    region.transparency = transparency * 0.1;
    region.textureScale = scale * 0.1;
    region.textureRotation = rotation;
    region.textureOffsetX = offsetX;
    region.textureOffsetY = offsetY;
    region.rendered = ZqRenderCache();
    m_pLayer->MarkRegionsChanged();
    StoreFillChange(*this);
}

void CZqTextureFillTool::SetTextureMaterial(const StruMatInfo &material)
{
    // Member 24 (slot 23) keeps the tool's own value.
    constexpr int kKeptSlot = 23;
    m_bMaterialSet = 1;
    // Both readings must come before the assignment, which overwrites the slot; the one matching
    // the slot's type is then put back. m_bMaterialSet stays on, so later fills and picture clicks
    // carry this material.
    const QString kept = m_Material.GetText(kKeptSlot);
    const int keptInt = m_Material.GetInt(kKeptSlot);
    m_Material = material;
    if (StruMatInfo::IsIntSlot(kKeptSlot))
        m_Material.SetInt(kKeptSlot, keptInt);
    else
        m_Material.SetText(kKeptSlot, kept);
}

// Merges the boxes of the outline curves. A later curve without a usable box is skipped, since its
// marker coordinates would stretch the bounds.
ZQRECT CZqTextureFillTool::RegionBounds(const FillColorRegion &region)
{
    ZQRECT bounds{{kNoPoint, kNoPoint, 0}, {kNoPoint, kNoPoint, 0}};
    bool first = true;
    for (const CurveRecord &record : region.outlineRecords) {
        CZqCurve curve = record.curve;
        const ZQRECT box = curve.GetExternalRect();
        if (first) {
            bounds = box;
            first = false;
            continue;
        }
        if (!HasPoint(box))
            continue;
        bounds.pt1.x = std::min(bounds.pt1.x, box.pt1.x);
        bounds.pt1.y = std::min(bounds.pt1.y, box.pt1.y);
        bounds.pt2.x = std::max(bounds.pt2.x, box.pt2.x);
        bounds.pt2.y = std::max(bounds.pt2.y, box.pt2.y);
    }
    return bounds;
}

// Needs a layer. b is the region's position counted from 1: a remembered index 2 gives 3, and no
// index gives the list size, meaning the last region. An empty list gives 0 and is turned away.
void CZqTextureFillTool::ConvertToEffectFill()
{
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    const int b = m_nConvertIndex == -1 ? regions.size() : m_nConvertIndex + 1;
    // Unsafe past the list: a remembered index the region list no longer reaches does nothing.
    if (b < 1 || b > regions.size())
        return;
    FillColorRegion &source = regions[b - 1];
    if (!source.materialFlag)
        return;
    source.transparency = kConvertedTransparency;
    source.rendered = ZqRenderCache();
    FillColorRegion effect;
    effect.outlineRecords = source.outlineRecords;
    effect.outlineInfo = source.outlineInfo;
    effect.stateWord = 1;
    effect.fillColor = kConvertedCentre;
    effect.edgeColor = int(kConvertedEdge);
    effect.fillKind = FillColorRegion::KindEffect;
    effect.brushMode = 0;
    effect.refPoint.Clear();
    const ZQRECT bounds = RegionBounds(effect);
    const double x1 = std::min(bounds.pt1.x, bounds.pt2.x), y1 = std::min(bounds.pt1.y, bounds.pt2.y);
    const double w = std::fabs(bounds.pt2.x - bounds.pt1.x), h = std::fabs(bounds.pt2.y - bounds.pt1.y);
    // The gradient runs between the points at one third and two thirds of the box. A box from (10,
    // 0), 100 wide and 40 high, gives 43, 13, 76, 26.
    effect.gradient = {int(x1 + w * 0.3333333333333333), int(y1 + h * 0.3333333333333333),
                       int(x1 + w * 0.6666666666666666), int(y1 + h * 0.6666666666666666)};
    // Inserting at the texture's own index pushes the texture one place up, so the effect lies
    // beneath it. The list shifts here, so source must not be used below this line.
    m_pLayer->InsertRegion(b - 1, effect);
    m_pLayer->MarkRegionsChanged();
    m_pLayer->SetRegionState(0);
    StoreFillChange(*this);
    RefreshAndInvalidate(*this);
    CQoViewHost &host = Host();
    if (host.HasMainWindow()) {
        // b - 1 is now the index of the effect region. Forgetting the convert index makes a later
        // F without a new pick go to the last region.
        host.StartEffectFillOn(b - 1);
        m_nConvertIndex = -1;
    }
}

void CZqTextureFillTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // ConvertToEffectFill uses the layer without testing it, so the test here is required.
    if (key == unsigned(kConvertKey) && m_bRegionReady && m_pLayer && Host().HasMainWindow())
        ConvertToEffectFill();
}

// Shared by the four stacking commands, which differ just in the layer method they pass. A move
// that returns 0 stores no undo step. The picked selection is dropped afterwards because its index
// may now mean another region.
void CZqTextureFillTool::Restack(int (CZqLayer::*move)(int, int), int region)
{
    if (!m_pLayer || !(m_pLayer->*move)(region, kFillRegionList))
        return;
    m_pLayer->SetRegionState(0);
    ClearRegionSelection();
    StoreFillChange(*this);
    RefreshAndInvalidate(*this);
}

void CZqTextureFillTool::SendToBack(int region)
{
    Restack(&CZqLayer::MoveToBack, region);
}

void CZqTextureFillTool::BringToFront(int region)
{
    Restack(&CZqLayer::MoveToFront, region);
}

void CZqTextureFillTool::SendBackward(int region)
{
    Restack(&CZqLayer::MoveBackward, region);
}

void CZqTextureFillTool::BringForward(int region)
{
    Restack(&CZqLayer::MoveForward, region);
}

ToolEntry CZqTextureFillTool::PressEntry()
{
    return {.row = {49, "CZqTextureFillView", "纹理填充", "Create ZqTextureFillView"}};
}
