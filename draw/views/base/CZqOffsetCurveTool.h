// The offset-curve helper: copies of a curve shifted as a whole to both sides.
#pragma once

#include "CZqToolObject.h"

#include <utility>

class CZqOffsetCurveTool : public CZqToolObject
{
public:
    int Attach(CQoBaseView *view) override;

    // Two copies of the curve, each translated by d at right angles to the chord from its start
    // to its end point: the first towards the positive side of the chord's normal slope, the
    // second the other way. The curve is not changed.
    static std::pair<CZqCurve, CZqCurve> ShiftBothSides(const CZqCurve &curve, double d);
};
