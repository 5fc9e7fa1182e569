/*
 * Pins how a piece group owns, finds, drops and moves its curves, texts, holes and notches, and
 * how a layer owns its groups. The tests hand heap objects to a group and keep the raw pointers to
 * compare with what the group gives back, so such a pointer is good only until the group or its
 * layer deletes the object. In AddCurve a flag of 1 files a curve as outer and 0 as inner.
 * Ownership is checked with subclasses that count their destructor calls.
 */
#include "CZqCurve.h"
#include "CZqText.h"
#include "CutPartFixtures.h"
#include "QoFileIODll.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// A curve that counts its deletions.
class CountedCurve : public CZqCurve
{
public:
    // The counter must outlive the curve, so the test declares it outside the scope whose end
    // deletes the group.
    explicit CountedCurve(int *deaths) : m_deaths(deaths) {}
    ~CountedCurve() override { ++*m_deaths; }

private:
    int *m_deaths;
};

class CountedText : public CZqText
{
public:
    explicit CountedText(int *deaths) : m_deaths(deaths) {}
    ~CountedText() override { ++*m_deaths; }

private:
    int *m_deaths;
};

} // namespace

TEST(CutPartGroup, NewGroupIsEmpty)
{
    CQoFileIOGroup group;
    EXPECT_EQ(group.GetExternalCurvesNum() + group.GetInternalCurvesNum() + group.GetTextNum() +
                  group.GetDaKongNum() + group.GetDaoKouNum(),
              0);
    EXPECT_EQ(group.GetGroupArea(), 0.0);
    EXPECT_EQ(group.GetBuWenAngle(), 0.0);
    EXPECT_EQ(group.GetFBWidth(), 0.0);
}

TEST(CutPartGroup, NotchIdsCountAcrossGroupsAndRefusedPointsUseNone)
{
    CQoFileIOGroup first, second;
    CZqCurve *a = PieceCurve({{0, 0}, {10, 0}}, 7);
    CZqCurve *b = PieceCurve({{0, 0}, {0, 10}}, 8);
    first.AddCurve(a, 1);
    second.AddCurve(b, 5);
    ASSERT_EQ(first.AddDaoKou(a, CZqPoint(4, 0, 3)), 1);
    // A default-made point is refused with 0 and uses up no ID. The next accepted notch, though in
    // another group, therefore gets the number right after the first one's.
    EXPECT_EQ(second.AddDaoKou(b, CZqPoint()), 0);
    ASSERT_EQ(second.AddDaoKou(b, CZqPoint(0, 6, 0)), 1);
    const tagQO_FILE_IO_DAO_KOU n0 = first.GetStuDaoKou(0), n1 = second.GetStuDaoKou(0);
    // Only the difference is compared, because the count runs on across groups and its start
    // depends on the notches made before.
    EXPECT_EQ(n1.nDaoKouID, n0.nDaoKouID + 1);
    EXPECT_EQ(second.GetDaoKouNum(), 1);

    EXPECT_EQ(n0.nCurveID, 7);
    EXPECT_EQ(n0.nReserved1, 1);
    EXPECT_EQ(n0.nReserved2, -1);
    // The distance from the curve's start (0, 0) to the notch at (4, 0). The z of 3 passed in is
    // dropped to 0.
    EXPECT_DOUBLE_EQ(n0.dLength, 4.0);
    EXPECT_TRUE(n0.strReserved.isEmpty());
    EXPECT_EQ(n0.nReserved3, 1);
    EXPECT_EQ(n0.nReserved4, 1);
    EXPECT_EQ(n0.ptDaoKou.x, 4.0);
    EXPECT_EQ(n0.ptDaoKou.z, 0.0);
    EXPECT_EQ(a->GetDaoKouState(), 1);
    // The link runs both ways: the record names the curve by its ID 7, and the curve lists the ID
    // of the record.
    ASSERT_EQ(a->m_notch.notchIds.size(), 1);
    EXPECT_EQ(a->m_notch.notchIds[0], n0.nDaoKouID);

    const tagQO_FILE_IO_DAO_KOU blank;
    EXPECT_EQ(blank.nCurveID, -1);
    EXPECT_EQ(blank.nReserved1, -1);
    EXPECT_EQ(blank.nReserved2, -1);
    EXPECT_TRUE(blank.ptDaoKou.IsInfPt());
    EXPECT_EQ(blank.ptDaoKou.z, 1e20);
}

TEST(CutPartGroup, FindsCurvesByIdAndPointer)
{
    CQoFileIOGroup group;
    CZqCurve *outerA = PieceCurve({{0, 0}, {1, 0}}, 3);
    CZqCurve *outerB = PieceCurve({{0, 0}, {2, 0}}, 3);
    CZqCurve *inner = PieceCurve({{0, 0}, {3, 0}}, 9);
    group.AddCurve(outerA, 1);
    group.AddCurve(outerB, 1);
    group.AddCurve(inner, 0);
    CZqCurve stranger;

    // Two outer curves share ID 3: the search by ID stops at the first, while the index search
    // below compares pointers and so still finds the second.
    EXPECT_EQ(group.GetECurvePtrByID(3), outerA);
    EXPECT_EQ(group.GetECurvePtrByID(9), nullptr);
    EXPECT_EQ(group.GetICurvePtrByID(9), inner);
    EXPECT_EQ(group.GetICurvePtrByID(3), nullptr);
    EXPECT_EQ(group.GetECurveIndex(outerB), 1);
    EXPECT_EQ(group.GetECurveIndex(inner), -1);
    EXPECT_EQ(group.GetICurveIndex(inner), 0);
    EXPECT_EQ(group.GetICurveIndex(&stranger), -1);

    tagQO_FILE_IO_DAO_KOU onOuter, onInner, onNone;
    onOuter.nCurveID = 3;
    onInner.nCurveID = 9;
    onNone.nCurveID = 42;
    const struct
    {
        const char *name;
        tagQO_FILE_IO_DAO_KOU notch;
        bool withFlag;
        CZqCurve *curve;
        int flag;
    } cases[] = {
        {"outer, flag given", onOuter, true, outerA, 1},
        {"outer, no flag", onOuter, false, outerA, -5},
        {"inner, flag given", onInner, true, inner, 0},
        {"inner, no flag", onInner, false, nullptr, -5},
        {"none", onNone, true, nullptr, -5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // -5 is a value the lookup does not set itself, so finding it afterwards shows that the
        // flag was left alone.
        int flag = -5;
        // Without a flag pointer only the outer curves are searched: ID 9 then gives null although
        // an inner curve has it. With one, both kinds are searched and the flag tells them apart,
        // 1 for outer and 0 for inner.
        EXPECT_EQ(group.GetCurvePtrDaoKouIn(c.notch, c.withFlag ? &flag : nullptr), c.curve);
        EXPECT_EQ(flag, c.flag);
    }
    CQoFileIOGroup empty;
    EXPECT_EQ(empty.GetECurvePtrByID(3), nullptr);
    EXPECT_EQ(empty.GetECurveIndex(outerA), -1);
}

TEST(CutPartGroup, CheckGroupKeepsCurvesOfTwoPointsInOrder)
{
    CQoFileIOGroup group;
    CZqCurve *none = PieceCurve({}, 1);
    CZqCurve *one = PieceCurve({{1, 1}}, 2);
    CZqCurve *two = PieceCurve({{1, 1}, {2, 2}}, 3);
    CZqCurve *three = PieceCurve({{1, 1}, {2, 2}, {3, 3}}, 4);
    group.AddCurve(none, 1);
    group.AddCurve(two, 1);
    group.AddCurve(one, 1);
    group.AddCurve(three, 1);
    group.AddCurve(PieceCurve({{0, 0}}, 5), 0);
    group.AddCurve(PieceCurve({{0, 0}, {0, 1}}, 6), 0);
    auto *placed = new CZqText;
    placed->SetText(QStringLiteral("A"));
    placed->SetStartPt(CZqPoint(0, 0, 0));
    auto *nowhere = new CZqText;
    nowhere->SetText(QStringLiteral("B"));
    nowhere->SetStartPt(CZqPoint());
    group.AddText(placed);
    group.AddText(nowhere);
    group.AddDaKong(CZqPoint(1, 1, 0));

    // Curves of fewer than two points go, as does the text whose start point was never given a
    // place. The rest close up in their old order, so the outer curves of 0, 2, 1 and 3 points
    // leave those of 2 and 3 at indexes 0 and 1.
    group.CheckGroup();
    ASSERT_EQ(group.GetExternalCurvesNum(), 2);
    EXPECT_EQ(group.GetExternalCurvePtr(0), two);
    EXPECT_EQ(group.GetExternalCurvePtr(1), three);
    ASSERT_EQ(group.GetInternalCurvesNum(), 1);
    EXPECT_EQ(group.GetInternalCurvePtr(0)->GetID(), 6);
    ASSERT_EQ(group.GetTextNum(), 1);
    EXPECT_EQ(group.GetText(0), placed);
    EXPECT_EQ(group.GetDaKongNum(), 1);
}

TEST(CutPartGroup, ChangPtByYFlipsCurvesTextsAndHolesButNotNotches)
{
    CQoFileIOGroup group;
    CZqCurve *outer = PieceCurve({{10, 30}, {20, 30}}, 1);
    group.AddCurve(outer, 1);
    group.AddCurve(PieceCurve({{0, 0}, {5, 50}}, 2), 0);
    auto *text = new CZqText;
    text->SetAngle(0.0);
    text->SetStartPt(CZqPoint(0, 0, 0));
    text->SetSize(5.0);
    group.AddText(text);
    group.AddDaKong(CZqPoint(3, 40, 0));
    group.AddDaoKou(outer, CZqPoint(15, 30, 0));

    // Each y becomes 100 - y, so the outer curve goes from 30 to 70 and the hole from 40 to 60.
    EXPECT_EQ(group.ChangPtByY(100.0), 1);
    EXPECT_EQ(outer->GetPoint(0).x, 10.0);
    EXPECT_EQ(outer->GetPoint(0).y, 70.0);
    EXPECT_EQ(group.GetInternalCurvePtr(0)->GetPoint(1).y, 50.0);
    EXPECT_EQ(text->GetStartPt().x, 0.0);
    // A text is also lowered by its size, 100 - 0 - 5 = 95, and its angle becomes 360 - 0, which
    // is not brought back to 0.
    EXPECT_EQ(text->GetStartPt().y, 95.0);
    EXPECT_EQ(text->GetAngle(), 360.0);
    EXPECT_EQ(group.GetPtDaKong(0).y, 60.0);
    // Notch records keep their old y of 30 although their curve now lies at 70.
    EXPECT_EQ(group.GetStuDaoKou(0).ptDaoKou.y, 30.0);
}

TEST(CutPartGroup, TransferAndRotateMoveEveryElement)
{
    CQoFileIOGroup group;
    CZqCurve *outer = PieceCurve({{1, 0}, {2, 0}}, 1);
    group.AddCurve(outer, 1);
    group.AddDaKong(CZqPoint(1, 0, 0));
    group.AddDaoKou(outer, CZqPoint(1, 0, 0));
    group.Transfer(CZqPoint(1, 2, 0));
    EXPECT_EQ(outer->GetPoint(0).x, 2.0);
    EXPECT_EQ(outer->GetPoint(0).y, 2.0);
    EXPECT_EQ(group.GetPtDaKong(0).y, 2.0);
    EXPECT_EQ(group.GetStuDaoKou(0).ptDaoKou.x, 2.0);
    // The angle is in degrees here, while RotateCurve below takes radians. The curve's first point
    // went from (1, 0) to (2, 2); its offset (2, 0) from the centre (0, 2) turns into (0, 2),
    // which gives (0, 4).
    group.Rotate(CZqPoint(0, 2, 0), 90.0);
    EXPECT_NEAR(outer->GetPoint(0).x, 0.0, 1e-12);
    EXPECT_NEAR(outer->GetPoint(0).y, 4.0, 1e-12);
    EXPECT_NEAR(group.GetPtDaKong(0).y, 4.0, 1e-12);
    EXPECT_NEAR(group.GetStuDaoKou(0).ptDaoKou.y, 4.0, 1e-12);
}

TEST(CutPartGroup, RotateCurveCountsSmallCosinesAsZero)
{
    const struct
    {
        const char *name;
        double angle;
        double x, y;
    } cases[] = {
        {"quarter turn", std::numbers::pi / 2, 0.0, 1.0},
        {"half turn", std::numbers::pi, -1.0, 0.0},
        {"a sine of 0.005 counts as 0", 0.005, std::cos(0.005), 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CZqCurve curve;
        CZqPoint pt(1, 0, 7);
        pt.drawType = 5;
        curve.m_ptArray.append(pt);
        RotateCurve(CZqPoint(0, 0, 0), &curve, c.angle);
        const CZqPoint turned = curve.GetPoint(0);
        // The results are compared exactly: a sine or cosine near zero must become a true 0, not a
        // rest such as 6e-17. At 0.005 radians the sine is dropped but the cosine kept, so x is
        // cos(0.005) and y is 0.
        EXPECT_EQ(turned.x, c.x);
        EXPECT_EQ(turned.y, c.y);
        // Turning rewrites the rest of the point too: z goes from 7 to 0 and the draw type from 5
        // to 2.
        EXPECT_EQ(turned.z, 0.0);
        EXPECT_EQ(turned.drawType, 2);
    }
    CZqCurve empty;
    RotateCurve(CZqPoint(0, 0, 0), &empty, 1.0);
    EXPECT_EQ(empty.GetPtSize(), 0);
}

TEST(CutPartGroup, DeletesEachElementOnce)
{
    int deaths = 0;
    {
        CQoFileIOGroup group;
        group.AddCurve(new CountedCurve(&deaths), 1);
        group.AddCurve(new CountedCurve(&deaths), 0);
        group.AddText(new CountedText(&deaths));
        // Releasing deletes the elements and empties the lists, so neither a second release nor
        // the destructor deletes them again. The count runs 3 here, 4 after the next release and 5
        // when the group goes out of scope. The area is no element and stays at 2.
        group.ReleaseDatas();
        EXPECT_EQ(deaths, 3);
        EXPECT_EQ(group.GetExternalCurvesNum() + group.GetInternalCurvesNum() + group.GetTextNum(), 0);
        group.AddCurve(new CountedCurve(&deaths), 0);
        group.SetGroupArea(2.0);
        group.ReleaseDatas();
        EXPECT_EQ(group.GetGroupArea(), 2.0);
        group.AddCurve(new CountedCurve(&deaths), 1);
    }
    EXPECT_EQ(deaths, 5);

    deaths = 0;
    {
        CQoFileIOLayer layer;
        auto *first = new CQoFileIOGroup;
        first->AddCurve(new CountedCurve(&deaths), 1);
        layer.AddGroup(first);
        layer.AddGroup(new CQoFileIOGroup);
        layer.AddGroup(new CQoFileIOGroup);
        // Three groups have the indexes 0 to 2, so 3 and -1 are both refused with 0.
        EXPECT_EQ(layer.DeleteGroup(3), 0);
        EXPECT_EQ(layer.DeleteGroup(-1), 0);
        // The answer is an index and not a truth value: 0 means found in first place, and -1 means
        // not there.
        EXPECT_EQ(layer.IsExistGroup(first), 0);
        EXPECT_EQ(layer.DeleteGroup(first), 1);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(layer.DeleteGroup(first), 0);
        EXPECT_EQ(layer.GetGroupNum(), 2);
        EXPECT_EQ(layer.DeleteGroup(1), 1);
        EXPECT_EQ(layer.DeleteGroup(0), 1);
        EXPECT_EQ(layer.GetGroupNum(), 0);
        EXPECT_EQ(layer.IsExistGroup(first), -1);
    }
}
