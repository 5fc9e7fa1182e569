// The effect fill: a right click fills the closed area of the selected curves with a
// two-colour brush (one undo step) and shows its two handles (gradient start A, end B);
// dragging a handle writes the gradient at once, a right click commits it as the next step,
// Escape keeps it as dragged (a step when it moved). Ctrl+click on an effect fill edits its handles again.
#pragma once

#include "CZqToolObject.h"
#include "EffectFillSettings.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/FillColorRegion.h"

#include <QPoint>

class CZqLinearFillView;

class CZqLinearFillTool : public CZqToolObject, public ToolMouseHandlers, public EffectFillSettings
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    // The coordinate of a handle that is not shown.
    static constexpr int kUnset = 0x63100000;
    // A press grabs a handle less than this many layer units from it.
    static constexpr double kGrabDistance = 4.0;
    // The handles of a new fill lie this many pixels off the click on either diagonal side.
    static constexpr double kHandleOffsetPixels = 10.0;

    CZqLinearFillTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void SetFill(COLORREF colour, int kind) override
    {
        m_crFill = colour;
        m_nFillKind = kind;
    }
    void SetBrush(const EffectBrush &brush) override { m_Brush = brush; }
    int EditedRegion() const override { return m_bEditing ? m_nRegionIndex : -1; }
    void EditRegion(int index) override;

    // Takes the brush of the open effect-fill dialogs (the last one wins).
    void ReadEffectDialogs();
    // The topmost region of kind 3 holding the point, -1 when none.
    int FindEffectRegionAt(const CZqPoint &point);
    // Edits region index's handles (the texture fill's conversion hands its region over).
    void BeginEditing(int index);
    // Ends the editing: the handles unset, the view's handle drag off.
    void EndEditing();

    const EffectBrush &Brush() const { return m_Brush; }
    int FillKind() const { return m_nFillKind; }
    int IsEditing() const { return m_bEditing; }
    QPoint HandleA() const { return m_HandleA; }
    QPoint HandleB() const { return m_HandleB; }
    int IsDraggingA() const { return m_bDragA; }
    int IsDraggingB() const { return m_bDragB; }

private:
    CZqLinearFillView *FillView() const;
    void SetHandleDrag(int flag);
    void UnsetHandles();
    bool Near(const QPoint &handle, const CZqPoint &point) const;
    // The region being edited, null for an index outside the list.
    FillColorRegion *EditedRegionPtr();

    RefList m_RegionInfo;
    COLORREF m_crFill = 0;
    int m_nFillKind = FillColorRegion::KindEffect;
    EffectBrush m_Brush;
    QPoint m_HandleA;
    QPoint m_HandleB;
    int m_bEditing = 0;
    int m_bDragA = 0;
    int m_bDragB = 0;
    int m_nRegionIndex = -1;
};
