// A new drawing in the main frame opens in the free pen: two clicks and the right button draw a
// line as a user draws it, and undo takes it back.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "draw/dialogs/tests/KeysIntoNextMenu.h"
#include "draw/tools/pen/CZqFreePenView.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/ViewRegistry.h"
#include "kernel/CZqLayer.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The mouse moved to a device point of the view, no button held.
void MoveMouseTo(QWidget *view, QPoint at)
{
    // The position is given twice, local and global, from the same point, so a handler reading
    // either one sees the same place. sendEvent delivers the move synchronously: the view has
    // handled it before the next statement runs.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

} // namespace

TEST(FreePenInFrame, TwoClicksAndTheRightButtonDrawALine)
{
    ShownFrame shown;
    // An ASSERT leaves the test body when it fails, so the frame pointer below is dereferenced
    // only after a successful load.
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;

    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    // qobject_cast gives null for a view of another class, so the assertion checks which view
    // opened as well as that one opened.
    auto *view = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view) << "the free pen's own view";
    // The new drawing's own first undo step: nothing is stored before the line.
    CZqLayer &layer = document->Layer();
    // The count serves later as an index too: the new curve is appended, so with 0 curves before,
    // the size becomes 1 and the line stands at index 0.
    const int before = layer.GetCurveApt().GetSize();
    // Multiplied before divided, because 2 / 5 alone is 0 in integer arithmetic. In a view 1000
    // wide the points lie at x 400 and 600, both at half the height.
    const QPoint points[] = {QPoint(view->width() * 2 / 5, view->height() / 2),
                             QPoint(view->width() * 3 / 5, view->height() / 2)};
    for (const QPoint &at : points) {
        // mouseClick sends a press and a release without a move, so the hover that a real mouse
        // makes first is sent separately.
        MoveMouseTo(view, at);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    }
    // The right button on the last point ends the line. It must add no point of its own, which the
    // size of 2 below confirms.
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, points[1]);
    ASSERT_EQ(layer.GetCurveApt().GetSize(), before + 1);
    // A reference into the layer's own array, so it is used up before the undo below changes that
    // array.
    const CZqCurve &line = layer.GetCurveApt()[before];
    ASSERT_EQ(line.GetPtSize(), 2);
    for (int i = 0; i < 2; ++i) {
        // DeviceToLayer converts in place. Taking the expected point through the view's own
        // mapping keeps the check independent of zoom and scroll position; the tolerance absorbs
        // rounding in the conversion.
        CZqPoint expected = CZqPoint(points[i]);
        view->DeviceToLayer(expected);
        EXPECT_NEAR(line.GetPoint(i).x, expected.x, 1e-6);
        EXPECT_NEAR(line.GetPoint(i).y, expected.y, 1e-6);
    }
    // With the line finished the op mode is back at -1, the value it also has after a dropped node
    // edit or a completed construction.
    EXPECT_EQ(shown.frame->viewHost().OpMode().current, -1);

    // qWaitFor keeps the event loop running while it polls, so pending repaints can finish; after
    // 2 seconds it gives up and the test stops here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->IsDirty(); }, 2000));
    QTest::qWait(100);
    // mkpath also succeeds when the folder exists already. Without the folder, save would return
    // false and fail the check below.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/free-pen-frame.png")));

    // The enabled state is brought up to date by an update pass, so the pass has to run before
    // isEnabled is read.
    frame.commands().runUpdatePass();
    ASSERT_TRUE(frame.commands().find(32881));
    EXPECT_TRUE(frame.commands().find(32881)->isEnabled()) << "the first line of a new drawing can be undone";
    // One undo takes the whole line, both clicks and the right button, back to the count from
    // before.
    frame.commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), before);
}

// Showing a picture strip or an information panel throws an open node edit of the free pen
// away: the drawing keeps the curve as it was and undo is open again.
TEST(FreePenInFrame, AStripOrPanelShownEndsAnOpenNodeEdit)
{
    // Each command gets a new frame and drawing, so the second pass does not start from what the
    // first one left behind. The trace adds the command number to a failure message.
    for (const int command : {61907, 61853}) {
        SCOPED_TRACE(command);
        ShownFrame shown;
        ASSERT_TRUE(shown.loaded);
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        auto *view = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
        ASSERT_TRUE(view);
        CZqLayer &layer = document->Layer();
        CZqPoint from(QPoint(view->width() * 2 / 5, view->height() / 2));
        CZqPoint to(QPoint(view->width() * 3 / 5, view->height() / 2));
        view->DeviceToLayer(from);
        view->DeviceToLayer(to);
        CZqCurve line(1, 0, 1.0, 0xFFFFFF);
        line.m_ptArray.append(CZqPoint(from.x, from.y, 0));
        // The middle node lies halfway between 2/5 and 3/5 of the width, which is the centre of
        // the view. The right click and the press below aim at that centre and therefore meet the
        // curve and this node.
        line.m_ptArray.append(CZqPoint((from.x + to.x) / 2, from.y, 0));
        line.m_ptArray.append(CZqPoint(to.x, to.y, 0));
        layer.AddCurve(line);
        // The curve goes straight into the layer without the pen, so storing the step and
        // refreshing the view are done by hand here.
        layer.DaoSaveTempFile();
        view->RefreshView();

        // A right click on the curve, with no line begun, opens the node edit, as the op mode and
        // IsEditing show.
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier,
                          QPoint(view->width() / 2, view->height() / 2));
        ASSERT_EQ(shown.frame->viewHost().OpMode().current, CZqPenAdjustTool::kAdjustOpMode);
        EXPECT_TRUE(view->AdjustTool().IsEditing());
        // The middle node dragged down by 40 pixels: the working copy over the grey curve.
        const QPoint middle(view->width() / 2, view->height() / 2);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, middle);
        // Twenty moves of 2 pixels each instead of one jump of 40. Each event names no causing
        // button but holds the left one, which is what makes it a drag.
        for (int dy = 2; dy <= 40; dy += 2) {
            const QPointF at(middle.x(), middle.y() + dy);
            QMouseEvent drag(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, middle + QPoint(0, 40));
        // Still three nodes: the drag moved the middle one and did not insert another.
        EXPECT_EQ(view->AdjustTool().Working().GetPtSize(), 3);
        // Both passes reach the same state here, so one picture is enough and the second pass does
        // not overwrite it.
        if (command == 61907) {
            QTest::qWait(100);
            QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
            EXPECT_TRUE(
                shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/pen-adjust-frame.png")));
        }
        shown.frame->commands().execute(command);
        EXPECT_EQ(shown.frame->viewHost().OpMode().current, -1);
        EXPECT_EQ(layer.GetReDoState(), 0);
        EXPECT_FALSE(view->AdjustTool().IsEditing());
        // The last curve in the layer is the one added above. Its middle node still has the y of
        // the ends although the drag moved it by 40 pixels, so the edit reached the working copy
        // and not the drawing.
        EXPECT_DOUBLE_EQ(layer.GetCurveApt()[layer.GetCurveApt().GetSize() - 1].GetPoint(1).y, from.y);
        shown.frame->commands().execute(command);
    }
}

TEST(FreePenInFrame, ShiftClickDragAndClickDrawARectangle)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    // The setting belongs to the global application object and would carry over to later tests, so
    // its old value is kept and put back after the last click.
    const int autoAddPoint = theApp.m_settings.LineAutoAddPt;
    theApp.m_settings.LineAutoAddPt = 1;

    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    auto *view = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    CZqLayer &layer = document->Layer();
    layer.DaoSaveTempFile();
    const int before = layer.GetCurveApt().GetSize();
    const QPoint from(view->width() * 2 / 5, view->height() * 2 / 5);
    const QPoint to(view->width() * 3 / 5, view->height() * 3 / 5);
    const auto moveTo = [view](QPoint at) { MoveMouseTo(view, at); };
    moveTo(from);
    // Shift with the first click starts a rectangle instead of a line; op mode 11094 stands while
    // the opposite corner is still open.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, from);
    EXPECT_EQ(shown.frame->viewHost().OpMode().current, 11094);
    // The moves hold no button: the rectangle follows the hovering mouse. The picture is taken
    // before the closing click, while the shape is still pending.
    moveTo((from + to) / 2);
    moveTo(to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->IsDirty(); }, 2000));
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/free-pen-rectangle-frame.png")));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, to);
    theApp.m_settings.LineAutoAddPt = autoAddPoint;

    // A rectangle is stored as four separate curves, one for each side, not as one closed curve.
    ASSERT_EQ(layer.GetCurveApt().GetSize(), before + 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(layer.GetCurveApt()[before + i].GetPtSize(), 3) << "a middle point on each side";
    CZqPoint first = CZqPoint(from), opposite = CZqPoint(to);
    view->DeviceToLayer(first);
    view->DeviceToLayer(opposite);
    // The sides follow one another round the shape: side 0 starts at the first corner, and side 1
    // ends at the opposite one.
    EXPECT_NEAR(layer.GetCurveApt()[before].GetPoint(0).x, first.x, 1e-6);
    EXPECT_NEAR(layer.GetCurveApt()[before + 1].m_ptArray.last().x, opposite.x, 1e-6);
    EXPECT_NEAR(layer.GetCurveApt()[before + 1].m_ptArray.last().y, opposite.y, 1e-6);
    EXPECT_EQ(shown.frame->viewHost().OpMode().current, -1);

    // All four sides form one undo step, so a single undo removes them together.
    frame.commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), before);
}

TEST(FreePenInFrame, TwoPointMenuByKeysBuildsAPerpendicular)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    auto *view = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    CZqLayer &layer = document->Layer();
    layer.DaoSaveTempFile();
    const int before = layer.GetCurveApt().GetSize();
    // Compared at the end, where the index may have grown by just one: clicks, key and menu choice
    // together store a single step.
    const int snapshot = layer.GetCurFileIndex();
    const QPoint first(view->width() * 2 / 5, view->height() / 2);
    const QPoint second(view->width() * 3 / 5, view->height() / 2);
    // Device y grows downwards, so this point is 40 pixels above the middle of the base.
    const QPoint mouse(view->width() / 2, view->height() / 2 - 40);
    const auto moveTo = [view](QPoint at) { MoveMouseTo(view, at); };
    moveTo(first);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, first);
    // Space after the first click switches the pending line to the two-point construction, op mode
    // 11095, whose menu opens on the second click.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(shown.frame->viewHost().OpMode().current, 11095);
    // The fourth item, "垂线", by keys in the program's own menu.
    KeysIntoNextMenu chooser({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    // The chooser has to exist before this click, because the menu opens while the click is being
    // handled. The first Down selects the first item, so four of them reach the fourth.
    moveTo(second);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(chooser.shownItems(),
              (QStringList{QStringLiteral("圆弧"), QStringLiteral("直径圆"), QStringLiteral("双圆规"),
                           QStringLiteral("垂线"), QStringLiteral("角平分线"), QStringLiteral("平分点")}));
    moveTo(mouse);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->IsDirty(); }, 2000));
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(
        shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/free-pen-perpendicular-frame.png")));
    EXPECT_EQ(view->ConstructTool().GetMode(), 4) << "the frame's command set the pending construction";
    // The press alone completes the construction: the op mode is -1 before the button is released.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, mouse);
    EXPECT_EQ(shown.frame->viewHost().OpMode().current, -1);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, mouse);

    ASSERT_EQ(layer.GetCurveApt().GetSize(), before + 1);
    const CZqCurve &line = layer.GetCurveApt()[before];
    CZqPoint a = CZqPoint(first), b = CZqPoint(second), m = CZqPoint(mouse);
    view->DeviceToLayer(a);
    view->DeviceToLayer(b);
    view->DeviceToLayer(m);
    // The base is level, so the perpendicular starts at its midpoint and runs to the height of the
    // mouse. With ends (0, 0) and (100, 0) and the mouse at (50, 30), the line goes from (50, 0)
    // to (50, 30).
    EXPECT_NEAR(line.GetPoint(0).x, (a.x + b.x) / 2, 1e-6);
    EXPECT_NEAR(line.GetPoint(0).y, a.y, 1e-6);
    EXPECT_NEAR(line.GetPoint(1).x, (a.x + b.x) / 2, 1e-6);
    EXPECT_NEAR(line.GetPoint(1).y, m.y, 1e-6);
    EXPECT_EQ(layer.GetCurFileIndex(), snapshot + 1);
}
