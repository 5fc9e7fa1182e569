// The entity rotate tool: turns the selected curves, circles, parts, texts and whole cut pieces
// (with what belongs to them and the fills that rest on them) about a clicked centre. A right
// click takes over the selection; the first left click sets the centre (a typed angle turns at
// once), the second starts the sweep, a drag turns the drag image and a second right click
// turns the drawing as one undo step. Other engines hold one and call RotateSelection.
#pragma once

#include "CZqDragPreviewTool.h"
#include "CZqMoveBuffer.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

class CZqEntityRotateTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11131;

    CZqEntityRotateTool();
    ~CZqEntityRotateTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    // Turns the groups of selection, the listed elements and the fills resting on them.
    void RotateSelection(const CZqPoint &centre, double degrees, const RefList &selection,
                         const RefList &elements);
    void RotateGroup(const QOELEMENTINFO &group, const CZqPoint &centre, double degrees);
    void RotateGroupSeamRecords(const QOELEMENTINFO &group, const CZqPoint &centre, double degrees);
    // withNotches 1: the notches on a listed curve turn too, unless listed themselves.
    void RotateElements(const CZqPoint &centre, double degrees, const RefList &list, int withNotches);
    void Reset();

    int IsActive() const { return m_bActive; }
    double Angle() const { return m_dAngle; }
    const CZqPoint &Centre() const { return m_ptCentre; }
    const CZqMoveBuffer &Buffer() const { return m_buffer; }

private:
    void Finish();

    CZqMoveBuffer m_buffer;
    CZqDragPreviewTool m_filler;
    int m_bActive = 0;
    CZqPoint m_ptCentre;
    CZqPoint m_ptPrevious;
    CZqPoint m_ptStart;
    CZqPoint m_ptCurrent;
    double m_dAngle = 0.0;
    int m_bRotating = 0;
    int m_bMoved = 0;
    int m_bCentreSet = 0;
    int m_nClicks = 0;
    // The members of the turned pieces, whose fills turn with them.
    RefList m_pieceMembers;
};
