// The curve chain helper of the parallel-line tools: the drag-selected curves ordered into a
// chain by their end points, each offset by the typed distance on the side of the clicked
// point, consecutive offsets joined at their crossings (or those of their prolongations), the
// results added to the drawing as one undo step. One selected curve can take several copies
// at a spacing. It has no view of its own: its holder attaches it and calls OffsetSelection.
#pragma once

#include "CZqCrossPointTool.h"
#include "CZqOffsetCurveTool.h"
#include "CZqToolObject.h"

#include <QList>

class CZqCurveChainTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11115;

    // A chain member: its curve's reference and through which end it meets its neighbours (the
    // first entry: 1 when its begin point meets the second curve; later ones: 1 when their
    // begin point meets the previous curve).
    struct CurveChainEntry
    {
        int id = -1;
        int kind = -1;
        int sub = -1;
        int flag = 0;
    };

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *) override {}
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void OffsetSelection(unsigned flags, CZqPoint point);
    void Reset();

    void FindChainStart();
    void BuildChain();
    void BuildOffsetPairs(double distance);
    CZqCurvePair MakeOffsetPair(CZqCurve &curve, double distance);
    void PickOffsetSides(const CZqPoint &point);
    void JoinOffsetCurves();
    static double PointToCurveDistance(const CZqPoint &point, const CZqCurve &curve);

    // For holders that chain and offset curves of their own choosing (the stitch-line type tool).
    void SetElements(const RefList &elements) { m_Elements = elements; }
    const QList<CZqCurvePair> &Pairs() const { return m_Pairs; }
    const QList<CurveChainEntry> &Chain() const { return m_Chain; }
    const QList<CZqCurve> &Results() const { return m_Results; }
    int IsClosed() const { return m_bClosed; }

private:
    // Stops the operation: the lists emptied, the selection cleared, the view refreshed.
    void Stop();
    const CZqCurve *ChainCurve(int k) const;
    // Whether the joint of entry k with the next one lies at k's begin point.
    bool LeavesAtBegin(int k) const;
    void JoinPair(CZqCurve &a, bool aAtBegin, CZqCurve &b, bool bAtBegin);

    CZqOffsetCurveTool m_OffsetTool;
    CZqCrossPointTool m_CrossPointTool;
    RefList m_Elements;
    QList<CurveChainEntry> m_Chain;
    QList<CZqCurvePair> m_Pairs;
    QList<CZqCurve> m_Results;
    int m_bClosed = 0;
};
