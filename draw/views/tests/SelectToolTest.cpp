// The select tool in the tool view pattern, driven by mouse and key events on a shown view;
// what it selects is read from the layer's pick and drag lists.
#include "ViewTestSupport.h"

#include "kernel/CQoGroup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Lines A (10,10)-(40,10) and B (10,30)-(40,30), and C (60,10)-(60,60) to the right.
struct SelectFixture : ViewFixture
{
    SelectFixture()
    {
        a = AddLine(10, 10, 40, 10);
        b = AddLine(10, 30, 40, 30);
        c = AddLine(60, 10, 60, 60);
        layer.DaoSaveTempFile();
        Show();
    }
    QList<int> Picks() { return Ids(layer.GetLInfoApt()); }
    QList<int> Drags() { return Ids(layer.GetDragInfoApt()); }
    // Press, a move of (dx, dy) with the button held, release there.
    void NearClick(double x, double y, double dx, double dy)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, Device(x, y));
        Move(x + dx, y + dy, Qt::LeftButton);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, Device(x + dx, y + dy));
    }
    int CurveCount() { return layer.GetCurveApt().GetSize(); }

    int a = 0, b = 0, c = 0;
};

} // namespace

TEST(SelectTool, APressAndReleaseWithoutMoveSelectsNothing)
{
    SelectFixture fx;
    fx.Click(25, 10);
    EXPECT_TRUE(fx.Picks().isEmpty());
    EXPECT_TRUE(fx.Drags().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

TEST(SelectTool, DragSelectsByThePressFrameMode)
{
    struct SelectToolCase
    {
        int pressFrame;
        QList<int> (*expected)(const SelectFixture &);
    };
    const SelectToolCase cases[] = {
        {0,
         [](const SelectFixture &f) {
             return QList<int>{f.a, f.b};
         }},
        {1,
         [](const SelectFixture &f) {
             return QList<int>{f.a, f.b, f.c};
         }},
    };
    for (const SelectToolCase &c : cases) {
        SelectFixture fx;
        fx.view->OpMode().pressFrame = c.pressFrame;
        fx.Drag(5, 5, 65, 35);
        QList<int> drags = fx.Drags();
        std::sort(drags.begin(), drags.end());
        EXPECT_EQ(drags, c.expected(fx)) << "press frame " << c.pressFrame;
        EXPECT_EQ(fx.view->OpMode().current, kSelectOpMode);
        EXPECT_FALSE(fx.view->GetSelectTool().GetRubberRect().IsComplete());
    }
}

TEST(SelectTool, ShiftOrCtrlDragNeitherStartsNorSelects)
{
    for (const Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier}) {
        SelectFixture fx;
        fx.Drag(5, 5, 65, 35, held);
        EXPECT_TRUE(fx.Drags().isEmpty());
        EXPECT_TRUE(fx.Picks().isEmpty());
        EXPECT_EQ(fx.view->OpMode().current, -1);
    }
}

TEST(SelectTool, AReleaseWithinOneUnitPicksAtTheAnchor)
{
    SelectFixture fx;
    // Pressed 1 mm (2 pixels) off A: the press snaps onto A, and the release 0.7 away is a click.
    fx.NearClick(25, 11, 0.4, 0.3);
    EXPECT_EQ(fx.Picks(), QList<int>{fx.a});
    EXPECT_TRUE(fx.Drags().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, kSelectOpMode);
    EXPECT_EQ(fx.layer.GetCurveApt()[0].GetSelState(), 1);
}

TEST(SelectTool, APickLeavesTheDragList)
{
    SelectFixture fx;
    fx.Drag(5, 5, 45, 35);
    fx.NearClick(25, 11, 0.4, 0.3);
    EXPECT_EQ(fx.Picks(), QList<int>{fx.a});
    EXPECT_EQ(fx.Drags(), QList<int>{fx.b});
}

TEST(SelectTool, AnEmptyRectangleGivesTheModeBack)
{
    SelectFixture fx;
    fx.Drag(100, 80, 150, 140);
    EXPECT_TRUE(fx.Drags().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

TEST(SelectTool, ADraggedCutPieceSelectsItsOutline)
{
    SelectFixture fx;
    CQoGroup piece;
    piece.AddObject(GetInfoBy3Val(fx.a, ZQ_KIND_CURVE, 5));
    piece.AddObject(GetInfoBy3Val(fx.b, ZQ_KIND_CURVE, 0));
    piece.GetSameCpInfo().GetJbInfo().Add(GetInfoBy3Val(fx.c, ZQ_KIND_CURVE, 7));
    const int group = fx.layer.AddGroup(piece);

    fx.Drag(5, 5, 45, 35);
    EXPECT_TRUE(fx.Drags().contains(group));
    EXPECT_EQ(fx.layer.GetGroupApt()[0].GetSameCpElmSelState(), 1);
    EXPECT_EQ(fx.layer.GetCurveApt()[2].GetSelState(), 1);
    EXPECT_TRUE(fx.Picks().contains(fx.c));
}

TEST(SelectTool, DeleteThenUndoBringsTheLinesBack)
{
    SelectFixture fx;
    fx.Drag(5, 5, 45, 35);
    fx.Key(Qt::Key_Delete);
    EXPECT_EQ(fx.CurveCount(), 1);
    EXPECT_EQ(fx.layer.GetCurveApt()[0].GetID(), fx.c);
    fx.view->OnEditUndo();
    EXPECT_EQ(fx.CurveCount(), 3);
    // Delete with nothing selected stores no step: the undone delete stays to be redone.
    fx.layer.OnClsState(0);
    const int index = fx.layer.GetCurFileIndex();
    fx.Key(Qt::Key_Backspace);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), index);
    EXPECT_TRUE(fx.layer.GetCanRedo());
    EXPECT_EQ(fx.CurveCount(), 3);
}

TEST(SelectTool, EscapeClearsTheSelection)
{
    SelectFixture fx;
    fx.Drag(5, 5, 45, 35);
    fx.NearClick(60.5, 50, 0.2, 0.2);
    ASSERT_FALSE(fx.Picks().isEmpty());
    ASSERT_FALSE(fx.Drags().isEmpty());
    fx.Key(Qt::Key_Escape);
    EXPECT_TRUE(fx.Picks().isEmpty());
    EXPECT_TRUE(fx.Drags().isEmpty());
    EXPECT_EQ(fx.layer.GetCurveApt()[0].GetSelState(), 0);
}
