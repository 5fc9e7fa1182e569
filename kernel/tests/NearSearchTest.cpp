// The near-point search against a scan of every vertex and segment: dense random polylines of
// every entry length, near the origin and far from it (where float copies of the coordinates
// are coarse), queried on, beside and between the vertices.
#include "CZqCurve.h"
#include "ZqGeometry.h"
#include "ZqNearSearch.h"
#include "ZqRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <random>

namespace {

struct ScanHit
{
    double distance = std::numeric_limits<double>::max();
    const CZqBase *element = nullptr;
    bool onVertex = false;
};

// The nearest vertex within radius, else the nearest outline point within radius.
ScanHit Scan(const std::deque<CZqCurve> &curves, const QPointF &p, double radius)
{
    ScanHit vertex, edge;
    for (const CZqCurve &curve : curves) {
        const auto &pts = curve.m_ptArray;
        for (qsizetype k = 0; k < pts.size(); ++k) {
            const double d = std::hypot(pts[k].x - p.x(), pts[k].y - p.y());
            if (d <= radius && d < vertex.distance)
                vertex = {d, &curve, true};
            if (k + 1 < pts.size()) {
                const double e = ZqGeom::PointSegmentDistance(p, QPointF(pts[k].x, pts[k].y),
                                                              QPointF(pts[k + 1].x, pts[k + 1].y));
                if (e <= radius && e < edge.distance)
                    edge = {e, &curve, false};
            }
        }
    }
    return vertex.element ? vertex : edge;
}

TEST(NearSearch, NearestPointEqualsAScanOfEveryVertexAndSegment)
{
    for (const double offset : {0.0, 1.0e6, 3.0e7}) {
        SCOPED_TRACE(offset);
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> coordinate(0.0, 200.0), step(-6.0, 6.0);
        std::deque<CZqCurve> curves;
        QList<ZqNearSearch::Item> items;
        for (int c = 0; c < 300; ++c) {
            CZqCurve &curve = curves.emplace_back(CZqCurve::StylePolyline, 0, 1.0, 0);
            double x = offset + coordinate(rng), y = offset + coordinate(rng);
            for (int k = 0, n = 1 + c % 12; k < n; ++k, x += step(rng), y += step(rng))
                curve.m_ptArray.append(CZqPoint(x, y, 0.0));
            items.append({&curve, ZQ_KIND_CURVE});
        }
        ZqNearSearch search;
        search.Rebuild(items);
        const ZqNearSearch::Order order = [&curves](const ZqNearSearch::Item &item) {
            for (size_t i = 0; i < curves.size(); ++i)
                if (&curves[i] == item.element)
                    return qint64(i);
            return qint64(-1);
        };
        int vertexHits = 0, edgeHits = 0, misses = 0;
        for (int q = 0; q < 3000; ++q) {
            const CZqCurve &curve = curves[size_t(q) % curves.size()];
            const CZqPoint &v = curve.m_ptArray[q % curve.m_ptArray.size()];
            // On a vertex, a little off one, or anywhere.
            const QPointF p = q % 3 == 0   ? QPointF(v.x, v.y)
                              : q % 3 == 1 ? QPointF(v.x + step(rng) / 2, v.y + step(rng) / 2)
                                           : QPointF(offset + coordinate(rng), offset + coordinate(rng));
            const double radius = q % 2 ? 1.5 : 4.0;
            const ScanHit expected = Scan(curves, p, radius);
            ZqNearSearch::Hit hit;
            const bool found = search.NearestPoint(CZqPoint(p.x(), p.y(), 0.0), radius, hit, order);
            ASSERT_EQ(found, expected.element != nullptr) << q;
            if (!found) {
                ++misses;
                continue;
            }
            ++(expected.onVertex ? vertexHits : edgeHits);
            EXPECT_EQ(hit.onVertex, expected.onVertex) << q;
            EXPECT_NEAR(hit.distance, expected.distance, 1e-6) << q;
            EXPECT_EQ(hit.element, expected.element) << q;
        }
        // Every kind of answer was asked for.
        EXPECT_GT(vertexHits, 100);
        EXPECT_GT(edgeHits, 100);
        EXPECT_GT(misses, 100);
    }
}

} // namespace
