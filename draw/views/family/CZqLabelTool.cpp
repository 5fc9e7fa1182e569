#include "CZqLabelTool.h"

#include "CQoViewHost.h"
#include "CTextInputDlg.h"

#include "kernel/CZqLayer.h"

CZqLabelTool::CZqLabelTool(ToolCallTrace *trace)
    : CZqTextTool(trace, QStringLiteral("CZqLabelTool"), 11118),
      m_leader(CZqCurve::StylePolyline, 0, 1.0, 0xFF)
{
}

void CZqLabelTool::HandleRButtonDown(unsigned flags, const CZqPoint &point)
{
    OnRButtonDown(flags, point);
}

void CZqLabelTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    CZqTextTool::OnLButtonDown(flags, point);
    m_leader.m_ptArray.append(CZqPoint(point.x, point.y, 0.0));
}

void CZqLabelTool::Draw(QPainter *painter)
{
    CZqTextTool::Draw(painter);
    if (painter && m_leader.GetPtSize() > 1)
        m_leader.Draw(painter, 1.0, ZQRECT{});
}

QList<int> CZqLabelTool::ParentCandidates() const
{
    QList<int> candidates;
    CZqLayer *layer = GetLayer();
    if (!layer || m_ptObject.IsInfPt())
        return candidates;
    const QList<ZqLabelRecord> &table = layer->GetLabelTable();
    for (int i = 0; i < table.size(); ++i) {
        const int number = LabelRecordNumber(table, i);
        const int index = layer->GetIndex(table.at(i).textId, ZQ_KIND_TEXT);
        if (number < 0 || index < 0)
            continue;
        const QPolygonF frame = layer->GetTextApt()[index].GetOutline();
        if (frame.containsPoint(QPointF(m_ptObject.x, m_ptObject.y), Qt::OddEvenFill))
            candidates << number;
    }
    return candidates;
}

CTextInputDlg *CZqLabelTool::OnRButtonDown(unsigned, const CZqPoint &point)
{
    Log(QStringLiteral("OnRButtonDown"), point);
    TextInputSettings &settings = CQoViewHost::Current().TextSettings();
    if (CTextInputDlg::IsOpen()) {
        settings.pendingText.clear();
        return nullptr;
    }
    m_workText.SetStartPt(CZqPoint(point.x, point.y, 0.0));
    m_pEditedText = nullptr;
    auto *dialog = new CTextInputDlg(this);
    dialog->m_nMode = m_nDialogMode;
    dialog->m_parentCandidates = ParentCandidates();
    dialog->Create();
    dialog->show();
    return dialog;
}

void CZqLabelTool::OnTextCommitted(int textId)
{
    if (CZqLayer *layer = GetLayer(); layer && m_nLabelKind != 0)
        layer->GetLabelTable().append(ZqLabelRecord{textId, m_workText.m_strRemark, 0});
}
