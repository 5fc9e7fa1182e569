// Fills a closed area with parallel copies of a guide curve: the guide and copies shifted step
// by step to both sides are cut at the area's boundary curves; the pieces inside are stored as
// fill lines and the guide goes.
#pragma once

#include "CZqOffsetCurveTool.h"
#include "CZqToolObject.h"

#include <QList>

class CZqCurveCutTool : public CZqToolObject
{
public:
    int Attach(CQoBaseView *view) override;

    // guide is the layer's own curve; boundary the curves closing the area. No undo snapshot,
    // no refresh.
    void FillAreaWithCopies(CZqCurve &guide, QList<CZqCurve> &boundary, double spacing);

    // The largest shift step tried: past (boundary diagonal + guide diagonal) / spacing + 2 no
    // copy can reach the area.
    static int MaxShiftSteps(const QList<CZqCurve> &boundary, const CZqCurve &guide, double spacing);

private:
    void PrepareBoundaries(const QList<CZqCurve> &boundary);
    int CutInArea(const CZqCurve &curve, int cutState);
    void DropOutsidePieces();
    void DropTrailingBoundaryCopies();
    void StorePieces();

    CZqOffsetCurveTool m_Shifter;
    QList<CZqCurve> m_Plain;
    QList<CZqCurve> m_WithInsertPts;
    QList<CZqCurve> m_Pieces;
};
