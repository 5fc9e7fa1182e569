// The third click's constructions of the pen construction tool.
#include "CZqPenConstructTool.h"

#include "CQoViewHost.h"
#include "ConstructGeometry.h"
#include "DivideGeometry.h"
#include "PenShared.h"

#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"

namespace {

constexpr int kLengthMismatchText = 61466;
constexpr int kNoCurveText = 61467;
constexpr double kAddedBridgeExtra = 1.0;
constexpr double kAddedArcHeight = 0.3333333333333333;

} // namespace

void CZqPenConstructTool::AddTypedLine(CZqCurve curve, int field)
{
    // A field of -1 means no typed length, and a value of 0 or less counts as not typed. The text
    // is only recorded in the line's measure; its points are not changed to fit. The layer is used
    // unchecked below, so callers test it first.
    if (field >= 0 && GetInputValue(field) > 0.0) {
        const int unit = Host().LengthUnit();
        curve.m_measure.typedLength = NormalizeLengthText(GetInputText(field), unit);
        curve.m_measure.lengthUnit = unit;
    }
    m_pLayer->AddCurve(curve);
}

void CZqPenConstructTool::AddAidCurve(CZqCurve curve)
{
    curve.SetAssiState(1);
    curve.SetLineProptyState(2, 0xFF0000, 1.0, 2);
    const int id = m_pLayer->AddCurve(curve);
    m_pLayer->GetAidLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 4));
}

void CZqPenConstructTool::AddAidArc(CZqArcCircle arc)
{
    arc.SetAssiState(1);
    arc.SetLineProptyState(2, 0xFF0000, 1.0, 2);
    const int id = m_pLayer->AddArcCircle(arc);
    m_pLayer->GetAidLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_ARC, 4));
}

void CZqPenConstructTool::BuildArc()
{
    // Text in field 1 that is not a number is passed on as 0. A successful build adds three
    // curves: the arc and the straight lines from the first point to the second and to the built
    // other end.
    const auto built = ConstructGeometry::BuildArc(m_ptFirst, m_ptSecond, m_ptCurrent,
                                                   GetInputText(1).toDouble(), m_bShiftToggle != 0);
    if (!built || !m_pLayer)
        return;
    m_pLayer->AddCurve(built->arc);
    m_pLayer->AddCurve(ConstructGeometry::Segment(m_ptFirst, m_ptSecond));
    m_pLayer->AddCurve(ConstructGeometry::Segment(m_ptFirst, built->otherEnd));
}

void CZqPenConstructTool::BuildDiameterCircle(double radius)
{
    if (m_pLayer)
        m_pLayer->AddCurve(ConstructGeometry::DiameterCircle(m_ptFirst, m_ptSecond, radius));
}

void CZqPenConstructTool::BuildDoubleCompass(double r1, double r2)
{
    const ConstructGeometry::CompassSides sides =
        ConstructGeometry::BuildCompass(m_ptFirst, m_ptSecond, m_ptCurrent, r1, r2);
    // The mismatch is tested first because it is the one failure the user is told about; an
    // unbuilt result ends silently.
    if (!sides.mismatch.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), sides.mismatch + PenText(kLengthMismatchText), MB_OK);
        return;
    }
    if (!sides.built || !m_pLayer)
        return;
    // With r1 at 12 and r2 at 0, the first side records field 1's text as its typed length and the
    // second is added without one.
    AddTypedLine(sides.first, r1 > 0.0 ? 1 : -1);
    AddTypedLine(sides.second, r2 > 0.0 ? 2 : -1);
}

void CZqPenConstructTool::BuildPerpendicular()
{
    if (!m_pLayer)
        return;
    const double length = GetInputValue(1);
    AddTypedLine(ConstructGeometry::BuildPerpendicular(m_ptFirst, m_ptSecond, m_ptCurrent, length,
                                                       GetInputValue(0) != 0.0),
                 1);
}

void CZqPenConstructTool::BuildAngleDivision()
{
    if (!m_pLayer)
        return;
    const double typed = GetInputValue(2);
    // Without a typed length the rays are as long as the distance from the first point to the
    // current one. The count from field 1 is cut to a whole number, so 3.7 is passed as 3.
    const double length = typed > 0.0 ? typed : ConstructGeometry::PlaneDistance(m_ptCurrent, m_ptFirst);
    const QList<double> directions = ConstructGeometry::AngleRayDirections(
        m_ptFirst, m_ptSecond, m_ptCurrent, static_cast<int>(GetInputText(1).toDouble()),
        GetInputText(3).toDouble());
    for (double direction : directions)
        AddTypedLine(
            ConstructGeometry::Segment(m_ptFirst, ConstructGeometry::RayEnd(m_ptFirst, direction, length)),
            2);
}

void CZqPenConstructTool::DivideCurve(int parts)
{
    if (!m_pLayer)
        return;
    const DivideGeometry::DividePick pick = PickDivided();
    if (pick.ref.id < 0) {
        // With no element picked, the straight line between the two points is divided instead, and
        // the count is doubled: 3 parts pass 6.
        DivideSegment(2 * parts);
        return;
    }
    const int index = m_pLayer->GetIndex(pick.ref);
    if (pick.ref.kind != ZQ_KIND_CURVE) {
        PenMessageBox(kNoCurveText);
        return;
    }
    if (index < 0)
        return;
    const CZqCurve curve = m_pLayer->GetCurveApt()[index];
    const QList<CZqPoint> dividers = DivideGeometry::CurveDividers(curve, parts, m_ptFirst, m_ptCurrent);
    for (const CZqPoint &point : dividers)
        m_pLayer->AddYxPt(point);
    // The arcs are built from the same list as the points just added, so the two cannot disagree.
    for (const ConstructGeometry::BridgeArc &bridge :
         DivideGeometry::DividerBridges(dividers, kAddedArcHeight))
        AddAidArc(ConstructGeometry::MakeBridgeArc(bridge));
}

void CZqPenConstructTool::DivideSegment(int count)
{
    // AddAidCurve uses the layer unchecked, so this test has to come before the loop.
    if (!m_pLayer)
        return;
    for (const CZqCurve &bridge :
         ConstructGeometry::StraightBridges(m_ptFirst, m_ptCurrent, count, kAddedBridgeExtra))
        AddAidCurve(bridge);
}

DivideGeometry::DividePick CZqPenConstructTool::PickDivided()
{
    if (!m_pLayer)
        return {};
    // The reach is given in pixels and converted to a layer length, so it follows what the user
    // sees on screen.
    return DivideGeometry::PickDivided(*m_pLayer, m_ptFirst, m_ptCurrent, PixelToLayerLength(5.0),
                                       m_nCandidate);
}
