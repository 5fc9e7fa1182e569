// The wave-line view with its real engines, driven by window events at one layer unit to the
// pixel: a start and an end clicked on a curve and a side point give a zigzag beside the curve,
// one undo step.
#include "CZqBoLangXianTool.h"
#include "UnitScaleFixture.h"
#include "WaveGeometry.h"

#include "kernel/CZqEllipse.h"

#include <gtest/gtest.h>

namespace {

struct WaveFixture : UnitScaleFixture
{
    WaveFixture() : UnitScaleFixture(QStringLiteral("CZqBoLangXianView"))
    {
        tool = view->MemberAs<CZqBoLangXianTool>(QStringLiteral("wave"));
        curveId = AddCurve({{0, 0}, {100, 0}});
        Settle();
    }
    CZqBoLangXianTool *tool = nullptr;
    int curveId = -1;
};

// The zigzag's vertices alternate between the two heights, from first at yFirst.
void ExpectZigzag(const CZqCurve &zigzag, double first, double step, int count, double yFirst, double ySecond)
{
    ASSERT_EQ(zigzag.GetPtSize(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(zigzag.GetPoint(i).x, first + step * i, 1e-6) << i;
        EXPECT_NEAR(zigzag.GetPoint(i).y, i % 2 == 0 ? yFirst : ySecond, 1e-6) << i;
    }
}

CZqCurve Line(std::initializer_list<QPointF> points)
{
    CZqCurve curve(1, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return curve;
}

} // namespace

// The wave table: a side point off the curve sizes the wave by its distance; one on an
// element takes the fixed sizes, and the thinning keeps every other offset point.
TEST(WaveGeometry, TheSidePointSizesTheWave)
{
    const struct
    {
        const char *name;
        CZqPoint side;
        int onElement;
        double distance, spacing, amplitude;
        int count, divided;
        double leftNearest;
        QList<QPointF> middleEnds;
        int middle;
        // First vertex, step, vertex count, the heights of even and odd vertices.
        double first, step;
        int vertices;
        double yEven, yOdd;
    } cases[] = {
        {"side at 30",
         CZqPoint(50, 30, 0),
         0,
         30,
         3,
         5,
         4,
         27,
         1,
         {{10, 30}, {88, 30}},
         27,
         10,
         3,
         26,
         25,
         35},
        {"side at 60",
         CZqPoint(50, 60, 0),
         0,
         60,
         6,
         5,
         4,
         14,
         2,
         {{10, 60}, {88, 60}},
         14,
         10,
         6,
         14,
         55,
         65},
        {"side on the curve",
         CZqPoint(50, 0, 0),
         1,
         0,
         0.8,
         3,
         4,
         101,
         15,
         {{10.8, 15}, {90, 15}},
         51,
         10.8,
         1.6,
         50,
         12,
         18},
    };
    for (const auto &c : cases) {
        const WaveLine wave = BuildWaveLine(Line({{0, 0}, {100, 0}}), CZqPoint(10, 0, 0), CZqPoint(90, 0, 0),
                                            c.side, c.onElement, 1.0, 6.0);
        EXPECT_NEAR(wave.distance, c.distance, 1e-9) << c.name;
        EXPECT_EQ(wave.count, c.count) << c.name;
        EXPECT_NEAR(wave.spacing, c.spacing, 1e-12) << c.name;
        EXPECT_EQ(wave.divided.GetPtSize(), c.divided) << c.name;
        EXPECT_NEAR(wave.leftNearest, c.leftNearest, 1e-6) << c.name;
        EXPECT_FALSE(wave.rightSide) << c.name;
        ASSERT_EQ(wave.middle.size(), c.middle) << c.name;
        EXPECT_NEAR(wave.middle.first().x, c.middleEnds[0].x(), 1e-6) << c.name;
        EXPECT_NEAR(wave.middle.last().x, c.middleEnds[1].x(), 1e-6) << c.name;
        EXPECT_NEAR(wave.middle.last().y, c.middleEnds[1].y(), 1e-6) << c.name;
        EXPECT_DOUBLE_EQ(wave.amplitude, c.amplitude) << c.name;
        ExpectZigzag(wave.zigzag, c.first, c.step, c.vertices, c.yEven, c.yOdd);
    }
}

// The nearer offset decides the side; the wave then starts on the offset facing the curve.
TEST(WaveGeometry, ASidePointBelowTakesTheRightSide)
{
    const WaveLine wave = BuildWaveLine(Line({{0, 0}, {100, 0}}), CZqPoint(10, 0, 0), CZqPoint(90, 0, 0),
                                        CZqPoint(50, -30, 0), 0, 1.0, 6.0);
    EXPECT_TRUE(wave.rightSide);
    ExpectZigzag(wave.zigzag, 10, 3, 26, -25, -35);
}

// Thinning drops a point closer than 2 to the next and does not compare the one that moves up.
TEST(WaveGeometry, ThinningSkipsThePointThatMovesUp)
{
    QList<CZqPoint> points;
    for (double x : {0.0, 1.0, 2.0, 3.0, 10.0, 11.0})
        points << CZqPoint(x, 0, 0);
    ThinWavePoints(points);
    QList<double> xs;
    for (const CZqPoint &p : points)
        xs << p.x;
    EXPECT_EQ(xs, (QList<double>{1.0, 3.0, 11.0}));
}

TEST(WaveLineView, StartEndAndSideAddOneZigzag)
{
    WaveFixture fx;
    fx.Tap(10, 0);
    EXPECT_DOUBLE_EQ(fx.tool->StartPoint().x, 10.0);
    EXPECT_EQ(fx.tool->Picked().id, fx.curveId);
    fx.Tap(90, 0);
    EXPECT_DOUBLE_EQ(fx.tool->EndPoint().x, 90.0);
    fx.Tap(50, 30);
    ASSERT_EQ(fx.CurveCount(), 2);
    ExpectZigzag(fx.LastCurve(), 10, 3, 26, 25, 35);
    EXPECT_EQ(fx.LastCurve().GetIsInSertPt(), 1);
    EXPECT_TRUE(fx.tool->StartPoint().IsInfPt());
    EXPECT_EQ(fx.layer.GetLInfoApt().GetSize(), 0);
    EXPECT_EQ(fx.view->OpMode().current, -1);
    fx.ExpectOneUndoStep();

    // A side click on the curve itself takes the fixed sizes.
    fx.Tap(10, 0);
    fx.Tap(90, 0);
    fx.Tap(50, 0);
    ExpectZigzag(fx.LastCurve(), 10.8, 1.6, 50, 12, 18);
}

// Clicks that give no wave: an end off the picked curve (a message, the start kept, the other
// element deselected), a first click on an ellipse, start and end at one place; Esc or the right
// button drop the start.
TEST(WaveLineView, RefusedClicksAddNothing)
{
    {
        WaveFixture fx;
        const int other = fx.AddCurve({{0, 50}, {100, 50}});
        fx.Settle();
        fx.Tap(10, 0);
        fx.Tap(40, 50);
        ASSERT_EQ(fx.boxes.boxes().size(), 1);
        EXPECT_EQ(fx.boxes.boxes()[0].text, QStringLiteral("注意:请选择同一条要素上指示终点!"));
        EXPECT_DOUBLE_EQ(fx.tool->StartPoint().x, 10.0);
        EXPECT_TRUE(fx.tool->EndPoint().IsInfPt());
        for (const QOELEMENTINFO &pick : fx.layer.GetLInfoApt())
            EXPECT_NE(pick.id, other);
        // The sequence stays at the end: a click on the curve now gives it.
        fx.Tap(90, 0);
        fx.Tap(50, 30);
        EXPECT_EQ(fx.CurveCount(), 3);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1);
    }
    {
        WaveFixture fx;
        CZqEllipse ellipse;
        ellipse.SetCenterPt(CZqPoint(50, 100, 0));
        ellipse.SetAxis(20, 10);
        ellipse.AddCurEllipsePt(1);
        fx.layer.AddEllipse(ellipse);
        fx.Settle();
        fx.Tap(30, 100);
        EXPECT_TRUE(fx.tool->StartPoint().IsInfPt());
        EXPECT_EQ(fx.layer.GetLInfoApt().GetSize(), 0);
    }
    {
        WaveFixture fx;
        fx.Tap(10, 0);
        fx.Tap(10, 0);
        fx.Tap(50, 30);
        EXPECT_EQ(fx.CurveCount(), 1);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
    for (const bool escape : {true, false}) {
        WaveFixture fx;
        fx.Tap(10, 0);
        if (escape)
            fx.Key(Qt::Key_Escape);
        else
            fx.RightClick(200, 100);
        EXPECT_TRUE(fx.tool->StartPoint().IsInfPt()) << escape;
        fx.Tap(90, 0);
        EXPECT_TRUE(fx.tool->EndPoint().IsInfPt()) << escape;
        EXPECT_EQ(fx.CurveCount(), 1);
    }
}
