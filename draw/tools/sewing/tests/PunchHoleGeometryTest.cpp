// The six punch-hole shapes at centre (0, 0), in layer units, against hand-computed points,
// and the settings values that must build nothing.
#include "PunchHoleGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Points = QList<QPointF>;

// Builds hole shapes from a type number and seven settings and compares their curves with known
// points. Small helpers fix the centre at the origin and round coordinates to four decimals, so
// that expected points can be written as short literals. A flat hole fills four separate side
// curves, a half hole a chord and an arc, and a round one a circle with a flag, while triangles,
// squares and stars share one closed polygon. Settings that cannot be built are expected to give
// an empty shape.
Points Of(const CZqCurve &curve)
{
    Points points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(std::round(p.x * 1e4) / 1e4 + 0.0, std::round(p.y * 1e4) / 1e4 + 0.0);
    return points;
}

// The values are positional and all doubles, so a swapped pair compiles without complaint. A shape
// reads just some of them, and the tests leave the others at 0.
PunchHoleParams Params(double radius, double support, double length, double width, double side, double count,
                       double angle)
{
    return {radius, support, length, width, side, count, angle};
}

StruPunchHoleShape Build(int type, const PunchHoleParams &d)
{
    return PunchHoleGeometry::BuildHoleShape(type, CZqPoint(0, 0, 0), d, 10.0);
}

// Every point of the curve lies at radius from the centre.
void ExpectOnCircle(const CZqCurve &curve, QPointF centre, double radius)
{
    for (const CZqPoint &p : curve.m_ptArray)
        EXPECT_NEAR(std::hypot(p.x - centre.x(), p.y - centre.y()), radius, 1e-9);
}

// Looks at stored points only, so a curve that crosses the place between two of its points does
// not count.
bool Passes(const CZqCurve &curve, QPointF via)
{
    for (const CZqPoint &p : curve.m_ptArray)
        if (std::hypot(p.x - via.x(), p.y - via.y()) < 1e-6)
            return true;
    return false;
}

} // namespace

TEST(PunchHoleGeometry, FlatHolesAreSlotsOrPointedOutlines)
{
    // The straight sides reach x = (10 - 4) / 2 = 3, and caps of radius 2, half the width,
    // complete the length of 10.
    const StruPunchHoleShape slot = Build(PunchFlat, Params(0, 0, 10, 4, 0, 0, 0));
    EXPECT_EQ(Of(slot.flatBottom), (Points{{-3, -2}, {3, -2}}));
    EXPECT_EQ(Of(slot.flatTop), (Points{{-3, 2}, {3, 2}}));
    EXPECT_EQ(Of(slot.flatLeft).first(), QPointF(-3, -2));
    EXPECT_EQ(Of(slot.flatLeft).last(), QPointF(-3, 2));
    EXPECT_TRUE(Passes(slot.flatLeft, {-5, 0}));
    EXPECT_TRUE(Passes(slot.flatRight, {5, 0}));
    ExpectOnCircle(slot.flatLeft, {-3, 0}, 2);
    ExpectOnCircle(slot.flatRight, {3, 0}, 2);
    EXPECT_EQ(slot.flatLeft.GetColor(), StruPunchHoleShape::kPreviewColour);

    // A support of 1 replaces the slot by pointed sides. Corners sit at (±3, ±1), and each side's
    // middle point goes out to half the length or half the width.
    const StruPunchHoleShape pointed = Build(PunchFlat, Params(0, 1, 10, 4, 0, 0, 0));
    EXPECT_EQ(Of(pointed.flatBottom), (Points{{-3, -1}, {0, -2}, {3, -1}}));
    EXPECT_EQ(Of(pointed.flatLeft), (Points{{-3, -1}, {-5, 0}, {-3, 1}}));
    EXPECT_EQ(Of(pointed.flatTop), (Points{{3, 1}, {0, 2}, {-3, 1}}));
    EXPECT_EQ(Of(pointed.flatRight), (Points{{3, 1}, {5, 0}, {3, -1}}));

    // When the width exceeds the length there is no room for round caps, so three-point sides
    // appear even with support 0. The end points lie at half the difference, 3, beyond the middle
    // point at half the length, 2.
    const StruPunchHoleShape narrow = Build(PunchFlat, Params(0, 0, 4, 10, 0, 0, 0));
    EXPECT_EQ(Of(narrow.flatLeft), (Points{{-3, -5}, {-2, 0}, {-3, 5}}));
    EXPECT_EQ(Of(narrow.flatRight), (Points{{3, 5}, {2, 0}, {3, -5}}));
}

TEST(PunchHoleGeometry, PolygonsHalvesAndStars)
{
    // The first corner lies on the x axis at the circumscribed radius, 10 / sqrt(3) = 5.7735. The
    // last point repeats the first to close the outline.
    EXPECT_EQ(Of(Build(PunchTriangle, Params(0, 0, 0, 0, 10, 0, 0)).polygon),
              (Points{{5.7735, 0}, {-2.8868, 5}, {-2.8868, -5}, {5.7735, 0}}));
    // A turn of 90 degrees turns every point by -90 about the centre.
    EXPECT_EQ(Of(Build(PunchSquare, Params(0, 0, 5, 10, 0, 0, 90)).polygon),
              (Points{{-5, 2.5}, {-5, -2.5}, {5, -2.5}, {5, 2.5}, {-5, 2.5}}));

    // The support is the depth of the arc below the chord. The circle's centre therefore sits at y
    // = 6 - 4.5 = 1.5, and half the chord is sqrt(36 - 2.25) = 5.8095.
    const StruPunchHoleShape half = Build(PunchHalf, Params(6, 4.5, 0, 0, 0, 0, 0));
    EXPECT_EQ(Of(half.halfChord), (Points{{5.8095, 0}, {-5.8095, 0}}));
    EXPECT_EQ(Of(half.halfArc).first(), QPointF(5.8095, 0));
    EXPECT_EQ(Of(half.halfArc).last(), QPointF(-5.8095, 0));
    EXPECT_TRUE(Passes(half.halfArc, {0, -4.5}));
    ExpectOnCircle(half.halfArc, {0, 1.5}, 6);

    const CZqCurve star = Build(PunchStar, Params(0, 0, 0, 0, 10, 5, 0)).polygon;
    // Five tips, five inner corners and the closing point.
    ASSERT_EQ(star.GetPtSize(), 11);
    EXPECT_NEAR(star.m_ptArray[0].x, 13.7638, 1e-3);
    // Odd points are the inner corners, at 10 * sin(18°) / sin(36°) = 5.2573 from the centre.
    EXPECT_NEAR(std::hypot(star.m_ptArray[1].x, star.m_ptArray[1].y), 5.2573, 1e-3);
    for (int i = 0; i + 1 < star.GetPtSize(); ++i)
        EXPECT_NEAR(std::hypot(star.m_ptArray[i + 1].x - star.m_ptArray[i].x,
                               star.m_ptArray[i + 1].y - star.m_ptArray[i].y),
                    10.0, 1e-3);
    EXPECT_EQ(Of(star).first(), Of(star).last());

    const StruPunchHoleShape round = Build(PunchRound, Params(0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(round.hasRound);
    // With a radius setting of 0 the hole still gets radius 10, the same number the helper passes
    // as its last argument.
    EXPECT_DOUBLE_EQ(round.round.GetRadius(), 10.0);
}

TEST(PunchHoleGeometry, RefusedBuildersAndUnbuildableSettingsGiveNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Among the refusals are a star with 3, 5.5 or a billion tips, a half hole whose depth of 20
    // exceeds the diameter of 12, settings that are not finite, and type 6, whose number has no
    // shape.
    const struct
    {
        int type;
        PunchHoleParams d;
    } cases[] = {
        {PunchStar, Params(0, 0, 0, 0, 10, 3, 0)},    {PunchStar, Params(0, 0, 0, 0, 10, 1e9, 0)},
        {PunchStar, Params(0, 0, 0, 0, 10, 5.5, 0)},  {PunchStar, Params(0, 0, 0, 0, 0, 5, 0)},
        {PunchTriangle, Params(0, 0, 0, 0, 0, 0, 0)}, {PunchTriangle, Params(0, 0, 0, 0, -2, 0, 0)},
        {PunchHalf, Params(6, 20, 0, 0, 0, 0, 0)},    {PunchHalf, Params(0, 1, 0, 0, 0, 0, 0)},
        {PunchHalf, Params(6, -1, 0, 0, 0, 0, 0)},    {PunchRound, Params(nan, 0, 0, 0, 0, 0, 0)},
        {PunchSquare, Params(0, 0, inf, 5, 0, 0, 0)}, {6, Params(1, 1, 1, 1, 1, 5, 0)},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(Build(c.type, c.d).IsEmpty()) << c.type;
    // The settings alone would give a triangle; the default-constructed centre is what makes the
    // result empty.
    EXPECT_TRUE(
        PunchHoleGeometry::BuildHoleShape(PunchTriangle, CZqPoint(), Params(0, 0, 0, 0, 5, 0, 0), 10.0)
            .IsEmpty());
}
