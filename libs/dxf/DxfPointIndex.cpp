#include "DxfPointIndex.h"

#include "AfxConvert.h"
#include "CQoDXFRecordLists.h"

#include <cmath>
#include <functional>

namespace {

// -0.0 and 0.0 compare equal, so they must hash alike.
double Normal(double value)
{
    return value + 0.0;
}

} // namespace

DxfPointIndex::DxfPointIndex(const CQoDXFRecordLists &records)
{
    for (int i = 0; i < records.GetPointCount(); ++i) {
        const CQoDXFPoint point = records.GetPoint(i);
        if (std::isnan(point.x) || std::isnan(point.y))
            continue;
        m_keys.insert({AfxAtoI(point.GetLayer()), Normal(point.x), Normal(point.y)});
        m_anyLayer.insert({kAnyLayer, Normal(point.x), Normal(point.y)});
    }
}

bool DxfPointIndex::Contains(int layer, double x, double y) const
{
    return m_keys.contains({layer, Normal(x), Normal(y)});
}

bool DxfPointIndex::ContainsOnAnyLayer(double x, double y) const
{
    return m_anyLayer.contains({kAnyLayer, Normal(x), Normal(y)});
}

size_t DxfPointIndex::KeyHash::operator()(const Key &key) const
{
    const size_t h = std::hash<double>()(key.x) * 31 + std::hash<double>()(key.y);
    return h * 31 + std::hash<int>()(key.layer);
}
