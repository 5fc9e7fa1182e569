// The free pen's corner rounding: with exactly two curves selected, Shift makes it current and
// a left drag at their corner places one arm point on each curve; the release trims both
// curves there and adds the transition between them, one undo step. The proportional form
// (default) is an arc-like transition whose size field 3 of the input bar can fix; Ctrl
// switches the gesture to the free form, a quadratic Bezier through the corner.
#pragma once

#include "CZqToolObject.h"
#include "CornerGeometry.h"

#include "kernel/CZqCurve.h"
#include "kernel/ZqRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

class CZqPenCornerRoundTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11091;

    CZqPenCornerRoundTool() { ResetState(); }

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    bool IsProportional() const { return proportional != 0; }
    // The two length labels the preview shows: |P - A1| and |P - A2| in the proportional form,
    // what each curve loses beyond its nearer end in the free form; none without arms.
    QStringList LabelTexts() const;
    // The transition the release would store (empty when there is none).
    const CZqCurve &Transition() const { return proportional ? arcCurve : bezierCurve; }

private:
    void ResetState();
    void DragStep(const CZqPoint &mouse);
    // The selected curves' working copies: taken at the first drag step, with extra points on
    // a curve of more than two, so the layer changes only when the release applies.
    bool TakeWorkCurves();
    void TrimAndAdd();
    QOELEMENTINFO SelectedRef(int i) const;

    QList<PT_ON_CURVE_INFO> crossings1;
    QList<PT_ON_CURVE_INFO> crossings2;
    int dragged = 0;
    double endDistance1 = 0.0;
    double endDistance2 = 0.0;
    CZqCurve bezierCurve{2, 0, 1.0, 0};
    int twoCurves = 0;
    int proportional = 1;
    CZqPoint arm1;
    CZqPoint arm2;
    CZqPoint apex;
    CZqPoint corner;
    QString labelText;
    CZqCurve arcCurve{2, 0, 1.0, 0};
    CZqCurve work1{2, 0, 1.0, 0};
    CZqCurve work2{2, 0, 1.0, 0};
};
