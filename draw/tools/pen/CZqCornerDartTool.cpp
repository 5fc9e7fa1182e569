/*
 * Opens a dart of a given width and length at a point on a seam. BuildDart starts from the picked
 * curves, finds a pivot and a turning angle for each side, splits the seam at the dart point and
 * turns the two parts apart; the legs then run from the opened ends to a common apex. In mode 1
 * the adjoining curves turn along with the seam parts. Picked curves and results are kept in
 * separate members, so a build can be repeated with other settings, and Draw paints the results.
 */
#include "CZqCornerDartTool.h"

#include "DartGeometry.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QPainter>

namespace {

// How far apart two curve ends may lie and still count as joined; the dart point gets the same
// tolerance against the seam.
constexpr double kDartMeetTolerance = 2.0;
constexpr double kFoldRayLength = 500.0;

bool DartEndsMeet(const CZqPoint &p, const CZqPoint &q)
{
    return Is2PtEqual(p, q, kDartMeetTolerance) != 0;
}

// The seam must have at least one point, because its last one is looked up as size minus 1.
bool MeetsEither(const CZqPoint &p, const CZqCurve &seam)
{
    return DartEndsMeet(p, seam.GetPoint(0)) || DartEndsMeet(p, seam.GetPoint(seam.GetPtSize() - 1));
}

CZqCurve DartLine(const CZqPoint &a, const CZqPoint &b)
{
    CZqCurve line(2, 0, 1, 0);
    line.Add(a, 1);
    line.Add(b, 1);
    return line;
}

} // namespace

CZqCornerDartTool::CZqCornerDartTool()
{
    Reset();
}

int CZqCornerDartTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    // BuildDart splits the seam with this helper tool, so it is attached to the same view.
    m_CurveBreakTool.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqCornerDartTool::Draw(QPainter *painter)
{
    if (!painter)
        return;
    for (CZqCurve *curve : {&m_SeamBefore, &m_SeamAfter, &m_Leg1, &m_Leg2, &m_FoldCurves[0], &m_FoldCurves[1],
                            &m_FoldCurves[2], &m_AdjoinAMoved, &m_AdjoinBMoved, &m_AdjoinCMoved})
        if (curve->GetPtSize() > 0)
            curve->Draw(painter, 1.0, ZQRECT{});
}

void CZqCornerDartTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_ESCAPE)
        return;
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    // Ends the operation and then drops the picks and results, leaving the tool ready for a new
    // dart.
    ResetOpMode();
    Reset();
}

void CZqCornerDartTool::Reset()
{
    m_Length = 0.0;
    m_Width = 0.0;
    m_Mode = 0;
    m_bFoldLine = 0;
    m_bFoldDirection = 0;
    m_bHorizontal = 0;
    m_Apex.Clear();
    m_DartPoint.Clear();
    m_Seam.Clear();
    m_AdjoinA.Clear();
    m_AdjoinB.Clear();
    m_AdjoinC.Clear();
    m_CentreLine.Clear();
    ClearResults();
}

// Leaves the picked curves and the settings alone, so BuildDart can call this and start again from
// the same input. A result curve added to the class belongs both here and in the list in Draw.
void CZqCornerDartTool::ClearResults()
{
    for (CZqCurve *curve : {&m_SeamBefore, &m_SeamAfter, &m_Leg1, &m_Leg2, &m_FoldCurves[0], &m_FoldCurves[1],
                            &m_FoldCurves[2], &m_AdjoinAMoved, &m_AdjoinBMoved, &m_AdjoinCMoved})
        curve->Clear();
}

void CZqCornerDartTool::FindPivots(CZqPoint &b, CZqPoint &c) const
{
    // Outside mode 1 the seam parts turn about the seam's own ends.
    b = m_Seam.GetPoint(0);
    c = m_Seam.GetPoint(m_Seam.GetPtSize() - 1);
    if (m_Mode != 1)
        return;
    // Moves a pivot to the far end of an adjoining curve, the one away from the seam. A curve that
    // touches the seam with neither end leaves the pivot on the seam; if both ends touch, the
    // second test wins and its first point is taken.
    const auto far = [this](const CZqCurve &curve, CZqPoint &pivot) {
        if (curve.GetPtSize() < 2)
            return;
        if (MeetsEither(curve.GetPoint(0), m_Seam))
            pivot = curve.GetPoint(curve.GetPtSize() - 1);
        if (MeetsEither(curve.GetPoint(curve.GetPtSize() - 1), m_Seam))
            pivot = curve.GetPoint(0);
    };
    far(m_AdjoinA, b);
    far(m_AdjoinB, c);
}

void CZqCornerDartTool::BuildDart()
{
    ClearResults();
    m_CentreLine.Clear();
    if (m_Seam.GetPtSize() < 2 || m_DartPoint.IsInfPt() ||
        !IsPtOnCurve(m_DartPoint, &m_Seam, kDartMeetTolerance)) {
        // The old results are already cleared, so the view is refreshed to take them off the
        // screen.
        Refresh();
        return;
    }
    CZqPoint b, c;
    FindPivots(b, c);
    const CZqPoint p = m_DartPoint;
    double theta1 = 0.0, theta2 = 0.0;
    // A width the pivots cannot turn to, or a dart point on a pivot, makes no dart.
    if (!DartTurnAngle(m_Width, PointDistance(b, p), theta1) ||
        !DartTurnAngle(m_Width, PointDistance(c, p), theta2)) {
        Refresh();
        return;
    }
    // Works on the picked seam itself and not on a copy, so the slope and the split below have to
    // come after it.
    m_Seam.NewInsertPt(35.0, 3, 30, 1);
    const double k = m_Seam.GetOnCurvePtK(p);
    const CZqPoint seamStart = m_Seam.GetPoint(0), seamEnd = m_Seam.GetPoint(m_Seam.GetPtSize() - 1);
    const CZqPoint firstApex = DartFirstApex(p, k, m_Length, seamStart, seamEnd);
    m_Apex = firstApex;
    m_CentreLine = DartLine(p, firstApex);
    if (m_Seam.GetLineMode() & ZQ_LM_JB)
        return;

    // SplitAtPoint returns the part before the dart point and leaves the remainder in the curve it
    // is given. It gets a copy, which keeps m_Seam whole for the next build.
    CZqCurve rest = m_Seam;
    m_SeamBefore = m_CurveBreakTool.SplitAtPoint(p, &rest);
    m_SeamAfter = rest;
    if (m_SeamBefore.GetPtSize() < 2 || m_SeamAfter.GetPtSize() < 2) {
        ClearResults();
        Refresh();
        return;
    }
    if (m_Mode == 1) {
        TurnAdjoiningCurves(b, c, theta1, theta2);
    } else {
        // The opposite signs turn the two parts in opposite senses about their pivots, which opens
        // the gap at the dart point.
        RotateCurve(b, m_SeamBefore, theta1);
        RotateCurve(c, m_SeamAfter, -theta2);
    }
    // Both were the dart point before the turn; they are now the two sides of the opening.
    const CZqPoint base1 = m_SeamBefore.GetPoint(m_SeamBefore.GetPtSize() - 1);
    const CZqPoint base2 = m_SeamAfter.GetPoint(0);
    const CZqPoint m((base1.x + base2.x) * 0.5, (base1.y + base2.y) * 0.5, 0.0);
    // The depth is counted from the middle of the opening, which the turn has moved away from the
    // dart point, so that shift is added: a shift of 0.5 and a length of 10 give 10.5.
    m_Apex = DartFinalApex(base1, base2, PointDistance(p, m) + m_Length, firstApex);
    // Each leg starts at its base and ends at the apex; BuildFoldLines relies on that order.
    m_Leg1 = DartLine(base1, m_Apex);
    m_Leg2 = DartLine(base2, m_Apex);
    if (m_bFoldLine)
        BuildFoldLines();
    Refresh();
}

void CZqCornerDartTool::TurnAdjoiningCurves(const CZqPoint &b, const CZqPoint &c, double theta1,
                                            double theta2)
{
    // Index of B's last point; -1 for an empty B, which the test for the horizontal case below
    // rules out.
    const int lastB = m_AdjoinB.GetPtSize() - 1;
    m_AdjoinAMoved = m_AdjoinA;
    RotateCurve(b, m_AdjoinAMoved, theta1);
    m_AdjoinBMoved = m_AdjoinB;
    RotateCurve(c, m_AdjoinBMoved, -theta2);
    m_AdjoinCMoved = m_AdjoinC;
    if (m_bHorizontal && lastB >= 1) {
        // B keeps its direction: its far end follows its turned seam end.
        const bool seamAtStart = MeetsEither(m_AdjoinB.GetPoint(0), m_Seam);
        const int seamEnd = seamAtStart ? 0 : lastB, farEnd = seamAtStart ? lastB : 0;
        const CZqPoint v = m_AdjoinB.GetPoint(farEnd) - m_AdjoinB.GetPoint(seamEnd);
        CZqPoint moved = m_AdjoinBMoved.GetPoint(seamEnd);
        // If B ran from (0, 0) at the seam to (10, 0) and its seam end has turned to (1, 2), the
        // far end goes to (11, 2).
        moved.x += v.x;
        moved.y += v.y;
        m_AdjoinBMoved.m_ptArray[farEnd] = moved;
        m_AdjoinBMoved.MarkChanged();
        const int lastC = m_AdjoinCMoved.GetPtSize() - 1;
        if (lastC >= 1) {
            // C is tested in its old place against the old pivot, where it joined B; the end that
            // met B there follows B's far end so the two stay joined.
            if (DartEndsMeet(m_AdjoinC.GetPoint(0), c))
                m_AdjoinCMoved.m_ptArray[0] = moved;
            else if (DartEndsMeet(m_AdjoinC.GetPoint(lastC), c))
                m_AdjoinCMoved.m_ptArray[lastC] = moved;
            m_AdjoinCMoved.MarkChanged();
        }
    }
    const CZqPoint seamStart = m_Seam.GetPoint(0);
    const auto meetsStart = [&seamStart](const CZqCurve &curve) {
        return curve.GetPtSize() > 0 && (DartEndsMeet(seamStart, curve.GetPoint(0)) ||
                                         DartEndsMeet(seamStart, curve.GetPoint(curve.GetPtSize() - 1)));
    };
    // Each seam part must turn exactly like the adjoining curve it touches, or the joint would
    // tear. If A meets the seam start, the part before the dart goes with A; if B does, the roles
    // swap. When neither does, both parts stay unturned.
    if (meetsStart(m_AdjoinA)) {
        RotateCurve(b, m_SeamBefore, theta1);
        RotateCurve(c, m_SeamAfter, -theta2);
    } else if (meetsStart(m_AdjoinB)) {
        RotateCurve(c, m_SeamBefore, -theta2);
        RotateCurve(b, m_SeamAfter, theta1);
    }
}

void CZqCornerDartTool::BuildFoldLines()
{
    const CZqPoint base1 = m_Leg1.GetPoint(0), base2 = m_Leg2.GetPoint(0);
    const CZqPoint middle((base1.x + base2.x) * 0.5, (base1.y + base2.y) * 0.5, 0.0);
    CZqPoint r1, r2;
    GetPointsOnSlope(kFoldRayLength, GetK(m_Apex, middle), middle, r1, r2);
    // Of the two points on the line through the middle, the one farther from the apex makes the
    // ray cross the opening. With the apex at (10, 0), the middle at (0, 0) and candidates at
    // (500, 0) and (-500, 0), the distances are 490 and 510, so the second is taken.
    const CZqCurve ray = DartLine(m_Apex, PointDistance(r1, m_Apex) > PointDistance(r2, m_Apex) ? r1 : r2);
    CZqCurve folded = m_bFoldDirection ? m_SeamAfter : m_SeamBefore;
    // Reflects a copy of the chosen seam part across the leg on its own side, so the drawn seam
    // stays where it is.
    MirrorCurveAcross(m_bFoldDirection ? m_Leg2 : m_Leg1, folded);
    const CZqPoint g = DartFoldPoint(folded, m_bFoldDirection != 0, ray);
    // Without a fold point the three curves stay empty, as BuildDart cleared them before.
    if (g.IsInfPt())
        return;
    m_FoldCurves[0] = DartLine(g, base1);
    m_FoldCurves[1] = DartLine(g, base2);
    m_FoldCurves[2] = DartLine(g, m_Apex);
}
