// The patch strip: the pure builder over the straight line (0,0)-(100,0) with Q (20,0) and
// P (80,0), a vertical line and a U-shaped curve; and the patch decoration view with its real
// engine: two clicks on the curve and a right click add the strip as one undo step, a right
// click on the curve's line itself adds nothing.
#include "PatchStrip.h"
#include "CZqLineCaoTool.h"

#include "LineToolsFixture.h"

#include "kernel/CZqLayer.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

CZqCurve Curve(const QList<QPointF> &points)
{
    CZqCurve curve(1, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.Add(CZqPoint(p.x(), p.y(), 0.0), 1);
    return curve;
}

QList<QPointF> Points(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(p.x, p.y);
    return points;
}

PatchStripResult Strip(const CZqCurve &curve, const CZqPoint &q, const CZqPoint &p, const CZqPoint &r)
{
    return PatchStrip(curve, q, p, PatchStripDistance(curve, r), r);
}

// A U: half a circle of radius 50 about (50,50) below its centre, a vertex every 10 degrees,
// from (0,50) through (50,0) to (100,50).
CZqCurve UCurve()
{
    QList<QPointF> points;
    for (int degrees = 180; degrees <= 360; degrees += 10) {
        const double a = degrees * M_PI / 180.0;
        points << QPointF(50 + 50 * std::cos(a), 50 + 50 * std::sin(a));
    }
    return Curve(points);
}

} // namespace

TEST(PatchStrip, AStraightLineGivesTheSideOfTheRightClickOrBothSides)
{
    const CZqCurve line = Curve({{0, 0}, {100, 0}});
    const struct
    {
        QPointF r;
        QList<QList<QPointF>> curves;
    } cases[] = {
        {{50, 10}, {{{20, 10}, {80, 10}}, {{20, 10}, {20, 0}}, {{80, 10}, {80, 0}}}},
        {{50, -10}, {{{20, -10}, {80, -10}}, {{20, 0}, {20, -10}}, {{80, 0}, {80, -10}}}},
        {{50, 2}, {{{20, 2}, {80, 2}}, {{20, -2}, {80, -2}}, {{20, 2}, {20, -2}}, {{80, 2}, {80, -2}}}},
    };
    for (const auto &c : cases) {
        const PatchStripResult result =
            Strip(line, CZqPoint(20, 0, 0), CZqPoint(80, 0, 0), CZqPoint(c.r.x(), c.r.y(), 0));
        ASSERT_EQ(result.outcome, PatchStripResult::Built) << c.r.y();
        ASSERT_EQ(result.curves.size(), c.curves.size()) << c.r.y();
        for (int i = 0; i < c.curves.size(); ++i) {
            EXPECT_EQ(Points(result.curves[i]), c.curves[i]) << c.r.y() << " curve " << i;
            EXPECT_EQ(result.curves[i].GetAllCutState(), 1) << c.r.y() << " curve " << i;
        }
    }
    const PatchStripResult onLine = Strip(line, CZqPoint(20, 0, 0), CZqPoint(80, 0, 0), CZqPoint(50, 0, 0));
    EXPECT_EQ(onLine.outcome, PatchStripResult::Refused);
    EXPECT_TRUE(onLine.curves.isEmpty());
    CZqPoint none;
    none.Clear();
    EXPECT_EQ(Strip(line, none, CZqPoint(80, 0, 0), CZqPoint(50, 10, 0)).outcome, PatchStripResult::Refused);
}

TEST(PatchStrip, AVerticalLineTakesItsSideLineAcross)
{
    const PatchStripResult result =
        Strip(Curve({{0, 0}, {0, 100}}), CZqPoint(0, 20, 0), CZqPoint(0, 80, 0), CZqPoint(10, 50, 0));
    ASSERT_EQ(result.outcome, PatchStripResult::Built);
    ASSERT_EQ(result.curves.size(), 3);
    EXPECT_EQ(Points(result.curves[0]), (QList<QPointF>{{10, 20}, {10, 80}}));
}

TEST(PatchStrip, OnAUCurveTheSideLineKeepsToTheRightClicksSide)
{
    const CZqCurve u = UCurve();
    // Inside the U, 10 from the curve.
    const CZqPoint r(50, 10, 0);
    for (const bool reversed : {false, true}) {
        const CZqPoint q = reversed ? CZqPoint(100, 50, 0) : CZqPoint(0, 50, 0);
        const CZqPoint p = reversed ? CZqPoint(0, 50, 0) : CZqPoint(100, 50, 0);
        const PatchStripResult result = Strip(u, q, p, r);
        ASSERT_EQ(result.outcome, PatchStripResult::Built);
        ASSERT_EQ(result.curves.size(), 3);
        const CZqCurve &side = result.curves[0];
        ASSERT_GT(side.GetPtSize(), 10);
        for (const CZqPoint &pt : side.m_ptArray) {
            EXPECT_NEAR(std::hypot(pt.x - 50, pt.y - 50), 40.0, 0.5) << pt.x << "," << pt.y;
            EXPECT_NEAR(u.PtToCurveDistance(pt), 10.0, 0.5) << pt.x << "," << pt.y;
        }
        // The end lines keep their halves inside the U: from the curve's end to the side line.
        for (const int end : {1, 2}) {
            QList<double> xs;
            for (const CZqPoint &pt : result.curves[end].m_ptArray)
                xs << std::round(pt.x);
            std::sort(xs.begin(), xs.end());
            EXPECT_EQ(xs, end == 1 ? QList<double>({0, 10}) : QList<double>({90, 100})) << reversed;
        }
    }
    // A point that does not lie on the curve cannot be placed.
    EXPECT_EQ(Strip(u, CZqPoint(50, 50, 0), CZqPoint(100, 50, 0), r).outcome, PatchStripResult::Unplaced);
}

namespace {

struct PatchViewFixture : FamilyFixture
{
    PatchViewFixture() : FamilyFixture(false, LineAndFrameworkTools())
    {
        CZqCurve line = Curve({{0, 100}, {200, 100}});
        layer.AddCurve(line);
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqLineCaoView"));
        tool = view->MemberAs<CZqLineCaoTool>(QStringLiteral("E"));
    }
    void Click(ToolMessage message, double x, double y)
    {
        Send(message, Device(x, y));
        Send(message == ToolMessage::LButtonDown ? ToolMessage::LButtonUp : ToolMessage::RButtonUp,
             Device(x, y));
    }

    CZqLineCaoTool *tool = nullptr;
};

} // namespace

TEST(PatchDecorationView, TwoClicksAndARightClickAddTheStripAsOneStep)
{
    PatchViewFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    const int steps = fx.layer.GetHeldUndoSteps();
    // A right click before any point does nothing.
    fx.Click(ToolMessage::RButtonDown, 100, 120);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    fx.Click(ToolMessage::LButtonDown, 40, 100);
    fx.Click(ToolMessage::LButtonDown, 160, 100);
    EXPECT_EQ(fx.tool->Clicks(), 2);
    fx.Click(ToolMessage::RButtonDown, 100, 120);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 4);
    EXPECT_EQ(Points(fx.layer.GetCurveApt()[1]), (QList<QPointF>{{40, 120}, {160, 120}}));
    EXPECT_EQ(Points(fx.layer.GetCurveApt()[2]), (QList<QPointF>{{40, 120}, {40, 100}}));
    EXPECT_EQ(fx.layer.GetHeldUndoSteps(), steps + 1);
    EXPECT_EQ(fx.tool->Clicks(), 0);
    EXPECT_TRUE(fx.tool->FirstPoint().IsInfPt());
    EXPECT_TRUE(fx.host.lostEdits.isEmpty()) << fx.host.lostEdits.join(QStringLiteral("; ")).toStdString();

    // On the line itself the distance is 0: nothing is added, no step, the tool starts again.
    fx.Click(ToolMessage::LButtonDown, 60, 100);
    fx.Click(ToolMessage::LButtonDown, 140, 100);
    fx.Click(ToolMessage::RButtonDown, 100, 100);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 4);
    EXPECT_EQ(fx.layer.GetHeldUndoSteps(), steps + 1);
    EXPECT_EQ(fx.tool->Clicks(), 0);
}
