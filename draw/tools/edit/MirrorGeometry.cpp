/*
 * Mirrors curves and fill regions across the line through two points. MirrorRegion turns the
 * texture angle, mirrors the outline copies and moves the texture anchor as far as the outline's
 * minimum moved, so that minimum has to be taken both before and after the curves are mirrored.
 */
#include "MirrorGeometry.h"

#include "draw/views/tools/RotateFillRegions.h"

#include "CZqToolObject.h"

#include <cmath>

void MirrorCurveWithCentre(const CZqPoint &a, const CZqPoint &b, CZqCurve &curve)
{
    CZqToolObject::MirrorCurve(a, b, curve);
    if (curve.GetDaKongState())
        CZqToolObject::MirrorPoint(a, b, curve.m_measure.centre);
}

double MirrorLineDegrees(const CZqPoint &a, const CZqPoint &b)
{
    // One unit below a, this sets the zero direction: a line running straight down gives 0
    // degrees.
    const CZqPoint down(a.x, a.y - 1.0, 0.0);
    return (CZqToolObject::GetDirectionAngle(a, b) - CZqToolObject::GetDirectionAngle(a, down)) *
           57.295780490442965;
}

CZqPoint RegionBoundaryMinimum(FillColorRegion &region)
{
    // Starting from the no-point value lets a real coordinate replace it. The least x and the
    // least y may come from different curves, so the result need not lie on the outline.
    CZqPoint least(ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0);
    for (CurveRecord &record : region.outlineRecords) {
        const CZqPoint pt = record.curve.GetMinPt();
        if (pt.x < least.x + 1e-6)
            least.x = pt.x;
        if (pt.y < least.y + 1e-6)
            least.y = pt.y;
    }
    return least;
}

void MirrorRegion(FillColorRegion &region, const CZqPoint &a, const CZqPoint &b)
{
    // With a line at 30.4 degrees and an old angle of 10, the sum is 70.8 and 70 is stored.
    region.textureRotation =
        static_cast<int>(std::trunc(2.0 * MirrorLineDegrees(a, b) + region.textureRotation));
    const CZqPoint before = RegionBoundaryMinimum(region);
    for (CurveRecord &record : region.outlineRecords)
        MirrorCurveWithCentre(a, b, record.curve);
    const CZqPoint after = RegionBoundaryMinimum(region);
    if (AnchorFollowsOutline(region)) {
        region.textureOffsetX = static_cast<int>(std::trunc(after.x - before.x + region.textureOffsetX));
        region.textureOffsetY = static_cast<int>(std::trunc(after.y - before.y + region.textureOffsetY));
    }
    region.rendered.Reset();
}
