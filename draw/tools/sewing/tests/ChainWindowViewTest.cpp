// The chain-window view with its real engines, driven by window events at one layer unit to the
// pixel: a drag sizes the zip window, presses place it by its handles, Ctrl and Shift leave parts
// out, and the right button adds its curves as one undo step.
#include "CZqLianChuangDrawTool.h"
#include "ChainWindowGeometry.h"
#include "SewingExpect.h"
#include "UnitScaleFixture.h"

#include <gtest/gtest.h>

namespace {

struct ChainFixture : UnitScaleFixture
{
    ChainFixture() : UnitScaleFixture(QStringLiteral("CZqLianChuangView"))
    {
        tool = view->MemberAs<CZqLianChuangDrawTool>(QStringLiteral("D"));
        Settle();
        curvesBefore = CurveCount();
    }
    QList<Segment> Added()
    {
        QList<Segment> added;
        for (int i = curvesBefore; i < CurveCount(); ++i) {
            const CZqPoint a = Curve(i).GetPoint(0), b = Curve(i).GetPoint(1);
            added.append({a.x, a.y, b.x, b.y});
        }
        return added;
    }
    CZqLianChuangDrawTool *tool = nullptr;
    int curvesBefore = 0;
};

} // namespace

// The centre line is level while the width is at most half the length, else upright, and the
// corner lines follow it; every handle places the window with that handle at the point.
TEST(ChainWindowGeometry, KeyPointsAndCutLinesFollowTheShape)
{
    const ChainWindow level = ChainWindowAt(CZqPoint(0, 0, 0), 0, 100, 20);
    ExpectPoint(level.k[2], 10, 10, "K2");
    ExpectPoint(level.k[3], 90, 10, "K3");
    const ChainWindow upright = ChainWindowAt(CZqPoint(0, 0, 0), 0, 40, 30);
    ExpectPoint(upright.k[2], 20, 20, "K2");
    ExpectPoint(upright.k[3], 20, 10, "K3");
    const QList<CZqCurve> cuts = ChainWindowCurves(upright, 40, 30, false, true);
    QList<Segment> segments;
    for (const CZqCurve &c : cuts)
        segments.append({c.GetPoint(0).x, c.GetPoint(0).y, c.GetPoint(1).x, c.GetPoint(1).y});
    ExpectSegments(segments,
                   {{0, 0, 20, 20}, {20, 20, 40, 0}, {0, 30, 20, 10}, {20, 20, 20, 10}, {20, 10, 40, 30}});

    const QPointF corners[9] = {{0, 0},    {50, 0}, {100, 0}, {0, 10},  {50, 10},
                                {100, 10}, {0, 20}, {50, 20}, {100, 20}};
    for (int n = 0; n < 9; ++n) {
        const ChainWindow placed = ChainWindowAt(CZqPoint(7, 9, 0), n, 100, 20);
        ExpectPoint(placed.handles[n], 7, 9, "anchor");
        ExpectPoint(placed.k[0], 7 - corners[n].x(), 9 - corners[n].y(), "K0");
    }
    // Within reach of two handles the later one wins; out of reach the anchor stays.
    EXPECT_EQ(ChainWindowAnchorNear(level, CZqPoint(50, 2, 0), 10, 0), 4);
    EXPECT_EQ(ChainWindowAnchorNear(level, CZqPoint(200, 200, 0), 10, 6), 6);
}

TEST(ChainWindowView, ADragSizesTheWindowAndTheRightButtonAddsIt)
{
    ChainFixture fx;
    fx.Box(0, 0, -100, -20);
    EXPECT_DOUBLE_EQ(fx.tool->Length(), 100.0);
    EXPECT_DOUBLE_EQ(fx.tool->Width(), 20.0);
    EXPECT_FALSE(fx.tool->IsSizing());
    fx.Screenshot(QStringLiteral("chain-window-preview"));
    fx.RightClick(300, 300);
    ExpectSegments(fx.Added(), {{0, 0, 100, 0},
                                {0, 0, 0, 20},
                                {100, 0, 100, 20},
                                {0, 20, 100, 20},
                                {0, 0, 10, 10},
                                {10, 10, 0, 20},
                                {100, 0, 90, 10},
                                {10, 10, 90, 10},
                                {90, 10, 100, 20}});
    for (int i = fx.curvesBefore; i < fx.CurveCount(); ++i)
        EXPECT_TRUE(fx.Curve(i).GetLineMode() & CZqLianChuangDrawTool::kCutLineMode) << i;
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_TRUE(fx.tool->IsSizing());
    fx.ExpectOneUndoStep();
}

TEST(ChainWindowView, APressNearAHandleMakesItTheAnchor)
{
    ChainFixture fx;
    fx.Box(0, 0, -100, -20);
    fx.Tap(50, 2);
    EXPECT_EQ(fx.tool->Anchor(), 4);
    ExpectPoint(fx.tool->Window().k[0], 0, -8, "K0");
    // A press away from every handle moves the window so that the anchor lies there.
    fx.Tap(300, 100);
    EXPECT_EQ(fx.tool->Anchor(), 4);
    ExpectPoint(fx.tool->Window().k[0], 250, 90, "K0");
}

// A clicked curve gives the length, the next drag the width.
TEST(ChainWindowView, AClickedCurveGivesTheLength)
{
    ChainFixture fx;
    fx.AddCurve({{0, 0}, {50, 0}});
    fx.Settle();
    fx.curvesBefore = fx.CurveCount();
    fx.Click(25, 0);
    EXPECT_EQ(fx.layer.GetLInfoApt().GetSize(), 1);
    fx.Box(200, 200, 200, 230);
    EXPECT_DOUBLE_EQ(fx.tool->Length(), 50.0);
    EXPECT_DOUBLE_EQ(fx.tool->Width(), 30.0);
    ExpectPoint(fx.tool->Window().k[0], 200, 200, "K0");
    ExpectPoint(fx.tool->Window().k[5], 250, 230, "K5");
}

// Ctrl leaves the outline out, Shift the cut lines; both out add nothing and store no step.
TEST(ChainWindowView, CtrlAndShiftLeavePartsOut)
{
    const struct
    {
        int ctrl, shift;
        int curves;
    } cases[] = {{1, 0, 5}, {0, 1, 4}, {2, 0, 9}, {1, 1, 0}};
    for (const auto &c : cases) {
        ChainFixture fx;
        fx.Box(0, 0, -100, -20);
        for (int i = 0; i < c.ctrl; ++i)
            fx.Key(Qt::Key_Control);
        for (int i = 0; i < c.shift; ++i)
            fx.Key(Qt::Key_Shift);
        fx.RightClick(300, 300);
        EXPECT_EQ(fx.Added().size(), c.curves) << c.ctrl << c.shift;
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + (c.curves > 0 ? 1 : 0)) << c.ctrl << c.shift;
    }
}

// No window, no curves: a square drag sizes again; a right click before any press or while the
// sizing drag is held adds nothing and stores no step.
TEST(ChainWindowView, NoSizeNoWindow)
{
    ChainFixture fx;
    fx.Box(0, 0, 40, 40);
    EXPECT_TRUE(fx.tool->IsSizing());
    EXPECT_DOUBLE_EQ(fx.tool->Length(), 0.0);
    fx.RightClick(300, 300);
    fx.Press(0, 0);
    fx.MoveTo(60, 20);
    fx.RightClick(300, 300);
    fx.Release();
    EXPECT_EQ(fx.CurveCount(), fx.curvesBefore);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}
