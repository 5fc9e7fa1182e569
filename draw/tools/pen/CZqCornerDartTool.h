// The corner dart tool: a dart built into a seam at the dart point. The seam is split there,
// its parts turned about their far ends (or those of the adjoining curves) so that the dart
// opens by its width, the legs drawn to the apex at its length and, on request, the fold lines
// of the closed dart. Its pane rebuilds it on every change; the result is an overlay of work
// curves, the drawing is not changed. The construction tool holds one.
#pragma once

#include "CZqCurveBreakTool.h"
#include "CZqToolObject.h"

class CZqCornerDartTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11138;

    CZqCornerDartTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // Rebuilds every result curve from the inputs and refreshes the view; builds nothing (the
    // results empty) when the inputs make no dart.
    void BuildDart();
    void Reset();

    double m_Length = 0.0;
    double m_Width = 0.0;
    int m_Mode = 0;
    CZqPoint m_Apex;
    CZqPoint m_DartPoint;
    CZqCurveBreakTool m_CurveBreakTool;
    CZqCurve m_Seam{2, 0, 1, 0};
    CZqCurve m_CentreLine{2, 0, 1, 0};
    CZqCurve m_SeamBefore{2, 0, 1, 0};
    CZqCurve m_SeamAfter{2, 0, 1, 0};
    CZqCurve m_Leg1{2, 0, 1, 0};
    CZqCurve m_Leg2{2, 0, 1, 0};
    int m_bFoldLine = 0;
    int m_bFoldDirection = 0;
    CZqCurve m_FoldCurves[3] = {CZqCurve(2, 0, 1, 0), CZqCurve(2, 0, 1, 0), CZqCurve(2, 0, 1, 0)};
    CZqCurve m_AdjoinA{2, 0, 1, 0};
    CZqCurve m_AdjoinB{2, 0, 1, 0};
    CZqCurve m_AdjoinAMoved{2, 0, 1, 0};
    CZqCurve m_AdjoinBMoved{2, 0, 1, 0};
    CZqCurve m_AdjoinC{2, 0, 1, 0};
    CZqCurve m_AdjoinCMoved{2, 0, 1, 0};
    int m_bHorizontal = 0;

private:
    void ClearResults();
    // The turning pivots: the seam's ends, in mode 1 the far ends of the adjoining curves.
    void FindPivots(CZqPoint &b, CZqPoint &c) const;
    void TurnAdjoiningCurves(const CZqPoint &b, const CZqPoint &c, double theta1, double theta2);
    void BuildFoldLines();
};
