// The bartack view with its real engine, driven by window events at one layer unit to the pixel:
// two clicks give a line, Ctrl constrains its rubber end, the right button adds the bartack as
// one undo step.
#include "BartackGeometry.h"
#include "CZqDaZaoTool.h"
#include "UnitScaleFixture.h"

#include <gtest/gtest.h>

namespace {

struct BartackFixture : UnitScaleFixture
{
    BartackFixture() : UnitScaleFixture(QStringLiteral("CZqDaZaoView"))
    {
        tool = view->MemberAs<CZqDaZaoTool>(QStringLiteral("E"));
        Settle();
    }
    CZqDaZaoTool *tool = nullptr;
};

} // namespace

// Ctrl presses 1 to 4 give horizontal, vertical, diagonal and free again; where a mode gives no
// direction the end is the pointer.
TEST(BartackGeometry, TheConstraintPlacesTheRubberEnd)
{
    const struct
    {
        int mode;
        QPointF pointer, end;
    } cases[] = {
        {3, {30, 40}, {35.3553, 35.3553}},
        {3, {30, -40}, {35.3553, -35.3553}},
        {3, {-30, 40}, {-35.3553, 35.3553}},
        {3, {-30, -40}, {-35.3553, -35.3553}},
        {3, {30, 0}, {30, 0}},
        {3, {0, 40}, {0, 40}},
        {1, {30, 40}, {30, 0}},
        {1, {0, 40}, {0, 40}},
        {2, {30, 40}, {0, 40}},
        {2, {30, 0}, {30, 0}},
        {0, {30, 40}, {30, 40}},
    };
    for (const auto &c : cases) {
        const CZqPoint end =
            ConstrainBartackEnd(CZqPoint(0, 0, 0), CZqPoint(c.pointer.x(), c.pointer.y(), 0), c.mode);
        EXPECT_NEAR(end.x, c.end.x(), 1e-4) << c.mode << " " << c.pointer.x() << "," << c.pointer.y();
        EXPECT_NEAR(end.y, c.end.y(), 1e-4) << c.mode << " " << c.pointer.x() << "," << c.pointer.y();
    }
}

TEST(BartackView, TwoClicksAndTheRightButtonAddTheBartack)
{
    BartackFixture fx;
    fx.Tap(0, 0);
    fx.Move(60, 0);
    EXPECT_EQ(fx.tool->WorkLine().GetPtSize(), 2);
    fx.Tap(100, 0);
    // Later moves leave the fixed line alone.
    fx.Move(50, 70);
    ExpectPoints(fx.tool->WorkLine(), {{0, 0}, {100, 0}});
    fx.RightClick(300, 300);
    ASSERT_EQ(fx.CurveCount(), 1);
    const CZqCurve &bartack = fx.LastCurve();
    ASSERT_EQ(bartack.GetPtSize(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(bartack.GetPoint(i).x, 8.0 * (i + 1), 1e-6) << i;
        EXPECT_NEAR(bartack.GetPoint(i).y, i % 2 == 0 ? 4.0 : -4.0, 1e-6) << i;
    }
    EXPECT_EQ(bartack.GetCurStyle(), 1);
    EXPECT_EQ(bartack.GetIsDrawStaEndpt(), 0);
    EXPECT_EQ(fx.tool->WorkLine().GetPtSize(), 0);
    fx.ExpectOneUndoStep();
}

// Ctrl presses through the view turn the rubber end; the second click takes the constrained end.
TEST(BartackView, CtrlConstrainsTheLine)
{
    BartackFixture fx;
    fx.Tap(0, 0);
    for (int i = 0; i < 3; ++i)
        fx.Key(Qt::Key_Control);
    EXPECT_EQ(fx.tool->ConstraintMode(), BartackDiagonal);
    fx.Move(30, 40);
    ExpectPoints(fx.tool->WorkLine(), {{0, 0}, {35.3553, 35.3553}}, 1e-4);
    fx.Key(Qt::Key_Control);
    EXPECT_EQ(fx.tool->ConstraintMode(), BartackFree);
    fx.Key(Qt::Key_Control);
    fx.Move(30, 40);
    fx.Tap(30, 40);
    ExpectPoints(fx.tool->WorkLine(), {{0, 0}, {30, 0}});
    fx.RightClick(300, 300);
    EXPECT_EQ(fx.CurveCount(), 1);
    EXPECT_EQ(fx.tool->ConstraintMode(), BartackFree);
}

// A right click before the line is fixed adds nothing; so does a line of no length; a third click
// starts over.
TEST(BartackView, NoLineNoBartack)
{
    BartackFixture fx;
    fx.RightClick(300, 300);
    fx.Tap(0, 0);
    fx.RightClick(300, 300);
    fx.Move(40, 0);
    fx.RightClick(300, 300);
    EXPECT_EQ(fx.CurveCount(), 0);
    fx.Tap(40, 0);
    fx.Tap(70, 70);
    EXPECT_EQ(fx.tool->WorkLine().GetPtSize(), 0);
    fx.RightClick(300, 300);
    EXPECT_EQ(fx.CurveCount(), 0);

    fx.Tap(10, 10);
    fx.Tap(10, 10);
    EXPECT_TRUE(fx.tool->IsLineFixed());
    fx.RightClick(300, 300);
    EXPECT_EQ(fx.CurveCount(), 0);
    EXPECT_FALSE(fx.tool->IsLineFixed());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}
