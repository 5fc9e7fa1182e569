#include "ZqSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The grid never gets more than kMaxCells cells.
constexpr int kMaxCells = 1 << 22;
// Cells are at least the larger extent / 4096 wide, so no side has more.
constexpr int kMaxCellsPerSide = 4096;
// Entries added or removed before a new layout pays off.
constexpr int kSlack = 256;

QRectF United(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// The nearest float not above v, and not below v: a float box holds the double one.
float Down(double v)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(v))
        return std::numeric_limits<float>::quiet_NaN();
    if (v <= -kMax)
        return -std::numeric_limits<float>::infinity();
    if (v >= kMax)
        return std::numeric_limits<float>::max();
    const float f = float(v);
    return double(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

float Up(double v)
{
    return -Down(-v);
}

} // namespace

void ZqSpatialIndex::Clear()
{
    m_entries.clear();
    m_alive.clear();
    m_loose.clear();
    m_free.clear();
    m_cells.clear();
    m_slotMemory.reset();
    m_stamp.clear();
    m_live = m_laidOut = 0;
    m_cols = m_rows = 0;
    m_bounds = QRectF();
}

int ZqSpatialIndex::Add(const Entry &entry)
{
    int id;
    if (m_free.empty()) {
        id = int(m_entries.size());
        m_entries.push_back(entry);
        m_alive.push_back(kPlaced);
        m_stamp.push_back(0);
    } else {
        id = m_free.back();
        m_free.pop_back();
        m_entries[size_t(id)] = entry;
        m_alive[size_t(id)] = kPlaced;
    }
    ++m_live;
    if (m_cols > 0) {
        // Boxes beyond the laid-out bounds land in the border cells, which stand for everything
        // beyond them.
        m_bounds = United(m_bounds, entry.box);
        Place(id);
    }
    return id;
}

ZqSpatialIndex::Slot ZqSpatialIndex::SlotOf(const QRectF &box, int id)
{
    return Slot{Down(box.left()), Down(box.top()), Up(box.right()), Up(box.bottom()), id};
}

void ZqSpatialIndex::Place(int id)
{
    Entry &e = m_entries[size_t(id)];
    const Slot slot = SlotOf(e.box, id);
    ForCells(e.box, [&](size_t c, int n) {
        if (n < Entry::kKeptPlaces)
            e.place[n] = int(m_cells[c].size());
        m_cells[c].push_back(slot);
    });
}

void ZqSpatialIndex::Moved(int id, size_t cell, int at)
{
    int x0, y0, x1, y1;
    CellRange(PlacedBox(id), x0, y0, x1, y1);
    const int x = int(cell % size_t(m_cols)), y = int(cell / size_t(m_cols));
    const int n = (y - y0) * (x1 - x0 + 1) + (x - x0);
    if (n >= 0 && n < Entry::kKeptPlaces)
        m_entries[size_t(id)].place[n] = at;
}

size_t ZqSpatialIndex::SlotIndex(int id, size_t cell, int n) const
{
    const auto &held = m_cells[cell];
    if (n < Entry::kKeptPlaces) {
        // Trusted without a look: reading the slot first would wait on its memory.
        const size_t at = size_t(m_entries[size_t(id)].place[n]);
        Q_ASSERT(at < held.size() && held[at].id == id);
        return at;
    }
    return size_t(std::find_if(held.begin(), held.end(), [id](const Slot &s) { return s.id == id; }) -
                  held.begin());
}

void ZqSpatialIndex::Unplace(int id)
{
    ForCells(m_entries[size_t(id)].box, [&](size_t c, int n) {
        auto &cell = m_cells[c];
        const size_t at = SlotIndex(id, c, n);
        if (at >= cell.size())
            return;
        const Slot last = cell.back();
        cell[at] = last;
        cell.pop_back();
        if (last.id != id)
            Moved(last.id, c, int(at));
    });
}

void ZqSpatialIndex::Remove(int id)
{
    if (m_alive[size_t(id)] == kLoose) {
        const auto loose =
            std::find_if(m_loose.begin(), m_loose.end(), [id](const Loose &l) { return l.id == id; });
        m_entries[size_t(id)].box = loose->placed;
        m_alive[size_t(id)] = kPlaced;
        *loose = m_loose.back();
        m_loose.pop_back();
    }
    if (m_cols > 0)
        Unplace(id);
    m_entries[size_t(id)] = Entry{};
    m_alive[size_t(id)] = kFree;
    m_free.push_back(id);
    --m_live;
}

void ZqSpatialIndex::Move(const std::vector<int> &ids, const std::vector<Entry> &moved)
{
    for (size_t k = 0; k < ids.size(); ++k) {
        const int id = ids[k];
        Entry &e = m_entries[size_t(id)];
        if (m_cols > 0) {
            m_bounds = United(m_bounds, moved[k].box);
            if (m_alive[size_t(id)] == kPlaced) {
                m_alive[size_t(id)] = kLoose;
                m_loose.push_back({id, e.box});
            }
        }
        e.box = moved[k].box;
    }
    if (m_loose.size() > kLooseLimit)
        Settle(kSettledAtOnce);
}

void ZqSpatialIndex::Settle(size_t count)
{
    // The entries taken stand at the box their slots hold until their own turn, so the slot
    // moves of the others find them where they are (PlacedBox for those still waiting).
    const size_t taken = std::min(count, m_loose.size());
    std::vector<Loose> moved;
    moved.reserve(taken);
    for (size_t k = 0; k < taken; ++k) {
        const Loose &l = m_loose[k];
        Entry &e = m_entries[size_t(l.id)];
        moved.push_back({l.id, e.box});
        e.box = l.placed;
        m_alive[size_t(l.id)] = kPlaced;
    }
    m_loose.erase(m_loose.begin(), m_loose.begin() + std::ptrdiff_t(taken));
    for (const Loose &m : moved)
        Replace(m.id, m.placed);
}

void ZqSpatialIndex::Replace(int id, const QRectF &box)
{
    Entry &e = m_entries[size_t(id)];
    int x0, y0, x1, y1, nx0, ny0, nx1, ny1;
    CellRange(e.box, x0, y0, x1, y1);
    CellRange(box, nx0, ny0, nx1, ny1);
    if (x0 != nx0 || y0 != ny0 || x1 != nx1 || y1 != ny1) {
        Unplace(id);
        e.box = box;
        Place(id);
        return;
    }
    const Slot slot = SlotOf(box, id);
    ForCells(box, [&](size_t c, int n) {
        const size_t at = SlotIndex(id, c, n);
        if (at < m_cells[c].size())
            m_cells[c][at] = slot;
    });
    e.box = box;
}

const QRectF &ZqSpatialIndex::PlacedBox(int id) const
{
    if (IsLoose(id))
        for (const Loose &l : m_loose)
            if (l.id == id)
                return l.placed;
    return m_entries[size_t(id)].box;
}

void ZqSpatialIndex::LayoutIfNeeded()
{
    const bool grown = m_live > 2 * m_laidOut + kSlack;
    const bool shrunk = m_laidOut > kSlack && m_live * 4 < m_laidOut;
    if ((m_cols == 0 && m_live > 0) || grown || shrunk)
        Layout();
}

void ZqSpatialIndex::Layout()
{
    for (const Loose &l : m_loose)
        m_alive[size_t(l.id)] = kPlaced;
    m_loose.clear();
    m_cells.clear();
    m_slotMemory.reset();
    m_laidOut = m_live;
    m_bounds = QRectF();
    m_cols = m_rows = 0;
    if (m_live == 0)
        return;
    double typical = 0.0;
    bool first = true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_alive[i])
            continue;
        const Entry &e = m_entries[i];
        m_bounds = first ? e.box : United(m_bounds, e.box);
        first = false;
        typical += std::max(e.box.width(), e.box.height());
    }
    typical /= double(m_live);
    const double w = std::max(m_bounds.width(), 1e-9);
    const double h = std::max(m_bounds.height(), 1e-9);
    const double cells = std::clamp(double(m_live) / m_entriesPerCell, 1.0, double(kMaxCells));
    // Cells no smaller than a typical entry, so an entry sits in few cells.
    m_cell = std::max({std::sqrt(w * h / cells), typical, std::max(w, h) / double(kMaxCellsPerSide)});
    m_perCell = 1.0 / m_cell;
    m_origin = m_bounds.topLeft();
    m_cols = CellCount(w);
    m_rows = CellCount(h);
    // Each cell's room, counted first, taken cell after cell from one run of memory.
    const size_t cellCount = size_t(m_cols) * size_t(m_rows);
    std::vector<size_t> counts(cellCount, 0);
    size_t slotTotal = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_alive[i])
            continue;
        ForCells(m_entries[i].box, [&](size_t c, int) {
            ++counts[c];
            ++slotTotal;
        });
    }
    m_slotMemory =
        std::make_unique<std::pmr::monotonic_buffer_resource>(std::max<size_t>(slotTotal, 1) * sizeof(Slot));
    m_cells.reserve(cellCount);
    for (size_t c = 0; c < cellCount; ++c) {
        m_cells.emplace_back(m_slotMemory.get());
        m_cells.back().reserve(counts[c]);
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_alive[i])
            Place(int(i));
    }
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
        const double c = std::floor((v - origin) * m_perCell);
        if (!(c > 0.0))
            return 0;
        return c < double(count - 1) ? int(c) : count - 1;
    };
    x0 = cellOf(r.left(), m_origin.x(), m_cols);
    x1 = cellOf(r.right(), m_origin.x(), m_cols);
    y0 = cellOf(r.top(), m_origin.y(), m_rows);
    y1 = cellOf(r.bottom(), m_origin.y(), m_rows);
}

bool ZqSpatialIndex::Misses(const QRectF &rect) const
{
    return m_live == 0 || m_cols == 0 || rect.right() < m_bounds.left() || rect.left() > m_bounds.right() ||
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
