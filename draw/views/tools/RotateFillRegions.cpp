#include "RotateFillRegions.h"

#include "kernel/CZqLayer.h"

#include <cmath>

namespace {

void RotateIntegerPoint(int &x, int &y, const CZqPoint &centre, double degrees)
{
    CZqPoint pt(x, y, 0.0);
    pt.Rotate(centre, degrees);
    x = static_cast<int>(std::trunc(pt.x));
    y = static_cast<int>(std::trunc(pt.y));
}

} // namespace

bool AnchorFollowsOutline(const FillColorRegion &region)
{
    return region.brushMode != kFixedAnchorBrush;
}

void RotateFillRegions(CZqLayer *layer, const QList<int> &indexes, const CZqPoint &centre, double degrees)
{
    if (!layer)
        return;
    ZqList<FillColorRegion> &regions = layer->GetFillRegionApt();
    bool turned = false;
    for (int index : indexes) {
        if (index < 0 || index >= regions.GetSize())
            continue;
        FillColorRegion &region = regions[index];
        for (CurveRecord &record : region.outlineRecords)
            record.curve.Rotate(centre, degrees);
        region.textureRotation = static_cast<int>(std::trunc(degrees + region.textureRotation));
        if (AnchorFollowsOutline(region))
            RotateIntegerPoint(region.textureOffsetX, region.textureOffsetY, centre, degrees);
        if (region.fillKind == FillColorRegion::KindEffect) {
            RotateIntegerPoint(region.gradient[0], region.gradient[1], centre, degrees);
            RotateIntegerPoint(region.gradient[2], region.gradient[3], centre, degrees);
        }
        region.rendered.Reset();
        turned = true;
    }
    layer->SetRegionState(0);
    if (turned)
        layer->MarkRegionsChanged();
}
