// The text engine as far as the text input dialog drives it: the pending font, colour and
// spacing, the parent-label index, the working text element that shows live in the drawing and
// the stored element being edited; storing a new text, deleting and editing a stored one. The
// click sequence of placing a text belongs to the engine's own subsystem: here a left click
// puts the working text's start point.
#pragma once

#include "CZqSeamTool.h"
#include "TextTool.h"

#include "kernel/CZqText.h"

class CZqTextTool : public CZqSeamTool, public TextTool
{
public:
    explicit CZqTextTool(ToolCallTrace *trace, const QString &toolClass = QStringLiteral("CZqTextTool"),
                         int opMode = -1);

    void Draw(QPainter *painter) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;

    CQoBaseView *TextView() const override { return GetView(); }
    CZqText &WorkText() override { return m_workText; }
    CZqText *EditedText() const override { return m_pEditedText; }
    void SetPendingStyle(const ZqLogFont &font, COLORREF colour, double spacing) override;
    void SetTextSize(int size) override { m_nTextSize = size; }
    void SetParentLabel(int number) override { m_nParentLabel = number; }
    // Stores the working text as a new text element of the layer, registered with the cut
    // piece under its start point, with an undo snapshot. Nothing without a layer or a text.
    void CommitText() override;
    // Removes a stored text element from the layer's texts, its label records and its cut
    // piece's text lists, with an undo snapshot.
    void DeleteText(CZqText *text) override;
    // The first stored text, other than a piece-property text, whose box holds the point and
    // is hit by a square of the text's size around it; null when none.
    CZqText *FindTextAt(const CZqPoint &point);
    // Registers a stored text with the first cut piece holding the point: its mark becomes the
    // piece's, and it joins the piece's symmetric-copy texts when it is in the symmetric-copy
    // state, else the piece's own texts. A point outside every piece changes nothing.
    void AddTextToPiece(CZqText &text, const CZqPoint &point);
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
