/*
 * Cuts a guide and its shifted copies at the boundary curves and stores the pieces inside as new
 * layer curves. FillAreaWithCopies drives it: PrepareBoundaries fills two boundary lists,
 * CutInArea runs for the guide and then for the copies, and StorePieces hands over the result. The
 * steps share m_Pieces, which grows from cut to cut and is empty again when a fill ends. m_Plain
 * supplies the crossings and m_WithInsertPts the inside test, so both must be set before the first
 * cut.
 */
#include "CZqCurveCutTool.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kFillLineColour = 5923960;

bool Before(const PT_ON_CURVE_INFO &a, const PT_ON_CURVE_INFO &b)
{
    return a.seg < b.seg || (a.seg == b.seg && a.pos < b.pos);
}

// Adds the record in (segment, position) order; a record equal in both to one already held
// is left out.
void InsertCrossing(QList<PT_ON_CURVE_INFO> &set, const PT_ON_CURVE_INFO &rec)
{
    const auto at = std::lower_bound(set.begin(), set.end(), rec, Before);
    if (at != set.end() && at->seg == rec.seg && at->pos == rec.pos)
        return;
    set.insert(at, rec);
}

// Crossings on the boundary curve itself only; its extensions do not cut.
void DropCrossingsOffCurve(QList<PT_ON_CURVE_INFO> &onBoundary, int boundaryPoints)
{
    onBoundary.removeIf(
        [boundaryPoints](const PT_ON_CURVE_INFO &r) { return r.seg < 0 || r.seg >= boundaryPoints - 1; });
}

// The first record of the list whose point lies within 1.0 of pt; null when none.
const PT_ON_CURVE_INFO *FindCrossingAt(const QList<PT_ON_CURVE_INFO> &list, const CZqPoint &pt)
{
    for (const PT_ON_CURVE_INFO &r : list)
        if (Is2PtEqual(r.pt, pt, 1.0))
            return &r;
    return nullptr;
}

// The piece of c between two neighbouring crossings (segment index: the vertex before the
// crossing, -1 before the start, n - 1 past the end): the crossings and every vertex between
// them; a straight piece when both lie before the second vertex; an empty curve when b lies past
// c's end.
CZqCurve PieceBetween(const CZqCurve &c, const PT_ON_CURVE_INFO &a, const PT_ON_CURVE_INFO &b)
{
    const int n = c.GetPtSize();
    if (a.seg < 0 && b.seg <= 0)
        return TwoPtGetCurve(a.pt, b.pt);
    if (b.seg > n - 1) {
        CZqCurve empty = c;
        empty.m_ptArray.clear();
        return empty;
    }
    // For a.seg 1 and b.seg 3 this passes 1 and 4: the vertex before a and the one after b, with
    // vertices 2 and 3 between them.
    return CZqToolObject::GetSubCurve(c, std::max(a.seg, -1), a.pt, b.seg + 1, b.pt);
}

double Diagonal(const CZqPoint &lo, const CZqPoint &hi)
{
    return lo.IsInfPt() || hi.IsInfPt() ? 0.0 : std::hypot(hi.x - lo.x, hi.y - lo.y);
}

} // namespace

int CZqCurveCutTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_Shifter.Attach(view);
    return 1;
}

int CZqCurveCutTool::MaxShiftSteps(const QList<CZqCurve> &boundary, const CZqCurve &guide, double spacing)
{
    // The corners start inside out, so a boundary with no points leaves hi.x below lo.x and adds
    // nothing to the reach.
    CZqPoint lo(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0), hi(-ZqConst::kNoPoint, -ZqConst::kNoPoint, 0.0);
    for (const CZqCurve &b : boundary)
        for (const CZqPoint &p : b.m_ptArray) {
            lo.x = std::min(lo.x, p.x);
            lo.y = std::min(lo.y, p.y);
            hi.x = std::max(hi.x, p.x);
            hi.y = std::max(hi.y, p.y);
        }
    CZqCurve g = guide;
    const double reach = (hi.x >= lo.x ? Diagonal(lo, hi) : 0.0) + Diagonal(g.GetMinPt(), g.GetMaxPt());
    // A reach of 500 at spacing 10 gives 52. The cap comes before the cast so that a tiny spacing
    // cannot overflow int; spacing is expected to be positive, as FillAreaWithCopies ensures.
    return int(std::min(reach / spacing, 1e8)) + 2;
}

void CZqCurveCutTool::FillAreaWithCopies(CZqCurve &guide, QList<CZqCurve> &boundary, double spacing)
{
    if (!m_pLayer)
        return;
    // Also catches zero and negative values, before the step limit divides by spacing.
    if (spacing < 0.01)
        spacing = 10.0;
    const int n = guide.GetPtSize();
    // A guide of more than two points gets insert points unless it has them; one flagged as having
    // them but with fewer than 10 points gets them again. This changes the caller's curve.
    if ((n > 2 && !guide.GetIsInSertPt()) || (n < 10 && guide.GetIsInSertPt())) {
        guide.NewInsertPt(35, 3, 30.0, 1);
        guide.SetIsInSertPt(1);
    }
    // Taken now, because guide belongs to the layer and StorePieces adds curves there before the
    // delete.
    const QOELEMENTINFO guideInfo = GetInfoBy3Val(guide.GetID(), ZQ_KIND_CURVE, 0);
    CZqCurve work = guide;
    m_Pieces.clear();
    PrepareBoundaries(boundary);
    if (!CutInArea(work, 1)) {
        m_Pieces.clear();
        return;
    }
    work.SetPenStyle(0);
    const int maxSteps = MaxShiftSteps(m_Plain, work, spacing);
    bool sideOne = true, sideTwo = true;
    for (int k = 1; (sideOne || sideTwo) && k <= maxSteps; ++k) {
        // Copies are shifted from work by the full distance, 30 for k = 3 at spacing 10, so
        // rounding does not add up from step to step.
        const auto shifted = CZqOffsetCurveTool::ShiftBothSides(work, k * spacing);
        // m_Pieces already holds the guide's pieces, so a 0 here means fewer than two crossings.
        // That ends this side for good, while the other may go on.
        if (sideOne && !CutInArea(shifted.first, 0))
            sideOne = false;
        if (sideTwo && !CutInArea(shifted.second, 0))
            sideTwo = false;
    }
    DropTrailingBoundaryCopies();
    StorePieces();
    m_pLayer->DaoDelete(guideInfo.id, guideInfo.kind);
}

void CZqCurveCutTool::PrepareBoundaries(const QList<CZqCurve> &boundary)
{
    m_Plain = boundary;
    m_WithInsertPts.clear();
    for (const CZqCurve &plain : m_Plain) {
        CZqCurve copy = plain;
        if (copy.GetPtSize() > 2)
            copy.NewInsertPt(35, 3, 30.0, 1);
        m_WithInsertPts.append(copy);
    }
}

int CZqCurveCutTool::CutInArea(const CZqCurve &curve, int cutState)
{
    QList<PT_ON_CURVE_INFO> crossings;
    for (const CZqCurve &b : m_Plain) {
        QList<PT_ON_CURVE_INFO> onBoundary, onCurve;
        Get2CurveCrossPtE(&b, &curve, onBoundary, onCurve, onBoundary, onCurve, 1, 1.0);
        DropCrossingsOffCurve(onBoundary, b.GetPtSize());
        // A crossing counts when it lies on the boundary itself and curve has a matching point.
        // The record kept is the curve's own, since its seg and pos give the order along the curve
        // being cut.
        for (const PT_ON_CURVE_INFO &r : onBoundary)
            if (const PT_ON_CURVE_INFO *mine = FindCrossingAt(onCurve, r.pt); mine && !mine->pt.IsInfPt())
                InsertCrossing(crossings, *mine);
    }
    if (crossings.size() < 2)
        return 0;
    // Four crossings give three candidates; in a notched area the middle one may run outside,
    // which DropOutsidePieces sorts out.
    for (int i = 0; i + 1 < crossings.size(); ++i) {
        CZqCurve piece = PieceBetween(curve, crossings[i], crossings[i + 1]);
        if (piece.GetPtSize() > 1) {
            piece.SetCutState(cutState);
            m_Pieces.append(piece);
        }
    }
    DropOutsidePieces();
    return m_Pieces.isEmpty() ? 0 : 1;
}

void CZqCurveCutTool::DropOutsidePieces()
{
    m_WorkPoints.clear();
    QList<CZqCurve *> area;
    for (CZqCurve &c : m_WithInsertPts)
        area.append(&c);
    m_Pieces.removeIf([&](const CZqCurve &piece) {
        const CZqPoint centre = piece.GetCenterPt(1);
        return centre.IsInfPt() || IsOutsideClosedArea(area, centre);
    });
}

void CZqCurveCutTool::DropTrailingBoundaryCopies()
{
    if (m_Pieces.size() < 3)
        return;
    // A piece keeps the cut curve's vertices; on a boundary side those are in line with it.
    const auto liesOn = [](const CZqCurve &piece, const CZqCurve &side) {
        CZqCurve straightened = piece;
        straightened.DeleteCurvePtNFixLen(0.05, 10, 0.002);
        return Is2CurEqual(&straightened, &side) != 0;
    };
    // Only the last piece is tested; a removal exposes the one before it to the next boundary
    // curve, up to two removals.
    int removed = 0;
    for (const CZqCurve &b : m_Plain) {
        if (m_Pieces.isEmpty() || !liesOn(m_Pieces.last(), b))
            continue;
        m_Pieces.removeLast();
        if (++removed == 2)
            return;
    }
}

void CZqCurveCutTool::StorePieces()
{
    for (CZqCurve &piece : m_Pieces) {
        piece.SetLineMode(1024, 1);
        piece.SetColor(kFillLineColour);
        piece.SetIsDrawStaEndpt(0);
        piece.SetMustOutPutState(1);
        // Clears the mark of 1 that the guide's pieces carry from the cut.
        piece.SetCutState(0);
        m_pLayer->AddCurve(piece);
    }
    m_Pieces.clear();
}
