/*
 * Finds the area around a click among curves that cross or touch, and stores it on the layer as a
 * fill region. Candidate records go to DecideClosedArea, whose closed outline suits BuildRegion
 * and then StoreRegion. When the candidates do not close by themselves, FindClosedArea cuts
 * thinned copies of them at their crossings into pieces and walks from the piece nearest the
 * click, taking the smallest turn at each junction. The search and the walk share one list of
 * pieces, and the used word in each record keeps a piece from being walked twice. The FindRegion
 * functions go the other way, from points to a stored region.
 */
#include "FillAreas.h"

#include "kernel/CZqCmdOpCp.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>
#include <cmath>

namespace FillAreas {

namespace {

// Start value of the minimum searches below, so that the first real distance or angle beats it.
constexpr double kNoDistance = 1e20;
// Points count as one within this in the search, and records chain within kChainTolerance.
constexpr double kSamePoint = 0.01;
constexpr double kChainTolerance = 1.0;

// Drops z, so that crossing points and chain ends lie in the plane z = 0.
CZqPoint Flat(const CZqPoint &p)
{
    return CZqPoint(p.x, p.y, 0.0);
}

CZqPoint FirstPoint(const CZqCurve &curve)
{
    return curve.GetPoint(0);
}

// Needs at least one point: an empty curve would ask for index -1.
CZqPoint LastPoint(const CZqCurve &curve)
{
    return curve.GetPoint(curve.GetPtSize() - 1);
}

bool Same(const CZqPoint &p, const CZqPoint &q, double tolerance = kSamePoint)
{
    return Is2PtEqual(p, q, tolerance) != 0;
}

// The source id stays with the curve through cutting and walking; IsFrameRegion later compares it
// with the frames' ids.
CurveRecord RecordOf(const CZqCurve &curve, int elementId)
{
    CurveRecord record;
    record.curve = curve;
    record.sourceId = elementId;
    record.refPt.Clear();
    return record;
}

// Changes the curve in place, so FindClosedArea hands it copies. The branch is chosen by the point
// count left after the deletion; a curve of fewer than two points gets no new ones.
void ThinAndDensify(CZqCurve &curve)
{
    curve.DeleteCurvePtNFixLen(0.05, 10, 0.002);
    if (curve.GetPtSize() > 2) {
        curve.NewInsertPt(5, 3, 30.0, 0);
        curve.SetIsInSertPt(1);
    } else if (curve.GetPtSize() == 2) {
        curve.LineInsertPt(5.0);
    }
}

// Nodes are keyed by the curve's own id, not by the element id, so records with equal curve ids
// share one node and the first one's curve. The returned reference points into the list: use it
// before the next call, which may append.
CrossingNode &NodeOf(ZqList<CrossingNode> &nodes, const CurveRecord &record)
{
    for (CrossingNode &node : nodes)
        if (node.curveId == record.curve.GetID())
            return node;
    CrossingNode node;
    node.curveId = record.curve.GetID();
    node.elementId = record.sourceId;
    node.curve = record.curve;
    nodes.append(node);
    return nodes.last();
}

// Orders crossings along the curve by vertex index, and within one index by distance from the
// curve's first point. For example, indices 4, 2, 2 at distances 9, 5, 3 end as 2 (3), 2 (5), 4.
// FindClosedArea pairs neighbours, so without this order its pieces would overlap.
void SortCrossings(CrossingNode &node)
{
    QList<PT_ON_CURVE_INFO> &list = node.crossings;
    const CZqPoint start = FirstPoint(node.curve);
    for (int a = 0; a < list.size(); ++a) {
        for (int b = a + 1; b < list.size(); ++b) {
            // Read anew for each b, because a swap puts another crossing at position a.
            const int ia = CrossingIndex(list[a]), ib = CrossingIndex(list[b]);
            if (ia > ib ||
                (ia == ib && PlanarDistance(list[a].pt, start) > PlanarDistance(list[b].pt, start)))
                std::swap(list[a], list[b]);
        }
    }
}

// The crossing graph of the thinned candidates: every pair once, touching ends where the
// kernel finds no crossing.
ZqList<CrossingNode> CrossingGraph(const ZqList<CurveRecord> &thinned)
{
    ZqList<CrossingNode> nodes;
    for (int i = 0; i < thinned.size(); ++i) {
        for (int j = i + 1; j < thinned.size(); ++j) {
            QList<PT_ON_CURVE_INFO> ci, cj;
            Get2CurveCrossPt(&thinned[i].curve, &thinned[j].curve, ci, cj, 1.0);
            // Each side has its own fallback, because SharedEndCrossing gives the vertex index on
            // its first argument; the result for one curve can't serve the other.
            if (ci.isEmpty()) {
                const PT_ON_CURVE_INFO shared = SharedEndCrossing(thinned[i].curve, thinned[j].curve);
                if (shared.seg >= 0)
                    ci.append(shared);
            }
            if (cj.isEmpty()) {
                const PT_ON_CURVE_INFO shared = SharedEndCrossing(thinned[j].curve, thinned[i].curve);
                if (shared.seg >= 0)
                    cj.append(shared);
            }
            // a is filled before NodeOf runs for the second curve, since that call may append to
            // nodes and leave the reference a invalid.
            CrossingNode &a = NodeOf(nodes, thinned[i]);
            a.crossings.append(ci);
            CrossingNode &b = NodeOf(nodes, thinned[j]);
            b.crossings.append(cj);
        }
    }
    // A piece runs between two neighbouring crossings, so a curve with fewer than two gives none
    // and is left out.
    ZqList<CrossingNode> kept;
    for (const CrossingNode &node : nodes)
        if (node.crossings.size() >= 2)
            kept.append(node);
    return kept;
}

// The pointers lead into the list passed in, so it must outlive them and must not grow or shrink
// while they are in use.
QList<CZqCurve *> CurvePointers(ZqList<CZqCurve> &curves)
{
    QList<CZqCurve *> pointers;
    for (CZqCurve &curve : curves)
        pointers.append(&curve);
    return pointers;
}

} // namespace

double PlanarDistance(const CZqPoint &p, const CZqPoint &q)
{
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

// The arctangent covers only the right half plane, so pi is added when q lies to the left: from
// (0, 0) to (-1, 1) the slope -1 gives -pi/4 + pi = 3pi/4. An x difference under 0.01 counts as
// vertical, which also avoids dividing by nearly zero. Results run from -pi/2 (straight down) to
// just under 3pi/2; points that coincide give 0.
double Bearing(const CZqPoint &p, const CZqPoint &q)
{
    if (std::abs(q.x - p.x) >= 0.01)
        return std::atan(GetK(p, q)) + (q.x < p.x ? ZqConst::kTruncatedPi : 0.0);
    if (q.y > p.y)
        return kHalfPi;
    return q.y < p.y ? -kHalfPi : 0.0;
}

double BearingDifference(const CZqPoint &p, const CZqPoint &q, const CZqPoint &r)
{
    return Bearing(p, r) - Bearing(p, q);
}

// Straight down has the lowest bearing, -pi/2, so measuring from it shifts the range to start at
// 0: down is 0, right pi/2, up pi, left 3pi/2. TurnAngle relies on this range.
double BearingFromDown(const CZqPoint &c, const CZqPoint &r)
{
    return BearingDifference(c, CZqPoint(c.x, c.y - 1.0, 0.0), r);
}

// Both terms lie in one full circle from 0, so their difference needs at most one added turn. With
// a above c and b to its right, pi/2 - pi = -pi/2 becomes 3pi/2. Equal directions give 0, the
// smallest turn there is.
double TurnAngle(const CZqPoint &c, const CZqPoint &a, const CZqPoint &b)
{
    const double angle = BearingFromDown(c, b) - BearingFromDown(c, a);
    return angle < 0.0 ? angle + kTwoPi : angle;
}

// Compares only two places on the curve, its first point and GetCenterPt(1). If the
// counter-clockwise angle between them at p is over pi, the shorter way round is clockwise.
bool RunsClockwiseAbout(const CZqCurve &curve, const CZqPoint &p)
{
    return TurnAngle(p, FirstPoint(curve), curve.GetCenterPt(1)) > ZqConst::kTruncatedPi;
}

// The strict comparisons also refuse flat triangles such as 1, 2, 3, where one side equals the sum
// of the others.
bool IsProperTriangle(double a, double b, double c)
{
    return a > 0.0 && b > 0.0 && c > 0.0 && a < b + c && b < a + c && c < a + b;
}

// Law of cosines. The check before it keeps the divisor above zero and the cosine between -1 and
// 1. Sides 3, 4, 5 give (9 + 16 - 25) / 24 = 0, about 90 degrees.
double TriangleAngleDegrees(double a, double b, double c)
{
    if (!IsProperTriangle(a, b, c))
        return 0.0;
    return std::acos((a * a + b * b - c * c) / (2.0 * a * b)) * kDegreesPerRadian;
}

double PointToSegmentDistance(const CZqPoint &p, const CZqCurve &curve)
{
    if (curve.GetPtSize() != 2)
        return kNoDistance;
    return ZqGeom::PointSegmentDistance(p.C2S(), curve.GetPoint(0).C2S(), curve.GetPoint(1).C2S());
}

// Gives at most one crossing; a's first point is tried before its last, so it wins when both touch
// b. If a has 5 points and meets b at its last, the index is 4.
PT_ON_CURVE_INFO SharedEndCrossing(const CZqCurve &a, const CZqCurve &b)
{
    PT_ON_CURVE_INFO crossing;
    crossing.seg = -1;
    crossing.pt.Clear();
    // The end points below can't be read from a curve without points.
    if (a.GetPtSize() == 0 || b.GetPtSize() == 0)
        return crossing;
    const CZqPoint a0 = FirstPoint(a), an = LastPoint(a), b0 = FirstPoint(b), bn = LastPoint(b);
    if (Same(a0, b0) || Same(a0, bn)) {
        crossing.pt = Flat(a0);
        crossing.seg = 0;
    } else if (Same(an, b0) || Same(an, bn)) {
        crossing.pt = Flat(an);
        crossing.seg = a.GetPtSize() - 1;
        // At the end itself: the vertex index is the last one.
        crossing.pos = 0.0;
    }
    return crossing;
}

int CrossingIndex(const PT_ON_CURVE_INFO &crossing)
{
    return CrossingPointIndex(crossing);
}

// Appends, so crossings already in the target stay.
void CopyCrossings(const QList<PT_ON_CURVE_INFO> &from, QList<PT_ON_CURVE_INFO> &to)
{
    for (const PT_ON_CURVE_INFO &crossing : from)
        to.append(crossing);
}

// Takes the inner vertices from after the smaller index up to the larger one, with the crossing
// points as ends. For indices 2 and 5 that is first crossing, vertices 3, 4 and 5, second
// crossing; vertex 5 is left out if the second crossing lies on it. Equal indices give just the
// two crossing points. The piece is cleared before the source is read, so they must be different
// curves.
void MakeCrossingPiece(CZqCurve &piece, int indexA, const CZqPoint &pointA, int indexB,
                       const CZqPoint &pointB, const CZqCurve &source)
{
    piece = CZqCurve(2, 0, 1, 0);
    piece.Clear();
    const bool aFirst = indexA < indexB;
    const int lo = aFirst ? indexA : indexB, hi = aFirst ? indexB : indexA;
    const CZqPoint &first = aFirst ? pointA : pointB, &second = aFirst ? pointB : pointA;
    piece.m_ptArray.append(Flat(first));
    if (source.GetPtSize() > 2) {
        for (int i = lo + 1; i < hi; ++i)
            piece.m_ptArray.append(source.GetPoint(i));
        // The vertex at or before the second crossing belongs to the piece too unless the
        // crossing lies on it (else the piece would cut that corner).
        if (hi > lo && hi < source.GetPtSize() && !Same(source.GetPoint(hi), second))
            piece.m_ptArray.append(source.GetPoint(hi));
    }
    piece.m_ptArray.append(Flat(second));
}

// The caller puts the start piece into the path and marks it used in the list; otherwise the walk
// would find that same piece at its own end. Each round uses up at least one piece or returns, so
// the loop ends.
void WalkClosedBoundary(ZqList<CurveRecord> &pieces, ZqList<CurveRecord> &path, const CZqPoint &p)
{
    Q_UNUSED(p);
    while (!path.isEmpty()) {
        const CZqCurve &last = path.last().curve;
        if (last.GetPtSize() < 2)
            return;
        const CZqPoint end = LastPoint(last), before = last.GetPoint(last.GetPtSize() - 2);
        double best = kNoDistance;
        int chosen = -1;
        for (int i = 0; i < pieces.size(); ++i) {
            CurveRecord &piece = pieces[i];
            if (piece.words[kUsedWord] != 0 || piece.curve.GetPtSize() < 2)
                continue;
            if (!Same(FirstPoint(piece.curve), end) && !Same(LastPoint(piece.curve), end))
                continue;
            // Turned round so that the piece leaves from the junction; point 1 is then its next
            // point outward, which the angle below needs.
            if (Same(LastPoint(piece.curve), end))
                CurvePtSwap(&piece.curve);
            // Touching pieces are marked here, before the choice is known, so those not chosen are
            // not looked at again at later junctions.
            piece.words[kTakenWord] = 1;
            piece.words[kUsedWord] = 1;
            // Measured counter-clockwise from the direction the walk came from. Arriving
            // rightwards at a fork, the branch down turns pi/2, straight on pi and up 3pi/2, so
            // the one down is taken. On a tie the earlier piece stays.
            const double angle = TurnAngle(end, before, piece.curve.GetPoint(1));
            if (angle < best) {
                best = angle;
                chosen = i;
            }
        }
        // Dead end: the path keeps what was walked so far, and the caller has to test whether it
        // closes.
        if (chosen < 0)
            return;
        path.append(pieces[chosen]);
        if (Same(FirstPoint(path.first().curve), LastPoint(pieces[chosen].curve))) {
            for (CurveRecord &piece : pieces)
                piece.words[kUsedWord] = 1;
            return;
        }
    }
}

AreaSearch FindClosedArea(const ZqList<CurveRecord> &candidates, ZqList<CurveRecord> &outline,
                          const CZqPoint &p, int reserved)
{
    Q_UNUSED(reserved);
    if (candidates.size() < 2) {
        outline.clear();
        return AreaSearch::FewerThanTwo;
    }
    // A working copy, so thinning and added points never reach the caller's candidates.
    ZqList<CurveRecord> thinned = candidates;
    for (CurveRecord &record : thinned)
        ThinAndDensify(record.curve);
    ZqList<CrossingNode> nodes = CrossingGraph(thinned);
    ZqList<CurveRecord> pieces;
    int nearest = -1;
    double best = kNoDistance;
    for (CrossingNode &node : nodes) {
        SortCrossings(node);
        for (int k = 0; k + 1 < node.crossings.size(); ++k) {
            const PT_ON_CURVE_INFO &a = node.crossings[k], &b = node.crossings[k + 1];
            // Several curves through one point give crossings that coincide; a piece between them
            // would have no length.
            if (Same(a.pt, b.pt))
                continue;
            CZqCurve piece;
            MakeCrossingPiece(piece, CrossingIndex(a), a.pt, CrossingIndex(b), b.pt, node.curve);
            piece.SetIsDrawStaEndpt(0);
            if (piece.GetPtSize() <= 1)
                continue;
            pieces.append(RecordOf(piece, node.elementId));
            // Pieces of one point or none were skipped above, so PointToSegmentDistance gets
            // exactly two points here.
            const double d =
                piece.GetPtSize() > 2 ? piece.PtToCurveDistance(p) : PointToSegmentDistance(p, piece);
            // A later piece also wins when it is less than 0.01 farther away: after 5.000, a
            // distance of 5.005 becomes the new best.
            if (d - best < 0.01) {
                nearest = pieces.size() - 1;
                best = d;
            }
        }
    }
    if (nearest < 0)
        return AreaSearch::NoPiece;
    // The start piece goes to the front; nearest is no longer a valid index to it after this.
    pieces.move(nearest, 0);
    // Run clockwise, the start piece has the click on its right. The smallest counter-clockwise
    // turn from the way back is the sharpest right turn, so the walk keeps to the side of the
    // click.
    if (!RunsClockwiseAbout(pieces[0].curve, p))
        CurvePtSwap(&pieces[0].curve);
    // Must be marked before the walk, which would otherwise pick this piece again at its own end.
    pieces[0].words[kUsedWord] = 1;
    ZqList<CurveRecord> path;
    path.append(pieces[0]);
    WalkClosedBoundary(pieces, path, p);
    outline = path;
    return AreaSearch::Walked;
}

// Grows a chain from the first record at both ends, trying its end before its start, and begins
// the scan again after each match because the open ends have moved. With the chain ending at (10,
// 0), a record from (20, 0) to (10.4, 0) is reversed and appended, and the end becomes (20, 0).
void ChainCurveRecords(ZqList<CurveRecord> &records)
{
    if (records.isEmpty())
        return;
    ZqList<CurveRecord> chain;
    chain.append(records.takeFirst());
    CZqPoint start = Flat(FirstPoint(chain.first().curve)), end = Flat(LastPoint(chain.first().curve));
    bool matched = true;
    while (matched && !records.isEmpty()) {
        matched = false;
        for (int i = 0; i < records.size(); ++i) {
            CurveRecord &record = records[i];
            if (record.curve.GetPtSize() == 0)
                continue;
            const CZqPoint first = Flat(FirstPoint(record.curve)), last = Flat(LastPoint(record.curve));
            if (Same(end, first, kChainTolerance)) {
                chain.append(record);
                end = last;
            } else if (Same(end, last, kChainTolerance)) {
                CurvePtSwap(&record.curve);
                chain.append(record);
                end = first;
            } else if (Same(start, first, kChainTolerance)) {
                CurvePtSwap(&record.curve);
                chain.prepend(record);
                start = last;
            } else if (Same(start, last, kChainTolerance)) {
                chain.prepend(record);
                start = first;
            } else {
                continue;
            }
            // Only after the record is in the chain, since the reference into the list is no good
            // once the entry is gone; the break leaves the scan at once for the same reason.
            records.removeAt(i);
            matched = true;
            break;
        }
    }
    records = chain;
}

int CopyRecordCurves(const ZqList<CurveRecord> &records, ZqList<CZqCurve> &curves)
{
    curves.clear();
    for (const CurveRecord &record : records)
        curves.append(record.curve);
    return records.size();
}

bool RecordsCloseArea(const ZqList<CurveRecord> &records)
{
    if (records.isEmpty())
        return false;
    // The closing test takes curve pointers, so it runs on local curves that live until it
    // returns.
    ZqList<CZqCurve> curves;
    CopyRecordCurves(records, curves);
    return IsCloseArea(CurvePointers(curves)) != 0;
}

void ResetMatTextRecord(StruMatInfo &record)
{
    record.ResetMatTextRecord();
}

bool SelectBlockAt(CZqLayer &layer, BlockPick &pick, const CZqPoint &p)
{
    const int curveCount = layer.GetCurveApt().GetSize();
    // A changed curve count is the sign that the blocks are out of date; without curves there is
    // nothing to build them from, so the list is emptied.
    if (layer.GetBlockApt().isEmpty() || curveCount != pick.curveCount) {
        if (curveCount > 0)
            layer.RefreshBlock();
        else
            layer.GetBlockApt().clear();
        pick.curveCount = curveCount;
    }
    // Emptied first, so that a click outside the blocks counts 0 curves below and returns false
    // instead of using the previous block.
    pick.block.ids.clear();
    pick.block.takenIds.clear();
    for (const FillBlock &block : layer.GetBlockApt()) {
        if (FillBlockHolds(block, p.x, p.y)) {
            pick.block = block;
            break;
        }
    }
    const int taken = pick.block.takenIds.size();
    if (taken < 1 || taken >= kMaxBlockCurves)
        return false;
    layer.OnClsState(0);
    // The count comes from takenIds but the ids are read from ids, so both sizes bound the loop.
    for (int i = 0; i < taken && i < pick.block.ids.size(); ++i)
        layer.GetDragInfoApt().append(GetInfoBy3Val(pick.block.ids[i], ZQ_KIND_CURVE, -1));
    return true;
}

// Selection entries of other kinds, or no longer on the layer, are passed over without notice, so
// the result can be shorter than the selection or empty.
ZqList<CurveRecord> MakeCandidateRecords(CZqLayer &layer, const ZqList<QOELEMENTINFO> &selection,
                                         CandidateCurves curves)
{
    ZqList<CurveRecord> records;
    for (const QOELEMENTINFO &info : selection) {
        if (info.kind != ZQ_KIND_CURVE || layer.GetIndex(info.id, ZQ_KIND_CURVE) < 0)
            continue;
        const CZqCurve *curve = layer.GetCurveByInfo(info.id, ZQ_KIND_CURVE, info.sub);
        if (!curve || (curves == CandidateCurves::FillLines && curve->GetJMXState() != 0))
            continue;
        CurveRecord record = RecordOf(*curve, info.id);
        record.curve.SetIsDrawStaEndpt(0);
        records.append(record);
    }
    return records;
}

// Candidates that already close are the outline as they stand, without a search. One open curve
// returns with no flag set. An empty list goes through the search and sets both fewerThanTwo and
// noOutline.
AreaDecision DecideClosedArea(const ZqList<CurveRecord> &candidates, const CZqPoint &p)
{
    AreaDecision decision;
    if (RecordsCloseArea(candidates)) {
        decision.outline = candidates;
    } else if (candidates.size() == 1) {
        return decision;
    } else {
        const AreaSearch search = FindClosedArea(candidates, decision.outline, p, 0);
        decision.fewerThanTwo = search == AreaSearch::FewerThanTwo;
        // The outline starts empty and a search without pieces leaves it so, which makes this test
        // cover that result too.
        if (decision.outline.isEmpty()) {
            decision.noOutline = true;
            return decision;
        }
    }
    // A walk may stop at a dead end, so its outline is tested before a region may be built from
    // it.
    decision.closed = RecordsCloseArea(decision.outline);
    return decision;
}

bool IsFrameRegion(CZqLayer &layer, const FillColorRegion &region)
{
    if (region.outlineRecords.isEmpty())
        return true;
    const ZqList<struSiFang> &frames = layer.GetDaoSiFangApt();
    if (frames.isEmpty())
        return false;
    for (const CurveRecord &record : region.outlineRecords) {
        bool onFrame = false;
        for (const struSiFang &frame : frames)
            onFrame = onFrame || frame.info.id == record.sourceId;
        if (!onFrame)
            return false;
    }
    return true;
}

// The outline comes by value, so chaining, which reorders, reverses and drops records, leaves the
// caller's list alone. The picture is taken over only for a texture fill. With an empty outline
// the region has no records, and lookups then use the selection's elements.
FillColorRegion BuildRegion(const ZqList<QOELEMENTINFO> &selection, ZqList<CurveRecord> outline,
                            const RegionFill &fill)
{
    FillColorRegion region;
    region.outlineInfo = selection;
    region.fillColor = fill.colour;
    region.fillKind = fill.kind;
    if (fill.kind == FillColorRegion::KindTexture)
        region.picture = fill.picture;
    region.stateWord = 1;
    region.colorName = fill.colorName;
    region.colorNo = fill.colorNo;
    region.pantoneNo = fill.pantoneNo;
    region.transparency = fill.transparency;
    region.textureScale = fill.textureScale;
    region.textureRotation = fill.textureRotation;
    region.textureOffsetX = fill.textureOffsetX;
    region.textureOffsetY = fill.textureOffsetY;
    region.materialFlag = 0;
    region.refPoint.Clear();
    if (!outline.isEmpty()) {
        ChainCurveRecords(outline);
        region.outlineRecords = outline;
    }
    return region;
}

void StoreRegion(CZqLayer &layer, const FillColorRegion &region)
{
    layer.AddRegion(region);
    if (IsFrameRegion(layer, region))
        layer.AddSiFangRegion(region);
    layer.SetRegionState(0);
}

// The filter accepts every region and notes its flag on the way, so after a hit the flag is that
// of the region found. With no regions on the layer it keeps the caller's value.
int FindRegionAt(CZqLayer &layer, const CZqPoint &p, int &materialFlag)
{
    return FindRegionAt(layer, p, [&materialFlag](const FillColorRegion &region) {
        materialFlag = region.materialFlag;
        return true;
    });
}

int FindRegionAt(CZqLayer &layer, const CZqPoint &p,
                 const std::function<bool(const FillColorRegion &)> &accept)
{
    return FindRegionHolding(layer, {p}, accept);
}

// Goes from the last region to the first, so the one added later wins where regions overlap. An
// empty list of points rules out no region: the topmost one that accept takes is returned.
int FindRegionHolding(CZqLayer &layer, const QList<CZqPoint> &points,
                      const std::function<bool(const FillColorRegion &)> &accept)
{
    ZqList<FillColorRegion> &regions = layer.GetFillRegionApt();
    for (int k = regions.size() - 1; k >= 0; --k) {
        FillColorRegion &region = regions[k];
        // Asked before the outline is tested, so accept also sees regions that don't hold the
        // points; the material flag variant depends on that.
        if (!accept(region))
            continue;
        ZqList<CZqCurve> curves;
        if (!region.outlineRecords.isEmpty()) {
            CopyRecordCurves(region.outlineRecords, curves);
        } else {
            // Without outline records the curves are fetched from the layer by their ids; elements
            // since deleted are skipped.
            for (const QOELEMENTINFO &info : region.outlineInfo) {
                if (info.kind != ZQ_KIND_CURVE || layer.GetIndex(info) < 0)
                    continue;
                if (const CZqCurve *curve = layer.GetCurveByInfo(info.id, info.kind, info.sub))
                    curves.append(*curve);
            }
        }
        ZqList<CZqPoint> nodes;
        CZqCmdOpCp::GetCloseNodePt(CurvePointers(curves), nodes);
        if (std::any_of(points.begin(), points.end(),
                        [&nodes](const CZqPoint &p) { return CZqCmdOpCp::IsOutsidePt(nodes, p); }))
            continue;
        return k;
    }
    return -1;
}

} // namespace FillAreas
