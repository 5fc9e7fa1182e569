/*
 * Turns two presses into one stored rectangle or ellipse. The first press opens the mode and is
 * passed on to rectEngine; while the mode is on, a move updates both the engine and the ellipse,
 * whichever shape is chosen, so Ctrl can swap them in mid-drag. The second press stores the chosen
 * shape and sets done, and the release after it gives the mode back. Squareness is held twice, in
 * regular here and in the engine, and the two have to change together.
 */
#include "CZqPenEllipseTool.h"

#include "KeyCodes.h"
#include "PenShared.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"

#include <QPainter>

namespace {

constexpr int VK_Z = 90;

// An axis guide: a two-point assist curve without end marks.
CZqCurve AxisGuide(const CZqPoint &from, const CZqPoint &to)
{
    CZqCurve guide = TwoPtGetCurve(from, to);
    guide.SetIsDrawStaEndpt(0);
    guide.SetAssiState(1);
    guide.SetColor(CZqColor::s_colorBase);
    return guide;
}

} // namespace

int CZqPenEllipseTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    rectEngine.Attach(view);
    return 1;
}

void CZqPenEllipseTool::ClearRegular()
{
    regular = 0;
    rectEngine.Update(0);
}

void CZqPenEllipseTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    if (!IsCurrent()) {
        const bool typedSize = GetInputValue(1) > 0.0 && GetInputValue(2) > 0.0;
        if (!((flags & MK_SHIFT) || typedSize) || !IsNoOpMode())
            return;
        ClearRegular();
        SetOpMode(kOpMode);
        ShowPrompt(kPrompt);
        rectEngine.OnLButtonDown(flags, point);
        ellipseMode = 0;
        done = 0;
        return;
    }
    // done holds from the storing press to its release, so a press in between cannot store again.
    if (done)
        return;
    const double w = GetInputValue(1);
    const double h = regular ? w : GetInputValue(2);
    if (ellipseMode) {
        StoreEllipse(w, h);
    } else {
        // The size has to be set first, because the engine's next press already stores the sides
        // from the corners it holds.
        rectEngine.SetSize(w, h, 1);
        rectEngine.OnLButtonDown(flags, point);
        ClearRegular();
    }
    Refresh();
    done = 1;
    ResetInputBarFields(Host(), {0, 1, 2, 3});
}

// The fields give full width and height but the ellipse takes half axes: 100 by 60 becomes 50 and
// 30.
void CZqPenEllipseTool::StoreEllipse(double w, double h)
{
    // Without both sizes the ellipse keeps the dragged axes.
    if (w > 0.0 && h > 0.0)
        ellipse.SetAxis(w / 2.0, h / 2.0);
    // An ellipse with a zero axis adds no curve and no undo step, yet the drag state below is
    // still reset.
    if (m_pLayer && ellipse.GetAxisL() > 0.0 && ellipse.GetAxisS() > 0.0) {
        ellipse.AddCurEllipsePt(1);
        CZqCurve curve(2, 0, 1.0, 0);
        for (const CZqPoint &pt : ellipse.m_ptArray)
            curve.Add(pt, 1);
        curve.SetIsEllipse(1);
        curve.SetColor(CZqColor::s_colorBase);
        m_pLayer->AddCurve(curve);
        Refresh();
        CommitEdit();
    }
    rectEngine.Reset();
    ellipse = CZqEllipse();
}

void CZqPenEllipseTool::OnLButtonUp(unsigned, ZQPOINT)
{
    if (IsCurrent() && done)
        ResetOpMode();
}

void CZqPenEllipseTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (!IsCurrent())
        return;
    rectEngine.OnMouseMove(flags, point);
    // GetCorner3 gives the squared corner in square mode, which is what makes the ellipse a
    // circle.
    ellipse.SetEllipse(rectEngine.GetCorner1(), rectEngine.GetCorner3());
    Refresh();
}

void CZqPenEllipseTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (!IsCurrent())
        return;
    if (!done) {
        if (static_cast<int>(key) == VK_CONTROL) {
            ellipseMode = ellipseMode ? 0 : 1;
        } else if (static_cast<int>(key) == VK_Z) {
            regular = regular ? 0 : 1;
            rectEngine.Update(regular);
        }
    }
    Refresh();
}

int CZqPenEllipseTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    rectEngine.Reset();
    ellipse = CZqEllipse();
    return CZqToolObject::OnRButtonDown(flags, point);
}

void CZqPenEllipseTool::Draw(QPainter *painter)
{
    if (!painter || !IsCurrent() || done)
        return;
    if (ellipseMode)
        DrawEllipse(painter);
    else
        rectEngine.Draw(painter);
}

void CZqPenEllipseTool::DrawEllipse(QPainter *painter)
{
    ellipse.SetColor(CZqColor::s_colorBase);
    ellipse.Draw(painter, 1.0, ZQRECT{});
    const CZqPoint &centre = ellipse.GetCenterPt();
    if (centre.IsInfPt())
        return;
    // The second guide runs towards smaller y: centre (100, 100) with axes 50 and 30 gives ends
    // (150, 100) and (100, 70).
    const CZqPoint ends[2] = {CZqPoint(centre.x + ellipse.GetAxisL(), centre.y, 0.0),
                              CZqPoint(centre.x, centre.y - ellipse.GetAxisS(), 0.0)};
    for (const CZqPoint &end : ends) {
        CZqCurve guide = AxisGuide(centre, end);
        guide.Draw(painter, 1.0, ZQRECT{});
        DrawPenLabel(painter, m_pLayer, guide.GetCenterPt(1), PenLengthText(Host(), guide.GetPerimeter()));
    }
}
