/*
 * Runs the four-grid page of a TDetailFrm against rows that each test puts into the database
 * itself. Sheets are inserted first and the window is opened afterwards, so that the style tree is
 * built from them. Choosing a category or series in the tree fills the cards in Qry_ProductPic,
 * while choosing a style turns to cxTabSheet1 and lists its sheets in Qry_2, whose current row
 * decides what Qry_1, Qry_3 and Qry_4 hold. The tests set widgets, call the page's click handlers
 * directly and then compare the data sets, the current tree item and the message boxes shown since
 * the action.
 */
#include "FourGridPage.h"
#include "BrowseListPane.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "DetailTabs.h"
#include "PageCountWait.h"
#include "SheetLayout.h"
#include "SheetMaterialPanel.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fixture owns the window and the helpers hand out references and tree items that live inside
// it, so nothing returned by open() may be used after the window is replaced or reset.
class FourGridPageTest : public BrowserDemoTest
{
protected:
    void TearDown() override
    {
        // The window was built on data(), so it has to go before the base class takes its own
        // state down.
        window.reset();
        BrowserDemoTest::TearDown();
    }
    // Each call builds a new window and drops the one before, so a page reference from an earlier
    // call is dead afterwards. Rows meant for the tree should be in the database by now.
    FourGridPage &open()
    {
        DetailFrmContext context;
        // The prefix comes back in the window title, which one test expects as "KT - " followed by
        // the function's name.
        context.titlePrefix = u"KT"_s;
        window = std::make_unique<TDetailFrm>(data(), std::move(context));
        window->SwitchFunction(u"_lbbtn_FourGrids"_s);
        return window->fourGrid();
    }
    // The three style fields are QVariant so that a test can store NULL and an empty string as
    // different things. The returned key is the sheet's MID, which is what files, pictures and
    // materials refer to in LID.
    QString addSheet(const QVariant &category, const QVariant &series, const QVariant &styleNo,
                     const QVariantMap &more = {})
    {
        // toString() puts the UUID in braces, so mid(1, 6) below skips the brace: a key starting
        // "{3F2504E0-" gives the sheet number "T-3F2504".
        const QString key = QUuid::createUuid().toString().toUpper();
        QVariantMap row{{u"MID"_s, key},
                        {u"cTempleteNo"_s, u"T-"_s + key.mid(1, 6)},
                        {u"cStyleType"_s, category},
                        {u"cStyleSeries"_s, series},
                        {u"cCompStyleNo"_s, styleNo},
                        {u"cMaker"_s, u"u1"_s}};
        // Inserting a map replaces keys that are already there, so an entry in more wins over the
        // default above.
        row.insert(more);
        insertRow(u"JqTemplete"_s, row);
        return key;
    }
    // Gives the direct children only, in tree order and unsorted, so a comparison with it checks
    // the order of the nodes too.
    static QStringList texts(const QTreeWidgetItem *parent)
    {
        QStringList list;
        for (int i = 0; i < parent->childCount(); ++i)
            list << parent->child(i)->text(0);
        return list;
    }
    // The match is exact and the result is nullptr when no node fits. Qt treats a null and an
    // empty QString as equal, so passing QString() finds the node with the empty text.
    static QTreeWidgetItem *topNamed(const QTreeWidget *tree, const QString &text)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == text)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // The values are sorted so that the tests do not depend on the row order of a query. A list
    // compared with the result must therefore be sorted as well.
    QStringList column(const ClientDataSet &set, const QString &field)
    {
        QStringList values;
        for (int row = 0; row < set.recordCount(); ++row)
            values << set.value(row, set.fieldIndex(field)).toString();
        values.sort();
        return values;
    }
    // Only the current item is set; the page has to fill its lists from the tree's own change of
    // selection. Choosing the item that is already current is no change and triggers nothing.
    void choose(FourGridPage &page, QTreeWidgetItem *item) { page.TreeView_Style->setCurrentItem(item); }

    std::unique_ptr<TDetailFrm> window;
};

TEST_P(FourGridPageTest, NullAndEmptyCategoriesShareOneNodeAndItsCards)
{
    // Three sheets for one node: a NULL category, an empty one, and an empty one that also lacks
    // series and style number.
    const QString nullCategory = addSheet(QVariant(), u"S1"_s, u"N1"_s);
    const QString emptyCategory = addSheet(u""_s, u"S1"_s, u"N2"_s);
    const QString noStyle = addSheet(u""_s, QVariant(), QVariant());
    FourGridPage &page = open();
    QTreeWidget *tree = page.TreeView_Style;
    // Counts the top nodes with an empty text. Two would mean that NULL and the empty string were
    // grouped apart, as a plain GROUP BY or DISTINCT does.
    int empty = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        empty += tree->topLevelItem(i)->text(0).isEmpty() ? 1 : 0;
    ASSERT_EQ(empty, 1);
    QTreeWidgetItem *category = topNamed(tree, QString());
    // The empty series comes from the sheet without a series and stands before S1, which is why
    // child(0) and child(1) are used below.
    EXPECT_EQ(texts(category), (QStringList{QString(), u"S1"_s}));
    EXPECT_EQ(category->child(0)->childCount(), 0) << "a sheet without a style number adds no node";
    EXPECT_EQ(texts(category->child(1)), (QStringList{u"N1"_s, u"N2"_s}));

    choose(page, category);
    EXPECT_EQ(page.cxPageControl3->currentWidget(), page.cxTabSheet9);
    // The category's cards include the sheet without a style, although that sheet has no style
    // node of its own. Going down to series S1 then drops exactly this one.
    QStringList all{nullCategory, emptyCategory, noStyle};
    all.sort();
    EXPECT_EQ(column(page.Qry_ProductPic(), u"MID"_s), all);
    EXPECT_EQ(window->windowTitle(), u"KT - 四宫格"_s);
    choose(page, category->child(1));
    all.removeOne(noStyle);
    EXPECT_EQ(column(page.Qry_ProductPic(), u"MID"_s), all);
}

TEST_P(FourGridPageTest, SearchFindsTheFirstStyleContainingTheTextInTreeOrder)
{
    addSheet(u"A类"_s, u"S"_s, u"A120"_s);
    addSheet(u"A类"_s, u"S"_s, u"A912"_s);
    addSheet(u"B类"_s, u"S"_s, u"B12X"_s);
    FourGridPage &page = open();
    // The rows run on one page in this order and each starts from the selection the row before
    // left. The repeated "12" must stay on A120, although A912 and B12X contain it too: a search
    // begins at the top again instead of moving on. " a9 " shows that blanks around the text and
    // letter case do not count. The last two rows warn and leave B12X selected.
    const struct
    {
        QString typed;
        QString selected; // empty: nothing new
        QString warning;
    } cases[] = {
        {u"12"_s, u"A120"_s, {}},
        {u"12"_s, u"A120"_s, {}},
        {u" a9 "_s, u"A912"_s, {}},
        {u"b12x"_s, u"B12X"_s, {}},
        {u"ZZ9"_s, u"B12X"_s, u"查无符合条件的记录"_s},
        {u"  "_s, u"B12X"_s, u"请输入要查询的款号"_s},
    };
    for (const auto &c : cases) {
        // Box texts pile up over the test, so the count is taken first and mid(boxes) later gives
        // only those this search showed.
        const qsizetype boxes = boxTexts().size();
        page.cxButtonEdit1->setText(c.typed);
        page.cxButtonEdit1PropertiesButtonClick();
        ASSERT_NE(page.TreeView_Style->currentItem(), nullptr) << c.typed.toStdString();
        EXPECT_EQ(page.TreeView_Style->currentItem()->text(0), c.selected) << c.typed.toStdString();
        const QStringList shown = boxTexts().mid(boxes);
        // A row without a warning demands that no box came up at all, not just that a certain text
        // is missing.
        EXPECT_EQ(shown, c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.typed.toStdString();
    }
    // The two failed searches have not disturbed the page: it still shows B12X with its single
    // sheet.
    EXPECT_EQ(page.cxPageControl3->currentWidget(), page.cxTabSheet1);
    EXPECT_EQ(page.Qry_2().recordCount(), 1);
    EXPECT_TRUE(page.dxDockPanel_Template->text().contains(u"[样板号]"_s));

    // A negative result would be a failed statement. Deleting the rows does not touch the nodes,
    // so the tree is loaded again to become empty; a search in an empty tree has its own message,
    // different from the one for no match.
    ASSERT_GE(connection().execute(u"DELETE FROM JqTemplete"_s), 0);
    page.LoadStyleTree();
    const qsizetype boxes = boxTexts().size();
    page.cxButtonEdit1->setText(u"12"_s);
    page.cxButtonEdit1PropertiesButtonClick();
    EXPECT_EQ(boxTexts().mid(boxes), QStringList{u"无可查询的款号"_s});
}

TEST_P(FourGridPageTest, CustomerConditionContainsOrExactWithTheTextTakenLiterally)
{
    // The last two names contain the LIKE wildcards. Were "%" or "_" passed on as a pattern, the
    // search would return all five customers instead of the one that has the character in its
    // name.
    for (const QString &customer : {u"XABCY"_s, u"ABC"_s, u"QQ"_s, u"50%OFF"_s, u"A_C"_s})
        addSheet(u"客户类"_s, u"S"_s, u"C-"_s + customer, {{u"cCustomerName"_s, customer}});
    FourGridPage &page = open();
    QTreeWidgetItem *category = topNamed(page.TreeView_Style, u"客户类"_s);
    ASSERT_NE(category, nullptr);
    choose(page, category);
    // setChecked() does not emit clicked(), so the handler is called by hand after it. The same
    // pairing is used for the other check boxes.
    page.cxCheckBox4->setChecked(true);
    page.cxCheckBox4Click();
    ASSERT_TRUE(page.cxComboBox3->isEnabled());
    EXPECT_TRUE(page.cxCheckBox5->isEnabled());
    // The text is matched anywhere in the name and without regard to case, so "abc" finds ABC and
    // XABCY; with exact set, XABCY drops out. The expected names are in sorted order to suit
    // column().
    const struct
    {
        QString text;
        bool exact;
        QStringList customers;
    } cases[] = {
        {u"ABC"_s, false, {u"ABC"_s, u"XABCY"_s}},
        {u"abc"_s, false, {u"ABC"_s, u"XABCY"_s}},
        {u"ABC"_s, true, {u"ABC"_s}},
        {u"%"_s, false, {u"50%OFF"_s}},
        {u"_"_s, false, {u"A_C"_s}},
        {u"ZZZ"_s, false, {}},
    };
    // The category stays selected through the loop, so each query starts again from its five cards
    // and not from the result of the row before.
    for (const auto &c : cases) {
        page.cxComboBox3->setEditText(c.text);
        page.cxCheckBox5->setChecked(c.exact);
        page.cxButton6Click();
        EXPECT_EQ(column(page.Qry_ProductPic(), u"cCustomerName"_s), c.customers) << c.text.toStdString();
    }
    page.cxCheckBox4->setChecked(false);
    page.cxCheckBox4Click();
    EXPECT_FALSE(page.cxCheckBox5->isChecked());
    EXPECT_FALSE(page.cxComboBox3->isEnabled());
    // With the condition switched off the customer text no longer narrows the cards, and the five
    // sheets are back.
    page.cxButton6Click();
    EXPECT_EQ(page.Qry_ProductPic().recordCount(), 5);
}

TEST_P(FourGridPageTest, TheCustomerListHoldsAtMostTwentyNames)
{
    // The number is padded to two digits, giving 客户00 to 客户24: 25 different names, five more than
    // the list takes.
    for (int i = 0; i < 25; ++i)
        addSheet(u"K"_s, u"S"_s, u"K%1"_s.arg(i),
                 {{u"cCustomerName"_s, u"客户%1"_s.arg(i, 2, 10, QChar(u'0'))}});
    FourGridPage &page = open();
    page.cxCheckBox4->setChecked(true);
    page.cxCheckBox4Click();
    EXPECT_EQ(page.cxComboBox3->count(), 20);
    EXPECT_EQ(page.cxComboBox3->currentIndex(), 0);
}

TEST_P(FourGridPageTest, MakeDateChecksAndTheDaysTheyList)
{
    addSheet(u"D"_s, u"S"_s, u"D1"_s, {{u"tMakeDate"_s, u"2026-03-01 10:00:00"_s}});
    // One minute before midnight, so that a range ending on 2 March finds this sheet only if the
    // whole last day counts. Comparing with 2 March 00:00 would lose it.
    addSheet(u"D"_s, u"S"_s, u"D2"_s, {{u"tMakeDate"_s, u"2026-03-02 23:59:00"_s}});
    addSheet(u"D"_s, u"S"_s, u"D3"_s, {{u"tMakeDate"_s, u"2026-03-05 08:00:00"_s}});
    FourGridPage &page = open();
    choose(page, topNamed(page.TreeView_Style, u"D"_s));
    page.cxCheckBox6->setChecked(true);
    page.cxCheckBox6Click();
    EXPECT_EQ(page.cxDateEdit3->date(), QDate::currentDate());
    EXPECT_TRUE(page.cxCheckBox7->isEnabled());
    // This date stands for "no date" in the page's editors: the cases below are warned about it,
    // and the page shows it itself once the date condition is off.
    const QDate empty(1900, 1, 1);
    // The order matters. The first three rows run a query and the third leaves D3 in the list; the
    // four rows after it are refused with a warning, and their expected D3 shows that a refused
    // query leaves the cards as they were.
    const struct
    {
        bool to;
        QDate from;
        QDate until;
        QString warning;
        QStringList styles;
    } cases[] = {
        {true, {2026, 3, 2}, {2026, 3, 2}, {}, {u"D2"_s}},
        {true, {2026, 3, 1}, {2026, 3, 4}, {}, {u"D1"_s, u"D2"_s}},
        {false, {2026, 3, 5}, empty, {}, {u"D3"_s}},
        {true, empty, {2026, 3, 4}, u"请确定起始日期"_s, {u"D3"_s}},
        {true, {2026, 3, 4}, empty, u"请确定终止日期"_s, {u"D3"_s}},
        {true, {2026, 3, 4}, {2026, 3, 1}, u"起始日期不能早于终止日期"_s, {u"D3"_s}},
        {false, empty, empty, u"请确定制单日期"_s, {u"D3"_s}},
    };
    for (const auto &c : cases) {
        // The check box handler runs before the dates are set, so anything it writes into the
        // editors is overwritten by the values of the case.
        page.cxCheckBox7->setChecked(c.to);
        page.cxCheckBox7Click();
        page.cxDateEdit3->setDate(c.from);
        page.cxDateEdit4->setDate(c.until);
        const qsizetype boxes = boxTexts().size();
        page.cxButton6Click();
        EXPECT_EQ(boxTexts().mid(boxes), c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.from.toString().toStdString();
        EXPECT_EQ(column(page.Qry_ProductPic(), u"cCompStyleNo"_s), c.styles)
            << c.from.toString().toStdString();
    }
    page.cxCheckBox6->setChecked(false);
    page.cxCheckBox6Click();
    EXPECT_FALSE(page.cxCheckBox7->isChecked());
    EXPECT_FALSE(page.cxDateEdit4->isEnabled());
    EXPECT_EQ(page.cxDateEdit3->date(), empty);
}

TEST_P(FourGridPageTest, AStyleOpensItsSheetsPicturesAndFilesAndACardLeadsToIt)
{
    // Two sheets share style P1, so the style's page holds two rows and the test can tell which of
    // them the files follow. P2 brings the series to three cards.
    const QString first = addSheet(u"P"_s, u"S"_s, u"P1"_s);
    const QString second = addSheet(u"P"_s, u"S"_s, u"P1"_s);
    addSheet(u"P"_s, u"S"_s, u"P2"_s);
    insertRow(u"jqerppictur.JqPicture"_s,
              {{u"MID"_s, u"PIC-1"_s}, {u"LID"_s, second}, {u"cPictureName"_s, u"front"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"DRAW-1"_s},
                              {u"LID"_s, second},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"Spec"_s},
                              {u"cFileName"_s, u"spec"_s}});
    // This file has an empty LID and is tied to the style only by cStyleNo, whereas PAT-2 below
    // names the first sheet as well. That difference decides the Qry_4 checks.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"PAT-1"_s},
                              {u"LID"_s, u""_s},
                              {u"cStyleNo"_s, u"P1"_s},
                              {u"cType"_s, u"Outer"_s},
                              {u"cFileExt"_s, u".prj"_s},
                              {u"cFileName"_s, u"loose"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"PAT-2"_s},
                              {u"LID"_s, first},
                              {u"cStyleNo"_s, u"P1"_s},
                              {u"cType"_s, u"Outer"_s},
                              {u"cFileExt"_s, u".prj"_s},
                              {u"cFileName"_s, u"other"_s}});
    FourGridPage &page = open();
    QTreeWidgetItem *series = topNamed(page.TreeView_Style, u"P"_s)->child(0);
    choose(page, series);
    ASSERT_EQ(page.Qry_ProductPic().recordCount(), 3);
    // Makes the second sheet the current card, because the double click opens the style of the
    // current row.
    ASSERT_TRUE(page.Qry_ProductPic().locate({u"MID"_s}, {second}));
    page.cxGrid4DBCardView1CellDblClick();
    ASSERT_NE(page.TreeView_Style->currentItem(), nullptr);
    EXPECT_EQ(page.TreeView_Style->currentItem()->text(0), u"P1"_s);
    EXPECT_EQ(page.cxPageControl3->currentWidget(), page.cxTabSheet1);
    QStringList bothSheets{first, second};
    bothSheets.sort();
    EXPECT_EQ(column(page.Qry_2(), u"MID"_s), bothSheets);
    // The style page has to stand on the sheet whose card was clicked, not simply on its first
    // row. The picture, drawing and file lists checked next depend on this row.
    EXPECT_EQ(page.Qry_2().field(u"MID"_s).toText(), second);
    EXPECT_EQ(column(page.Qry_1(), u"MID"_s), QStringList{u"PIC-1"_s});
    EXPECT_EQ(column(page.Qry_3(), u"MID"_s), QStringList{u"DRAW-1"_s});
    EXPECT_EQ(column(page.Qry_4(), u"MID"_s), QStringList{u"PAT-1"_s})
        << "a file of another sheet is not listed";
    // Neither sheet has a sync log, so a click on cSynchState ends in one message. The click on
    // cFileName must add none, hence the count stays at boxes + 1.
    for (BrowseListPane *grid : {page.cxGrid_Template, page.cxGrid_CAD}) {
        const qsizetype boxes = boxTexts().size();
        emit grid->cellClicked(u"cSynchState"_s);
        EXPECT_EQ(boxTexts().mid(boxes), QStringList{SysMgr().Text(176)}) << "no sync entries: told";
        emit grid->cellClicked(u"cFileName"_s);
        EXPECT_EQ(boxTexts().size(), boxes + 1);
    }
    // Moving the row in Qry_2 is enough to change the dependent lists. The first sheet has no
    // picture, and its own PAT-2 joins PAT-1, which belongs to no sheet and is listed for both.
    ASSERT_TRUE(page.Qry_2().locate({u"MID"_s}, {first}));
    EXPECT_EQ(column(page.Qry_1(), u"MID"_s), QStringList());
    EXPECT_EQ(column(page.Qry_4(), u"MID"_s), (QStringList{u"PAT-1"_s, u"PAT-2"_s}));
}

TEST_P(FourGridPageTest, ThePatternFilesThumbnailShowsItsPreviewOnADoubleClick)
{
    const QString sheet = addSheet(u"图"_s, u"S"_s, u"G1"_s);
    const QString preview = SysMgr().Text(50);
    // Only the validity of image is read. QVariant() is invalid and adds no file, while
    // QVariant(QByteArray()) is valid although it holds no bytes, so that row inserts one.
    const struct
    {
        const char *name;
        QVariant image; // iImage of the pattern file; no file when invalid
        QStringList boxes;
    } cases[] = {
        {"no pattern file", QVariant(), {}},
        {"a pattern file without preview", QVariant(QByteArray()), {preview}},
    };
    for (const auto &c : cases) {
        if (c.image.isValid())
            insertRow(u"TBX_File"_s, {{u"MID"_s, u"PAT-G1"_s},
                                      {u"LID"_s, sheet},
                                      {u"cType"_s, u"Outer"_s},
                                      {u"cFileExt"_s, u".prj"_s},
                                      {u"cFileName"_s, u"g1"_s}});
        // A new window for each case, so that the page reads the file just inserted.
        FourGridPage &page = open();
        // The third argument is the depth of the node: 2 selects a style, 1 a series, in which
        // case the style name is left empty.
        page.SelectStyleNode(u"图"_s, u"S"_s, 2, u"G1"_s);
        EXPECT_EQ(page.Qry_4().recordCount(), c.image.isValid() ? 1 : 0) << c.name;
        const qsizetype boxes = boxTexts().size();
        page.ImageEnDBView6DblClick();
        QStringList shown = boxTexts().mid(boxes);
        // A box may say more after the preview text, so each one is cut to that length and only
        // its beginning is compared.
        for (QString &text : shown)
            text = text.left(preview.size());
        EXPECT_EQ(shown, c.boxes) << c.name;
    }
}

TEST_P(FourGridPageTest, CardsArePagedAndTheRefreshKeepsTheSelection)
{
    // 25 sheets fill one page of 20 and leave 5 for the second, which gives the "2/2" entry and
    // the record counts below.
    for (int i = 0; i < 25; ++i)
        addSheet(u"多"_s, u"S"_s, u"M%1"_s.arg(i, 2, 10, QChar(u'0')));
    FourGridPage &page = open();
    EXPECT_EQ(page.TreeView_Style->currentItem(), nullptr) << "the first visit selects nothing";
    EXPECT_TRUE(page.Qry_ProductPic().isEmpty());
    QTreeWidgetItem *category = topNamed(page.TreeView_Style, u"多"_s);
    ASSERT_NE(category, nullptr);
    choose(page, category);
    // The page counts arrive some time after the selection, so the combo box can be read only
    // after this wait.
    ASSERT_TRUE(WaitForPageCounts(*window));
    QComboBox *pages = window->controls().cxComboBox4;
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->itemText(1), u"2/2"_s);
    EXPECT_EQ(page.Qry_ProductPic().recordCount(), 20);
    // Pages count from 1, so 2 is the last one here.
    window->loadPage(2);
    EXPECT_EQ(page.Qry_ProductPic().recordCount(), 5);

    // Added while the tree is already built. After the refresh the series must have 25 + 1 = 26
    // styles, with M03 still selected and its one sheet still listed.
    addSheet(u"多"_s, u"S"_s, u"M99"_s);
    page.SelectStyleNode(u"多"_s, u"s"_s, 2, u"m03"_s);
    ASSERT_NE(page.TreeView_Style->currentItem(), nullptr);
    EXPECT_EQ(page.TreeView_Style->currentItem()->text(0), u"M03"_s) << "found without regard to case";
    page.RefreshStyleTree();
    EXPECT_EQ(page.TreeView_Style->currentItem()->text(0), u"M03"_s);
    EXPECT_EQ(topNamed(page.TreeView_Style, u"多"_s)->child(0)->childCount(), 26);
    EXPECT_EQ(page.Qry_2().recordCount(), 1);
}

TEST_P(FourGridPageTest, TheStyleSheetsMaterialsStandOnTheirTabUntilTheFileListIsShown)
{
    const QString sheet = addSheet(u"料"_s, u"S"_s, u"L1"_s);
    insertRow(u"JqNeedMaterial"_s, {{u"MID"_s, u"NM1"_s}, {u"LID"_s, sheet}});
    FourGridPage &page = open();
    // There is one materials panel for the window, owned by the detail tabs and moved between
    // parents. The four grids take it onto their tab, and switching to another function has to
    // take it away again.
    SheetMaterialPanel &materials = window->detailTabs().materials();
    EXPECT_EQ(materials.parentWidget(), page.materialsTab);
    page.SelectStyleNode(u"料"_s, u"S"_s, 2, u"L1"_s);
    EXPECT_EQ(materials.Qry_Material().recordCount(), 1);
    // Depth 1 goes back from the style to the cards of its series.
    page.SelectStyleNode(u"料"_s, u"S"_s, 1, QString());
    EXPECT_EQ(materials.Qry_Material().recordCount(), 1) << "the cards keep the last sheet's materials";
    window->SwitchFunction(u"_lbbtn_CAD"_s);
    EXPECT_NE(materials.parentWidget(), page.materialsTab);
}

TEST_P(FourGridPageTest, TheLayoutFilesAreReadAndWrittenAtTheFirstShowOnly)
{
    open();
    // The file is written when the window is first shown. Its name depends on the program folder
    // and the window's object name, so both must match those the window uses.
    const QString resetFile =
        SheetLayout::fileName(data().options().programFolder, window->objectName(), true);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(QFile::exists(resetFile));
    // With the file gone, its absence after the second show proves that nothing was written again.
    ASSERT_TRUE(QFile::remove(resetFile));
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(QFile::exists(resetFile)) << "a later show writes no layout file";
}

TEST_P(FourGridPageTest, ScreenshotsOfTheCardsAndThePanels)
{
    addSheet(u"上衣"_s, u"衬衫"_s, u"KS-D001"_s, {{u"cCustomerName"_s, u"XABCY"_s}});
    FourGridPage &page = open();
    window->resize(1280, 800);
    window->show();
    // isVisible() below is true only while the window itself is shown, so the test waits for it to
    // appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTreeWidgetItem *category = topNamed(page.TreeView_Style, u"上衣"_s);
    ASSERT_NE(category, nullptr);
    category->setExpanded(true);
    choose(page, category);
    EXPECT_GT(page.Qry_ProductPic().recordCount(), 0);
    // The label gets its caption here before it is clicked, and the click must bring up the query
    // bar.
    window->controls().cxLabel24->setText(window->Ary_Txt.value(64));
    QTest::mouseClick(window->controls().cxLabel24, Qt::LeftButton);
    EXPECT_TRUE(page.queryBar->isVisible());
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    // The backend's name goes into the file names, so that the run for one database does not
    // overwrite the pictures of another. The 0 only completes the parameter that providerName()
    // takes.
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(window->grab().save(folder + u"/browser-four-grid-cards-"_s + backend + u".png"_s));
    page.cxButtonEdit1->setText(u"KS-D001"_s);
    page.cxButtonEdit1PropertiesButtonClick();
    EXPECT_EQ(page.cxPageControl3->currentWidget(), page.cxTabSheet1);
    EXPECT_GT(page.Qry_2().recordCount(), 0);
    EXPECT_TRUE(window->grab().save(folder + u"/browser-four-grid-style-"_s + backend + u".png"_s));
}

// TEST_P bodies run only when their suite is instantiated with parameters, so this line has to
// stay with the tests.
QELVO_BACKEND_TESTS(FourGridPageTest);

} // namespace
