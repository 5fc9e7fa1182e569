/*
 * Calls curve and notch operations of the writer directly, through a derived class that makes them
 * public. The inputs are a few short curves whose ends meet at round coordinates, so each expected
 * chain can be followed by hand. Results are compared as plain coordinate lists, in which a turned
 * curve shows as reversed points.
 */
#include "CutPartFixtures.h"
#include "CutPartSamples.h"
#include "QoFileIODll.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The curve and notch operations of the writer that no save path calls.
class CurveOrder : public CQoFileIODXF
{
public:
    using CQoFileIODXF::AddSortCurves;
    using CQoFileIODXF::BubbleSortDaoKou;
    using CQoFileIODXF::UnitCurDK;
};

XyList PointsOf(const QList<CZqPoint> &points)
{
    XyList out;
    for (const CZqPoint &pt : points)
        out.emplace_back(pt.x, pt.y);
    return out;
}

} // namespace

// Each notch ID is its input index, so the order among equal positions is visible: the two at 10
// must stay 1 before 3. A sort that is not stable could swap them.
TEST(CutPartCurveOrder, BubbleSortDaoKouSortsByPositionKeepingTies)
{
    QList<CZqCurve> notches;
    const double positions[] = {30, 10, 20, 10};
    for (int i = 0; i < 4; ++i) {
        std::unique_ptr<CZqCurve> notch(PieceNotchCurve({{double(i), 0}, {double(i), 1}}, i, positions[i]));
        // The list holds copies, so the original may go at the end of each round.
        notches.append(*notch);
    }
    CurveOrder().BubbleSortDaoKou(notches);
    std::vector<std::pair<double, int>> sorted;
    for (const CZqCurve &notch : notches)
        sorted.emplace_back(notch.m_notch.dxfPosition, notch.m_notch.dxfNotchId);
    EXPECT_EQ(sorted, (std::vector<std::pair<double, int>>{{10, 1}, {10, 3}, {20, 2}, {30, 0}}));
}

// Curves are chained in index order, and one is turned where that makes the ends meet. For
// "(0)(1)(2)", curve 0 ends at (10,0); curve 1 runs from (10,10) to (10,0) and is turned; curve 2
// already begins at (10,10) and stays. For "(2)(1)" both begin at (10,10), so the first is turned.
TEST(CutPartCurveOrder, AddSortCurvesChainsTheIndexedCurves)
{
    const struct
    {
        const char *name;
        QString indices;
        std::vector<XyList> chain;
    } cases[] = {
        {"a later curve meeting with its end is turned",
         QStringLiteral("(0)(1)(2)"),
         {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}}},
        {"the first curve meeting with its begin is turned",
         QStringLiteral("(2)(1)"),
         {{{0, 10}, {10, 10}}, {{10, 10}, {10, 0}}}},
        {"text around the indices is passed over",
         QStringLiteral("x(1) (0)"),
         {{{10, 10}, {10, 0}}, {{10, 0}, {0, 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, because chaining may turn the group's curves.
        CQoFileIOGroup group;
        group.AddCurve(PieceCurve({{0, 0}, {10, 0}}, 1), 1);
        group.AddCurve(PieceCurve({{10, 10}, {10, 0}}, 2), 1);
        group.AddCurve(PieceCurve({{10, 10}, {0, 10}}, 3), 1);
        // Chaining needs a list that already has an entry. This one stays at index 0, so the
        // chained curves start at index 1.
        CZqCurve head;
        QList<CZqCurve *> out{&head};
        CurveOrder().AddSortCurves(out, c.indices, &group);
        ASSERT_EQ(out.size(), static_cast<qsizetype>(c.chain.size() + 1));
        EXPECT_EQ(out[0], &head);
        for (size_t i = 0; i < c.chain.size(); ++i)
            EXPECT_EQ(CurveXy(out[i + 1]), c.chain[i]) << i;
    }
    CQoFileIOGroup group;
    group.AddCurve(PieceCurve({{10, 10}, {10, 0}}, 1), 1);
    group.AddCurve(PieceCurve({{0, 0}, {10, 0}}, 2), 1);
    // With an empty list nothing is appended, and the group's first curve keeps its direction.
    QList<CZqCurve *> empty;
    CurveOrder().AddSortCurves(empty, QStringLiteral("(0)(1)"), &group);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(CurveXy(group.GetExternalCurvePtr(0)), (XyList{{10, 10}, {10, 0}}));
}

// The notch's points go in reversed, (40,5) before (40,0), and stand ahead of (50,0) in all three
// cases. The position changes only the ends: 0.5 leaves out the start point, and 100 repeats
// (100,0).
TEST(CutPartCurveOrder, UnitCurDKPutsNotchesIntoTheChain)
{
    const struct
    {
        const char *name;
        double position;
        XyList out;
    } cases[] = {
        {"inside the curve", 40, {{0, 0}, {40, 5}, {40, 0}, {50, 0}, {100, 0}}},
        {"within 1.0 of the start: the points before it are left out",
         0.5,
         {{40, 5}, {40, 0}, {50, 0}, {100, 0}}},
        {"at the end: the end point once more", 100, {{0, 0}, {40, 5}, {40, 0}, {50, 0}, {100, 0}, {100, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZqCurve> curve(PieceCurve({{0, 0}, {50, 0}, {100, 0}}, 1));
        std::unique_ptr<CZqCurve> notch(PieceNotchCurve({{40, 0}, {40, 5}}, 0, c.position));
        QList<CZqPoint> out;
        CurveOrder().UnitCurDK({*notch}, *curve, out);
        EXPECT_EQ(PointsOf(out), c.out);
    }
    std::unique_ptr<CZqCurve> curve(PieceCurve({{0, 0}, {50, 0}}, 1));
    QList<CZqPoint> out;
    // Without notches the curve's points come through unchanged.
    CurveOrder().UnitCurDK({}, *curve, out);
    EXPECT_EQ(PointsOf(out), (XyList{{0, 0}, {50, 0}}));
}
