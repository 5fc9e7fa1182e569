// The free pen's cross point tool: box-select the curves to correct, click one or two
// reference curves and press the right button. Against one reference each boxed curve's end
// nearer its pick moves to its crossing with the reference (cut back where it crosses, extended
// where only its prolongation meets it); between two references each runs from the one to the
// other. One undo step.
#pragma once

#include "CZqToolObject.h"

#include "kernel/ZqRecords.h"

#include <QList>

class CZqCrossPointTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11126;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // Corrects the box-selected curves against the picked references; 1 when it ran.
    int Run();
    // Moves the target's end nearer its pick position to its crossing with the reference.
    void TrimExtendToCurve(CZqCurve &target, CZqCurve reference);
    // Makes the target run from its crossing with the first reference to that with the second.
    void FitBetweenCurves(CZqCurve &target, CZqCurve first, CZqCurve second);
    void Reset();

private:
    void Cross(const CZqCurve &target, const CZqCurve &reference);

    QList<PT_ON_CURVE_INFO> m_crossOnTarget;
    QList<PT_ON_CURVE_INFO> m_crossOnRef;
    QList<PT_ON_CURVE_INFO> m_extOnTarget;
    QList<PT_ON_CURVE_INFO> m_extOnRef;
};
