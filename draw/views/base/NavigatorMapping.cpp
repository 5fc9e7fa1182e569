/*
 * Builds a mapping with one scale for both axes, so the layer keeps its proportions.
 */
#include "NavigatorMapping.h"

#include <algorithm>
#include <cmath>

namespace {

// Cut toward zero, clamped to the int range.
int Trunc(double v)
{
    // Only NaN differs from itself; std::clamp would let it through to an undefined cast.
    if (!(v == v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

} // namespace

CViewMapping NavigatorMapping(QSize client, const CZqPoint &layerMin, const CZqPoint &layerMax)
{
    CViewMapping mapping;
    mapping.SetViewportExt(1, 1);
    mapping.SetWindowExt(1, 1);
    mapping.SetWindowOrg(0, 0);
    mapping.SetViewportOrg(0, 0);
    const int w = client.width() - 4, h = client.height() - 4;
    if (layerMin.IsInfPt() || layerMax.IsInfPt() || w < 1 || h < 1)
        return mapping;
    // With a 204 by 104 client, w is 200 and h 100; a 1000 by 300 layer gives max(5, 3) = 5 and a
    // window extent of 1000 by 500.
    const double s = std::max(std::fabs(layerMax.x - layerMin.x) / w, std::fabs(layerMax.y - layerMin.y) / h);
    const double cx = (layerMin.x + layerMax.x) * 0.5, cy = (layerMin.y + layerMax.y) * 0.5;
    int extX = RoundHalfUp(w * s), extY = RoundHalfUp(h * s);
    // A layer shrunk to one point gives extents of 0, replaced here by 1.
    if (extX < 1 || extY < 1)
        extX = extY = 1;
    mapping.SetViewportExt(w, h);
    mapping.SetWindowExt(extX, extY);
    mapping.SetWindowOrg(Trunc(cx - ((w + 2) * s + 1) * 0.5), Trunc(cy - ((h + 2) * s + 1) * 0.5));
    mapping.SetViewportOrg(0, 0);
    return mapping;
}
