/*
 * Drives the browser window over the demo rows and compares what it lists with numbers worked out
 * from the demo groups themselves. The handlers are mostly called directly, with the values a
 * click or key would pass. Page counts arrive later than the rows, so whatever reads the page
 * chooser, a result message or a caption with a count first goes through WaitForPageCounts.
 * Message boxes and toasts pile up between steps and are cleared before the step they are checked
 * for. The page size is global and is restored after a test that changes it.
 */
#include "BrowseSearch.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DateTreeChecks.h"
#include "DetailFrmControls.h"
#include "DetailFrmTexts.h"
#include "NeighbourWindows.h"
#include "PageCountWait.h"
#include "TDetailFrm.h"
#include "TMsnForm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace qelvo::db::DemoBrowserRows;

namespace {

// The data browser's search, locate, paging, date and lock filters over the demo rows.
class DetailFrmSearchTest : public BrowserDemoTest
{
protected:
    void TearDown() override
    {
        // The window goes first, while the data it was opened on still exists and before the page
        // size changes under it.
        window.reset();
        if (pageSizeBefore)
            SysMgr().PageSizeFiles = *pageSizeBefore;
        BrowserDemoTest::TearDown();
    }
    TDetailFrm &open()
    {
        // make_unique builds the new window before the assignment destroys the old one, so a test
        // that opens a second window calls window.reset() first if the two must not overlap.
        window = std::make_unique<TDetailFrm>(data(), DetailFrmContext{});
        return *window;
    }
    // The window shown with the user's files cut into ten pages: the page size, put back
    // after the test; 0 when the demo rows fill fewer.
    int openOnTenPages()
    {
        open().show();
        window->dxNavBar1LinkClick(0);
        const int rows = u1Files();
        // Rounds up, so that ten pages are enough: 95 rows give (95 + 9) / 10 = 10 a page.
        const int pageSize = (rows + 9) / 10;
        // Rounding up can also leave fewer than ten pages: 12 rows give a size of 2 and just six
        // pages, and 12 <= 18 returns 0. With 95 rows, 95 > 90 means that a tenth page exists.
        if (rows <= 9 * pageSize)
            return 0;
        // Saved before ChangePageSize, because TearDown puts back exactly this value.
        pageSizeBefore = SysMgr().PageSizeFiles;
        window->ChangePageSize(QString::number(pageSize));
        return pageSize;
    }
    // The window as shown, in the build's screenshot folder.
    void saveScreenshot(const QString &name)
    {
        const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
        QDir().mkpath(folder);
        // The backend is part of the file name, so runs on different backends do not overwrite
        // each other's pictures.
        const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
        window->resize(1280, 800);
        EXPECT_TRUE(window->grab().save(folder + u"/browser-"_s + name + u'-' + backend + u".png"_s));
    }
    static QString formText(int n) { return DetailFrmTexts::builtIn().value(n); }
    static QStringList toastTexts()
    {
        QStringList texts;
        for (QWidget *toast : ToastRegistry::instance().toasts())
            texts << qobject_cast<TMsnForm *>(toast)->message();
        return texts;
    }
    // The warnings shown since the last call, and forgotten.
    QStringList warnings()
    {
        QStringList texts;
        for (const auto &[kind, text] : boxes.boxes)
            texts << text.trimmed();
        boxes.boxes.clear();
        return texts;
    }
    // Covers only the rows loaded now, which is one page; allPages gathers the whole list.
    static QStringList values(const ClientDataSet &set, const QString &field)
    {
        QStringList list;
        for (int row = 0; row < set.recordCount(); ++row)
            list << set.value(row, set.fieldIndex(field)).toString();
        return list;
    }
    // Every row of the list, page by page through the page chooser.
    QStringList allPages(ClientDataSet &set, const QString &field)
    {
        // The chooser gets its entries from the page count, so without this wait the loop could
        // run over too few pages. It leaves the last page loaded, and a test that needs another
        // one has to go there itself.
        EXPECT_TRUE(WaitForPageCounts(*window));
        QStringList list;
        for (int page = 1; page <= window->controls().cxComboBox4->count(); ++page) {
            window->loadPage(page);
            list += values(set, field);
        }
        return list;
    }
    void search(const QString &text, bool shift = false, bool ctrl = false)
    {
        window->controls().BarFind->setText(text);
        window->BarFindKeyDown(shift, ctrl);
        // The count, its message and the result bar follow when the count comes back.
        EXPECT_TRUE(WaitForPageCounts(*window));
    }
    int u1Files(const std::function<bool(const FileGroup &)> &more = {}) const
    {
        // The expected size of the user's list: files made by u1, not in state Draw, and with an
        // extension enabled for u1. An empty more is tested first, since calling an empty
        // std::function throws.
        return demoFiles([&more](const FileGroup &g) {
            return QLatin1String(g.maker) == "u1"_L1 && g.state != FileState::Draw &&
                   enabledFor(g.extension, u"u1"_s) && (!more || more(g));
        });
    }
    static void moveMouse(QTreeWidget *tree, const QPoint &at)
    {
        // The click handler is given only the tree and no position, so the place of the click has
        // to be set up by a mouse move before it. sendEvent delivers the move at once, before the
        // caller goes on.
        QMouseEvent move(QEvent::MouseMove, at, tree->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
    }
    // A click on the check box of the node, as the mouse gives it.
    void clickBox(QTreeWidget *tree, QTreeWidgetItem *node)
    {
        // The node has to be in view first, because visualItemRect gives viewport coordinates and
        // an item out of sight has no usable place there.
        tree->scrollToItem(node);
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.rect = tree->visualItemRect(node);
        // The style lays out a check box only for an item that has one, so the feature is set by
        // hand. Asking the style also keeps the click on the box whatever its size and indent.
        option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QPoint box =
            tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
        moveMouse(tree, box);
        tree->setCurrentItem(node);
        window->TreeView_DesignClick(tree);
    }

    std::unique_ptr<TDetailFrm> window;
    // Empty unless openOnTenPages changed the size, so that TearDown leaves the global alone after
    // other tests.
    std::optional<int> pageSizeBefore;
};

TEST_P(DetailFrmSearchTest, QuickSearchShowsTheResultBarOrTellsThatNothingMatches)
{
    TDetailFrm &frm = open();
    frm.show();
    DetailFrmControls &c = frm.controls();
    // Toasts from opening the window would mix with the one that reports the number of hits.
    ToastRegistry::instance().closeAll();
    search(u"样衣00"_s);
    const int found = frm.ADOQuery3().recordCount();
    ASSERT_GT(found, 0);
    EXPECT_TRUE(c.cxGroupBox3->isVisible());
    EXPECT_EQ(c.cxLabel5->text(), u"[查询条件]：样衣00 ; [查询方式]：匹配前后"_s);
    EXPECT_TRUE(toastTexts().contains(u"符合查询条件的记录：9条"_s)) << toastTexts().join(u'|').toStdString();
    EXPECT_TRUE(c.BarFind->text().isEmpty()) << "the box is empty again";
    EXPECT_EQ(c.BarFind->placeholderText(), SysMgr().Text(73)) << "the prompt comes back as its hint";
    c.BarFind->setFocus();
    // Real key strokes show that the prompt is a placeholder and not text in the box: otherwise
    // 306 would be added to it.
    QTest::keyClicks(c.BarFind, u"306"_s);
    EXPECT_EQ(c.BarFind->text(), u"306"_s) << "the typed text alone is searched";
    EXPECT_EQ(frm.lastLink(), 0) << "the search selects the first link";
    EXPECT_TRUE(c.dxNavBar1->item(0)->text().startsWith(u"全部("_s));
    saveScreenshot(u"search"_s);

    const struct
    {
        QString text;
        bool shift, ctrl;
        int rows;
    } cases[] = {
        {u"样衣001.prj"_s, true, false, 1}, {u"样衣001"_s, true, true, 0}, {u"样衣01"_s, false, true, 10},
        {u"%"_s, false, false, 0},          {u"_"_s, false, false, 0},
    };
    for (const auto &each : cases) {
        ToastRegistry::instance().closeAll();
        // The bar is shown by hand, so that a search without hits has to hide it and cannot pass
        // merely because it was hidden already.
        c.cxGroupBox3->show();
        search(each.text, each.shift, each.ctrl);
        if (each.rows > 0) {
            EXPECT_EQ(frm.ADOQuery3().recordCount(), each.rows) << each.text.toStdString();
            EXPECT_TRUE(c.cxGroupBox3->isVisible()) << each.text.toStdString();
        } else {
            EXPECT_EQ(warnings(), QStringList{formText(140)}) << each.text.toStdString();
            EXPECT_FALSE(c.cxGroupBox3->isVisible()) << each.text.toStdString();
        }
    }
    // Forgets whatever is left from the loop, so the check below speaks for the blank search
    // alone.
    warnings();
    search(u"  "_s);
    EXPECT_TRUE(warnings().isEmpty()) << "an empty text does nothing";
    // After a search without a hit, "全部" lists every row again.
    frm.dxNavBar1LinkClick(0);
    ASSERT_TRUE(WaitForPageCounts(frm));
    EXPECT_GT(frm.ADOQuery3().recordCount(), 0);
}

TEST_P(DetailFrmSearchTest, ARefreshKeepsTheSearchAndTheChosenRowALinkEndsIt)
{
    TDetailFrm &frm = open();
    frm.show();
    DetailFrmControls &c = frm.controls();
    search(u"样衣01"_s, false, true);
    const QStringList found = values(frm.ADOQuery3(), u"cFileName"_s);
    ASSERT_EQ(found.size(), 10);
    // Any row but the first will do: a refresh that lost the place and fell back to the first row
    // would go unnoticed there. Rows count from 0, so this is the fourth.
    frm.ADOQuery3().moveTo(3);
    const QString chosen = frm.ADOQuery3().field(u"MID"_s).toText();
    // The refresh after a row command reads the search's rows again and stays on the row.
    frm.btn_RefreshClick();
    EXPECT_EQ(values(frm.ADOQuery3(), u"cFileName"_s), found);
    EXPECT_EQ(frm.ADOQuery3().field(u"MID"_s).toText(), chosen);
    EXPECT_TRUE(c.cxGroupBox3->isVisible());
    // A link shows its rows; the search's bar goes, and a refresh keeps the link's rows.
    frm.dxNavBar1LinkClick(0);
    EXPECT_FALSE(c.cxGroupBox3->isVisible());
    // Counts the rows of the loaded page, so the comparison after the refresh is page against
    // page. The check that the names differ from the search's makes sure that the link really
    // replaced the list.
    const int linked = frm.ADOQuery3().recordCount();
    EXPECT_NE(values(frm.ADOQuery3(), u"cFileName"_s), found);
    frm.btn_RefreshClick();
    EXPECT_EQ(frm.ADOQuery3().recordCount(), linked);
}

TEST_P(DetailFrmSearchTest, LocateMovesToPageSevenOfTenAndRefreshComesBack)
{
    const int pageSize = openOnTenPages();
    ASSERT_GT(pageSize, 0) << "the demo rows fill ten pages";
    TDetailFrm &frm = *window;
    DetailFrmControls &c = frm.controls();
    ASSERT_TRUE(WaitForPageCounts(frm));
    ASSERT_EQ(c.cxComboBox4->count(), 10);
    const QStringList names = allPages(frm.ADOQuery3(), u"cFileName"_s);
    // With 10 rows a page this is index 61: page 7 holds 60 to 69, so the wanted file is its
    // second row. Taking the second row shows that the locate goes to the row and not just to its
    // page.
    const QString wanted = names.at(6 * pageSize + 1);
    // allPages ended on the last page. Starting from page 1 makes sure that the page reached below
    // is the locate's own work.
    frm.loadPage(1);
    c.cxComboBox4->setCurrentIndex(0);

    warnings();
    c.btn_Locate->setText(wanted);
    // 0 starts a locate with the text in the box; 1 and 2 step among its matches.
    frm.btn_LocatePropertiesButtonClick(0);
    EXPECT_EQ(c.cxComboBox4->currentText(), u"7/10"_s);
    EXPECT_EQ(frm.ADOQuery3().field(u"cFileName"_s).toText(), wanted);
    EXPECT_EQ(frm.ADOQuery3().recordCount(), pageSize) << "the list is not left filtered";
    EXPECT_TRUE(c.locateButtons.at(1)->isVisible());
    saveScreenshot(u"locate"_s);
    const QString key = frm.ADOQuery3().field(u"MID"_s).toText();
    for (int step : {1, 2}) {
        frm.btn_LocatePropertiesButtonClick(step);
        EXPECT_EQ(c.cxComboBox4->currentText(), u"7/10"_s) << "one match: a step at either end does nothing";
        EXPECT_EQ(frm.ADOQuery3().field(u"MID"_s).toText(), key);
    }
    // The steps at either end are silent as well: neither of them brought up a box.
    EXPECT_TRUE(warnings().isEmpty());

    frm.btn_RefreshClick();
    ASSERT_TRUE(WaitForPageCounts(frm));
    EXPECT_EQ(c.cxComboBox4->currentText(), u"7/10"_s);
    EXPECT_EQ(frm.ADOQuery3().field(u"MID"_s).toText(), key) << "refresh returns to the row";

    c.btn_Locate->clear();
    // An empty box asks for input with text 92, which is a different message from the one for a
    // name that is not found.
    frm.btn_LocatePropertiesButtonClick(0);
    EXPECT_EQ(warnings(), QStringList{u"请"_s + SysMgr().Text(92)});
    // A locate that fails leaves the page where it was, and % and _ are again plain characters: as
    // a wildcard, 样衣_ would have matched.
    for (const QString &text : {u"不存在的文件"_s, u"%"_s, u"样衣_"_s}) {
        c.btn_Locate->setText(text);
        frm.btn_LocatePropertiesButtonClick(0);
        EXPECT_EQ(warnings(), QStringList{SysMgr().Text(BrowseSearch::NotFoundText)}) << text.toStdString();
        EXPECT_EQ(c.cxComboBox4->currentText(), u"7/10"_s) << text.toStdString();
    }
}

// A locate asked for while the list is still being counted, before its page cuts are in,
// reaches the row's page once they are: after a new page size and after a refresh. Its
// matches, read at once, are read again when the list changes before the count lands: an
// open file is not among the locked ones.
TEST_P(DetailFrmSearchTest, ALocateAskedBeforeTheCountLandsReachesTheRowsPage)
{
    const int pageSize = openOnTenPages();
    ASSERT_GT(pageSize, 0) << "the demo rows fill ten pages";
    TDetailFrm &frm = *window;
    DetailFrmControls &c = frm.controls();
    // Both lists are read in the same order, so one index means the same file in each. Later rows
    // are addressed by their index in this full list.
    const QStringList names = allPages(frm.ADOQuery3(), u"cFileName"_s);
    const QStringList auditors = allPages(frm.ADOQuery3(), u"cAuditMan"_s);
    ASSERT_EQ(names.size(), u1Files());
    // A null QString equals an empty one, so this finds the last file without an auditor, which is
    // the one that the locked choice must drop.
    const int open = static_cast<int>(auditors.lastIndexOf(QString()));
    ASSERT_GE(open, 0) << "an open file";
    const struct
    {
        const char *name;
        std::function<void()> recount;
        int row;
        std::function<void()> then;
        QString page; // none: not found
    } cases[] = {
        {"a new page size",
         [&] { frm.ChangePageSize(QString::number(2 * pageSize)); },
         6 * pageSize + 1,
         {},
         u"4/5"_s},
        {"a refresh", [&] { frm.btn_RefreshClick(); }, 9 * pageSize, {}, u"5/5"_s},
        {"the locked files chosen after it", [&] { frm.btn_RefreshClick(); }, open,
         [&] { frm.cxRadioGroup1Click(1); }, QString()},
    };
    warnings();
    for (const auto &locate : cases) {
        locate.recount();
        // If the count had already landed, the locate would be an ordinary one and the case would
        // prove nothing.
        ASSERT_TRUE(frm.pageCountWaiting()) << locate.name;
        c.btn_Locate->setText(names.at(locate.row));
        frm.btn_LocatePropertiesButtonClick(0);
        // Changes the list between the locate and the count, the only moment at which matches
        // already read can go stale.
        if (locate.then)
            locate.then();
        ASSERT_TRUE(WaitForPageCounts(frm)) << locate.name;
        if (locate.page.isEmpty()) {
            EXPECT_EQ(warnings(), QStringList{SysMgr().Text(BrowseSearch::NotFoundText)}) << locate.name;
            EXPECT_NE(frm.ADOQuery3().field(u"cFileName"_s).toText(), names.at(locate.row)) << locate.name;
        } else {
            EXPECT_EQ(c.cxComboBox4->currentText(), locate.page) << locate.name;
            EXPECT_EQ(frm.ADOQuery3().field(u"cFileName"_s).toText(), names.at(locate.row)) << locate.name;
            EXPECT_TRUE(warnings().isEmpty()) << locate.name;
        }
    }
}

TEST_P(DetailFrmSearchTest, PageButtonsStopAtTheEndsAndReloadThePage)
{
    TDetailFrm &frm = open();
    DetailFrmControls &c = frm.controls();
    frm.dxNavBar1LinkClick(0);
    ASSERT_TRUE(WaitForPageCounts(frm));
    const int pages = c.cxComboBox4->count();
    // The second step forward has to reach index 2, so at least three pages are needed.
    ASSERT_GT(pages, 2);
    const struct
    {
        int tag;
        int page; // 0-based after the click
    } clicks[] = {{1, 0}, {2, 1}, {2, 2}, {3, pages - 1}, {2, pages - 1}, {1, pages - 2}, {0, 0}, {0, 0}};
    for (const auto &click : clicks) {
        frm.Img_FirstClick(click.tag);
        EXPECT_EQ(c.cxComboBox4->currentIndex(), click.page) << click.tag;
        EXPECT_GT(frm.ADOQuery3().recordCount(), 0);
    }
}

TEST_P(DetailFrmSearchTest, LocateMessageSearchesFileNamesOrSheetNumbers)
{
    TDetailFrm &frm = open();
    // The request names no window; the open browser has to pick it up by itself.
    Neighbours().locateFile(u"样衣012.prj"_s, QString());
    EXPECT_EQ(values(frm.ADOQuery3(), u"cFileName"_s), QStringList{u"样衣012.prj"_s});

    loginAs(u"u2"_s, 2);
    // The new user counts only for a window opened after the login, and the old one is closed
    // before that. For u2 the browser opens on function 2, so the search runs over sheets.
    window.reset();
    TDetailFrm &sheets = open();
    ASSERT_EQ(sheets.currentFunction(), 2);
    const QString number = sheets.Qry_Template().field(u"cTempleteNo"_s).toText();
    ASSERT_FALSE(number.isEmpty());
    // The number is stored in the window first, because the message sent next carries no text of
    // its own.
    sheets.setLocateRequest(number, QString());
    SendClientMessage(&sheets, WM_LOCATE_FILE);
    // Lets the window handle the message before the wait; otherwise the count that the wait is
    // meant for might not have begun.
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitForPageCounts(sheets));
    const QStringList found = values(sheets.Qry_Template(), u"cTempleteNo"_s);
    ASSERT_FALSE(found.isEmpty());
    for (const QString &each : found)
        EXPECT_TRUE(each.contains(number)) << each.toStdString();
    EXPECT_TRUE(sheets.controls().cxLabel5->text().contains(number));
}

TEST_P(DetailFrmSearchTest, MonthsListRowsOfEitherAndRepeatedClicksKeepThem)
{
    // Three files of u1, each in a month of its own in 2023 and named after its key, so that the
    // list shows directly which months it covers.
    for (const auto &[key, month] : {std::pair{u"{M1}"_s, u"2023-05-10 10:00:00"_s},
                                     {u"{M2}"_s, u"2023-06-10 10:00:00"_s},
                                     {u"{M3}"_s, u"2023-07-10 10:00:00"_s}})
        insertRow(u"TBX_File"_s, {{u"MID"_s, key},
                                  {u"cFileName"_s, key + u".prj"_s},
                                  {u"cFileExt"_s, u".prj"_s},
                                  {u"cType"_s, u"Outer"_s},
                                  {u"cMaker"_s, u"u1"_s},
                                  {u"tMakeDate"_s, month},
                                  {u"tModifyDate"_s, month}});
    TDetailFrm &frm = open();
    frm.show();
    frm.dxNavBar1LinkClick(0);
    QTreeWidget *tree = frm.controls().TreeView_Plate;
    frm.FillDateTree(tree);
    tree->expandAll();
    // Finds a month below its year by the texts of the nodes, and gives nullptr when either is
    // missing; the assertion below stops the test before such a node is clicked.
    const auto node = [tree](const QString &year, const QString &month) -> QTreeWidgetItem * {
        for (int y = 0; y < tree->topLevelItemCount(); ++y)
            if (tree->topLevelItem(y)->text(0) == year)
                for (int m = 0; m < tree->topLevelItem(y)->childCount(); ++m)
                    if (tree->topLevelItem(y)->child(m)->text(0) == month)
                        return tree->topLevelItem(y)->child(m);
        return nullptr;
    };
    QTreeWidgetItem *may = node(u"2023"_s, u"05"_s);
    QTreeWidgetItem *july = node(u"2023"_s, u"07"_s);
    ASSERT_TRUE(may && july);
    clickBox(tree, may);
    clickBox(tree, july);
    EXPECT_EQ(DateTreeChecks::checkedMonths(tree), (QStringList{u"2023-05"_s, u"2023-07"_s}));
    // The file of June, {M2}.prj, lies between the two and must be absent: checked months are
    // joined as alternatives and not stretched into a range.
    const QStringList both{u"{M1}.prj"_s, u"{M3}.prj"_s};
    EXPECT_EQ(values(frm.ADOQuery3(), u"cFileName"_s), both);
    for (int again = 0; again < 3; ++again) {
        tree->setCurrentItem(may);
        // 20 pixels right of the centre of the row lies beside the check box, so the click selects
        // the node but must leave the checks and the list alone.
        moveMouse(tree, tree->visualItemRect(may).center() + QPoint(20, 0));
        frm.TreeView_DesignClick(tree);
        EXPECT_EQ(values(frm.ADOQuery3(), u"cFileName"_s), both) << "click " << again;
    }

    tree->collapseItem(may->parent());
    tree->expandItem(may->parent());
    clickBox(tree, may);
    EXPECT_EQ(DateTreeChecks::checkedMonths(tree), (QStringList{u"2023-05"_s, u"2023-07"_s}))
        << "after a collapse the first click only re-arms";
    clickBox(tree, may);
    EXPECT_EQ(DateTreeChecks::checkedMonths(tree), QStringList{u"2023-07"_s});
    EXPECT_EQ(values(frm.ADOQuery3(), u"cFileName"_s), QStringList{u"{M3}.prj"_s});
    // Clears the last check, which takes the month condition away altogether instead of leaving
    // one that matches nothing.
    clickBox(tree, july);
    ASSERT_TRUE(WaitForPageCounts(frm));
    EXPECT_EQ(frm.controls().cxComboBox4->count(),
              (u1Files() + 3 + SysMgr().PageSizeFiles - 1) / SysMgr().PageSizeFiles)
        << "no month checked: the link's rows";
}

TEST_P(DetailFrmSearchTest, LockChoiceSwapsItsClause)
{
    TDetailFrm &frm = open();
    DetailFrmControls &c = frm.controls();
    frm.dxNavBar1LinkClick(0);
    const int all = u1Files();
    const int locked = u1Files([](const FileGroup &g) { return g.state == FileState::Locked; });
    ASSERT_GT(locked, 0);
    // Counts over all pages, since the number of rows loaded would stop at the page size and hide
    // a wrong filter.
    const auto listed = [&] {
        EXPECT_TRUE(WaitForPageCounts(frm));
        return frm.controls().cxComboBox4->count() == 0 ? 0 : allPages(frm.ADOQuery3(), u"MID"_s).size();
    };
    const struct
    {
        int choice;
        int rows;
        QString caption;
    } cases[] = {
        {1, locked, u"取消锁定"_s},
        {0, all - locked, u"文件锁定"_s},
        {1, locked, u"取消锁定"_s},
        {2, all, QString()},
    };
    for (const auto &each : cases) {
        frm.cxRadioGroup1Click(each.choice);
        EXPECT_EQ(listed(), each.rows) << each.choice;
        // The right number of rows could still be the wrong rows, so each one listed must also
        // have an auditor.
        if (each.choice == 1) {
            for (const QString &man : allPages(frm.ADOQuery3(), u"cAuditMan"_s))
                EXPECT_FALSE(man.isEmpty());
        }
        // No caption is given for choice 2, where locked and open files are mixed and the text
        // depends on the current row.
        if (!each.caption.isEmpty()) {
            EXPECT_EQ(c.btn_Audit->text(), each.caption) << each.choice;
        }
    }
    frm.cxRadioGroup1Click(1);
    frm.dxNavBar1LinkClick(6);
    ASSERT_TRUE(WaitForPageCounts(frm));
    EXPECT_TRUE(c.radioItems.at(2)->isChecked()) << "a link drops the lock clause";
    // The number in the caption of the link must agree with the rows really listed, and that holds
    // only if the lock clause is gone from both.
    EXPECT_EQ(c.dxNavBar1->item(6)->text(), u"最近一周(%1)"_s.arg(listed()));
}

QELVO_BACKEND_TESTS(DetailFrmSearchTest);

} // namespace
