/*
 * Finds the element two clicks have in common, then divides a curve and spans the divisions with
 * arcs. PickDivided queries the layer once for each click and intersects the two results by
 * element id. The dividers from CurveDividers can be passed to DividerBridges, which works on
 * neighbouring pairs and so needs them in order along the curve.
 */
#include "DivideGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"

#include <algorithm>

namespace DivideGeometry {

namespace {

CZqPoint NearPoint(const NearPartInfo &info)
{
    return CZqPoint(info.x, info.y, 0.0);
}

} // namespace

DividePick PickDivided(CZqLayer &layer, const CZqPoint &a, const CZqPoint &m, double tolerance, int candidate)
{
    DividePick pick;
    if (layer.OnIsPartNearPt(a, tolerance, 0, 0) == 0)
        return pick;
    // Kept before the second query, since both queries report through the same GetNearPartInfos.
    const QList<NearPartInfo> nearA = layer.GetNearPartInfos();
    if (layer.OnIsPartNearPt(m, tolerance, 0, 0) == 0)
        return pick;
    const QList<NearPartInfo> nearM = layer.GetNearPartInfos();
    // A provisional pick, replaced below if an element is near both points. Its hit is m itself,
    // not the element's nearest point.
    if (nearM.size() == 1) {
        pick.ref = GetInfoBy3Val(nearM[0].id, nearM[0].kind, nearM[0].sub);
        pick.hit = CZqPoint(m.x, m.y, 0.0);
    }
    QList<NearPartInfo> common;
    // Only ids are compared, so kind, sub and position come from the entry found near m.
    for (const NearPartInfo &info : nearM)
        for (const NearPartInfo &other : nearA)
            if (info.id == other.id)
                common << info;
    if (common.isEmpty())
        return pick;
    {
        // The stable sort keeps equally distant entries in query order, so a candidate number
        // keeps its meaning between calls with the same query results.
        std::stable_sort(common.begin(), common.end(), [&m](const NearPartInfo &x, const NearPartInfo &y) {
            return Distance(NearPoint(x), m) < Distance(NearPoint(y), m);
        });
        // The index wraps: with 3 entries, candidate 4 chooses entry 1, and a negative one chooses
        // entry 0. The empty return above keeps the divisor from being zero.
        const NearPartInfo &chosen = common[std::max(0, candidate) % common.size()];
        pick.ref = GetInfoBy3Val(chosen.id, chosen.kind, chosen.sub);
        pick.hit = NearPoint(chosen);
    }
    return pick;
}

QList<CZqPoint> CurveDividers(const CZqCurve &curve, int parts, const CZqPoint &a, const CZqPoint &m)
{
    QList<PT_ON_CURVE_INFO> records;
    GetCurveDividerPoint(&curve, parts, records, a, m, -1.0);
    QList<CZqPoint> points;
    for (const PT_ON_CURVE_INFO &record : records)
        points << CZqPoint(record.pt.x, record.pt.y, 0.0);
    return points;
}

QList<ConstructGeometry::BridgeArc> DividerBridges(const QList<CZqPoint> &dividers, double heightShare)
{
    QList<ConstructGeometry::BridgeArc> bridges;
    // Five dividers give at most four bridges; an empty list or a single divider gives none.
    for (int i = 0; i + 1 < dividers.size(); ++i)
        if (const auto bridge = ConstructGeometry::CurveBridge(dividers[i], dividers[i + 1], heightShare))
            bridges << *bridge;
    return bridges;
}

} // namespace DivideGeometry
