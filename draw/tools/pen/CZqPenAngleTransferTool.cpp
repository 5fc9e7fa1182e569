/*
 * Carries the angle between two crossing legs over to the outline: the curve touched by the third
 * pick is cut in two, the curves inside the wedge turn, and new lines join the third pick's far
 * end to both sides of the cut. A right press enters Run, which finishes its tests before it
 * changes the drawing, then calls the steps in a fixed order. The steps share PointRef members,
 * ids with point indexes instead of coordinates, so Resolve reads each point where the latest step
 * left it.
 */
#include "CZqPenAngleTransferTool.h"

#include "ShapeGeometry.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

// The wide tolerance finds the curve that an end of C touches, the narrow one the segment to cut.
// An end 5 units off can pass the first test and fail the second, and then Run changes nothing.
constexpr double kTouchTolerance = 10.0;
constexpr double kSegmentTolerance = 1.0;
constexpr double kAtCrossing = 0.1;

bool IsAt(const CZqPoint &p, const CZqPoint &x)
{
    return std::fabs(p.x - x.x) < kAtCrossing && std::fabs(p.y - x.y) < kAtCrossing &&
           std::fabs(p.z) < kAtCrossing;
}

// The end of a leg away from the crossing.
CZqPoint FarEnd(const CZqCurve &leg, const CZqPoint &crossing)
{
    // When neither end is at the crossing, the first point counts as the far one; FindLegEnds
    // chooses the same way.
    return IsAt(leg.m_ptArray.first(), crossing) ? leg.m_ptArray.last() : leg.m_ptArray.first();
}

} // namespace

int CZqPenAngleTransferTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    Run();
    return CZqToolObject::OnRButtonDown(flags, point);
}

CZqCurve *CZqPenAngleTransferTool::PickedCurve(int i) const
{
    const QOELEMENTINFO &info = m_pLayer->GetLInfoApt()[i];
    CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    return curve && curve->GetPtSize() >= 2 ? curve : nullptr;
}

bool CZqPenAngleTransferTool::IsLeftPicked(int id) const
{
    for (const QOELEMENTINFO &info : m_pLayer->GetLInfoApt())
        if (info.id == id)
            return true;
    return false;
}

RefList CZqPenAngleTransferTool::OutlineRefs() const
{
    // Built anew on each call, so a curve added to the box selection by the split is in the next
    // list.
    RefList refs;
    for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt())
        if (info.kind == ZQ_KIND_CURVE && !IsLeftPicked(info.id) && GetCurve(info.id, info.kind, info.sub))
            refs.append(info);
    return refs;
}

CZqPoint CZqPenAngleTransferTool::Resolve(const PointRef &ref) const
{
    const int index = m_pLayer->GetIndex(ref.curveId, ZQ_KIND_CURVE);
    if (index < 0)
        return CZqPoint();
    const CZqCurve &curve = m_pLayer->GetCurveApt()[index];
    if (curve.GetPtSize() == 0)
        return CZqPoint();
    return ref.index < 0 ? curve.m_ptArray.last()
                         : curve.m_ptArray[std::min(ref.index, curve.GetPtSize() - 1)];
}

int CZqPenAngleTransferTool::SegmentIndexOf(const CZqCurve &curve, const CZqPoint &pt)
{
    for (int i = 0; i + 1 < curve.GetPtSize(); ++i)
        if (PtIsOnLine(pt, curve.m_ptArray[i], curve.m_ptArray[i + 1], kSegmentTolerance))
            return i;
    return -1;
}

CZqPenAngleTransferTool::Touch CZqPenAngleTransferTool::FindTouch(const CZqCurve &third) const
{
    Touch touch;
    const RefList outline = OutlineRefs();
    // C's last end is tried first, and its first end only when the last touches nothing. The inner
    // loop has no early exit, so of several touched curves the last in the selection is kept.
    for (const CZqPoint &end : {third.m_ptArray.last(), third.m_ptArray.first()}) {
        for (const QOELEMENTINFO &info : outline) {
            CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
            if (curve->IsPtOn(end, kTouchTolerance))
                touch.curve = info;
        }
        if (touch.curve.id != -1)
            break;
    }
    const CZqCurve *touched = GetCurve(touch.curve.id, touch.curve.kind, touch.curve.sub);
    if (!touched)
        return touch;
    // The segment search begins with C's first end, and atFirst records which end was used. When
    // neither lies on a segment, segment stays -1 and Run refuses.
    touch.segment = SegmentIndexOf(*touched, third.m_ptArray.first());
    if (touch.segment < 0) {
        touch.segment = SegmentIndexOf(*touched, third.m_ptArray.last());
        touch.atFirst = false;
    }
    return touch;
}

int CZqPenAngleTransferTool::Run()
{
    if (!m_pLayer || m_pLayer->GetLInfoApt().GetSize() != 3)
        return 0;
    CZqCurve *a = PickedCurve(0), *b = PickedCurve(1), *c = PickedCurve(2);
    if (!a || !b || !c)
        return 0;
    CZqPoint crossing = GetTwoCur2PtCroPt(a, b);
    if (crossing.IsInfPt())
        return 0;
    crossing.z = 0.0;
    const Touch touch = FindTouch(*c);
    if (touch.segment < 0)
        return 0;
    SetOpMode(kOpMode);
    legB = m_pLayer->GetLInfoApt()[1];
    FindLegEnds(*a, crossing);
    ComputeLegAngle(*a, *b, crossing);
    const CZqPoint otherLegEnd = FarEnd(*b, crossing);
    SplitTouchedCurve(touch, *c);
    MarkWedgeCurves(otherLegEnd);
    RotateMarkedCurves();
    AddLegsAndTurnSecondLeg();
    CommitEdit();
    return 1;
}

void CZqPenAngleTransferTool::FindLegEnds(const CZqCurve &legA, const CZqPoint &crossing)
{
    const bool apexFirst = IsAt(legA.m_ptArray.first(), crossing);
    legApexEnd = {legA.GetID(), apexFirst ? 0 : -1};
    legFarEnd = {legA.GetID(), apexFirst ? -1 : 0};
}

void CZqPenAngleTransferTool::ComputeLegAngle(const CZqCurve &legA, const CZqCurve &legB,
                                              const CZqPoint &crossing)
{
    // The sign carries the direction of the turn: with leg A at 1.2 and leg B at 0.5 it is 0.7,
    // and picking them the other way round gives -0.7.
    legAngle =
        GetHorAngle(crossing, FarEnd(legA, crossing), 0) - GetHorAngle(crossing, FarEnd(legB, crossing), 0);
}

void CZqPenAngleTransferTool::SplitTouchedCurve(const Touch &touch, const CZqCurve &third)
{
    CZqCurve *touched = GetCurve(touch.curve.id, touch.curve.kind, touch.curve.sub);
    const CZqPoint h = touch.atFirst ? third.m_ptArray.first() : third.m_ptArray.last();
    thirdFarEnd = {third.GetID(), touch.atFirst ? -1 : 0};
    // The split-off part keeps the outline's pen.
    CZqCurve split(2, touched->GetPenStyle(), touched->GetPenWidth(), touched->GetColor());
    // Both halves get C's own end point h, so the cut sits exactly on C even when the outline runs
    // slightly beside it. With 5 points and segment 1, the new curve takes h and points 2 to 4,
    // and RemoveAt(2, 3) leaves points 0 and 1 before h is appended.
    split.Add(CZqPoint(h.x, h.y, 0.0), 1);
    for (int i = touch.segment + 1; i < touched->GetPtSize(); ++i)
        split.Add(touched->m_ptArray[i], 1);
    touched->m_ptArray.RemoveAt(touch.segment + 1, touched->GetPtSize() - touch.segment - 1);
    touched->m_ptArray.append(CZqPoint(h.x, h.y, 0.0));
    touched->MarkChanged();
    fixedCutPoint = {touched->GetID(), -1};
    split.SetSelState(1);
    const int id = m_pLayer->AddCurve(split);
    // Without this entry OutlineRefs would miss the new half, and it could be neither marked nor
    // turned.
    m_pLayer->GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
    movedCutPoint = {id, 0};
}

void CZqPenAngleTransferTool::MarkWedgeCurves(const CZqPoint &otherLegEnd)
{
    const CZqPoint apex = Resolve(legApexEnd);
    const double legDirection = GetHorAngle(apex, Resolve(legFarEnd), 1);
    const double cutDirection = GetHorAngle(Resolve(thirdFarEnd), Resolve(fixedCutPoint), 1);
    const double otherLegDirection = GetHorAngle(apex, otherLegEnd, 1);
    for (const QOELEMENTINFO &info : OutlineRefs()) {
        CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        bool inside = true;
        // One point outside the wedge keeps the whole curve still. Points at the apex are passed
        // over because they have no direction from it.
        for (const CZqPoint &pt : curve->m_ptArray) {
            if (IsAt(pt, apex))
                continue;
            if (!PenGeometry::InWedge(GetHorAngle(apex, pt, 1), legDirection, cutDirection,
                                      otherLegDirection)) {
                inside = false;
                break;
            }
        }
        // Written for both outcomes, so a mark left from earlier cannot make a curve turn.
        curve->SetYuLiu(inside ? 1 : 0);
    }
}

void CZqPenAngleTransferTool::RotateMarkedCurves()
{
    const CZqPoint apex = Resolve(legApexEnd);
    for (const QOELEMENTINFO &info : OutlineRefs()) {
        CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        if (curve->GetYuLiu() == 1)
            curve->Rotate(apex, legAngle);
    }
}

void CZqPenAngleTransferTool::AddLegsAndTurnSecondLeg()
{
    const CZqPoint from = Resolve(thirdFarEnd);
    const CZqPoint apex = Resolve(legApexEnd);
    for (const PointRef &to : {movedCutPoint, fixedCutPoint}) {
        // The cut points are read after the turn, so one that moved gives its new place. C is
        // left-picked and therefore not in the outline list, so its far end has stayed.
        CZqCurve leg = TwoPtGetCurve(from, Resolve(to));
        leg.SetColor(CZqColor::s_colorBase);
        m_pLayer->AddCurve(leg);
    }
    if (CZqCurve *leg = GetCurve(legB.id, legB.kind, legB.sub))
        leg->Rotate(apex, legAngle);
}
