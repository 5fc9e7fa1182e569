/*
 * Checks the pen's geometry and list helpers by value, without a view or a layer. Most tests run a
 * table of named cases through one function, build the input with P and Curve, and pass the case's
 * name along so that a failure tells which row broke. The frame tests build on each other's
 * functions: RepeatFrameSides numbers the four sides, CutAtSide splits a curve at one of them, and
 * WrapsPartFromCut tells which of the two parts lies beyond it. The tests share no variables, so
 * their order does not matter.
 */
#include "PenGeometry.h"
#include "CornerGeometry.h"
#include "PenShared.h"
#include "SewingGeometry.h"
#include "ShapeGeometry.h"

#include "kernel/ZqCurveGeometry.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

CZqPoint P(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

// Keeps the order of the points, which matters below: many cases differ only in which end of the
// curve comes first.
CZqCurve Curve(const QList<QPointF> &points)
{
    CZqCurve curve(2, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.Add(P(p.x(), p.y()), 1);
    return curve;
}

void ExpectPoint(const CZqPoint &got, QPointF expected, const char *name)
{
    EXPECT_NEAR(got.x, expected.x(), 1e-6) << name;
    EXPECT_NEAR(got.y, expected.y(), 1e-6) << name;
}

// The size is asserted first so that GetPoint stays in range when the curve came out too short.
void ExpectCurve(const CZqCurve &curve, const QList<QPointF> &expected, const char *name)
{
    ASSERT_EQ(curve.GetPtSize(), expected.size()) << name;
    for (int i = 0; i < expected.size(); ++i)
        ExpectPoint(curve.GetPoint(i), expected[i], name);
}

// The coordinate of a point that does not exist, and the smallest size that IsInfPt is expected to
// accept. Doubles near 1e20 lie thousands apart, so the tolerance of 1e-6 in ExpectPoint amounts
// to an exact match here.
constexpr double None = 1e20;

} // namespace

// The order of the two crossings is part of the result: larger x first, and larger y first on a
// vertical line. For x = 30 and radius 50, y is the root of 2500 - 900, so 40 comes before -40. A
// tangent gives the same point twice.
TEST(PenGeometry, CircleLineCrossings)
{
    const struct
    {
        const char *name;
        QPointF t0, t1, centre;
        double r;
        QPointF first, second;
    } cases[] = {
        {"vertical line", {30, -100}, {30, 100}, {0, 0}, 50, {30, 40}, {30, -40}},
        {"horizontal line", {-100, 30}, {100, 30}, {0, 0}, 50, {40, 30}, {-40, 30}},
        {"slanted line through the centre", {0, 0}, {10, 10}, {0, 0}, std::sqrt(2.0), {1, 1}, {-1, -1}},
        {"tangent", {-10, 5}, {10, 5}, {0, 0}, 5, {0, 5}, {0, 5}},
        {"too far", {30, -100}, {30, 100}, {0, 0}, 20, {None, None}, {None, None}},
    };
    for (const auto &c : cases) {
        const PenGeometry::CircleCrossings got = PenGeometry::CircleLineCrossings(
            P(c.t0.x(), c.t0.y()), P(c.t1.x(), c.t1.y()), P(c.centre.x(), c.centre.y()), c.r);
        ExpectPoint(got.first, c.first, c.name);
        ExpectPoint(got.second, c.second, c.name);
    }
}

// The circle is centred on the origin and cuts x = 30 at y = 40 and y = -40. From the reference
// (30, 10) these are 30 and 50 away, so the upper one wins. A radius of 20 never reaches the line.
TEST(PenGeometry, CompassPointNearestTheReference)
{
    const struct
    {
        const char *name;
        QList<QPointF> target;
        QPointF reference;
        double r;
        bool found;
        QPointF point;
    } cases[] = {
        {"straight target, upper crossing", {{30, -100}, {30, 100}}, {30, 10}, 50, true, {30, 40}},
        {"straight target, lower crossing", {{30, -100}, {30, 100}}, {30, -10}, 50, true, {30, -40}},
        {"straight target out of reach", {{30, -100}, {30, 100}}, {30, 10}, 20, false, {}},
        {"zero radius", {{30, -100}, {30, 100}}, {30, 10}, 0, false, {}},
        {"polyline target", {{30, -100}, {30, 0}, {30, 100}}, {30, 10}, 50, true, {30, 40}},
        {"polyline target out of reach", {{30, -100}, {30, 0}, {30, 100}}, {30, 10}, 20, false, {}},
    };
    for (const auto &c : cases) {
        const PenGeometry::CompassPoint got =
            PenGeometry::CompassOnCurve(Curve(c.target), P(0, 0), P(c.reference.x(), c.reference.y()), c.r);
        EXPECT_EQ(got.found, c.found) << c.name;
        if (c.found)
            ExpectPoint(got.point, c.point, c.name);
    }
}

TEST(PenGeometry, PerpendicularFoot)
{
    ExpectPoint(PenGeometry::PerpendicularFoot(P(0, 0), Curve({{10, -10}, {10, 10}})), {10, 0}, "vertical");
    ExpectPoint(PenGeometry::PerpendicularFoot(P(0, 10), Curve({{0, 0}, {10, 10}})), {5, 5}, "slanted");
    // The foot lies on the extension of the end segment; it is not held back to the last point
    // (20, 0).
    ExpectPoint(PenGeometry::PerpendicularFoot(P(50, 3), Curve({{0, 0}, {10, 0}, {20, 0}})), {50, 0},
                "beyond the ends of a polyline");
}

// Two points are scaled from the first one: 50 long to 100 doubles (30, 40) to (60, 80). With more
// points the earlier ones stay and the last segment takes up the difference: of a length of 50 the
// first segment uses 40, which leaves 10 and ends at (40, 10). A single point has no direction, so
// the result is empty.
TEST(PenGeometry, TypedLengthFit)
{
    const struct
    {
        const char *name;
        QList<QPointF> drawn;
        double length;
        QList<QPointF> fitted;
    } cases[] = {
        {"two points, longer", {{0, 0}, {30, 40}}, 100, {{0, 0}, {60, 80}}},
        {"two points, shorter", {{0, 0}, {30, 40}}, 10, {{0, 0}, {6, 8}}},
        {"two points, leftwards", {{0, 0}, {-30, 40}}, 100, {{0, 0}, {-60, 80}}},
        {"vertical", {{0, 0}, {0, 50}}, 100, {{0, 0}, {0, 100}}},
        {"vertical downwards", {{0, 0}, {0, -50}}, 100, {{0, 0}, {0, -100}}},
        {"three points stretched", {{0, 0}, {40, 0}, {40, 40}}, 100, {{0, 0}, {40, 0}, {40, 60}}},
        {"three points cut", {{0, 0}, {40, 0}, {40, 40}}, 50, {{0, 0}, {40, 0}, {40, 10}}},
        {"one point", {{0, 0}}, 100, {}},
    };
    for (const auto &c : cases) {
        CZqCurve drawn = Curve(c.drawn);
        drawn.SetColor(0x123456);
        const CZqCurve fitted = PenGeometry::FitTypedLength(drawn, c.length);
        ExpectCurve(fitted, c.fitted, c.name);
        EXPECT_EQ(fitted.GetColor(), 0x123456u) << c.name << ": the pen's colour is kept";
    }
}

// The sides do not form one closed run: side 2 goes from right to left, and side 3 starts again at
// (0, 0) instead of where side 2 ended. Each shift moves by the full frame size across its side,
// so side 1 at x = 100 has (100, 0).
TEST(PenGeometry, FrameSidesAndOrder)
{
    const PenGeometry::FrameSides sides = PenGeometry::RepeatFrameSides(P(0, 0), P(100, 50));
    const QPointF from[] = {{0, 0}, {100, 0}, {100, 50}, {0, 0}};
    const QPointF to[] = {{100, 0}, {100, 50}, {0, 50}, {0, 50}};
    const QPointF shift[] = {{0, -50}, {100, 0}, {0, 50}, {-100, 0}};
    for (int j = 0; j < 4; ++j) {
        ExpectPoint(sides.from[j], from[j], "from");
        ExpectPoint(sides.to[j], to[j], "to");
        ExpectPoint(sides.shift[j], shift[j], "shift");
    }
    const ZQRECT ordered = PenGeometry::OrderedFrame(P(100, 50), P(0, 0));
    ExpectPoint(CZqPoint(ordered.pt1), {0, 0}, "smaller corner first");
    ExpectPoint(CZqPoint(ordered.pt2), {100, 50}, "larger corner second");
}

// A cut is expected only where the curve passes through the side once; touching it with an end or
// crossing it twice gives none. Both parts keep the curve's direction, so partToCut begins at its
// first point and partFromCut ends at its last.
TEST(PenGeometry, CutAtASide)
{
    const struct
    {
        const char *name;
        QList<QPointF> curve;
        QPointF sideFrom, sideTo;
        bool found;
        QPointF x;
        double toCutLength, fromCutLength;
    } cases[] = {
        {"through side 1", {{80, 25}, {120, 25}}, {100, 0}, {100, 50}, true, {100, 25}, 20, 20},
        {"ends on the side", {{80, 25}, {100, 25}}, {100, 0}, {100, 50}, false, {}, 0, 0},
        {"misses the side", {{80, 25}, {90, 25}}, {100, 0}, {100, 50}, false, {}, 0, 0},
        {"crosses twice", {{80, 25}, {120, 25}, {120, 30}, {80, 30}}, {100, 0}, {100, 50}, false, {}, 0, 0},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Curve(c.curve);
        curve.SetColor(0x00FF00);
        const PenGeometry::SideCut cut =
            PenGeometry::CutAtSide(curve, P(c.sideFrom.x(), c.sideFrom.y()), P(c.sideTo.x(), c.sideTo.y()));
        EXPECT_EQ(cut.found, c.found) << c.name;
        if (!c.found)
            continue;
        ExpectPoint(cut.x, c.x, c.name);
        EXPECT_NEAR(GetCurveLength(&cut.partToCut), c.toCutLength, 1e-6) << c.name;
        EXPECT_NEAR(GetCurveLength(&cut.partFromCut), c.fromCutLength, 1e-6) << c.name;
        ExpectPoint(cut.partToCut.GetPoint(0), c.curve.first(), c.name);
        ExpectPoint(cut.partFromCut.GetPoint(cut.partFromCut.GetPtSize() - 1), c.curve.last(), c.name);
        EXPECT_EQ(cut.partFromCut.GetColor(), 0x00FF00u) << c.name;
    }
}

// The test is against the whole line through a and b, not just the stretch between them, so (20,
// 0) counts for a segment that ends at 10. It has some tolerance: 0.5 off the line still counts, 3
// does not.
TEST(SewingGeometry, PointOnSegmentLine)
{
    const struct
    {
        const char *name;
        QPointF p, a, b;
        int on;
    } cases[] = {
        {"inside", {5, 0.5}, {0, 0}, {10, 0}, 1},
        {"an end", {10, 0}, {0, 0}, {10, 0}, 1},
        {"on the line beyond the end", {20, 0}, {0, 0}, {10, 0}, 1},
        {"off the line", {5, 3}, {0, 0}, {10, 0}, 0},
        {"vertical, on the line", {0, 50}, {0, 0}, {0, 10}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsPointOnSegmentLine(P(c.p.x(), c.p.y()), P(c.a.x(), c.a.y()), P(c.b.x(), c.b.y())), c.on)
            << c.name;
}

TEST(PenShared, AppendsAndTheNoPoint)
{
    ZqList<QOELEMENTINFO> dest;
    dest.append(GetInfoBy3Val(1, 1, 0));
    ZqList<QOELEMENTINFO> src;
    src.append(GetInfoBy3Val(7, 4, 0));
    src.append(GetInfoBy3Val(8, 1, -1));
    AppendElementInfos(dest, src);
    ASSERT_EQ(dest.size(), 3);
    EXPECT_EQ(dest[0].id, 1);
    EXPECT_EQ(dest[1].id, 7);
    EXPECT_EQ(dest[2].sub, -1);

    BoundaryCurveRecord record;
    EXPECT_TRUE(record.refPt.IsInfPt());
    EXPECT_EQ(record.curve.GetCurStyle(), 2);
    record.curve.Add(P(1, 2), 1);
    record.sourceId = 5;
    ZqList<BoundaryCurveRecord> records, more;
    more.append(record);
    AppendCurveRecords(records, more);
    // Emptying the source after the append shows whether the two lists share the curve's points.
    more[0].curve.Clear();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].curve.GetPtSize(), 1) << "a copy of the curve";
    EXPECT_EQ(records[0].sourceId, 5);

    // One coordinate of that size is enough, with either sign.
    const struct
    {
        double x, y;
        bool none;
    } points[] = {{1e20, 0, true}, {0, -1e20, true}, {9.9e19, 0, false}, {0, 0, false}};
    for (const auto &p : points)
        EXPECT_EQ(P(p.x, p.y).IsInfPt(), p.none) << p.x << " " << p.y;
}
// The near-corner row rules out choosing by distance from the frame's centre (50, 25). The cut is
// at (1.6, 50); the middle of the inner part, (0.8, 49), is about 54.7 away and that of the outer
// part, (4.8, 54), about 53.7, yet the outer one must be wrapped.
TEST(PenGeometry, WrappedPartLiesBeyondTheSide)
{
    const PenGeometry::FrameSides sides = PenGeometry::RepeatFrameSides(P(0, 0), P(100, 50));
    const struct
    {
        const char *name;
        QList<QPointF> curve;
        int side;
        bool fromCut;
    } cases[] = {
        {"out through side 1", {{80, 25}, {120, 25}}, 1, true},
        {"in through side 1", {{120, 25}, {80, 25}}, 1, false},
        {"near the corner, the inner part farther from the centre", {{0, 48}, {8, 58}}, 2, true},
        {"out through side 0", {{50, 10}, {50, -10}}, 0, true},
        {"out through side 3", {{-10, 25}, {10, 25}}, 3, false},
    };
    for (const auto &c : cases) {
        const PenGeometry::SideCut cut =
            PenGeometry::CutAtSide(Curve(c.curve), sides.from[c.side], sides.to[c.side]);
        ASSERT_TRUE(cut.found) << c.name;
        EXPECT_EQ(PenGeometry::WrapsPartFromCut(cut, sides, c.side), c.fromCut) << c.name;
    }
}

// The corner is the origin. TrimAtArm changes the curve in place: the points on the corner's side
// of the arm go, and the arm becomes the new end. From 0, 20, 40, 60 with the arm at 30, what
// stays is 30, 40, 60, in the curve's own direction.
TEST(CornerGeometry, TrimCutsTheCornerSideAtTheArm)
{
    const struct
    {
        const char *name;
        QList<QPointF> curve;
        QPointF arm;
        QList<QPointF> trimmed;
    } cases[] = {
        {"two points, corner at the start", {{-20, 0}, {100, 0}}, {30, 0}, {{30, 0}, {100, 0}}},
        {"two points, corner at the end", {{100, 0}, {-20, 0}}, {30, 0}, {{100, 0}, {30, 0}}},
        {"longer, corner at the start",
         {{0, 0}, {20, 0}, {40, 0}, {60, 0}},
         {30, 0},
         {{30, 0}, {40, 0}, {60, 0}}},
        {"longer, corner at the end",
         {{60, 0}, {40, 0}, {20, 0}, {0, 0}},
         {30, 0},
         {{60, 0}, {40, 0}, {30, 0}}},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Curve(c.curve);
        PenGeometry::TrimAtArm(curve, P(c.arm.x(), c.arm.y()), P(0, 0));
        ExpectCurve(curve, c.trimmed, c.name);
    }
}

TEST(CornerGeometry, CornerChoiceAndSides)
{
    QList<PT_ON_CURVE_INFO> crossings;
    EXPECT_TRUE(PenGeometry::ChooseCorner(crossings, P(0, 0)).IsInfPt());
    for (const QPointF &pt : {QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}) {
        PT_ON_CURVE_INFO record;
        record.pt = P(pt.x(), pt.y());
        crossings.append(record);
    }
    ExpectPoint(PenGeometry::ChooseCorner(crossings, P(10, 0)), {0, 0}, "nearer the first");
    // The reference stands right on the middle crossing, which is still not chosen: the choice is
    // between the first and the last, here both 50 away.
    ExpectPoint(PenGeometry::ChooseCorner(crossings, P(50, 0)), {100, 0}, "a tie takes the last");
    // The side test for the four quadrants of a right-angled corner at the origin.
    EXPECT_EQ(PenGeometry::CornerSide(P(30, 30), P(0, 0), P(30, 0), P(0, 30)), 0);
    // The result is 0 where the corner opens towards x and y of the same sign, and 1 where the
    // signs differ.
    EXPECT_EQ(PenGeometry::CornerSide(P(-30, 30), P(0, 0), P(-30, 0), P(0, 30)), 1);
    EXPECT_EQ(PenGeometry::CornerSide(P(30, -30), P(0, 0), P(30, 0), P(0, -30)), 1);
    EXPECT_EQ(PenGeometry::CornerSide(P(-30, -30), P(0, 0), P(-30, 0), P(0, -30)), 0);
}

TEST(CornerGeometry, ArcBendsIntoEveryQuadrant)
{
    // Each quadrant's corner at the origin, with the arms at 30 on the axes.
    for (const QPointF &q : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)}) {
        const CZqCurve c1 = Curve({{-20 * q.x(), 0}, {100 * q.x(), 0}});
        const CZqCurve c2 = Curve({{0, -20 * q.y()}, {0, 100 * q.y()}});
        const PenGeometry::CornerRounding rounding =
            PenGeometry::ProportionalRounding(c1, c2, P(0, 0), P(30 * q.x(), 30 * q.y()), 0.0);
        ASSERT_TRUE(rounding.found);
        // A straight chord between the arms would pass the bounds below as well, so more than two
        // points are required.
        ASSERT_GT(rounding.transition.GetPtSize(), 2);
        // Multiplying by the signs in q folds each quadrant onto the first, so one box from 0 to
        // 30 serves all four.
        for (const CZqPoint &pt : rounding.transition.m_ptArray) {
            EXPECT_LE(pt.x * q.x(), 30 + 1e-6);
            EXPECT_LE(pt.y * q.y(), 30 + 1e-6);
            EXPECT_GE(pt.x * q.x(), -1e-6);
            EXPECT_GE(pt.y * q.y(), -1e-6);
        }
    }
}

TEST(ShapeGeometry, SquareAndTypedCorners)
{
    ExpectPoint(PenGeometry::SquareOppositeCorner(P(0, 0), P(30, 50)), {30, 30}, "higher than wide");
    ExpectPoint(PenGeometry::SquareOppositeCorner(P(0, 0), P(-50, 30)), {-30, 30}, "wider than high");
    const struct
    {
        const char *name;
        QPointF dragged;
        double w, h;
        bool square;
        bool applied;
        QPointF corner;
    } cases[] = {
        {"longer along the longer drag", {30, 50}, 40, 20, false, true, {20, 40}},
        {"up and left", {-50, -30}, 20, 40, false, true, {-40, -20}},
        {"a zero size", {30, 50}, 40, 0, false, false, {30, 50}},
        {"square up and right", {30, -50}, 40, 40, true, true, {40, -40}},
        {"square down and left", {-30, 50}, 40, 40, true, true, {-40, 40}},
    };
    for (const auto &c : cases) {
        // The two sizes are not tied to the axes: the larger goes along the longer drag. A drag of
        // (30, 50) with 40 and 20 gives (20, 40), and the signs come from the drag. With a zero
        // size nothing is applied and the dragged point comes back unchanged.
        const PenGeometry::SizedCorner sized =
            PenGeometry::SizedDragCorner(P(0, 0), P(c.dragged.x(), c.dragged.y()), c.w, c.h, true, c.square);
        EXPECT_EQ(sized.applied, c.applied) << c.name;
        ExpectPoint(sized.dragged, c.corner, c.name);
    }
}

// Angles are in degrees. Leg and cut bound two wedges, and the one that holds the other leg is
// meant. With 350, 80 and 20 it runs through 0, so 10 is inside and 300 is not. With 0, 270 and 30
// it is the wide one, and the bound 270 itself counts as inside.
TEST(ShapeGeometry, WedgeHoldsTheOtherLeg)
{
    const struct
    {
        double direction, leg, cut, other;
        bool inside;
    } cases[] = {
        {225, 0, 270, 30, true},   {270, 0, 270, 30, true},   {315, 0, 270, 30, false},
        {10, 350, 80, 20, true},   {300, 350, 80, 20, false}, {120, 350, 80, 20, false},
        {200, 270, 0, 300, false}, {330, 270, 0, 300, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PenGeometry::InWedge(c.direction, c.leg, c.cut, c.other), c.inside)
            << c.direction << " in " << c.leg << ".." << c.cut << " holding " << c.other;
}
