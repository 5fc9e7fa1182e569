// The pattern stitch line: clicks set the vertices of a centre line, two side lines follow it at
// the line spacing, and each of the three lines carries one stitch row in the pattern-stitch
// panel's styles (the default rows while there is no panel); the right button adds every curve
// of the three rows to the drawing as one undo step.
#pragma once

#include "StitchRowGeometry.h"
#include "ToolEntry.h"

#include "CZqOffsetCurveTool.h"
#include "CZqToolObject.h"
#include "ToolMessage.h"

#include <array>

class CZqHuaYangXTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11092;
    // The line spacing (pixels) before the panel has been read.
    static constexpr int kDefaultLineSpacing = 10;

    CZqHuaYangXTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void SetDefaultRows();
    // The pattern-stitch panel's rows, colour, width and line spacing, when there is one: row
    // spacing, row length and line spacing converted to pixels at the view scale.
    void ReadSettings();
    // Side line 1 and side line 2 of the centre line at distance d.
    CZqCurvePair MakeSideLines(CZqCurve centre, double d);

    const std::array<CLineStyleItem, 3> &Rows() const { return m_Rows; }
    const std::array<QList<CZqCurve>, 3> &Outputs() const { return m_Outputs; }
    const CZqCurve &SideLine(int i) const { return i == 0 ? m_Side1 : m_Side2; }
    bool IsDrawing() const { return m_bDrawing; }

private:
    void RebuildSidesAndRows();
    StruStitchPen Pen() const;

    std::array<CLineStyleItem, 3> m_Rows;
    CZqCurve m_Side1{2, 0, 1.0, 0};
    CZqCurve m_Centre{2, 0, 1.0, 0};
    CZqCurve m_Side2{2, 0, 1.0, 0};
    CZqOffsetCurveTool m_OffsetTool;
    bool m_bDrawing = false;
    COLORREF m_crColour = 0;
    int m_nLineWidth = 1;
    int m_nLineSpacing = kDefaultLineSpacing;
    std::array<QList<CZqCurve>, 3> m_Outputs;
};
