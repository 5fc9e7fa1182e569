// The sewing-mark tool: clicks lay a path, the marks (dashed parallel lines, a diamond chain, a
// ladder or a square wave, by the line base panel's style) follow it as a preview, and the right
// button adds them in the panel's colour, or adds the path itself at the length typed into the
// input bar. Each right button is one undo step.
#pragma once

#include "SewMarkGeometry.h"
#include "ToolEntry.h"

#include "CZqOffsetCurveTool.h"
#include "CZqToolObject.h"
#include "SewMarkSettings.h"
#include "ToolMessage.h"

#include <QList>

class CZqSewMarkTool : public CZqToolObject, public ToolMouseHandlers, public SewMarkSettings
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11092;
    static constexpr int kDonePrompt = 61456;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void SetMarkParameters(int style0, int style1, int style2, int style3, int style4, int style5,
                           int stitchSpacing, int markSpacing, int colour, int transparency) override;
    // The preview curves anew from the path; a: the stitch spacing in layer units.
    void RebuildPreview(double a);

    const CZqCurve &Path() const { return m_Path; }
    const QList<CZqCurve> &Preview() const { return m_Preview; }
    SewMarkShape Shape() const { return {m_nStyle[3], m_nStyle[4], m_nStyle[2]}; }
    int StitchSpacing() const { return m_nStitchSpacing; }
    int MarkSpacing() const { return m_nMarkSpacing; }
    COLORREF Colour() const { return m_Colour; }

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void Rebuild();
    // The path itself at the typed length.
    void AddPathAtLength(double length);

    int m_nUnitMode = 0;
    CZqCurve m_Path{2, 0, 1.0, 0};
    QList<CZqCurve> m_Preview;
    CZqOffsetCurveTool m_OffsetTool;
    // The line base panel's first style (parallel lines, four of them) until it sends its own.
    int m_nStyle[6] = {8, 0, 0, 0, 4, 5};
    int m_nStitchSpacing = 5;
    int m_nMarkSpacing = 8;
    COLORREF m_Colour = 0;
};
