// The label engine as the label views and the multi-label engine reach it: the role its holder
// gives it, the anchor of the labelled object, the leader in progress and the right click that
// finishes the leader and opens the text input dialog. Its clicks, moves and keys go through the
// tool object's slots. The engine lives in the line tool library.
#pragma once

#include "kernel/CZqCurve.h"

class LabelTool
{
public:
    // labelKind: 0 free text, 1 single or multi label, 2 object or line label; textMode 1 for
    // the free-text view; labelType, the dialog's mode: -1 free text, 0 line label, 1 object
    // label, 2 single or multi label.
    virtual void SetLabelRole(int labelKind, int textMode, int labelType) = 0;
    // 1 when the engine belongs to a multi-label engine.
    virtual void SetMultiLabel(int flag) = 0;
    virtual void SetAnchor(const CZqPoint &anchor) = 0;
    virtual const CZqCurve &Leader() const = 0;
    virtual void ClearLeader() = 0;
    // The right click: finishes the leader into the text's baseline and opens the text input
    // dialog, or edits the text under the point when no leader is in progress. True when a
    // dialog opened.
    virtual bool FinishLabel(unsigned flags, const CZqPoint &point) = 0;

protected:
    ~LabelTool() = default;
};
