/*
 * Opens the browser window on the demo rows, drives it as a user would and compares what it shows
 * with counts taken from the demo row groups by predicates. open() builds the window with
 * callbacks that read and write fixture fields, so login, flags and page size are set before it. A
 * link click loads page 1 at once, while the count and page list arrive later, and so the caption
 * and page helpers wait before reading. Tests that change data or rights then make the window
 * query again through a message or a refresh, since clicking the selected link again runs nothing.
 */
#include "BrowseGroupModel.h"
#include "BrowseListPane.h"
#include "BrowseTableModel.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "PageCountWait.h"
#include "PagedFileQuery.h"
#include "StandInProgram.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace qelvo::db::DemoBrowserRows;

namespace {

// Owns one window at a time along with the values its callbacks exchange. The callbacks capture
// this fixture, so the window must not outlive it.
class DetailFrmTest : public BrowserDemoTest
{
protected:
    void TearDown() override
    {
        // The window goes first: it was built on data() and its callbacks point into this fixture,
        // so it must be gone before the base class tears down.
        window.reset();
        BrowserDemoTest::TearDown();
    }
    // Can be called again within a test, for instance after another login. The new window is built
    // first and the old one is then destroyed, which leaves references from the earlier call
    // dangling.
    TDetailFrm &open()
    {
        DetailFrmContext context;
        context.titlePrefix = u"KT"_s;
        // Read at the moment the window asks, so a test can change openTasks after opening.
        context.openTaskCount = [this] { return openTasks; };
        context.setBrowserTag = [this](int tag) { browserTag = tag; };
        window = std::make_unique<TDetailFrm>(data(), std::move(context));
        return *window;
    }
    // The expected content of the 今天 link for u1. Either date is enough: a file made days ago but
    // modified today (modifiedDay 0) counts, while one in state Draw never does.
    static bool u1TodayFile(const FileGroup &g)
    {
        return QLatin1String(g.maker) == "u1"_L1 && g.state != FileState::Draw &&
               enabledFor(g.extension, u"u1"_s) && (g.madeDay == 0 || g.modifiedDay == 0);
    }
    // The page list and the link captions as shown once the count has come back.
    static QStringList pageItems(const TDetailFrm &frm)
    {
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a
        // timeout the failure is recorded and the items present so far are returned.
        EXPECT_TRUE(WaitForPageCounts(frm));
        QStringList items;
        for (int i = 0; i < frm.controls().cxComboBox4->count(); ++i)
            items << frm.controls().cxComboBox4->itemText(i);
        return items;
    }
    // Builds the entries the page combo should hold, "1/3", "2/3", "3/3" for three pages.
    static QStringList pageItemsOf(int rows, int pageSize)
    {
        QStringList items;
        // Rounds up, so a partly filled last page counts: 41 rows at 20 per page give 60 / 20 = 3,
        // 40 rows give 2, and 0 rows give 0 and an empty list.
        const int pages = (rows + pageSize - 1) / pageSize;
        for (int page = 1; page <= pages; ++page)
            items << u"%1/%2"_s.arg(page).arg(pages);
        return items;
    }
    // Needs a window from open(). It waits because the caption gets its "(n)" once the count is
    // back; a test that wants the caption before that reads the item directly.
    QString linkText(int link) const
    {
        EXPECT_TRUE(WaitForPageCounts(*window));
        return window->controls().dxNavBar1->item(link)->text();
    }
    // Gives one column in row order, duplicates included. It covers the loaded page, not the whole
    // result of the link.
    QStringList columnValues(ClientDataSet &set, const QString &field)
    {
        QStringList values;
        for (int row = 0; row < set.recordCount(); ++row)
            values << set.value(row, set.fieldIndex(field)).toString();
        return values;
    }

    // Null until open() or a test fills it.
    std::unique_ptr<TDetailFrm> window;
    int openTasks = 0;
    // Stays -1 until the window calls setBrowserTag, so 0 and 1 are both distinguishable from no
    // call.
    int browserTag = -1;
};

// Checks what a freshly opened window shows with no link clicked: the pattern side on link 4,
// limited to the user's own files.
TEST_P(DetailFrmTest, PatternSideOpensOnTodaysOwnFiles)
{
    TDetailFrm &frm = open();
    const int today = demoFiles(&u1TodayFile);
    // With a single page, the full-page row count and the page list below would not show that the
    // result is cut.
    ASSERT_GT(today, SysMgr().PageSizeFiles) << "the demo set has more than one page of today's files";
    EXPECT_EQ(frm.currentFunction(), 1);
    EXPECT_EQ(frm.lastLink(), 4);
    EXPECT_EQ(frm.windowTitle(), u"KT - 版型开发"_s);
    EXPECT_EQ(linkText(4), u"今天(%1)"_s.arg(today));
    EXPECT_EQ(pageItems(frm), pageItemsOf(today, SysMgr().PageSizeFiles));
    EXPECT_EQ(frm.ADOQuery3().recordCount(), SysMgr().PageSizeFiles);
    const QStringList makers = columnValues(frm.ADOQuery3(), u"cMaker"_s);
    // The set removes repeats, so equality means that at least one row is loaded and no row has
    // another maker.
    EXPECT_EQ(QSet<QString>(makers.begin(), makers.end()), QSet<QString>{u"u1"_s});
    EXPECT_EQ(frm.controls().cxCheckBox9->text(), u"按事件分组"_s);
    // A child widget is not visible while its window is hidden. Without show() the first check
    // below would fail and the second would pass for the wrong reason.
    frm.show();
    EXPECT_TRUE(frm.controls()._lbbtn_CAD->isVisible());
    EXPECT_FALSE(frm.controls()._lbbtn_Template->isVisible()) << "the pattern side has no sheet button";
    EXPECT_EQ(frm.controls().btn_Switch->text(), u"切换至板单"_s);
}

TEST_P(DetailFrmTest, SheetsAndBackRestorePageAndLinkAndOnlyTheFirstVisitAppliesToday)
{
    TDetailFrm &frm = open();
    // Leaves the opening link, so that returning to link 0 later is a real restore and not the
    // default of 4.
    frm.dxNavBar1LinkClick(0);
    // The same conditions as for today's files but without the dates, which is what 全部 is compared
    // with.
    const int all = demoFiles([](const FileGroup &g) {
        return QLatin1String(g.maker) == "u1"_L1 && g.state != FileState::Draw &&
               enabledFor(g.extension, u"u1"_s);
    });
    EXPECT_EQ(linkText(0), u"全部(%1)"_s.arg(all));
    EXPECT_EQ(linkText(4), u"今天"_s) << "the other links show their plain caption";
    EXPECT_EQ(frm.controls().cxCheckBox9->text(), u"按时间分组"_s);
    // The combo counts from 0 and loadPage from 1, so both name the second page. The combo has
    // entries by now because linkText above waited for the counts.
    frm.controls().cxComboBox4->setCurrentIndex(1);
    frm.loadPage(2);
    // The row keys in order identify the page, to be compared after the round trip.
    const QStringList secondPage = columnValues(frm.ADOQuery3(), u"MID"_s);

    frm.SwitchFunction(u"_lbbtn_Template"_s);
    EXPECT_EQ(frm.currentFunction(), 2);
    EXPECT_EQ(frm.lastLink(), 4) << "the first visit of the sheets applies 今天";
    EXPECT_EQ(frm.windowTitle(), u"KT - 板单信息"_s);

    // The second visit to this side must bring back its own link and page instead of applying 今天
    // again.
    frm.SwitchFunction(u"_lbbtn_CAD"_s);
    EXPECT_EQ(frm.lastLink(), 0);
    EXPECT_EQ(frm.controls().cxComboBox4->currentIndex(), 1);
    EXPECT_EQ(pageItems(frm), pageItemsOf(all, SysMgr().PageSizeFiles));
    EXPECT_EQ(linkText(0), u"全部(%1)"_s.arg(all));
    EXPECT_EQ(columnValues(frm.ADOQuery3(), u"MID"_s), secondPage) << "the page is kept";
}

TEST_P(DetailFrmTest, ALinkShowsPageOneAtOnceAndItsCountAndPagesWhenCounted)
{
    TDetailFrm &frm = open();
    // Handles the events already queued by opening, so the checks below concern the click alone.
    QCoreApplication::processEvents();
    const int all = demoFiles([](const FileGroup &g) {
        return QLatin1String(g.maker) == "u1"_L1 && g.state != FileState::Draw &&
               enabledFor(g.extension, u"u1"_s);
    });
    // No event loop runs between this click and processEvents further down, so the checks in
    // between see the state the click itself leaves.
    frm.dxNavBar1LinkClick(0);
    EXPECT_EQ(frm.ADOQuery3().recordCount(), SysMgr().PageSizeFiles) << "page 1 is read at once";
    EXPECT_EQ(frm.controls().cxComboBox4->count(), 0) << "the count and cuts run beside the window";
    // Reads the item directly, since linkText would wait for the count and hide the plain caption.
    EXPECT_EQ(frm.controls().dxNavBar1->item(0)->text(), u"全部"_s);
    // Moves away from the first row. If the arriving count reset the cursor, the key comparison at
    // the end would notice.
    ASSERT_TRUE(frm.ADOQuery3().moveTo(3));
    const QString current = frm.ADOQuery3().field(u"MID"_s).toText();

    QCoreApplication::processEvents();
    EXPECT_EQ(pageItems(frm), pageItemsOf(all, SysMgr().PageSizeFiles));
    EXPECT_EQ(linkText(0), u"全部(%1)"_s.arg(all));
    EXPECT_EQ(frm.ADOQuery3().field(u"MID"_s).toText(), current) << "the count leaves the current row";
}

TEST_P(DetailFrmTest, FileLinksByCase)
{
    TDetailFrm &frm = open();
    // One link with its caption before the count and the grouping text it should put on the check
    // box.
    struct DetailFrmCase
    {
        int link;
        QString caption;
        QString groupBox;
    };
    // Links limited to recent days offer grouping by event, the others grouping by time.
    const QList<DetailFrmCase> cases{
        {0, u"全部"_s, u"按时间分组"_s},     {1, u"已确认版本"_s, u"按时间分组"_s},
        {2, u"未完成"_s, u"按时间分组"_s},   {5, u"最近三天"_s, u"按事件分组"_s},
        {6, u"最近一周"_s, u"按事件分组"_s}, {10, u"异样文件"_s, u"按时间分组"_s}};
    QStringList counts;
    for (const DetailFrmCase &c : cases) {
        frm.dxNavBar1LinkClick(c.link);
        EXPECT_TRUE(linkText(c.link).startsWith(c.caption + u'(')) << linkText(c.link).toStdString();
        EXPECT_EQ(frm.controls().cxCheckBox9->text(), c.groupBox) << c.link;
        // Cuts off the caption and keeps the count: "全部(12)" leaves "(12)", so links with
        // different captions can be compared.
        counts << linkText(c.link).mid(c.caption.size());
    }
    // For the demo files of u1, links 0, 1 and 2 all select the same number of rows.
    EXPECT_EQ(counts.at(0), counts.at(1));
    EXPECT_EQ(counts.at(0), counts.at(2));
    frm.dxNavBar1LinkClick(11);
    // isHidden reads the widget's own flag. isVisible would be false here in any case, as the
    // window is not shown.
    EXPECT_FALSE(frm.controls().cb_ShowOwnData->isHidden());

    // Unticking ".plt" drops its rows and runs the link again.
    frm.dxNavBar1LinkClick(0);
    // Used in the failure message, to show the count from before the type was unticked.
    const QString before = linkText(0);
    // Matches on part of the text, as the entry may hold more than the extension.
    for (int row = 0; row < frm.controls().cxCheckListBox2->count(); ++row)
        if (frm.controls().cxCheckListBox2->item(row)->text().contains(u".plt"_s))
            frm.controls().cxCheckListBox2->item(row)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(frm.CheckedExtensions().contains(u".plt"_s));
    const int withoutPlt = demoFiles([](const FileGroup &g) {
        return QLatin1String(g.maker) == "u1"_L1 && g.state != FileState::Draw &&
               enabledFor(g.extension, u"u1"_s) && qstrcmp(g.extension, ".plt") != 0;
    });
    EXPECT_EQ(linkText(0), u"全部(%1)"_s.arg(withoutPlt)) << before.toStdString();
}

TEST_P(DetailFrmTest, GroupingByTimeAndByEvent)
{
    TDetailFrm &frm = open();
    // The window has just opened on link 4, a date link, so ticking the box must group by event.
    frm.controls().cxCheckBox9->click();
    BrowseListPane *files = frm.controls().cxGrid1;
    // Looks the column up at each call, so the same lambda serves before and after the link
    // changes. It may be used only while grouping is on, since groupColumn() is -1 otherwise.
    const auto groupColumn = [files] {
        return files->tableModel()->columnName(files->groupModel()->groupColumn());
    };
    EXPECT_EQ(groupColumn(), u"cGroup2"_s) << "date links group by event";
    EXPECT_TRUE(files->tableView()->isColumnHidden(files->tableModel()->columnOf(u"cGroup1"_s)));
    EXPECT_TRUE(files->tableView()->isColumnHidden(files->tableModel()->columnOf(u"cGroup2"_s)));
    // The box stays ticked across the link change; only the column grouped by is exchanged.
    frm.dxNavBar1LinkClick(0);
    EXPECT_EQ(groupColumn(), u"cGroup1"_s);
    // The page holds rows in key order, so which recent-change groups it shows varies; the
    // groups come in the order of their keys, the most recent first.
    QStringList recency = columnValues(frm.ADOQuery3(), u"cGroup1"_s);
    // Sorting gives the expected order because the values start with aa, bb, cc and dd: "aatoday"
    // comes before "bbthree", and "ddmore" is last.
    recency.removeDuplicates();
    std::sort(recency.begin(), recency.end());
    ASSERT_FALSE(recency.isEmpty());
    QStringList shown;
    for (int group = 0; group < files->groupModel()->groupCount(); ++group)
        shown << files->groupModel()->groupValue(group);
    EXPECT_EQ(shown, recency);
    for (const QString &value : recency)
        EXPECT_TRUE((QStringList{u"aatoday"_s, u"bbthree"_s, u"ccweek"_s, u"ddmore"_s}).contains(value))
            << value.toStdString();
    // The second click unticks the box, and -1 stands for no grouping.
    frm.controls().cxCheckBox9->click();
    EXPECT_EQ(files->groupModel()->groupColumn(), -1);
}

TEST_P(DetailFrmTest, SheetsOfAUserWithoutSeeAllRights)
{
    // The login comes before open() because the window picks its opening side from it; here it
    // must be the sheets, function 2.
    loginAs(u"u2"_s, 2);
    TDetailFrm &frm = open();
    EXPECT_EQ(frm.currentFunction(), 2);
    frm.dxNavBar1LinkClick(0);
    const QStringList makers = columnValues(frm.Qry_Template(), u"cMaker"_s);
    const QStringList masters = columnValues(frm.Qry_Template(), u"cTempleteMan"_s);
    ASSERT_FALSE(makers.isEmpty());
    // A sheet belongs to the user through either column. This loop covers the loaded page, and the
    // count in the caption below covers the rest.
    for (int row = 0; row < makers.size(); ++row)
        EXPECT_TRUE(makers.at(row) == u"u2"_s || masters.at(row) == u"u2"_s) << row;
    const int own = demoSheets([](const SheetGroup &g) {
        return QLatin1String(g.maker) == "u2"_L1 || QLatin1String(g.patternMaster) == "u2"_L1;
    });
    EXPECT_EQ(linkText(0), u"全部(%1)"_s.arg(own));

    // The flag is changed under an open window, so the filter must be run again explicitly.
    // Clicking link 0 once more would do nothing.
    setSystemFlag(u"b12"_s, true);
    frm.RefreshActiveFilter();
    EXPECT_EQ(linkText(0), u"全部(%1)"_s.arg(demoSheets([](const SheetGroup &) { return true; })))
        << "b12 shows every sheet";
}

TEST_P(DetailFrmTest, CategoryTreeSelectsClassThenOtherClass)
{
    loginAs(u"u2"_s, 2);
    // With b12 on, ownership does not narrow the list, so the class alone decides the expected
    // number.
    setSystemFlag(u"b12"_s, true);
    TDetailFrm &frm = open();
    QTreeWidget *tree = frm.controls().dxDBTreeView1;
    ASSERT_GT(tree->topLevelItemCount(), 1);
    const auto classCount = [](const QString &name) {
        return demoSheets([name](const SheetGroup &g) { return QString::fromUtf8(g.styleClass) == name; });
    };
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *item = tree->topLevelItem(top);
        // Making the item current is what runs the query, just as a click in the tree would.
        tree->setCurrentItem(item);
        // The data set holds one page at most: with 20 per page, a class of 7 sheets gives 7 rows
        // and one of 35 gives 20.
        EXPECT_EQ(frm.Qry_Template().recordCount(), qMin(classCount(item->text(0)), SysMgr().PageSizeSheets))
            << item->text(0).toStdString();
        const QStringList classes = columnValues(frm.Qry_Template(), u"cStyleType"_s);
        // All loaded rows share one class; an empty class yields an empty set, hence 0.
        EXPECT_EQ(QSet<QString>(classes.begin(), classes.end()).size(), frm.Qry_Template().isEmpty() ? 0 : 1);
    }
}

TEST_P(DetailFrmTest, TaskCountAndMessageButton)
{
    TDetailFrm &frm = open();
    QListWidgetItem *notice = frm.controls().dxNavBar1->item(9);
    // 3 comes before 0, so the second pass proves that the count, the bold font and the image are
    // taken back.
    for (int tasks : {3, 0}) {
        openTasks = tasks;
        // The window reads openTaskCount when this message arrives; changing openTasks alone would
        // alter nothing on screen.
        SendClientMessage(&frm, WM_TASK_COUNT_SHOWN);
        EXPECT_EQ(notice->text(), tasks ? u"制版通知(3)"_s : u"制版通知"_s);
        EXPECT_EQ(notice->font().bold(), tasks > 0);
        EXPECT_EQ(frm.controls()._lbbtn_CAD->property("LargeImage").toInt(), tasks ? 13 : 2);
    }
    const int unreadToday = demoMessages([](const MessageGroup &g) {
        return QLatin1String(g.receiver) == "u1"_L1 && QLatin1String(g.side) == "Plate"_L1 &&
               g.madeDay == 0 && !g.viewed;
    });
    // Without an unread message of today the image check below would have no cause to expect 18.
    ASSERT_GT(unreadToday, 0);
    SendClientMessage(&frm, WM_MESSAGES_CHANGED);
    EXPECT_EQ(frm.controls()._lbbtn_Blog->property("LargeImage").toInt(), 18);
    // Marks the user's messages as read in the database. The button keeps its image until the next
    // WM_MESSAGES_CHANGED.
    ASSERT_GE(connection().execute(u"UPDATE MessageCenter SET bViewed = 1 WHERE cReceiver = 'u1'"_s), 0);
    SendClientMessage(&frm, WM_MESSAGES_CHANGED);
    EXPECT_EQ(frm.controls()._lbbtn_Blog->property("LargeImage").toInt(), 0);
}

TEST_P(DetailFrmTest, PastMessagesAndTodaysList)
{
    TDetailFrm &frm = open();
    frm.SwitchFunction(u"_lbbtn_Blog"_s);
    // Today's list holds read and unread messages alike, so viewed is not part of the condition.
    EXPECT_EQ(frm.Qry_Msg().recordCount(), demoMessages([](const MessageGroup &g) {
                  return QLatin1String(g.receiver) == "u1"_L1 && QLatin1String(g.side) == "Plate"_L1 &&
                         g.madeDay == 0;
              }));
    const QStringList captions{u"过往消息"_s, u"过往消息 - 最近三天"_s, u"过往消息 - 最近一周"_s};
    for (int tag : {0, 1, 2}) {
        frm.showPastMessages(tag);
        // 100000 days reach far enough back to act as no limit for tag 0.
        const int days = tag == 0 ? 100000 : tag == 1 ? 3 : 7;
        // madeDay counts backwards from 0 for today. For tag 1, days is 3, so -1 to -3 match, -4
        // is too old and 0 belongs to today's list.
        EXPECT_EQ(frm.Qry_MsgHistory().recordCount(), demoMessages([days](const MessageGroup &g) {
                      return QLatin1String(g.receiver) == "u1"_L1 && QLatin1String(g.side) == "Plate"_L1 &&
                             g.madeDay < 0 && g.madeDay >= -days;
                  }))
            << tag;
        EXPECT_EQ(frm.controls().pastMessagesCaption->text(), captions.at(tag));
    }
}

// Covers a prefix, a full key and an empty key, and checks that the row change is signalled once
// and not for each row passed.
TEST_P(DetailFrmTest, LocateFileRowStopsAtTheFirstKeyInListOrderAndRunsTheHandlerOnce)
{
    TDetailFrm &frm = open();
    ClientDataSet &files = frm.ADOQuery3();
    ASSERT_GT(files.recordCount(), 5);
    const QStringList keys = columnValues(files, u"MID"_s);
    int moves = 0;
    QObject::connect(&files, &ClientDataSet::currentChanged, [&moves](int) { ++moves; });
    // Starts below the expected hit, so reaching row 0 shows that the search begins at the top.
    // This move raises the signal too, hence the counter is reset after it.
    files.moveTo(4);
    moves = 0;
    frm.LocateFileRow(files, keys.at(2).left(1));
    EXPECT_EQ(files.recNo(), 0) << "a prefix of every key stops on the first row";
    EXPECT_EQ(moves, 1);
    frm.LocateFileRow(files, keys.at(3));
    EXPECT_EQ(files.recNo(), 3);
    // An empty string is a prefix of every key, yet it must leave the cursor on row 3 and not jump
    // to the first row.
    frm.LocateFileRow(files, QString());
    EXPECT_EQ(files.recNo(), 3);
    // The view's current index can lie in any column, so the key is read from the MID column of
    // the same row.
    const QModelIndex shown = frm.controls().cxGrid1->tableView()->currentIndex();
    EXPECT_EQ(
        shown.siblingAtColumn(frm.controls().cxGrid1->tableModel()->columnOf(u"MID"_s)).data().toString(),
        keys.at(3))
        << "the view follows the cursor";
}

TEST_P(DetailFrmTest, AuditButtonFollowsTheRowAndMenusTheRights)
{
    // Pages are cut by the rows' random keys: one page of all of today's files holds both
    // a locked and an open row.
    struct PageSizeScope
    {
        // Must exist before open(), which loads the first page with this size. SysMgr() is shared
        // between tests, and the destructor puts the default back even when an ASSERT leaves
        // early.
        PageSizeScope() { SysMgr().PageSizeFiles = 500; }
        ~PageSizeScope() { SysMgr().PageSizeFiles = PagedFileQuery::DefaultPageSize; }
    } pageSize;
    TDetailFrm &frm = open();
    ClientDataSet &files = frm.ADOQuery3();
    ASSERT_GT(files.recordCount(), PagedFileQuery::DefaultPageSize);
    int locked = -1;
    // Hides the fixture's open() from here on, which is why the window is opened above.
    int open = -1;
    // The conditional picks the variable to assign, so each ends up with the last row of its kind,
    // or -1 if there is none.
    for (int row = 0; row < files.recordCount(); ++row)
        (files.value(row, files.fieldIndex(u"cAuditMan"_s)).toString().isEmpty() ? open : locked) = row;
    ASSERT_GE(locked, 0);
    ASSERT_GE(open, 0);
    files.moveTo(locked);
    EXPECT_EQ(frm.controls().btn_Audit->text(), SysMgr().Text(87));
    files.moveTo(open);
    EXPECT_EQ(frm.controls().btn_Audit->text(), SysMgr().Text(86));
    // "下发" has no work: it is disabled, so the command search shows it greyed.
    EXPECT_TRUE(frm.controls().btn_Audit->isEnabled());
    EXPECT_FALSE(frm.controls().btn_Issue->isEnabled());

    // Finds an action by object name. The names used below must exist in the menu, as the result
    // is used without a null check.
    const auto item = [](QMenu *menu, const QString &name) { return menu->findChild<QAction *>(name); };
    // Emitting the signal lets the menu adjust its actions to the rights without popping up and
    // blocking the test.
    emit frm.controls().dxBarSubItem1Menu->aboutToShow();
    // For an action, isVisible is its own setting and holds even though the menu is not on screen.
    EXPECT_TRUE(item(frm.controls().dxBarSubItem1Menu, u"dxBarBtn_SeColVis"_s)->isVisible());
    EXPECT_TRUE(item(frm.controls().dxBarSubItem1Menu, u"dxBarBtn_SetStyle"_s)->isVisible()) << "u1 has 0x8";
    EXPECT_FALSE(item(frm.controls().dxBarSubItem1Menu, u"dxBarBtn_SetMat"_s)->isVisible());
    emit frm.controls().BarPop_State->aboutToShow();
    EXPECT_TRUE(item(frm.controls().BarPop_State, u"dxBarLargeButton1"_s)->isEnabled()) << "u1 has 0x1000";
    emit frm.controls().Pop_Type->aboutToShow();
    EXPECT_FALSE(item(frm.controls().Pop_Type, u"N59"_s)->isEnabled());
}

TEST_P(DetailFrmTest, TheAdministratorFlagGrantsTheCategoryEditorNotTheName)
{
    // u3 has the flag but an ordinary name, while Admin has the name and IsGovernor 0, so each
    // case isolates one of the two.
    for (const auto &[user, governor] : {std::pair{u"u3"_s, true}, std::pair{u"Admin"_s, false}}) {
        insertRow(u"SysUserDef"_s,
                  {{u"cUserCode"_s, u"Admin"_s}, {u"cUserName"_s, u"Admin"_s}, {u"IsGovernor"_s, 0}});
        ASSERT_GE(connection().execute(u"UPDATE SysUserDef SET IsGovernor = 1 WHERE cUserCode = 'u3'"_s), 0);
        loginAs(user, 1);
        // The rights are those of the login just made; the window of the previous pass is
        // replaced.
        TDetailFrm &frm = open();
        emit frm.controls().Pop_Type->aboutToShow();
        EXPECT_EQ(frm.controls().Pop_Type->findChild<QAction *>(u"N59"_s)->isEnabled(), governor)
            << user.toStdString();
    }
}

TEST_P(DetailFrmTest, SettingsColumnChooserAndPageSize)
{
    TDetailFrm &frm = open();
    EXPECT_EQ(frm.settings().sheetCardMask, 5095) << "defaults when missing";
    // The chooser and ChangePageSize act on the current side, and the checks below are about the
    // sheets' mask and page size.
    frm.SwitchFunction(u"_lbbtn_Template"_s);
    frm.ShowColumnChooser();
    QListWidget *rows = frm.controls().cxCheckListBox3;
    QStringList checked;
    for (int row = 0; row < rows->count(); ++row)
        if (rows->item(row)->checkState() == Qt::Checked)
            checked << rows->item(row)->text();
    // Eight captions for a mask of nine bits, since bit 9 of 5095 has no row.
    EXPECT_EQ(checked, (QStringList{u"样板号"_s, u"款号"_s, u"分类"_s, u"纸样师"_s, u"客户款号"_s,
                                    u"制单人"_s, u"制单日期"_s, u"样板类型"_s}));
    for (int row = 0; row < rows->count(); ++row)
        if (rows->item(row)->text() == u"审核人"_s)
            rows->item(row)->setCheckState(Qt::Checked);
    frm.controls().cxButton8->click();
    // 5095 has bit 9, which no row carries; the chooser's mask holds the checked rows only.
    EXPECT_EQ(frm.settings().sheetCardMask, (5095 & ~512) | 1024);

    frm.ChangePageSize(u"35"_s);
    EXPECT_EQ(frm.controls().cxLabel14->text(), u"35"_s);
    EXPECT_EQ(frm.Qry_Template().recordCount() <= 35, true);
    frm.ChangePageSize(u"x"_s);
    EXPECT_EQ(frm.controls().cxLabel14->text(), u"35"_s) << "not a number changes nothing";
    // Closing from the messages shows that the sheets' settings are saved even when another side
    // is current.
    frm.SwitchFunction(u"_lbbtn_Blog"_s);
    // Closing writes the settings file and reports tag 0, so the file is read after it. The
    // default of 0 in the reads makes a missing entry fail.
    frm.close();
    EXPECT_EQ(browserTag, 0);
    const IniFile ini(ClientSettingsFile::path(programFolder()));
    EXPECT_EQ(ini.readInt(u"AutoInfo"_s, u"PicNumPerPage"_s, 0), 35);
    EXPECT_EQ(ini.readInt(u"AutoInfo"_s, u"TmplateColVis"_s, 0), (5095 & ~512) | 1024);
    // The page size is shared with later tests. The test has no ASSERT, so this line is reached
    // even after failed expectations; an early return added above would skip it.
    SysMgr().PageSizeSheets = 20;
}

TEST_P(DetailFrmTest, WindowShownAt1280x800WithBarPagesAndHeaders)
{
    TDetailFrm &frm = open();
    frm.resize(1280, 800);
    frm.show();
    // The visibility checks and the pictures need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    // The lock button names what it does to the current row: on an open row, "文件锁定".
    ClientDataSet &files = frm.ADOQuery3();
    // Puts the cursor on the first unlocked row, as the demo page may start with a locked one and
    // the lock button would then have another caption.
    for (int row = 0; row < files.recordCount(); ++row) {
        if (files.value(row, files.fieldIndex(u"cAuditMan"_s)).toString().isEmpty()) {
            files.moveTo(row);
            break;
        }
    }
    const QStringList captions{u"消息中心"_s, u"版型开发"_s, u"新增"_s,
                               u"刷新"_s,     u"文件锁定"_s, u"当前功能设置"_s};
    for (const QString &caption : captions) {
        bool found = false;
        // The button must match by text and be visible; a hidden one with the same text does not
        // count.
        for (QToolButton *button : frm.controls().bar->findChildren<QToolButton *>())
            found = found || (button->text() == caption && button->isVisible());
        EXPECT_TRUE(found) << caption.toStdString();
    }
    QHeaderView *header = frm.controls().cxGrid1->tableView()->header();
    QStringList headers;
    for (int section = 0; section < header->count(); ++section)
        headers << header->model()->headerData(section, Qt::Horizontal).toString();
    EXPECT_TRUE(headers.contains(u"文件名称"_s)) << headers.join(u',').toStdString();
    EXPECT_TRUE(frm.controls().cxComboBox4->isVisible());
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    // The backend name is part of each file name, so runs on different backends do not overwrite
    // one another's pictures.
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(frm.grab().save(folder + u"/browser-files-"_s + backend + u".png"_s));
    frm.controls().cxGrid1->setCardView(true);
    EXPECT_TRUE(frm.grab().save(folder + u"/browser-file-cards-"_s + backend + u".png"_s));
    frm.SwitchFunction(u"_lbbtn_Blog"_s);
    EXPECT_TRUE(frm.grab().save(folder + u"/browser-messages-"_s + backend + u".png"_s));

    loginAs(u"u2"_s, 2);
    // From here on frm, files and header refer to a destroyed window and must not be used; the
    // folder and backend strings stay valid.
    TDetailFrm &sheets = open();
    sheets.resize(1280, 800);
    sheets.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheets));
    sheets.dxNavBar1LinkClick(0);
    EXPECT_GT(sheets.Qry_Template().recordCount(), 0);
    EXPECT_TRUE(sheets.grab().save(folder + u"/browser-sheets-"_s + backend + u".png"_s));
    sheets.Popup_PicViewStylePopup();
    EXPECT_TRUE(sheets.controls().cxGrid3->isCardView()) << "the chooser shows the cards";
    EXPECT_TRUE(sheets.grab().save(folder + u"/browser-sheet-cards-"_s + backend + u".png"_s));
}

TEST_P(DetailFrmTest, DoubleClickOpensTheFileAndAMissingProgramIsTold)
{
    // Takes the place of the desktop's opener and must exist before a row is opened, so that the
    // start can be read back with its arguments.
    StandInDesktopOpener desktop(programFolder());
    TDetailFrm &frm = open();
    frm.dxNavBar1LinkClick(0);
    ClientDataSet &files = frm.ADOQuery3();
    // Ticks the types whose text contains ext and unticks the rest. The list is queried again, so
    // the current row has to be located afresh afterwards.
    const auto onlyType = [&frm](const QString &ext) {
        QListWidget *types = frm.controls().cxCheckListBox2;
        for (int row = 0; row < types->count(); ++row)
            types->item(row)->setCheckState(types->item(row)->text().contains(ext) ? Qt::Checked
                                                                                   : Qt::Unchecked);
    };
    onlyType(u".prj"_s);
    ASSERT_FALSE(files.isEmpty());
    // One's own file with no value in cAuditMan, that is, not locked: the case that is opened for
    // editing.
    ASSERT_TRUE(files.locate({u"cMaker"_s, u"cAuditMan"_s}, {u"u1"_s, QVariant()}));
    // Gives the row content that can be written to disk when it is opened.
    connection().execute(u"UPDATE TBX_File SET iFile = ? WHERE MID = ?"_s,
                         QVariantList{QByteArray("pattern"), files.field(u"MID"_s).toText()});
    frm.OpenCurrentRow();
    const QString written =
        QDir(programFolder()).filePath(u"TempFolder/EditingFiles/"_s) + files.field(u"cFileName"_s).toText();
    // The program starts apart from this thread, so the test waits and then compares its one
    // argument with the path of the written file.
    EXPECT_EQ(WaitForStart(desktop.opener()).arguments, QStringList{written})
        << "a pattern file of one's own is written for editing and opened";
    bool told = false;
    // Registered before the row is opened, because the hint appears during OpenCurrentRow and has
    // to be closed from within.
    AnswerNextDialog(
        [&told](QWidget *hint) {
            told = true;
            hint->close();
        },
        "THintFrm");
    onlyType(u".plt"_s);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.field(u"cFileExt"_s).toText(), u".plt"_s);
    ASSERT_TRUE(files.locate({u"cMaker"_s}, {u"u1"_s}));
    frm.OpenCurrentRow();
    EXPECT_TRUE(told) << "no program is set for .plt";
}

TEST_P(DetailFrmTest, TheToolSwitchTogglesTheSideAndTheSheetTableLeadsWithItsDrawingStates)
{
    TDetailFrm &frm = open();
    ASSERT_EQ(frm.currentFunction(), 1);
    // The button changes both LoginMode and the side shown; the second click at the end must undo
    // both.
    frm.controls().btn_Switch->click();
    EXPECT_EQ(data().LoginMode, 2);
    EXPECT_EQ(frm.currentFunction(), 2);
    EXPECT_EQ(frm.controls().btn_Switch->text(), u"切换至CAD"_s);
    frm.dxNavBar1LinkClick(0);
    ASSERT_FALSE(frm.Qry_Template().isEmpty());
    BrowseListPane *sheets = frm.controls().cxGrid3;
    QHeaderView *header = sheets->tableView()->header();
    QStringList leading;
    // Place is the position on screen. logicalIndex turns it into the model's column, which
    // differs once columns have been moved.
    for (int place = 0; place < 4; ++place)
        leading << sheets->tableModel()->columnName(header->logicalIndex(place)).toLower();
    EXPECT_EQ(leading, (QStringList{u"ctempleteno"_s, u"ccompstyleno"_s, u"specstate"_s, u"workupstate"_s}))
        << "a.* gives lower-case names on PostgreSQL";
    EXPECT_EQ(sheets->tableModel()->headerData(header->logicalIndex(2), Qt::Horizontal).toString(),
              u"规格图状态"_s);
    // A column name that is not found gives a negative number, which must not reach index() below.
    const int exception = sheets->tableModel()->columnOf(u"TemplateException_"_s);
    ASSERT_GE(exception, 0);
    EXPECT_EQ(sheets->tableModel()->index(0, exception).data().toString(), u"车板异样记录"_s);
    frm.controls().btn_Switch->click();
    EXPECT_EQ(data().LoginMode, 1);
    EXPECT_EQ(frm.currentFunction(), 1);
}

TEST_P(DetailFrmTest, KeysAndTheMainWindowsTag)
{
    TDetailFrm &frm = open();
    frm.show();
    // Keyboard focus can be checked reliably only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    QTest::keyClick(&frm, Qt::Key_F3);
    EXPECT_TRUE(frm.controls().BarFind->hasFocus());
    frm.showMinimized();
    EXPECT_EQ(browserTag, 0) << "minimised: the next press of 电子文件 shows it";
    frm.showNormal();
    EXPECT_EQ(browserTag, 1);
    // Escape takes the window off the screen and reports tag 0, just as minimising does.
    QTest::keyClick(&frm, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(browserTag, 0);
}

TEST_P(DetailFrmTest, RefreshMessageRunsTheSelectedLinkAgain)
{
    TDetailFrm &frm = open();
    const QString before = linkText(4);
    // A row that the 今天 link must include: own maker, a .prj file and the server's time, so the
    // database's clock decides that it is today.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{00000000-0000-0000-0000-000000000001}"_s},
                              {u"cFileName"_s, u"新文件.prj"_s},
                              {u"cFileExt"_s, u".prj"_s},
                              {u"cType"_s, u"Pattern"_s},
                              {u"cMaker"_s, u"u1"_s},
                              {u"tMakeDate"_s, connection().serverTime()}});
    frm.dxNavBar1LinkClick(4);
    EXPECT_EQ(linkText(4), before) << "the same link again runs nothing";
    SendClientMessage(&frm, WM_BROWSER_REFRESH);
    // demoFiles counts the demo groups and knows nothing of the inserted row, hence the 1 added by
    // hand.
    EXPECT_EQ(linkText(4), u"今天(%1)"_s.arg(demoFiles(&u1TodayFile) + 1));
}

TEST_P(DetailFrmTest, ExportRunStopsAfterTheTexts)
{
    QTemporaryDir languages;
    data().LanguageFolder = languages.path();
    // Set around open() alone: the constructor reads it, and clearing it straight afterwards keeps
    // it from affecting anything later.
    data().bWriteLanguage = true;
    TDetailFrm &frm = open();
    data().bWriteLanguage = false;
    EXPECT_TRUE(frm.createdForExportOnly());
    EXPECT_FALSE(frm.ADOQuery3().isActive()) << "no list is opened";
    EXPECT_EQ(frm.Ary_Txt.size(), TDetailFrm::TextCount);
    EXPECT_EQ(frm.Ary_Txt.value(214), u"每页显示记录数目"_s);
    EXPECT_FALSE(QDir(languages.path()).entryList(QDir::Files).isEmpty()) << "the form's texts are written";
}

TEST_P(DetailFrmTest, DropTargetsTakeLocalFilesOnly)
{
    QStringList dropped;
    QString target;
    DetailFrmContext context;
    context.filesDropped = [&](const QString &on, const QStringList &paths) {
        target = on;
        dropped = paths;
    };
    // Built here and not through open(), which sets no filesDropped callback.
    window = std::make_unique<TDetailFrm>(data(), std::move(context));
    // An item view receives drag and drop events on its viewport, so they are sent there.
    QWidget *viewport = window->controls().cxGrid3->tableView()->viewport();
    // Plays a drag with a drop and tells whether it was taken. A refusal on entering ends it, as
    // no drop would follow.
    const auto drop = [viewport](const QList<QUrl> &urls) {
        QMimeData mime;
        mime.setUrls(urls);
        // A drop reaches the widget that accepted the drag's entering.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
        return event.isAccepted();
    };
    // A web address is not a local file: the drop is refused and the callback is not run.
    EXPECT_FALSE(drop({QUrl(u"https://example.com/a.prj"_s)}));
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_TRUE(drop({QUrl::fromLocalFile(u"/tmp/a.prj"_s), QUrl::fromLocalFile(u"/tmp/b.pla"_s)}));
    // The callback receives the object name of the grid dropped on, and both paths together in
    // their order.
    EXPECT_EQ(target, u"cxGrid3"_s);
    EXPECT_EQ(dropped, (QStringList{u"/tmp/a.prj"_s, u"/tmp/b.pla"_s}));
}

// TEST_P bodies run only through an instantiation of their suite, which gives each test its
// backend.
QELVO_BACKEND_TESTS(DetailFrmTest);

} // namespace
