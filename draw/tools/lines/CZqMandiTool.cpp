/*
 * Places fitted copies of a selected motif along strokes of two clicks each. A right click calls
 * TakeMotif, which fills m_Motif for the previews and m_Selection for the final copies; each pair
 * of left clicks then adds one entry to m_Strokes and one to m_Previews. The next right click
 * drops a half-drawn stroke or, with none open, calls Commit, which runs PlaceAlong for each
 * stroke through Generate. Previews and final copies share FitStroke, PlaceElement, the anchor and
 * the motif height, so they land in the same place.
 */
#include "CZqMandiTool.h"

#include "FillEdits.h"

#include "CQoBaseView.h"
#include "CollectRegionsOnSelection.h"
#include "ElementCopy.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

#include <QCursor>
#include <QDateTime>
#include <QPainter>

#include <cmath>
#include <random>

namespace {

// Half the side of an end marker, which makes the square 6 pixels wide.
constexpr double kMarkerPixels = 3.0;

bool IsMotifKind(int kind)
{
    return kind == ZQ_KIND_CURVE || kind == ZQ_KIND_RECT || kind == ZQ_KIND_CIRCLE || kind == ZQ_KIND_TEXT ||
           kind == ZQ_KIND_PART;
}

} // namespace

CZqMandiTool::CZqMandiTool() : m_Stroke(2, 0, 1, 0)
{
    // The lambda shares the generator, so copies of it go on drawing from one sequence. The
    // distribution includes both bounds, hence the minus one.
    auto generator = std::make_shared<std::mt19937>(unsigned(QDateTime::currentMSecsSinceEpoch()));
    m_random = [generator] {
        return int(std::uniform_int_distribution<int>(0, kDrawnColours - 1)(*generator));
    };
}

int CZqMandiTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    m_nClickState = 0;
    m_bActive = 0;
    m_Stroke.Clear();
    m_Stroke.SetColor(kPreviewColours[0]);
    m_Stroke.SetPenStyle(1);
    m_Stroke.SetIsDrawStaEndpt(0);
    m_Strokes.clear();
    m_Previews.clear();
    // NextColour never repeats the last colour, so the first stroke gets a different one from this
    // draw.
    m_nLastColour = m_random();
    return 1;
}

// A stroke with only its first click is not in m_Strokes yet and does not count as pending.
int CZqMandiTool::HasPending() const
{
    return m_bActive && !m_Selection.isEmpty() && !m_Strokes.isEmpty() ? 1 : 0;
}

double CZqMandiTool::MotifHeight() const
{
    const ZQRECT box = m_Motif.GetDataExternalRect();
    return std::fabs(box.pt1.y - box.pt2.y);
}

// Builds the motif from copies of the selected elements of the accepted kinds. m_Selection records
// just those that could be copied, because PlaceAlong copies them from the layer again.
bool CZqMandiTool::TakeMotif()
{
    m_Motif.GetDatasBlock().ReleaseBlockDatas();
    m_Selection.clear();
    for (const QOELEMENTINFO &info : *m_pDragInfo) {
        if (!IsMotifKind(info.kind))
            continue;
        CZqBase *copy = CopyElementForPart(*m_pLayer, info);
        if (!copy)
            continue;
        // Texts keep their own pen style.
        if (info.kind != ZQ_KIND_TEXT)
            copy->SetPenStyle(1);
        m_Motif.AddData(copy);
        m_Selection.append(info);
    }
    m_Motif.SetIsDrawBasePoint(0);
    const ZQRECT box = m_Motif.GetDataExternalRect();
    // The anchor is the middle of the box at its larger y: a box from (10, 20) to (30, 80) gives
    // (20, 80) and a height of 60.
    m_Anchor = CZqPoint((box.pt1.x + box.pt2.x) / 2.0, std::max(box.pt1.y, box.pt2.y), 0.0);
    m_Motif.SetBasePoint(m_Anchor);
    // A motif without height would be scaled without bound.
    if (m_Selection.isEmpty() || MotifHeight() < AllOverGeometry::kShortest) {
        m_Selection.clear();
        return false;
    }
    return true;
}

// Works on a copy, so the motif keeps its place for the next stroke. Without a fit the copy comes
// back unmoved, and PlaceAlong adds nothing for such a stroke.
CZqPartDatas CZqMandiTool::PreviewOf(const CZqPoint &start, const CZqPoint &end) const
{
    CZqPartDatas preview(m_Motif);
    const std::optional<AllOverGeometry::StrokeFit> fit =
        AllOverGeometry::FitStroke(start, end, m_Anchor, MotifHeight());
    if (fit)
        AllOverGeometry::PlaceElement(preview, m_Anchor, *fit);
    return preview;
}

// Draws until the colour differs from the last one, which needs at least two colours to choose
// from or the loop would not end. Finished previews are copies and keep their colour; the final
// copies come from the layer and never take a preview colour.
void CZqMandiTool::NextColour()
{
    int index = m_random();
    while (index == m_nLastColour)
        index = m_random();
    m_nLastColour = index;
    const COLORREF colour = kPreviewColours[size_t(index)];
    m_Stroke.SetColor(colour);
    for (int i = 0; i < m_Motif.GetObjectNum(); ++i)
        m_Motif.GetObjectPtr(i)->SetColor(colour);
}

void CZqMandiTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_bActive)
        return;
    point.z = 0.0;
    if (m_nClickState == 0) {
        NextColour();
        m_Stroke.Add(point, 1);
        m_nClickState = 1;
    } else {
        m_Stroke.Add(point, 1);
        // The stroke and its preview are stored before Clear empties m_Stroke. Both lists grow
        // together, so equal positions belong to the same stroke.
        m_Strokes.append(m_Stroke);
        m_Previews.append(PreviewOf(m_Stroke.GetPoint(0), m_Stroke.GetPoint(m_Stroke.GetPtSize() - 1)));
        m_Stroke.Clear();
        m_nClickState = 0;
    }
    Refresh();
}

void CZqMandiTool::OnMouseMove(unsigned, ZQPOINT point)
{
    if (!m_bActive || m_nClickState != 1)
        return;
    m_Stroke.Add(CZqPoint(point.x, point.y, 0.0), 0);
    Refresh();
}

void CZqMandiTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_DELETE || !m_bActive || m_Strokes.isEmpty())
        return;
    // Both lists must shrink together. A stroke still being drawn is not affected.
    m_Strokes.removeLast();
    m_Previews.removeLast();
    Refresh();
}

void CZqMandiTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    if (!m_bActive) {
        if (TakeMotif()) {
            m_bActive = 1;
            // The view is given a pointer, so the cursor is static to outlive this call.
            static const QCursor strokeCursor(Qt::CrossCursor);
            if (m_pView)
                m_pView->SetViewCursor(&strokeCursor);
        }
        return;
    }
    if (m_Selection.isEmpty())
        return;
    if (m_nClickState == 1) {
        m_Stroke.Clear();
        m_nClickState = 0;
        Refresh();
        return;
    }
    Commit();
}

// The strokes may be cleared only after Generate has read them. StoreFillChange runs once, after
// all strokes, so they form a single step.
void CZqMandiTool::Commit()
{
    m_bActive = 0;
    if (!m_pLayer)
        return;
    Generate();
    m_Strokes.clear();
    m_Previews.clear();
    m_pLayer->OnClsState(0);
    StoreFillChange(*this);
    SetOpMode(-1);
    if (m_pView)
        m_pView->SetViewCursor(nullptr);
    RefreshAndInvalidate(*this);
}

void CZqMandiTool::Generate()
{
    QList<int> regions;
    // The regions are collected once, before any copy is added, so each stroke copies the original
    // fills and not those of an earlier stroke.
    CollectRegionsOnSelection(m_pLayer, regions, m_Selection);
    // Only regions with outline records follow their copied outline.
    regions.removeIf(
        [this](int index) { return m_pLayer->GetFillRegionApt()[index].outlineRecords.isEmpty(); });
    for (const CZqCurve &stroke : m_Strokes)
        PlaceAlong(stroke, regions);
}

void CZqMandiTool::PlaceAlong(const CZqCurve &stroke, const QList<int> &regions)
{
    const std::optional<AllOverGeometry::StrokeFit> fit = AllOverGeometry::FitStroke(
        stroke.GetPoint(0), stroke.GetPoint(stroke.GetPtSize() - 1), m_Anchor, MotifHeight());
    if (!fit)
        return;
    // Maps each source element's id to what the layer reports for its copy. It is filled before
    // the regions are placed, so that PlacedRegion can tie a copied fill to the new outline, and
    // it starts empty for each stroke.
    QHash<int, int> newIds;
    for (const QOELEMENTINFO &info : m_Selection) {
        // AddPartElementToLayer takes a reference, so this copy is still owned here and freed at
        // the end of the pass. In TakeMotif the pointer goes to the motif instead.
        std::unique_ptr<CZqBase> copy(CopyElementForPart(*m_pLayer, info));
        if (!copy)
            continue;
        AllOverGeometry::PlaceElement(*copy, m_Anchor, *fit);
        int added = -1;
        if (AddPartElementToLayer(*m_pLayer, *copy, &added) >= 0 && added >= 0)
            newIds.insert(info.id, added);
    }
    for (int index : regions) {
        // Taken by value, because AddRegion changes the list that a reference would point into.
        const FillColorRegion source = m_pLayer->GetFillRegionApt()[index];
        m_pLayer->AddRegion(AllOverGeometry::PlacedRegion(source, m_Anchor, *fit, newIds));
    }
    m_pLayer->SetRegionState(0);
    m_pLayer->MarkRegionsChanged();
}

void CZqMandiTool::Draw(QPainter *painter)
{
    if (painter && m_bActive) {
        for (CZqPartDatas &preview : m_Previews)
            preview.Draw(painter, 1.0, ZQRECT{});
        // With a single point there is no end to fit the motif to yet.
        if (m_nClickState == 1 && m_Stroke.GetPtSize() > 1) {
            const CZqPoint start = m_Stroke.GetPoint(0);
            const CZqPoint end = m_Stroke.GetPoint(m_Stroke.GetPtSize() - 1);
            m_Stroke.Draw(painter, 1.0, ZQRECT{});
            PreviewOf(start, end).Draw(painter, 1.0, ZQRECT{});
            const double half = PixelToLayerLength(kMarkerPixels);
            const QPen previous = painter->pen();
            // A COLORREF keeps red in the low byte, then green, then blue, so the parts are
            // unpacked in that order.
            painter->setPen(QPen(QColor(int(kMarkerColour & 0xFF), int((kMarkerColour >> 8) & 0xFF),
                                        int((kMarkerColour >> 16) & 0xFF)),
                                 1.0));
            for (const CZqPoint &corner : {start, end})
                painter->drawRect(QRectF(corner.x - half, corner.y - half, 2 * half, 2 * half));
            painter->setPen(previous);
        }
    }
    CZqToolObject::Draw(painter);
}

ToolEntry CZqMandiTool::PressEntry()
{
    return {.row = {54, "CZqMandiView", "满地", "Create ZqMandiView"}, .paneCommands = {{.command = 33042}}};
}
