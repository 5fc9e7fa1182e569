/*
 * Cuts the corner between two box-selected curves on a right press. CanChamfer decides from the
 * selection lists and, when it agrees, also prepares the curves by inserting points. OnRButtonDown
 * then has the layer do the cut and, on success, runs the point deletion over the selected curves.
 */
#include "CZqPenChamferTool.h"

#include "PenShared.h"

#include "kernel/CZqLayer.h"

namespace {

constexpr int kNetEdgeRefusedText = 61471;
constexpr int kChamferDonePrompt = 61456;
constexpr int kNetEdgeLineMode = 0x4000;
constexpr double kChamferPixels = 2.0;

} // namespace

bool CZqPenChamferTool::CanChamfer()
{
    if (!m_pLayer || !m_pDragInfo || !m_pLInfo || m_pDragInfo->GetSize() != 2 || m_pLInfo->GetSize() != 0)
        return false;
    CZqCurve *curves[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QOELEMENTINFO &info = (*m_pDragInfo)[i];
        curves[i] = info.kind == ZQ_KIND_CURVE ? GetCurve(info.id, info.kind, info.sub) : nullptr;
        if (!curves[i])
            return false;
    }
    // Both curves are checked before either gets points, so a refusal here leaves the pair as it
    // was.
    for (CZqCurve *curve : curves) {
        if (curve->GetLineMode() & kNetEdgeLineMode) {
            PenMessageBox(kNetEdgeRefusedText);
            return false;
        }
    }
    for (CZqCurve *curve : curves) {
        if (curve->GetPtSize() > 2) {
            curve->NewInsertPt(40, 5, 30.0, 1);
            curve->SetIsInSertPt(1);
        }
    }
    return true;
}

void CZqPenChamferTool::OnRButtonDown(unsigned, CZqPoint)
{
    if (!CanChamfer())
        return;
    SetOpMode(kOpMode);
    // A copy, because the loop below needs the two refs as they were before the chamfer, whatever
    // that does to the selection.
    const RefList selected = *m_pDragInfo;
    if (m_pLayer->OnChamfer(PixelToLayerLength(kChamferPixels))) {
        for (const QOELEMENTINFO &info : selected)
            if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
                curve->DeleteCurvePtNFixLen(0.05, 10, 0.002);
        m_pLayer->OnClsState(0);
    }
    // A refused chamfer gives the mode back too, so the other tools are not blocked.
    ResetOpMode();
    CommitEdit();
    ShowPrompt(kChamferDonePrompt);
    Refresh();
}
