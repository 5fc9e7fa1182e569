// Every command has a way in: each command number the frame routes is carried by an element a
// user can press (a ribbon button, check box or menu entry, the backstage, the main menu, the
// quick-access bar and its menu, the tab row, the classic menus, the status bar, the frame's
// keys, the drawing view's context menu, the recent-files page), and each element carries a
// routed command. The exceptions are named below with the reason.
#include "PressableCommands.h"
#include "ProgramFrame.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/FrameCommands.h"
#include "draw/shell/FrameSeams.h"
#include "draw/shell/RecentFileList.h"

#include "guikit/RibbonBar.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Routed commands that nothing opens, and why.
const std::map<int, const char *> &RoutedWithoutWayIn()
{
    static const std::map<int, const char *> commands = {
        {33504, "the look table gives look 33504 no menu text"},
        {32987, "the walk through the drawings' windows has no menu text and no element"},
    };
    return commands;
}

// Elements whose command has no handler, and why (they look disabled).
const std::map<int, const char *> &ShownWithoutRoute()
{
    static const std::map<int, const char *> commands = {
        {57634, "the drawing view's context menu offers Copy; no command handler does its work"},
        {57635, "the drawing view's context menu offers Cut; no command handler does its work"},
        {57637, "the drawing view's context menu offers Paste; no command handler does its work"},
    };
    return commands;
}

std::string Named(const std::vector<int> &commands)
{
    std::string names;
    for (const int command : commands)
        names += std::to_string(command) + ' ';
    return names;
}

// The routed commands without a way in, and the pressable ones without a route; the named
// exceptions left out.
struct WayInGaps
{
    std::vector<int> unreachable;
    std::vector<int> unrouted;
};

// The recent-files page as it is with ten files.
void ShowTenRecentFiles(CMainFrame &frame)
{
    QList<RecentFileList::MenuItem> items;
    for (int command = RecentFileList::FirstCommand; command <= RecentFileList::LastCommand; ++command)
        items.append(
            {QStringLiteral("%1. /drawings/%1").arg(command - RecentFileList::FirstCommand + 1), command});
    CSketchloomApp::FillRecentFilesPage(frame.recentFilesPage(), items);
}

WayInGaps GapsOf(CMainFrame &frame)
{
    ShowTenRecentFiles(frame);
    const std::set<int> pressable = PressableCommands(frame);
    const std::vector<int> routedList = frame.commands().routedCommands();
    const std::set<int> routed(routedList.begin(), routedList.end());
    WayInGaps gaps;
    for (const int command : routed)
        if (!pressable.count(command) && !RoutedWithoutWayIn().count(command))
            gaps.unreachable.push_back(command);
    const std::vector<int> &seams = FrameSeams::Commands();
    for (const int command : pressable)
        if (!routed.count(command) && !ShownWithoutRoute().count(command) &&
            std::find(seams.begin(), seams.end(), command) == seams.end())
            gaps.unrouted.push_back(command);
    return gaps;
}

} // namespace

TEST(WayIn, EveryRoutedCommandHasAnElementAndEveryElementARoute)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.loaded);
    const WayInGaps gaps = GapsOf(*shown.frame);
    EXPECT_TRUE(gaps.unreachable.empty()) << "routed, no way in: " << Named(gaps.unreachable);
    EXPECT_TRUE(gaps.unrouted.empty()) << "pressable, not routed: " << Named(gaps.unrouted);
    // The named exceptions are still what they say.
    const std::set<int> pressable = PressableCommands(*shown.frame);
    for (const auto &[command, reason] : RoutedWithoutWayIn())
        EXPECT_FALSE(pressable.count(command)) << command << " has a way in now: " << reason;
    for (const auto &[command, reason] : ShownWithoutRoute()) {
        EXPECT_FALSE(shown.frame->commands().execute(command)) << command << " is routed now: " << reason;
        EXPECT_FALSE(shown.state(command).enabled) << command << " must look disabled";
    }
}

// The walk names a routed command that lost its element and an element without a route.
TEST(WayIn, AMissingElementAndAnUnroutedButtonAreNamed)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.loaded);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    // The pocket tool's entries leave the menus and the ribbon.
    for (QMenu *menu : ribbon.findChildren<QMenu *>())
        for (QAction *entry : menu->actions())
            if (entry->property("commandId").toInt() == 32951)
                menu->removeAction(entry);
    for (QAction *popup : shown.frame->menuBar()->actions())
        if (QMenu *menu = popup->menu())
            for (QAction *entry : menu->actions())
                if (entry->property("commandId").toInt() == 32951)
                    menu->removeAction(entry);
    // A button that nothing routes.
    auto *planted = new QToolButton(&ribbon);
    planted->setProperty("commandId", 39999);
    const WayInGaps gaps = GapsOf(*shown.frame);
    EXPECT_EQ(gaps.unreachable, std::vector<int>{32951});
    EXPECT_EQ(gaps.unrouted, std::vector<int>{39999});
}
