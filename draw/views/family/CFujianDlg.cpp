#include "CFujianDlg.h"

#include "CZqTuXingPenTool.h"
#include "CZqTuXingPenView.h"

void CFujianDlg::PickPart(const CZqPartDatas &part, CQoBaseView *activeView) const
{
    auto *view = dynamic_cast<CZqTuXingPenView *>(activeView);
    CZqTuXingPenTool *pen = view ? view->PenTool() : nullptr;
    if (!pen)
        return;
    pen->m_nPenMode = 2;
    pen->m_nJoin = m_nBaseCurve < 0 ? 1 : 2;
    pen->m_nBaseCurve = m_nBaseCurve < 0 ? -1 : m_nBaseCurve;
    pen->SetPenPart(part);
}
