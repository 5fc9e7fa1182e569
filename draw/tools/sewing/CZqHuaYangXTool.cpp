/*
 * Draws a band of three parallel stitch rows along a centre line that grows click by click. Each
 * click and each move changes m_Centre and then rebuilds both side lines and all three rows from
 * it, so the preview and the final result come from the same code. Sizes from the panel are kept
 * in pixels and turned into layer lengths when the geometry is built. The right button finishes
 * the centre line, adds the rows and ends the drawing.
 */
#include "CZqHuaYangXTool.h"

#include "CQoViewHost.h"
#include "PatternStitchSettings.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPointGeometry.h"

#include <QPainter>

CZqHuaYangXTool::CZqHuaYangXTool()
{
    SetDefaultRows();
}

void CZqHuaYangXTool::SetDefaultRows()
{
    const int kinds[] = {CLineStyleItem::None, CLineStyleItem::Crosses, CLineStyleItem::StyledLine};
    for (int i = 0; i < 3; ++i) {
        m_Rows[i] = CLineStyleItem();
        m_Rows[i].kind = kinds[i];
    }
}

int CZqHuaYangXTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    // MakeSideLines works through this inner tool, so it needs the same view.
    m_OffsetTool.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqHuaYangXTool::Draw(QPainter *painter)
{
    if (painter)
        for (QList<CZqCurve> &output : m_Outputs)
            for (CZqCurve &curve : output)
                curve.Draw(painter, 1.0, ZQRECT{});
    CZqToolObject::Draw(painter);
}

StruStitchPen CZqHuaYangXTool::Pen() const
{
    // The third value is the layer length of one pixel at the present view scale, for the row
    // sizes held in pixels.
    return StruStitchPen{m_crColour, m_nLineWidth, PixelToLayerLength(1.0)};
}

// Two points give a straight pair, and fewer give two empty curves. For longer lines the normal at
// the first vertex yields one point on each side, and each point tells the offset tool which side
// to build. A start at (0, 0) with slope 1 and d = 10 has the normal slope -1 and gives (7.07,
// -7.07) and (-7.07, 7.07).
CZqCurvePair CZqHuaYangXTool::MakeSideLines(CZqCurve centre, double d)
{
    CZqCurvePair sides{CZqCurve(2, 0, 1.0, 0), CZqCurve(2, 0, 1.0, 0)};
    if (centre.GetPtSize() == 2)
        return CZqOffsetCurveTool::MakeLineOffsetPair(centre, d);
    if (centre.GetPtSize() < 2)
        return sides;
    const CZqPoint p0 = centre.m_ptArray.first();
    CZqPoint q1, q2;
    GetPointsOnSlope(d, GetNormalSlope(centre.GetOnCurvePtK(p0)), p0, q1, q2);
    sides.first = m_OffsetTool.MakeOffsetCurve(centre, q1, d, 1).curve;
    sides.second = m_OffsetTool.MakeOffsetCurve(centre, q2, d, 1).curve;
    return sides;
}

void CZqHuaYangXTool::RebuildSidesAndRows()
{
    const CZqCurvePair sides = MakeSideLines(m_Centre, PixelToLayerLength(m_nLineSpacing));
    m_Side1 = sides.first;
    m_Side2 = sides.second;
    const StruStitchPen pen = Pen();
    m_Outputs[0] = StitchRowGeometry::BuildRow(m_Side1, m_Rows[0], pen);
    m_Outputs[1] = StitchRowGeometry::BuildRow(m_Centre, m_Rows[1], pen);
    m_Outputs[2] = StitchRowGeometry::BuildRow(m_Side2, m_Rows[2], pen);
}

void CZqHuaYangXTool::ReadSettings()
{
    const std::optional<PatternStitchSettings::Values> settings =
        Host().Settings<PatternStitchSettings>().Read();
    // With no values to read, the members keep what they had: the defaults or the last panel
    // settings.
    if (!settings)
        return;
    m_Rows = settings->rows;
    for (CLineStyleItem &row : m_Rows) {
        row.spacing = LayerToPixelLength(row.spacing);
        row.length = LayerToPixelLength(row.length);
    }
    m_crColour = settings->colour;
    m_nLineWidth = settings->lineWidth;
    // The cast drops the fraction, so 12.7 pixels become 12.
    m_nLineSpacing = int(LayerToPixelLength(settings->lineSpacing));
}

void CZqHuaYangXTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    // The settings are read at clicks and not at moves, so a change in the panel shows from the
    // next click and then applies to the whole band.
    ReadSettings();
    m_Centre.Add(CZqPoint(point.x, point.y, 0.0), 1);
    RebuildSidesAndRows();
    m_bDrawing = true;
    Refresh();
}

void CZqHuaYangXTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (!m_bDrawing)
        return;
    // The flag 0 moves the loose end, while a click adds its vertex with 1.
    m_Centre.Add(CZqPoint(point.x, point.y, 0.0), 0);
    RebuildSidesAndRows();
    Refresh();
}

void CZqHuaYangXTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_bDrawing || !m_pLayer)
        return;
    m_Centre.Done();
    if (m_Centre.GetPtSize() >= 2) {
        // Rebuilt after Done, so the added rows follow the finished centre line and not the last
        // preview.
        RebuildSidesAndRows();
        int added = 0;
        for (const QList<CZqCurve> &output : m_Outputs)
            for (const CZqCurve &curve : output)
                if (curve.GetPtSize() >= 2) {
                    m_pLayer->AddCurve(curve);
                    ++added;
                }
        // The band is one undo step of its own.
        if (added > 0)
            CommitEdit();
    }
    m_bDrawing = false;
    m_Centre.Clear();
    Refresh();
}

ToolEntry CZqHuaYangXTool::PressEntry()
{
    return {.row = {46, "CZqHuaYangXView", "花样线迹", "Create ZqHuaYangXView", 0, ToolRow::NewStitchWindow},
            .cells = {{.entry = 15,
                       .row = 5,
                       .column = 1,
                       .textId = 61478,
                       .label = "花样线迹",
                       .pictures = {734, 733, 735, 732, 736},
                       .inputBar = 13,
                       .steps = PaletteEntry::ClosePopupsFirst,
                       .commands = {33083, 33143}}},
            .searchWords = {// The pattern-line tool's stitch window "线迹总动员" with its two pages.
                            {33083, "花样线迹", "缝迹 线迹总动员 特殊缝迹"},
                            {33143, "花样线迹", "缝迹 线迹总动员 特殊缝迹"}}};
}
