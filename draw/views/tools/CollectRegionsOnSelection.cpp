#include "CollectRegionsOnSelection.h"

#include "kernel/CZqLayer.h"

#include <QSet>
#include <algorithm>

void CollectRegionsOnSelection(CZqLayer *layer, QList<int> &indexes, const ZqList<QOELEMENTINFO> &elements)
{
    indexes.clear();
    if (!layer)
        return;
    QSet<int> ids;
    for (const QOELEMENTINFO &info : elements)
        ids.insert(info.id);
    const ZqList<FillColorRegion> &regions = layer->GetFillRegionApt();
    for (int i = 0; i < regions.GetSize(); ++i) {
        const FillColorRegion &region = regions.at(i);
        bool onSelection = false;
        if (!region.outlineRecords.isEmpty())
            onSelection =
                std::all_of(region.outlineRecords.begin(), region.outlineRecords.end(),
                            [&ids](const CurveRecord &record) { return ids.contains(record.sourceId); });
        else if (!region.outlineInfo.isEmpty())
            onSelection = ids.contains(region.outlineInfo.first().id);
        if (onSelection)
            indexes.append(i);
    }
}
