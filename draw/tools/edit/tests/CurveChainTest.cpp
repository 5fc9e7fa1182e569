// The curve chain helper attached to a tool view over the line (0,0)-(100,0): the offsets of
// the drag-selected chain at the typed distance, copies and spacing, on the clicked side,
// joined at their crossings or those of their prolongations, as one undo step.
#include "CZqCurveChainTool.h"
#include "ReshapeFixture.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ChainFixture : ReshapeFixture
{
    ChainFixture() : ReshapeFixture(QStringLiteral("CZqCPTiquView"))
    {
        chain.Attach(view.get());
        base = AddCurve({{0, 0}, {100, 0}});
    }
    // Fields 2, 1 and 3 of the input bar: distance, copies, spacing.
    void Input(const QString &distance, const QString &copies, const QString &spacing)
    {
        barHost.bar->UpdateData(true);
        barHost.bar->m_strField2 = distance;
        barHost.bar->m_strField1 = copies;
        barHost.bar->m_strField3 = spacing;
        barHost.bar->UpdateData(false);
    }
    void Select(QList<QOELEMENTINFO> refs)
    {
        Settle();
        for (const QOELEMENTINFO &info : refs)
            layer.GetDragInfoApt().append(info);
    }
    QList<const CZqCurve *> Added()
    {
        QList<const CZqCurve *> added;
        for (int i = count; i < layer.GetCurveApt().GetSize(); ++i)
            added << &Curve(i);
        return added;
    }

    CZqCurveChainTool chain;
    int base = -1;
    int count = 1;
};

QOELEMENTINFO CurveRef(int id)
{
    return GetInfoBy3Val(id, ZQ_KIND_CURVE, 0);
}

} // namespace

TEST(CurveChain, OneLineGetsItsCopiesAtTheSpacingOnTheClickedSide)
{
    ChainFixture fx;
    fx.Input(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0.5"));
    fx.Select({CurveRef(fx.base)});
    fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
    const QList<const CZqCurve *> added = fx.Added();
    ASSERT_EQ(added.size(), 3);
    const double ys[] = {10, 15, 20};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectPoints(*added[i], {{0, ys[i]}, {100, ys[i]}});
    }
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    fx.ExpectOneUndoStep();
}

TEST(CurveChain, TwoJoinedLinesMeetInOneCornerOnEitherSide)
{
    const struct
    {
        const char *name;
        CZqPoint click;
        std::initializer_list<QPointF> first, second;
    } cases[] = {
        {"inner corner: trimmed at the crossing",
         CZqPoint(50, 50, 0),
         {{0, 10}, {91, 10}},
         {{91, 10}, {91, 100}}},
        {"outer corner: extended to the prolongations' crossing",
         CZqPoint(150, -50, 0),
         {{0, -10}, {111, -10}},
         {{111, -10}, {111, 100}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ChainFixture fx;
        const int side = fx.AddCurve({{101, 1}, {101, 100}});
        fx.count = 2;
        fx.Input(QStringLiteral("1"), QStringLiteral("1"), QString());
        fx.Select({CurveRef(fx.base), CurveRef(side)});
        fx.chain.OffsetSelection(0, c.click);
        const QList<const CZqCurve *> added = fx.Added();
        ASSERT_EQ(added.size(), 2);
        ExpectPoints(*added[0], c.first);
        ExpectPoints(*added[1], c.second);
        fx.ExpectOneUndoStep();
    }
}

TEST(CurveChain, SeveralCurvesWithTwoCopiesAddNothingAndStoreNoStep)
{
    ChainFixture fx;
    const int side = fx.AddCurve({{100, 0}, {100, 100}});
    fx.count = 2;
    fx.Input(QStringLiteral("1"), QStringLiteral("2"), QString());
    fx.Select({CurveRef(fx.base), CurveRef(side)});
    fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
    EXPECT_TRUE(fx.Added().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_TRUE(fx.chain.Chain().isEmpty());
}

TEST(CurveChain, ACountBelowOneIsOneCopy)
{
    // The parallel lines' bar keeps the count field hidden: it holds what another tool left.
    const std::pair<QString, int> cases[] = {
        {QString(), 1}, {QStringLiteral("0"), 1}, {QStringLiteral("-2"), 1}, {QStringLiteral("3"), 3}};
    for (const auto &[count, copies] : cases) {
        ChainFixture fx;
        fx.Input(QStringLiteral("30"), count, QStringLiteral("5"));
        fx.Select({CurveRef(fx.base)});
        fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
        EXPECT_EQ(fx.Added().size(), copies) << count.toStdString();
    }
}

TEST(CurveChain, WithoutADistanceTheClickMeasuresToTheChainsFirstCurve)
{
    ChainFixture fx;
    CZqCircle circle;
    const int circleId = fx.layer.AddCircle(circle);
    fx.Input(QString(), QStringLiteral("1"), QString());
    fx.Select({GetInfoBy3Val(circleId, ZQ_KIND_CIRCLE, 0), CurveRef(fx.base)});
    fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
    const QList<const CZqCurve *> added = fx.Added();
    ASSERT_EQ(added.size(), 1);
    ExpectPoints(*added[0], {{0, 30}, {100, 30}});
}

TEST(CurveChain, AClosedLoopStartsAtTheFirstCurveAndItsLastOffsetJoinsTheFirst)
{
    ChainFixture fx;
    const int right = fx.AddCurve({{100, 0}, {100, 100}});
    const int top = fx.AddCurve({{0, 100}, {100, 100}});
    const int left = fx.AddCurve({{0, 100}, {0, 0}});
    fx.count = 4;
    fx.Input(QStringLiteral("1"), QStringLiteral("1"), QString());
    fx.Select({CurveRef(fx.base), CurveRef(right), CurveRef(top), CurveRef(left)});
    fx.chain.OffsetSelection(0, CZqPoint(50, 50, 0));
    const QList<const CZqCurve *> added = fx.Added();
    ASSERT_EQ(added.size(), 4);
    ExpectPoints(*added[0], {{10, 10}, {90, 10}});
    ExpectPoints(*added[1], {{10, 90}, {10, 10}});
    ExpectPoints(*added[2], {{10, 90}, {90, 90}});
    ExpectPoints(*added[3], {{90, 10}, {90, 90}});
}

TEST(CurveChain, CurvesThatTouchNothingOffsetOnlyTheFirst)
{
    ChainFixture fx;
    const int apart = fx.AddCurve({{0, 60}, {100, 60}});
    fx.count = 2;
    fx.Input(QStringLiteral("1"), QStringLiteral("1"), QString());
    fx.Select({CurveRef(fx.base), CurveRef(apart)});
    fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
    const QList<const CZqCurve *> added = fx.Added();
    ASSERT_EQ(added.size(), 1);
    ExpectPoints(*added[0], {{0, 10}, {100, 10}});
}

TEST(CurveChain, NothingSelectedOrAPickLeavesTheDrawing)
{
    ChainFixture fx;
    fx.Input(QStringLiteral("1"), QStringLiteral("1"), QString());
    fx.Settle();
    fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
    fx.Select({CurveRef(fx.base)});
    fx.layer.GetLInfoApt().append(CurveRef(fx.base));
    fx.chain.OffsetSelection(0, CZqPoint(50, 30, 0));
    EXPECT_TRUE(fx.Added().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
}

TEST(CurveChain, APolylineIsOffsetOnTheClickedSideByTheOffsetHelper)
{
    ChainFixture fx;
    CZqCurve bend(CZqCurve::StylePolyline, 0, 1.0, 255);
    bend.Add(CZqPoint(0, 0, 0), 1);
    bend.Add(CZqPoint(100, 0, 0), 1);
    bend.Add(CZqPoint(100, 100, 0), 1);
    const int id = fx.layer.AddCurve(bend);
    fx.count = 2;
    fx.Input(QStringLiteral("1"), QStringLiteral("1"), QString());
    fx.Select({CurveRef(id)});
    fx.chain.OffsetSelection(0, CZqPoint(50, 50, 0));
    const QList<const CZqCurve *> added = fx.Added();
    ASSERT_EQ(added.size(), 1);
    ASSERT_GE(added[0]->GetPtSize(), 3);
    EXPECT_NEAR(added[0]->GetPoint(0).x, 0.0, 1e-6);
    EXPECT_NEAR(added[0]->GetPoint(0).y, 10.0, 1e-6);
    for (const CZqPoint &p : added[0]->m_ptArray)
        EXPECT_NEAR(fx.CurveById(id)->PtToCurveDistance(p), 10.0, 1e-6) << p.x << "," << p.y;
}

TEST(CurveChain, ASideAndItsTangentRoundedCornerOffsetOnOneSideAndMeetEndToEnd)
{
    // The side (0,0)-(100,0), then a quarter circle about (100,40) from its end to (140,40):
    // neither offset of the arc crosses the side's, and their prolongations run side by side.
    ChainFixture fx;
    CZqCurve arc(CZqCurve::StyleSmooth, 0, 1.0, 255);
    for (int i = 0; i <= 30; ++i) {
        const double angle = -M_PI / 2 + M_PI / 2 * i / 30.0;
        arc.m_ptArray.append(CZqPoint(100 + 40 * std::cos(angle), 40 + 40 * std::sin(angle), 0.0));
    }
    const int corner = fx.layer.AddCurve(arc);
    fx.count = 2;
    // One centimetre: ten layer units.
    fx.Input(QStringLiteral("1"), QStringLiteral("1"), QString());
    fx.Select({CurveRef(fx.base), CurveRef(corner)});
    fx.chain.OffsetSelection(0, CZqPoint(50, -20, 0));
    const QList<const CZqCurve *> added = fx.Added();
    ASSERT_EQ(added.size(), 2);
    ExpectPoints(*added[0], {{0, -10}, {100, -10}});
    const CZqCurve &rounded = *added[1];
    const CZqPoint begin = rounded.GetPoint(0), end = rounded.GetPoint(rounded.GetPtSize() - 1);
    EXPECT_NEAR(begin.x, 100, 0.5);
    EXPECT_NEAR(begin.y, -10, 0.5);
    EXPECT_NEAR(end.x, 150, 0.5);
    EXPECT_NEAR(end.y, 40, 0.5);
    for (int i = 0; i < rounded.GetPtSize(); ++i)
        EXPECT_NEAR(std::hypot(rounded.GetPoint(i).x - 100, rounded.GetPoint(i).y - 40), 50, 0.5) << i;
    // The copies take their sources' colour.
    EXPECT_EQ(added[0]->GetColor(), fx.Curve(0).GetColor());
    EXPECT_EQ(rounded.GetColor(), COLORREF(255));
}
