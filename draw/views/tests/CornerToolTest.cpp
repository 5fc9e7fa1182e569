// The corner helper: a new curve's ends trimmed or extended to the neighbour meeting its
// reference curve, chamfered between the halves of a two-curve outline, or cut against the two
// picked curves.
#include "CZqCornerTool.h"
#include "ViewTestSupport.h"
#include "kernel/tests/PolylineSupport.h"

#include <QPointF>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CornerFixture : ViewFixture
{
    CornerFixture()
    {
        Show();
        tool.Attach(view.get());
    }
    int Add(const QList<QPointF> &points) { return layer.AddCurve(Polyline(points)); }
    CZqCurve &Curve(int id) { return layer.GetCurveApt()[layer.GetIndex(id, ZQ_KIND_CURVE)]; }
    CZqCornerTool tool;
};

QPointF At(double degrees, double length)
{
    const double a = degrees * M_PI / 180.0;
    return {length * std::cos(a), length * std::sin(a)};
}

void ExpectPoints(const CZqCurve &curve, const QList<QPointF> &expected)
{
    const QList<QPointF> got = Points(curve);
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 1e-6) << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 1e-6) << i;
    }
}

} // namespace

TEST(CornerTool, NeighboursAtTheReferenceEndsMoveTheCurveEnds)
{
    struct CornerToolCase
    {
        const char *name;
        QList<QList<QPointF>> neighbours;
        QList<QPointF> reference;
        QPointF start;
    };
    // The new curve runs from (0,10) to (100,10); the reference from (0,0) to (100,0) unless
    // the case says otherwise; neighbours start at the reference's start.
    const double tan15 = std::tan(15.0 * M_PI / 180.0);
    const CornerToolCase cases[] = {
        {"14.9 degrees off is nearly parallel", {{{0, 0}, At(14.9, 100)}}, {{0, 0}, {100, 0}}, {0, 10}},
        {"15 degrees off counts", {{{0, 0}, At(15.0, 100)}}, {{0, 0}, {100, 0}}, {10.0 / tan15, 10}},
        {"a start within 1.0 counts", {{{0.9, 0.9}, {10.9, 20.9}}}, {{0, 0}, {100, 0}}, {5.45, 10}},
        {"a start 1.1 away does not", {{{1.1, 0}, {11.1, 20}}}, {{0, 0}, {100, 0}}, {0, 10}},
        // Both 5 from the curve's start along its extension: the later one is taken.
        {"a tie goes to the later", {{{0, 0}, {10, 20}}, {{0, 0}, {-10, 20}}}, {{0, 0}, {100, 0}}, {-5, 10}},
        // The reference meets its own start at 26.6 degrees, yet is no neighbour.
        {"the reference itself", {}, {{0, 0}, {100, 50}}, {0, 10}},
    };
    for (const CornerToolCase &c : cases) {
        SCOPED_TRACE(c.name);
        CornerFixture fx;
        const int reference = fx.Add(c.reference);
        for (const QList<QPointF> &n : c.neighbours)
            fx.Add(n);
        CZqCurve curve = Polyline({{0, 10}, {100, 10}});
        fx.tool.ProcessCurveEnds(curve, fx.Curve(reference));
        const QList<QPointF> points = Points(curve);
        ASSERT_EQ(points.size(), 2);
        EXPECT_NEAR(points[0].x(), c.start.x(), 1e-6);
        EXPECT_NEAR(points[0].y(), c.start.y(), 1e-6);
        EXPECT_EQ(points[1], QPointF(100, 10));
    }
}

TEST(CornerTool, CurveBetweenTheHalvesOfATwoCurveOutlineIsChamfered)
{
    CornerFixture fx;
    const int reference = fx.Add({{0, 0}, {100, 0}});
    fx.Add({{0, 0}, {50, 60}, {100, 0}});
    CZqCurve curve = Polyline({{5, 10}, {95, 10}});
    const double length = fx.tool.PixelToLayerLength(20.0);
    ASSERT_GT(length, 0.0);
    fx.tool.ProcessCurveEnds(curve, fx.Curve(reference));
    // Each end cut back by the chamfer length and joined straight to the outline's half, cut
    // back as much from the common corner.
    const double ux = 50.0 / std::hypot(50.0, 60.0), uy = 60.0 / std::hypot(50.0, 60.0);
    ExpectPoints(
        curve,
        {{length * ux, length * uy}, {5 + length, 10}, {95 - length, 10}, {100 - length * ux, length * uy}});
}

TEST(CornerTool, BetweenTwoPickedCurvesEachEndGoesToTheNearerOne)
{
    struct CornerToolCase
    {
        const char *name;
        QList<QPointF> curve, after;
    };
    // Picked: x = 0 first, x = 100 second. A start equally far from both goes to the second.
    const CornerToolCase cases[] = {{"start nearer the first", {{40, 0}, {60, 0}}, {{0, 0}, {100, 0}}},
                                    {"start equally far", {{50, 0}, {60, 0}}, {{100, 0}, {0, 0}}}};
    for (const CornerToolCase &c : cases) {
        SCOPED_TRACE(c.name);
        CornerFixture fx;
        const int first = fx.Add({{0, -50}, {0, 50}});
        const int second = fx.Add({{100, -50}, {100, 50}});
        fx.layer.GetLInfoApt().Add(GetInfoBy3Val(first, ZQ_KIND_CURVE, 0));
        fx.layer.GetLInfoApt().Add(GetInfoBy3Val(second, ZQ_KIND_CURVE, 0));
        CZqCurve curve = Polyline(c.curve);
        fx.tool.ProcessCurveEndsBetween(curve);
        ExpectPoints(curve, c.after);
    }
    // With one pick nothing happens.
    CornerFixture fx;
    fx.layer.GetLInfoApt().Add(GetInfoBy3Val(fx.Add({{0, -50}, {0, 50}}), ZQ_KIND_CURVE, 0));
    CZqCurve curve = Polyline({{40, 0}, {60, 0}});
    fx.tool.ProcessCurveEndsBetween(curve);
    ExpectPoints(curve, {{40, 0}, {60, 0}});
}

TEST(CornerTool, PickCrossingByOrder)
{
    auto rec = [](int seg, double pos) {
        PT_ON_CURVE_INFO r;
        r.seg = seg;
        r.pos = pos;
        r.pt = CZqPoint(seg, pos, 0);
        return r;
    };
    const QList<PT_ON_CURVE_INFO> list = {rec(1, 0.5), rec(0, 0.7), rec(2, 0.1), rec(0, 0.2)};
    EXPECT_EQ(CZqCornerTool::PickCrossingByOrder(list, 1).pos, 0.2);
    EXPECT_EQ(CZqCornerTool::PickCrossingByOrder(list, 0).seg, 2);
    EXPECT_EQ(CZqCornerTool::PickCrossingByOrder({}, 0).seg, -1);
}
