/*
 * Copies the layer's plain curves into chains, turns the chains into closed loops and has the
 * curve-cut tool fill each loop around a guide. BuildLoopsAndFill runs the steps in a fixed order,
 * each one reworking or reading m_Chains, which keeps its content afterwards for LastLoops. The
 * other half edits cut-piece membership, which is held in two places that have to agree: the mark
 * on the element and the entry in the piece's own lists. m_WorkPoints is scratch space that both
 * halves overwrite.
 */
#include "CZqRegionFinder.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"

#include <cmath>

namespace {

constexpr COLORREF kCutPieceColour = 5923960;

// Node i is the start of curve i and the chain's end comes last, so n curves give n + 1 nodes. On
// a closed loop the last node repeats the first.
QList<CZqPoint> Nodes(const StruRegionChain &chain)
{
    QList<CZqPoint> nodes;
    for (const CZqCurve &c : chain.curves)
        nodes.append(c.GetPoint(0));
    nodes.append(chain.end);
    return nodes;
}

// The first curve of the loop whose first point equals pt; -1 when none.
int CurveStartingAt(const StruRegionChain &loop, const CZqPoint &pt)
{
    for (int i = 0; i < loop.curves.size(); ++i)
        if (loop.curves[i].GetPoint(0) == pt)
            return i;
    return -1;
}

// The loop's curves from..to (exclusive) joined onto the chain.
void JoinPart(StruRegionChain &chain, const StruRegionChain &loop, int from, int to)
{
    // An empty range has no first or last curve to take the part's ends from, so it has to leave
    // here.
    if (to <= from)
        return;
    StruRegionChain part;
    part.curves = loop.curves.mid(from, to - from);
    part.refs = loop.refs.mid(from, to - from);
    part.count = to - from;
    part.start = part.curves.first().GetPoint(0);
    part.end = part.curves.last().GetPoint(part.curves.last().GetPtSize() - 1);
    StruRegionChain rest;
    chain.Join(part, rest);
}

double ChainArea(StruRegionChain &chain)
{
    return GetArea(chain.CurvePointers(), 1, 0);
}

} // namespace

int CZqRegionFinder::Attach(CQoBaseView *view)
{
    // The base call comes first because it sets m_pLayer, which the selection call below uses.
    CZqToolObject::Attach(view);
    m_CurveCut.Attach(view);
    if (m_pLayer)
        m_pLayer->ClsSelState();
    return 1;
}

void CZqRegionFinder::FillGuidedRegions(int, double spacing)
{
    BuildLoopsAndFill(spacing);
}

void CZqRegionFinder::Rescan(double spacing)
{
    FillGuidedRegions(1, spacing);
}

void CZqRegionFinder::BuildLoopsAndFill(double spacing)
{
    // Cleared before the early return, so LastLoops gives an empty list, not the loops of an
    // earlier run, when the layer is missing or has fewer than two curves.
    m_Chains.clear();
    if (!m_pLayer || m_pLayer->GetCurveApt().GetSize() < 2)
        return;
    MakeChains();
    PruneOpenEnds();
    JoinChains();
    GrowLoops();
    FillLoops(spacing);
}

QList<StruRegionChain> CZqRegionFinder::LastLoops() const
{
    QList<StruRegionChain> loops;
    for (const StruRegionChain &c : m_Chains)
        if (c.closed)
            loops.append(c);
    return loops;
}

void CZqRegionFinder::MakeChains()
{
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &c = curves[i];
        // Curves with the cut state set are left out here; FillLoops looks them up in the layer as
        // guides.
        if (c.GetCutState() == 0 && c.GetMustOutPutState() == 0)
            m_Chains.append(StruRegionChain::FromCurve(c, GetInfoBy3Val(c.GetID(), ZQ_KIND_CURVE, -1)));
    }
}

// Drops chains with a loose end, which cannot be part of an outline. Removing one can free the end
// of its neighbour, so the passes repeat until one removes nothing: a tail of two curves hanging
// off an outline loses its outer curve in the first pass and the inner one in the second.
void CZqRegionFinder::PruneOpenEnds()
{
    for (bool removed = true; removed;) {
        removed = false;
        const int n = m_Chains.size();
        QList<bool> startMet(n, false), endMet(n, false);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const StruRegionChain &ca = m_Chains[a], &cb = m_Chains[b];
                if (ca.start == cb.start)
                    startMet[a] = startMet[b] = true;
                else if (ca.start == cb.end)
                    startMet[a] = endMet[b] = true;
                else if (ca.end == cb.start)
                    endMet[a] = startMet[b] = true;
                else if (ca.end == cb.end)
                    endMet[a] = endMet[b] = true;
            }
        // Runs backwards so that a removal does not shift the chains still to be checked away from
        // their entries in startMet and endMet.
        for (int i = n - 1; i >= 0; --i) {
            // A curve closed on itself is an outline of its own.
            if (m_Chains[i].closed || (startMet[i] && endMet[i]))
                continue;
            m_Chains.removeAt(i);
            removed = true;
        }
    }
}

// Extends chain i with later chains until it closes or no later one fits. The code indexes
// m_Chains anew each time instead of keeping a reference, since the append below can move the
// elements.
void CZqRegionFinder::JoinChains()
{
    for (int i = 0; i < m_Chains.size(); ++i) {
        if (m_Chains[i].done)
            continue;
        for (int j = i + 1; j < m_Chains.size(); ++j) {
            if (m_Chains[i].closed || m_Chains[i].done)
                break;
            StruRegionChain rest;
            if (!m_Chains[i].Join(m_Chains[j], rest))
                continue;
            if (!m_Chains[i].closed) {
                // The chain has new ends, so chains passed over earlier may fit now; j = i makes
                // the scan resume at i + 1. When j was already i + 1 nothing had been passed over
                // and the scan just goes on.
                if (j != i + 1)
                    j = i;
                continue;
            }
            // What the closing join left over goes back as a chain of its own, so that it can
            // still be joined or serve to grow a loop.
            if (rest.count > 0) {
                m_Chains.append(rest);
                i = 0;
            }
            break;
        }
    }
}

// Tries the open chains on each loop. After a growth the scan returns to the front of the list,
// because the larger loop has new nodes that earlier chains may touch. A loop is replaced only by
// one of strictly larger area, so the same outline cannot come back.
void CZqRegionFinder::GrowLoops()
{
    for (int l = 0; l < m_Chains.size(); ++l) {
        if (!m_Chains[l].closed)
            continue;
        for (int k = 0; k < m_Chains.size(); ++k) {
            StruRegionChain &chain = m_Chains[k];
            if (!chain.closed && !chain.done && GrowLoopAlongChain(m_Chains[l], chain))
                k = 0;
        }
    }
}

// A chain that meets the loop at two nodes offers a bridge between them, and the bridge with
// either side of the loop makes a new closed outline. The largest of the three areas wins. For a
// square of area 100 and a chain that bulges out over one side by 20, the candidates are 20 and
// 120, so the loop becomes the one of 120; a chain across the inside gives two smaller areas and
// changes nothing.
int CZqRegionFinder::GrowLoopAlongChain(StruRegionChain &loop, StruRegionChain &chain)
{
    if (!loop.closed || chain.closed)
        return 0;
    QList<CZqPoint> loopNodes = Nodes(loop);
    // The closing node equals the first one and would otherwise record the same touch twice.
    if (loopNodes.size() > 1 && loopNodes.last() == loopNodes.first())
        loopNodes.removeLast();
    const QList<CZqPoint> chainNodes = Nodes(chain);
    // Chain node indices in the order in which the loop meets them, so c1 below can be greater
    // than c2.
    QList<int> touches;
    for (const CZqPoint &node : loopNodes)
        for (int c = 0; c < chainNodes.size(); ++c)
            if (chainNodes[c] == node) {
                touches.append(c);
                break;
            }
    if (touches.size() < 2)
        return 0;
    int grown = 0;
    for (int t1 = 0; t1 < touches.size(); ++t1)
        for (int t2 = t1 + 1; t2 < touches.size(); ++t2) {
            const int c1 = touches[t1], c2 = touches[t2];
            StruRegionChain bridge;
            if (!chain.Extract(c1, c2, bridge))
                return 0;
            // Looked up in the loop as it is now, since an earlier pair may have replaced it. Both
            // ends have to be the first point of a loop curve, as the loop is split between whole
            // curves.
            const int s = CurveStartingAt(loop, bridge.start), u = CurveStartingAt(loop, bridge.end);
            if (s < 0 || u < 0 || s == u)
                return 0;
            // Splits the loop at the two curves. With four curves, s = 3 and u = 1, inner takes
            // curves 1 and 2, and outer takes curve 0 and then curve 3.
            const int lo = std::min(s, u), hi = std::max(s, u);
            StruRegionChain inner = bridge, outer = bridge;
            JoinPart(inner, loop, lo, hi);
            JoinPart(outer, loop, 0, lo);
            JoinPart(outer, loop, hi, loop.curves.size());
            const double a0 = ChainArea(loop), a1 = ChainArea(inner), a2 = ChainArea(outer);
            if (a0 >= a1 && a0 >= a2)
                continue;
            loop = a1 >= a2 ? inner : outer;
            grown = 1;
        }
    return grown;
}

void CZqRegionFinder::FillLoops(double spacing)
{
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    // g moves on only when the guide is still there; after a deletion the next curve has slid into
    // its place. The size is read on each turn because a fill can change the array.
    for (int g = 0; g < curves.GetSize();) {
        CZqCurve &guide = curves[g];
        // A curve that is not a guide gets a default point, which the IsInfPt test in the loop
        // below turns away.
        const CZqPoint centre = guide.GetCutState() ? guide.GetCenterPt(1) : CZqPoint();
        bool deleted = false;
        for (int l = 0; !centre.IsInfPt() && l < m_Chains.size() && !deleted; ++l) {
            StruRegionChain &loop = m_Chains[l];
            if (!loop.closed)
                continue;
            QList<CZqBase *> drawn;
            for (CZqCurve &c : loop.curves)
                if (c.GetPtSize() >= 2)
                    drawn.append(&c);
            const ZQRECT box = GetArrayExternalRect(drawn);
            // A positive product means that the centre lies on the same side of both box edges,
            // hence outside, whichever corner is the larger. For edges 0 and 10, x = 12 gives 24
            // and is skipped, while x = 4 gives -24 and passes. This spares the sorting below for
            // loops far from the guide.
            if ((centre.x - box.pt1.x) * (centre.x - box.pt2.x) > 0.0 ||
                (centre.y - box.pt1.y) * (centre.y - box.pt2.y) > 0.0)
                continue;
            // Sorting can turn curves round, so it works on copies and m_Chains keeps its own
            // order. The non-const loop detaches the list before the addresses are taken, so the
            // pointers refer to these copies.
            QList<CZqCurve> sorted = loop.curves;
            QList<CZqCurve *> sortedPtrs;
            for (CZqCurve &c : sorted)
                sortedPtrs.append(&c);
            SortCloseCurves(sortedPtrs);
            QList<CZqCurve> ordered;
            for (CZqCurve *c : sortedPtrs)
                ordered.append(*c);
            m_WorkPoints.clear();
            CZqCmdOpCp::GetCloseNodePt(sortedPtrs, m_WorkPoints);
            if (CZqCmdOpCp::IsOutsidePt(m_WorkPoints, centre))
                continue;
            // A spacing of practically zero would give no distance between the copies, so 10.0 is
            // used instead.
            const double step = std::fabs(spacing) < 0.00001 ? 10.0 : spacing;
            // Read before the fill, so that the check after it can ask the layer for the guide by
            // id without touching an element that may be gone.
            const int id = guide.GetID();
            m_CurveCut.FillAreaWithCopies(guide, ordered, step);
            deleted = m_pLayer->GetIndex(id, ZQ_KIND_CURVE) < 0;
        }
        if (!deleted)
            ++g;
    }
}

// Only the centre is tested, so a curve that crosses the outline counts as inside when its centre
// is. The pointers returned lead to the layer's own curves, not to copies.
QList<CZqCurve *> CZqRegionFinder::CurvesInsidePiece(CQoGroup *group, const RefList &refs)
{
    QList<CZqCurve *> inside;
    if (!group)
        return inside;
    QList<CZqCurve> copies = SortedOutlineCopies(group);
    m_WorkPoints.clear();
    CZqCmdOpCp::GetCloseNodePt(PointersTo(copies), m_WorkPoints);
    for (const QOELEMENTINFO &info : refs) {
        if (info.kind != ZQ_KIND_CURVE)
            continue;
        CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        if (curve && !CZqCmdOpCp::IsOutsidePt(m_WorkPoints, curve->GetCenterPt(1)))
            inside << curve;
    }
    return inside;
}

void CZqRegionFinder::DetachInnerLinesInside(CQoGroup *group, const RefList &refs)
{
    for (CZqCurve *curve : CurvesInsidePiece(group, refs))
        DetachFromCutPiece(0, group, curve);
}

void CZqRegionFinder::AddInnerLinesToPiece(CQoGroup *group, const RefList &refs)
{
    for (CZqCurve *curve : CurvesInsidePiece(group, refs))
        AddInnerLine(group, GetInfoBy3Val(curve->GetID(), ZQ_KIND_CURVE, 0), curve->GetColor());
}

void CZqRegionFinder::AddInnerLine(CQoGroup *group, const QOELEMENTINFO &line, COLORREF colour)
{
    CZqCurve *curve = GetCurve(line.id, line.kind, line.sub);
    if (!group || !curve)
        return;
    curve->SetSameCpMark(group->GetSameCpMark());
    // The inner-line bit is added to the mode the curve already has, whereas AssignInnerLine
    // passes the new mode alone.
    curve->SetLineMode(curve->GetLineMode() | ZQ_LM_INNER_LINE, 1);
    group->GetSameCpInfo().AddInLine(StruInfoNColor{GetInfoBy3Val(line.id, ZQ_KIND_CURVE, 0), colour});
}

void CZqRegionFinder::AssignInnerLine(CQoGroup *group, CZqCurve *curve)
{
    if (!group || !curve)
        return;
    curve->SetSameCpMark(group->GetSameCpMark());
    // A curve of two points counts as open even when they coincide.
    const bool closed = curve->GetPtSize() > 2 &&
                        Is2PtEqual(curve->GetPoint(0), curve->GetPoint(curve->GetPtSize() - 1), -1.0);
    curve->SetLineMode(closed ? ZQ_LM_INNER_CLOSED : ZQ_LM_INNER_LINE, 1);
    const QOELEMENTINFO ref = GetInfoBy3Val(curve->GetID(), ZQ_KIND_CURVE, 0);
    if (closed)
        group->GetSameCpInfo().AddInClose(ref);
    else
        group->GetSameCpInfo().AddInLine(StruInfoNColor{ref, curve->GetColor()});
}

// The piece is found through the element's own mark; group is only checked for null. An element
// with a negative mark belongs to no piece and is left alone. When both mode bits are set, the
// inner-line list is the one that is edited.
void CZqRegionFinder::DetachFromCutPiece(int, CQoGroup *group, CZqBase *element)
{
    if (!group || !element || !m_pLayer)
        return;
    const int mode = element->GetLineMode();
    const int mark = element->GetSameCpMark();
    CQoGroup *piece = mark < 0 ? nullptr : m_pLayer->GetCpGrpByMarkVal(mark);
    if (!piece)
        return;
    const QOELEMENTINFO info = GetInfoBy3Val(element->GetID(), ZQ_KIND_CURVE, 0);
    if (mode & 0x10000)
        ReleaseInnerLine(info, piece->GetSameCpInfo().GetInLine());
    else if (mode & 0x20000)
        ReleaseInnerClosedLine(info, piece->GetSameCpInfo().GetInClose());
}

void CZqRegionFinder::ReleaseInnerLine(const QOELEMENTINFO &info, ZqList<StruInfoNColor> &list)
{
    CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    if (!curve)
        return;
    curve->SetSameCpMark(-1);
    // The colour is looked up in the list, so this has to come before the entry is removed.
    curve->SetLineProptyState(curve->GetPenStyle(), CZqCmdFuncSet::GetColorByInfo(info, list),
                              curve->GetPenWidth(), 1);
    for (int i = 0; i < list.size(); ++i)
        if (list[i].info.id == info.id && list[i].info.kind == info.kind) {
            list.removeAt(i);
            break;
        }
}

void CZqRegionFinder::ReleaseInnerClosedLine(const QOELEMENTINFO &info, ZqList<QOELEMENTINFO> &list)
{
    CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    if (!curve)
        return;
    // The piece keeps no colour for its closed lines: the line keeps its own.
    curve->SetSameCpMark(-1);
    curve->SetLineProptyState(curve->GetPenStyle(), curve->GetColor(), curve->GetPenWidth(), 1);
    for (int i = 0; i < list.size(); ++i)
        if (list[i].id == info.id && list[i].kind == info.kind) {
            list.removeAt(i);
            break;
        }
}

void CZqRegionFinder::AddCircleToCutPiece(CQoGroup *group, CZqBase *circle)
{
    if (!group || !circle)
        return;
    circle->SetSameCpMark(group->GetSameCpMark());
    circle->SetColor(kCutPieceColour);
    const QOELEMENTINFO info = GetInfoBy3Val(circle->GetID(), ZQ_KIND_CIRCLE, 0);
    // A circle with neither state still takes the mark and the colour but gets no entry in a list;
    // with both states it goes into the first list only.
    if (circle->GetDaKongState())
        group->GetSameCpInfo().AddDaKong(info);
    else if (circle->GetDKSignState())
        group->GetSameCpInfo().AddKongSign(info);
}

void CZqRegionFinder::AddPartToCutPiece(CQoGroup *group, CZqBase *part)
{
    if (!group || !part)
        return;
    part->SetSameCpMark(group->GetSameCpMark());
    part->SetColor(kCutPieceColour);
    group->GetSameCpInfo().AddInPart(GetInfoBy3Val(part->GetID(), ZQ_KIND_PART, 0));
}

// Appends to whatever the list already holds and then drops duplicates, the caller's own included.
// Curves with the cut state are taken whatever their mark. With flag set, a curve of a piece
// counts only by its mid-cut state; otherwise the mode bits decide, and bit 32 counts only outside
// a piece: mode 32 with mark 5 is left out, with mark -1 it is taken.
void CZqRegionFinder::CollectCandidateLines(RefList &list, int flag)
{
    if (!m_pLayer)
        return;
    constexpr int kPlainBits = 1 | 0x10000 | 4 | 8 | 64 | 256 | 1024 | 0x40000 | 0x4000000 | 0x2000000;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &c = curves[i];
        if (c.GetDaoKouState())
            continue;
        const QOELEMENTINFO info = GetInfoBy3Val(c.GetID(), ZQ_KIND_CURVE, 0);
        const int mode = c.GetLineMode();
        if (c.GetCutState())
            list.Add(info);
        else if (flag && c.GetSameCpMark() >= 0) {
            if (c.GetMidCutState())
                list.Add(info);
        } else if ((mode & kPlainBits) || ((mode & 32) && c.GetSameCpMark() < 0)) {
            list.Add(info);
        }
    }
    RemoveDuplicateRefs(list);
}
