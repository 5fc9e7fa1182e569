// CZqLayer: fill regions that follow the curves of their outline.
#include "CZqLayer.h"

int CZqLayer::AdjustFillAreaAryCur(const QOELEMENTINFO &curve, int mode)
{
    const CZqCurve *source = GetCurveByInfo(curve.id, ZQ_KIND_CURVE, curve.sub);
    if (mode != 1 || !source)
        return 0;
    int changed = 0;
    for (FillColorRegion &region : m_regions) {
        bool taken = false;
        for (CurveRecord &record : region.outlineRecords) {
            if (record.sourceId != curve.id)
                continue;
            record.curve.m_ptArray = source->m_ptArray;
            record.curve.MarkChanged();
            taken = true;
        }
        if (!taken)
            continue;
        region.rendered.Reset();
        ++changed;
    }
    if (changed > 0)
        MarkRegionsChanged();
    return changed;
}
