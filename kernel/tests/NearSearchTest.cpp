// The near-point search against a scan of every vertex and segment: dense random polylines of
// every entry length, near the origin and far from it (where float copies of the coordinates
// are coarse), queried on, beside and between the vertices; and a drawing of curves,
// rectangles and circles whose elements were edited, so entry numbers changed hands; and
// elements moved within their cells, across cells, out of the grid's bounds and back.
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqRect.h"
#include "ZqGeometry.h"
#include "ZqNearSearch.h"
#include "ZqRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <tuple>

namespace {

struct ScanHit
{
    double distance = std::numeric_limits<double>::max();
    const CZqBase *element = nullptr;
    bool onVertex = false;
};

// The nearest vertex (a curve's points, the corners of an outline of up to four) within radius,
// else the nearest outline point within radius; ties go to the element first in the list.
ScanHit ScanElements(const std::vector<const CZqBase *> &elements, const QPointF &p, double radius)
{
    ScanHit vertex, edge;
    for (const CZqBase *element : elements) {
        const auto *curve = dynamic_cast<const CZqCurve *>(element);
        QPolygonF outline;
        if (curve)
            for (const CZqPoint &v : curve->m_ptArray)
                outline << QPointF(v.x, v.y);
        else
            outline = element->GetOutline();
        const bool closed = !curve && element->IsClosedOutline() && outline.size() > 2;
        for (qsizetype k = 0; k < outline.size(); ++k) {
            const double d = std::hypot(outline[k].x() - p.x(), outline[k].y() - p.y());
            if ((curve || outline.size() <= 4) && d <= radius && d < vertex.distance)
                vertex = {d, element, true};
            if (k + 1 < outline.size() || closed) {
                const double e =
                    ZqGeom::PointSegmentDistance(p, outline[k], outline[(k + 1) % outline.size()]);
                if (e <= radius && e < edge.distance)
                    edge = {e, element, false};
            }
        }
    }
    return vertex.element ? vertex : edge;
}

// The order of elements' items: their place in the list.
ZqNearSearch::Order ListOrder(const std::vector<const CZqBase *> &elements)
{
    return [&elements](const ZqNearSearch::Item &item) {
        return qint64(std::find(elements.begin(), elements.end(), item.element) - elements.begin());
    };
}

// The search at p finds what the scan found: the same element, kind of point and distance.
void ExpectTheScansAnswer(const ZqNearSearch &search, const ZqNearSearch::Order &order, const QPointF &p,
                          double radius, const ScanHit &expected, int q)
{
    ZqNearSearch::Hit hit;
    const bool found = search.NearestPoint(CZqPoint(p.x(), p.y(), 0.0), radius, hit, order);
    EXPECT_EQ(found, expected.element != nullptr) << q;
    if (!found || !expected.element)
        return;
    EXPECT_EQ(hit.onVertex, expected.onVertex) << q;
    EXPECT_NEAR(hit.distance, expected.distance, 1e-6) << q;
    EXPECT_EQ(hit.element, expected.element) << q;
}

TEST(NearSearch, NearestPointEqualsAScanOfEveryVertexAndSegment)
{
    for (const double offset : {0.0, 1.0e6, 3.0e7}) {
        SCOPED_TRACE(offset);
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> coordinate(0.0, 200.0), step(-6.0, 6.0);
        std::deque<CZqCurve> curves;
        std::vector<const CZqBase *> elements;
        QList<ZqNearSearch::Item> items;
        for (int c = 0; c < 300; ++c) {
            CZqCurve &curve = curves.emplace_back(CZqCurve::StylePolyline, 0, 1.0, 0);
            double x = offset + coordinate(rng), y = offset + coordinate(rng);
            for (int k = 0, n = 1 + c % 12; k < n; ++k, x += step(rng), y += step(rng))
                curve.m_ptArray.append(CZqPoint(x, y, 0.0));
            items.append({&curve, ZQ_KIND_CURVE});
            elements.push_back(&curve);
        }
        ZqNearSearch search;
        search.Rebuild(items);
        const ZqNearSearch::Order order = ListOrder(elements);
        int vertexHits = 0, edgeHits = 0, misses = 0;
        for (int q = 0; q < 3000; ++q) {
            const CZqCurve &curve = curves[size_t(q) % curves.size()];
            const CZqPoint &v = curve.m_ptArray[q % curve.m_ptArray.size()];
            // On a vertex, a little off one, or anywhere.
            const QPointF p = q % 3 == 0   ? QPointF(v.x, v.y)
                              : q % 3 == 1 ? QPointF(v.x + step(rng) / 2, v.y + step(rng) / 2)
                                           : QPointF(offset + coordinate(rng), offset + coordinate(rng));
            const double radius = q % 2 ? 1.5 : 4.0;
            const ScanHit expected = ScanElements(elements, p, radius);
            ExpectTheScansAnswer(search, order, p, radius, expected, q);
            ++(!expected.element ? misses : expected.onVertex ? vertexHits : edgeHits);
        }
        // Every kind of answer was asked for.
        EXPECT_GT(vertexHits, 100);
        EXPECT_GT(edgeHits, 100);
        EXPECT_GT(misses, 100);
    }
}

// The q-th query point: beside a vertex or corner of an element (a step over shrink away), or
// anywhere.
QPointF BesideOrAnywhere(const std::vector<const CZqBase *> &elements, int q, std::mt19937 &rng,
                         std::uniform_real_distribution<double> &coordinate,
                         std::uniform_real_distribution<double> &step, double shrink)
{
    const QPolygonF outline = elements[size_t(q) % elements.size()]->GetOutline();
    const QPointF on = outline.isEmpty() ? QPointF() : outline[q % outline.size()];
    if (q % 2 == 0)
        return QPointF(coordinate(rng), coordinate(rng));
    const double dx = step(rng) / shrink;
    return QPointF(on.x() + dx, on.y() + step(rng) / shrink);
}

TEST(NearSearch, NearestPointFollowsEditsOfCurvesRectanglesAndCircles)
{
    // Edited elements taken into the vertex grid at once, after a few, and left waiting.
    for (const int stale : {0, 500, ZqNearSearch::kStaleVertices}) {
        SCOPED_TRACE(stale);
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> coordinate(0.0, 150.0), step(-5.0, 5.0);
        std::deque<CZqCurve> curves;
        std::deque<CZqRect> rects;
        std::deque<CZqCircle> circles;
        auto fillCurve = [&](CZqCurve &curve, int n) {
            curve.m_ptArray.clear();
            double x = coordinate(rng), y = coordinate(rng);
            for (int k = 0; k < n; ++k, x += step(rng), y += step(rng))
                curve.m_ptArray.append(CZqPoint(x, y, 0.0));
        };
        auto placeRect = [&](CZqRect &rect) {
            const double x = coordinate(rng), y = coordinate(rng);
            rect.SetStartPt(CZqPoint(x, y, 0.0));
            rect.SetEndPt(CZqPoint(x + 1.0 + std::abs(step(rng)), y + 1.0 + std::abs(step(rng)), 0.0));
        };
        std::vector<const CZqBase *> elements;
        QList<ZqNearSearch::Item> items;
        for (int i = 0; i < 120; ++i) {
            if (i % 3 == 0) {
                CZqRect &rect = rects.emplace_back(0, 1.0, 0);
                placeRect(rect);
                items.append({&rect, ZQ_KIND_RECT});
                elements.push_back(&rect);
            } else if (i % 10 == 1) {
                CZqCircle &circle = circles.emplace_back(CZqPoint(coordinate(rng), coordinate(rng), 0.0),
                                                         2.0 + std::abs(step(rng)));
                items.append({&circle, ZQ_KIND_CIRCLE});
                elements.push_back(&circle);
            } else {
                CZqCurve &curve = curves.emplace_back(CZqCurve::StylePolyline, 0, 1.0, 0);
                fillCurve(curve, 30);
                items.append({&curve, ZQ_KIND_CURVE});
                elements.push_back(&curve);
            }
        }
        ZqNearSearch search(stale);
        search.Rebuild(items);
        // Curves shrink and free their entries' numbers, rectangles move and take them up, then the
        // curves grow again.
        for (CZqCurve &curve : curves) {
            fillCurve(curve, 2);
            search.Update({&curve, ZQ_KIND_CURVE});
        }
        for (CZqRect &rect : rects) {
            placeRect(rect);
            search.Update({&rect, ZQ_KIND_RECT});
        }
        for (size_t i = 0; i < curves.size(); i += 2) {
            fillCurve(curves[i], 9);
            search.Update({&curves[i], ZQ_KIND_CURVE});
        }
        const ZqNearSearch::Order order = ListOrder(elements);
        int vertexHits = 0, edgeHits = 0, rectHits = 0;
        for (int q = 0; q < 2000; ++q) {
            const QPointF p = BesideOrAnywhere(elements, q, rng, coordinate, step, 2.0);
            const double radius = q % 3 ? 1.5 : 4.0;
            const ScanHit expected = ScanElements(elements, p, radius);
            ExpectTheScansAnswer(search, order, p, radius, expected, q);
            if (!expected.element)
                continue;
            ++(expected.onVertex ? vertexHits : edgeHits);
            rectHits += dynamic_cast<const CZqRect *>(expected.element) != nullptr;
        }
        EXPECT_GT(vertexHits, 100);
        EXPECT_GT(edgeHits, 100);
        EXPECT_GT(rectHits, 100);
    }
}

// The entries of a search as comparable rows: element, run and box.
std::vector<std::tuple<const void *, int, int, double, double, double, double>>
MovedSearchRows(const QList<ZqNearSearch::Entry> &entries)
{
    std::vector<std::tuple<const void *, int, int, double, double, double, double>> rows;
    for (const ZqNearSearch::Entry &e : entries)
        rows.emplace_back(e.element, e.first, e.last, e.box.left(), e.box.top(), e.box.right(),
                          e.box.bottom());
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(NearSearch, MovedElementsAreFoundInTheirNewCells)
{
    // Moved elements taken into the vertex grid at once, after a few, and left waiting.
    for (const int stale : {0, 500, ZqNearSearch::kStaleVertices}) {
        SCOPED_TRACE(stale);
        std::mt19937 rng(9);
        std::uniform_real_distribution<double> coordinate(0.0, 200.0), step(-4.0, 4.0);
        std::deque<CZqCurve> curves;
        std::deque<CZqRect> rects;
        std::vector<const CZqBase *> elements;
        QList<ZqNearSearch::Item> items;
        for (int c = 0; c < 200; ++c) {
            CZqCurve &curve = curves.emplace_back(CZqCurve::StylePolyline, 0, 1.0, 0);
            double x = coordinate(rng), y = coordinate(rng);
            for (int k = 0, n = 2 + c % 11; k < n; ++k, x += step(rng), y += step(rng))
                curve.m_ptArray.append(CZqPoint(x, y, 0.0));
            items.append({&curve, ZQ_KIND_CURVE});
            elements.push_back(&curve);
        }
        // A steep zigzag (element 200, so it moves) whose entries reach over many more cells than
        // they keep places for.
        CZqCurve &steep = curves.emplace_back(CZqCurve::StylePolyline, 0, 1.0, 0);
        for (int k = 0; k < 9; ++k)
            steep.m_ptArray.append(CZqPoint(100.0 + (k % 2), k * 25.0, 0.0));
        items.append({&steep, ZQ_KIND_CURVE});
        elements.push_back(&steep);
        for (int r = 0; r < 20; ++r) {
            CZqRect &rect = rects.emplace_back(0, 1.0, 0);
            const double x = coordinate(rng), y = coordinate(rng);
            rect.SetStartPt(CZqPoint(x, y, 0.0));
            rect.SetEndPt(CZqPoint(x + 3.0, y + 2.0, 0.0));
            items.append({&rect, ZQ_KIND_RECT});
            elements.push_back(&rect);
        }
        ZqNearSearch search(stale);
        search.Rebuild(items);
        const ZqNearSearch::Order order = ListOrder(elements);
        // Every fifth element moves by each step in turn: a little (the same cells), by some cells,
        // far past the grid's bounds, back, below its origin, and back to where it started.
        const struct
        {
            double dx, dy;
        } moves[] = {{0.3, -0.2}, {17.0, 9.0}, {0.0, 1.0e4}, {0.0, -1.0e4}, {-600.0, -450.0}, {582.7, 441.2}};
        for (const auto &move : moves) {
            SCOPED_TRACE(testing::Message() << move.dx << ", " << move.dy);
            for (size_t i = 0; i < elements.size(); i += 5) {
                auto *element = const_cast<CZqBase *>(elements[i]);
                element->TransferCoordinate(CZqPoint(move.dx, move.dy, 0.0));
                search.Update(items[qsizetype(i)]);
            }
            ZqNearSearch fresh;
            fresh.Rebuild(items);
            EXPECT_EQ(MovedSearchRows(search.Entries()), MovedSearchRows(fresh.Entries()));
            EXPECT_EQ(MovedSearchRows(search.VertexEntries()), MovedSearchRows(fresh.VertexEntries()));
            for (int q = 0; q < 600; ++q) {
                const QPointF p = BesideOrAnywhere(elements, q, rng, coordinate, step, 4.0);
                const double radius = q % 3 ? 1.5 : 6.0;
                ExpectTheScansAnswer(search, order, p, radius, ScanElements(elements, p, radius), q);
                // The cells name every entry whose box meets a rectangle, and no other.
                const QRectF rect(p - QPointF(radius, radius), p + QPointF(radius, radius));
                QList<ZqNearSearch::Entry> met, meeting;
                search.VisitEntries(rect, [&met](const ZqNearSearch::Entry &e) { met.append(e); });
                for (const ZqNearSearch::Entry &e : search.Entries())
                    if (e.box.left() <= rect.right() && e.box.right() >= rect.left() &&
                        e.box.top() <= rect.bottom() && e.box.bottom() >= rect.top())
                        meeting.append(e);
                EXPECT_EQ(MovedSearchRows(met), MovedSearchRows(meeting)) << q;
                if (q % 4 != 0)
                    continue;
                // Through a test of their own, each entry meeting the rectangle and one of two
                // boxes within it comes once, and no other.
                const QRectF boxes[] = {QRectF(rect.topLeft(), QSizeF(radius, radius / 2.0)),
                                        QRectF(p, QSizeF(radius / 2.0, radius))};
                const auto meetsOne = [&](const QRectF &box) {
                    return std::any_of(std::begin(boxes), std::end(boxes), [&](const QRectF &r) {
                        return box.left() <= r.right() && box.right() >= r.left() &&
                               box.top() <= r.bottom() && box.bottom() >= r.top();
                    });
                };
                QList<ZqNearSearch::Entry> visited, meetingOne;
                search.VisitEntriesWhere(rect, meetsOne,
                                         [&visited](const ZqNearSearch::Entry &e) { visited.append(e); });
                for (const ZqNearSearch::Entry &e : meeting)
                    if (meetsOne(e.box))
                        meetingOne.append(e);
                EXPECT_EQ(MovedSearchRows(visited), MovedSearchRows(meetingOne)) << q;
            }
        }
    }
}

} // namespace
