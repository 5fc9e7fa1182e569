// The overall stretch view with its real engine, driven by window events and the real input
// bar: a box and a right click take the rectangle (0,0)-(100,50) into the frame; typed factors
// or sizes and handle drags stretch it. The drawing lies 30 units in from the window's corner.
#include "CZqScaleTool.h"
#include "CZqScaleView.h"
#include "ReshapeFixture.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqCircle.h"

#include <gtest/gtest.h>

namespace {

constexpr double So = 30.0;

struct ScaleFixture : ReshapeFixture
{
    // The bar's mode is chosen before anything is taken, because taking the selection fills the
    // bar with factors in mode 0 and with sizes in mode 1.
    explicit ScaleFixture(int sizeMode = 0) : ReshapeFixture(QStringLiteral("CZqScaleView"))
    {
        if (sizeMode == 1)
            barHost.bar->OnValueMode();
        else
            barHost.bar->OnRatioMode();
        rect = AddCurve({{So, So}, {So + 100, So}, {So + 100, So + 50}, {So, So + 50}, {So, So}});
        tool = view->MemberAs<CZqScaleTool>(QStringLiteral("E"));
    }
    // Elements a test adds must be in the layer before this call, so that the box, (-20,-20) to
    // (120,70), encloses them with the rectangle. Settle runs first, ahead of the mouse events.
    void Take()
    {
        Settle();
        Box(So - 20, So - 20, So + 120, So + 70);
        RightClick();
    }
    CZqCurve &Rect() { return *CurveById(rect); }
    void ExpectFrame(const CZqRect &frame, double x1, double y1, double x2, double y2)
    {
        EXPECT_NEAR(frame.GetStartPt().x, So + x1, 1e-3);
        EXPECT_NEAR(frame.GetStartPt().y, So + y1, 1e-3);
        EXPECT_NEAR(frame.GetEndPt().x, So + x2, 1e-3);
        EXPECT_NEAR(frame.GetEndPt().y, So + y2, 1e-3);
    }
    // Gives a handle's centre in the drawing's own coordinates, with the window inset So taken off
    // again.
    QPointF HandleCentre(int i) const
    {
        const CZqRect &h = tool->Handle(i);
        return QPointF((h.GetStartPt().x + h.GetEndPt().x) / 2 - So,
                       (h.GetStartPt().y + h.GetEndPt().y) / 2 - So);
    }

    CZqScaleTool *tool = nullptr;
    int rect = -1;
};

} // namespace

TEST(ScaleView, ARightClickTakesTheSelectionIntoTheFrame)
{
    for (const int mode : {0, 1}) {
        ScaleFixture fx(mode);
        ASSERT_NE(fx.tool, nullptr);
        fx.Take();
        ASSERT_EQ(fx.tool->Elements().GetSize(), 1) << mode;
        // The frame stands 5 units outside the selection's bounds on each side: 0..100 by 0..50
        // becomes -5..105 by -5..55.
        fx.ExpectFrame(fx.tool->SelectionFrame(), -5, -5, 105, 55);
        fx.ExpectFrame(fx.tool->DragFrame(), -5, -5, 105, 55);
        EXPECT_EQ(fx.HandleCentre(0), QPointF(-5, -5));
        EXPECT_EQ(fx.HandleCentre(1), QPointF(50, -5));
        EXPECT_EQ(fx.HandleCentre(3), QPointF(105, 25));
        EXPECT_EQ(fx.HandleCentre(7), QPointF(-5, 25));
        // The sizes are those of the rectangle without the frame's margin, in tens of units: 100
        // by 50 shows as 10 and 5, not as 11 and 6.
        EXPECT_EQ(fx.Typed(), mode == 0 ? QStringList({"1.0", "1.0"}) : QStringList({"10", "5"}));
        EXPECT_EQ(dynamic_cast<CZqScaleView &>(*fx.view).GetScaling(), 0);
        // Taking changes no element: no step.
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_EQ(fx.barHost.lostEdits, QStringList());
    }
}

TEST(ScaleView, TypedValuesStretchAboutTheCentreOrLetTheSelectionGo)
{
    struct Case
    {
        const char *name;
        int mode;
        int unit;
        const char *first;
        const char *second;
        double xFactor; // 0: nothing applied, the frame let go
        bool stateOnly; // nothing applied, the frame kept
    };
    // A size is turned into a factor by the taken size: 20 stands for 200 units, and 200 / 100 =
    // 2. 10.05 stands for 100.5, half a unit off the present 100, and counts as no change. 5
    // inches are 127 units, a factor of 1.27.
    const Case cases[] = {
        {"factors", 0, 0, "2", "1.0", 2.0, false},
        {"unit factors", 0, 0, "1.0", "1.0", 0.0, false},
        {"sizes", 1, 0, "20", "5", 2.0, false},
        {"sizes within a unit", 1, 0, "10.05", "5", 0.0, false},
        {"inch sizes", 1, 1, "5", "1.9685", 1.27, false},
        {"zero factor", 0, 0, "0", "1.0", 1.0, true},
        {"negative factor", 0, 0, "-1", "1.0", 1.0, true},
    };
    for (const Case &c : cases) {
        ScaleFixture fx(c.mode);
        // The unit must be set before Take, since the right click there writes the sizes into the
        // bar: 100 / 25.4 shows as 3.94.
        fx.barHost.unit = c.unit;
        fx.Take();
        if (c.unit == 1) {
            EXPECT_EQ(fx.Typed().at(0), QStringLiteral("3.94")) << c.name;
        }
        fx.Type(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        fx.RightClick();
        // Values that change nothing make the right click let the selection go: the elements and
        // the drag frame are emptied, and GetScaling goes from 0 to 1.
        if (c.xFactor == 0.0) {
            ExpectPoints(fx.Rect(), {{So, So}, {So + 100, So}, {So + 100, So + 50}, {So, So + 50}, {So, So}});
            EXPECT_TRUE(fx.tool->Elements().isEmpty()) << c.name;
            EXPECT_FALSE(fx.tool->DragFrame().IsComplete()) << c.name;
            EXPECT_EQ(dynamic_cast<CZqScaleView &>(*fx.view).GetScaling(), 1) << c.name;
            continue;
        }
        // The stretch keeps the centre x = 50. A factor of 2 gives a half width of 100, so the
        // sides go to -50 and 150; 1.27 gives 63.5, so -13.5 and 113.5.
        const double half = 50 * c.xFactor;
        // The tolerance leaves room for the typed inch height: 1.9685 * 25.4 is 49.9999, not quite
        // 50.
        ExpectPoints(fx.Rect(),
                     {{So + 50 - half, So},
                      {So + 50 + half, So},
                      {So + 50 + half, So + 50},
                      {So + 50 - half, So + 50},
                      {So + 50 - half, So}},
                     1e-3);
        EXPECT_EQ(fx.tool->Elements().GetSize(), 1) << c.name;
        // A zero or negative factor leaves the points alone and empties the selection list, but
        // keeps the frame's elements and still takes an undo step.
        if (c.stateOnly) {
            EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty()) << c.name;
        }
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1) << c.name;
        EXPECT_EQ(fx.barHost.lostEdits, QStringList()) << c.name;
    }
}

TEST(ScaleView, CirclesKeepTheirRadiusAndAPieceIsStretchedOnce)
{
    {
        ScaleFixture fx;
        CZqCircle circle;
        // The circle lies inside the rectangle, so it does not shift the centre of the stretch.
        // Its own centre goes from 80 to 50 + 2 * 30 = 110, while the radius stays 5.
        circle.SetCenterpt(CZqPoint(So + 80, So + 40, 0.0));
        circle.SetRadius(5.0);
        const int id = fx.layer.AddCircle(circle);
        fx.Take();
        fx.Type(QStringLiteral("2"), QStringLiteral("1"));
        fx.RightClick();
        const auto *stretched =
            static_cast<const CZqCircle *>(fx.layer.GetElementByInfo(GetInfoBy3Val(id, ZQ_KIND_CIRCLE, 0)));
        ASSERT_NE(stretched, nullptr);
        EXPECT_NEAR(stretched->GetCenterPt().x, So + 110, 1e-6);
        EXPECT_NEAR(stretched->GetCenterPt().y, So + 40, 1e-6);
        EXPECT_DOUBLE_EQ(stretched->GetRadius(), 5.0);
    }
    {
        ScaleFixture fx;
        CQoGroup piece;
        // The group refers to the same rectangle that the box also takes as a curve, so the
        // rectangle is reached twice. Stretched once by 2 it spans -50 to 150; stretched twice it
        // would span -150 to 250.
        piece.GetGroupDatas().Add(GetInfoBy3Val(fx.rect, ZQ_KIND_CURVE, 0));
        fx.layer.AddGroup(piece);
        fx.Take();
        ASSERT_EQ(fx.tool->Elements().GetSize(), 2);
        fx.Type(QStringLiteral("2"), QStringLiteral("1.0"));
        fx.RightClick();
        EXPECT_NEAR(fx.Rect().GetPoint(0).x, So - 50, 1e-6);
        EXPECT_NEAR(fx.Rect().GetPoint(1).x, So + 150, 1e-6);
    }
}

TEST(ScaleView, AHandleDragGrowsTheFrameAboutItsCentre)
{
    struct Case
    {
        bool shift;
        double x1, x2;
        const char *first;
    };
    // The corner moves by (20,10) and the opposite side moves out as far, so the height goes from
    // 60 to 80, a factor of 1.333. With the aspect kept the width follows it: 110 * 1.3333 =
    // 146.667, which is -23.333 to 123.333. With Shift the width follows the cursor: 150 / 110 =
    // 1.364.
    for (const Case &c : {Case{false, -23.333, 123.333, "1.333"}, Case{true, -25, 125, "1.364"}}) {
        ScaleFixture fx;
        fx.Take();
        if (c.shift)
            fx.Key(Qt::Key_Shift);
        // The aspect is kept by default, and pressing Shift turns that off.
        EXPECT_EQ(fx.tool->KeepsAspect(), c.shift ? 0 : 1);
        fx.Press(So + 105, So + 55);
        fx.MoveTo(So + 125, So + 65);
        fx.ExpectFrame(fx.tool->DragFrame(), c.x1, -15, c.x2, 65);
        EXPECT_EQ(fx.Typed(), QStringList({c.first, "1.333"}));
        EXPECT_EQ(fx.barHost.stretchFlag, 1);
        fx.Screenshot(QStringLiteral("overall-stretch-drag"));
        fx.Release();
        // The release stretches by the factor as the bar shows it, rounded to three places: the
        // width becomes 133.3, not 133.333, which the tolerance of 1e-6 would tell apart.
        EXPECT_NEAR(fx.Rect().GetPoint(1).x - fx.Rect().GetPoint(0).x,
                    100 * QString::fromLatin1(c.first).toDouble(), 1e-6);
        EXPECT_NEAR(fx.Rect().GetPoint(2).y - fx.Rect().GetPoint(1).y, 50 * 1.333, 1e-6);
        // The stretch waits for the next right click to become an undo step; undo waits too.
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_FALSE(fx.layer.IsSnapshotCurrent());
        fx.view->OnViewCommand(32881);
        EXPECT_NEAR(fx.Rect().GetPoint(1).x - fx.Rect().GetPoint(0).x,
                    100 * QString::fromLatin1(c.first).toDouble(), 1e-6);
        // Factors of 1.0 add no further stretch, so this right click just lets the frame go and
        // stores the waiting stretch as one step.
        fx.Type(QStringLiteral("1.0"), QStringLiteral("1.0"));
        fx.RightClick();
        EXPECT_TRUE(fx.tool->Elements().isEmpty());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1);
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_EQ(fx.layer.GetReDoState(), 0);
        EXPECT_EQ(fx.barHost.lostEdits, QStringList());
        // One step back: the rectangle as it was taken, before the stretch.
        EXPECT_TRUE(fx.view->OnViewCommand(32881));
        ExpectPoints(fx.Rect(), {{So, So}, {So + 100, So}, {So + 100, So + 50}, {So, So + 50}, {So, So}});
    }
}

TEST(ScaleView, AViewClosedWhileAStretchWaitsStoresIt)
{
    ScaleFixture fx;
    fx.Take();
    fx.Press(So + 105, So + 55);
    fx.MoveTo(So + 125, So + 65);
    fx.Release();
    ASSERT_FALSE(fx.layer.IsSnapshotCurrent());
    // Taken before the view goes away, to show that closing it stores the stretched drawing and
    // does not alter it or take the stretch back.
    const QByteArray stretched = fx.layer.ToQodBytes();
    fx.view.reset();
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    EXPECT_EQ(fx.layer.GetReDoState(), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1);
    EXPECT_EQ(fx.layer.ToQodBytes(), stretched);
    // With the view gone, the step back is asked of the layer itself. It must bring back the
    // rectangle from before the stretch.
    fx.layer.DaoTempFileRead(1);
    ExpectPoints(fx.Rect(), {{So, So}, {So + 100, So}, {So + 100, So + 50}, {So, So + 50}, {So, So}});
}
