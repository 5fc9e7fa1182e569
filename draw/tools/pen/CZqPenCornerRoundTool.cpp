/*
 * Lets a drag shape a rounded corner on copies of two selected curves and writes to the layer only
 * on release. Shift checks the selection and arms the tool, the first drag step copies the curves
 * and finds their crossings, and later steps recompute the corner, apex, arms and transition from
 * the mouse. The apex doubles as the sign that a rounding exists: while it is at infinity,
 * drawing, labels and trimming all stop early. Drawing and release both read the curve from
 * Transition, so what is stored is what was last shown.
 */
#include "CZqPenCornerRoundTool.h"

#include "KeyCodes.h"
#include "PenShared.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPaint.h"
#include "kernel/ZqPointGeometry.h"

#include <QPainter>

namespace {

constexpr COLORREF kGuideColour = 0x0000FF;
constexpr int kTypedSizeField = 3;

// The shape of the worked copy written back into the layer's curve.
void StoreShape(CZqCurve &target, const CZqCurve &shaped)
{
    // Only the points, the style and the insert flag are taken over; everything else in the
    // layer's curve stays. The flag has to travel with the points, since TakeWorkCurves sets it on
    // copies that received extra ones.
    target.m_ptArray = shaped.m_ptArray;
    target.SetCurveStyle(shaped.GetCurStyle());
    target.SetIsInSertPt(shaped.GetIsInSertPt());
    target.MarkChanged();
}

} // namespace

// Also returns to the proportional form, so a switch made with Ctrl lasts until the gesture is
// applied or Escape is pressed.
void CZqPenCornerRoundTool::ResetState()
{
    dragged = 0;
    endDistance1 = endDistance2 = 0.0;
    twoCurves = 0;
    proportional = 1;
    bezierCurve.Clear();
    arcCurve.Clear();
    work1.Clear();
    work2.Clear();
    arm1.Clear();
    arm2.Clear();
    apex.Clear();
    corner.Clear();
    crossings1.clear();
    crossings2.clear();
}

int CZqPenCornerRoundTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// Callers pass 0 or 1. When fewer elements are selected or there is no layer, the result is a
// reference of three -1 values, not an access past the end.
QOELEMENTINFO CZqPenCornerRoundTool::SelectedRef(int i) const
{
    if (!m_pLayer || i >= m_pLayer->GetDragInfoApt().GetSize())
        return GetInfoBy3Val(-1, -1, -1);
    return m_pLayer->GetDragInfoApt()[i];
}

void CZqPenCornerRoundTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    switch (static_cast<int>(key)) {
    case VK_SHIFT: {
        // Empty crossing lists make the next drag step copy the curves again, so the work follows
        // the current selection.
        crossings1.clear();
        crossings2.clear();
        const bool two = m_pLayer && m_pLayer->GetDragInfoApt().GetSize() == 2 &&
                         SelectedRef(0).kind == ZQ_KIND_CURVE && SelectedRef(1).kind == ZQ_KIND_CURVE;
        twoCurves = two ? 1 : 0;
        // The tool takes over only from select mode, so Shift does not interrupt another tool.
        if (twoCurves && IsSelectOpMode())
            SetOpMode(kOpMode);
        break;
    }
    case VK_CONTROL:
        proportional = proportional ? 0 : 1;
        break;
    case VK_ESCAPE:
        if (IsCurrent())
            ResetOpMode();
        ResetState();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        break;
    default:
        break;
    }
    Refresh();
}

void CZqPenCornerRoundTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    // The flags must equal MK_LBUTTON exactly: a drag with Shift or Ctrl held carries further bits
    // and is ignored.
    if (!IsCurrent() || flags != MK_LBUTTON || !twoCurves)
        return;
    DragStep(CZqPoint(point));
    // Set even if the step found no rounding; TrimAndAdd checks for that itself.
    dragged = 1;
    Refresh();
}

// Both curves are looked up before either copy is changed, so a failure leaves work1 and work2 as
// they were.
bool CZqPenCornerRoundTool::TakeWorkCurves()
{
    const QOELEMENTINFO r1 = SelectedRef(0), r2 = SelectedRef(1);
    const CZqCurve *c1 = GetCurve(r1.id, r1.kind, r1.sub);
    const CZqCurve *c2 = GetCurve(r2.id, r2.kind, r2.sub);
    if (!c1 || !c2)
        return false;
    work1 = *c1;
    work2 = *c2;
    for (CZqCurve *work : {&work1, &work2}) {
        if (work->GetPtSize() > 2) {
            work->NewInsertPt(35, 3, 30, 1);
            work->SetIsInSertPt(1);
        }
    }
    return true;
}

void CZqPenCornerRoundTool::DragStep(const CZqPoint &mouse)
{
    // The first step only prepares: it fills the crossings and returns, and the rounding starts
    // with the next mouse move. If the curves do not cross, the lists stay empty and each further
    // move tries again with fresh copies.
    if (crossings1.isEmpty()) {
        if (crossings2.isEmpty() && TakeWorkCurves())
            Get2CurveCrossPtE(&work1, &work2, crossings1, crossings2, crossings1, crossings2, 1, 1.0);
        return;
    }
    // The corner is chosen again at every step, so with several crossings the mouse decides which
    // one is rounded.
    corner = PenGeometry::ChooseCorner(crossings1, mouse);
    corner.z = 0.0;
    if (corner.IsInfPt())
        return;
    // Measured on the untrimmed copies; LabelTexts subtracts these distances in the free form.
    endDistance1 = PenGeometry::NearerEndDistance(work1, corner);
    endDistance2 = PenGeometry::NearerEndDistance(work2, corner);
    // The typed size is used in the proportional form only; the free form follows the mouse alone.
    const PenGeometry::CornerRounding rounding =
        proportional
            ? PenGeometry::ProportionalRounding(work1, work2, corner, mouse, GetInputValue(kTypedSizeField))
            : PenGeometry::FreeRounding(work1, work2, corner, mouse);
    // Both forms are cleared, so a switch with Ctrl during the drag leaves no old transition
    // behind in the other one.
    arcCurve.Clear();
    bezierCurve.Clear();
    if (!rounding.found) {
        // Clearing the apex switches off the preview and makes a release at this position change
        // nothing.
        apex.Clear();
        arm1.Clear();
        arm2.Clear();
        return;
    }
    apex = rounding.apex;
    arm1 = rounding.arm1;
    arm2 = rounding.arm2;
    CZqCurve &transition = proportional ? arcCurve : bezierCurve;
    transition = rounding.transition;
    transition.SetColor(CZqColor::s_colorBase);
}

void CZqPenCornerRoundTool::OnLButtonUp(unsigned, ZQPOINT)
{
    if (!IsCurrent())
        return;
    // A release without a drag keeps the tool current for another try. After a drag the gesture
    // ends, whether or not TrimAndAdd changed anything.
    if (dragged) {
        TrimAndAdd();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ResetOpMode();
        ResetState();
    }
    Refresh();
}

// All checks come before the first write, so a corner that cannot be applied leaves both curves
// untouched and adds no undo step.
void CZqPenCornerRoundTool::TrimAndAdd()
{
    if (!m_pLayer || apex.IsInfPt() || corner.IsInfPt())
        return;
    if (!PenGeometry::ArmsLeaveCorner(arm1, arm2, corner))
        return;
    const QOELEMENTINFO refs[2] = {SelectedRef(0), SelectedRef(1)};
    CZqCurve *curves[2] = {GetCurve(refs[0].id, refs[0].kind, refs[0].sub),
                           GetCurve(refs[1].id, refs[1].kind, refs[1].sub)};
    if (!curves[0] || !curves[1])
        return;
    CZqCurve *works[2] = {&work1, &work2};
    const CZqPoint arms[2] = {arm1, arm2};
    for (int i = 0; i < 2; ++i) {
        // Must run before StoreShape, while the layer's curve still has its untrimmed shape.
        if (curves[i]->GetSameCpMark() >= 0)
            AddAdjustLine(curves[i], refs[i]);
        PenGeometry::TrimAtArm(*works[i], arms[i], corner);
        StoreShape(*curves[i], *works[i]);
    }
    // Both layer curves are written before the array grows.
    m_pLayer->AddCurve(Transition());
    // The selection goes first, so the undo step holds the drawing as it is then shown.
    m_pLayer->OnClsState(0);
    CommitEdit();
}

int CZqPenCornerRoundTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    // Clears the typed size, which would otherwise fix the next proportional rounding.
    ResetInputBarFields(Host(), {kTypedSizeField});
    return CZqToolObject::OnRButtonDown(flags, point);
}

QStringList CZqPenCornerRoundTool::LabelTexts() const
{
    if (apex.IsInfPt())
        return {};
    if (proportional)
        return {PenLengthText(Host(), GetDistanceP2P(apex, arm1)),
                PenLengthText(Host(), GetDistanceP2P(apex, arm2))};
    // In the free form the part between the corner and the curve's nearer end is not counted: an
    // arm 120 from the corner with an end distance of 20 is labelled with the length 100.
    return {PenLengthText(Host(), GetDistanceP2P(arm1, corner) - endDistance1),
            PenLengthText(Host(), GetDistanceP2P(arm2, corner) - endDistance2)};
}

void CZqPenCornerRoundTool::Draw(QPainter *painter)
{
    if (!painter || !IsCurrent() || apex.IsInfPt())
        return;
    // The apex was checked above, so LabelTexts returns two entries here and both indexes below
    // exist.
    const QStringList labels = LabelTexts();
    const CZqPoint arms[2] = {arm1, arm2};
    for (int i = 0; i < 2; ++i) {
        labelText = labels[i];
        // Each label sits halfway between the apex and its arm point.
        DrawPenLabel(painter, m_pLayer, (apex + arms[i]) * 0.5, labelText);
    }
    CZqCurve transition = Transition();
    transition.Draw(painter, 1.0, ZQRECT{});
    painter->save();
    painter->setPen(ZqPaint::CosmeticPen(ZqPaint::ToQColor(kGuideColour), 1.0, Qt::DotLine));
    painter->drawLine(QPointF(apex.x, apex.y), QPointF(arm1.x, arm1.y));
    painter->drawLine(QPointF(apex.x, apex.y), QPointF(arm2.x, arm2.y));
    painter->restore();
    for (const CZqPoint &pt : {apex, arm1, arm2})
        pt.Draw(painter, 1.0);
}
