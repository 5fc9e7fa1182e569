// A gesture of the free pen with several mouse moves is one undo step, and the undo command
// gives the drawing back as it was before the gesture: the pen line (clicks with moves between,
// finished by a right press) and the repeat frame (Ctrl and a press, a drag, a press).
#include "PenTestSupport.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int UndoCommand = 32881;

void MovesTo(PenFixture &f, QPointF from, QPointF to)
{
    for (int i = 1; i <= 5; ++i)
        f.Move(from.x() + (to.x() - from.x()) * i / 5, from.y() + (to.y() - from.y()) * i / 5);
}

void DrawLine(PenFixture &f)
{
    f.Click(0, 0);
    MovesTo(f, {0, 0}, {30, 40});
    f.Click(30, 40);
    MovesTo(f, {30, 40}, {-20, 10});
    f.Click(-20, 10);
    f.RightClick(-20, 10);
}

void LayFrame(PenFixture &f)
{
    f.Move(0, 0);
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(0, 0));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(0, 0));
    MovesTo(f, {0, 0}, {100, 50});
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(100, 50));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(100, 50));
}

} // namespace

TEST(FreePenGesture, SeveralMovesMakeOneUndoStep)
{
    const struct
    {
        const char *name;
        std::function<void(PenFixture &)> gesture;
    } cases[] = {{"pen line", DrawLine}, {"repeat frame", LayFrame}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.Show();
        f.AddLine(20, 10, 40, 20);
        f.layer.DaoSaveTempFile();
        const QByteArray before = f.layer.ToQodBytes();
        const int step = f.layer.GetCurFileIndex();
        c.gesture(f);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        EXPECT_NE(f.layer.ToQodBytes(), before);
        EXPECT_TRUE(f.view->OnViewCommand(UndoCommand));
        EXPECT_EQ(f.layer.ToQodBytes(), before);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step);
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
}
