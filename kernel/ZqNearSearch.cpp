#include "ZqNearSearch.h"

#include "CZqBase.h"
#include "CZqCurve.h"
#include "ZqGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Segments per index entry of a curve: one, so an entry's box stays as small as its segment.
constexpr int kVerticesPerEntry = 1;

double Dist(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

QRectF Square(const CZqPoint &pt, double radius)
{
    return QRectF(QPointF(pt.x - radius, pt.y - radius), QPointF(pt.x + radius, pt.y + radius));
}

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

} // namespace

void ZqNearSearch::Rebuild(const QList<Item> &items)
{
    m_items = items;
    m_index.Clear();
    for (int i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items[i];
        if (auto *curve = dynamic_cast<CZqCurve *>(item.element)) {
            const ZqList<CZqPoint> &pts = curve->m_ptArray;
            const int n = int(pts.size());
            // Each run shares its last vertex with the next run, so every segment is in one.
            for (int first = 0; first == 0 || first < n - 1; first += kVerticesPerEntry) {
                if (n == 0)
                    break;
                const int last = std::min(first + kVerticesPerEntry, n - 1);
                double x0 = pts[first].x, x1 = x0, y0 = pts[first].y, y1 = y0;
                for (int k = first + 1; k <= last; ++k) {
                    x0 = std::min(x0, pts[k].x);
                    x1 = std::max(x1, pts[k].x);
                    y0 = std::min(y0, pts[k].y);
                    y1 = std::max(y1, pts[k].y);
                }
                m_index.Add({QRectF(QPointF(x0, y0), QPointF(x1, y1)), item.element, i, first, last});
            }
            continue;
        }
        const ZQRECT ext = item.element->GetExternalRect();
        if (ZqGeom::HasExtent(ext))
            m_index.Add({BoxOf(ext), item.element, i, -1, -1});
    }
    m_index.Build();
}

bool ZqNearSearch::NearestPoint(const CZqPoint &pt, double radius, Hit &hit) const
{
    if (radius < 0.0 || pt.IsInfPt())
        return false;
    const QPointF p(pt.x, pt.y);
    double bestVertex = std::numeric_limits<double>::max();
    double bestEdge = std::numeric_limits<double>::max();
    Hit vertexHit, edgeHit;
    auto consider = [&](const QPointF &a, const QPointF &b, int seg, const Item &item, bool aIsVertex,
                        bool bIsVertex) {
        if (aIsVertex) {
            const double d = Dist(a.x() - p.x(), a.y() - p.y());
            if (d <= radius && d < bestVertex) {
                bestVertex = d;
                vertexHit = {CZqPoint(a.x(), a.y(), 0.0), item.element, item.kind, seg, true, d};
            }
        }
        if (bIsVertex) {
            const double d = Dist(b.x() - p.x(), b.y() - p.y());
            if (d <= radius && d < bestVertex) {
                bestVertex = d;
                vertexHit = {CZqPoint(b.x(), b.y(), 0.0), item.element, item.kind, seg + 1, true, d};
            }
        }
        const QPointF f = Foot(p, a, b);
        const double d = Dist(f.x() - p.x(), f.y() - p.y());
        if (d <= radius && d < bestEdge) {
            bestEdge = d;
            edgeHit = {CZqPoint(f.x(), f.y(), 0.0), item.element, item.kind, seg, false, d};
        }
    };
    m_index.Visit(Square(pt, radius), [&](int i) {
        const ZqSpatialIndex::Entry &e = m_index.At(i);
        const Item &item = m_items[e.item];
        if (e.first >= 0) {
            const auto &pts = static_cast<CZqCurve *>(e.element)->m_ptArray;
            if (e.first == e.last) {
                const QPointF a(pts[e.first].x, pts[e.first].y);
                consider(a, a, e.first, item, true, false);
            }
            for (int k = e.first; k < e.last; ++k)
                consider(QPointF(pts[k].x, pts[k].y), QPointF(pts[k + 1].x, pts[k + 1].y), k, item, true,
                         true);
            return;
        }
        const QPolygonF outline = e.element->GetOutline();
        const bool closed = e.element->IsClosedOutline();
        const bool corners = outline.size() <= 4;
        for (int k = 0; k + 1 < outline.size(); ++k)
            consider(outline[k], outline[k + 1], k, item, corners, corners);
        if (closed && outline.size() > 2)
            consider(outline.last(), outline.first(), int(outline.size()) - 1, item, false, false);
        if (outline.size() == 1)
            consider(outline[0], outline[0], 0, item, true, false);
    });
    if (bestVertex <= radius) {
        hit = vertexHit;
        return true;
    }
    if (bestEdge <= radius) {
        hit = edgeHit;
        return true;
    }
    return false;
}

bool ZqNearSearch::Pick(const CZqPoint &pt, double radius, Hit &hit) const
{
    if (radius < 0.0 || pt.IsInfPt())
        return false;
    const QPointF p(pt.x, pt.y);
    double best = std::numeric_limits<double>::max();
    int bestItem = -1;
    for (int i : m_index.Query(Square(pt, radius))) {
        const ZqSpatialIndex::Entry &e = m_index.At(i);
        double d;
        if (e.first >= 0) {
            const auto &pts = static_cast<CZqCurve *>(e.element)->m_ptArray;
            d = std::hypot(pts[e.first].x - p.x(), pts[e.first].y - p.y());
            for (int k = e.first; k < e.last; ++k)
                d = std::min(d, ZqGeom::PointSegmentDistance(p, QPointF(pts[k].x, pts[k].y),
                                                             QPointF(pts[k + 1].x, pts[k + 1].y)));
            if (d > radius)
                continue;
        } else {
            if (!e.element->IsPtOn(pt, radius))
                continue;
            d = ZqGeom::PointPolylineDistance(p, e.element->GetOutline(), e.element->IsClosedOutline());
        }
        // Ties go to the element given first.
        if (d < best || (d == best && e.item < bestItem)) {
            best = d;
            bestItem = e.item;
        }
    }
    if (bestItem < 0)
        return false;
    hit = Hit{};
    hit.pt = pt;
    hit.element = m_items[bestItem].element;
    hit.kind = m_items[bestItem].kind;
    hit.distance = best;
    return true;
}

QList<ZqNearSearch::Item> ZqNearSearch::Candidates(const ZQRECT &rect) const
{
    QList<int> order;
    for (int i : m_index.Query(BoxOf(rect))) {
        const int item = m_index.At(i).item;
        if (order.isEmpty() || order.last() != item)
            order.append(item);
    }
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    QList<Item> out;
    out.reserve(order.size());
    for (int i : order)
        out.append(m_items[i]);
    return out;
}
