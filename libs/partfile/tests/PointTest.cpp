// The kernel point's rules that the part files and the drawing program rely on.
#include "kernel/CZqPoint.h"

#include <QPoint>
#include <cmath>
#include <gtest/gtest.h>

namespace {

void ExpectDrawingDefaults(const CZqPoint &p)
{
    EXPECT_EQ(p.drawType, 2);
    EXPECT_EQ(p.color, 255u);
    EXPECT_EQ(p.drawSize, 2.0);
}

} // namespace

// The two operators are not opposites: == allows a difference below 0.1, != looks for any
// difference. A point 0.09 away is therefore equal and unequal at once, so neither test may be
// replaced by the negation of the other.
TEST(PointRules, EqualityWithinATenthInequalityExact)
{
    struct PointCase
    {
        CZqPoint a, b;
        int equal, unequal;
    };
    const PointCase cases[] = {
        {CZqPoint(), CZqPoint(), 1, 0},
        {CZqPoint(0, 0, 0), CZqPoint(0.09, 0, 0), 1, 1},
        {CZqPoint(0, 0, 0), CZqPoint(0.1, 0, 0), 0, 1},
        {CZqPoint(0, 0, 0), CZqPoint(0, -0.1, 0), 0, 1},
        {CZqPoint(0, 0, 0), CZqPoint(0, 0, 0.0999), 1, 1},
        {CZqPoint(1, 2, 3), CZqPoint(1, 2, 3), 1, 0},
        {CZqPoint(0, 0, 0), CZqPoint(0.05, 0.05, 0.05), 1, 1},
    };
    for (const PointCase &c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << "," << c.b.y << "," << c.b.z;
        EXPECT_EQ(c.a != c.b, c.unequal) << c.b.x << "," << c.b.y << "," << c.b.z;
    }
}

// Assignment copies x, y and the drawing members but sets z to 0, while copy construction keeps z.
// Code that assigns points, as many container and sorting operations do, loses the height.
TEST(PointRules, AssignmentSetsZToZeroCopyKeepsIt)
{
    CZqPoint source(1, 2, 3);
    source.SetDrawType(1, 0x00FF00, 4.0);
    CZqPoint assigned;
    // The inner expression is an assignment, so z is already 0 when the new point is copied from
    // its result.
    const CZqPoint returned = (assigned = source);
    EXPECT_EQ(assigned.z, 0.0);
    EXPECT_EQ(returned.z, 0.0);
    EXPECT_EQ(assigned.x, 1.0);
    EXPECT_EQ(assigned.drawType, 1);
    EXPECT_EQ(assigned.color, 0x00FF00u);
    const CZqPoint copied(source);
    EXPECT_EQ(copied.z, 3.0);
    EXPECT_EQ(copied.drawSize, 4.0);

    CZqPoint kept(5, 5, 5);
    kept.SetDrawType(3, 7, 9.0);
    // Assigning a QPoint replaces the coordinates and leaves the drawing members alone.
    kept = QPoint(4, -6);
    EXPECT_EQ(kept.x, 4.0);
    EXPECT_EQ(kept.y, -6.0);
    EXPECT_EQ(kept.z, 0.0);
    EXPECT_EQ(kept.drawType, 3) << "drawing members kept";
    // The 9 is dropped here, although constructing from a ZQPOINT keeps z.
    kept = ZQPOINT{7, 8, 9};
    EXPECT_EQ(kept.z, 0.0);
    EXPECT_EQ(kept.color, 7u);
}

TEST(PointRules, ConstructorsAndArithmetic)
{
    // A default point lies at 1e20 on each axis, not at the origin.
    const CZqPoint none;
    EXPECT_EQ(none.x, 1e20);
    EXPECT_EQ(none.y, 1e20);
    EXPECT_EQ(none.z, 1e20);
    ExpectDrawingDefaults(none);
    const CZqPoint fromQt(QPoint(3, 4));
    EXPECT_EQ(fromQt.z, 0.0);
    ExpectDrawingDefaults(fromQt);
    const CZqPoint fromRecord(ZQPOINT{1, 2, 3});
    EXPECT_EQ(fromRecord.z, 3.0);

    CZqPoint a(1, 2, 3), b(1, 1, 1);
    // Both operands get drawing members that differ from the defaults, so the loop below shows
    // that results of + - * / start with the defaults and inherit from neither side.
    a.SetDrawType(1, 0, 9.0);
    b.SetDrawType(3, 5, 7.0);
    struct PointCase
    {
        const char *name;
        CZqPoint result;
        double x, y, z;
    };
    const PointCase cases[] = {
        {"+", a + b, 2, 3, 4},       {"-", a - b, 0, 1, 2},       {"*", a * 2.0, 2, 4, 6},
        {"/", a / 2.0, 0.5, 1, 1.5}, {"unary -", -a, -1, -2, -3},
    };
    for (const PointCase &c : cases) {
        EXPECT_EQ(c.result.x, c.x) << c.name;
        EXPECT_EQ(c.result.y, c.y) << c.name;
        EXPECT_EQ(c.result.z, c.z) << c.name;
        ExpectDrawingDefaults(c.result);
    }
    // Division by zero is not intercepted; 1 / 0.0 gives infinity.
    EXPECT_TRUE(std::isinf((a / 0.0).x));
    CZqPoint sum(1, 2, 3);
    sum.SetDrawType(1, 0, 9.0);
    // Unlike +, the compound form changes the point in place and keeps its drawing members.
    sum += b;
    EXPECT_EQ(sum.z, 4.0);
    EXPECT_EQ(sum.drawType, 1) << "its own drawing members";
    sum -= b;
    EXPECT_EQ(sum.x, 1.0);
}

TEST(PointRules, RoundingToIntegerPoints)
{
    struct PointCase
    {
        double x, y;
        int ix, iy;
    };
    // The values match adding 0.5 and cutting toward zero: -1.7 becomes -1.2 and then -1, -2.5
    // becomes -2, and 2.5 becomes 3. Negative values thus differ from rounding to the nearest
    // integer.
    const PointCase cases[] = {{1.5, 1.4, 2, 1}, {-1.7, -0.2, -1, 0}, {2.5, -2.5, 3, -2}, {0.49, -0.5, 0, 0}};
    for (const PointCase &c : cases) {
        const QPoint p = CZqPoint(c.x, c.y, 0);
        EXPECT_EQ(p, QPoint(c.ix, c.iy)) << c.x << "," << c.y;
    }
    // The conversion to a ZQPOINT does not round and keeps z.
    const ZQPOINT record = CZqPoint(1.25, 2.5, 3.75);
    EXPECT_EQ(record.z, 3.75);
    CZqPoint p(1, 1, 1);
    p.SetDrawType(3, 3, 3.0);
    p.SetXYZ(4, 5, 6);
    p.SetX(7);
    EXPECT_EQ(p.GetX(), 7.0);
    EXPECT_EQ(p.GetZ(), 6.0);
    EXPECT_EQ(p.drawType, 3);
}
