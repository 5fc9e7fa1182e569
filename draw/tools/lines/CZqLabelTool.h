// The label engine: left clicks and the cursor draw a leader; the right click turns it into the
// text's baseline (the leader itself for a free text or an object label, the leader's second
// half for a line label, its parallel away from the anchor for a single label), sets the
// working text's start, angle and baseline and opens the text input dialog with the owner
// candidates of the anchor. With no leader in progress a right click edits the text under it.
// While a text input window is open every handler only sets the preview flag.
#pragma once

#include "CZqTextTool.h"
#include "LabelTool.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/CZqCurve.h"

class CZqLabelTool : public CZqTextTool, public LabelTool, public ToolMouseHandlers
{
public:
    // What the user presses to run the text label, and what the frame shows of it.
    static ToolEntry ObjectLabelEntry();

    // What the user presses to run the free text, and what the frame shows of it.
    static ToolEntry FreeTextEntry();

    static constexpr COLORREF kLeaderColour = 0x808080;

    CZqLabelTool();

    void Draw(QPainter *painter) override;
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    // The views' own right-button step.
    void HandleRButtonDown(unsigned flags, CZqPoint point) override { FinishLabel(flags, point); }

    void SetLabelRole(int labelKind, int textMode, int labelType) override;
    void SetMultiLabel(int flag) override { m_bMultiLabel = flag; }
    void SetAnchor(const CZqPoint &anchor) override { m_ptAnchor = anchor; }
    const CZqCurve &Leader() const override { return m_leader; }
    void ClearLeader() override { m_leader.Clear(); }
    bool FinishLabel(unsigned flags, const CZqPoint &point) override;

    // The ids of the texts of the label records whose extent holds the anchor, record by
    // record in the layer's order.
    QList<int> OwnerCandidates() const;
    // Opens the text input dialog for the working text, with the owner candidates of the
    // anchor; false (the preview flag set) while a text input window is open.
    bool OpenDialog();

    CZqCurve m_leader;
    int m_bIdle = 1;
    int m_nLabelType = -1;
    CZqPoint m_ptAnchor;
    CZqPoint m_ptFirst;
    CZqPoint m_ptSecond;

private:
    // True (and the preview flag set) while a text input window is open.
    bool RefusedWhileDialogOpen();
    CZqCurve BaselineOf(const CZqCurve &leader) const;
};
