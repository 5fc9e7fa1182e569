#include "DxfPointIndex.h"

#include "AfxConvert.h"
#include "CQoDXFRecordLists.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// -0.0 and 0.0 compare equal, so they must hash alike.
double Normal(double value)
{
    return value + 0.0;
}

uint64_t Mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

// A power of two above four thirds of the count, so every probe run ends at a free slot soon.
size_t TableSize(int count)
{
    return std::bit_ceil(size_t(count) + size_t(count) / 3 + 1);
}

} // namespace

DxfPointIndex::DxfPointIndex(const CQoDXFRecordLists &records)
{
    const int count = records.GetPointCount();
    m_places.resize(TableSize(count));
    for (int i = 0; i < count; ++i) {
        const CQoDXFPoint point = records.GetPoint(i);
        if (!std::isnan(point.x) && !std::isnan(point.y))
            Insert(AfxAtoI(point.GetLayer()), Normal(point.x), Normal(point.y));
    }
}

bool DxfPointIndex::Contains(int layer, double x, double y) const
{
    if (std::isnan(x) || std::isnan(y))
        return false;
    const Place &place = m_places[SlotOf(Normal(x), Normal(y))];
    if (!place.used)
        return false;
    if (place.layer == layer)
        return true;
    for (int i = place.more; i != kNone; i = m_moreLayers[i].next)
        if (m_moreLayers[i].layer == layer)
            return true;
    return false;
}

bool DxfPointIndex::ContainsOnAnyLayer(double x, double y) const
{
    return !std::isnan(x) && !std::isnan(y) && m_places[SlotOf(Normal(x), Normal(y))].used;
}

size_t DxfPointIndex::SlotOf(double x, double y) const
{
    const size_t mask = m_places.size() - 1;
    for (size_t i = Mix(std::bit_cast<uint64_t>(x) ^ Mix(std::bit_cast<uint64_t>(y))) & mask;;
         i = (i + 1) & mask) {
        const Place &place = m_places[i];
        if (!place.used || (place.x == x && place.y == y))
            return i;
    }
}

void DxfPointIndex::Insert(int layer, double x, double y)
{
    Place &place = m_places[SlotOf(x, y)];
    if (!place.used) {
        place = Place{x, y, layer, kNone, true};
        return;
    }
    if (place.layer == layer)
        return;
    for (int i = place.more; i != kNone; i = m_moreLayers[i].next)
        if (m_moreLayers[i].layer == layer)
            return;
    m_moreLayers.push_back({layer, place.more});
    place.more = int(m_moreLayers.size()) - 1;
}
