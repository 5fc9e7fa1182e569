// The parallel lines: copies of the selected curve beside it, the first at the typed distance
// (or the press point's), each further one the spacing farther out. Without weld a right
// click hands the selection to the curve chain; with weld a left press computes the copies of
// the one drag-selected curve between the two clicked boundary curves and its release adds
// them, one undo step.
#pragma once

#include "CZqCrossPointTool.h"
#include "CZqCurveChainTool.h"
#include "CZqOffsetCurveTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include <QList>

class CZqParalTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = CZqCurveChainTool::kOpMode;
    // The input bar's mode that welds the copies to the boundaries.
    static constexpr int kWeld = 1;

    CZqParalTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *) override {}
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void Reset();
    const QList<CZqCurve> &Results() const { return m_Results; }
    int IsReady() const { return m_bReady; }

private:
    // The curve of a reference, null for any other element.
    const CZqCurve *CurveOf(const QOELEMENTINFO &info) const;

    CZqOffsetCurveTool m_OffsetTool;
    CZqCrossPointTool m_CrossPointTool;
    CZqCurveChainTool m_ChainTool;
    CZqCurve m_Boundary1;
    CZqCurve m_Boundary2;
    int m_bWeld = 0;
    int m_bReady = 0;
    double m_dFirstDistance = 0.0;
    double m_dSpacing = 0.0;
    QList<CZqCurve> m_Results;
    QList<CZqCurve> m_Sources;
};
