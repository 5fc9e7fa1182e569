// The main frame's windows: the drawings' tab row and its menu, the window list from the
// classic window menu, the star mark of a drawing, and the counters of size events and of the
// repaints after a change of look.
#include "CPreviewStripDlg.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "CWindowListDlg.h"
#include "FrameCommands.h"
#include "FrameDrawings.h"
#include "ShownFrame.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/dialogs/panes/CPreviewThumbButton.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/views/base/CQoViewHost.h"
#include "guikit/RibbonBar.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The window list that the action opens, handed to the step once it is the active window, as
// the user meets it: until then the activation changes of the frame and of its floating palette
// are still being delivered, and a drawing chosen among them does not stay the active one.
void WithWindowList(QAction &opener, const std::function<void(CWindowListDlg &)> &step)
{
    bool seen = false;
    // Queued before the trigger because the list is modal: trigger() returns only once the list is
    // closed, so this zero timer has to run inside the list's own event loop. With no list open it
    // returns early, the step never runs and the last check reports it.
    QTimer::singleShot(0, [&] {
        auto *list = qobject_cast<CWindowListDlg *>(QApplication::activeModalWidget());
        if (!list)
            return;
        seen = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(list)) << "the window list is not the active window";
        step(*list);
        // A step may leave the list open, as the closing of two windows does when one of them
        // stays. Without this reject the modal loop would go on and trigger() would not return. A
        // step that already closed the list skips it.
        if (list->isVisible())
            list->reject();
    });
    opener.trigger();
    EXPECT_TRUE(seen) << "the window list did not open";
}

QAction *MenuEntry(QMenuBar &bar, int command)
{
    // Looks only at the direct entries of each popup, not into submenus, and returns the first
    // match. An entry counts when either its commandId property or CommandId() gives the command.
    for (QAction *popup : bar.actions())
        if (popup->menu())
            for (QAction *entry : popup->menu()->actions())
                if (entry->property("commandId").toInt() == command || CommandId(entry) == command)
                    return entry;
    return nullptr;
}

void Choose(QListWidget &list, const QStringList &titles)
{
    // Cleared first, so that the selection ends up being exactly the given titles and nothing from
    // an earlier choice. A title that has no row is passed over silently, and rows with the same
    // title are all selected.
    list.clearSelection();
    for (int row = 0; row < list.count(); ++row)
        if (titles.contains(list.item(row)->text()))
            list.item(row)->setSelected(true);
}

} // namespace

TEST(FrameWindows, TheTabMenuClosesItsDrawingAndOffersOnlyWhatTheTabRowAllows)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    auto first = std::make_unique<Drawing>(frame, QStringLiteral("一号"));
    auto second = std::make_unique<Drawing>(frame, QStringLiteral("二号"));
    QTabBar *tabs = frame.mdiArea()->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(TabTexts(*tabs), (QStringList{QStringLiteral("一号"), QStringLiteral("二号")}));
    EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/frame-drawing-tabs.png")));

    // The menu of the first tab, the second drawing active: Close acts on the first.
    AnsweringMenu menu;
    // The answer has to be in place before the right click, since the menu is answered while the
    // click is being handled.
    menu.answer = 57602;
    RightClickTab(*tabs, 0);
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown[0], qMakePair(CMainFrame::TabMenu, 0));
    EXPECT_EQ(menu.items[0], (QList<int>{57603, 57602, 32853, 32852}))
        << "two drawings in one group: a new group either way, no next or previous group";
    // The checks below expect a closed window to be deleted and not just hidden: first->frame
    // turns null only when its window is gone. The Drawing object itself lives on, so it can still
    // be asked.
    DeleteClosedWindows();
    EXPECT_TRUE(first->frame.isNull());
    EXPECT_EQ(TabTexts(*tabs), QStringList{QStringLiteral("二号")});
    // The entries by the allowed bits, menu 133 after a drop; its Cancel does nothing.
    const struct
    {
        // Bit 1 adds 32852, bit 4 adds 32854, and bits 2 and 8 together add 32853 and 32856. The
        // order is fixed and does not follow the bits: 15 gives 32853, 32852, 32856, 32854 after
        // the two standing entries. After a drop the standing entries are left out and 32855 comes
        // last, even with no bit set.
        unsigned allowed;
        bool drop;
        QList<int> items;
    } cases[] = {
        {0, false, {57603, 57602}},
        {1, false, {57603, 57602, 32852}},
        {2 | 8, false, {57603, 57602, 32853, 32856}},
        {15, false, {57603, 57602, 32853, 32852, 32856, 32854}},
        {4, true, {32854, 32855}},
        {0, true, {32855}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "allowed " << c.allowed << (c.drop ? " after a drop" : ""));
        EXPECT_EQ(CMainFrame::TabMenuCommands(c.allowed, c.drop), c.items);
    }
    menu.answer = 32855;
    frame.OnShowMDITabContextMenu(QPoint(10, 10), 15, true);
    EXPECT_EQ(menu.shown.last(), qMakePair(CMainFrame::TabDropMenu, 0));
    EXPECT_FALSE(second->frame.isNull());
}

TEST(FrameWindows, TheWindowListFromTheWindowMenuActivatesAndCloses)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    QAction *opener = MenuEntry(*frame.menuBar(), 32823);
    ASSERT_NE(opener, nullptr) << "the window menu has no window list";
    ASSERT_NE(MenuEntry(*frame.menuBar(), 32770), nullptr) << "the window menu has no customisation";
    // The command search finds both.
    for (const char *text : {"窗口列表", "定制"})
        EXPECT_FALSE(frame.ribbonBar()->searchCommands(QString::fromUtf8(text)).empty()) << text;
    frame.commands().runUpdatePass();
    EXPECT_FALSE(opener->isEnabled()) << "no drawing, no window list";

    std::vector<std::unique_ptr<Drawing>> drawings;
    for (const char *title : {"甲", "乙", "丙"})
        drawings.push_back(std::make_unique<Drawing>(frame, QString::fromUtf8(title)));
    // The entry's state changes only with an update pass, so the pass is repeated now that
    // drawings exist. A QAction that is still disabled ignores trigger(), and the list would not
    // open.
    frame.commands().runUpdatePass();
    ASSERT_TRUE(opener->isEnabled());

    WithWindowList(*opener, [&](CWindowListDlg &list) {
        QStringList titles;
        for (int row = 0; row < list.windowList()->count(); ++row)
            titles << list.windowList()->item(row)->text();
        EXPECT_EQ(titles, (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
        EXPECT_EQ(list.windowList()->currentItem()->text(), QStringLiteral("丙")) << "the active one";
        // Two chosen: nothing to bring to the front.
        Choose(*list.windowList(), {QStringLiteral("甲"), QStringLiteral("乙")});
        EXPECT_FALSE(list.activateButton()->isEnabled());
        EXPECT_TRUE(list.closeWindowsButton()->isEnabled());
        Choose(*list.windowList(), {QStringLiteral("甲")});
        list.activateButton()->click();
        EXPECT_FALSE(list.isVisible());
    });
    // The drawings were added in the order of their titles, so index 0 is 甲, the one chosen in the
    // list. Before that 丙, the last one made, was active.
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), drawings[0]->frame.data());

    // Closing two windows; the one whose drawing is changed asks, and cancelling keeps it open.
    drawings[1]->document.SetModifiedFlag(true);
    // Set up before the list opens, so that the question about the changed drawing is answered
    // with Cancel instead of waiting for a user.
    MessageBoxRecorder boxes(IDCANCEL);
    WithWindowList(*opener, [&](CWindowListDlg &list) {
        Choose(*list.windowList(), {QStringLiteral("甲"), QStringLiteral("乙")});
        list.closeWindowsButton()->click();
        EXPECT_EQ(list.windowList()->count(), 2) << "乙 asked and stays";
    });
    // Two windows were to be closed but only one box came up: 甲 is unchanged and closes without a
    // question. That leaves 乙 and 丙, the two rows counted above.
    EXPECT_EQ(boxes.boxes().size(), 1);
    DeleteClosedWindows();
    EXPECT_TRUE(drawings[0]->frame.isNull());
    EXPECT_FALSE(drawings[1]->frame.isNull());
}

TEST(FrameWindows, ARightPressMarksTheDrawingAndItsThumbnail)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    Drawing first(frame, QStringLiteral("一号"));
    Drawing second(frame, QStringLiteral("二号"));
    CNewPreviewDlg &pane = frame.previewBar()->previewPane();
    pane.OnPreviewWidth(1600);
    pane.RebuildThumbs(0, false, false);
    // Checked before the marks, because the loop over the thumbnails would pass without testing
    // anything if the pane had none.
    ASSERT_EQ(pane.thumbs().size(), 2u);

    frame.viewHost().MarkDocument(&second.document);
    EXPECT_EQ(second.document.m_bStoredMark, 1);
    EXPECT_EQ(first.document.m_bStoredMark, 0);
    for (const CPreviewThumbButton *thumb : pane.thumbs())
        EXPECT_EQ(thumb->m_bStoredMark, thumb->m_nDocIndex == 1 ? 1 : 0) << thumb->m_nDocIndex;
    // A document the program does not hold marks nothing.
    CSketchloomDoc stranger;
    // Makes sure the program's list does not hold this document, whether or not creating it put it
    // there; removeOne does nothing when it is absent.
    theApp.m_openDocuments.removeOne(&stranger);
    frame.viewHost().MarkDocument(&stranger);
    EXPECT_EQ(stranger.m_bStoredMark, 0);
}

TEST(FrameWindows, ThePreviewTakesTheSizeFromTheFourthSizeEventAndTheStripEveryOne)
{
    // The frame is built here and never shown, as showing it would bring size events of its own
    // and the count has to start from 0.
    FrameScope scope;
    QTemporaryDir program;
    RegisterDrawStrings();
    theApp.m_strProgramFolder = program.path() + QLatin1Char('/');
    CMainFrame frame(theApp);
    ASSERT_TRUE(frame.LoadFrame());
    ASSERT_EQ(frame.sizeEventCount(), 0);

    // Counts the size messages that reach a window.
    struct SizeMessages : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The type is compared first, since the cast to ControlNotifyEvent is valid only for
            // events of that type.
            if (event->type() == ControlNotifyEvent::eventType() &&
                static_cast<ControlNotifyEvent *>(event)->message() == WM_PREVIEW_WIDTH)
                ++count;
            // False lets the message go on to its window, so counting does not change what the
            // window does.
            return false;
        }
    } preview, strip;
    frame.previewBar()->previewPane().installEventFilter(&preview);
    frame.previewStrip()->installEventFilter(&strip);
    // Each pair holds the messages expected so far for the preview and for the strip. The preview
    // misses the first three events, so after the sixth it has 6 - 3 = 3 while the strip has 6.
    const int expected[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 5}, {3, 6}};
    for (int event = 0; event < 6; ++event) {
        // sendEvent delivers at once, so the counts can be read right after it without running the
        // event loop.
        QResizeEvent resized(QSize(1000 + event, 700), QSize(1000, 700));
        QApplication::sendEvent(&frame, &resized);
        EXPECT_EQ(preview.count, expected[event][0]) << "size event " << event + 1;
        EXPECT_EQ(strip.count, expected[event][1]) << "size event " << event + 1;
    }
    // The frame's own counter stands at 5 after six events, so it must not be read as the number
    // of events received.
    EXPECT_EQ(frame.sizeEventCount(), 5);
}

TEST(FrameWindows, RepaintsAfterTheStartGiveThePreviewTheLooksColourFourTimes)
{
    // Started with a look other than the one the frame applies, and with that one.
    for (const int stored : {33500, 33507}) {
        SCOPED_TRACE(stored);
        // A new scope for each look, so the settings written in the first round do not reach the
        // second.
        FrameScope scope;
        QTemporaryDir program;
        RegisterDrawStrings();
        theApp.m_strProgramFolder = program.path() + QLatin1Char('/');
        // Written after the scope has redirected the settings folder and before the frame exists,
        // so that the frame finds this look when it loads.
        Registry().writeDword(ApplicationLooks::WorkspaceKey(), QStringLiteral("ApplicationLook"), stored);
        CMainFrame frame(theApp);
        ASSERT_TRUE(frame.LoadFrame());
        frame.show();
        // These counts are for a start with 33500: three paints raise the counter to 4, the fourth
        // puts it back to 0, and it stays there. With 33507 the look applied is 33507 - 1 = 33506,
        // and the counter stays at 1 through all six paints.
        const int expected[] = {2, 3, 4, 0, 0, 0};
        for (const int count : expected) {
            QPaintEvent painted(frame.rect());
            QApplication::sendEvent(&frame, &painted);
            EXPECT_EQ(frame.lookRepaintCount(), stored == 33507 ? 1 : count)
                << (stored == 33507 ? "the start's look is the stored one less one: nothing to repaint" : "");
        }
    }
}
