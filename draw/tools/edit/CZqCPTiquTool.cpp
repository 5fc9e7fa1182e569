/*
 * Builds an outline from three or more selected curves, lets the user drag and scale it, and adds
 * it to the layer as new curves with copies of their notches. The right press collects the curves
 * and computes the edges; from then on m_bPending is set and the edges wait in m_result, outside
 * the layer. Drags and the F and G keys change m_result and record the same change in m_placement.
 * The left release commits the outline, Escape or Delete drops it, and Reset clears the state
 * after either.
 */
#include "CZqCPTiquTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QPainter>

namespace {

constexpr int kMinOutlineCurves = 3;
constexpr double kNotchCrossTolerance = 1.0;
// The scale steps of F and G, single-precision values as the tool has always used them.
constexpr double kOutlineGrowFactor = double(1.1f);
constexpr double kOutlineShrinkFactor = double(0.9f);

CZqPoint OutlinePlainPoint(ZQPOINT point)
{
    return CZqPoint(point.x, point.y, 0.0);
}

} // namespace

CZqCPTiquTool::CZqCPTiquTool() = default;

CZqCPTiquTool::~CZqCPTiquTool()
{
    Reset();
}

int CZqCPTiquTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_copier.Attach(view);
    m_innerLines.Attach(view);
    if (m_pLayer)
        m_pLayer->ClsSelState();
    return 1;
}

void CZqCPTiquTool::Draw(QPainter *painter)
{
    if (!painter)
        return;
    for (CZqOutlineEdge &record : m_result)
        record.edge.Draw(painter, 1.0, ZQRECT{});
}

int CZqCPTiquTool::OnRButtonDown(unsigned, ZQPOINT point)
{
    m_rightPoint = OutlinePlainPoint(point);
    if (m_bPending) {
        Refresh();
        return 1;
    }
    // Counts elements of any kind; CollectCurves counts again once only curves are left. Two
    // curves and one other element pass here and fail there, and the press ends in the reset
    // below.
    if (m_pLayer && m_pDragInfo && m_pDragInfo->GetSize() >= kMinOutlineCurves) {
        bool anyCurve = false;
        for (const QOELEMENTINFO &info : *m_pDragInfo)
            anyCurve = anyCurve || info.kind == ZQ_KIND_CURVE;
        if (anyCurve) {
            CZqCmdFuncSet::DelNotSpeTypeInfo(ZQ_KIND_CURVE, *m_pDragInfo);
            if (CollectCurves()) {
                // True from CollectCurves means only that there were enough curves; whether their
                // corners and edges were found stands in m_bFailed.
                if (m_bFailed) {
                    Reset();
                    m_pLayer->OnClsState(0);
                    ResetOpMode();
                    return 1;
                }
                m_bPending = true;
                SetOpMode(kOpMode);
            }
            m_pDragInfo->clear();
        }
    }
    if (!m_bPending) {
        Reset();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ResetOpMode();
    }
    Refresh();
    return 1;
}

bool CZqCPTiquTool::CollectCurves()
{
    m_result.clear();
    m_curves.clear();
    while (m_pDragInfo && !m_pDragInfo->isEmpty()) {
        const QOELEMENTINFO info = m_pDragInfo->takeFirst();
        if (const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
            m_curves.append(*curve);
    }
    if (m_curves.size() < kMinOutlineCurves)
        return false;
    if (ComputeEdges())
        m_result = m_edges;
    return true;
}

bool CZqCPTiquTool::ComputeEdges()
{
    m_bFailed = false;
    m_placement.reset();
    QList<CZqPoint> corners;
    if (!FindOutlineCorners(m_curves, m_rightPoint, corners)) {
        m_bFailed = true;
        return false;
    }
    m_edges.clear();
    const int n = m_curves.size();
    for (int i = 0; i < n; ++i) {
        // Corner i lies between curve i and curve i + 1, the last corner between the last curve
        // and curve 0. With three curves, edge 0 runs from corner 0 to 2, edge 1 from 0 to 1 and
        // edge 2 from 1 to 2.
        const CZqPoint &s = i == 0 ? corners.at(0) : corners.at(i - 1);
        const CZqPoint &e = i == 0 ? corners.at(n - 1) : corners.at(i);
        OutlineEdge edge;
        if (!BuildOutlineEdge(m_curves.at(i), s, e, edge)) {
            m_bFailed = true;
            return false;
        }
        if (m_curves.at(i).m_notch.notchIds.isEmpty()) {
            CZqOutlineEdge record;
            record.edge = edge.edge;
            m_edges.append(record);
        } else {
            AddEdgeWithNotches(m_curves.at(i), edge);
        }
    }
    m_curves.clear();
    return true;
}

void CZqCPTiquTool::AddEdgeWithNotches(const CZqCurve &source, const OutlineEdge &edge)
{
    CZqOutlineEdge record;
    record.edge = edge.edge;
    RefList notches;
    m_pLayer->GetCurveDaoKou(notches, source.m_notch.notchIds, -1);
    for (const QOELEMENTINFO &info : notches) {
        const CZqCurve *notch = GetCurve(info.id, info.kind, info.sub);
        QList<PT_ON_CURVE_INFO> onNotch, onEdge;
        // A notch on a stretch of the source that the corners cut away does not meet the edge and
        // is left out.
        if (!notch || Get2CurveCrossPt(notch, &record.edge, onNotch, onEdge, kNotchCrossTolerance) == 0)
            continue;
        record.notches.append(info);
        // Counted from the edge's start instead of the source's: a notch at 120 on a source whose
        // edge starts at 30 gets 90. offsets stays in step with notches, index by index.
        record.offsets.append(notch->m_notch.posOnHost - edge.startOnSource);
    }
    m_edges.append(record);
}

void CZqCPTiquTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    m_dragAnchor = OutlinePlainPoint(point);
}

void CZqCPTiquTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (!(flags & MK_LBUTTON))
        return;
    const CZqPoint p = OutlinePlainPoint(point);
    // The first drag step after the start only takes its point.
    if (m_dragAnchor.IsInfPt()) {
        m_dragAnchor = p;
        return;
    }
    const CZqPoint d = p - m_dragAnchor;
    // Moved on even with nothing pending, so each step shifts by the distance since the last
    // event, not since the press.
    m_dragAnchor = p;
    if (m_bPending && !m_result.isEmpty()) {
        for (CZqOutlineEdge &record : m_result) {
            for (CZqPoint &q : record.edge.m_ptArray)
                q += d;
            record.edge.MarkChanged();
        }
        // *= puts the new move after the earlier ones, so m_placement replays drags and scales in
        // the order they were made.
        m_placement *= QTransform::fromTranslate(d.x, d.y);
    }
    Refresh();
}

void CZqCPTiquTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    if (m_bPending && m_pLayer) {
        m_dragAnchor = OutlinePlainPoint(point);
        // Has to run before Reset, which empties m_result and m_placement. The release point
        // itself moves nothing: the piece stays where the last mouse move left it.
        CommitPieces();
        m_pLayer->ClsSelState();
        Refresh();
        Reset();
        CommitEdit();
        m_pLayer->ClsSelState();
        ResetOpMode();
    }
    Refresh();
}

void CZqCPTiquTool::CommitPieces()
{
    m_copier.BindSourceLayer(m_pLayer);
    for (const CZqOutlineEdge &record : m_result) {
        CZqCurve edge = record.edge;
        // These ids name the notches of the source curve; the copies made below get the new edge
        // as their host.
        edge.m_notch.notchIds.clear();
        m_pLayer->AddCurve(edge);
        CZqCurve *added = GetLastCurve();
        added->SetLineMode(1, 1);
        added->SetSameCpMark(-1);
        const QOELEMENTINFO host = GetLastCurveInfo();
        if (record.notches.isEmpty())
            continue;
        RefList sources, copies;
        QList<double> offsets;
        for (int i = 0; i < record.notches.size(); ++i) {
            const QOELEMENTINFO &info = record.notches.at(i);
            // Passes over a notch that can no longer be found, together with its offset, so that
            // offsets keeps the order of sources.
            if (GetCurve(info.id, info.kind, info.sub)) {
                sources.append(info);
                offsets.append(record.offsets.at(i));
            }
        }
        m_copier.CopyNotches(copies, sources, host, -1);
        for (int i = 0; i < copies.size() && i < offsets.size(); ++i) {
            CZqCurve *notch = GetCurve(copies.at(i).id, copies.at(i).kind, copies.at(i).sub);
            if (!notch)
                continue;
            notch->m_notch.posOnHost = offsets.at(i);
            notch->m_notch.host = host;
            // The edge already stands at its final place; the copies catch up here with all moves
            // and scales at once.
            notch->Transform(m_placement);
            m_pLayer->GetDaoKouApt().Add(copies.at(i));
        }
    }
}

void CZqCPTiquTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    switch (key) {
    case VK_ESCAPE:
    case VK_DELETE:
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ResetOpMode();
        Reset();
        break;
    case 'F':
        ScalePending(kOutlineGrowFactor);
        break;
    case 'G':
        ScalePending(kOutlineShrinkFactor);
        break;
    default:
        break;
    }
    Refresh();
}

void CZqCPTiquTool::ScalePending(double factor)
{
    if (m_result.isEmpty())
        return;
    CZqPoint low(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0),
        high(-ZqConst::kNoPoint, -ZqConst::kNoPoint, 0.0);
    for (CZqOutlineEdge &record : m_result) {
        const ZQRECT box = record.edge.GetExternalRect();
        low = GetMinCoorVal(low, CZqPoint(box.pt1.x, box.pt1.y, box.pt1.z));
        high = GetMaxCoorVal(high, CZqPoint(box.pt2.x, box.pt2.y, box.pt2.z));
    }
    const CZqPoint centre = (low + high) * 0.5;
    // One centre for all edges keeps their shared corners together. F and then G does not restore
    // the size: 1.1 * 0.9 = 0.99.
    for (CZqOutlineEdge &record : m_result)
        record.edge.ScaleCoordinate(centre, factor);
    QTransform scale;
    // QTransform applies the last call first: centre to origin, scale, and back. With centre (100,
    // 50) and factor 1.1, (110, 50) goes to (111, 50).
    scale.translate(centre.x, centre.y);
    scale.scale(factor, factor);
    scale.translate(-centre.x, -centre.y);
    m_placement *= scale;
}

void CZqCPTiquTool::Reset()
{
    m_bFailed = false;
    m_bPending = false;
    m_curves.clear();
    m_edges.clear();
    m_result.clear();
    m_placement.reset();
}

ToolEntry CZqCPTiquTool::PressEntry()
{
    return {.row = {38, "CZqCPTiquView", "提取裁片", ToolRow::PenFailed},
            .currentCommand = 33154,
            .pictures = {{33226, "transform-crop"}},
            .names = {{33226, "提取裁片", true}},
            .paneCommands = {{.command = 33226, .setsCurrent = true, .inputSetup = 13}}};
}
