/*
 * Joins the selected curves into one when the plus key is pressed. The selection is copied and
 * ordered into a chain whose entries say which element comes next and whether it runs forward;
 * JoinGeometry does the ordering and the joining, while this class maps its links back to layer
 * elements. The originals are then deleted and the joined curve added, in one commit.
 */
#include "CZqPenCurveJoinTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

int CZqPenCurveJoinTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqPenCurveJoinTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if ((static_cast<int>(key) != VK_ADD && static_cast<int>(key) != VK_OEM_PLUS) || !m_pLayer)
        return;
    // Appending relies on the copy being empty; both ways out of this method clear it through
    // ClearChain.
    for (const QOELEMENTINFO &info : *m_pDragInfo)
        m_selectionCopy.append(info);
    BuildChain(m_selectionCopy, m_chain);
    // A chain of one curve joins nothing: the curve stays as it is, with its properties.
    if (m_chain.size() < 2) {
        ClearChain();
        m_pLayer->OnClsState(0);
        Refresh();
        return;
    }
    MergeChain();
}

QList<const CZqCurve *> CZqPenCurveJoinTool::SelectedCurves(const RefList &selection)
{
    QList<const CZqCurve *> curves;
    for (const QOELEMENTINFO &info : selection) {
        const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        // An unusable element keeps its place as a null pointer. Dropping it would shift the
        // positions, and TakeLinks would then pick the wrong elements by index.
        curves.append(curve && curve->GetPtSize() > 0 ? curve : nullptr);
    }
    return curves;
}

void CZqPenCurveJoinTool::TakeLinks(const RefList &selection, const QList<JoinGeometry::ChainLink> &links,
                                    QList<CurveJoinEntry> &chain)
{
    chain.clear();
    for (const JoinGeometry::ChainLink &link : links)
        chain.append(CurveJoinEntry{selection.at(link.index), link.forward});
}

void CZqPenCurveJoinTool::FindChainStart(const RefList &selection, QList<CurveJoinEntry> &chain)
{
    TakeLinks(selection, JoinGeometry::ChainStart(SelectedCurves(selection)), chain);
}

void CZqPenCurveJoinTool::BuildChain(const RefList &selection, QList<CurveJoinEntry> &chain)
{
    TakeLinks(selection, JoinGeometry::BuildChain(SelectedCurves(selection)), chain);
}

void CZqPenCurveJoinTool::MergeChain()
{
    QList<CZqCurve> curves;
    QList<int> forward;
    for (const CurveJoinEntry &entry : m_chain) {
        const CZqCurve *curve = GetCurve(entry.info.id, entry.info.kind, entry.info.sub);
        if (!curve)
            continue;
        // Copied by value because the originals are deleted below. Both lists grow together, so
        // each direction stays with its curve.
        curves.append(*curve);
        forward.append(entry.forward);
    }
    const CZqCurve joined = JoinGeometry::JoinCurves(curves, forward);
    for (const CurveJoinEntry &entry : m_chain)
        m_pLayer->DaoDelete(entry.info.id, entry.info.kind);
    m_pLayer->AddCurve(joined);
    ClearChain();
    m_pLayer->OnClsState(0);
    CommitEdit();
    Refresh();
}

void CZqPenCurveJoinTool::ClearChain()
{
    m_chain.clear();
    m_selectionCopy.RemoveAll();
}
