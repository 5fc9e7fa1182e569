/*
 * Answers nearest-point, pick and rectangle searches over a drawing's elements from two spatial
 * indexes. One holds boxes of curve segment runs and of other elements' extents, with float copies
 * of the curve vertices filed by entry number; the other holds single vertices. Update refreshes
 * the first at once but only marks the element stale for the second, so vertex searches read stale
 * elements directly and ignore their old entries. Searches read geometry through the stored
 * element pointers, so an edit needs Update, and a deletion needs Remove, before the next search.
 */
#include "ZqNearSearch.h"

#include "CZqBase.h"
#include "CZqCurve.h"
#include "ZqGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Dist2(double dx, double dy)
{
    return dx * dx + dy * dy;
}

// The square holds the whole circle of reach but also its corners, so what it meets still needs a
// distance test.
QRectF Square(const CZqPoint &pt, double radius)
{
    return QRectF(QPointF(pt.x - radius, pt.y - radius), QPointF(pt.x + radius, pt.y + radius));
}

// The corners are put in order because BoxMeets compares sides and expects left <= right and top
// <= bottom.
QRectF BoxOf(const ZQRECT &r)
{
    return QRectF(QPointF(std::min(r.pt1.x, r.pt2.x), std::min(r.pt1.y, r.pt2.y)),
                  QPointF(std::max(r.pt1.x, r.pt2.x), std::max(r.pt1.y, r.pt2.y)));
}

// The nearest point of segment ab to p and its parameter.
QPointF Foot(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = 0.0;
    if (len2 > ZqConst::kZero)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0);
    return QPointF(a.x() + t * dx, a.y() + t * dy);
}

// Touching counts, and so do boxes without width or height, such as a vertex or a level line;
// QRectF::intersects would refuse those.
bool BoxMeets(const QRectF &box, const QRectF &rect)
{
    return box.left() <= rect.right() && box.right() >= rect.left() && box.top() <= rect.bottom() &&
           box.bottom() >= rect.top();
}

// Whether a point at squared distance d2 of item's segment or vertex seg takes the place of held,
// found at best: it is nearer, or as near and of the element first in order, or of the same
// element and the lower segment.
bool NearerOrFirst(double d2, double best, const ZqNearSearch::Hit &held, const ZqNearSearch::Item &item,
                   int seg, const ZqNearSearch::Order &order)
{
    // The comparison is exact on purpose: a tolerance would make the winner depend on the order in
    // which entries are visited.
    if (d2 != best)
        return d2 < best;
    if (item.element == held.element)
        return seg < held.seg;
    return order(item) < order({held.element, held.kind});
}

QList<ZqNearSearch::Entry> EntriesIn(const ZqSpatialIndex &index,
                                     const std::unordered_map<CZqBase *, std::vector<int>> &held)
{
    QList<ZqNearSearch::Entry> all;
    for (const auto &[element, ids] : held) {
        for (int id : ids)
            all.append(index.At(id));
    }
    return all;
}

// Adds to ids without clearing it. The k-th number belongs to the k-th fresh entry, an order that
// SameRuns and Move rely on later.
void AddAll(ZqSpatialIndex &index, const std::vector<ZqNearSearch::Entry> &fresh, std::vector<int> &ids)
{
    ids.reserve(ids.size() + fresh.size());
    for (const ZqNearSearch::Entry &entry : fresh)
        ids.push_back(index.Add(entry));
}

} // namespace

void ZqNearSearch::Rebuild(const QList<Item> &items)
{
    // Everything is emptied together, since the entry numbers kept per element mean something only
    // for the indexes that gave them out.
    m_stale.clear();
    m_staleCount = 0;
    m_entries.clear();
    m_index.Clear();
    m_vertexCopies.clear();
    m_vertexEntries.clear();
    m_vertices.Clear();
    m_entries.reserve(size_t(items.size()));
    m_vertexEntries.reserve(size_t(items.size()));
    std::vector<Entry> fresh;
    for (const Item &item : items) {
        EntriesOf(item, fresh);
        Insert(fresh, m_entries[item.element]);
        VerticesOf(item, fresh);
        AddAll(m_vertices, fresh, m_vertexEntries[item.element]);
    }
    // The layout is checked once after all additions rather than once per element.
    m_index.LayoutIfNeeded();
    m_vertices.LayoutIfNeeded();
}

void ZqNearSearch::UpdateVertices(const Item &item)
{
    std::vector<int> &ids = m_vertexEntries[item.element];
    std::vector<Entry> fresh;
    VerticesOf(item, fresh);
    // With the same numbering as before, the entries can be moved in place and ids stays valid;
    // otherwise they are replaced and get numbers of their own.
    if (SameRuns(m_vertices, ids, fresh)) {
        m_vertices.Move(ids, fresh);
        return;
    }
    for (int id : ids)
        m_vertices.Remove(id);
    ids.clear();
    AddAll(m_vertices, fresh, ids);
    m_vertices.LayoutIfNeeded();
}

bool ZqNearSearch::IsStale(const CZqBase *element) const
{
    return std::any_of(m_stale.begin(), m_stale.end(),
                       [element](const Stale &s) { return s.item.element == element; });
}

// Works from the front of the list, oldest first, and takes elements whole. With counts 30, 50 and
// 40 and atLeast 60, the first two are settled, 80 vertices in all, and the third stays stale.
void ZqNearSearch::SettleVertices(int atLeast)
{
    size_t settled = 0;
    for (int vertices = 0; settled < m_stale.size() && vertices < atLeast; ++settled) {
        UpdateVertices(m_stale[settled].item);
        vertices += m_stale[settled].count;
        m_staleCount -= m_stale[settled].count;
    }
    // The settled records leave in one erase after the loop, which keeps the indexes used inside
    // it valid.
    m_stale.erase(m_stale.begin(), m_stale.begin() + std::ptrdiff_t(settled));
}

void ZqNearSearch::Update(const Item &item)
{
    auto stale = std::find_if(m_stale.begin(), m_stale.end(),
                              [&item](const Stale &s) { return s.item.element == item.element; });
    // An element is listed once however often it is edited; later edits only renew its box and
    // leave its place in the list.
    if (stale == m_stale.end()) {
        stale = m_stale.insert(m_stale.end(), Stale{item, 0, QRectF(), false});
        // The count is taken once and later subtracted unchanged, so m_staleCount stays the sum of
        // the listed counts even if the curve gains or loses vertices meanwhile. Other kinds have
        // at most four vertices and are counted as 4.
        stale->count =
            item.kind == ZQ_KIND_CURVE ? int(static_cast<CZqCurve *>(item.element)->m_ptArray.size()) : 4;
        m_staleCount += stale->count;
    }
    // The box of its points as they are now, so a search passes over a stale element far away; a
    // point that is not finite leaves it without a box, never passed over.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    bool bounded = true;
    ForEachVertex(item, [&](const QPointF &a, int) {
        bounded = bounded && std::isfinite(a.x()) && std::isfinite(a.y());
        x0 = std::min(x0, a.x());
        y0 = std::min(y0, a.y());
        x1 = std::max(x1, a.x());
        y1 = std::max(y1, a.y());
    });
    // With no vertices x0 stays above x1 and the box is left empty; a search that happens to meet
    // it then finds no vertex to visit.
    stale->box = bounded && x0 <= x1 ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
    stale->bounded = bounded;
    // This must come after the box is stored, because SettleVertices erases from m_stale and
    // leaves the stale iterator invalid.
    if (m_staleCount > m_staleLimit)
        SettleVertices(kSettledVerticesAtOnce);
    std::vector<int> &ids = m_entries[item.element];
    std::vector<Entry> fresh;
    EntriesOf(item, fresh);
    if (SameRuns(m_index, ids, fresh)) {
        // A moved or reshaped element with as many vertices keeps its entries' numbers.
        m_index.Move(ids, fresh);
        // The float copies have to follow the move: NearestPoint rejects whole runs by them, and
        // old positions would hide a vertex that is now within reach.
        for (size_t k = 0; k < ids.size(); ++k)
            CopyVertices(ids[k], fresh[k]);
        return;
    }
    // A different number of runs or vertices means new entries; the old numbers are given up
    // before ids is filled again.
    for (int id : ids)
        m_index.Remove(id);
    ids.clear();
    Insert(fresh, ids);
    m_index.LayoutIfNeeded();
}

void ZqNearSearch::Remove(CZqBase *element)
{
    // The element leaves the stale list first, so that no later settling or search reads a removed
    // element through it.
    for (auto s = m_stale.begin(); s != m_stale.end(); ++s)
        if (s->item.element == element) {
            m_staleCount -= s->count;
            m_stale.erase(s);
            break;
        }
    // An element that came in through Update and is not settled yet has entries in m_entries but
    // none here.
    if (auto vertices = m_vertexEntries.find(element); vertices != m_vertexEntries.end()) {
        for (int id : vertices->second)
            m_vertices.Remove(id);
        m_vertexEntries.erase(vertices);
    }
    auto it = m_entries.find(element);
    if (it == m_entries.end())
        return;
    for (int id : it->second)
        m_index.Remove(id);
    m_entries.erase(it);
}

void ZqNearSearch::EntriesOf(const Item &item, std::vector<Entry> &out)
{
    out.clear();
    if (item.kind == ZQ_KIND_CURVE) {
        const ZqList<CZqPoint> &pts = static_cast<CZqCurve *>(item.element)->m_ptArray;
        const int n = int(pts.size());
        out.reserve(size_t(n / kSegmentsPerEntry + 1));
        // Each run shares its last vertex with the next run, so every segment is in one.
        for (int first = 0; n > 0 && (first == 0 || first < n - 1); first += kSegmentsPerEntry) {
            // The last run is cut at the final vertex. Were kSegmentsPerEntry 4, ten vertices
            // would give the runs 0-4, 4-8 and 8-9. A curve of one vertex gives the run 0-0, and
            // an empty curve gives none.
            const int last = std::min(first + kSegmentsPerEntry, n - 1);
            double x0 = pts[first].x, x1 = x0, y0 = pts[first].y, y1 = y0;
            for (int k = first + 1; k <= last; ++k) {
                x0 = std::min(x0, pts[k].x);
                x1 = std::max(x1, pts[k].x);
                y0 = std::min(y0, pts[k].y);
                y1 = std::max(y1, pts[k].y);
            }
            out.push_back({QRectF(QPointF(x0, y0), QPointF(x1, y1)), item.element, item.kind, first, last});
        }
        return;
    }
    const ZQRECT ext = item.element->GetExternalRect();
    // The -1 marks an entry that stands for a whole extent; the searches tell curve runs apart by
    // first >= 0. An element without extent gets no entry and is never found.
    if (ZqGeom::HasExtent(ext))
        out.push_back({BoxOf(ext), item.element, item.kind, -1, -1});
}

// Calls fn with each vertex a search can snap to and its number: all points of a curve, or the
// corners of another element's outline when it has at most four. Longer outlines offer no vertices
// and are found by their edges only.
template <typename Fn> void ZqNearSearch::ForEachVertex(const Item &item, Fn fn)
{
    if (item.kind == ZQ_KIND_CURVE) {
        const ZqList<CZqPoint> &pts = static_cast<CZqCurve *>(item.element)->m_ptArray;
        for (int k = 0; k < int(pts.size()); ++k)
            fn(QPointF(pts[k].x, pts[k].y), k);
        return;
    }
    if (!ZqGeom::HasExtent(item.element->GetExternalRect()))
        return;
    const QPolygonF outline = item.element->GetOutline();
    if (outline.size() <= 4)
        for (int k = 0; k < int(outline.size()); ++k)
            fn(outline[k], k);
}

void ZqNearSearch::VerticesOf(const Item &item, std::vector<Entry> &out)
{
    out.clear();
    if (item.kind == ZQ_KIND_CURVE)
        out.reserve(size_t(static_cast<CZqCurve *>(item.element)->m_ptArray.size()));
    ForEachVertex(item, [&](const QPointF &p, int k) {
        // The box has no size and holds the vertex in full precision, which lets NearestVertex
        // take the position from it without going back to the element.
        out.push_back({QRectF(p, p), item.element, item.kind, k, k});
    });
}

// Compares the numbering only, not the boxes, as new boxes are just what Move is there to bring
// in.
bool ZqNearSearch::SameRuns(const ZqSpatialIndex &index, const std::vector<int> &ids,
                            const std::vector<Entry> &fresh)
{
    if (ids.size() != fresh.size())
        return false;
    for (size_t k = 0; k < ids.size(); ++k) {
        const Entry &kept = index.At(ids[k]);
        if (kept.kind != fresh[k].kind || kept.first != fresh[k].first || kept.last != fresh[k].last)
            return false;
    }
    return true;
}

void ZqNearSearch::Insert(const std::vector<Entry> &fresh, std::vector<int> &ids)
{
    ids.reserve(fresh.size());
    for (const Entry &entry : fresh) {
        const int id = m_index.Add(entry);
        ids.push_back(id);
        CopyVertices(id, entry);
    }
}

void ZqNearSearch::CopyVertices(int id, const Entry &entry)
{
    // Extent entries have no curve behind them, so the cast below would be wrong for them.
    if (entry.first < 0)
        return;
    const ZqList<CZqPoint> &pts = static_cast<CZqCurve *>(entry.element)->m_ptArray;
    if (size_t(id) >= m_vertexCopies.size())
        m_vertexCopies.resize(size_t(id) + 1);
    VertexCopy &copy = m_vertexCopies[size_t(id)];
    for (int k = entry.first; k <= entry.last; ++k) {
        // Coordinates lie in pairs counted from the run's start: in a run starting at vertex 8,
        // vertex 9 fills places 2 and 3.
        copy[size_t(2 * (k - entry.first))] = float(pts[k].x);
        copy[size_t(2 * (k - entry.first) + 1)] = float(pts[k].y);
    }
}

QList<ZqNearSearch::Entry> ZqNearSearch::Entries() const
{
    return EntriesIn(m_index, m_entries);
}

QList<ZqNearSearch::Entry> ZqNearSearch::VertexEntries() const
{
    // An edited element's entries as they will be once taken in.
    QList<Entry> all;
    for (const auto &[element, ids] : m_vertexEntries)
        if (!IsStale(element))
            for (int id : ids)
                all.append(m_vertices.At(id));
    std::vector<Entry> fresh;
    for (const Stale &s : m_stale) {
        VerticesOf(s.item, fresh);
        all.append(QList<Entry>(fresh.begin(), fresh.end()));
    }
    return all;
}

bool ZqNearSearch::NearestVertex(const CZqPoint &pt, double radius, Hit &hit, const Order &order) const
{
    const QPointF p(pt.x, pt.y);
    const double radius2 = radius * radius;
    const QRectF square = Square(pt, radius);
    // A slot's float box holds its point, so the squared distance to the box, reckoned as the
    // distance to the point is, is no more than the point's: the points are read nearest box
    // first, and none after a box farther than the nearest point found.
    std::vector<std::pair<double, int>> reached;
    reached.reserve(64);
    m_vertices.VisitSlots(square, [&](const ZqSpatialIndex::Slot &slot) {
        const double dx = std::max({double(slot.left) - p.x(), p.x() - double(slot.right), 0.0});
        const double dy = std::max({double(slot.top) - p.y(), p.y() - double(slot.bottom), 0.0});
        const double bound = Dist2(dx, dy);
        if (bound <= radius2)
            reached.emplace_back(bound, slot.id);
    });
    // Sorting by bound lets the loop below stop early.
    std::sort(reached.begin(), reached.end());
    double best = std::numeric_limits<double>::max();
    Hit held;
    // A corner counts where its element's extent meets the reach, as the search of extents
    // takes it.
    const auto counts = [&](const Item &item) {
        if (item.kind == ZQ_KIND_CURVE)
            return true;
        const auto runs = m_entries.find(item.element);
        // The first index is current even for a stale element, so its extent box can be relied on
        // here. An element other than a curve has a single entry, hence front().
        return runs != m_entries.end() && !runs->second.empty() &&
               BoxMeets(m_index.At(runs->second.front()).box, square);
    };
    const auto consider = [&](const QPointF &a, const Item &item, int k) {
        const double d2 = Dist2(a.x() - p.x(), a.y() - p.y());
        // The radius is checked on the exact distance, since a bound within reach does not mean
        // the vertex is.
        if (d2 <= radius2 && NearerOrFirst(d2, best, held, item, k, order)) {
            best = d2;
            held = {CZqPoint(a.x(), a.y(), 0.0), item.element, item.kind, k, true, d2};
        }
    };
    // Stale elements are read from their live geometry before the sorted entries, so a near one
    // also shortens that loop.
    for (const Stale &s : m_stale)
        if ((!s.bounded || BoxMeets(s.box, square)) && counts(s.item))
            ForEachVertex(s.item, [&](const QPointF &a, int k) { consider(a, s.item, k); });
    for (const auto &[bound, id] : reached) {
        // Only a strictly larger bound ends the loop: a vertex at exactly the best distance may
        // still win by order.
        if (bound > best)
            break;
        // A vertex entry's box is its point, exactly.
        const Entry &e = m_vertices.At(id);
        const Item item{e.element, e.kind};
        if ((m_stale.empty() || !IsStale(e.element)) && counts(item))
            consider(e.box.topLeft(), item, e.first);
    }
    if (!(best <= radius2))
        return false;
    hit = held;
    hit.distance = std::sqrt(best);
    return true;
}

bool ZqNearSearch::NearestPoint(const CZqPoint &pt, double radius, Hit &hit, const Order &order) const
{
    // A negative radius must be refused before it is squared, which would make it look like a
    // valid reach.
    if (radius < 0.0 || pt.IsInfPt())
        return false;
    const QPointF p(pt.x, pt.y);
    // A vertex within radius is the answer whatever the outlines hold.
    if (NearestVertex(pt, radius, hit, order))
        return true;
    // Distances are compared squared; a point on an outline counts only while no vertex is
    // within radius, so outlines are not searched once one is.
    const double radius2 = radius * radius;
    double bestVertex = std::numeric_limits<double>::max();
    double bestEdge = std::numeric_limits<double>::max();
    Hit vertexHit, edgeHit;
    // Equal distances go to the element first in order, then to the lower segment.
    auto wins = [&](double d2, double best, const Hit &held, const Item &item, int seg) {
        return NearerOrFirst(d2, best, held, item, seg, order);
    };
    auto vertex = [&](const QPointF &a, int seg, const Item &item) {
        const double d2 = Dist2(a.x() - p.x(), a.y() - p.y());
        if (d2 <= radius2 && wins(d2, bestVertex, vertexHit, item, seg)) {
            bestVertex = d2;
            vertexHit = {CZqPoint(a.x(), a.y(), 0.0), item.element, item.kind, seg, true, d2};
        }
    };
    auto edge = [&](const QPointF &a, const QPointF &b, int seg, const Item &item) {
        // A vertex within reach outranks any outline point, even a nearer one: with radius 5, a
        // vertex at 4 beats an edge at 1.
        if (bestVertex <= radius2)
            return;
        const QPointF f = Foot(p, a, b);
        const double d2 = Dist2(f.x() - p.x(), f.y() - p.y());
        if (d2 <= radius2 && wins(d2, bestEdge, edgeHit, item, seg)) {
            bestEdge = d2;
            edgeHit = {CZqPoint(f.x(), f.y(), 0.0), item.element, item.kind, seg, false, d2};
        }
    };
    // A float copy is off by at most 2^-24 of a coordinate's size, and a vertex within reach is
    // no larger than the point's size plus the radius; a copy farther than radius plus twice
    // that error is surely out of reach. Distances that are not finite never count as out of
    // reach.
    const double slack = 2.0 * (std::max(std::abs(p.x()), std::abs(p.y())) + radius) * 0x1p-24;
    const double reach2 = (radius + slack) * (radius + slack);
    auto copyOutOfReach = [&](int i, const ZqSpatialIndex::Entry &e) {
        const VertexCopy &copy = m_vertexCopies[size_t(i)];
        for (int k = 0; k <= e.last - e.first; ++k) {
            const double d2 =
                Dist2(double(copy[size_t(2 * k)]) - p.x(), double(copy[size_t(2 * k + 1)]) - p.y());
            if (!(d2 > reach2) || !std::isfinite(d2))
                return false;
        }
        return true;
    };
    auto curveEdges = [&](const ZqSpatialIndex::Entry &e) {
        const auto &pts = static_cast<CZqCurve *>(e.element)->m_ptArray;
        // Stops before last, because segment k ends at vertex k + 1; the next run begins at last
        // and takes over from there.
        for (int k = e.first; k < e.last; ++k)
            edge(QPointF(pts[k].x, pts[k].y), QPointF(pts[k + 1].x, pts[k + 1].y), k, {e.element, e.kind});
    };
    // Curve entries with no vertex within reach matter only through their outlines, which count
    // only when no vertex is within reach anywhere: they wait until the end.
    std::vector<int> outOfReach;
    outOfReach.reserve(64);
    // The entries' copies are asked for all at once, so their reads overlap.
    std::vector<int> met;
    met.reserve(256);
    // Only the numbers are gathered during the visit; the entries are worked through afterwards,
    // when the requested copies may already have arrived.
    m_index.Visit(Square(pt, radius), [&](int i) {
        if (m_index.At(i).first >= 0)
            PrefetchForRead(&m_vertexCopies[size_t(i)]);
        met.push_back(i);
    });
    for (const int i : met) {
        const ZqSpatialIndex::Entry &e = m_index.At(i);
        const Item item{e.element, e.kind};
        if (e.first >= 0) {
            if (copyOutOfReach(i, e)) {
                // Once a vertex is within reach the run's edges can no longer matter, so it need
                // not be kept for later.
                if (bestVertex > radius2)
                    outOfReach.push_back(i);
                continue;
            }
            const auto &pts = static_cast<CZqCurve *>(e.element)->m_ptArray;
            for (int k = e.first; k <= e.last; ++k)
                vertex(QPointF(pts[k].x, pts[k].y), k, item);
            curveEdges(e);
            continue;
        }
        const QPolygonF outline = e.element->GetOutline();
        const bool closed = e.element->IsClosedOutline();
        if (outline.size() <= 4) {
            // A small outline's corners are its vertices.
            for (int k = 0; k < outline.size(); ++k)
                vertex(outline[k], k, item);
        }
        for (int k = 0; k + 1 < outline.size(); ++k)
            edge(outline[k], outline[k + 1], k, item);
        // With only two points the closing segment would repeat the one already tried.
        if (closed && outline.size() > 2)
            edge(outline.last(), outline.first(), int(outline.size()) - 1, item);
        // A one-point outline has no segment, so it is tried as a segment of no length, whose foot
        // is the point itself.
        if (outline.size() == 1)
            edge(outline[0], outline[0], 0, item);
    }
    if (bestVertex > radius2)
        for (int i : outOfReach)
            curveEdges(m_index.At(i));
    const Hit *found = bestVertex <= radius2 ? &vertexHit : bestEdge <= radius2 ? &edgeHit : nullptr;
    if (!found)
        return false;
    hit = *found;
    // The distance field has carried the squared value until now, so that candidates were compared
    // without taking roots.
    hit.distance = std::sqrt(found->distance);
    return true;
}

// Finds the element whose outline is nearest to the point. Unlike NearestPoint it gives vertices
// no precedence, and the hit carries the searched point itself, not a place on the element.
bool ZqNearSearch::Pick(const CZqPoint &pt, double radius, Hit &hit, const Order &order) const
{
    if (radius < 0.0 || pt.IsInfPt())
        return false;
    const QPointF p(pt.x, pt.y);
    double best = std::numeric_limits<double>::max();
    const Entry *bestEntry = nullptr;
    m_index.Visit(Square(pt, radius), [&](int i) {
        const Entry &e = m_index.At(i);
        double d;
        if (e.first >= 0) {
            const auto &pts = static_cast<CZqCurve *>(e.element)->m_ptArray;
            // Starting with the distance to the first vertex gives a run without segments, from a
            // curve of one point, a distance as well.
            d = std::hypot(pts[e.first].x - p.x(), pts[e.first].y - p.y());
            for (int k = e.first; k < e.last; ++k)
                d = std::min(d, ZqGeom::PointSegmentDistance(p, QPointF(pts[k].x, pts[k].y),
                                                             QPointF(pts[k + 1].x, pts[k + 1].y)));
            if (d > radius)
                return;
        } else {
            // IsPtOn alone decides whether the element counts; the outline distance taken next
            // only ranks it and is not held against the radius.
            if (!e.element->IsPtOn(pt, radius))
                return;
            d = ZqGeom::PointPolylineDistance(p, e.element->GetOutline(), e.element->IsClosedOutline());
        }
        // Ties go to the element first in order.
        if (!bestEntry || d < best ||
            (d == best && e.element != bestEntry->element &&
             order({e.element, e.kind}) < order({bestEntry->element, bestEntry->kind}))) {
            best = d;
            // Keeping a pointer to the entry is fine here, as nothing in a search changes the
            // index.
            bestEntry = &e;
        }
    });
    if (!bestEntry)
        return false;
    hit = Hit{};
    hit.pt = pt;
    hit.element = bestEntry->element;
    hit.kind = bestEntry->kind;
    hit.distance = best;
    return true;
}

// Selects by boxes alone, so an element may be returned although its outline misses the rectangle.
// The result holds each element once, sorted by order.
QList<ZqNearSearch::Item> ZqNearSearch::Candidates(const ZQRECT &rect, const Order &order) const
{
    std::vector<std::pair<qint64, Item>> found;
    std::vector<CZqBase *> seen;
    m_index.Visit(BoxOf(rect), [&](int i) {
        const Entry &e = m_index.At(i);
        // Runs of one curve often follow each other, and this drops such repeats cheaply; the sort
        // and unique below remove the rest.
        if (!seen.empty() && seen.back() == e.element)
            return;
        seen.push_back(e.element);
    });
    // Sorting by address serves only to bring duplicates together and has no part in the order
    // returned.
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    found.reserve(seen.size());
    for (CZqBase *element : seen) {
        const Item item{element, m_index.At(m_entries.at(element).front()).kind};
        // The order value is worked out once per element here instead of at every comparison of
        // the sort.
        found.emplace_back(order(item), item);
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Item> out;
    out.reserve(qsizetype(found.size()));
    for (const auto &f : found)
        out.append(f.second);
    return out;
}
