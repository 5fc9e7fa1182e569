/*
 * Passes a picked part to the figure pen, setting mode and join before the figure; a null or
 * different view changes nothing.
 */
#include "FigurePenPartHandOver.h"

#include "CZqTuXingPenTool.h"
#include "CZqTuXingPenView.h"

void HandPartToFigurePen(int baseCurve, const CZqPartDatas &part, CQoBaseView *activeView)
{
    auto *view = dynamic_cast<CZqTuXingPenView *>(activeView);
    CZqTuXingPenTool *pen = view ? view->PenTool() : nullptr;
    if (!pen)
        return;
    pen->m_nPenMode = 2;
    pen->m_nJoin = baseCurve < 0 ? 1 : 2;
    pen->m_nBaseCurve = baseCurve < 0 ? -1 : baseCurve;
    pen->SetPenPart(part);
}
