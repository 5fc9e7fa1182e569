// Stitch rows on a base line and the pattern stitch tool through its view with the real engine:
// the default rows without a panel, the band added as one undo step.
#include "CZqHuaYangXTool.h"
#include "PatternStitchSettings.h"
#include "StitchRowGeometry.h"
#include "UnitScaleFixture.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <gtest/gtest.h>

namespace {

// Checks stitch rows at two levels. The first test hands a straight line from (0, 0) to (100, 0)
// straight to the row builder, once per style kind, and compares the returned curves with points
// worked out by hand. The view tests drive taps and right presses through a fixture and read the
// engine's side lines, the layer's curve count and the drawing's bytes. Rows reach the layer on
// the right press after two taps, so each gesture has to be finished in that order.
CZqCurve BaseLine()
{
    CZqCurve line(1, 0, 1.0, 0);
    line.m_ptArray = {CZqPoint(0, 0, 0), CZqPoint(100, 0, 0)};
    return line;
}

CLineStyleItem Style(int kind, double spacing, double length)
{
    CLineStyleItem style;
    style.kind = kind;
    style.spacing = spacing;
    style.length = length;
    return style;
}

// Rounds to six decimals so that points can be compared with exact literals. Adding 0.0 turns a
// negative zero, which rounding can leave behind, into plain zero.
QList<QPointF> RowPoints(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(std::round(p.x * 1e6) / 1e6 + 0.0, std::round(p.y * 1e6) / 1e6 + 0.0);
    return points;
}

} // namespace

TEST(StitchRows, EachKindGivesItsCurves)
{
    const StruStitchPen pen{0xFF, 2, 1.0};
    CZqCurve base = BaseLine();
    const QList<CZqCurve> ticks = StitchRowGeometry::BuildRow(base, Style(4, 25, 5), pen);
    // Spacing 25 on a length of 100 gives nodes at 0, 25, 50, 75 and 100, hence five ticks. The
    // sixth curve is a line with five points.
    ASSERT_EQ(ticks.size(), 6);
    for (int i = 0; i < 5; ++i) {
        const QList<QPointF> tick = RowPoints(ticks[i]);
        ASSERT_EQ(tick.size(), 2);
        EXPECT_EQ(tick[0].x(), 25.0 * i);
        EXPECT_EQ(tick[1].x(), 25.0 * i);
        // The length of 5 counts to each side of the base line, so a whole tick measures 10.
        EXPECT_EQ(std::fabs(tick[0].y() - tick[1].y()), 10.0);
    }
    EXPECT_EQ(ticks[5].GetPtSize(), 5);
    EXPECT_EQ(ticks[0].GetColor(), 0xFFu);

    // Crosses over the node pairs (0, 1) and (2, 3); node 4 stays alone.
    const QList<CZqCurve> crosses = StitchRowGeometry::BuildRow(base, Style(1, 25, 5), pen);
    // Two crosses of two strokes each.
    ASSERT_EQ(crosses.size(), 4);
    EXPECT_EQ(RowPoints(crosses[0]), (QList<QPointF>{{0, 5}, {25, -5}}));
    EXPECT_EQ(RowPoints(crosses[1]), (QList<QPointF>{{0, -5}, {25, 5}}));
    EXPECT_EQ(RowPoints(crosses[2]), (QList<QPointF>{{50, 5}, {75, -5}}));
    EXPECT_EQ(RowPoints(crosses[3]), (QList<QPointF>{{50, -5}, {75, 5}}));

    const QList<CZqCurve> zigzag = StitchRowGeometry::BuildRow(base, Style(5, 25, 5), pen);
    ASSERT_EQ(zigzag.size(), 1);
    // Two points for each of the five nodes, one on either side of the base line, joined into a
    // single curve.
    EXPECT_EQ(zigzag[0].GetPtSize(), 10);
    EXPECT_EQ(RowPoints(zigzag[0]).mid(0, 3), (QList<QPointF>{{0, 5}, {0, -5}, {25, 5}}));
    EXPECT_EQ(zigzag[0].GetCurStyle(), 1);

    for (int kind : {0, 6})
        EXPECT_TRUE(StitchRowGeometry::BuildRow(base, Style(kind, 25, 5), pen).isEmpty()) << kind;

    const QList<CZqCurve> dashed = StitchRowGeometry::BuildRow(base, Style(3, 25, 5), pen);
    ASSERT_EQ(dashed.size(), 1);
    EXPECT_EQ(dashed[0].GetPenStyle(), ZqPaint::kStitchPenStyle);
    EXPECT_EQ(dashed[0].m_dash.count, 0);
    // The runs start with the stitch length, 5, and then the gap, 25. They come from the style
    // even though the curve's own dash count is 0.
    EXPECT_EQ(dashed[0].DashRuns(), (QList<double>{5.0, 25.0}));

    // Kind 2 restyles the engine's own line and gives its copy.
    CLineStyleItem styled = Style(2, 25, 5);
    const QList<CZqCurve> restyled = StitchRowGeometry::BuildRow(base, styled, pen);
    ASSERT_EQ(restyled.size(), 1);
    EXPECT_EQ(base.GetColor(), 0xFFu);
    // Without dash entries, kind 2 sets the pen's colour but leaves the line style at 0.
    EXPECT_EQ(base.GetPenStyle(), 0);
    styled.dashEntries = {6, 2};
    // This call is made for its effect on base, so the returned row is dropped. The entries 6 and
    // 2 replace the length and spacing as dash runs.
    StitchRowGeometry::BuildRow(base, styled, pen);
    EXPECT_EQ(base.GetPenStyle(), ZqPaint::kStitchPenStyle);
    EXPECT_EQ(base.DashRuns(), (QList<double>{6.0, 2.0}));
}

TEST(PatternStitchView, TwoClicksAndTheRightButtonAddTheBandAsOneUndoStep)
{
    UnitScaleFixture fx(QStringLiteral("CZqHuaYangXView"));
    auto *engine = fx.view->MemberAs<CZqHuaYangXTool>(QStringLiteral("E"));
    ASSERT_NE(engine, nullptr);
    const QByteArray before = fx.DrawingBytes();
    // Taken before the abandoned gesture, so the later check for index + 1 also shows that the
    // abandoned gesture stored no step.
    const int index = fx.layer.GetCurFileIndex();
    // One click and a right press add nothing.
    fx.Tap(0, 0);
    EXPECT_TRUE(engine->IsDrawing());
    fx.RightClick(0, 0);
    EXPECT_EQ(fx.CurveCount(), 0);
    EXPECT_FALSE(engine->IsDrawing());

    fx.Tap(0, 0);
    fx.Tap(100, 0);
    // With the default settings the side lines run 10 to either side of the clicked line.
    ExpectNear(::PointsOf(engine->SideLine(0)), {{0, 10}, {100, 10}}, "side line 1");
    ExpectNear(::PointsOf(engine->SideLine(1)), {{0, -10}, {100, -10}}, "side line 2");
    fx.RightClick(100, 0);
    // Row 1 none, row 2 ten crosses on the centre line, row 3 the second side line.
    ASSERT_EQ(fx.CurveCount(), 21);
    ExpectNear(::PointsOf(fx.LastCurve()), {{0, -10}, {100, -10}}, "row 3");
    EXPECT_EQ(fx.layer.GetCurFileIndex(), index + 1);
    const QByteArray after = fx.DrawingBytes();
    EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kUndo));
    EXPECT_EQ(fx.CurveCount(), 0);
    // Comparing bytes catches leftovers that an equal curve count would hide.
    EXPECT_EQ(fx.DrawingBytes(), before);
    EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kRedo));
    EXPECT_EQ(fx.CurveCount(), 21);
    EXPECT_EQ(fx.DrawingBytes(), after);
}

TEST(PatternStitchView, EachPressTakesThePanelTheHostsRecordReads)
{
    UnitScaleFixture fx(QStringLiteral("CZqHuaYangXView"));
    auto *engine = fx.view->MemberAs<CZqHuaYangXTool>(QStringLiteral("E"));
    ASSERT_NE(engine, nullptr);
    std::optional<PatternStitchSettings::Values> panel = PatternStitchSettings::Values{};
    // Differs from the default distance of 10 seen in the test above, so a fall back to the
    // defaults would show in the second round.
    panel->lineSpacing = 5;
    int reads = 0;
    // The lambda holds references to the local panel and counter, so resetting the panel later
    // changes what the next read returns.
    fx.barHost.Settings<PatternStitchSettings>().readPanel = [&panel, &reads] {
        ++reads;
        return panel;
    };
    const struct
    {
        const char *name;
        bool panelShown;
        double y;
    } presses[] = {{"the panel's spacing", true, 0}, {"no panel: the last values stay", false, 100}};
    // The order of the rounds matters: the one without a panel relies on the spacing of 5 that the
    // first one left in the engine.
    for (const auto &p : presses) {
        if (!p.panelShown)
            panel.reset();
        const int readsBefore = reads;
        fx.Tap(0, p.y);
        fx.Tap(100, p.y);
        // Checked before the right press, so just the two taps count here.
        EXPECT_EQ(reads, readsBefore + 2) << p.name << ": read at each press";
        ExpectNear(::PointsOf(engine->SideLine(0)), {{0, p.y + 5}, {100, p.y + 5}}, p.name);
        fx.RightClick(100, p.y);
    }
}
