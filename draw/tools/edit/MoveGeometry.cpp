/*
 * Moves curves and fill regions by an offset and finds the fills that belong to a set of elements.
 * ShiftRegion goes through ShiftCurveWithCentre, which uses ShiftCurvePoints, so the curves it
 * shifts end up marked as changed. RegionRestsOn wants the source of every outline copy in the
 * set, while CollectRegionsOnElements is content with one. Both compare ids alone, without kind or
 * sub number.
 */
#include "MoveGeometry.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"

#include <cmath>

namespace {

void ShiftPoint(CZqPoint &pt, const CZqPoint &delta)
{
    pt.x += delta.x;
    pt.y += delta.y;
    pt.z += delta.z;
}

double Truncated(double value)
{
    return std::trunc(value);
}

} // namespace

CZqPoint QoDZC(const CZqPoint &anchor, const CZqPoint &pt, int flag)
{
    if (!flag)
        return pt;
    CZqPoint result = pt;
    // With the anchor at (0, 0), the point (5, 3) becomes (5, 0) and (3, 5) becomes (0, 5).
    if (std::fabs(pt.y - anchor.y) <= std::fabs(pt.x - anchor.x))
        result.y = anchor.y;
    else
        result.x = anchor.x;
    return result;
}

void ShiftCurvePoints(CZqCurve &curve, const CZqPoint &delta)
{
    for (CZqPoint &pt : curve.m_ptArray)
        ShiftPoint(pt, delta);
    // The vertices were written straight into m_ptArray, so the curve has to be told of the
    // change.
    curve.MarkChanged();
}

void ShiftCurveWithCentre(CZqCurve &curve, const CZqPoint &delta)
{
    // The centre is not part of m_ptArray; shifting the vertices alone would leave it at the old
    // place.
    if (curve.GetDaKongState() || curve.GetIsCircle())
        ShiftPoint(curve.m_measure.centre, delta);
    ShiftCurvePoints(curve, delta);
}

QSet<int> ElementIds(const ZqList<QOELEMENTINFO> &elements)
{
    QSet<int> ids;
    for (const QOELEMENTINFO &info : elements)
        ids.insert(info.id);
    return ids;
}

bool RegionRestsOn(const FillColorRegion &region, const QSet<int> &ids)
{
    // Without this test a region with no outline copies would pass the loop below and seem to rest
    // on any set.
    if (region.outlineRecords.isEmpty())
        return false;
    for (const CurveRecord &record : region.outlineRecords) {
        if (!ids.contains(record.sourceId))
            return false;
    }
    return true;
}

void ShiftRegion(FillColorRegion &region, const CZqPoint &delta)
{
    for (CurveRecord &record : region.outlineRecords)
        ShiftCurveWithCentre(record.curve, delta);
    if (region.fillKind != FillColorRegion::KindColour) {
        // Each call truncates, so a whole motion should come in one call: ten shifts of 0.7 from 0
        // stay at 0, while one shift of 7 gives 7.
        region.textureOffsetX = static_cast<int>(Truncated(region.textureOffsetX + delta.x));
        region.textureOffsetY = static_cast<int>(Truncated(region.textureOffsetY + delta.y));
    }
    const QRectF rect = region.textureRect;
    region.textureRect =
        QRectF(QPointF(Truncated(rect.left() + delta.x), Truncated(rect.top() + delta.y)),
               QPointF(Truncated(rect.right() + delta.x), Truncated(rect.bottom() + delta.y)));
    region.rendered.Reset();
}

CZqPoint RepeatOffset(const CZqPoint &total, int count)
{
    // A total of (10, -5, 2) with count 3 gives (30, -15, 2).
    return CZqPoint(total.x * count, total.y * count, total.z);
}

void CollectRegionsOnElements(const ZqList<QOELEMENTINFO> &elements, QSet<int> &regions, CZqLayer *layer)
{
    // Cleared before the null test, so that a null layer gives an empty set and not the indexes of
    // an earlier call.
    regions.clear();
    if (!layer)
        return;
    const QSet<int> ids = ElementIds(elements);
    const ZqList<FillColorRegion> &fills = layer->GetFillRegionApt();
    for (int i = 0; i < fills.GetSize(); ++i) {
        const FillColorRegion &region = fills.at(i);
        bool touches = false;
        if (!region.outlineRecords.isEmpty()) {
            for (const CurveRecord &record : region.outlineRecords)
                touches = touches || ids.contains(record.sourceId);
        } else {
            // The references are consulted only for a fill without outline copies; where there are
            // copies, their source ids alone decide.
            for (const QOELEMENTINFO &info : region.outlineInfo)
                touches = touches || ids.contains(info.id);
        }
        if (touches)
            regions.insert(i);
    }
}
