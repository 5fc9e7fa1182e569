// The label engine (op mode 11118), a text engine, as far as the label views and the text input
// dialog reach it: the label kind, the dialog mode, the object point and the leader curve.
// A left click adds a point to the leader; OnRButtonDown with a point finishes the label there
// and opens the text input dialog with the engine's dialog mode and the parent candidates (the
// numbers of the labels whose text frames hold the object point), or, while a text input
// window is open, empties the pending text. A stored label text (label kind 1 or 2) gets its
// record in the layer's label table; a free text (kind 0) gets none.
#pragma once

#include "CZqTextTool.h"

#include "kernel/CZqCurve.h"

class CTextInputDlg;

class CZqLabelTool : public CZqTextTool
{
public:
    explicit CZqLabelTool(ToolCallTrace *trace);

    using CZqTextTool::OnRButtonDown;
    // The own right-button handler is OnRButtonDown with the point.
    void HandleRButtonDown(unsigned flags, const CZqPoint &point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void Draw(QPainter *painter) override;
    // Finishes the label at the point and opens the text input dialog; the dialog, or null
    // when none opened.
    CTextInputDlg *OnRButtonDown(unsigned flags, const CZqPoint &point);
    // The numbers of the label table's records whose text frame holds the object point.
    QList<int> ParentCandidates() const;

    int m_nLabelKind = 0;
    int m_nDialogMode = -1;
    CZqPoint m_ptObject;
    CZqCurve m_leader;

protected:
    void OnTextCommitted(int textId) override;
};
