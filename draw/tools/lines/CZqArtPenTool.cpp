/*
 * Turns a freehand drag into a stroke of varying width. Moves collect timed samples; on release
 * MakeStroke thins them, divides the path into nodes and adds two outlines, with caps where the
 * style gives them, to the layer. If a filled region lies beneath, a recoloured copy of it fills
 * the stroke. The indexes of both regions are kept with the file step, so that the lightness
 * slider can recolour the stroke while that step is still current.
 */
#include "CZqArtPenTool.h"

#include "FillAreas.h"
#include "FillEdits.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveFit.h"
#include "kernel/ZqCurveGeometry.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kThinning = 10.0;
// Has to make GetCurveDividerPoint return ArtPenStroke::kNodeCount points, because MakeStroke
// gives up on any other count.
constexpr int kDivisions = 6;
constexpr double kPreviewWidth = 30.0;

} // namespace

// The clock counts in milliseconds, the unit in which OnMouseMove compares kSampleInterval.
CZqArtPenTool::CZqArtPenTool() : m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

int CZqArtPenTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqArtPenTool::HandleLButtonDown(unsigned flags, CZqPoint point)
{
    OnLButtonDown(flags, point);
}

void CZqArtPenTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    // Input 50 means no change, 20 gives 30 and 80 gives -30; OnLightnessSlider uses the same
    // scale.
    m_nLightness = 50 - int(GetInputValue(4));
    m_nStyle = int(GetInputValue(5));
    CZqToolObject::OnLButtonDown(flags, point);
}

void CZqArtPenTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    // An exact comparison, so a move that carries a further button or key flag adds no sample.
    if (flags != MK_LBUTTON)
        return;
    const qint64 now = m_clock();
    // The first sample is taken whatever the time, since the list is emptied after a stroke; later
    // ones wait for the interval.
    if (!m_Samples.isEmpty() && now - m_nLastSample < kSampleInterval)
        return;
    m_Samples.append(CZqPoint(point.x, point.y, 0.0));
    m_nLastSample = now;
    Refresh();
}

void CZqArtPenTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // The two factors don't cancel out: from 1.0, one step up and one down give 1.2 and then 1.08.
    if (key == unsigned(VK_OEM_4))
        m_dSize *= 0.9;
    else if (key == unsigned(VK_OEM_6))
        m_dSize *= 1.2;
    else
        return;
    Refresh();
}

void CZqArtPenTool::OnLButtonUp(unsigned, ZQPOINT)
{
    if (!m_pLayer)
        return;
    if (MakeStroke())
        StoreFillChange(*this);
    // Read after StoreFillChange, so that the step stored for this stroke doesn't make its own
    // regions look out of date.
    m_nKeptStep = m_pLayer->GetCurFileIndex();
    m_Samples.clear();
    RefreshAndInvalidate(*this);
}

bool CZqArtPenTool::MakeStroke()
{
    CZqCurve centre(2, 0, 1, 0);
    for (const CZqPoint &sample : m_Samples)
        centre.Add(sample, 1);
    // A click without a drag leaves fewer than two points, so no curve is added and no step is
    // stored.
    if (centre.GetPtSize() < 2)
        return false;
    RemoveMorePoints(centre, kThinning);
    QList<PT_ON_CURVE_INFO> division;
    GetCurveDividerPoint(&centre, kDivisions, division);
    if (division.size() != ArtPenStroke::kNodeCount)
        return false;
    CZqCurve nodes(2, 0, 1, 0);
    QList<CZqPoint> nodePoints;
    for (const PT_ON_CURVE_INFO &entry : division) {
        nodes.Add(entry.pt, 1);
        nodePoints << entry.pt;
    }
    QList<double> slopes;
    for (int i = 0; i < nodes.GetPtSize(); ++i)
        slopes << nodes.GetNodePtNormVal(i);
    // Points, slopes and widths run in parallel, entry i of each describing node i. A profile
    // width of 10 at size 1.2 becomes 12.
    std::array<double, ArtPenStroke::kNodeCount> widths = ArtPenStroke::Profile(m_nStyle);
    for (double &width : widths)
        width *= m_dSize;
    m_Outlines = ArtPenStroke::BuildOutlines(nodePoints, slopes, widths);

    ZqList<CurveRecord> records;
    ZqList<QOELEMENTINFO> references;
    const auto addOutline = [&](const QList<CZqPoint> &points) {
        CZqCurve outline(2, 0, 1, 0);
        for (const CZqPoint &p : points)
            outline.Add(p, 1);
        CurveRecord record;
        record.curve = outline;
        record.sourceId = m_pLayer->AddCurve(outline);
        return record;
    };
    const CurveRecord left = addOutline(m_Outlines.left);
    const CurveRecord right = addOutline(m_Outlines.right);
    // Records and references are appended in pairs, here and in AddCap, so the same index means
    // the same curve in both lists.
    for (const CurveRecord &record : {right, left}) {
        records.append(record);
        references.append(GetInfoBy3Val(record.sourceId, ZQ_KIND_CURVE, -1));
    }
    // Cleared for each stroke, because AddCap sets a flag only when it adds a cap.
    m_bStartCap = m_bEndCap = false;
    AddCap(true, records, references);
    AddCap(false, records, references);
    // The search gets just the first and last points of the left outline and accepts any region.
    // If it finds none, the outlines stay in the layer without a fill.
    const int beneath =
        FillAreas::FindRegionHolding(*m_pLayer, {m_Outlines.left.first(), m_Outlines.left.last()},
                                     [](const FillColorRegion &) { return true; });
    if (beneath >= 0)
        MakeStrokeRegion(beneath, records, references);
    return true;
}

void CZqArtPenTool::AddCap(bool atStart, ZqList<CurveRecord> &records, ZqList<QOELEMENTINFO> &references)
{
    const std::optional<CZqCurve> cap =
        ArtPenStroke::Cap(m_Outlines, atStart, ArtPenStroke::HasPointedEnds(m_nStyle));
    if (!cap)
        return;
    CurveRecord record;
    record.curve = *cap;
    record.sourceId = m_pLayer->AddCurve(*cap);
    records.append(record);
    references.append(GetInfoBy3Val(record.sourceId, ZQ_KIND_CURVE, -1));
    (atStart ? m_bStartCap : m_bEndCap) = true;
}

void CZqArtPenTool::MakeStrokeRegion(int beneath, const ZqList<CurveRecord> &records,
                                     const ZqList<QOELEMENTINFO> &references)
{
    // This must be a copy: the base keeps its own outline and colour, while the stroke inherits
    // the rest of its fill.
    FillColorRegion region = m_pLayer->GetFillRegionApt()[beneath];
    region.outlineInfo = references;
    region.outlineRecords = records;
    FillAreas::ChainCurveRecords(region.outlineRecords);
    ArtPenStroke::RecolourRegion(region, m_nLightness);
    m_pLayer->AddRegion(region);
    // The new region is taken to be the last in the list, so read the index before anything else
    // is added.
    m_nStrokeRegion = m_pLayer->GetFillRegionApt().size() - 1;
    m_nBaseRegion = beneath;
    m_pLayer->SetRegionState(0);
    m_pLayer->MarkRegionsChanged();
}

bool CZqArtPenTool::KeptRegionsValid()
{
    const int count = m_pLayer ? m_pLayer->GetFillRegionApt().size() : 0;
    // An undo, a redo or another edit since the stroke may have put other regions at the indexes.
    if (!m_pLayer || m_pLayer->GetCurFileIndex() != m_nKeptStep || m_nStrokeRegion < 0 || m_nBaseRegion < 0 ||
        m_nStrokeRegion >= count || m_nBaseRegion >= count) {
        // Resetting both indexes makes later slider moves stop here until a new filled stroke sets
        // them.
        m_nStrokeRegion = m_nBaseRegion = -1;
        return false;
    }
    return true;
}

void CZqArtPenTool::OnLightnessSlider(int position, bool gestureEnd)
{
    m_nLightness = 50 - position;
    if (!KeptRegionsValid())
        return;
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    FillColorRegion &stroke = regions[m_nStrokeRegion];
    // Start again from the base's fill, otherwise each move would recolour the previous result:
    // positions 40 and 30 mean lightness 10 and then 20, not 20 on top of 10.
    stroke.fillColor = regions[m_nBaseRegion].fillColor;
    stroke.picture = regions[m_nBaseRegion].picture;
    ArtPenStroke::RecolourRegion(stroke, m_nLightness);
    m_pLayer->MarkRegionsChanged();
    // A whole slider drag is stored once, at its end. The kept step has to follow, or the next
    // move would find the regions out of date.
    if (gestureEnd) {
        StoreFillChange(*this);
        m_nKeptStep = m_pLayer->GetCurFileIndex();
    }
    RefreshAndInvalidate(*this);
}

void CZqArtPenTool::Draw(QPainter *painter)
{
    if (painter && m_Samples.size() > 1) {
        const QPen previous = painter->pen();
        // Size 1.08 gives 32.4, cut to 32. A width cut to 0 is drawn by Qt as a one-pixel line.
        painter->setPen(QPen(Qt::black, double(int(m_dSize * kPreviewWidth))));
        QPolygonF path;
        for (const CZqPoint &sample : m_Samples)
            path << QPointF(std::trunc(sample.x), std::trunc(sample.y));
        painter->drawPolyline(path);
        painter->setPen(previous);
    }
    CZqToolObject::Draw(painter);
}

ToolEntry CZqArtPenTool::PressEntry()
{
    return {.row = {52, "CZqArtPenView", "艺术笔", "Create ZqArtPenView"},
            .paneCommands = {{.command = 33032}}};
}
