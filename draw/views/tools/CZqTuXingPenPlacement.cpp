// The figure pen's placement: the copy preview, the copies laid along the path, their
// dissolving into layer elements and the joining of two-curve figures into a chain.
#include "CZqTuXingPenTool.h"

#include "CQoBaseView.h"
#include "ElementCopy.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqRect.h"
#include "kernel/CZqText.h"
#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqCurveGeometry.h"
#include "libs/sqldb/AfxConvert.h"

#include <QPainter>

#include <cmath>
#include <memory>

namespace {

// How far the preview copies stand off the path, in layer units.
constexpr double kPreviewOffset = 50.0;

// The absolute difference makes the width independent of the order of the two corners.
double ExtentWidth(CZqBase &element)
{
    const ZQRECT r = element.GetExternalRect();
    return std::fabs(r.pt1.x - r.pt2.x);
}

} // namespace

QList<PT_ON_CURVE_INFO> CZqTuXingPenTool::DividerRecords(int count) const
{
    QList<PT_ON_CURVE_INFO> records;
    if (m_dSpacing > 0.0)
        GetCurveDividerPoint(&m_Path, m_dSpacing, records);
    else if (count > 0)
        GetCurveDividerPoint(&m_Path, count, records);
    // An empty path still gives an empty list, so callers must not count on a first record.
    if (records.isEmpty() && m_Path.GetPtSize() > 0) {
        PT_ON_CURVE_INFO first;
        first.pt = m_Path.GetPoint(0);
        first.angle = 0.0;
        records.append(first);
    }
    return records;
}

// Reads the text of input 1 anew at each call; the placement code takes 0 or less as no size
// given.
double CZqTuXingPenTool::TypedSize()
{
    return AfxAtoF(GetInputText(1));
}

void CZqTuXingPenTool::DrawCopyPreview(QPainter *painter)
{
    GetInputValue(1);
    GetInputValue(3);
    // A figure without width fits no count of copies.
    m_nCount = m_dSpacing > 0.0 ? int(GetCurveLength(&m_Path) / m_dSpacing) : 0;
    // A path of length 1000 with spacing 300 gives m_nCount 3. The value stays in the member, and
    // PlaceAlongPath reads it later.
    const QList<PT_ON_CURVE_INFO> records = DividerRecords(m_nCount);
    const QPen previous = painter->pen();
    painter->setPen(QPen(QColor(120, 0, 255), 0));
    for (const PT_ON_CURVE_INFO &r : records) {
        CZqPoint q(r.pt.x, r.pt.y - kPreviewOffset, 0.0);
        const double angle = m_bRotateAlong ? r.angle : 0.0;
        // The offset point turns about the path point by the same angle as the copy, so the
        // preview keeps its distance of 50 on the same side of the path through bends.
        if (m_bRotateAlong)
            q.Rotate(r.pt, angle);
        // A transformed copy: turning the figure and back would drift it.
        CZqPartDatas copy(m_Figure);
        copy.MoveToNewBasePoint(q);
        copy.Rotate(q, angle);
        copy.Draw(painter, 1.0, ZQRECT{});
    }
    painter->setPen(previous);
}

int CZqTuXingPenTool::PlaceAlongPath(int fitWidth)
{
    if (m_Path.GetPtSize() < 2 || !m_pLayer)
        return 0;
    // A count of 0 or 1 becomes 0, which in the plain branch below means no upper limit.
    const int n = m_nCount <= 1 ? 0 : m_nCount;
    const double c = TypedSize();
    const QList<PT_ON_CURVE_INFO> first = DividerRecords(n);
    if (fitWidth == 1) {
        // The reduced count matters only when m_dSpacing is not above 0; otherwise the records
        // come from the spacing alone.
        const QList<PT_ON_CURVE_INFO> second = DividerRecords(n >= 2 ? n - 1 : 0);
        // The joins below must see only the curves of this placement, so the ids of the previous
        // one go first.
        m_NewCurveIds.clear();
        for (const PT_ON_CURVE_INFO &r : second) {
            auto copy = std::make_unique<CZqPartDatas>(m_Figure);
            copy->SetPartKind(1);
            copy->SetIsDrawBasePoint(0);
            copy->MoveToNewBasePoint(r.pt);
            // Measured before the turn, because turning changes the upright extent. A copy 200
            // wide with a typed size of 50 is scaled by 0.25 about its path point.
            const double w = ExtentWidth(*copy);
            if (c > 0.0 && w > 0.0)
                copy->ScaleCoordinate(r.pt, c / w);
            if (m_bRotateAlong)
                copy->Rotate(r.pt, r.angle);
            DissolveCopy(*copy);
        }
        if (m_nJoin == 2) {
            // The order matters: the copies are joined to the base curve first, then ChooseFarEnd
            // sets m_nFarEnd, which JoinNeighbours uses.
            JoinToBaseCurve();
            if (m_nBaseCurve >= 0) {
                ChooseFarEnd();
                JoinNeighbours();
            }
        }
    } else {
        // With n = 4 at most five copies are laid, k = 0 to 4; with n = 0 each record gets one.
        for (int k = 0; k < first.size() && (k <= n || n == 0); ++k) {
            const PT_ON_CURVE_INFO &r = first[k];
            auto copy = std::make_unique<CZqPartDatas>(m_Figure);
            copy->MoveToNewBasePoint(r.pt);
            // Here the typed value is the scale factor itself: 2 doubles the copy.
            if (c > 0.0 && ExtentWidth(*copy) > 0.0)
                copy->ScaleCoordinate(r.pt, c);
            if (m_bRotateAlong)
                copy->Rotate(r.pt, r.angle);
            DissolveCopy(*copy);
        }
    }
    // Called once after the loops, so the whole placement is committed as one edit.
    CommitEdit();
    return 1;
}

// Stops with 0 at the first element the layer does not take; elements added before it stay in the
// layer.
int CZqTuXingPenTool::DissolveCopy(CZqPartDatas &copy)
{
    for (int i = 0; i < copy.GetObjectNum(); ++i) {
        const int mode = AddPartElementToLayer(*m_pLayer, *copy.GetObjectPtr(i));
        if (mode < 0)
            return 0;
        // The curve just added is the last in the layer's list. For a two-curve figure the ids
        // come in pairs, entries 0 and 1 from the first copy, 2 and 3 from the second, and the
        // join methods rely on this order.
        if (mode == CZqDatasBlock::ModeCurve && m_nJoin == 2)
            m_NewCurveIds.append(m_pLayer->GetCurveApt()[m_pLayer->GetCurveApt().GetSize() - 1].GetID());
    }
    return 1;
}

void CZqTuXingPenTool::JoinToBaseCurve()
{
    m_pLayer->OnClsState(0);
    if (m_nBaseCurve < 0 || m_nBaseCurve >= m_pLayer->GetCurveApt().GetSize())
        return;
    // Held by value, so every copy is joined to the same unchanged shape while the layer's curves
    // are being edited.
    const CZqCurve base = m_pLayer->GetCurveApt()[m_nBaseCurve];
    for (int k = 0; k < m_NewCurveIds.size(); ++k) {
        // Even entries are the copies' first curves. With m_nJoinCurve 1 entries 0, 2, 4 are
        // joined, with 0 entries 1, 3, 5.
        if ((k % 2 == 0) != (m_nJoinCurve == 1))
            continue;
        if (CZqCurve *near = GetCurve(m_NewCurveIds[k], ZQ_KIND_CURVE, 0)) {
            JoinCurveTo(*near, base, m_nJoinEnd);
            Refresh();
        }
    }
}

// Decides from the first copy alone which end of the curve not joined to the base will meet the
// next copy. Without two curves or a crossing, m_nFarEnd keeps its value.
void CZqTuXingPenTool::ChooseFarEnd()
{
    if (m_NewCurveIds.size() < 2)
        return;
    CZqCurve *a = GetCurve(m_NewCurveIds[0], ZQ_KIND_CURVE, 0);
    CZqCurve *b = GetCurve(m_NewCurveIds[1], ZQ_KIND_CURVE, 0);
    if (!a || !b)
        return;
    QList<PT_ON_CURVE_INFO> onA, onB, extA, extB;
    Get2CurveCrossPtE(a, b, onA, onB, extA, extB, 1, 1.0);
    if (onA.isEmpty() && extA.isEmpty())
        return;
    const CZqPoint x = onA.isEmpty() ? extA.first().pt : onA.first().pt;
    const CZqCurve &far = m_nJoinCurve == 1 ? *b : *a;
    // The end farther from the crossing is chosen: 2 to the beginning and 90 to the end give 0, so
    // JoinCurveTo works on the end.
    m_nFarEnd = PointDistance(x, GetCurEndPt(&far)) >= PointDistance(x, GetCurBeginPt(&far)) ? 0 : 1;
}

void CZqTuXingPenTool::JoinNeighbours()
{
    m_pLayer->OnClsState(0);
    const int farOffset = m_nJoinCurve == 1 ? 1 : 0;
    // Six ids, that is three copies, give k = 0 and 1. With farOffset 1 entry 1 is joined to 2 and
    // 3 to 4; with 0 entry 0 is joined to 3 and 2 to 5.
    for (int k = 0; 2 * (k + 1) + 1 < m_NewCurveIds.size(); ++k) {
        CZqCurve *far = GetCurve(m_NewCurveIds[2 * k + farOffset], ZQ_KIND_CURVE, 0);
        CZqCurve *next = GetCurve(m_NewCurveIds[2 * (k + 1) + (1 - farOffset)], ZQ_KIND_CURVE, 0);
        if (!far || !next)
            continue;
        const CZqCurve target = *next;
        JoinCurveTo(*far, target, m_nFarEnd);
        Refresh();
    }
}

// Brings one end of the curve to its crossing with the target, lengthening or cutting the curve as
// needed. A non-zero atStart means the beginning, 0 the end; without a crossing no end is moved.
void CZqTuXingPenTool::JoinCurveTo(CZqCurve &curve, const CZqCurve &target, int atStart)
{
    if (curve.GetPtSize() < 2)
        return;
    if (curve.GetPtSize() > 2)
        curve.NewInsertPt(35, 3, 30.0, 1);
    const CZqPoint p = atStart ? GetCurBeginPt(&curve) : GetCurEndPt(&curve);
    const CZqPoint other = atStart ? GetCurEndPt(&curve) : GetCurBeginPt(&curve);
    QList<PT_ON_CURVE_INFO> all, onTarget;
    // The same lists are passed for both pairs of results, so crossings on the curves and on their
    // extensions are weighed together; the one nearest the chosen end wins.
    Get2CurveCrossPtE(&curve, &target, all, onTarget, all, onTarget, 1, 1.0);
    if (all.isEmpty())
        return;
    const PT_ON_CURVE_INFO *best = &all.first();
    for (const PT_ON_CURVE_INFO &r : all)
        if (PointDistance(r.pt, p) < PointDistance(best->pt, p))
            best = &r;
    const CZqPoint x = best->pt;
    // A crossing within 1.0 of the opposite end in both x and y would shrink the curve to almost
    // nothing, so no cut is made there.
    const bool apart = std::fabs(x.x - other.x) > 1.0 || std::fabs(x.y - other.y) > 1.0;
    const int n = curve.GetPtSize();
    ZqList<CZqPoint> &pts = curve.m_ptArray;
    if (n == 2) {
        if (apart)
            pts[atStart ? 0 : 1] = x;
    } else if (best->seg < 0) {
        pts.insert(0, x);
    } else if (best->seg >= n - 1) {
        pts.append(x);
    } else if (apart) {
        if (atStart) {
            // For a crossing in segment 3, points 0 to 3 go and x becomes the first point. The
            // other branch keeps points 0 to 3 and puts x after them.
            pts.remove(0, best->seg + 1);
            pts.insert(0, x);
        } else {
            pts.resize(best->seg + 1);
            pts.append(x);
        }
    }
    // The points were changed directly through m_ptArray, so the curve has to be told.
    curve.MarkChanged();
    curve.DeleteCurvePtNFixLen(0.05, 10, 0.002);
}
