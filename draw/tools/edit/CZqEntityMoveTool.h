// The entity move tool: drags the selected elements, whole cut pieces with what belongs to
// them and single curves, circles, parts and texts, with the fills that rest wholly on moved
// curves. While dragging only the drag image follows the cursor; a release moves the drawing
// and stores one undo step. Shift leaves a copy behind, which D then repeats step by step;
// Ctrl keeps the drag image level or upright. The move view opens a move with a right click;
// the free pen arms the tool so that a press on a selected element opens one at once.
#pragma once

#include "CZqDragPreviewTool.h"
#include "CZqGroupMoveTool.h"
#include "CZqMoveBuffer.h"
#include "CZqSameCutTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/ZqLineReach.h"

#include <QList>

#include <optional>

class CZqEntityMoveTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11121;

    CZqEntityMoveTool();
    ~CZqEntityMoveTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // The move view's steps: the three mouse handlers, and a right press opens or ends a move.
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;

    void OnLButtonDown(unsigned flags, CZqPoint point);
    void OnMouseMove(unsigned flags, CZqPoint point);
    void OnLButtonUp(unsigned flags, CZqPoint point);
    // Opens a move of the selection; after an applied move, ends it and drops the selection.
    void BeginMove();
    // The free pen's right press: ends the move without a snapshot.
    void Cancel();
    // The right press through the slot is that cancel (the free pen's row calls the slot).
    int OnRButtonDown(unsigned, ZQPOINT) override
    {
        Cancel();
        return 0;
    }
    void Reset();

    // A selected element lies under point (never while the pen's corner rounding is current).
    bool HitSelection(const CZqPoint &point);
    void ApplyMove(const CZqPoint &base, const CZqPoint &point);
    // Moves the fills that rest wholly on the elements; remembers them for the repeat copy.
    void MoveRegions(const RefList &elements, const CZqPoint &base, const CZqPoint &point);
    // Key D after a Shift move: one more copy, one step further.
    void RepeatCopy();
    // The drag-selection list or the element list holds something.
    int HasSelection() const;

    int IsStarted() const { return m_bStarted; }
    int IsTSquare() const { return m_bTSquare; }
    const CZqMoveBuffer &Buffer() const { return m_buffer; }
    const RefList &CopyList() const { return m_copyList; }

    // 1: a left press on a selected element starts a move at once.
    int m_bArmed = 0;

private:
    void MakeShiftCopy();
    void MoveRegionsOf(const RefList &elements, const CZqPoint &delta, bool forRepeat);
    void AddRepeatedElement(const QOELEMENTINFO &info, const CZqPoint &offset, QHash<int, int> &newIds);
    // Adds the boxes along the lines of the elements (CZqCurve::AddSegmentLines); false when one
    // is not a curve that draws its line alone (a curve with notches, a circle, a hole), or
    // when they are more than the view draws along.
    bool AddLinesOfPlainCurves(const RefList &elements, ZqLineBoxes &lines);

    int m_bMoved = 0;
    // The last applied move's lines, where it moved plain curves alone, before and after.
    std::optional<ZqLineBoxes> m_movedLines;
    CZqMoveBuffer m_buffer;
    RefList m_groups;
    RefList m_elements;
    RefList m_copyList;
    QList<int> m_copiedRegions;
    CZqPoint m_total;
    int m_nRepeat = 0;
    CZqGroupMoveTool m_mover;
    CZqSameCutPieceTool m_copier;
    CZqDragPreviewTool m_filler;
    CZqPoint m_ptLast;
    CZqPoint m_ptBase;
    int m_bCopied = 0;
    // Shift was held in this drag: the copy is made with the release, so that the whole drag
    // is one undo step.
    int m_bCopyPending = 0;
    int m_bStarted = 0;
    int m_bDragImage = 0;
    int m_bTSquare = 0;
};
