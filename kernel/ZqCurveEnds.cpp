#include "ZqCurveEnds.h"

#include "CZqCurve.h"

CZqPoint GetCurBeginPt(const CZqCurve *curve)
{
    return curve ? curve->GetPoint(0) : CZqPoint();
}

CZqPoint GetCurEndPt(const CZqCurve *curve)
{
    return curve ? curve->GetPoint(curve->GetPtSize() - 1) : CZqPoint();
}
