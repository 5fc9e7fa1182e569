// The text engine behind every text and label the drawing program places: its working text
// is what the text input dialog fills while the user types and what shows in the drawing; its
// commit stores that text in the layer (with a label record for the labels, numbered per class)
// and registers it with the cut piece under its start; it also finds, edits and deletes stored
// texts. The label engine derives from it and places the text along a leader.
#pragma once

#include "CZqToolObject.h"
#include "TextTool.h"

#include "kernel/CZqText.h"

struct ZQLABEL;

class CZqTextTool : public CZqToolObject, public TextTool
{
public:
    static constexpr int kOpMode = 11118;
    // The colour of an edited text's copy while its dialog is open.
    static constexpr COLORREF kEditedTextColour = 0x0000FF;
    // The holder's label kinds.
    enum LabelKind : int
    {
        FreeText = 0,
        SingleLabel = 1,
        ObjectLabel = 2,
    };

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }

    CQoBaseView *TextView() const override { return GetView(); }
    CZqText &WorkText() override { return m_workText; }
    CZqText *EditedText() const override { return m_pEditedText; }
    void SetPendingStyle(const ZqLogFont &font, COLORREF colour, double spacing) override;
    void SetTextSize(int size) override { m_nTextSize = size; }
    void PlaceWorkText() override;
    // The owner chosen in the dialog, by its number in the label table.
    void SetParentLabel(int number) override;
    // Stores a copy of the working text as the layer's last text; a label also gets its label
    // record (with its extent and owner) and its number within its class. The text joins the
    // cut piece under its start point. One undo step.
    void CommitText() override;
    // Removes a stored text with its label records and cut-piece registrations; one undo step.
    void DeleteText(CZqText *text) override;
    // The first stored text, other than a piece-property text, whose box holds the point and
    // is hit by a square of the text's size around it; null when none.
    CZqText *FindTextAt(const CZqPoint &point);
    // Registers a stored text with the first cut piece holding the point: its mark becomes the
    // piece's, and it joins the piece's symmetric-copy texts when it is in the symmetric-copy
    // state, else the piece's own texts. A point outside every piece changes nothing.
    void AddTextToPiece(CZqText &text, const CZqPoint &point);
    // Opens the text input dialog on a stored text: 0 (and the preview flag set) while a text
    // input window is open, else 1.
    int EditText(CZqText *text);

    ZqLogFont m_pendingFont;
    COLORREF m_crPending = 0xFFFFFF;
    double m_dPendingSpacing = 0.0;
    int m_nTextSize = 20;
    CZqText m_workText;
    CZqText *m_pEditedText = nullptr;
    int m_nLabelKind = FreeText;
    int m_bMultiLabel = 0;
    // A multi label's points: where its text goes and the two points it marks.
    CZqPoint m_ptLabelPos;
    CZqPoint m_ptFirstMark;
    CZqPoint m_ptSecondMark;
    int m_nTextMode = 0;
    // The element id of the owner label chosen in the dialog; -1 for none.
    int m_nOwnerId = -1;

protected:
    // Clears the text dialog flag of the program's text settings.
    void OnFirstView() override;

    // The owner candidates of the last dialog: label text id and label-table number.
    struct OwnerCandidate
    {
        int textId;
        int number;
    };
    QList<OwnerCandidate> m_ownerCandidates;

private:
    void CommitLabel(CZqText &text);
    void CommitLineLabel(ZQLABEL &label, CZqText &text);
};
