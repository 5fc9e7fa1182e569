/*
 * Checks that the key chord opens debug windows on the frame and that SQL traces reach the window
 * registered last, each followed by a fixed end mark. The trace target is shared by the whole
 * process, so each test resets it to 0 before its windows go away.
 */
#include "CDebugInfoDlg.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "FrameScope.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxTrace.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DebugWindow : public ::testing::Test
{
protected:
    // Built before the test body and destroyed after it, so it outlives the app, frame and windows
    // made there.
    FrameScope m_scope;
};

const QString Done = QStringLiteral("\n /*完成了*/\n\n");

TEST_F(DebugWindow, ChordOpensWindowsAndTheNewestGetsTheTrace)
{
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    EXPECT_EQ(frame.debugWindow(), nullptr);
    QTest::keyClick(&frame, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    CDebugInfoDlg *first = frame.debugWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("调试信息对话框"));
    // The first debug window may have taken the focus; the chord is meant for the frame.
    frame.activateWindow();
    QTest::keyClick(&frame, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    CDebugInfoDlg *second = frame.debugWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);

    // The percent signs must arrive unchanged, which fails if the text is ever used as a format
    // string.
    AfxQoTrace(QStringLiteral("SELECT * FROM T WHERE c LIKE '%a%s'"), 1);
    // Runs the event loop until the trace shows up, for at most three seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second->log()->toPlainText().isEmpty(); }, 3000));
    EXPECT_EQ(second->log()->toPlainText(), QStringLiteral("SELECT * FROM T WHERE c LIKE '%a%s'") + Done);
    EXPECT_TRUE(first->log()->toPlainText().isEmpty());
    AfxSetDeBugWnd(0);
}

TEST_F(DebugWindow, AppendClearAndCancel)
{
    CDebugInfoDlg window;
    ASSERT_TRUE(window.CreateWindow());
    window.show();
    window.AppendTrace(QStringLiteral("a"));
    window.AppendTrace(QStringLiteral("b\nc"));
    const QString first = QStringLiteral("a") + Done;
    EXPECT_EQ(window.log()->toPlainText(), first + QStringLiteral("b\nc") + Done);
    // Done has 11 characters, so the second trace starts at 1 + 11 = 12.
    EXPECT_EQ(window.newestStart(), first.size());
    // Sizes are compared because selectedText returns line breaks as U+2029, not "\n".
    EXPECT_EQ(window.log()->textCursor().selectedText().size(), (QStringLiteral("b\nc") + Done).size());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-debug-window.png"));

    static_cast<QPushButton *>(FindControl(&window, 1042))->click();
    EXPECT_TRUE(window.log()->toPlainText().isEmpty());
    window.AppendTrace(QStringLiteral("d"));
    // Clearing must also reset the start, or it would still point at 12.
    EXPECT_EQ(window.newestStart(), 0);

    // Cancel hides and clears; the window still takes the traces.
    AfxSetDeBugWnd(window.handle());
    static_cast<QPushButton *>(FindControl(&window, 2))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.log()->toPlainText().isEmpty());
    AfxQoTrace(QStringLiteral("UPDATE x"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.log()->toPlainText().isEmpty(); }, 3000));
    EXPECT_EQ(window.log()->toPlainText(), QStringLiteral("UPDATE x") + Done);
    AfxSetDeBugWnd(0);
}

} // namespace
