/*
 * Checks the cubic pieces a curve is built from, the path it draws and edits to its vertex list.
 * CubicParaCurve fills a list with one polynomial per pair of neighbouring vertices, and X and Y
 * evaluate a piece so that the tests can compare it with the vertices. The path from GetDrawPath
 * is checked by its element count, its end position and its finite bounds.
 */
#include "SampleElements.h"
#include "ZqGeometry.h"

#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The parameter t runs from 0 to s.T, the chord length of the piece, and not from 0 to 1.
double X(const ZqCubicSegment &s, double t)
{
    return s.ax + s.bx * t + s.cx * t * t + s.dx * t * t * t;
}

double Y(const ZqCubicSegment &s, double t)
{
    return s.ay + s.by * t + s.cy * t * t + s.dy * t * t * t;
}

} // namespace

TEST(Curve, CubicFormPassesThroughTheVerticesSmoothly)
{
    CZqCurve curve = SampleCurve();
    QList<ZqCubicSegment> segments;
    ASSERT_EQ(curve.CubicParaCurve(segments), 3);
    for (int i = 0; i < segments.size(); ++i) {
        const ZqCubicSegment &s = segments[i];
        const CZqPoint a = curve.GetPoint(i), b = curve.GetPoint(i + 1);
        EXPECT_NEAR(s.T, Distance(a, b), 1e-9);
        EXPECT_NEAR(X(s, 0), a.x, 1e-9);
        EXPECT_NEAR(Y(s, 0), a.y, 1e-9);
        EXPECT_NEAR(X(s, s.T), b.x, 1e-9);
        EXPECT_NEAR(Y(s, s.T), b.y, 1e-9);
    }
    // Tangent and curvature agree where two segments meet; the ends are natural.
    for (int i = 0; i + 1 < segments.size(); ++i) {
        const ZqCubicSegment &s = segments[i], &n = segments[i + 1];
        const double T = s.T;
        EXPECT_NEAR(s.bx + 2 * s.cx * T + 3 * s.dx * T * T, n.bx, 1e-9);
        EXPECT_NEAR(s.by + 2 * s.cy * T + 3 * s.dy * T * T, n.by, 1e-9);
        // Second derivative in x: 2c + 6dT at the end of s, but only 2c at the start of n, where t
        // is 0.
        EXPECT_NEAR(2 * s.cx + 6 * s.dx * T, 2 * n.cx, 1e-9);
    }
    EXPECT_NEAR(segments.first().cx, 0.0, 1e-12);
    // The first n vertices only.
    EXPECT_EQ(curve.CubicParaCurve(segments, 2), 1);
    CZqCurve single;
    single.Add(CZqPoint(1, 1, 0), 1);
    EXPECT_EQ(single.CubicParaCurve(segments), 0);
}

TEST(Curve, RepeatedVerticesStayFinite)
{
    CZqCurve curve;
    // The doubled vertices at both ends give chords of length 0, so a division by T would show up
    // as an infinite or NaN coordinate.
    for (const CZqPoint &p : {CZqPoint(0, 0, 0), CZqPoint(0, 0, 0), CZqPoint(10, 0, 0), CZqPoint(10, 0, 0)})
        curve.Add(p, 1);
    QList<ZqCubicSegment> segments;
    curve.CubicParaCurve(segments);
    for (const ZqCubicSegment &s : segments) {
        EXPECT_TRUE(std::isfinite(X(s, s.T)));
        EXPECT_TRUE(std::isfinite(Y(s, s.T)));
    }
    const QRectF box = curve.GetDrawPath().boundingRect();
    EXPECT_TRUE(std::isfinite(box.width()));
}

TEST(Curve, DrawnShapeFollowsTheStyle)
{
    CZqCurve poly = SampleCurve(CZqCurve::StylePolyline);
    const QPainterPath straight = poly.GetDrawPath();
    EXPECT_EQ(straight.elementCount(), poly.GetPtSize());
    CZqCurve smooth = SampleCurve(CZqCurve::StyleSmooth);
    const QPainterPath cubic = smooth.GetDrawPath();
    // One move, then three control points per segment.
    EXPECT_EQ(cubic.elementCount(), 1 + 3 * (smooth.GetPtSize() - 1));
    EXPECT_EQ(cubic.currentPosition(), QPointF(20, 90));
}

TEST(Curve, VertexListEditsKeepEveryZ)
{
    CZqCurve curve;
    for (int i = 0; i < 5; ++i)
        curve.m_ptArray.Add(CZqPoint(i, 0, 10.0 + i));
    curve.m_ptArray.InsertAt(1, CZqPoint(0.5, 0, 99));
    // The z values go from 10, 99, 11, 12, 13, 14 to 99, 11, 12, 13, 14, so from index 1 on vertex
    // i holds 10 + i.
    curve.m_ptArray.RemoveAt(0);
    ASSERT_EQ(curve.GetPtSize(), 5);
    EXPECT_EQ(curve.GetPoint(0).z, 99.0);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(curve.GetPoint(i).z, 10.0 + i) << i;
}
