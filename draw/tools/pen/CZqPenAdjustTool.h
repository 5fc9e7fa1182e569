// The free pen's node editor: a right click on a curve opens its edit; its nodes are dragged
// one at a time or as a group (A), added with Ctrl and a press, deleted with Shift and a right
// click or a Shift box. A right click elsewhere writes the edit into the drawing with the
// curve's notches re-placed as one undo step; Esc (or the main frame's cancel) throws it away.
// The drawing is left as it is until then: the edit lives in the working copy, drawn over the
// picked curve, so an edit never goes into an undo step half done.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

#include "kernel/CZqRect.h"

class CZqPenAdjustTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    static constexpr int kAdjustOpMode = 11097;
    static constexpr int kPromptEditing = 61470;
    static constexpr int kPromptDone = 61456;

    CZqPenAdjustTool();
    ~CZqPenAdjustTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kAdjustOpMode; }
    // Ctrl is read from the press flags (MK_CONTROL).
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    // The free pen's row calls it as the tool's own first on every right press: pick, delete a
    // node, or commit.
    void OnRButtonDown(unsigned flags, CZqPoint point);
    void HandleRButtonDown(unsigned flags, CZqPoint point) override { OnRButtonDown(flags, point); }
    // Throws the open edit away: the drawing stays as at the pick, undo is open again.
    void CancelEdit();
    void Reset();
    int TakePickedCurve();
    // Re-places the notches of the edited curve on the working copy (the drawing's notches).
    void ReseatNotches();
    // Takes the edited curve's notches out of its cut piece's notch lists.
    void DetachNotches();

    int IsEditing() const { return m_bEditing; }
    int IsGroupMode() const { return m_bGroupMode; }
    int IsDeleteMode() const { return m_bDeleteMode; }
    const CZqCurve &Working() const { return m_working; }

private:
    void SetSnapping(int on);
    void EndPick();
    void RestorePickPoint();
    // The notches placed on the picked curve, where the commit will make them again.
    void DrawReseatedNotches(QPainter *painter);
    void Commit();
    // The curve the edit writes into, or null.
    CZqCurve *PickedCurve() const;
    void NoteAdjustLine();

    int m_bChanged = 0;
    int m_bDragged = 0;
    QOELEMENTINFO m_pickedRef;
    int m_nAdjustLineBits = 0;
    int m_bDeleteMode = 0;
    int m_bButtonDown = 0;
    int m_bEditing = 0;
    CZqCurve m_pickedCopy;
    CZqPoint m_ptBegin, m_ptEnd;
    CZqCurve m_working;
    int m_bGroupMode = 0;
    int m_nGroupToggles = 0;
    CZqPoint m_ptPress;
    CZqRect m_deleteRect;
    // The curve goes into the layer's adjust list with the commit.
    int m_bAdjustPending = 0;
    // The element the right click picked and its pick point before it, which a cancel gives
    // back (the drawing file holds pick points).
    QOELEMENTINFO m_pickedElement;
    CZqPoint m_pickPointBefore;
};
