// Reading pieces: every BLOCK of a DXF file becomes one piece group.
#include "AfxConvert.h"
#include "CQoDXFDocument.h"
#include "CQoFileIODXF.h"
#include "CQoFileIOGroup.h"
#include "CZqCurve.h"
#include "CZqText.h"
#include "ZqConstants.h"
#include "ZqPointGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The kinds of curve a block gives: line-mode bit and colour (0x00BBGGRR).
struct CurveKind
{
    int lineMode;
    COLORREF color;
};

// In 0x00BBGGRR order 0x325AC8 is red 200, green 90, blue 50. The group builder recognises the
// outline kind by the address of its constant, so pass these objects and not copies.
constexpr CurveKind kOutline{ZQ_LM_OUTLINE, 0x325AC8};
constexpr CurveKind kSewLine{ZQ_LM_JB, 0x14BEF0};
constexpr CurveKind kInnerLine{ZQ_LM_INNER_LINE, 0x5A6478};
constexpr CurveKind kGrainLine{ZQ_LM_GRAIN, 0xC832C8};

void Apply(CZqCurve &curve, const CurveKind &kind)
{
    curve.SetLineMode(kind.lineMode, 1);
    curve.SetColor(kind.color);
    if (kind.lineMode == kOutline.lineMode)
        curve.SetFengBianState(1);
}

// The length of a curve being collected, kept as its vertices arrive, so a notch on the vertex
// just appended is measured on the last segment instead of by a walk from the curve's start.
class RunningLength
{
public:
    void Restart() { m_beforeLast = m_toLast = 0.0; }
    // After a vertex was appended to the curve.
    void Appended(const CZqCurve &curve)
    {
        const int n = curve.m_ptArray.size();
        if (n < 2) {
            Restart();
            return;
        }
        const CZqPoint &a = curve.m_ptArray[n - 2], &b = curve.m_ptArray[n - 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The old total moves to m_beforeLast before the new segment is added: after segments of 3
        // and 4 the two fields hold 3 and 7.
        m_beforeLast = m_toLast;
        m_toLast += std::sqrt(dx * dx + dy * dy);
    }
    // The length from the start to the nearest point of pt on the last segment; the no-point
    // value when pt lies farther than the pick tolerance from it.
    double StationOf(const CZqCurve &curve, const CZqPoint &pt) const
    {
        const int n = curve.m_ptArray.size();
        if (n == 0)
            return ZqConst::kNoPoint;
        const CZqPoint &b = curve.m_ptArray[n - 1];
        // A lone point is station 0, as for a notch on the turn point that starts a curve.
        if (n == 1)
            return std::hypot(pt.x - b.x, pt.y - b.y) > ZqConst::kDefaultPickTolerance ? ZqConst::kNoPoint
                                                                                       : 0.0;
        const CZqPoint &a = curve.m_ptArray[n - 2];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        const double len = std::sqrt(len2);
        double t = 0.0;
        // A segment of almost no length keeps t at 0, which avoids the division. Otherwise t is
        // the projection of pt on the segment, held between its ends.
        if (len2 > ZqConst::kZero)
            t = std::clamp(((pt.x - a.x) * dx + (pt.y - a.y) * dy) / len2, 0.0, 1.0);
        const double d = std::hypot(pt.x - (a.x + t * dx), pt.y - (a.y + t * dy));
        // With 3 before the last segment, a length of 4 and t = 0.5, the station is 3 + 0.5 * 4 =
        // 5.
        return d > ZqConst::kDefaultPickTolerance ? ZqConst::kNoPoint : m_beforeLast + t * len;
    }

private:
    double m_beforeLast = 0.0;
    double m_toLast = 0.0;
};

std::unique_ptr<CZqCurve> NewCurve()
{
    auto curve = std::make_unique<CZqCurve>(CZqCurve::StyleSmooth, 0, 1.0, 0);
    curve->SetCurveStyle(CZqCurve::StylePolyline);
    return curve;
}

CZqPoint KernelPoint(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

// Glyphs cannot be laid out at a place, size or angle that is not finite.
bool IsLayable(const CQoDXFText &text)
{
    return std::isfinite(text.x) && std::isfinite(text.y) && std::isfinite(text.height) &&
           std::isfinite(text.angle);
}

// A vertex at exactly the place of the one before it (a spline joint is written twice) marks
// no second notch there.
bool RepeatsPrevious(const CQoDXFPolyline &polyline, int v)
{
    if (v == 0)
        return false;
    // The comparison is exact, unlike the 0.1 limit in AddPtToCurve: a vertex 0.05 away from the
    // previous one is no repeat and can still mark its own notch.
    const CQoDXFVertex a = polyline.GetVertex(v - 1), b = polyline.GetVertex(v);
    return a.x == b.x && a.y == b.y;
}

int LayerNumber(const CQoDXFEntity &record)
{
    return AfxAtoI(record.GetLayer());
}

} // namespace

int CQoFileIODXF::DoReadFileDatas(const QString &path)
{
    CQoDXFDocument document;
    if (!document.ReadFile(path))
        return 0;
    for (int i = 0; i < document.m_Blocks.GetBlockCount(); ++i) {
        const CQoDXFBlock block = document.GetBlock(i);
        AddGroup(CreateFileIOGroup(&block));
    }
    return 1;
}

// Estimates the distance between outline and sew line as the area between them divided by their
// mean perimeter. A 12 x 12 outline around a 10 x 10 sew line gives 2 * (144 - 100) / (48 + 40) =
// 1. The result is negative when the sew line encloses more than the outline.
double CQoFileIODXF::GetFBWidth(const CQoDXFBlock *block) const
{
    int outline = -1, sewLine = -1;
    for (int i = 0; i < block->GetPolylineCount(); ++i) {
        const int layer = LayerNumber(block->GetPolyline(i));
        // There is no early exit, so the last polyline on each of the two layers decides.
        if (layer == m_nOutlineID)
            outline = i;
        if (layer == m_nSewLineID)
            sewLine = i;
    }
    if (outline < 0 || sewLine < 0)
        return 0.0;
    const CQoDXFPolyline a = block->GetPolyline(outline), b = block->GetPolyline(sewLine);
    if (a.GetVertexCount() == 0 || b.GetVertexCount() == 0)
        return 0.0;
    const double lengths = a.GetLength() + b.GetLength();
    if (lengths == 0.0)
        return 0.0;
    return 2.0 * (a.GetArea() - b.GetArea()) / lengths;
}

int CQoFileIODXF::IsNodePt(const DxfPointIndex &points, const CQoDXFVertex &vertex) const
{
    return points.Contains(m_nTurnPtID, vertex.x, vertex.y) ? 1 : 0;
}

int CQoFileIODXF::IsDaoKouPt(const DxfPointIndex &points, const CQoDXFVertex &vertex) const
{
    return points.Contains(m_nDaoKouID, vertex.x, vertex.y) ? 1 : 0;
}

int CQoFileIODXF::IsNodeText(const DxfPointIndex &points, const CQoDXFText &text) const
{
    return points.ContainsOnAnyLayer(text.x, text.y) ? 1 : 0;
}

// Returns 1 only when the point was appended. Callers run RunningLength::Appended on that result
// alone, since a call without a new point would add the last segment twice. A point under 0.1 from
// the last kept one is dropped: after (0, 0), the point (0.05, 0) returns 0.
int CQoFileIODXF::AddPtToCurve(CZqCurve *curve, DXFPOINT point)
{
    if (curve->GetPtSize() > 0) {
        const CZqPoint last = curve->m_ptArray.last();
        if (CZqPoint(last.x - point.x, last.y - point.y, last.z).Abs() < 0.1)
            return 0;
    }
    curve->m_ptArray.append(KernelPoint(point.x, point.y));
    curve->MarkChanged();
    return 1;
}

// Builds a group from the block's polylines, then its lines, points and texts. Whether lines and
// texts are read depends on the mode at the time of the call, while the layer numbers were set at
// construction. The caller takes over the new group; DoReadFileDatas passes it to the layer.
CQoFileIOGroup *CQoFileIODXF::CreateFileIOGroup(const CQoDXFBlock *block)
{
    auto *group = new CQoFileIOGroup;
    group->SetFBWidth(GetFBWidth(block));
    const int mode = GetDXFMode();
    const bool readLines = mode & kModeReadLines;
    const DxfPointIndex points(*block);

    // The kind a curve on that layer takes, or null when it is not kept.
    auto kindOf = [&](int layer) -> const CurveKind * {
        if (layer == m_nOutlineID)
            return &kOutline;
        if (layer == m_nSewLineID)
            return &kSewLine;
        // Every layer besides the outline and sew line counts as an inner line here;
        // m_nInnerLineID is not consulted.
        return readLines ? &kInnerLine : nullptr;
    };
    // Hands a curve to the group; one no kind keeps stays with the caller to be discarded.
    auto keep = [&](std::unique_ptr<CZqCurve> &curve, const CurveKind &kind) {
        // Apply needs the curve before release empties the pointer. Afterwards the group holds the
        // curve, and raw pointers taken earlier can go on adding vertices to it.
        Apply(*curve, kind);
        group->AddCurve(curve.release(), &kind == &kOutline ? 1 : 0);
    };

    for (int p = 0; p < block->GetPolylineCount(); ++p) {
        const CQoDXFPolyline polyline = block->GetPolyline(p);
        const int layer = LayerNumber(polyline);
        const CurveKind *kind = kindOf(layer);
        if (polyline.flags == 1) {
            if (layer == m_nOutlineID)
                group->SetGroupArea(polyline.GetArea());
            // The curve collecting vertices; owned here while no kind keeps it.
            CZqCurve *current = nullptr;
            std::unique_ptr<CZqCurve> unkept;
            RunningLength length;
            for (int v = 0; v < polyline.GetVertexCount(); ++v) {
                const CQoDXFVertex vertex = polyline.GetVertex(v);
                const DXFPOINT point{vertex.x, vertex.y};
                // The vertex goes to the running curve before a turn point starts the next, so
                // neighbouring curves share it. With turn points at A and C, an outline A B C D
                // gives A-B-C and C-D-A, the last A coming from the closing step below.
                if (current && AddPtToCurve(current, point))
                    length.Appended(*current);
                const bool notch = IsDaoKouPt(points, vertex);
                if (IsNodePt(points, vertex)) {
                    auto curve = NewCurve();
                    AddPtToCurve(curve.get(), point);
                    // Taken before keep or the move empties curve. When kind is null, unkept takes
                    // the new curve and deletes the one before, which current no longer points to.
                    current = curve.get();
                    length.Restart();
                    if (kind)
                        keep(curve, *kind);
                    else
                        unkept = std::move(curve);
                }
                // Runs after the switch to a new curve, so a notch on a turn point belongs to the
                // curve that starts there, at station 0.
                if (notch && current && !RepeatsPrevious(polyline, v)) {
                    const CZqPoint at = KernelPoint(point.x, point.y);
                    group->AddDaoKou(current, at, length.StationOf(*current, at));
                }
            }
            // Only outline and sew-line loops are closed; AddPtToCurve adds nothing if the curve
            // already ends within 0.1 of the first vertex.
            if (current && (layer == m_nOutlineID || layer == m_nSewLineID) &&
                polyline.GetVertexCount() > 0) {
                const CQoDXFVertex first = polyline.GetVertex(0);
                AddPtToCurve(current, DXFPOINT{first.x, first.y});
            }
        } else {
            auto curve = NewCurve();
            CZqCurve *collecting = curve.get();
            RunningLength length;
            for (int v = 0; v < polyline.GetVertexCount(); ++v) {
                const CQoDXFVertex vertex = polyline.GetVertex(v);
                if (AddPtToCurve(collecting, DXFPOINT{vertex.x, vertex.y}))
                    length.Appended(*collecting);
                if (IsDaoKouPt(points, vertex) && !RepeatsPrevious(polyline, v)) {
                    const CZqPoint at = KernelPoint(vertex.x, vertex.y);
                    group->AddDaoKou(collecting, at, length.StationOf(*collecting, at));
                }
            }
            if (kind == &kOutline || kind == &kSewLine) {
                keep(curve, *kind);
            } else if (kind && collecting->GetPtSize() > 0) {
                const CZqPoint first = collecting->m_ptArray.first(), last = collecting->m_ptArray.last();
                // An inner line is kept only if its ends lie more than 2.0 apart in x or y: (0, 0)
                // to (2.5, 0) stays, (0, 0) to (1.5, 1.5) goes, as does a chain that returns to
                // its start.
                if (std::fabs(first.x - last.x) > 2.0 || std::fabs(first.y - last.y) > 2.0)
                    keep(curve, *kind);
            }
        }
    }

    if (readLines) {
        for (int i = 0; i < block->GetLineCount(); ++i) {
            const CQoDXFLine line = block->GetLine(i);
            auto curve = NewCurve();
            const CZqPoint start = KernelPoint(line.startX, line.startY);
            const CZqPoint end = KernelPoint(line.endX, line.endY);
            curve->Add(start, 1);
            curve->Add(end, 1);
            if (LayerNumber(line) != m_nBuWenID) {
                keep(curve, kInnerLine);
                continue;
            }
            group->SetBuWenAngle(GetHorAngle(start, end, 0));
            // Cloned before keep, which leaves curve empty.
            std::unique_ptr<CZqCurve> barb(static_cast<CZqCurve *>(curve->Clone()));
            keep(curve, kGrainLine);
            barb->SetColor(kGrainLine.color);
            // The two barbs at end are copies of the line, shrunk to 0.2 and turned: a line of 100
            // gives barbs of 20. The second is cloned before the first is released, and -20 after
            // 10 leaves it at -10, on the other side of the line.
            barb->ScaleCoordinate(end, 0.2);
            barb->Rotate(end, 10.0);
            barb->SetLineMode(kGrainLine.lineMode, 1);
            std::unique_ptr<CZqCurve> second(static_cast<CZqCurve *>(barb->Clone()));
            group->AddCurve(barb.release(), 0);
            second->SetColor(kGrainLine.color);
            second->Rotate(end, -20.0);
            second->SetLineMode(kGrainLine.lineMode, 1);
            group->AddCurve(second.release(), 0);
        }
    }

    for (int i = 0; i < block->GetPointCount(); ++i) {
        const CQoDXFPoint point = block->GetPoint(i);
        if (LayerNumber(point) == m_nDaKongID)
            group->AddDaKong(KernelPoint(point.x, point.y));
    }

    if (mode & kModeReadTexts) {
        for (int i = 0; i < block->GetTextCount(); ++i) {
            const CQoDXFText record = block->GetText(i);
            // A text at the place of a point on any layer is not kept as piece text. Both tests
            // come before the allocation, so skipping a record leaves nothing to free.
            if (IsNodeText(points, record) || !IsLayable(record))
                continue;
            const int layer = LayerNumber(record);
            if (layer != m_nOutlineID && layer != m_nTextID)
                continue;
            auto *text = new CZqText;
            text->SetAngle(record.angle);
            text->SetStartPt(KernelPoint(record.x, record.y));
            text->SetSize(record.height);
            text->SetText(record.text);
            if (layer == m_nOutlineID)
                text->SetIsCpProtyText(1);
            group->AddText(text);
        }
    }
    // Comes last so that it sees the group with all its curves, notches and texts.
    group->CheckGroup();
    return group;
}
