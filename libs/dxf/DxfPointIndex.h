// The POINTs of one block, looked up by exact x and y: on one layer number or on any. One flat
// open-addressing table of places (linear probing, at most three quarters full), built once per
// block, so a lookup touches a slot or two whatever the number of points; the further layers of
// a place with POINTs on several layers are chained in a side list.
#pragma once

#include <cstddef>
#include <vector>

class CQoDXFRecordLists;

class DxfPointIndex
{
public:
    explicit DxfPointIndex(const CQoDXFRecordLists &records);

    bool Contains(int layer, double x, double y) const;
    bool ContainsOnAnyLayer(double x, double y) const;

private:
    static constexpr int kNone = -1;
    struct Place
    {
        double x = 0.0;
        double y = 0.0;
        int layer = 0;
        // The first further layer in m_moreLayers, or kNone; also kNone in a free slot.
        int more = kNone;
        bool used = false;
    };
    struct FurtherLayer
    {
        int layer;
        int next;
    };

    // The slot of the place, or the free slot where it would go.
    size_t SlotOf(double x, double y) const;
    void Insert(int layer, double x, double y);

    std::vector<Place> m_places;
    std::vector<FurtherLayer> m_moreLayers;
};
