// The text engine as far as the text input dialog drives it: the pending font, colour and
// spacing, the parent-label index, the working text element that shows live in the drawing and
// the stored element being edited; storing a new text, deleting and editing a stored one. The
// click sequence of placing a text belongs to the engine's own subsystem: here a left click
// puts the working text's start point.
#pragma once

#include "CZqSeamTool.h"

#include "kernel/CZqText.h"

class CZqTextTool : public CZqSeamTool
{
public:
    explicit CZqTextTool(ToolCallTrace *trace, const QString &toolClass = QStringLiteral("CZqTextTool"),
                         int opMode = -1);

    void Draw(QPainter *painter) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;

    // Stores the working text as a new text element of the layer (with an undo snapshot) and
    // returns its id; -1 without a layer or a text.
    int CommitText();
    // Removes a stored text element from the layer's texts and from its cut piece's text list.
    void DeleteText(CZqText *text);
    // Opens the text input dialog on a stored text: 0 (and the text-dialog flag set) while a
    // text input window is open, else 1.
    int EditText(CZqText *text);

    ZqLogFont m_pendingFont;
    COLORREF m_crPending = 0xFFFFFF;
    double m_dPendingSpacing = 0.0;
    int m_nParentLabel = -1;
    int m_nTextSize = 20;
    CZqText m_workText;
    CZqText *m_pEditedText = nullptr;

protected:
    // A new text element is stored; the label engines add its label record.
    virtual void OnTextCommitted(int textId);
};
