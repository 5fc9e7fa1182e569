// The free pen's curve join: the plus key (keypad plus or "=") joins the box-selected curves
// that meet end to end into one new curve, the sources deleted, as one undo step.
#pragma once

#include "CZqToolObject.h"
#include "JoinGeometry.h"
#include "ToolMessage.h"

#include <QList>

class CZqPenCurveJoinTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // A curve of the chain and whether its points enter in their own order (1) or reversed.
    struct CurveJoinEntry
    {
        QOELEMENTINFO info;
        int forward = 1;
    };

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return 11111; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleLButtonDown(unsigned, CZqPoint) override {}
    void HandleLButtonUp(unsigned, CZqPoint) override {}
    void HandleMouseMove(unsigned, CZqPoint) override {}
    void HandleRButtonDown(unsigned flags, CZqPoint point) override
    {
        CZqToolObject::OnRButtonDown(flags, point);
    }

    void FindChainStart(const RefList &selection, QList<CurveJoinEntry> &chain);
    void BuildChain(const RefList &selection, QList<CurveJoinEntry> &chain);
    void MergeChain();
    void ClearChain();

private:
    // The selected curves, null for an entry that is not a curve of the layer.
    QList<const CZqCurve *> SelectedCurves(const RefList &selection);
    void TakeLinks(const RefList &selection, const QList<JoinGeometry::ChainLink> &links,
                   QList<CurveJoinEntry> &chain);

    QList<CurveJoinEntry> m_chain;
    RefList m_selectionCopy;
};
