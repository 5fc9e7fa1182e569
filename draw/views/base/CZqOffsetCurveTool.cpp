#include "CZqOffsetCurveTool.h"

#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqPointGeometry.h"

int CZqOffsetCurveTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    return 1;
}

std::pair<CZqCurve, CZqCurve> CZqOffsetCurveTool::ShiftBothSides(const CZqCurve &curve, double d)
{
    const CZqPoint start = GetCurBeginPt(&curve);
    const CZqPoint end = GetCurEndPt(&curve);
    CZqPoint first, second;
    GetPointsOnSlope(d, GetNormalSlope(GetK(start, end)), start, first, second);
    std::pair<CZqCurve, CZqCurve> shifted{curve, curve};
    shifted.first.TransferCoordinate(CZqPoint(first.x - start.x, first.y - start.y, 0.0));
    shifted.second.TransferCoordinate(CZqPoint(second.x - start.x, second.y - start.y, 0.0));
    return shifted;
}
