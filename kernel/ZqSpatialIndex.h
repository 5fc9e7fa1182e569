// A uniform grid over boxes: each entry is a box with a caller's payload (an element and a
// vertex range). Entries are added and removed one by one; the grid is laid out again only when
// the number of entries has grown or shrunk a lot since the last layout. Queries return the
// entries whose box meets a rectangle, each once. A moved entry leaves the grid alone at first:
// its slots stay where they were and are passed over, and queries test its box directly, until
// so many entries are waiting that the longest waiting are put in their cells (or the next
// layout takes them), so a pick right after an edit mostly pays for a few box tests instead of
// slot moves.
#pragma once

#include "ZqTypes.h"

#include <QList>
#include <QRectF>
#include <algorithm>
#include <limits>
#include <memory>
#include <memory_resource>
#include <vector>

class CZqBase;

// Asks for the memory line at p ahead of its use (a hint; nothing where the compiler has none).
inline void PrefetchForRead(const void *p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

class ZqSpatialIndex
{
public:
    // A cell's hold on an entry: the entry's box in floats rounded outwards, and its number. A
    // query reads a cell's boxes in a row and looks at an entry itself only when its box may meet.
    struct Slot
    {
        float left, top, right, bottom;
        int id;
    };

    // entriesPerCell: how many entries a cell holds on average at layout (boxes permitting):
    // 1 suits boxes of a typical size, more suits points searched for within a radius larger
    // than their spacing.
    explicit ZqSpatialIndex(double entriesPerCell = 1.0) : m_entriesPerCell(entriesPerCell) {}

    struct Entry
    {
        QRectF box;
        CZqBase *element = nullptr;
        // The element's reference kind.
        int kind = 0;
        // Vertex range [first, last] of a curve entry; -1 for a whole element.
        int first = -1;
        int last = -1;
        // Where the entry sits in its first cells, so it leaves them (or is rewritten there)
        // without a search.
        static constexpr int kKeptPlaces = 8;
        int place[kKeptPlaces] = {-1, -1, -1, -1, -1, -1, -1, -1};
    };

    void Clear();
    // Adds an entry; returns its number, kept until it is removed.
    int Add(const Entry &entry);
    void Remove(int id);
    // Moved entries waiting outside the grid at most, and how many of them, the longest waiting
    // first, are put in their cells when more wait: a few edits pay for that share each, so
    // no single edit pays for all.
    static constexpr size_t kLooseLimit = 1024;
    static constexpr size_t kSettledAtOnce = 256;

    // Gives entries ids[k] the boxes of moved[k], their other fields kept. The entries wait
    // outside the grid (see above); an entry put back in its cells has its slots rewritten
    // where they are when its box stays in the same cells, else it leaves its cells and enters
    // the new ones.
    void Move(const std::vector<int> &ids, const std::vector<Entry> &moved);
    // Puts the count longest waiting moved entries in their cells.
    void Settle(size_t count = std::numeric_limits<size_t>::max());
    size_t LooseCount() const { return m_loose.size(); }
    // Lays the grid out over the entries when their number changed much since the last time.
    void LayoutIfNeeded();
    bool IsEmpty() const { return m_live == 0; }
    int GetSize() const { return m_live; }
    const Entry &At(int id) const { return m_entries[static_cast<size_t>(id)]; }

    // Numbers of the entries whose box meets rect (borders count), in ascending order.
    QList<int> Query(const QRectF &rect) const;
    // Calls visit(number) for each entry whose box meets rect, in no particular order.
    template <typename Fn> void Visit(const QRectF &rect, Fn visit) const;
    // Calls visit(number) once for each entry whose box may meet rect and pass meets(box), for a
    // query of many small boxes under rect that meets tells apart: a cell under rect whose own
    // box fails meets is passed over, each other cell's slots are read once. An entry is taken
    // by its slot's box, which is its own rounded outwards.
    template <typename Meets, typename Fn> void VisitWhere(const QRectF &rect, Meets meets, Fn visit) const;
    // Calls visit(slot) for each slot of the cells under rect whose float box meets rect, in no
    // particular order and without reading the entries: an entry in several cells is met once
    // a cell, and one whose float box meets rect may miss it by the rounding.
    template <typename Fn> void VisitSlots(const QRectF &rect, Fn visit) const;

private:
    // Queries of up to this many cells ask for their slots ahead, a memory line at a time.
    static constexpr int kPrefetchedCells = 16;
    static constexpr size_t kLineBytes = 64;

    static Slot SlotOf(const QRectF &box, int id);
    void Layout();
    bool Misses(const QRectF &rect) const;
    // Starts a query: a fresh stamp for the entries seen.
    unsigned NextStamp() const;
    // Cells along an extent: 1 up to the most a side may have, also for a non-finite extent.
    int CellCount(double extent) const;
    void CellRange(const QRectF &r, int &x0, int &y0, int &x1, int &y1) const;
    // Calls fn(cell, n) for the cells under box; n counts them from 0.
    template <typename Fn> void ForCells(const QRectF &box, Fn fn) const;
    void Place(int id);
    // Takes entry id's slots out of its cells.
    void Unplace(int id);
    // Position of entry id's slot in cell, its n-th cell: the kept one, or else found by a search
    // (the cell's size when it holds none).
    size_t SlotIndex(int id, size_t cell, int n) const;
    // Records that entry id now sits at position at of cell.
    void Moved(int id, size_t cell, int at);
    // Moves entry id's slots from the cells of its box to those of box, which it then takes.
    void Replace(int id, const QRectF &box);
    // The box entry id's slots were put in the cells with.
    const QRectF &PlacedBox(int id) const;
    // Whether a slot belongs to an entry waiting outside the grid.
    bool IsLoose(int id) const { return !m_loose.empty() && m_alive[size_t(id)] == kLoose; }

    // m_alive's values.
    static constexpr char kFree = 0;
    static constexpr char kPlaced = 1;
    static constexpr char kLoose = 2;
    struct Loose
    {
        int id;
        // The box its slots were put in the cells with.
        QRectF placed;
    };

    double m_entriesPerCell = 1.0;
    std::vector<Entry> m_entries;
    // kPlaced for an entry in use, kLoose for one waiting outside the grid, kFree for a freed
    // number waiting in m_free.
    std::vector<char> m_alive;
    std::vector<Loose> m_loose;
    std::vector<int> m_free;
    int m_live = 0;
    // Entries when the grid was last laid out.
    int m_laidOut = 0;
    // Every entry's box lies within; the grid may have grown past the cells laid out.
    QRectF m_bounds;
    // The corner of cell (0, 0), fixed at layout so an entry stays in the cells it was put in.
    QPointF m_origin;
    double m_cell = 1.0;
    double m_perCell = 1.0;
    int m_cols = 0;
    int m_rows = 0;
    // The cells' slots, laid out cell after cell, row after row, in one run of memory, so a
    // query's neighbouring cells lie side by side; a cell that outgrows its room on an edit
    // moves to the end of the run. The memory is given back at the next layout.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> m_slotMemory;
    std::vector<std::pmr::vector<Slot>> m_cells;
    mutable std::vector<unsigned> m_stamp;
    mutable unsigned m_query = 0;
};

template <typename Fn> void ZqSpatialIndex::ForCells(const QRectF &box, Fn fn) const
{
    int x0, y0, x1, y1;
    CellRange(box, x0, y0, x1, y1);
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            fn(size_t(y) * size_t(m_cols) + size_t(x), n++);
}

template <typename Fn> void ZqSpatialIndex::VisitSlots(const QRectF &rect, Fn visit) const
{
    if (Misses(rect))
        return;
    // The cells' slots lie in rows apart in memory: for a query of a few cells, all of them are
    // asked for before the first is read, so their reads overlap.
    int x0, y0, x1, y1;
    CellRange(rect, x0, y0, x1, y1);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) <= kPrefetchedCells) {
        ForCells(rect, [&](size_t c, int) { PrefetchForRead(&m_cells[c]); });
        ForCells(rect, [&](size_t c, int) {
            const char *data = reinterpret_cast<const char *>(m_cells[c].data());
            for (size_t at = 0; at < m_cells[c].size() * sizeof(Slot); at += kLineBytes)
                PrefetchForRead(data + at);
        });
    }
    ForCells(rect, [&](size_t c, int) {
        for (const Slot &s : m_cells[c]) {
            if (!(s.left > rect.right() || s.right < rect.left() || s.top > rect.bottom() ||
                  s.bottom < rect.top()) &&
                !IsLoose(s.id))
                visit(s);
        }
    });
    for (const Loose &l : m_loose) {
        const Slot s = SlotOf(m_entries[size_t(l.id)].box, l.id);
        if (!(s.left > rect.right() || s.right < rect.left() || s.top > rect.bottom() ||
              s.bottom < rect.top()))
            visit(s);
    }
}

template <typename Fn> void ZqSpatialIndex::Visit(const QRectF &rect, Fn visit) const
{
    if (Misses(rect))
        return;
    // The cells' boxes are read in a row; the entries they pick lie scattered in memory, so all
    // of them are asked for before the first is looked at, and their reads overlap.
    std::vector<int> picked;
    picked.reserve(256);
    ForCells(rect, [&](size_t c, int) {
        for (const Slot &s : m_cells[c]) {
            if (s.left > rect.right() || s.right < rect.left() || s.top > rect.bottom() ||
                s.bottom < rect.top() || IsLoose(s.id))
                continue;
            PrefetchForRead(&m_stamp[size_t(s.id)]);
            PrefetchForRead(&m_entries[size_t(s.id)].box);
            picked.push_back(s.id);
        }
    });
    for (const Loose &l : m_loose)
        picked.push_back(l.id);
    const unsigned stamp = NextStamp();
    for (const int i : picked) {
        if (m_stamp[size_t(i)] == stamp)
            continue;
        m_stamp[size_t(i)] = stamp;
        const QRectF &b = m_entries[size_t(i)].box;
        if (b.left() <= rect.right() && b.right() >= rect.left() && b.top() <= rect.bottom() &&
            b.bottom() >= rect.top())
            visit(i);
    }
}

template <typename Meets, typename Fn>
void ZqSpatialIndex::VisitWhere(const QRectF &rect, Meets meets, Fn visit) const
{
    if (Misses(rect))
        return;
    // As in Visit, the entries picked are all asked for before the first is looked at.
    std::vector<int> picked;
    int x0, y0, x1, y1;
    CellRange(rect, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The cell's part of rect; the outer cells also hold what lies beyond the grid's sides.
            const double left = x == 0 ? rect.left() : std::max(rect.left(), m_origin.x() + x * m_cell);
            const double top = y == 0 ? rect.top() : std::max(rect.top(), m_origin.y() + y * m_cell);
            const double right =
                x == m_cols - 1 ? rect.right() : std::min(rect.right(), m_origin.x() + (x + 1) * m_cell);
            const double bottom =
                y == m_rows - 1 ? rect.bottom() : std::min(rect.bottom(), m_origin.y() + (y + 1) * m_cell);
            if (!meets(QRectF(QPointF(left, top), QPointF(right, bottom))))
                continue;
            for (const Slot &s : m_cells[size_t(y) * size_t(m_cols) + size_t(x)]) {
                if (s.left > rect.right() || s.right < rect.left() || s.top > rect.bottom() ||
                    s.bottom < rect.top() || IsLoose(s.id) ||
                    !meets(QRectF(QPointF(s.left, s.top), QPointF(s.right, s.bottom))))
                    continue;
                PrefetchForRead(&m_stamp[size_t(s.id)]);
                PrefetchForRead(&m_entries[size_t(s.id)]);
                picked.push_back(s.id);
            }
        }
    }
    for (const Loose &l : m_loose) {
        const QRectF &b = m_entries[size_t(l.id)].box;
        if (b.left() <= rect.right() && b.right() >= rect.left() && b.top() <= rect.bottom() &&
            b.bottom() >= rect.top() && meets(b))
            picked.push_back(l.id);
    }
    const unsigned stamp = NextStamp();
    size_t unique = 0;
    for (const int i : picked) {
        if (m_stamp[size_t(i)] == stamp)
            continue;
        m_stamp[size_t(i)] = stamp;
        picked[unique++] = i;
    }
    for (size_t k = 0; k < unique; ++k)
        visit(picked[k]);
}
