// Near-point, pick and rectangle search over a drawing's elements through a grid of their
// extents. Curves enter segment by segment, so one long or wavy curve does not make every
// query scan all of it. An edited element is updated alone: its old entries leave, its new
// ones enter.
#pragma once

#include "CZqPoint.h"
#include "ZqRecords.h"
#include "ZqSpatialIndex.h"

#include <QList>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

class CZqBase;

class ZqNearSearch
{
public:
    // An element and its reference kind.
    struct Item
    {
        CZqBase *element = nullptr;
        int kind = 0;
    };

    // What a near-point search found: the point, the element, and for a curve the vertex
    // before the point (seg) and whether the point is a vertex.
    struct Hit
    {
        CZqPoint pt;
        CZqBase *element = nullptr;
        int kind = 0;
        int seg = -1;
        bool onVertex = false;
        double distance = 0.0;
    };

    // The drawing order of an item: smaller first.
    using Order = std::function<qint64(const Item &)>;
    using Entry = ZqSpatialIndex::Entry;

    void Rebuild(const QList<Item> &items);
    // Enters an element, or enters it again after it changed.
    void Update(const Item &item);
    void Remove(CZqBase *element);
    bool IsEmpty() const { return m_index.IsEmpty(); }

    // The nearest vertex within radius, or else the nearest point on an outline within radius;
    // ties go to the element first in order.
    bool NearestPoint(const CZqPoint &pt, double radius, Hit &hit, const Order &order) const;
    // The element nearest to pt among those whose own hit test holds within radius; ties go to
    // the element first in order.
    bool Pick(const CZqPoint &pt, double radius, Hit &hit, const Order &order) const;
    // Elements whose extent meets rect, in order.
    QList<Item> Candidates(const ZQRECT &rect, const Order &order) const;
    // Calls visit(entry) for each entry whose box meets rect.
    template <typename Fn> void VisitEntries(const QRectF &rect, Fn visit) const
    {
        m_index.Visit(rect, [&](int i) { visit(m_index.At(i)); });
    }
    // Every entry, for checks against a fresh build.
    QList<Entry> Entries() const;

private:
    // Segments per index entry of a curve: a few, so an edited curve leaves and enters few grid
    // cells while an entry's box stays small.
    static constexpr int kSegmentsPerEntry = 4;
    // A curve entry's vertices as floats, side by side: a near search reads them first and
    // goes to the curve's own points only for entries that may hold a vertex within reach.
    using VertexCopy = std::array<float, 2 * (kSegmentsPerEntry + 1)>;

    // The entries an item enters with: a curve's runs of segments, another element's extent.
    static void EntriesOf(const Item &item, std::vector<Entry> &out);
    // Whether the entries ids cover the same runs (or the same extent) as fresh.
    bool SameRuns(const std::vector<int> &ids, const std::vector<Entry> &fresh) const;
    void Insert(const std::vector<Entry> &fresh, std::vector<int> &ids);
    void CopyVertices(int id, const Entry &entry);

    // The entry numbers of each element.
    std::unordered_map<CZqBase *, std::vector<int>> m_entries;
    ZqSpatialIndex m_index;
    // By entry number; meaningful for curve entries only.
    std::vector<VertexCopy> m_vertexCopies;
};
