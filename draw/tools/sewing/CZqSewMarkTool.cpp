/*
 * Collects a path from mouse events and keeps a preview of sewing marks along it. The button
 * release that finds no operation running starts the path, later presses add points, and mouse
 * moves add a provisional one; each change rebuilds m_Preview from the whole path. The right click
 * ends the path and adds either the path itself, fitted to a typed length, or the previewed marks.
 */
#include "CZqSewMarkTool.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

int CZqSewMarkTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_OffsetTool.Attach(view);
    return 1;
}

// Both spacings are kept in pixels and converted at each rebuild. The preview is not rebuilt here,
// so new values show from the next path change; the two unnamed parameters are ignored.
void CZqSewMarkTool::SetMarkParameters(int style0, int style1, int style2, int style3, int style4, int,
                                       int stitchSpacing, int markSpacing, int colour, int)
{
    const int style[5] = {style0, style1, style2, style3, style4};
    for (int i = 0; i < 5; ++i)
        m_nStyle[i] = style[i];
    m_nStitchSpacing = stitchSpacing;
    m_nMarkSpacing = markSpacing;
    m_Colour = static_cast<COLORREF>(colour);
    m_Path.SetColor(m_Colour);
}

void CZqSewMarkTool::RebuildPreview(double a)
{
    m_Preview = BuildSewMarks(m_Path, Shape(), a, PixelToLayerLength(m_nMarkSpacing), m_OffsetTool);
}

void CZqSewMarkTool::Rebuild()
{
    RebuildPreview(PixelToLayerLength(m_nStitchSpacing));
}

void CZqSewMarkTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    // Releases during a running path are ignored, so a press adds its point once, in
    // HandleLButtonDown.
    if (IsCurrent() || !IsNoOpMode())
        return;
    SetOpMode(kOpMode);
    m_Path.Clear();
    m_Path.Add(CZqPoint(point.x, point.y, 0.0), 1);
    m_Path.SetCurveStyle(2);
    Rebuild();
}

void CZqSewMarkTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!IsCurrent())
        return;
    m_Path.Add(CZqPoint(point.x, point.y, 0.0), 1);
    Rebuild();
}

void CZqSewMarkTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (!IsCurrent())
        return;
    m_Path.Add(CZqPoint(point.x, point.y, 0.0), 0);
    Rebuild();
    Refresh();
}

// Needs at least two path points, which HandleRButtonDown checks. The points go into a new curve,
// so m_Path itself is not altered by the fitting.
void CZqSewMarkTool::AddPathAtLength(double length)
{
    CZqCurve fitted(2, 0, 1.0, 0);
    for (const CZqPoint &p : m_Path.m_ptArray)
        fitted.Add(p, 1);
    if (fitted.GetPtSize() > 2) {
        // The difference decides the direction: for a typed 100, a path of 120 is cut by 20 and a
        // path of 80 is stretched by 20.
        const double perimeter = fitted.GetPerimeter();
        if (length - perimeter < 0.0)
            fitted.CutCurve(perimeter - length, 1, length);
        else
            fitted.StrecthCurve(length - perimeter, 1, length);
    } else {
        // Two points form a straight line, so the end is placed directly at the typed distance
        // from p0. Of the two candidates the one nearer p1 keeps the drawn direction: from (0, 0)
        // towards (30, 0) with length 50, (50, 0) is 20 away and (-50, 0) is 80 away, so (50, 0)
        // wins.
        const CZqPoint p0 = fitted.GetPoint(0), p1 = fitted.GetPoint(1);
        CZqPoint first, second;
        GetPointsOnSlope(length, GetK(p0, p1), p0, first, second);
        fitted.Clear();
        fitted.Add(p0, 1);
        fitted.Add(PointDistance(first, p1) < PointDistance(second, p1) ? first : second, 1);
    }
    fitted.m_measure.typedLength = NormalizeLengthText(GetInputText(1), 0);
    fitted.m_measure.lengthUnit = 0;
    m_pLayer->AddCurve(fitted);
}

void CZqSewMarkTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!IsCurrent() || !m_pLayer)
        return;
    // Closes the path before the point count and the last rebuild, so both work on the finished
    // path.
    m_Path.Done();
    if (m_Path.GetPtSize() >= 2) {
        Rebuild();
        // A typed length above zero adds the fitted path instead of the marks; otherwise the
        // preview is what goes into the layer.
        const double length = GetInputValue(1);
        if (length > 0.0) {
            AddPathAtLength(length);
        } else {
            for (CZqCurve &mark : m_Preview) {
                mark.SetColor(m_Colour);
                m_pLayer->AddCurve(mark);
            }
            Refresh();
        }
    }
    m_Path.Clear();
    ShowPrompt(kDonePrompt);
    CommitEdit();
    Refresh();
    CZqToolObject::OnRButtonDown(flags, point);
}

void CZqSewMarkTool::Draw(QPainter *painter)
{
    if (!painter || !IsCurrent())
        return;
    for (CZqCurve &mark : m_Preview)
        mark.Draw(painter, 1.0, ZQRECT{});
    // The label shows the length of the path, not of the marks drawn along it.
    DrawLabelAt(painter, m_Path.GetCenterPt(1),
                CZqMeasure::lenunit(m_nUnitMode, 0, GetCurveLength(&m_Path), 1));
    CZqToolObject::Draw(painter);
}

ToolEntry CZqSewMarkTool::PressEntry()
{
    return {.row = {35, "CZqSewMarkView", "缝合缝型标记", ToolRow::PenFailed}};
}
