#include "PenShared.h"

#include <cmath>

void AppendElementInfos(ZqList<QOELEMENTINFO> &dest, const ZqList<QOELEMENTINFO> &src)
{
    for (const QOELEMENTINFO &info : src)
        dest.append(info);
}

void AppendCurveRecords(ZqList<BoundaryCurveRecord> &dest, const ZqList<BoundaryCurveRecord> &src)
{
    for (const BoundaryCurveRecord &record : src)
        dest.append(record);
}

bool IsNoPoint(const CZqPoint &point)
{
    return std::fabs(point.x) >= 1e20 || std::fabs(point.y) >= 1e20;
}
