// A uniform grid over boxes: each entry is a box with a caller's payload (an element and a
// vertex range). Queries return the entries whose box meets a rectangle, each once.
#pragma once

#include "ZqTypes.h"

#include <QList>
#include <QRectF>
#include <vector>

class CZqBase;

class ZqSpatialIndex
{
public:
    struct Entry
    {
        QRectF box;
        CZqBase *element = nullptr;
        // The caller's item number.
        int item = 0;
        // Vertex range [first, last] of a curve entry; -1 for a whole element.
        int first = -1;
        int last = -1;
    };

    void Clear();
    void Add(const Entry &entry);
    // Lays out the grid over the entries added since Clear.
    void Build();
    bool IsEmpty() const { return m_entries.empty(); }
    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const Entry &At(int i) const { return m_entries[static_cast<size_t>(i)]; }

    // Indexes of the entries whose box meets rect (borders count), in ascending order.
    QList<int> Query(const QRectF &rect) const;
    // Calls visit(index) for each entry whose box meets rect, in no particular order.
    template <typename Fn> void Visit(const QRectF &rect, Fn visit) const;

private:
    bool Misses(const QRectF &rect) const;
    // Starts a query: a fresh stamp for the entries seen.
    unsigned NextStamp() const;
    // Cells along an extent: 1 up to the most a side may have, also for a non-finite extent.
    int CellCount(double extent) const;
    void CellRange(const QRectF &r, int &x0, int &y0, int &x1, int &y1) const;

    std::vector<Entry> m_entries;
    QRectF m_bounds;
    double m_cell = 1.0;
    int m_cols = 0;
    int m_rows = 0;
    std::vector<int> m_cellStart; // m_cols * m_rows + 1 offsets into m_cellItems
    std::vector<int> m_cellItems;
    mutable std::vector<unsigned> m_stamp;
    mutable unsigned m_query = 0;
};

template <typename Fn> void ZqSpatialIndex::Visit(const QRectF &rect, Fn visit) const
{
    if (Misses(rect))
        return;
    const unsigned stamp = NextStamp();
    int x0, y0, x1, y1;
    CellRange(rect, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const size_t c = size_t(y) * size_t(m_cols) + size_t(x);
            for (int k = m_cellStart[c]; k < m_cellStart[c + 1]; ++k) {
                const int i = m_cellItems[size_t(k)];
                if (m_stamp[size_t(i)] == stamp)
                    continue;
                m_stamp[size_t(i)] = stamp;
                const QRectF &b = m_entries[size_t(i)].box;
                if (b.left() <= rect.right() && b.right() >= rect.left() && b.top() <= rect.bottom() &&
                    b.bottom() >= rect.top())
                    visit(i);
            }
        }
    }
}
