#include "CZqTextTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CTextInputDlg.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"

CZqTextTool::CZqTextTool(ToolCallTrace *trace, const QString &toolClass, int opMode)
    : CZqSeamTool(toolClass, opMode, trace)
{
}

void CZqTextTool::Draw(QPainter *painter)
{
    CZqSeamTool::Draw(painter);
    if (painter && !m_workText.GetText().isEmpty() && !m_workText.GetStartPt().IsInfPt())
        m_workText.Draw(painter, 1.0, ZQRECT{});
}

void CZqTextTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    CZqSeamTool::OnLButtonDown(flags, point);
    m_workText.SetStartPt(CZqPoint(point.x, point.y, 0.0));
}

int CZqTextTool::CommitText()
{
    CZqLayer *layer = GetLayer();
    if (!layer || m_workText.GetText().isEmpty())
        return -1;
    const int id = layer->AddText(m_workText);
    OnTextCommitted(id);
    CommitEdit();
    Refresh();
    return id;
}

void CZqTextTool::OnTextCommitted(int) {}

void CZqTextTool::DeleteText(CZqText *text)
{
    CZqLayer *layer = GetLayer();
    if (!layer || !text)
        return;
    const int id = text->GetID();
    ZqArray<CQoGroup> &groups = layer->GetGroupApt();
    for (int g = 0; g < groups.GetSize(); ++g) {
        for (CSameCpInfo *piece : {&groups[g].GetSameCpInfo(), &groups[g].GetSymCpInfo()}) {
            CSameCpInfo::InfoList &texts = piece->GetInText();
            for (int i = texts.GetSize() - 1; i >= 0; --i)
                if (texts.at(i).id == id && texts.at(i).kind == ZQ_KIND_TEXT)
                    texts.RemoveAt(i);
        }
    }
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
    m_workText = *text;
    auto *dialog = new CTextInputDlg(this);
    dialog->Create();
    dialog->SetComboSel(text->GetArtEffect());
    dialog->show();
    return 1;
}
