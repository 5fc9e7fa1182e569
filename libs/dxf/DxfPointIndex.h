// The POINTs of one block, looked up by exact x and y: on one layer number or on any.
#pragma once

#include <cstddef>
#include <unordered_set>

class CQoDXFRecordLists;

class DxfPointIndex
{
public:
    explicit DxfPointIndex(const CQoDXFRecordLists &records);

    bool Contains(int layer, double x, double y) const;
    bool ContainsOnAnyLayer(double x, double y) const;

private:
    struct Key
    {
        int layer;
        double x;
        double y;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key &key) const;
    };
    // Layer of the keys that stand for any layer.
    static constexpr int kAnyLayer = -1;

    std::unordered_set<Key, KeyHash> m_keys;
    std::unordered_set<Key, KeyHash> m_anyLayer;
};
