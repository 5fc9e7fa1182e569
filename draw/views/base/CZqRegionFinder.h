// Finds the closed outlines that the plain curves of a drawing form where their ends meet and
// fills each outline holding a guide curve (cut state set) with parallel copies of the guide.
// It also releases inner lines from cut pieces, ties circles and parts to them and collects
// candidate lines for other tools. Never the current tool; draws nothing.
#pragma once

#include "CZqCurveCutTool.h"
#include "CZqToolObject.h"
#include "StruRegionChain.h"

#include <QList>

class CZqRegionFinder : public CZqToolObject
{
public:
    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *) override {}

    // The mode is not used.
    void FillGuidedRegions(int mode, double spacing);
    // The pass over the layer's curves that rebuilds the cut pieces, with the given spacing.
    void Rescan(double spacing);
    void BuildLoopsAndFill(double spacing);

    void DetachFromCutPiece(int unused, CQoGroup *group, CZqBase *element);
    void DetachInnerLinesInside(CQoGroup *group, const RefList &refs);
    // Each listed curve whose centre lies inside the piece's closed outline becomes an inner
    // line of the piece, keeping its colour.
    void AddInnerLinesToPiece(CQoGroup *group, const RefList &refs);
    // The curve becomes an inner line of the piece: the piece's mark, the inner-line bit, and an
    // entry with the colour in the piece's inner-line list.
    void AddInnerLine(CQoGroup *group, const QOELEMENTINFO &line, COLORREF colour);
    // The curve becomes an inner line of the piece, or an inner closed line when its ends meet:
    // the piece's mark, the line mode, and an entry in the matching list of the piece.
    void AssignInnerLine(CQoGroup *group, CZqCurve *curve);
    void AddCircleToCutPiece(CQoGroup *group, CZqBase *circle);
    void AddPartToCutPiece(CQoGroup *group, CZqBase *part);
    void CollectCandidateLines(RefList &list, int flag);

    // Grows a loop along an open chain running outside it between two of its nodes, when that
    // encloses more area; 1 when the loop changed.
    static int GrowLoopAlongChain(StruRegionChain &loop, StruRegionChain &chain);
    // The loops of the last run (copies of the layer's curves), for the checks.
    QList<StruRegionChain> LastLoops() const;

private:
    // The listed curves whose centre lies inside the piece's closed outline.
    QList<CZqCurve *> CurvesInsidePiece(CQoGroup *group, const RefList &refs);
    void MakeChains();
    void PruneOpenEnds();
    void JoinChains();
    void GrowLoops();
    void FillLoops(double spacing);
    // Releases the curve of the reference from the list: mark -1, the colour the list keeps.
    void ReleaseInnerLine(const QOELEMENTINFO &info, ZqList<StruInfoNColor> &list);
    void ReleaseInnerClosedLine(const QOELEMENTINFO &info, ZqList<QOELEMENTINFO> &list);

    CZqCurveCutTool m_CurveCut;
    QList<StruRegionChain> m_Chains;
};
