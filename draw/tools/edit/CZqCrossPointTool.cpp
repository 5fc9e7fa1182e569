/*
 * Trims or extends the selected curves to one reference curve, or fits them between two. A right
 * click starts Run, which takes the targets from m_pDragInfo and the references from m_pLInfo and
 * edits each target in place in the layer. Both editing methods get their crossings through Cross,
 * which leaves them in four shared lists and replaces them on every call. When Run returns 1 the
 * edit is committed as a whole, even if some targets were skipped.
 */
#include "CZqCrossPointTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr int kCrossDonePrompt = 61456;
constexpr double kCrossTolerance = 1.0;

// Drops z, so new end points lie in the drawing plane.
CZqPoint CrossPoint(const PT_ON_CURVE_INFO &record)
{
    return CZqPoint(record.pt.x, record.pt.y, 0.0);
}

bool WithinOne(const CZqPoint &p, const CZqPoint &q)
{
    return Is2PtEqual(p, q, kCrossTolerance) != 0;
}

// The crossing with the reference the fit takes: the one on the target when there is exactly
// one, else among the extension crossings the one nearest the given end.
bool FitCrossing(const QList<PT_ON_CURVE_INFO> &onTarget, const QList<PT_ON_CURVE_INFO> &extensions,
                 const CZqPoint &end, PT_ON_CURVE_INFO &chosen)
{
    // Two or more crossings on the target are ambiguous and are passed over in favour of the
    // extensions. On false, chosen is not set.
    if (onTarget.size() == 1) {
        chosen = onTarget[0];
        return true;
    }
    if (extensions.isEmpty())
        return false;
    chosen = CZqToolObject::FindNearestCandidate(extensions, end);
    return true;
}

} // namespace

int CZqCrossPointTool::Attach(CQoBaseView *view)
{
    const int attached = CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return attached;
}

void CZqCrossPointTool::Reset()
{
    m_crossOnTarget.clear();
    m_crossOnRef.clear();
    m_extOnTarget.clear();
    m_extOnRef.clear();
}

void CZqCrossPointTool::Cross(const CZqCurve &target, const CZqCurve &reference)
{
    // Starts from empty lists, so no crossings of an earlier pair remain. A caller that needs two
    // results must copy the first before calling again.
    Reset();
    Get2CurveCrossPtE(&target, &reference, m_crossOnTarget, m_crossOnRef, m_extOnTarget, m_extOnRef, 1,
                      kCrossTolerance);
}

int CZqCrossPointTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    // On 0 there is no commit, but the base class still handles the click either way.
    if (Run() == 1) {
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ShowPrompt(kCrossDonePrompt);
        Refresh();
        CommitEdit();
    }
    return CZqToolObject::OnRButtonDown(flags, point);
}

void CZqCrossPointTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE && m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

int CZqCrossPointTool::Run()
{
    if (!m_pLayer || !m_pDragInfo || !m_pLInfo || m_pDragInfo->GetSize() == 0)
        return 0;
    const RefList targets = *m_pDragInfo;
    const RefList references = *m_pLInfo;
    // The references are held by value because targets are edited in place: a curve that is both
    // keeps its old shape as the reference for the targets that follow.
    QList<CZqCurve> refs;
    for (const QOELEMENTINFO &info : references) {
        const CZqCurve *curve = info.kind == ZQ_KIND_CURVE ? GetCurve(info.id, info.kind, info.sub) : nullptr;
        if (!curve) {
            if (references.GetSize() == 2)
                Refresh();
            // One reference that is not a curve stops the whole run, whereas a target that is not
            // a curve is only skipped.
            return 0;
        }
        refs << *curve;
    }
    if (refs.size() != 1 && refs.size() != 2)
        return 0;
    for (const QOELEMENTINFO &info : targets) {
        CZqCurve *target = info.kind == ZQ_KIND_CURVE ? GetCurve(info.id, info.kind, info.sub) : nullptr;
        if (!target) {
            Refresh();
            continue;
        }
        if (refs.size() == 1)
            TrimExtendToCurve(*target, refs[0]);
        else
            FitBetweenCurves(*target, refs[0], refs[1]);
    }
    return 1;
}

void CZqCrossPointTool::TrimExtendToCurve(CZqCurve &target, CZqCurve reference)
{
    // The place where the curve was picked decides which end changes: the nearer one. The pick is
    // read before points are added to the curve.
    const CZqPoint pick = target.GetSelPosPt();
    if (target.GetPtSize() > 2)
        target.NewInsertPt(35, 3, 30.0, 1);
    const int n = target.GetPtSize();
    if (n < 2)
        return;
    const CZqPoint first = target.GetPoint(0), last = target.GetPoint(n - 1);
    const double dA = PointDistance(first, pick), dB = PointDistance(last, pick);
    Cross(target, reference);
    // Crossings on the curve itself come before those on its extension; among several, the one
    // nearest the picked end is taken.
    const CZqPoint nearEnd = dA < dB ? first : last;
    PT_ON_CURVE_INFO cross;
    if (!m_crossOnTarget.isEmpty())
        cross = FindNearestCandidate(m_crossOnTarget, nearEnd);
    else if (!m_extOnTarget.isEmpty())
        cross = FindNearestCandidate(m_extOnTarget, nearEnd);
    else
        return;
    if (n == 2) {
        // The picked end moves to the crossing. A line from x = 0 to 10 picked at 2 becomes 4 to
        // 10 for a crossing at 4, and -3 to 10 for one at -3. A crossing within 1.0 of the other
        // end is refused, since the line would shrink to nearly nothing. A pick exactly midway
        // changes nothing.
        if (dA < dB && !WithinOne(CrossPoint(cross), last))
            target.m_ptArray[0] = CrossPoint(cross);
        else if (dA > dB && !WithinOne(CrossPoint(cross), first))
            target.m_ptArray[1] = CrossPoint(cross);
        else
            return;
    } else {
        // The segment that holds the pick (the vertex before it).
        const int j = target.GetIndexNew(pick, kCrossTolerance);
        const int h = n / 2;
        // With only two extension crossings and a pick in the later half, the second one replaces
        // the choice by distance.
        if (m_crossOnTarget.isEmpty() && m_extOnTarget.size() == 2 && j > h)
            cross = m_extOnTarget[1];
        const CZqPoint x = CrossPoint(cross);
        const int i = cross.seg;
        // Segment -1 means the crossing lies before the first vertex and n - 1 that it lies past
        // the last one; then the curve is extended and keeps all its vertices.
        if (i == -1) {
            target.m_ptArray.insert(0, x);
        } else if (i == n - 1) {
            target.m_ptArray.append(x);
        } else if (j < h) {
            if (WithinOne(x, last))
                return;
            // The vertices up to the one before the crossing go.
            target.m_ptArray.erase(target.m_ptArray.begin(), target.m_ptArray.begin() + i + 1);
            // With n = 8, a pick on segment 1 and a crossing on segment 2, vertices 0 to 2 go and
            // the curve becomes the crossing followed by vertices 3 to 7.
            target.m_ptArray.insert(0, x);
        } else {
            if (WithinOne(x, first))
                return;
            // The mirror case: vertices 0 to i stay and the crossing becomes the new last point.
            target.m_ptArray.erase(target.m_ptArray.begin() + i + 1, target.m_ptArray.end());
            target.m_ptArray.append(x);
        }
    }
    target.MarkChanged();
    target.DeleteCurvePtNFixLen(0.05, 10, 0.002);
}

void CZqCrossPointTool::FitBetweenCurves(CZqCurve &target, CZqCurve first, CZqCurve second)
{
    if (target.GetPtSize() > 2)
        target.NewInsertPt(20, 3, 30.0, 1);
    const int n = target.GetPtSize();
    if (n < 2)
        return;
    const CZqPoint p0 = target.GetPoint(0), pn = target.GetPoint(n - 1);
    // The distances from the target's start tell which reference belongs to which end. With 3 to
    // the first and 20 to the second, the first is matched near the start and the second near the
    // end.
    const double d1 = first.PtToCurveDistance(p0), d2 = second.PtToCurveDistance(p0);
    Cross(target, first);
    // Copied because the next Cross overwrites the member lists.
    QList<PT_ON_CURVE_INFO> onFirst = m_crossOnTarget, extFirst = m_extOnTarget;
    Cross(target, second);
    QList<PT_ON_CURVE_INFO> onSecond = m_crossOnTarget, extSecond = m_extOnTarget;
    PT_ON_CURVE_INFO x1, x2;
    bool has1 = FitCrossing(onFirst, extFirst, d1 < d2 ? p0 : pn, x1);
    bool has2 = FitCrossing(onSecond, extSecond, d1 > d2 ? p0 : pn, x2);
    // After this swap, a lone reference that crosses the target itself is always the second, so
    // the branches below need not handle the mirrored case.
    if (!onFirst.isEmpty() && onSecond.isEmpty()) {
        std::swap(onFirst, onSecond);
        std::swap(extFirst, extSecond);
        has1 = !onFirst.isEmpty() || !extFirst.isEmpty();
        has2 = !onSecond.isEmpty() || !extSecond.isEmpty();
        if (has1)
            x1 = onFirst.isEmpty() ? extFirst[0] : onFirst[0];
        if (has2)
            x2 = onSecond.isEmpty() ? extSecond[0] : onSecond[0];
    }
    // Both ends need a crossing; with only one the target is not rebuilt.
    if (!has1 || !has2)
        return;
    const CZqPoint a = CrossPoint(x1), b = CrossPoint(x2);
    const int i1 = x1.seg, i2 = x2.seg;
    const ZqList<CZqPoint> old = target.m_ptArray;
    ZqList<CZqPoint> rebuilt;
    // Copies old vertices from one index to another, both included and kept within the curve; a
    // start beyond the end copies nothing.
    const auto take = [&](int from, int to) {
        for (int k = std::max(0, from); k <= to && k < n; ++k)
            rebuilt.append(old[k]);
    };
    if (!onFirst.isEmpty() && !onSecond.isEmpty()) {
        if (n == 2) {
            const bool aFirst = PointDistance(a, p0) <= PointDistance(b, p0);
            rebuilt.append(aFirst ? a : b);
            rebuilt.append(aFirst ? b : a);
        } else if (i1 < i2) {
            // Only the stretch between the references is kept. With crossings on segments 2 and 6
            // the result is a, vertices 3 to 6, b.
            rebuilt.append(a);
            take(i1 + 1, i2);
            rebuilt.append(b);
        } else {
            rebuilt.append(b);
            take(i2 + 1, i1);
            rebuilt.append(a);
        }
    } else if (onFirst.isEmpty() && n == 2) {
        // For a two-point line, segment -1 puts a before the start and segment 1 past the end.
        // That alone gives the order, and both old points are replaced.
        if (i1 == -1) {
            rebuilt.append(a);
            rebuilt.append(b);
        } else if (i1 == 1) {
            rebuilt.append(b);
            rebuilt.append(a);
        } else {
            return;
        }
    } else if (onFirst.isEmpty() && !onSecond.isEmpty()) {
        // One end is extended and the other trimmed: the vertices between the extended end and the
        // crossing on the curve are kept.
        if (i1 == -1) {
            rebuilt.append(a);
            take(0, i2);
            rebuilt.append(b);
        } else {
            rebuilt.append(b);
            take(i2 + 1, n - 1);
            rebuilt.append(a);
        }
    } else {
        // Neither reference crosses the curve itself, so all vertices stay and each end gains a
        // point; a goes in front when its crossing lies before the start.
        rebuilt.append(i1 == -1 ? a : b);
        take(0, n - 1);
        rebuilt.append(i1 == -1 ? b : a);
    }
    target.m_ptArray = rebuilt;
    target.MarkChanged();
}
