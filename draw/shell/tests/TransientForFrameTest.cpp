// The program's windows stay above its main frame: a modeless window shown without an owner
// becomes transient for the frame; a window with a visible owner keeps it.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "FrameScope.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

TEST(TransientForFrame, OwnerlessWindowsStayAboveTheFrameAndOwnedOnesKeepTheirOwner)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // A modeless tool window made without a parent, as the stitch window is.
    QDialog tool;
    tool.show();
    ASSERT_TRUE(tool.windowHandle());
    EXPECT_EQ(tool.windowHandle()->transientParent(), frame.windowHandle());

    // A window opened from another one stays with its opener.
    QDialog inner(&tool);
    inner.show();
    EXPECT_EQ(inner.windowHandle()->transientParent(), tool.windowHandle());

    // Pictures of the program: the frame and its drawings show its icon, not the toolkit's.
    EXPECT_FALSE(frame.windowIcon().isNull());
    inner.hide();
    tool.hide();
}
