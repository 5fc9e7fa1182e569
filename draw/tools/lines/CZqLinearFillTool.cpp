/*
 * Fills a closed area with a two-colour gradient and lets the user drag the gradient's ends.
 * HandleRButtonDown either builds a region from the selection and passes its index to BeginEditing
 * or, during an edit, commits the handles and ends it. In between, HandleLButtonDown marks the
 * grabbed handle, HandleMouseMove writes the gradient straight into the layer's region and
 * OnLButtonUp lets go. The edited region is held by index and looked up through EditedRegionPtr.
 * BeginEditing blocks undo and redo until EndEditing, so an edit must be ended through that
 * method.
 */
#include "CZqLinearFillTool.h"

#include "FillAreas.h"
#include "FillEdits.h"
#include "LineToolTexts.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "CZqLinearFillView.h"
#include "KeyCodes.h"
#include "OpMode.h"

#include "kernel/CStorageFormat.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"

#include <cmath>

namespace {

constexpr double kHandleRadius = 3.0;
// Magenta marks the start A and black the end B, which shows the gradient's direction.
constexpr COLORREF kHandleAColour = 0xFF00FF;
constexpr COLORREF kHandleBColour = 0;

void DrawHandle(QPainter *painter, const QPoint &at, COLORREF colour)
{
    CZqCircle circle(CZqPoint(at.x(), at.y(), 0.0), kHandleRadius);
    circle.SetColor(colour);
    circle.Draw(painter, 1.0, ZQRECT{});
}

} // namespace

CZqLinearFillTool::CZqLinearFillTool()
{
    UnsetHandles();
}

int CZqLinearFillTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

CZqLinearFillView *CZqLinearFillTool::FillView() const
{
    // The cast gives null for a view of another class, so callers have to test the result.
    return qobject_cast<CZqLinearFillView *>(m_pView);
}

void CZqLinearFillTool::SetHandleDrag(int flag)
{
    if (CZqLinearFillView *view = FillView())
        view->SetEffectToggle(flag);
}

void CZqLinearFillTool::UnsetHandles()
{
    m_HandleA = QPoint(kUnset, kUnset);
    m_HandleB = QPoint(kUnset, kUnset);
}

// The limit itself is excluded: a point 3 across and 2 down is about 3.6 away and grabs the
// handle, one exactly 4 away does not.
bool CZqLinearFillTool::Near(const QPoint &handle, const CZqPoint &point) const
{
    return std::hypot(point.x - handle.x(), point.y - handle.y()) < kGrabDistance;
}

// The region is looked up for each use instead of keeping a pointer, which might not survive a
// change to the layer's list.
FillColorRegion *CZqLinearFillTool::EditedRegionPtr()
{
    if (!m_pLayer || m_nRegionIndex < 0 || m_nRegionIndex >= m_pLayer->GetFillRegionApt().size())
        return nullptr;
    return &m_pLayer->GetFillRegionApt()[m_nRegionIndex];
}

void CZqLinearFillTool::Draw(QPainter *painter)
{
    CZqToolObject::Draw(painter);
    // Testing one coordinate is enough, because both handles are set and unset together.
    if (!painter || m_HandleA.x() == kUnset)
        return;
    DrawHandle(painter, m_HandleA, kHandleAColour);
    DrawHandle(painter, m_HandleB, kHandleBColour);
}

void CZqLinearFillTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    if (m_bEditing) {
        // The handles must be written before EndEditing, which unsets them and drops the index.
        // Resetting the rendered cache discards the picture of the old gradient. If the region is
        // gone, the edit still ends.
        if (FillColorRegion *region = EditedRegionPtr()) {
            region->gradient = {m_HandleA.x(), m_HandleA.y(), m_HandleB.x(), m_HandleB.y()};
            region->rendered = ZqRenderCache();
            m_pLayer->MarkRegionsChanged();
        }
        // Ending the edit lifts the undo and redo block before StoreFillChange records the step.
        EndEditing();
        RefreshAndInvalidate(*this);
        SetOpMode(-1);
        m_pLayer->OnClsState(0);
        CZqToolObject::OnRButtonDown(flags, ZQPOINT{point.x, point.y, 0.0});
        // The handles' drags and their commit are one step.
        StoreFillChange(*this);
        return;
    }
    RefList &selection = m_pLayer->GetDragInfoApt();
    if (selection.isEmpty())
        return;
    m_RegionInfo.clear();
    const FillAreas::AreaDecision area = FillAreas::DecideClosedArea(
        FillAreas::MakeCandidateRecords(*m_pLayer, selection, FillAreas::CandidateCurves::Any), point);
    // The message does not stop the run by itself; noOutline decides whether the click ends here.
    if (area.fewerThanTwo)
        LineToolMessage(FillAreas::kNoClosedAreaText);
    if (area.noOutline)
        return;
    if (area.closed) {
        m_RegionInfo = selection;
        FillAreas::RegionFill fill;
        fill.colour = m_Brush.centre;
        fill.kind = m_nFillKind;
        FillColorRegion region = FillAreas::BuildRegion(m_RegionInfo, area.outline, fill);
        region.edgeColor = int(m_Brush.edge);
        region.brushMode = m_Brush.mode;
        // The handles stand about the press and the fill shows their gradient at once (a
        // gradient of two equal points would paint nothing until the handles' commit).
        const double offset = PixelToLayerLength(kHandleOffsetPixels);
        const QPoint handleA(int(point.x + offset), int(point.y + offset));
        const QPoint handleB(int(point.x - offset), int(point.y - offset));
        region.gradient = {handleA.x(), handleA.y(), handleB.x(), handleB.y()};
        const int index = m_pLayer->AddRegion(region);
        m_pLayer->SetRegionState(0);
        RefreshAndInvalidate(*this);
        SetOpMode(-1);
        m_pLayer->OnClsState(0);
        CZqToolObject::OnRButtonDown(flags, ZQPOINT{point.x, point.y, 0.0});
        // The new region is one undo step, the handles' commit the next.
        StoreFillChange(*this);
        // The edit begins only after the region's step is stored, since BeginEditing blocks undo
        // and redo.
        BeginEditing(index);
        m_HandleA = handleA;
        m_HandleB = handleB;
        return;
    }
    // Curves that enclose no area at this point get the same tidying up, but no region and no undo
    // step.
    RefreshAndInvalidate(*this);
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
    CZqToolObject::OnRButtonDown(flags, ZQPOINT{point.x, point.y, 0.0});
}

void CZqLinearFillTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (m_bEditing) {
        // B is tested first, here and in HandleMouseMove, so B is the one that moves when both
        // handles are within reach.
        if (Near(m_HandleB, point))
            m_bDragB = 1;
        else if (Near(m_HandleA, point))
            m_bDragA = 1;
    }
    // The brush is read at each left press, also during an edit. Only m_Brush changes, so a region
    // being edited keeps its colours and the next fill gets the new ones.
    ReadEffectDialogs();
}

void CZqLinearFillTool::HandleMouseMove(unsigned, CZqPoint point)
{
    // Without a valid edited region the move does nothing, not even change the cursor.
    FillColorRegion *region = m_bEditing ? EditedRegionPtr() : nullptr;
    if (!region)
        return;
    if (m_pView && (Near(m_HandleB, point) || Near(m_HandleA, point)))
        m_pView->setCursor(Qt::SizeAllCursor);
    const QPoint at(int(point.x), int(point.y));
    if (m_bDragB)
        m_HandleB = at;
    else if (m_bDragA)
        m_HandleA = at;
    else
        return;
    // The new gradient paints the fill's outline alone: the view draws only that afresh, the
    // elements over it kept.
    if (m_pView)
        m_pView->BeginLocalEdit();
    // The write to the region sits between BeginLocalEdit and EndLocalEdit. The cached picture is
    // dropped with it, as it shows the previous gradient.
    region->gradient = {m_HandleA.x(), m_HandleA.y(), m_HandleB.x(), m_HandleB.y()};
    region->rendered = ZqRenderCache();
    m_pLayer->MarkRegionsChanged();
    if (m_pView)
        m_pView->EndLocalEdit(FillOutlineBox(*region), CQoBaseView::LocalEditScope::FillsOnly);
    Refresh();
}

void CZqLinearFillTool::OnLButtonUp(unsigned flags, ZQPOINT point)
{
    // During an edit a release only drops the handle, so Ctrl+click cannot switch to another fill
    // before the edit has ended.
    if (m_bEditing) {
        m_bDragA = 0;
        m_bDragB = 0;
        return;
    }
    if (!(flags & MK_CONTROL))
        return;
    const int index = FindEffectRegionAt(CZqPoint(point.x, point.y, 0.0));
    if (index < 0)
        return;
    BeginEditing(index);
    if (m_pView)
        m_pView->update();
}

void CZqLinearFillTool::BeginEditing(int index)
{
    m_nRegionIndex = index;
    const FillColorRegion *region = EditedRegionPtr();
    // A bad index starts no edit: the handles, m_bEditing and the redo state stay as they were.
    if (!region)
        return;
    m_bEditing = 1;
    // The gradient holds A as elements 0 and 1 and B as elements 2 and 3, the order in which it is
    // written elsewhere in this tool.
    m_HandleA = QPoint(region->gradient[0], region->gradient[1]);
    m_HandleB = QPoint(region->gradient[2], region->gradient[3]);
    SetHandleDrag(1);
    // The drags stay one open edit until the commit or Escape: undo and redo wait for it, so
    // neither can take the edited region away under the handles.
    m_pLayer->SetReDoState(CStorageFormat::kReDoBlocked);
}

// BeginEditing only sets up state, so this entry from outside also refreshes the view to make the
// handles appear.
void CZqLinearFillTool::EditRegion(int index)
{
    BeginEditing(index);
    if (m_pLayer)
        m_pLayer->SetRegionState(0);
    if (m_pView) {
        m_pView->RefreshView();
        m_pView->update();
    }
}

// The region itself is not touched, so a dragged gradient remains. Escape calls this without
// checking for a running edit, so it has to work without one.
void CZqLinearFillTool::EndEditing()
{
    m_bEditing = 0;
    m_bDragA = 0;
    m_bDragB = 0;
    m_nRegionIndex = -1;
    UnsetHandles();
    SetHandleDrag(0);
    if (m_pLayer)
        m_pLayer->SetReDoState(0);
}

void CZqLinearFillTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_ESCAPE)
        return;
    EndEditing();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    // A dragged gradient stays, as its own step.
    StoreFillChange(*this);
    ResetOpMode();
    RefreshAndInvalidate(*this);
}

void CZqLinearFillTool::ReadEffectDialogs()
{
    const QList<EffectBrush> brushes = Host().OpenEffectBrushes();
    // With no brush to read, the last one stays in use.
    if (!brushes.isEmpty())
        m_Brush = brushes.last();
}

int CZqLinearFillTool::FindEffectRegionAt(const CZqPoint &point)
{
    if (!m_pLayer)
        return -1;
    m_WorkPoints.clear();
    // The filter admits effect fills alone, as other kinds have no gradient handles to edit here.
    return FillAreas::FindRegionAt(*m_pLayer, point, [](const FillColorRegion &region) {
        return region.fillKind == FillColorRegion::KindEffect;
    });
}

ToolEntry CZqLinearFillTool::PressEntry()
{
    return {.row = {33, "CZqLinearFillView", "效果填充", ToolRow::PenFailed, 11025, ToolRow::LinearFillKind},
            .cells = {{.entry = 12,
                       .row = 2,
                       .column = 1,
                       .textId = 61477,
                       .label = "效果填充",
                       .pictures = {704, 703, 705, 702, 706},
                       .inputBar = 13,
                       .steps = PaletteEntry::EffectFill,
                       .commands = {33078, 33137}}}};
}
