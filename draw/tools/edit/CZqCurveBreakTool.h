// The curve break tool: a right click breaks the one selected curve where it was clicked, or
// at the length typed in the input bar from the end nearer to where it was picked; Ctrl breaks
// every selected curve where the one picked curve crosses it. The piece after a clicked point
// takes the notches beyond it. The free pen hands it Ctrl; the cut open tool breaks crossed
// curves with it; the corner dart splits at a point with it.
#pragma once

#include "BreakGeometry.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include <QList>

#include <deque>

class CZqCurveBreakTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11116;

    struct Crossing
    {
        CZqPoint pt;
        int seg = 0;
    };

    CZqCurveBreakTool();
    ~CZqCurveBreakTool() override;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    bool IsReady() const;
    void HandleCtrlKey();
    void BreakSelectionAtCrossings();
    // Cuts the curve at its crossings with the reference: the pieces before the last crossing
    // go to the piece list, the layer's curve keeps the part after it.
    void BreakByCurve(const QOELEMENTINFO &entry, const CZqCurve &reference);
    void BreakAtPoint(const CZqPoint &point);
    void BreakAtDistance(double distance);
    void ReleaseNetEdge(const QOELEMENTINFO &entry, CZqCurve *work);
    void MoveNotchesToPiece(const QOELEMENTINFO &piece, const QList<CZqCurve> &removed, double offset);
    CZqCurve SplitAtPoint(const CZqPoint &point, CZqCurve *curve) { return SplitCurveAtPoint(point, *curve); }
    void Reset();

    QList<CZqCurve> &Pieces() { return m_pieces; }
    const QList<Crossing> &Crossings() const { return m_crossings; }

private:
    void ClearSelection();
    // The one selected curve; null (and the selection cleared) when there is not exactly one.
    CZqCurve *SingleSelectedCurve(QOELEMENTINFO *info);

    QList<Crossing> m_crossings;
    QList<CZqCurve> m_pieces;
    std::deque<QOELEMENTINFO> m_notchQueue;
};
