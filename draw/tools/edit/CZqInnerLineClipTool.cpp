/*
 * Cuts a curve where it crosses a closed outline, keeps the pieces that lie inside, and puts such
 * pieces on the layer as inner lines. ClipCurveToOutline gets an ordered list of cut places from
 * CollectCrossings, builds a sub-curve between each neighbouring pair and tests a middle point of
 * it against the area. The order of that list is what makes the pieces follow one another along
 * the curve. AddInnerLines is a separate step that ties each new layer curve to the group with the
 * given mark.
 */
#include "CZqInnerLineClipTool.h"

#include "OutlineGeometry.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr double kClipEndTolerance = 1.0;
constexpr double kClipOnLineTolerance = 2.0;
constexpr COLORREF kInnerLineColour = 0x5A6478;

bool IsClippedCurveEnd(const CZqCurve &curve, const CZqPoint &p)
{
    return Is2PtEqual(p, curve.GetPoint(0), kClipEndTolerance) ||
           Is2PtEqual(p, curve.GetPoint(curve.GetPtSize() - 1), kClipEndTolerance);
}

// Stable insertion sort by the key.
template <typename Key>
void SortCrossingsAfterFirst(QList<CZqInnerLineClipTool::CrossRecord> &records, Key key)
{
    // Record 0, the curve's start, never moves: the loop begins at 2 and stops swapping at 1. Keys
    // 0, 5, 2 become 0, 2, 5.
    for (int i = 2; i < records.size(); ++i)
        for (int j = i; j > 1 && key(records.at(j)) < key(records.at(j - 1)); --j)
            records.swapItemsAt(j, j - 1);
}

} // namespace

QList<CZqInnerLineClipTool::CrossRecord>
CZqInnerLineClipTool::CollectCrossings(const QList<CZqCurve> &outline, const CZqCurve &curve)
{
    QList<CrossRecord> records;
    const int n = curve.GetPtSize();
    if (n == 0)
        return records;
    // Both ends of the curve are records too, so a curve that meets no side still yields its start
    // and end.
    records.append({curve.GetPoint(0), 0});
    for (const CZqCurve &side : outline) {
        if (n == 2 && side.GetPtSize() == 2) {
            CZqPoint x = GetCrossPt(Cur2Line(&curve), Cur2Line(&side));
            // The crossing must lie on both segments: a side's prolongation is no side.
            if (!x.IsInfPt() && !IsClippedCurveEnd(curve, x) &&
                PtIsOnLine(x, curve.GetPoint(0), curve.GetPoint(1), kClipOnLineTolerance) &&
                PtIsOnLine(x, side.GetPoint(0), side.GetPoint(1), kClipOnLineTolerance)) {
                x.z = 0.0;
                records.append({x, 0});
            }
            continue;
        }
        QList<PT_ON_CURVE_INFO> onCurve, onSide;
        Get2CurveCrossPt(&curve, &side, onCurve, onSide, kClipEndTolerance);
        for (const PT_ON_CURVE_INFO &cross : onCurve) {
            // The ends are recorded on their own, so a crossing there would only make an empty
            // piece.
            if (IsClippedCurveEnd(curve, cross.pt))
                continue;
            CZqPoint x = cross.pt;
            x.z = 0.0;
            records.append({x, n == 2 ? 0 : CrossingPointIndex(cross)});
        }
    }
    records.append({curve.GetPoint(n - 1), n - 1});
    const bool closed = Is2PtEqual(curve.GetPoint(0), curve.GetPoint(n - 1), kClipEndTolerance);
    // An open curve through a corner of the outline meets two sides at one point, and one record
    // is kept. A closed curve skips this, because its last point repeats its first and would be
    // removed.
    if (!(closed && records.size() > 1)) {
        for (int i = 1; i < records.size();) {
            bool repeated = false;
            for (int j = 0; j < i && !repeated; ++j)
                repeated = Is2PtEqual(records.at(i).pt, records.at(j).pt, kClipEndTolerance);
            if (repeated)
                records.removeAt(i);
            else
                ++i;
        }
    }
    // All crossings of a straight two-point line carry segment 0, so only the distance from the
    // start can order them.
    if (n == 2) {
        const CZqPoint first = records.first().pt;
        SortCrossingsAfterFirst(records,
                                [&first](const CrossRecord &r) { return GetDistanceP2P(first, r.pt); });
    } else {
        SortCrossingsAfterFirst(records, [](const CrossRecord &r) { return r.segment; });
    }
    return records;
}

int CZqInnerLineClipTool::ClipCurveToOutline(QList<CZqCurve> &out, const QList<CZqCurve> &outline,
                                             CZqCurve &curve, int resetOutline)
{
    // Must come before the crossings are collected, since the records hold vertex indices of the
    // curve as it stands after this call.
    InsertShapePointsOnce(curve, 35.0, 30, 1);
    if (resetOutline)
        m_WorkPoints.clear();
    QList<CZqCurve *> area;
    // The area list holds pointers into this local copy, so the copy must not grow once they are
    // taken.
    QList<CZqCurve> sides = outline;
    for (CZqCurve &side : sides)
        area.append(&side);
    const QList<CrossRecord> records = CollectCrossings(outline, curve);
    if (records.size() < 2)
        return 0;
    const auto inside = [&](const CZqCurve &piece) {
        const CZqPoint middle = piece.GetCenterPt(3);
        return !middle.IsInfPt() && !IsOutsideClosedArea(area, middle);
    };
    int added = 0;
    // Only the two ends were recorded, so the curve is judged as a whole and appended unsplit.
    if (records.size() == 2) {
        if (inside(curve)) {
            out.append(curve);
            added = 1;
        }
        return added;
    }
    const int last = records.size() - 1;
    for (int i = 0; i < last; ++i) {
        // A crossing on segment k comes after vertex k, which belongs to the piece before it.
        const int to = i + 1 == last ? records.at(last).segment : records.at(i + 1).segment + 1;
        // On a five-point curve with crossings on segments 1 and 3, the three pieces get the index
        // pairs 0 to 2, 1 to 4 and 3 to 4.
        CZqCurve piece =
            GetSubCurve(curve, records.at(i).segment, records.at(i).pt, to, records.at(i + 1).pt);
        piece.SetLineProptyState(curve.GetPenStyle(), curve.GetColor(), curve.GetPenWidth(),
                                 curve.GetLineMode());
        if (curve.GetJMXState())
            piece.SetJMXState(1);
        if (!inside(piece))
            continue;
        if (piece.GetPtSize() > 2)
            piece.SetIsInSertPt(1);
        out.append(piece);
        added = 1;
    }
    return added;
}

void CZqInnerLineClipTool::AddInnerLines(RefList &added, const QList<CZqCurve> &pieces, int mark)
{
    if (!m_pLayer)
        return;
    for (const CZqCurve &piece : pieces) {
        m_pLayer->AddCurve(piece);
        // The new element is fetched as the layer's last curve, so nothing else may be added in
        // between.
        CZqCurve *element = GetLastCurve();
        if (!element)
            continue;
        element->SetSameCpMark(mark);
        CQoGroup *group = m_pLayer->GetCpGrpByMarkVal(mark);
        // Without a group of that mark the curve stays on the layer, marked but neither recoloured
        // nor listed in added.
        if (!group)
            continue;
        const QOELEMENTINFO info = GetInfoBy3Val(element->GetID(), ZQ_KIND_CURVE, 0);
        ZqList<StruInfoNColor> &innerLines = group->GetSameCpInfo().GetInLine();
        group->GetSameCpInfo().AddInLine({info, CZqCmdFuncSet::GetColorByInfo(info, innerLines)});
        added.append(info);
        element->SetLineProptyState(element->GetPenStyle(), kInnerLineColour, element->GetPenWidth(),
                                    ZQ_LM_INNER_LINE);
    }
}
