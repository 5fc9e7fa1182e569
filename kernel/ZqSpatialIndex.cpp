#include "ZqSpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace {

// The grid never gets more cells than this many per entry, nor more than kMaxCells.
constexpr double kCellsPerEntry = 1.0;
constexpr int kMaxCells = 1 << 22;
// Cells are at least the larger extent / 4096 wide, so no side has more.
constexpr int kMaxCellsPerSide = 4096;

} // namespace

void ZqSpatialIndex::Clear()
{
    m_entries.clear();
    m_cellStart.clear();
    m_cellItems.clear();
    m_stamp.clear();
    m_cols = m_rows = 0;
    m_bounds = QRectF();
}

void ZqSpatialIndex::Add(const Entry &entry)
{
    m_entries.push_back(entry);
}

void ZqSpatialIndex::Build()
{
    m_cellStart.clear();
    m_cellItems.clear();
    m_stamp.assign(m_entries.size(), 0);
    m_query = 0;
    if (m_entries.empty()) {
        m_cols = m_rows = 0;
        return;
    }
    double left = m_entries[0].box.left(), top = m_entries[0].box.top();
    double right = m_entries[0].box.right(), bottom = m_entries[0].box.bottom();
    for (const Entry &e : m_entries) {
        left = std::min(left, e.box.left());
        top = std::min(top, e.box.top());
        right = std::max(right, e.box.right());
        bottom = std::max(bottom, e.box.bottom());
    }
    m_bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    const double w = std::max(m_bounds.width(), 1e-9);
    const double h = std::max(m_bounds.height(), 1e-9);
    const double cells = std::clamp(kCellsPerEntry * double(m_entries.size()), 1.0, double(kMaxCells));
    // Cells no smaller than a typical entry, so an entry sits in few cells.
    double typical = 0.0;
    for (const Entry &e : m_entries)
        typical += std::max(e.box.width(), e.box.height());
    typical /= double(m_entries.size());
    m_cell = std::max({std::sqrt(w * h / cells), typical, std::max(w, h) / double(kMaxCellsPerSide)});
    m_cols = CellCount(w);
    m_rows = CellCount(h);

    std::vector<int> counts(size_t(m_cols) * size_t(m_rows) + 1, 0);
    auto forCells = [this](const QRectF &box, auto fn) {
        int x0, y0, x1, y1;
        CellRange(box, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                fn(size_t(y) * size_t(m_cols) + size_t(x));
    };
    for (const Entry &e : m_entries)
        forCells(e.box, [&counts](size_t c) { ++counts[c + 1]; });
    for (size_t i = 1; i < counts.size(); ++i)
        counts[i] += counts[i - 1];
    m_cellStart = counts;
    m_cellItems.resize(size_t(counts.back()));
    std::vector<int> fill(counts.begin(), counts.end() - 1);
    for (size_t i = 0; i < m_entries.size(); ++i)
        forCells(m_entries[i].box, [&](size_t c) { m_cellItems[size_t(fill[c]++)] = int(i); });
}

int ZqSpatialIndex::CellCount(double extent) const
{
    const double n = std::ceil(extent / m_cell);
    if (!(n > 1.0))
        return 1;
    return n < kMaxCellsPerSide ? int(n) : kMaxCellsPerSide;
}

void ZqSpatialIndex::CellRange(const QRectF &r, int &x0, int &y0, int &x1, int &y1) const
{
    // A value that is not finite (or makes none) lands in the first cell, never outside.
    auto cellOf = [this](double v, double origin, int count) {
        const double c = std::floor((v - origin) / m_cell);
        if (!(c > 0.0))
            return 0;
        return c < double(count - 1) ? int(c) : count - 1;
    };
    x0 = cellOf(r.left(), m_bounds.left(), m_cols);
    x1 = cellOf(r.right(), m_bounds.left(), m_cols);
    y0 = cellOf(r.top(), m_bounds.top(), m_rows);
    y1 = cellOf(r.bottom(), m_bounds.top(), m_rows);
}

bool ZqSpatialIndex::Misses(const QRectF &rect) const
{
    return m_entries.empty() || rect.right() < m_bounds.left() || rect.left() > m_bounds.right() ||
           rect.bottom() < m_bounds.top() || rect.top() > m_bounds.bottom();
}

unsigned ZqSpatialIndex::NextStamp() const
{
    if (++m_query == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0);
        m_query = 1;
    }
    return m_query;
}

QList<int> ZqSpatialIndex::Query(const QRectF &rect) const
{
    QList<int> found;
    Visit(rect, [&found](int i) { found.append(i); });
    std::sort(found.begin(), found.end());
    return found;
}
