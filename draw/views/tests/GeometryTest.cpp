// The shared geometry of the tool objects, with expected values computed in python3.
#include "CZqToolObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The coordinate that stands for "no point". Neighbouring doubles at this size are 16384 apart, so
// even a check within 1e-9 demands exactly this value.
constexpr double kNo = 1e20;

CZqPoint GeometryAt(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

} // namespace

// Modes 0 and 1 are decimal: a whole number gets two places, while "12.5" stays as it is. In modes
// 8, 16 and 64 the mode is the denominator, and missing parts are filled in, so "5'3" in mode 16
// becomes "5'3/16". A typed denominator that differs from the mode, or a mode such as 2, gives an
// empty text.
TEST(ToolGeometry, NormalizeLengthTextCompletesTypedLengths)
{
    struct GeometryCase
    {
        const char *text;
        int mode;
        const char *expected;
    };
    const GeometryCase cases[] = {
        {"12", 0, "12.00"},       {"12.", 1, "12.00"},    {"12.5", 0, "12.5"},    {"12", 8, "12'0/8"},
        {"12'", 8, "12'0/8"},     {"12'3", 8, "12'3/8"},  {"12'3/", 8, "12'3/8"}, {"12'3/8", 8, "12'3/8"},
        {"12'3/4", 8, ""},        {"5", 16, "5'0/16"},    {"5'", 16, "5'0/16"},   {"5'3", 16, "5'3/16"},
        {"5'3/16", 16, "5'3/16"}, {"5'3/", 64, "5'3/64"}, {"5", 2, ""},
    };
    for (const GeometryCase &c : cases)
        EXPECT_EQ(CZqToolObject::NormalizeLengthText(QString::fromLatin1(c.text), c.mode),
                  QString::fromLatin1(c.expected))
            << c.text << " in mode " << c.mode;
}

TEST(ToolGeometry, CircleCrossingsComeLargerXFirst)
{
    struct GeometryCase
    {
        CZqPoint c1;
        double r1;
        CZqPoint c2;
        double r2;
        CZqPoint first, second;
    };
    const GeometryCase cases[] = {
        {GeometryAt(1, 2), 4, GeometryAt(5, -1), 3, GeometryAt(5.0, 1.9999999999999991),
         GeometryAt(2.12, -1.8399999999999999)},
        // Centres on one height: the crossings share x, the larger y comes first.
        {GeometryAt(0, 0), 5, GeometryAt(8, 0), 5, GeometryAt(4, 3), GeometryAt(4, -3)},
        {GeometryAt(0, 0), 5, GeometryAt(0, 6), 5, GeometryAt(4, 3), GeometryAt(-4, 3)},
        // Touching from outside: one point.
        {GeometryAt(0, 0), 3, GeometryAt(5, 0), 2, GeometryAt(3, 0), GeometryAt(kNo, kNo)},
        // Concentric, identical, apart: none.
        {GeometryAt(0, 0), 3, GeometryAt(0, 0), 5, GeometryAt(kNo, kNo), GeometryAt(kNo, kNo)},
        {GeometryAt(0, 0), 3, GeometryAt(0, 0), 3, GeometryAt(kNo, kNo), GeometryAt(kNo, kNo)},
        {GeometryAt(0, 0), 1, GeometryAt(5, 0), 1, GeometryAt(kNo, kNo), GeometryAt(kNo, kNo)},
    };
    for (const GeometryCase &c : cases) {
        CZqPoint first, second;
        CZqToolObject::IntersectCircles(c.c1, c.r1, c.c2, c.r2, first, second);
        EXPECT_NEAR(first.x, c.first.x, 1e-9);
        EXPECT_NEAR(first.y, c.first.y, 1e-9);
        EXPECT_NEAR(second.x, c.second.x, 1e-9);
        EXPECT_NEAR(second.y, c.second.y, 1e-9);
    }
}

// Mended: a horizontal segment accepted any x.
TEST(ToolGeometry, PointOnSegmentTestsBothRanges)
{
    struct GeometryCase
    {
        CZqPoint p, a, b;
        int expected;
    };
    // Lying on the line is not enough: (15, 15) and (0, 11) are on it but past the end. The slack
    // depends on the direction: the diagonal accepts a point 0.2 above it, while the upright
    // segment accepts 1e-7 beside it but not 0.1.
    const GeometryCase cases[] = {
        {GeometryAt(5, 0), GeometryAt(0, 0), GeometryAt(10, 0), 1},
        {GeometryAt(5, 0.5), GeometryAt(0, 0), GeometryAt(10, 0), 0},
        {GeometryAt(20, 0), GeometryAt(0, 0), GeometryAt(10, 0), 0},
        {GeometryAt(-1, 0), GeometryAt(0, 0), GeometryAt(10, 0), 0},
        {GeometryAt(5, 5.2), GeometryAt(0, 0), GeometryAt(10, 10), 1},
        {GeometryAt(15, 15), GeometryAt(0, 0), GeometryAt(10, 10), 0},
        {GeometryAt(0, 5), GeometryAt(0, 0), GeometryAt(0, 10), 1},
        {GeometryAt(1e-7, 5), GeometryAt(0, 0), GeometryAt(0, 10), 1},
        {GeometryAt(0, 11), GeometryAt(0, 0), GeometryAt(0, 10), 0},
        {GeometryAt(0.1, 5), GeometryAt(0, 0), GeometryAt(0, 10), 0},
    };
    for (const GeometryCase &c : cases)
        EXPECT_EQ(CZqToolObject::IsPointOnSegment(c.p, c.a, c.b), c.expected) << c.p.x << "," << c.p.y;
}

// Mended: small turns were cut to nothing.
TEST(ToolGeometry, RotatePointTurnsBySmallAngles)
{
    // The point is turned in place, by an angle in radians. The expected values are 10 times the
    // cosine and the sine of 0.005.
    CZqPoint p = GeometryAt(10, 0);
    CZqToolObject::RotatePoint(GeometryAt(0, 0), p, 0.005);
    EXPECT_DOUBLE_EQ(p.x, 9.999875000260417);
    EXPECT_DOUBLE_EQ(p.y, 0.049999791666927085);

    // Relative to the centre (2, 2) the point is (10, 0); a quarter turn makes that (0, 10), so it
    // ends at (2, 12).
    CZqPoint q = GeometryAt(12, 2);
    CZqToolObject::RotatePoint(GeometryAt(2, 2), q, M_PI / 2);
    EXPECT_NEAR(q.x, 2.0, 1e-12);
    EXPECT_NEAR(q.y, 12.0, 1e-12);
    EXPECT_EQ(q.drawType, 2);
    EXPECT_EQ(q.color, 255u);
}

TEST(ToolGeometry, MirrorLeavesAPointOnTheLineAsItWas)
{
    CZqPoint on = GeometryAt(3.3, 3.3);
    // A colour of its own shows that the whole point is left alone, not just its position. The
    // comparison with 3.3 is exact, so even a rounding error from mirroring onto itself would
    // fail.
    on.color = 7;
    CZqToolObject::MirrorPoint(GeometryAt(0, 0), GeometryAt(10, 10), on);
    EXPECT_EQ(on.x, 3.3);
    EXPECT_EQ(on.color, 7u);

    // Mirroring in the diagonal swaps the coordinates, so (4, 0) becomes (0, 4).
    CZqPoint off = GeometryAt(4, 0);
    CZqToolObject::MirrorPoint(GeometryAt(0, 0), GeometryAt(10, 10), off);
    EXPECT_NEAR(off.x, 0.0, 1e-12);
    EXPECT_NEAR(off.y, 4.0, 1e-12);
}

TEST(ToolGeometry, FindNearestCandidateTakesTheNearestRecordAndTheEarlierOnATie)
{
    PT_ON_CURVE_INFO first, second;
    first.pt = GeometryAt(0, 0);
    first.seg = 3;
    second.pt = GeometryAt(10, 0);
    second.seg = 7;
    second.flag = 1;
    const QList<PT_ON_CURVE_INFO> list{first, second};
    // At x = 5 both records are 5 away and the earlier one wins. At 6 the distances are 6 and 4,
    // and at -2 they are 2 and 12.
    const struct
    {
        double x;
        int seg;
        int flag;
    } cases[] = {{6, 7, 1}, {5, 3, 0}, {-2, 3, 0}};
    for (const auto &c : cases) {
        const PT_ON_CURVE_INFO found = CZqToolObject::FindNearestCandidate(list, GeometryAt(c.x, 0));
        EXPECT_EQ(found.seg, c.seg) << c.x;
        EXPECT_EQ(found.flag, c.flag) << c.x;
    }
    const PT_ON_CURVE_INFO none = CZqToolObject::FindNearestCandidate({}, GeometryAt(0, 0));
    // An empty list is told by segment -1 and the infinite point. The flag cannot tell it, as a
    // found record may have 0 too.
    EXPECT_EQ(none.seg, -1);
    EXPECT_EQ(none.flag, 0);
    EXPECT_TRUE(none.pt.IsInfPt());
}
