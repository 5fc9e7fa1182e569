// The cut-piece extraction tool: curves selected in order around a piece and a right click
// make the closed outline, each curve giving its stretch between the corners where it meets
// its neighbours, with the notches that sat on that stretch. The pending outline follows left
// drags, F and G scale it by 1.1 and 0.9, Esc and Delete drop it; the first left release
// places it in the drawing as one undo step.
#pragma once

#include "CZqInnerLineClipTool.h"
#include "CZqSameCutTool.h"
#include "CZqToolObject.h"
#include "OutlineGeometry.h"
#include "ToolEntry.h"

#include <QList>
#include <QTransform>

// One edge of the pending outline and the source notches that cross it, each with its
// position on the edge.
struct CZqOutlineEdge
{
    CZqCurve edge{2, 0, 1, 0};
    RefList notches;
    QList<double> offsets;
};

class CZqCPTiquTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11127;

    CZqCPTiquTool();
    ~CZqCPTiquTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // A press starts a drag from its own point, so the result moves by the cursor's motion
    // since the press, not since an earlier drag ended.
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    // Takes the selected curves, in order, into the work list; true when three or more came.
    bool CollectCurves();
    // The edges of the curves in the work list; false (the failure flag set) when they cannot
    // be joined.
    bool ComputeEdges();
    void CommitPieces();
    void Reset();

    bool IsPending() const { return m_bPending; }
    bool HasFailed() const { return m_bFailed; }
    const QList<CZqOutlineEdge> &PendingEdges() const { return m_result; }

private:
    void AddEdgeWithNotches(const CZqCurve &source, const OutlineEdge &edge);
    void ScalePending(double factor);

    CZqSameCutPieceTool m_copier;
    CZqInnerLineClipTool m_innerLines;
    QList<CZqOutlineEdge> m_result;
    QList<CZqOutlineEdge> m_edges;
    QList<CZqCurve> m_curves;
    CZqPoint m_dragAnchor;
    CZqPoint m_rightPoint;
    // The drags and scalings of the pending outline since it was computed; the notch copies
    // take it at the release.
    QTransform m_placement;
    bool m_bFailed = false;
    bool m_bPending = false;
};
