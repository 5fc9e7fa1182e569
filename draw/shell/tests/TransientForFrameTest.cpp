// The program's windows stay above its main frame: the palette and its shadow are its tool
// windows, a modeless window shown without an owner becomes transient for the frame; a window
// with a visible owner keeps it.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CTreeToolMiniFrame.h"
#include "FrameScope.h"
#include "draw/dialogs/controls/CShadowWnd.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

TEST(TransientForFrame, ThePaletteAndOwnerlessWindowsStayAboveTheFrameAndOwnedOnesKeepTheirOwner)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();

    // The palette and its shadow: a window manager keeps them above the frame; without one
    // the frame raises them.
    const CTreeToolMiniFrame &palette = *frame.treeToolFrame();
    ASSERT_NE(palette.shadow(), nullptr);
    for (const QWidget *window :
         {static_cast<const QWidget *>(&palette), static_cast<const QWidget *>(palette.shadow())}) {
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowType(), Qt::Tool);
        EXPECT_EQ(window->windowHandle()->transientParent(), frame.windowHandle());
    }
    // Raised by the frame, the shadow goes first, so it stays under the palette.
    EXPECT_TRUE(palette.shadow()->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_FALSE(palette.windowFlags().testFlag(Qt::WindowTransparentForInput));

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

TEST(TransientForFrame, WindowsShownBeforeTheFrameAreShownAgainOnceItComesUp)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1000, 700);
    // A tool window of the frame, shown while the frame is not: the window manager cannot know
    // the owner it names yet.
    QWidget palette(&frame, Qt::Tool);
    palette.resize(100, 300);
    palette.show();
    ASSERT_TRUE(palette.windowHandle());
    QWidget owner;
    owner.show();
    QWidget other(&owner, Qt::Tool);
    other.show();
    std::vector<bool> shown, otherShown;
    QObject::connect(palette.windowHandle(), &QWindow::visibleChanged,
                     [&shown](bool visible) { shown.push_back(visible); });
    QObject::connect(other.windowHandle(), &QWindow::visibleChanged,
                     [&otherShown](bool visible) { otherShown.push_back(visible); });
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(palette.windowHandle()->transientParent(), frame.windowHandle());
    // A window of another owner is left alone.
    EXPECT_TRUE(otherShown.empty());

    // The frame coming up again (restored) shows nothing again.
    frame.hide();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();
    EXPECT_EQ(shown.size(), 2u);
    palette.hide();
    other.hide();
    owner.hide();
}
