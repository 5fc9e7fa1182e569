// The previews of the pen construction tool: what the third click would add, for the mouse.
#include "CZqPenConstructTool.h"

#include "CQoViewHost.h"
#include "ConstructGeometry.h"
#include "PenShared.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kAngleLabelText = 61465;
constexpr int kMismatchLabelText = 61466;
constexpr double kPreviewBridgeExtra = 4.0;
constexpr double kPreviewArcHeight = 0.25;

// The curve comes in by value, so the preview colour is set on a copy and a curve the caller goes
// on to measure or return keeps its own colour.
void DrawPreviewCurve(QPainter *painter, CZqCurve curve)
{
    curve.SetColor(CZqColor::s_colorBase);
    curve.Draw(painter, 1.0, ZQRECT{});
}

// Callers need not test their points: a line with either end at infinity is dropped.
void DrawPreviewLine(QPainter *painter, const CZqPoint &a, const CZqPoint &b)
{
    if (!a.IsInfPt() && !b.IsInfPt())
        painter->drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

CZqPoint Middle(const CZqCurve &curve)
{
    return curve.GetCenterPt(1);
}

} // namespace

void CZqPenConstructTool::Draw(QPainter *painter)
{
    if (!painter || !IsCurrent())
        return;
    CZqToolObject::Draw(painter);
    // The frame leaves the picked construction with the host. Taking it before the switch lets the
    // first repaint after the menu already show the right preview, without waiting for a click.
    TakePendingMode();
    painter->save();
    painter->setPen(
        ZqPaint::CosmeticPen(ZqPaint::VisibleColour(painter, CZqColor::s_colorBase), 1.0, Qt::SolidLine));
    // These previews stand for the third click, so they need the second point taken and a finite
    // mouse point. A mode that is still NoConstruct falls through to default and draws nothing
    // here.
    if (m_bSecondTaken && !m_ptCurrent.IsInfPt()) {
        switch (m_nMode) {
        case Arc:
            DrawArcPreview(painter);
            break;
        case DiameterCircle:
            DrawPreviewCurve(painter, ConstructGeometry::DiameterCircle(m_ptFirst, m_ptSecond, 0.0));
            break;
        case DoubleCompass:
            DrawCompassPreview(painter);
            break;
        case Perpendicular:
            DrawPerpendicularPreview(painter);
            break;
        case AngleDivision:
            DrawAngleDivisionPreview(painter);
            break;
        case DividingPoints:
            DrawDividePreview(painter);
            break;
        default:
            break;
        }
    }
    // Until a construction is picked, a plain line from the first point follows the mouse. It also
    // stays after the second click if the menu returned no command, because the mode is then still
    // NoConstruct.
    if (m_nMode == NoConstruct && m_bTwoPointMode && !m_bExecuting)
        DrawPreviewLine(painter, m_ptFirst, m_ptCurrent);
    painter->restore();
}

// Draws text at a layer point but in device coordinates, so its size does not follow the zoom. A
// point at infinity gets no text.
void CZqPenConstructTool::DrawBaseText(QPainter *painter, const CZqPoint &at, const QString &text) const
{
    if (at.IsInfPt())
        return;
    // The point must be mapped before resetTransform, which discards the view's scale and offset.
    // With scale 2 and offset 10, the point (5, 5) lands on device position (20, 20).
    const QPointF device = painter->transform().map(QPointF(at.x, at.y));
    painter->save();
    painter->resetTransform();
    painter->setPen(ZqPaint::VisibleColour(painter, CZqColor::s_colorBase));
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->drawText(device, text);
    painter->restore();
}

// Shows the base line even when BuildArc finds no arc, so the two clicked points stay visible
// while the mouse looks for a possible position.
void CZqPenConstructTool::DrawArcPreview(QPainter *painter)
{
    const QString typed = GetInputText(1);
    // Text that does not parse gives 0, which is treated below just like an empty field: the label
    // then shows a measured angle.
    const double angle = ConstructGeometry::PadAngleText(typed).toDouble();
    const auto built =
        ConstructGeometry::BuildArc(m_ptFirst, m_ptSecond, m_ptCurrent, angle, m_bShiftToggle != 0);
    DrawPreviewLine(painter, m_ptFirst, m_ptSecond);
    if (!built)
        return;
    DrawPreviewCurve(painter, built->arc);
    DrawPreviewLine(painter, m_ptFirst, built->otherEnd);
    // A typed angle is echoed in its padded form. Without one, the label gives the angle at the
    // first point between the base line and the line to the arc's other end.
    const QString label =
        angle != 0.0 ? QStringLiteral("角度") + ConstructGeometry::PadAngleText(typed)
                     : PenText(kAngleLabelText) +
                           QString::asprintf("%f", ConstructGeometry::AngleBetween(m_ptFirst, built->otherEnd,
                                                                                   m_ptFirst, m_ptSecond));
    DrawBaseText(painter, m_ptSecond, label);
}

void CZqPenConstructTool::DrawCompassPreview(QPainter *painter)
{
    const ConstructGeometry::CompassSides sides = ConstructGeometry::BuildCompass(
        m_ptFirst, m_ptSecond, m_ptCurrent, GetInputValue(1), GetInputValue(2));
    // A mismatch text replaces the whole preview: it is written at the mouse, and neither side is
    // drawn even if the result holds some.
    if (!sides.mismatch.isEmpty()) {
        DrawBaseText(painter, m_ptCurrent, sides.mismatch + PenText(kMismatchLabelText));
        return;
    }
    if (!sides.built)
        return;
    for (const CZqCurve &side : {sides.first, sides.second}) {
        DrawPreviewCurve(painter, side);
        CZqCurve measured = side;
        DrawPenLabel(painter, m_pLayer, Middle(side), PenLengthText(Host(), measured.GetPerimeter()));
    }
}

void CZqPenConstructTool::DrawPerpendicularPreview(QPainter *painter)
{
    DrawPreviewLine(painter, m_ptFirst, m_ptSecond);
    // Field 1 is passed on as a number, while field 0 only acts as a switch: any value other than
    // 0 turns it on.
    CZqCurve line = ConstructGeometry::BuildPerpendicular(m_ptFirst, m_ptSecond, m_ptCurrent,
                                                          GetInputValue(1), GetInputValue(0) != 0.0);
    DrawPreviewCurve(painter, line);
    DrawPenLabel(painter, m_pLayer, Middle(line), PenLengthText(Host(), line.GetPerimeter()));
}

// Previews the dividing rays from the first point, which is the vertex; the second point and the
// mouse give the two sides. Field 1 is the count, field 2 the ray length and field 3 a typed
// angle.
void CZqPenConstructTool::DrawAngleDivisionPreview(QPainter *painter)
{
    DrawPreviewLine(painter, m_ptFirst, m_ptSecond);
    DrawPreviewLine(painter, m_ptFirst, m_ptCurrent);
    // The cast drops the fraction, so a typed 2.9 counts as 2 and an empty field as 0. Execute
    // converts the count in the same way.
    const int parts = static_cast<int>(GetInputText(1).toDouble());
    const double typedAngle = GetInputText(3).toDouble();
    const double typed = GetInputValue(2);
    // Only a positive typed length counts; otherwise the rays reach as far from the vertex as the
    // mouse is.
    const double length = typed > 0.0 ? typed : ConstructGeometry::PlaneDistance(m_ptCurrent, m_ptFirst);
    const QList<double> directions =
        ConstructGeometry::AngleRayDirections(m_ptFirst, m_ptSecond, m_ptCurrent, parts, typedAngle);
    for (double direction : directions)
        DrawPreviewCurve(painter, ConstructGeometry::Segment(
                                      m_ptFirst, ConstructGeometry::RayEnd(m_ptFirst, direction, length)));
    QString label = PenText(kAngleLabelText);
    // With a count, the label shows one division step. With count 0, it shows the typed angle less
    // its whole multiples of 180: 270 gives trunc(1.5) = 1, so 270 - 180 = "90.00". For 180 the
    // remainder is 0 and for -90 it is negative, so the label then has no number.
    if (parts >= 1 && !directions.isEmpty())
        label += QString::asprintf("%.2f", std::fabs(ConstructGeometry::AngleDivisionStep(
                                               m_ptFirst, m_ptSecond, m_ptCurrent, parts)));
    else if (parts == 0 && typedAngle - std::trunc(typedAngle / 180.0) * 180.0 > 0.0)
        label += QString::asprintf("%.2f", std::fabs(typedAngle - std::trunc(typedAngle / 180.0) * 180.0));
    DrawBaseText(painter, m_ptSecond, label);
}

// Builds the dividing marks without touching the layer. DividingMethod is asked again at each
// call, so a changed option shows at the next repaint; only method 0 looks for a curve under the
// points.
QList<CZqCurve> CZqPenConstructTool::DividePreviewCurves()
{
    QList<CZqCurve> curves;
    const int parts = static_cast<int>(GetInputText(1).toDouble());
    const DivideGeometry::DividePick pick =
        DividingMethod() == 0 ? PickDivided() : DivideGeometry::DividePick();
    // As the third click divides: along any picked curve, straight only without one.
    const int index = pick.ref.kind == ZQ_KIND_CURVE && m_pLayer ? m_pLayer->GetIndex(pick.ref) : -1;
    // The index is negative without a layer or a picked curve. The straight division then runs
    // from the first point to the mouse with twice the typed count, as DivideSegment gets it: 3
    // parts give 6.
    if (index < 0) {
        return ConstructGeometry::StraightBridges(m_ptFirst, m_ptCurrent, 2 * parts, kPreviewBridgeExtra);
    }
    const QList<CZqPoint> dividers =
        DivideGeometry::CurveDividers(m_pLayer->GetCurveApt()[index], parts, m_ptFirst, m_ptCurrent);
    for (const ConstructGeometry::BridgeArc &bridge :
         DivideGeometry::DividerBridges(dividers, kPreviewArcHeight)) {
        // The arc's points are generated first and then copied into an ordinary curve, so
        // DrawDividePreview can handle straight bridges and arcs alike.
        CZqArcCircle arc = ConstructGeometry::MakeBridgeArc(bridge);
        arc.AddArcPts();
        CZqCurve curve(2, 0, 1.0, 0);
        for (const CZqPoint &p : arc.m_ptArray)
            curve.m_ptArray.append(p);
        curves << curve;
    }
    return curves;
}

// The second point plays no part here: the division runs from the first point to the mouse. A
// cross marks the start of each previewed curve.
void CZqPenConstructTool::DrawDividePreview(QPainter *painter)
{
    DrawPreviewLine(painter, m_ptFirst, m_ptCurrent);
    for (const CZqCurve &curve : DividePreviewCurves()) {
        DrawPreviewCurve(painter, curve);
        const CZqPoint start = curve.GetPoint(0);
        // Mapped while the view's transform still applies; the cross is then drawn with the
        // transform reset, so it spans 8 device units at any zoom.
        const QPointF device = painter->transform().map(QPointF(start.x, start.y));
        painter->save();
        painter->resetTransform();
        painter->setPen(ZqPaint::ToQColor(0xFF00));
        painter->drawLine(device + QPointF(-4, -4), device + QPointF(4, 4));
        painter->drawLine(device + QPointF(-4, 4), device + QPointF(4, -4));
        painter->restore();
    }
}
