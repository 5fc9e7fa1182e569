// The topstitch engine: a click beside the selected curve adds a line parallel to it at the
// click's distance, on the click's side, carrying a topstitch record (source, distance, side)
// from which the refresh engine rebuilds it. With end correction ("端修正") the line's ends
// are brought onto the neighbouring lines. Each click that reaches a source is one undo step.
#pragma once

#include "CZqCornerTool.h"
#include "CZqOffsetCurveTool.h"
#include "CZqRegionFinder.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolInputMode.h"
#include "ToolMessage.h"

#include <QList>

class CZqCircle;

class CZqJiMingXianTool : public CZqToolObject, public ToolMouseHandlers, public ToolInputMode
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11102;
    // The line property of topstitch lines: dashed, width 1.0, line mode 0x40000.
    static constexpr int kPenStyle = 1;
    static constexpr int kLineMode = 0x40000;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // The end correction the input bar had at the last click: 0 none, 1 ends corrected.
    int InputMode() const override { return m_nInputMode; }

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override { OnRButtonDown(flags, point); }

    // The distance from the point to the curve: to the line through a curve's two points, else
    // to its vertex polyline.
    static double MeasureClickDistance(const CZqPoint &point, const CZqCurve &curve);
    // The distance from the point to the circle's ring, negative inside it.
    static double MeasureCircleDistance(const CZqPoint &point, const CZqCircle &circle);
    // One add step: the lines at each non-zero distance for the first selected element, one
    // undo step (also when no line came of it), the selection cleared.
    void AddTopstitchLines(const CZqPoint &point, double d1, double d2, double d3);
    // A line rebuilt from a stored record on the given side, with the old line's colour; its
    // reference, or (-1, -1, -1) when the source is gone.
    QOELEMENTINFO RebuildTopstitch(int id, int kind, int sub, double distance, int side, COLORREF colour);

private:
    // Shows the offset in the program's length unit and two zeros in the input bar.
    void OnFirstView() override;

    void ReadEndCorrection();
    void AddLinesForElement(const QOELEMENTINFO &source, const QList<double> &distances,
                            const CZqPoint &point);
    void AddCirclesAround(const QOELEMENTINFO &source, const QList<double> &distances);
    QOELEMENTINFO AddTopstitchToCurve(const QOELEMENTINFO &source, const CZqPoint &point, double distance);
    // The next serial, entered in the source's serial list; -1 when the source is gone.
    int TakeSerialFor(const QOELEMENTINFO &source);
    QOELEMENTINFO AddTopstitchLine(CZqCurve &line, const QOELEMENTINFO &source, double distance, int serial,
                                   int side);
    void RegisterWithCutPiece(const CZqCurve &source, const RefList &created);
    void CorrectEnds(const RefList &created, const QOELEMENTINFO &source);

    int m_nInputMode = 0;
    // The last press found nothing boxed: its release shows what comes first.
    bool m_bPressFoundNoBox = false;
    CZqCornerTool m_CornerTool;
    CZqRegionFinder m_RegionFinder;
    CZqOffsetCurveTool m_OffsetTool;
    RefList m_Created;
};
