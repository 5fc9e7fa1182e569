// The cross arrange: curve A and curve B are taken (a click and a right click each), a click on
// A gives the base point, and rings are laid on the zigzag between the two curves at the
// distance from the base point to B; the dialog changes the step, the ring radius and whether
// the zigzag line and a part go in. With quick-input option B or C a right click rings every
// crossing of the box-selected curves with the clicked ones. Each is one undo step.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include <QList>

class CZqCrossPtPaiLieTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11191;
    static constexpr double kDefaultRadius = 5.0;

    CZqCrossPtPaiLieTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // The dialog's calls.
    void Arrange(const CZqPoint &base, double step);
    const CZqPoint &GetBasePoint() const { return m_basePoint; }
    double GetStep() const { return m_dStep; }
    int GetPointCount() const { return m_points.size(); }
    void SetZigzag(int on) { m_bZigzag = on; }
    void SetAsPart(int on) { m_bAsPart = on; }
    int LengthUnit() const { return m_nUnit; }

    void Reset();
    int Step() const { return m_nStep; }
    double Radius() const { return m_dRadius; }
    const QList<CZqPoint> &Points() const { return m_points; }
    const CZqCurve &CurveA() const { return m_curveA; }
    const CZqCurve &CurveB() const { return m_curveB; }

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void RingCrossings();
    void AddRings();

    int m_nStep = 0;
    int m_nTakenCount = 0;
    CZqCurve m_curveA{2, 0, 1.0, 0};
    CZqCurve m_curveB{2, 0, 1.0, 0};
    CZqCurve m_zigzag{1, 0, 1.0, 0};
    CZqPoint m_basePoint;
    QList<CZqPoint> m_points;
    double m_dStep = 0.0;
    double m_dRadius = kDefaultRadius;
    int m_bZigzag = 0;
    int m_nQuickInput = 0;
    int m_bAsPart = 0;
    int m_nUnit = 0;
};
