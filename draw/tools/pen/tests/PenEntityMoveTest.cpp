// The free pen's move of a selection: a press on a selected element opens the move at once, the
// release moves it as one undo step, and a right press ends an open move without a snapshot.
#include "PenTestSupport.h"

#include "kernel/CZqCircle.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int PenMoveUndoCommand = 32881;

} // namespace

TEST(FreePenMove, APressOnTheSelectionDragsItAsOneUndoStep)
{
    PenFixture f;
    f.Show();
    const int line = f.AddLine(0, 0, 10, 0);
    f.layer.DaoSaveTempFile();
    const QByteArray before = f.layer.ToQodBytes();
    const int step = f.layer.GetCurFileIndex();
    f.layer.GetDragInfoApt().append(GetInfoBy3Val(line, ZQ_KIND_CURVE, 0));

    f.Drag({5, 0}, {15, 10});

    const CZqCurve &moved = f.layer.GetCurveApt()[0];
    EXPECT_NEAR(moved.GetPoint(0).x, 10, 1e-6);
    EXPECT_NEAR(moved.GetPoint(0).y, 10, 1e-6);
    EXPECT_NEAR(moved.GetPoint(1).x, 20, 1e-6);
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(f.host.lostEdits, QStringList());

    // A right press ends the move with no snapshot of its own.
    f.RightClick(60, 60);
    EXPECT_EQ(f.view->OpMode().current, -1);
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);

    EXPECT_TRUE(f.view->OnViewCommand(PenMoveUndoCommand));
    EXPECT_EQ(f.layer.ToQodBytes(), before);
}

TEST(FreePenMove, ACircleMovesFromItsCentreOnly)
{
    const struct
    {
        const char *name;
        QPointF press;
        bool starts;
    } cases[] = {{"near the centre", {50.5, 50}, true}, {"on the circumference", {70, 50}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.Show();
        CZqCircle circle;
        circle.SetCenterpt(CZqPoint(50, 50, 0));
        circle.SetRadius(20);
        const int id = f.layer.AddCircle(circle);
        f.layer.DaoSaveTempFile();
        f.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CIRCLE, 0));
        CZqPoint at(c.press.x(), c.press.y(), 0);
        EXPECT_EQ(f.view->EntityMoveTool().HitSelection(at), c.starts);
    }
}

TEST(FreePenMove, NoMoveWhileCornerRoundingIsCurrent)
{
    PenFixture f;
    f.Show();
    const int line = f.AddLine(0, 0, 10, 0);
    f.layer.GetDragInfoApt().append(GetInfoBy3Val(line, ZQ_KIND_CURVE, 0));
    f.view->OpMode().current = 11091;
    EXPECT_FALSE(f.view->EntityMoveTool().HitSelection(CZqPoint(5, 0, 0)));
    f.view->OpMode().current = -1;
    EXPECT_TRUE(f.view->EntityMoveTool().HitSelection(CZqPoint(5, 0, 0)));
}

// A box over one line enters the stretch mode; a press on the line still drags it.
TEST(FreePenMove, ALineSelectedByABoxDragsToo)
{
    PenFixture f;
    f.Show();
    f.AddLine(0, 0, 10, 0);
    f.layer.DaoSaveTempFile();
    f.Drag({-5, -5}, {15, 5});
    ASSERT_EQ(f.layer.GetDragInfoApt().size(), 1);
    f.Drag({5, 0}, {15, 10});
    const CZqCurve &moved = f.layer.GetCurveApt()[0];
    EXPECT_NEAR(moved.GetPoint(0).x, 10, 1e-6);
    EXPECT_NEAR(moved.GetPoint(0).y, 10, 1e-6);
    EXPECT_EQ(f.host.lostEdits, QStringList());
}
