// The curve join of the free pen: the plus key joins the selected curves that meet end to end
// (within 2.0) into one new curve, the sources deleted, as one undo step; a selection that
// chains no two curves changes nothing.
#include "JoinGeometry.h"
#include "PenTestSupport.h"

#include "kernel/ZqCurveGeometry.h"

#include <QLineF>
#include <QPainterPath>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr int JoinUndoCommand = 32881;

struct JoinCase
{
    const char *name;
    QList<QLineF> lines; // in selection order
    bool joins;
    QPointF first, last;
};

void SelectLines(PenFixture &f, const QList<QLineF> &lines)
{
    for (const QLineF &line : lines) {
        const int id = f.AddLine(line.x1(), line.y1(), line.x2(), line.y2());
        f.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    f.layer.DaoSaveTempFile();
}

void ExpectAt(const CZqPoint &pt, QPointF expected, const char *what)
{
    EXPECT_NEAR(pt.x, expected.x(), 1e-6) << what;
    EXPECT_NEAR(pt.y, expected.y(), 1e-6) << what;
}

} // namespace

TEST(PenCurveJoin, ThePlusKeyJoinsWhatMeetsEndToEnd)
{
    const QLineF a(0, 0, 10, 0), b(10, 0, 20, 0), c(20, 0, 30, 0);
    const JoinCase cases[] = {
        {"C, A, B: C has the free end found first", {c, a, b}, true, {30, 0}, {0, 0}},
        {"ends 1.5 apart", {a, QLineF(11.5, 0, 21.5, 0)}, true, {0, 0}, {21.5, 0}},
        {"a reversed neighbour", {a, QLineF(20, 0, 10, 0)}, true, {0, 0}, {20, 0}},
        {"a zero-length line between", {a, QLineF(10, 0, 10, 0), b}, true, {0, 0}, {20, 0}},
        {"a ring starts at the first curve",
         {a, QLineF(10, 0, 10, 10), QLineF(10, 10, 0, 10), QLineF(0, 10, 0, 0)},
         true,
         {0, 0},
         {0, 0}},
        {"ends 2.5 apart", {a, QLineF(12.5, 0, 22.5, 0)}, false, {}, {}},
        {"one curve", {a}, false, {}, {}},
        {"nothing selected", {}, false, {}, {}},
    };
    for (const JoinCase &k : cases) {
        SCOPED_TRACE(k.name);
        PenFixture f;
        f.Show();
        SelectLines(f, k.lines);
        const QByteArray before = f.layer.ToQodBytes();
        const QString curvesBefore = CurvesText(f.layer);
        const int step = f.layer.GetCurFileIndex();
        const QList<int> idsBefore = [&f] {
            QList<int> ids;
            for (int i = 0; i < f.layer.GetCurveApt().GetSize(); ++i)
                ids << f.layer.GetCurveApt()[i].GetID();
            return ids;
        }();

        QTest::keyClick(f.view.get(), Qt::Key_Plus);

        EXPECT_TRUE(f.layer.GetDragInfoApt().isEmpty());
        EXPECT_EQ(f.host.lostEdits, QStringList());
        if (!k.joins) {
            EXPECT_EQ(CurvesText(f.layer), curvesBefore);
            EXPECT_EQ(f.layer.GetCurFileIndex(), step);
            EXPECT_EQ(f.layer.GetCurveApt().GetSize(), idsBefore.size());
            continue;
        }
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1);
        const CZqCurve &joined = f.layer.GetCurveApt()[0];
        EXPECT_FALSE(idsBefore.contains(joined.GetID()));
        ExpectAt(joined.GetPoint(0), k.first, "first point");
        ExpectAt(joined.GetPoint(joined.GetPtSize() - 1), k.last, "last point");
        EXPECT_EQ(joined.GetIsCircle(), 0);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        EXPECT_TRUE(f.view->OnViewCommand(JoinUndoCommand));
        EXPECT_EQ(f.layer.ToQodBytes(), before);
    }
}

TEST(PenCurveJoin, ThreeLinesGiveOneCurveOfTheirLength)
{
    PenFixture f;
    f.Show();
    SelectLines(f, {QLineF(20, 0, 30, 0), QLineF(0, 0, 10, 0), QLineF(10, 0, 20, 0)});
    QTest::keyClick(f.view.get(), Qt::Key_Equal);
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1);
    EXPECT_NEAR(GetCurveLength(&f.layer.GetCurveApt()[0]), 30.0, 1e-6);
}

TEST(PenCurveJoin, TwelveShuffledSegmentsChainIntoOne)
{
    QList<CZqCurve> segments;
    double total = 0.0;
    for (int i = 0; i < 12; ++i) {
        CZqCurve segment(1, 0, 1.0, 0);
        segment.m_ptArray.append(CZqPoint(i * 10.0, (i % 2) * 5.0, 0.0));
        segment.m_ptArray.append(CZqPoint((i + 1) * 10.0, ((i + 1) % 2) * 5.0, 0.0));
        total += GetCurveLength(&segment);
        segments.append(segment);
    }
    const int order[] = {7, 2, 11, 0, 5, 9, 3, 10, 1, 8, 4, 6};
    QList<const CZqCurve *> shuffled;
    for (int i : order)
        shuffled.append(&segments[i]);
    const QList<JoinGeometry::ChainLink> chain = JoinGeometry::BuildChain(shuffled);
    ASSERT_EQ(chain.size(), 12);
    QList<CZqCurve> inOrder;
    QList<int> forward;
    for (const JoinGeometry::ChainLink &link : chain) {
        inOrder.append(*shuffled[link.index]);
        forward.append(link.forward);
    }
    const CZqCurve joined = JoinGeometry::JoinCurves(inOrder, forward);
    EXPECT_NEAR(GetCurveLength(&joined), total, 1e-6);
    const QPointF ends[2] = {
        QPointF(joined.GetPoint(0).x, joined.GetPoint(0).y),
        QPointF(joined.GetPoint(joined.GetPtSize() - 1).x, joined.GetPoint(joined.GetPtSize() - 1).y)};
    EXPECT_TRUE((ends[0] == QPointF(0, 0) && ends[1] == QPointF(120, 0)) ||
                (ends[0] == QPointF(120, 0) && ends[1] == QPointF(0, 0)));

    // A text among the selection: the first curve starts when no curve has one free end.
    QList<const CZqCurve *> withText{nullptr, &segments[0]};
    EXPECT_EQ(JoinGeometry::ChainStart(withText).value(0).index, 1);
}

TEST(PenCurveJoin, KeypadPlusAndEqualsHaveTheirKeyCodes)
{
    EXPECT_EQ(VirtualKey(Qt::Key_Plus), VK_ADD);
    EXPECT_EQ(VirtualKey(Qt::Key_Equal), VK_OEM_PLUS);
    EXPECT_EQ(VK_ADD, 107);
    EXPECT_EQ(VK_OEM_PLUS, 187);
}

// A line joined to a bend stays a line as drawn, and the bend keeps its drawn shape; bends alone
// stay one smooth curve.
TEST(PenCurveJoin, AStraightPartStaysStraightBesideABend)
{
    CZqCurve line(1, 0, 1.0, 0);
    line.m_ptArray.append(CZqPoint(0, 0, 0));
    line.m_ptArray.append(CZqPoint(100, 0, 0));
    CZqCurve bend(CZqCurve::StyleSmooth, 0, 1.0, 0);
    for (const QPointF &p : {QPointF(100, 0), QPointF(120, 10), QPointF(130, 30), QPointF(132, 50)})
        bend.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
    const struct
    {
        const char *name;
        QList<CZqCurve> curves;
        QList<int> forward;
    } cases[] = {
        {"line first", {line, bend}, {1, 1}},
        {"bend first, reversed", {bend, line}, {0, 0}},
    };
    // The drawn bend, sampled once: a point at a percentage walks the whole path.
    const QPainterPath bent = bend.GetDrawPath();
    QList<QPointF> bentPoints;
    for (int k = 0; k <= 2000; ++k)
        bentPoints.append(bent.pointAtPercent(k / 2000.0));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CZqCurve joined = JoinGeometry::JoinCurves(c.curves, c.forward);
        const QPainterPath drawn = joined.GetDrawPath();
        double offLine = 0, offBend = 0;
        for (int i = 0; i <= 4000; ++i) {
            const QPointF p = drawn.pointAtPercent(i / 4000.0);
            if (p.x() <= 100.0) {
                offLine = std::max(offLine, std::fabs(p.y()));
                continue;
            }
            double nearest = 1e9;
            for (const QPointF &q : bentPoints)
                nearest = std::min(nearest, QLineF(p, q).length());
            offBend = std::max(offBend, nearest);
        }
        EXPECT_LE(offLine, 0.01);
        EXPECT_LE(offBend, 0.1);
    }
    CZqCurve second = bend;
    for (CZqPoint &p : second.m_ptArray)
        p.SetXYZ(p.x + 32, p.y + 50, 0);
    EXPECT_EQ(JoinGeometry::JoinCurves({bend, second}, {1, 1}).GetCurStyle(), int(CZqCurve::StyleSmooth));
}
