/*
 * A left press runs the whole command: it reads the code from the input bar, takes the first
 * right-picked element of the layer and swaps its curve for a two-point line. The bar's fields are
 * zeroed after a run, so a further press does nothing until the code is typed again.
 */
#include "CZqPenStraightenTool.h"

#include "CQoViewHost.h"

#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"

namespace {

constexpr int kStraightenCode = 2;

} // namespace

int CZqPenStraightenTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqPenStraightenTool::ClearInputFields()
{
    CZhiNengInPutDlg *bar = Host().InputBar();
    if (!bar)
        return;
    bar->UpdateData(true);
    for (QString *field : {&bar->m_strField0, &bar->m_strField1, &bar->m_strField2, &bar->m_strField3})
        *field = QStringLiteral("0");
    bar->UpdateData(false);
}

void CZqPenStraightenTool::OnLButtonDown(unsigned, ZQPOINT)
{
    CZhiNengInPutDlg *bar = Host().InputBar();
    if (!m_pLayer || !bar)
        return;
    bar->UpdateData(true);
    const int code = int(CZqMeasure::LenToPixel(Host().LengthUnit(), bar->m_strField1));
    RefList &picked = m_pLayer->GetRInfoApt();
    if (code != kStraightenCode || picked.isEmpty() || picked.first().kind != ZQ_KIND_CURVE)
        return;
    // A copy, so the delete below does not depend on the layer's pick list staying unchanged while
    // the line is added.
    const QOELEMENTINFO info = picked.first();
    CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    if (!curve)
        return;
    if (curve->GetPtSize() < 3) {
        ClearInputFields();
        m_pLayer->ClsMeasState();
        return;
    }
    SetOpMode(kOpMode);
    // The work curve is a member reused by each press, so it is emptied before the two ends go in.
    m_work.Clear();
    m_work.Add(curve->GetPoint(0), 1);
    m_work.Add(curve->GetPoint(curve->GetPtSize() - 1), 1);
    m_pLayer->AddCurve(m_work);
    m_pLayer->DaoDelete(info.id, info.kind);
    ClearInputFields();
    // An edit of the drawing is an undo step.
    CommitEdit();
}
