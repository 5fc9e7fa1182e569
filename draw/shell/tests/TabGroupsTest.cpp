// The drawings' tab groups: the tab menu splits a group, moves a drawing to the next or the
// previous group and offers only the moves that can be made; an emptied group goes away, and
// the active drawing, the window list and the close questions on exit see every group.
#include "CWindowListDlg.h"
#include "FrameDrawings.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/views/base/ViewRegistry.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QSplitter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The tab texts of every group, a group's texts together, "|" between groups.
QString Groups(const DrawingArea &area)
{
    QStringList groups;
    for (int group = 0; group < area.groupCount(); ++group)
        groups << TabTexts(*area.tabBar(group)).join(QString());
    return groups.join(QLatin1Char('|'));
}

// The titles of the tabs shown marked, over all groups.
QString MarkedTitles(const DrawingArea &area)
{
    QString marked;
    for (int group = 0; group < area.groupCount(); ++group)
        for (int tab = 0; tab < area.tabBar(group)->count(); ++tab)
            if (area.tabBar(group)->tabTextColor(tab).isValid())
                marked += area.tabBar(group)->tabText(tab);
    return marked;
}

QString ActiveTitle(const CMainFrame &frame)
{
    const QMdiSubWindow *active = frame.mdiArea()->activeSubWindow();
    return active ? active->windowTitle() : QString();
}

// Three drawings 甲, 乙 and 丙 in one group, 丙 active.
struct ThreeDrawings
{
    ThreeDrawings()
    {
        for (const char *title : {"甲", "乙", "丙"})
            drawings.push_back(std::make_unique<Drawing>(*shown.frame, QString::fromUtf8(title)));
    }
    CMainFrame &frame() const { return *shown.frame; }
    DrawingArea &area() const { return *shown.frame->mdiArea(); }
    Drawing &named(const QString &title) const
    {
        for (const auto &drawing : drawings)
            if (drawing->frame && drawing->frame->windowTitle() == title)
                return *drawing;
        throw std::runtime_error("no such drawing");
    }

    ShownFrame shown;
    std::vector<std::unique_ptr<Drawing>> drawings;
};

void LeftMouse(QWidget &widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A left press on a tab, a drag and the release at a point of the tab row's coordinates.
void DragTab(QTabBar &tabs, int tab, const QPoint &to)
{
    LeftMouse(tabs, QEvent::MouseButtonPress, tabs.tabRect(tab).center(), Qt::LeftButton);
    LeftMouse(tabs, QEvent::MouseMove, to, Qt::LeftButton);
    LeftMouse(tabs, QEvent::MouseButtonRelease, to, Qt::NoButton);
    QCoreApplication::processEvents();
}

} // namespace

TEST(TabGroups, TheTabMenuSplitsMovesAndJoinsGroupsAsItsEntriesAllow)
{
    ThreeDrawings open;
    ASSERT_TRUE(open.shown.loaded);
    AnsweringMenu menu;
    // Each step: the tab right-clicked (group, tab), the entries its menu offers, the entry
    // chosen, then the groups and the active drawing.
    const struct
    {
        int group;
        int tab;
        QList<int> offered;
        int chosen;
        const char *groups;
        const char *active;
    } steps[] = {
        // One group of three: a new group either way, nothing to move to.
        {0, 2, {57603, 57602, 32853, 32852}, 32852, "甲乙|丙", "丙"},
        // Groups side by side: no group below, and a group after the first.
        {0, 0, {57603, 57602, 32852, 32856}, 32852, "乙|甲|丙", "甲"},
        // A lone drawing makes no new group; its group empties and goes away.
        {1, 0, {57603, 57602, 32856, 32854}, 32856, "乙|丙甲", "甲"},
        {1, 1, {57603, 57602, 32852, 32854}, 32854, "乙甲|丙", "甲"},
        {1, 0, {57603, 57602, 32854}, 32854, "乙甲丙", "丙"},
        // One group again: a group below is offered, and then only groups below.
        {0, 0, {57603, 57602, 32853, 32852}, 32853, "甲丙|乙", "乙"},
        {0, 1, {57603, 57602, 32853, 32856}, 0, "甲丙|乙", "丙"},
    };
    int number = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++number);
        menu.answer = step.chosen;
        RightClickTab(*open.area().tabBar(step.group), step.tab);
        ASSERT_EQ(menu.shown.size(), number);
        EXPECT_EQ(menu.shown.last(), qMakePair(CMainFrame::TabMenu, 0));
        EXPECT_EQ(menu.items.last(), step.offered);
        EXPECT_EQ(Groups(open.area()), QString::fromUtf8(step.groups));
        EXPECT_EQ(ActiveTitle(open.frame()), QString::fromUtf8(step.active));
        // Beside other groups the active drawing's tab is marked; alone, nothing is.
        EXPECT_EQ(MarkedTitles(open.area()),
                  open.area().groupCount() > 1 ? QString::fromUtf8(step.active) : QString());
        // The drawing the tools and panes work on is the active one.
        EXPECT_EQ(AfxGetActiveDoc(), &open.named(QString::fromUtf8(step.active)).document);
        EXPECT_EQ(open.frame().m_pActiveDoc, AfxGetActiveDoc());
        // Each drawing fills its group.
        for (const auto &drawing : open.drawings)
            EXPECT_TRUE(drawing->frame->isMaximized()) << drawing->frame->windowTitle().toStdString();
    }
    EXPECT_EQ(open.area().orientation(), Qt::Vertical) << "the last group was made below";
    // Both groups and their tab rows are seen on the two screens, on the black and a white canvas.
    // The tool switch acts on the drawing active in either group.
    for (const auto &drawing : open.drawings) {
        open.area().setActiveSubWindow(drawing->frame);
        open.frame().StartFreePen();
        EXPECT_EQ(ViewRegistry::ClassName(drawing->frame->widget()), QStringLiteral("CZqFreePenView"))
            << drawing->frame->windowTitle().toStdString();
    }
    const COLORREF canvasBefore = theApp.m_settings.BKGClr;
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    for (const auto &[canvas, name] :
         {std::pair{COLORREF(0x000000), "black"}, {COLORREF(0xFFFFFF), "white"}}) {
        theApp.m_settings.BKGClr = canvas;
        // Each size change draws the views anew.
        for (const QSize screen : {QSize(1366, 768), QSize(1600, 1000)}) {
            open.frame().resize(screen);
            QCoreApplication::processEvents();
            SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << " " << name);
            for (int group = 0; group < open.area().groupCount(); ++group) {
                const QMdiArea &area = *open.area().group(group);
                EXPECT_TRUE(area.isVisible()) << group;
                EXPECT_GT(area.height(), 100) << group;
                EXPECT_TRUE(open.area().tabBar(group)->isVisible()) << group;
            }
            const QString file = QStringLiteral(QELVO_SCREENSHOT_DIR "/frame-tab-groups-%1x%2-%3.png")
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(QLatin1String(name));
            EXPECT_TRUE(open.frame().grab().save(file)) << file.toStdString();
        }
    }
    theApp.m_settings.BKGClr = canvasBefore;
}

TEST(TabGroups, AMoveNotOfferedIsRefusedAndTheCommandsAreDisabled)
{
    ThreeDrawings open;
    ASSERT_TRUE(open.shown.loaded);
    FrameCommands &commands = open.frame().commands();
    const auto enabled = [&](int command) {
        commands.runUpdatePass();
        return commands.action(command)->isEnabled();
    };
    // One group: no next, no previous group.
    EXPECT_FALSE(open.area().MoveToGroup(1));
    EXPECT_FALSE(open.area().MoveToGroup(-1));
    EXPECT_FALSE(enabled(32856));
    EXPECT_FALSE(enabled(32854));
    EXPECT_TRUE(enabled(32852));
    EXPECT_TRUE(commands.execute(32852));
    ASSERT_EQ(open.area().groupCount(), 2);
    // The lone 丙 makes no group of its own, and the stacked layout is not mixed in.
    EXPECT_FALSE(enabled(32852));
    EXPECT_FALSE(enabled(32853));
    EXPECT_FALSE(open.area().NewGroup(Qt::Horizontal));
    EXPECT_TRUE(enabled(32854));
    open.area().setActiveSubWindow(open.named(QStringLiteral("甲")).frame);
    EXPECT_FALSE(open.area().NewGroup(Qt::Vertical)) << "groups side by side take no group below";
    EXPECT_TRUE(enabled(32852));
    EXPECT_TRUE(enabled(32856));
    EXPECT_EQ(Groups(open.area()), QStringLiteral("甲乙|丙"));
}

TEST(TabGroups, TheActiveDrawingFollowsTheGroupWorkedIn)
{
    ThreeDrawings open;
    ASSERT_TRUE(open.shown.loaded);
    ASSERT_TRUE(open.area().NewGroup(Qt::Horizontal));
    ASSERT_EQ(ActiveTitle(open.frame()), QStringLiteral("丙"));
    // A press on the current tab of the other group makes its drawing the active one.
    QTabBar &first = *open.area().tabBar(0);
    const int shown = first.currentIndex();
    const QString title = first.tabText(shown);
    DragTab(first, shown, first.tabRect(shown).center());
    EXPECT_EQ(ActiveTitle(open.frame()), title);
    EXPECT_EQ(AfxGetActiveDoc(), &open.named(title).document);
    EXPECT_EQ(open.frame().m_pActiveDoc, AfxGetActiveDoc());
    // The keyboard going into a drawing of the other group (a click into it) makes that one
    // the active drawing, and back.
    open.frame().activateWindow();
    QCoreApplication::processEvents();
    for (const QString &into : {QStringLiteral("丙"), title}) {
        open.named(into).frame->widget()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(ActiveTitle(open.frame()), into);
        EXPECT_EQ(open.frame().m_pActiveDoc, &open.named(into).document);
    }

    // The window list shows the drawings of both groups and brings one of the other group
    // to the front.
    CWindowListDlg list(open.area());
    QStringList titles;
    for (int row = 0; row < list.windowList()->count(); ++row)
        titles << list.windowList()->item(row)->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
    EXPECT_EQ(list.windowList()->currentItem()->text(), title);
    list.windowList()->clearSelection();
    list.windowList()->item(2)->setSelected(true);
    list.OnActivate();
    EXPECT_EQ(ActiveTitle(open.frame()), QStringLiteral("丙"));
    EXPECT_EQ(open.area().groupOf(open.named(QStringLiteral("丙")).frame), 1);
    EXPECT_EQ(open.frame().m_pActiveDoc, &open.named(QStringLiteral("丙")).document);

    // Closing the lone drawing of the second group: the group goes, the first group's drawing
    // is the active one.
    AnsweringMenu menu;
    menu.answer = 57602;
    RightClickTab(*open.area().tabBar(1), 0);
    DeleteClosedWindows();
    ASSERT_EQ(open.area().groupCount(), 1);
    EXPECT_FALSE(ActiveTitle(open.frame()).isEmpty());
    EXPECT_EQ(AfxGetActiveDoc(), &open.named(ActiveTitle(open.frame())).document);
}

TEST(TabGroups, ATabDroppedOutOfItsRowOffersTheGroupMovesAndCancel)
{
    ThreeDrawings open;
    ASSERT_TRUE(open.shown.loaded);
    AnsweringMenu menu;
    QTabBar &tabs = *open.area().tabBar(0);
    // Let go inside the row: a move of the tab, no menu.
    DragTab(tabs, 0, tabs.tabRect(1).center());
    EXPECT_TRUE(menu.shown.isEmpty());
    // Let go below the row: menu 133; Cancel leaves the groups as they are.
    menu.answer = 32855;
    const QPoint below(tabs.tabRect(0).center().x(), tabs.height() + 60);
    DragTab(tabs, 0, below);
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown[0], qMakePair(CMainFrame::TabDropMenu, 0));
    EXPECT_EQ(menu.items[0], (QList<int>{32853, 32852, 32855}));
    EXPECT_EQ(open.area().groupCount(), 1);
    // The dropped drawing takes a group of its own.
    const QString dropped = tabs.tabText(0);
    menu.answer = 32852;
    DragTab(tabs, 0, below);
    ASSERT_EQ(open.area().groupCount(), 2);
    EXPECT_EQ(TabTexts(*open.area().tabBar(1)), QStringList{dropped});
}

TEST(TabGroups, ClosingTheFrameAsksForTheChangedDrawingsOfEveryGroup)
{
    ThreeDrawings open;
    ASSERT_TRUE(open.shown.loaded);
    ASSERT_TRUE(open.area().NewGroup(Qt::Vertical));
    open.named(QStringLiteral("甲")).document.SetModifiedFlag(true);
    open.named(QStringLiteral("丙")).document.SetModifiedFlag(true);
    {
        // Cancelled at the first question: every drawing and both groups stay.
        MessageBoxRecorder boxes(IDCANCEL);
        EXPECT_FALSE(open.frame().close());
        EXPECT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(open.area().groupCount(), 2);
    }
    MessageBoxRecorder boxes(IDNO);
    EXPECT_TRUE(open.frame().CloseAllDocuments());
    EXPECT_EQ(boxes.boxes().size(), 2) << "one question for each changed drawing, in both groups";
    for (const auto &drawing : open.drawings)
        EXPECT_TRUE(drawing->frame.isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(open.area().groupCount(), 1);
    EXPECT_EQ(open.area().activeSubWindow(), nullptr);
}
