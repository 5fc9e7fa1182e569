/*
 * Collects a mapping and a layer's counts into one comparable value and keeps a single such value
 * alive between calls.
 */
#include "CViewFingerprint.h"

#include "kernel/CZqLayer.h"

CViewFingerprint CViewFingerprint::Of(const CViewMapping &mapping, CZqLayer *layer)
{
    CViewFingerprint f;
    f.mapping = mapping;
    f.layer = layer;
    // Without a layer the counts stay zero, so two such values are equal whenever their mappings
    // are.
    if (!layer)
        return f;
    f.changeCount = layer->GetChangeCount();
    f.parity = layer->GetParity();
    const int counts[6] = {layer->GetCurveApt().GetSize(),  layer->GetRectApt().GetSize(),
                           layer->GetCircleApt().GetSize(), layer->GetTextApt().GetSize(),
                           layer->GetPartApt().GetSize(),   layer->GetGroupApt().GetSize()};
    std::copy(std::begin(counts), std::end(counts), std::begin(f.arrayCounts));
    f.listSizes = layer->GetLInfoApt().GetSize() + layer->GetDragInfoApt().GetSize() +
                  layer->GetAidLInfoApt().GetSize() + layer->GetFillRegionApt().GetSize() +
                  layer->GetRInfoApt().GetSize();
    return f;
}

CViewFingerprint &LastViewFingerprint()
{
    // Built on the first call, then shared: what one caller assigns, the next one reads.
    static CViewFingerprint last;
    return last;
}
