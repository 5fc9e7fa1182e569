/*
 * Checks CZqPoint as a value: its constructors, copying, arithmetic, comparison, rounding to whole
 * pixels and moves about a base point. Besides x, y and z a point carries three drawing members,
 * and much of the checking is about which operations keep them and which start afresh. Styled
 * makes a point whose drawing members all differ from the defaults, and ExpectDrawingDefaults
 * recognises a fresh one, so the two together tell a kept style from a new one. Comparison and
 * rounding run over tables of cases.
 */
#include "CZqPoint.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

void ExpectDrawingDefaults(const CZqPoint &p)
{
    EXPECT_EQ(p.drawType, 2);
    EXPECT_EQ(p.color, 255u);
    EXPECT_EQ(p.drawSize, 2.0);
}

// Type 1, colour 0x2FA0A and size 3 each differ from the defaults 2, 255 and 2, so a style that
// was dropped on the way shows in whichever member is checked.
CZqPoint Styled(double x, double y, double z)
{
    CZqPoint p(x, y, z);
    p.SetDrawType(1, 0x2FA0A, 3.0);
    return p;
}

} // namespace

TEST(CZqPoint, ConstructorsSetDrawingDefaults)
{
    CZqPoint none;
    EXPECT_EQ(none.x, 1e20);
    EXPECT_EQ(none.y, 1e20);
    EXPECT_EQ(none.z, 1e20);
    ExpectDrawingDefaults(none);
    ExpectDrawingDefaults(CZqPoint(1, 2, 3));
    const CZqPoint fromInt(QPoint(4, -5));
    EXPECT_EQ(fromInt.x, 4);
    EXPECT_EQ(fromInt.y, -5);
    EXPECT_EQ(fromInt.z, 0);
    ExpectDrawingDefaults(fromInt);
    const CZqPoint fromRecord(ZQPOINT{1, 2, 3});
    EXPECT_EQ(fromRecord.z, 3);
    ExpectDrawingDefaults(fromRecord);
}

TEST(CZqPoint, CopyKeepsZAndAssignmentZeroesIt)
{
    const CZqPoint src = Styled(1, 2, 3);
    const CZqPoint copy(src);
    EXPECT_EQ(copy.z, 3);
    EXPECT_EQ(copy.drawType, 1);

    CZqPoint assigned(9, 9, 9);
    // The assignment's result is copied here, and copying keeps z. A returned z of 0 therefore
    // means the operator hands back the assigned point, since src would have given 3.
    const CZqPoint returned = (assigned = src);
    EXPECT_EQ(assigned.x, 1);
    EXPECT_EQ(assigned.y, 2);
    EXPECT_EQ(assigned.z, 0);
    EXPECT_EQ(assigned.drawType, 1);
    EXPECT_EQ(assigned.color, 0x2FA0Au);
    EXPECT_EQ(assigned.drawSize, 3.0);
    EXPECT_EQ(returned.z, 0);

    CZqPoint keep = Styled(7, 7, 7);
    keep = QPoint(3, 4);
    EXPECT_EQ(keep.x, 3);
    EXPECT_EQ(keep.z, 0);
    EXPECT_EQ(keep.drawType, 1);
    keep = ZQPOINT{5, 6, 7};
    EXPECT_EQ(keep.y, 6);
    EXPECT_EQ(keep.z, 0);
    EXPECT_EQ(keep.drawSize, 3.0);
}

TEST(CZqPoint, ArithmeticGivesFreshDrawingMembers)
{
    const CZqPoint a = Styled(1, 2, 3);
    const CZqPoint b = Styled(1, 1, 1);
    const CZqPoint sum = a + b;
    EXPECT_EQ(sum.x, 2);
    EXPECT_EQ(sum.y, 3);
    EXPECT_EQ(sum.z, 4);
    ExpectDrawingDefaults(sum);
    ExpectDrawingDefaults(a - b);
    ExpectDrawingDefaults(a * 2.0);
    ExpectDrawingDefaults(a / 2.0);
    ExpectDrawingDefaults(-a);
    EXPECT_EQ((-a).z, -3);
    EXPECT_TRUE(std::isinf((a / 0.0).x));

    CZqPoint c = Styled(1, 2, 3);
    c += b;
    EXPECT_EQ(c.z, 4);
    EXPECT_EQ(c.drawType, 1);
    c -= b;
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.color, 0x2FA0Au);
}

// Both results are stored because one is not the negation of the other: a pair can give 1 for
// both.
struct CompareCase
{
    CZqPoint a;
    CZqPoint b;
    int equal;
    int unequal;
};

void PrintTo(const CompareCase &c, std::ostream *os)
{
    *os << "(" << c.a.x << "," << c.a.y << "," << c.a.z << ")-(" << c.b.x << "," << c.b.y << "," << c.b.z
        << ")";
}

class CZqPointCompare : public ::testing::TestWithParam<CompareCase>
{
};

// == allows a difference below 0.1 on each axis, while != compares exactly. Points 0.09 apart in x
// are thus equal and unequal at once, and at 0.1 apart they are no longer equal.
TEST_P(CZqPointCompare, EqualityWithinTenthInequalityExact)
{
    const CompareCase &c = GetParam();
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, c.unequal);
}

INSTANTIATE_TEST_SUITE_P(Cases, CZqPointCompare,
                         ::testing::Values(CompareCase{CZqPoint(), CZqPoint(), 1, 0},
                                           CompareCase{CZqPoint(0, 0, 0), CZqPoint(0.09, 0, 0), 1, 1},
                                           CompareCase{CZqPoint(0, 0, 0), CZqPoint(0.1, 0, 0), 0, 1},
                                           CompareCase{CZqPoint(0, 0, 0), CZqPoint(0, 0.1, 0), 0, 1},
                                           CompareCase{CZqPoint(0, 0, 0), CZqPoint(0, 0, 0.1), 0, 1},
                                           CompareCase{CZqPoint(0, 0, 0), CZqPoint(0.05, 0, 0), 1, 1},
                                           CompareCase{CZqPoint(1, 2, 3), CZqPoint(1, 2, 3), 1, 0}));

struct RoundCase
{
    double x;
    double y;
    int ix;
    int iy;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << "(" << c.x << "," << c.y << ")";
}

class CZqPointRound : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(CZqPointRound, AddsHalfAndCutsTowardZero)
{
    const RoundCase &c = GetParam();
    const QPoint p = CZqPoint(c.x, c.y, 0);
    EXPECT_EQ(p.x(), c.ix);
    EXPECT_EQ(p.y(), c.iy);
    EXPECT_EQ(CZqPoint(c.x, c.y, 0).C2C(), p);
}

INSTANTIATE_TEST_SUITE_P(Cases, CZqPointRound,
                         ::testing::Values(RoundCase{2.5, -2.5, 3, -2}, RoundCase{1.5, 1.4, 2, 1},
                                           RoundCase{-1.7, -0.2, -1, 0}, RoundCase{0, 0, 0, 0},
                                           RoundCase{10.4, 10.6, 10, 11}, RoundCase{-0.7, 2.5, 0, 3}));

TEST(CZqPoint, RoundingClampsToTheIntRange)
{
    // The coordinate of an empty point, 1e20, lies far outside int, where a plain cast would be
    // undefined. The result stops at the nearest int limit, and NaN gives 0.
    EXPECT_EQ(RoundHalfUp(1e20), 2147483647);
    EXPECT_EQ(RoundHalfUp(-1e20), -2147483647 - 1);
    EXPECT_EQ(RoundHalfUp(std::nan("")), 0);
}

TEST(CZqPoint, AccessorsLeaveDrawingMembers)
{
    CZqPoint p = Styled(0, 0, 0);
    p.SetX(1);
    p.SetY(2);
    p.SetZ(3);
    EXPECT_EQ(p.GetX() + p.GetY() + p.GetZ(), 6);
    p.SetXYZ(4, 5, 6);
    EXPECT_EQ(p.GetZ(), 6);
    EXPECT_EQ(p.drawType, 1);
    const ZQPOINT r = p;
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.z, 6);
}

TEST(CZqPoint, NoPointAndOutOfLineMembers)
{
    CZqPoint p(1, 2, 3);
    EXPECT_FALSE(p.IsInfPt());
    p.Clear();
    EXPECT_TRUE(p.IsInfPt());
    EXPECT_EQ(p.z, 1e20);
    // x and y decide; z does not.
    EXPECT_TRUE(CZqPoint(1e20, 0, 0).IsInfPt());
    EXPECT_TRUE(CZqPoint(0, -1e20, 0).IsInfPt());
    EXPECT_FALSE(CZqPoint(0, 0, 1e20).IsInfPt());

    CZqPoint r(10, 0, 0);
    // The steps build on each other: (10, 0) turns by 90 degrees to (0, 10), moves to (1, 11),
    // then doubles its distance from (1, 1), so y is 1 + 2 * 10 = 21.
    r.Rotate(CZqPoint(0, 0, 0), 90.0);
    EXPECT_NEAR(r.x, 0.0, 1e-12);
    EXPECT_NEAR(r.y, 10.0, 1e-12);
    r.Transfer(CZqPoint(1, 1, 0));
    EXPECT_NEAR(r.y, 11.0, 1e-12);
    r.Scale(CZqPoint(1, 1, 0), 2.0);
    EXPECT_NEAR(r.y, 21.0, 1e-12);
    EXPECT_DOUBLE_EQ(CZqPoint(3, 4, 0).Abs(), 5.0);
    EXPECT_EQ(ZQPt2CZqPt(ZQPOINT{1, 2, 3}).z, 3);
}
