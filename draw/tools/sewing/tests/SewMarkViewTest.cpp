// The sewing-mark view with its real engine, driven by window events at one layer unit to the
// pixel: clicks lay a path, the right button adds the marks of the panel's style in its colour
// (or the path at a typed length), one undo step each.
#include "CZqSewMarkTool.h"
#include "SewMarkGeometry.h"
#include "SewingExpect.h"
#include "UnitScaleFixture.h"

#include "draw/views/family/CZqSewMarkView.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRed = 0x0000FF;

struct SewMarkFixture : UnitScaleFixture
{
    SewMarkFixture() : UnitScaleFixture(QStringLiteral("CZqSewMarkView"))
    {
        tool = view->MemberAs<CZqSewMarkTool>(QStringLiteral("E"));
        Settle();
    }
    // The panel's style (its six values), stitch spacing 5, mark spacing 8 and red.
    void Style(std::array<int, 6> style, int markSpacing = 8)
    {
        auto *sewMarkView = dynamic_cast<CZqSewMarkView *>(view.get());
        ASSERT_NE(sewMarkView, nullptr);
        sewMarkView->SetMarkParameters(style[0], style[1], style[2], style[3], style[4], style[5], 5,
                                       markSpacing, kRed, 40);
    }
    // Clicks through the points, the pointer on to pointer, the right button.
    void Path(std::initializer_list<QPointF> clicks, QPointF pointer)
    {
        for (const QPointF &p : clicks)
            Tap(p.x(), p.y());
        Move(pointer.x(), pointer.y());
        RightClick(pointer.x(), pointer.y());
    }
    QList<QList<QPointF>> Added()
    {
        QList<QList<QPointF>> added;
        for (int i = 0; i < CurveCount(); ++i)
            added << ::PointsOf(Curve(i));
        return added;
    }
    CZqSewMarkTool *tool = nullptr;
};

const std::array<int, 6> ParallelLines = {8, 0, 0, 0, 4, 5};
const std::array<int, 6> DiamondChain = {8, 6, 0, 1, 0, 5};
const std::array<int, 6> Ladder = {8, 10, 0, 2, 0, 5};
const std::array<int, 6> SquareWaveOnRail = {8, 10, 10, 3, 0, 5};
const std::array<int, 6> SquareWaveOnPath = {8, 10, 5, 3, 0, 5};

QList<QPointF> Across(double x, double half)
{
    return {{x, half}, {x, -half}};
}

QList<QPointF> Along(double y, double from, double step, int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(from + step * i, y);
    return points;
}

void ExpectCurves(const QList<QList<QPointF>> &actual, const QList<QList<QPointF>> &expected,
                  const char *name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (int i = 0; i < actual.size(); ++i)
        ExpectNear(actual[i], expected[i], name);
}

const QList<QPointF> SquareWave = {{0, 5},   {0, -5}, {8, -5}, {8, 5},   {16, 5},  {16, -5},
                                   {24, -5}, {24, 5}, {32, 5}, {32, -5}, {40, -5}, {40, 5}};

} // namespace

// The table: clicks (0,0), (40,0), the pointer at (60,0), the right button; every kind
// adds its curves in red as one undo step.
TEST(SewMarkView, EachKindAddsItsMarks)
{
    const struct
    {
        const char *name;
        std::array<int, 6> style;
        QList<QList<QPointF>> curves;
    } cases[] = {
        {"parallel lines",
         ParallelLines,
         {{{0, 0}, {40, 0}}, {{0, 5}, {40, 5}}, {{0, -5}, {40, -5}}, {{0, 10}, {40, 10}}}},
        {"ladder",
         Ladder,
         {Across(0, 5), Across(8, 5), Across(16, 5), Across(24, 5), Across(32, 5), Across(40, 5),
          Along(5, 0, 8, 6), Along(-5, 0, 8, 6)}},
        {"square wave on the rail", SquareWaveOnRail, {Along(5, 0, 8, 6), SquareWave}},
        {"square wave on the path", SquareWaveOnPath, {Along(0, 0, 8, 6), SquareWave}},
        {"diamond chain",
         DiamondChain,
         {{{0, 0}, {8, -5}, {16, 5}, {24, -5}, {32, 5}, {40, 0}},
          {{0, 0}, {8, 5}, {16, -5}, {24, 5}, {32, -5}, {40, 0}}}},
    };
    for (const auto &c : cases) {
        SewMarkFixture fx;
        fx.Style(c.style);
        fx.Path({{0, 0}, {40, 0}}, {60, 0});
        ExpectCurves(fx.Added(), c.curves, c.name);
        for (int i = 0; i < fx.CurveCount(); ++i)
            EXPECT_EQ(fx.Curve(i).GetColor(), COLORREF(kRed)) << c.name;
        for (int i = 0; c.style[3] == 0 && i < fx.CurveCount(); ++i)
            EXPECT_EQ(fx.Curve(i).GetPenStyle(), 1) << c.name << " dashed " << i;
        EXPECT_EQ(fx.view->OpMode().current, -1) << c.name;
        EXPECT_EQ(fx.tool->Path().GetPtSize(), 0) << c.name;
        fx.ExpectOneUndoStep();
    }
}

// The marks over short and upright paths, and line counts that leave the path alone.
TEST(SewMarkGeometry, ShortAndUprightPaths)
{
    const struct
    {
        const char *name;
        SewMarkShape shape;
        QList<QPointF> path;
        QList<QList<QPointF>> curves;
    } cases[] = {
        {"square wave over two division points",
         {3, 0, 10},
         {{0, 0}, {8, 0}},
         {{{0, 5}, {8, 5}}, {{0, 5}, {0, -5}, {8, -5}, {8, 5}}}},
        {"upright square wave",
         {3, 0, 10},
         {{0, 0}, {0, 8}},
         {{{-5, 0}, {-5, 8}}, {{-5, 0}, {5, 0}, {5, 8}, {-5, 8}}}},
        {"one diamond",
         {1, 0, 0},
         {{0, 0}, {16, 0}},
         {{{0, 0}, {8, -5}, {16, 0}}, {{0, 0}, {8, 5}, {16, 0}}}},
        {"no diamond", {1, 0, 0}, {{0, 0}, {8, 0}}, {{{0, 0}, {8, 0}}, {{0, 0}, {8, 0}}}},
        {"five lines", {0, 5, 0}, {{0, 0}, {40, 0}}, {{{0, 0}, {40, 0}}}},
        {"no lines", {0, 0, 0}, {{0, 0}, {40, 0}}, {{{0, 0}, {40, 0}}}},
        {"one point", {2, 0, 0}, {{0, 0}}, {}},
    };
    for (const auto &c : cases) {
        CZqCurve path(2, 0, 1.0, 0);
        for (const QPointF &p : c.path)
            path.Add(CZqPoint(p.x(), p.y(), 0), 1);
        CZqOffsetCurveTool offset;
        QList<QList<QPointF>> built;
        for (const CZqCurve &curve : BuildSewMarks(path, c.shape, 5.0, 8.0, offset))
            built << PointsOf(curve);
        ExpectCurves(built, c.curves, c.name);
    }
    // No spacing, no marks.
    CZqCurve path(2, 0, 1.0, 0);
    path.Add(CZqPoint(0, 0, 0), 1);
    path.Add(CZqPoint(40, 0, 0), 1);
    CZqOffsetCurveTool offset;
    EXPECT_TRUE(BuildSewMarks(path, {2, 0, 0}, 5.0, 0.0, offset).isEmpty());
}

TEST(SewMarkGeometry, PointOnTheLineThroughTwoPoints)
{
    const CZqPoint a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(IsPointOnLine(CZqPoint(100, 0, 0), a, b), 1);
    EXPECT_EQ(IsPointOnLine(CZqPoint(0, 0.5, 0), a, b), 0);
    EXPECT_EQ(IsPointOnLine(a, a, b), 1);
    EXPECT_EQ(IsPointOnLine(CZqPoint(5, 5, 0), CZqPoint(0, 0, 0), CZqPoint(0, 10, 0)), 0);
    EXPECT_EQ(IsPointOnLine(CZqPoint(0, -4, 0), CZqPoint(0, 0, 0), CZqPoint(0, 10, 0)), 1);
}

// A path through three clicks gives the same four lines (offset along the smooth path).
TEST(SewMarkView, AThreePointPathGivesTheSameLines)
{
    SewMarkFixture fx;
    fx.Style(ParallelLines);
    fx.Path({{0, 0}, {20, 0}, {40, 0}}, {60, 0});
    ASSERT_EQ(fx.CurveCount(), 4);
    const double heights[] = {0, 5, -5, 10};
    for (int i = 0; i < 4; ++i) {
        const QList<QPointF> points = ::PointsOf(fx.Curve(i));
        ASSERT_GE(points.size(), 2) << i;
        EXPECT_NEAR(points.first().x(), 0, 1e-6) << i;
        EXPECT_NEAR(points.last().x(), 40, 1e-6) << i;
        for (const QPointF &p : points)
            EXPECT_NEAR(p.y(), heights[i], 1e-6) << i;
    }
}

// At two layer units to the pixel the pixel sizes double.
TEST(SewMarkView, MarksFollowTheZoom)
{
    SewMarkFixture fx;
    fx.document.GetViewMapping().SetViewportExt(500, 500);
    fx.Style(Ladder);
    fx.Path({{0, 0}, {40, 0}}, {60, 0});
    ExpectCurves(fx.Added().mid(0, 3), {Across(0, 10), Across(16, 10), Across(32, 10)}, "rungs");
}

// A length typed into field 1 adds the path at that length instead of the marks.
TEST(SewMarkView, ATypedLengthAddsThePathAtThatLength)
{
    {
        SewMarkFixture fx;
        fx.Style(Ladder);
        fx.Type(QStringLiteral("2.5"), QString());
        fx.Path({{0, 0}, {40, 0}}, {60, 0});
        ASSERT_EQ(fx.CurveCount(), 1);
        ExpectNear(::PointsOf(fx.Curve(0)), {{0, 0}, {25, 0}}, "line");
        EXPECT_EQ(fx.Curve(0).m_measure.typedLength, QStringLiteral("2.5"));
        fx.ExpectOneUndoStep();
    }
    {
        SewMarkFixture fx;
        fx.Type(QStringLiteral("5"), QString());
        fx.Path({{0, 0}, {30, 0}, {30, 40}}, {60, 0});
        ASSERT_EQ(fx.CurveCount(), 1);
        EXPECT_NEAR(fx.Curve(0).GetPerimeter(), 50.0, 0.01);
        EXPECT_EQ(fx.Curve(0).m_measure.typedLength, QStringLiteral("5.00"));
    }
}

// A right click after the first click adds nothing and stores no step; no mark spacing adds no
// marks; the view's setter forwards the style, the spacings and the colour.
TEST(SewMarkView, EdgeCases)
{
    {
        SewMarkFixture fx;
        fx.Tap(0, 0);
        fx.RightClick(0, 0);
        EXPECT_EQ(fx.CurveCount(), 0);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_EQ(fx.view->OpMode().current, -1);
    }
    {
        SewMarkFixture fx;
        fx.Style(Ladder, 0);
        fx.Path({{0, 0}, {40, 0}}, {60, 0});
        EXPECT_EQ(fx.CurveCount(), 0);
    }
    SewMarkFixture fx;
    EXPECT_EQ(fx.tool->Shape().kind, 0);
    EXPECT_EQ(fx.tool->Shape().lineCount, 4);
    EXPECT_EQ(fx.tool->StitchSpacing(), 5);
    EXPECT_EQ(fx.tool->MarkSpacing(), 8);
    fx.Style(SquareWaveOnPath, 12);
    EXPECT_EQ(fx.tool->Shape().kind, 3);
    EXPECT_EQ(fx.tool->Shape().guideMode, 5);
    EXPECT_EQ(fx.tool->MarkSpacing(), 12);
    EXPECT_EQ(fx.tool->Colour(), COLORREF(kRed));
    EXPECT_EQ(fx.tool->Path().GetColor(), COLORREF(kRed));
}

// Over a bent path every kind keeps its marks beside the path, no further out than the stitch
// spacing (twice that for the fourth parallel line): the parallel lines beside its drawn smooth
// shape, the marks of a division beside the vertex line along which the kernel divides.
TEST(SewMarkView, MarksAlongABentPathStayBesideIt)
{
    const std::array<int, 6> styles[] = {ParallelLines, DiamondChain, Ladder, SquareWaveOnRail,
                                         SquareWaveOnPath};
    for (const auto &style : styles) {
        SewMarkFixture fx;
        fx.Style(style);
        fx.Path({{-200, 0}, {0, 0}, {100, 80}}, {150, 80});
        ASSERT_GT(fx.CurveCount(), 1) << style[3];
        CZqCurve path(2, 0, 1.0, 0);
        for (const QPointF &p : {QPointF(-200, 0), QPointF(0, 0), QPointF(100, 80)})
            path.Add(CZqPoint(p.x(), p.y(), 0), 1);
        if (style[3] == 0)
            path.NewInsertPt(1.0, 3, 1000, 1);
        for (int i = 0; i < fx.CurveCount(); ++i) {
            const double reach = style[3] == 0 && i == 3 ? 10.0 : 5.0;
            for (const CZqPoint &p : fx.Curve(i).m_ptArray)
                EXPECT_LE(path.PtToCurveDistance(p), reach + 0.5) << style[3] << " curve " << i;
        }
        fx.view->OnDraw();
        fx.Screenshot(QStringLiteral("sew-marks-kind-%1-guide-%2").arg(style[3]).arg(style[2]));
    }
}
