// Near-point, pick and rectangle search over a drawing's elements through a grid of their
// extents. Curves enter segment by segment, so one long or wavy curve does not make every
// query scan all of it. A second grid holds every point a near search takes as a vertex (the
// curves' points, the corners of small outlines), so a search that finds one within reach
// reads a few cells in a row instead of every run of segments near it. An edited element is
// updated alone in both: its old entries leave, its new ones enter.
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

    // Vertices of edited elements the vertex grid may leave out of step by default, and how
    // many of them (the longest waiting elements first) it takes in at once when more wait, so
    // a few edits share the slot moves instead of one edit paying for all.
    static constexpr int kStaleVertices = 4096;
    static constexpr int kSettledVerticesAtOnce = 512;
    // staleVertices: how many vertices of edited elements the vertex grid may leave out of
    // step (a search reads those elements' own points instead) before it takes them all in.
    explicit ZqNearSearch(int staleVertices = kStaleVertices) : m_staleLimit(staleVertices) {}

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
    // Calls visit(entry) once for each entry whose box meets rect and passes meets(box); see
    // ZqSpatialIndex::VisitWhere.
    template <typename Meets, typename Fn>
    void VisitEntriesWhere(const QRectF &rect, Meets meets, Fn visit) const
    {
        m_index.VisitWhere(rect, meets, [&](int i) { visit(m_index.At(i)); });
    }
    // Every entry, for checks against a fresh build.
    QList<Entry> Entries() const;
    // Every vertex entry (a point's box, its element, and its place in the curve or outline as
    // first and last), for the same checks.
    QList<Entry> VertexEntries() const;

private:
    // Segments per index entry of a curve: a few, so an edited curve leaves and enters few grid
    // cells while an entry's box stays small.
    static constexpr int kSegmentsPerEntry = 4;
    // A curve entry's vertices as floats, side by side: a near search reads them first and
    // goes to the curve's own points only for entries that may hold a vertex within reach.
    using VertexCopy = std::array<float, 2 * (kSegmentsPerEntry + 1)>;

    // Vertex entries a cell of the vertex grid holds on average: a snap's reach meets a few
    // cells.
    static constexpr double kVerticesPerCell = 16.0;

    // The entries an item enters with: a curve's runs of segments, another element's extent.
    static void EntriesOf(const Item &item, std::vector<Entry> &out);
    // The vertex entries of an item: each point of a curve; each corner of an outline of up to
    // four points of an element with an extent.
    static void VerticesOf(const Item &item, std::vector<Entry> &out);
    // Whether the entries ids of index cover the same runs (or the same extent) as fresh.
    static bool SameRuns(const ZqSpatialIndex &index, const std::vector<int> &ids,
                         const std::vector<Entry> &fresh);
    void Insert(const std::vector<Entry> &fresh, std::vector<int> &ids);
    void CopyVertices(int id, const Entry &entry);
    void UpdateVertices(const Item &item);
    // Takes the vertices of the longest waiting edited elements into the vertex grid, at least
    // atLeast of them or all.
    void SettleVertices(int atLeast);
    bool IsStale(const CZqBase *element) const;
    // Calls fn(point, k) for each of VerticesOf's points of item.
    template <typename Fn> static void ForEachVertex(const Item &item, Fn fn);
    // The nearest vertex within radius of pt through the vertex grid, as NearestPoint takes it.
    bool NearestVertex(const CZqPoint &pt, double radius, Hit &hit, const Order &order) const;

    // The entry numbers of each element.
    std::unordered_map<CZqBase *, std::vector<int>> m_entries;
    ZqSpatialIndex m_index;
    // The vertex entry numbers of each element, and their grid.
    std::unordered_map<CZqBase *, std::vector<int>> m_vertexEntries;
    ZqSpatialIndex m_vertices{kVerticesPerCell};
    // Elements edited since the vertex grid took them in: their vertex entries are left as they
    // were and passed over. An edit costs as many slot moves as
    // the element has vertices, scattered over the grid; while few are waiting, a search reads
    // their points faster than the moves would take.
    struct Stale
    {
        Item item;
        // Its vertices when it became stale, and the box of its vertices now (none when one is
        // not finite).
        int count = 0;
        QRectF box;
        bool bounded = false;
    };
    std::vector<Stale> m_stale;
    int m_staleCount = 0;
    int m_staleLimit = kStaleVertices;
    // By entry number; meaningful for curve entries only.
    std::vector<VertexCopy> m_vertexCopies;
};
