// The cut open tool: the user boxes a region and right-clicks, clicks the cut line and
// right-clicks, then drags from one side of it. What lies on the drag's side moves, curves
// that the cut line crosses are split so that only their part on that side moves, and a copy
// of the cut line moves along as the opened side's new edge. Shift before the release keeps
// the drawing as it was and makes the moved side a copy. The press sorts the region on copies
// and the drag moves a preview of them; the release cuts and moves the drawing as one undo step.
#pragma once

#include "CZqToolObject.h"
#include "DragPicture.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqText.h"

#include <QList>

class CZqCaiKaiTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11128;

    // One part of a selected curve as the press sorted it: its points and whether it moves.
    struct CutPart
    {
        ZqList<CZqPoint> points;
        bool moves = false;
    };
    // A selected element as the press sorted it. A curve may be cut: the parts before the
    // cut become new curves, the layer's curve keeps the rest.
    struct CutEntry
    {
        QOELEMENTINFO info;
        bool moves = false;
        bool cut = false;
        ZqList<CZqPoint> rest;
        QList<CutPart> pieces;
        // The parts of a cut net-edge line lose the role; the line goes onto the adjust list.
        bool releasesNetEdge = false;
        // Circle and ellipse flags go (a longer curve cut at crossings).
        bool dropsShapeFlags = false;
    };

    CZqCaiKaiTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void Reset();

    // Sorts the selection on copies into moving and staying elements and parts.
    void PrepareCut();
    CutEntry ClassifyCurve(const QOELEMENTINFO &info, const CZqCurve &curve) const;

    int HasRegion() const { return m_bRegion; }
    int HasCutLine() const { return m_bCutLine; }
    int HasShift() const { return m_bShift; }
    const QList<CutEntry> &Entries() const { return m_entries; }

private:
    CutEntry ClassifyLineByLine(const QOELEMENTINFO &info, const CZqCurve &line) const;
    CutEntry ClassifyLineByPolyline(const QOELEMENTINFO &info, const CZqCurve &line) const;
    CutEntry ClassifyPolyline(const QOELEMENTINFO &info, const CZqCurve &curve) const;
    bool OnMovingSide(const CZqPoint &p) const;
    // The moving-side vote over the points: fewer far ones than half (strict) or no more.
    bool MovesByVote(const ZqList<CZqPoint> &points, bool strict) const;
    void BuildPreview();
    void ShiftPreview(const CZqPoint &delta);

    // The release: the cuts and moves of the entries in the drawing.
    void ApplyCut();
    void MoveElements(const CZqPoint &delta);
    void TakeNetEdgePieces();
    void FinishMove(int net);
    void FinishWithCopy();
    void CollectStayElements();
    void CancelAll();
    void ClearGesture();

    int m_bRegion = 0;
    int m_bCutLine = 0;
    int m_bDragging = 0;
    int m_bShift = 0;
    CZqPoint m_dragStart;
    CZqPoint m_current;
    CZqCurve m_cutLine{2, 0, 1, 0};
    // The cut line's copy that moves along and becomes the new edge.
    QList<CZqCurve> m_ownCurves;
    QList<CutEntry> m_entries;
    // The moving parts, circles and texts as the drag shows them.
    QList<CZqCurve> m_previewCurves;
    QList<CZqCircle> m_previewCircles;
    QList<CZqText> m_previewTexts;
    // The moving parts and circles drawn through a picture when they are many.
    DragPicture m_previewPicture;
    // The copies of the selected elements before the cut.
    QList<CZqCurve> m_ghostCurves;
    QList<CZqCircle> m_ghostCircles;
    QList<CZqText> m_ghostTexts;
    RefList m_movingCurves;
    RefList m_movingCircles;
    RefList m_movingTexts;
    RefList m_newPieces;
    RefList m_stay;
    RefList m_keptAside;
    RefList m_netEdges;
};
