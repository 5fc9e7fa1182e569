/*
 * Stores, finds, deletes and edits the layer's text elements. New and edited text passes through
 * the working copy m_workText, which Draw shows live. Storing and deleting also keep the cut
 * pieces' text lists in step, then call CommitEdit and Refresh.
 */
#include "CZqTextTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CTextInputDlg.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqRecords.h"

CZqTextTool::CZqTextTool(ToolCallTrace *trace, const QString &toolClass, int opMode)
    : CZqSeamTool(toolClass, opMode, trace)
{
}

void CZqTextTool::Draw(QPainter *painter)
{
    CZqSeamTool::Draw(painter);
    // An empty text or an unset start point draws nothing.
    if (painter && !m_workText.GetText().isEmpty() && !m_workText.GetStartPt().IsInfPt())
        m_workText.Draw(painter, 1.0, ZQRECT{});
}

void CZqTextTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    CZqSeamTool::OnLButtonDown(flags, point);
    m_workText.SetStartPt(CZqPoint(point.x, point.y, 0.0));
}

void CZqTextTool::SetPendingStyle(const ZqLogFont &font, COLORREF colour, double spacing)
{
    m_pendingFont = font;
    m_crPending = colour;
    m_dPendingSpacing = spacing;
}

void CZqTextTool::CommitText()
{
    CZqLayer *layer = GetLayer();
    if (!layer || m_workText.GetText().isEmpty())
        return;
    const int id = layer->AddText(m_workText);
    // The hook runs before CommitEdit, so a label record added by an override is part of the same
    // undo snapshot.
    OnTextCommitted(id);
    const int index = layer->GetIndex(id, ZQ_KIND_TEXT);
    if (index >= 0) {
        // The layer's own element gets the piece's mark, not the working copy.
        CZqText &stored = layer->GetTextApt()[index];
        AddTextToPiece(stored, stored.GetStartPt());
    }
    CommitEdit();
    Refresh();
}

void CZqTextTool::OnTextCommitted(int) {}

void CZqTextTool::AddTextToPiece(CZqText &text, const CZqPoint &point)
{
    CQoGroup *group = FindGroupAtPoint(point);
    if (!group)
        return;
    text.SetSameCpMark(group->GetSameCpMark());
    const QOELEMENTINFO info = GetInfoBy3Val(text.GetID(), ZQ_KIND_TEXT, 0);
    CSameCpInfo &piece = text.GetSymCPState() ? group->GetSymCpInfo() : group->GetSameCpInfo();
    piece.AddInText(info);
}

CZqText *CZqTextTool::FindTextAt(const CZqPoint &point)
{
    CZqLayer *layer = GetLayer();
    if (!layer)
        return nullptr;
    ZqArray<CZqText> &texts = layer->GetTextApt();
    for (int i = 0; i < texts.GetSize(); ++i) {
        CZqText &text = texts[i];
        if (text.GetIsCpProtyText())
            continue;
        const ZQRECT box = text.GetExternalRect();
        // A box with a coordinate at or above kNoPoint is unset and cannot be hit.
        if (!(box.pt1.x < ZqConst::kNoPoint && box.pt1.y < ZqConst::kNoPoint &&
              box.pt2.x < ZqConst::kNoPoint && box.pt2.y < ZqConst::kNoPoint))
            continue;
        // The product is positive only outside the box, whichever corner is larger. For x from 10
        // to 50, a point at 30 gives -400 and passes, 60 gives 500 and is skipped; an edge gives 0
        // and counts as inside.
        if ((point.x - box.pt2.x) * (point.x - box.pt1.x) > 0 ||
            (point.y - box.pt2.y) * (point.y - box.pt1.y) > 0)
            continue;
        // A text of size 20 and a point at (100, 50) give the square (90, 40) to (110, 60). Where
        // texts overlap, the lowest index wins.
        const double half = text.GetSize() / 2.0;
        const ZQRECT square{{point.x - half, point.y - half}, {point.x + half, point.y + half}};
        if (text.IsRectOn(square, 2))
            return &text;
    }
    return nullptr;
}

void CZqTextTool::DeleteText(CZqText *text)
{
    CZqLayer *layer = GetLayer();
    if (!layer || !text)
        return;
    // The id is read first because the pointer refers to an array element that RemoveAt takes
    // away; afterwards the pointer is only compared.
    const int id = text->GetID();
    ZqArray<CQoGroup> &groups = layer->GetGroupApt();
    for (int g = 0; g < groups.GetSize(); ++g) {
        for (CSameCpInfo *piece : {&groups[g].GetSameCpInfo(), &groups[g].GetSymCpInfo()}) {
            CSameCpInfo::InfoList &texts = piece->GetInText();
            // Running backwards keeps the indexes still to visit valid after a removal. Kind is
            // tested with id, so an entry of another kind with the same number stays.
            for (int i = texts.GetSize() - 1; i >= 0; --i)
                if (texts.at(i).id == id && texts.at(i).kind == ZQ_KIND_TEXT)
                    texts.RemoveAt(i);
        }
    }
    layer->GetLabelTable().removeIf([id](const ZqLabelRecord &record) { return record.textId == id; });
    ZqArray<CZqText> &array = layer->GetTextApt();
    const int index = array.IndexOf(text);
    if (index >= 0)
        array.RemoveAt(index);
    if (m_pEditedText == text)
        m_pEditedText = nullptr;
    CommitEdit();
    Refresh();
}

int CZqTextTool::EditText(CZqText *text)
{
    TextInputSettings &settings = CQoViewHost::Current().TextSettings();
    if (CTextInputDlg::IsOpen()) {
        settings.textDialogFlag = 1;
        return 0;
    }
    m_pEditedText = text;
    // Editing works on a copy, so changes to it do not touch the stored text directly.
    m_workText = *text;
    auto *dialog = new CTextInputDlg(this);
    dialog->Create();
    dialog->SetComboSel(text->GetArtEffect());
    // show() does not wait for the user, so 1 means the dialog was opened, not that the edit is
    // finished.
    dialog->show();
    return 1;
}
