#include "FigurePenPartHandOver.h"

#include "CZqTuXingPenTool.h"
#include "CZqTuXingPenView.h"
#include "draw/materials/CFujianDlg.h"

void HandPartToFigurePen(const CFujianDlg &panel, const CZqPartDatas &part, CQoBaseView *activeView)
{
    auto *view = dynamic_cast<CZqTuXingPenView *>(activeView);
    CZqTuXingPenTool *pen = view ? view->PenTool() : nullptr;
    if (!pen)
        return;
    pen->m_nPenMode = 2;
    pen->m_nJoin = panel.m_nBaseCurve < 0 ? 1 : 2;
    pen->m_nBaseCurve = panel.m_nBaseCurve < 0 ? -1 : panel.m_nBaseCurve;
    pen->SetPenPart(part);
}
