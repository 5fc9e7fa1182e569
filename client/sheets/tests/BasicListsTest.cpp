/*
 * Drives the windows of the basic lists through their tool bars, edit panels and grids, then
 * compares the message boxes, the data sets and the stored rows with what is expected. Rows are
 * planted in the database before a window opens, because the window lists what it finds then.
 * Questions are answered from the answers list, and the boxes shown pile up until clearBoxes()
 * empties them, so many checks compare the whole list so far. The tests cover required and unique
 * names, branches and owners, numbering, ticks and leaving a window in the middle of an edit.
 */
#include "BasicColourPage.h"
#include "BasicSizePage.h"
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "EditPanel.h"
#include "ListEditBar.h"
#include "RemarkPage.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "TBasicUnitFrm.h"
#include "TCustomersFrm.h"

#include "TPublicFrm.h"
#include "TSizeTemplateFrm.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"
#include <QHeaderView>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The branch that addSize gives its rows unless told otherwise, and the one expected in the rows
// the windows store.
const QString Branch = QString::fromLatin1(UserAccountStore::DefaultBranchCode);

// The basic lists kept and picked: units, customers, sizes, colours, size templates and the
// remark page.
class BasicListsTest : public SheetsTest
{
protected:
    // Passing another branch plants a row that the size page must not list but the size templates
    // still offer.
    void addSize(const QString &mid, int serial, const QString &size, const QString &branch = Branch)
    {
        insertRow(
            u"JqBasicSize"_s,
            {{u"MID"_s, mid}, {u"iSerialNo"_s, serial}, {u"cSize"_s, size}, {u"cBranchCode"_s, branch}});
    }
    // The page number and the size list are set before show(), so they are in place when the page
    // appears. The list is a string of names separated by bars, such as S|M.
    std::unique_ptr<TPublicFrm> openPage(int page, const QString &sizeList = QString())
    {
        auto dialog = std::make_unique<TPublicFrm>(services());
        dialog->iShowPage = page;
        dialog->sSizeList = sizeList;
        dialog->show();
        return dialog;
    }
    static void tick(DataSetGrid *grid, int from, int count)
    {
        // The end is exclusive: from 0 with count 11 ticks rows 0 to 10.
        for (int row = from; row < from + count; ++row)
            grid->ticks()->setTicked(row, true);
    }
    // Goes through the bar's action, so a command takes the path of a click on the tool bar and
    // not a direct call of the window's method.
    void trigger(ListEditBar *bar, ListEditBar::Command command) { bar->action(command)->trigger(); }
    void clearBoxes() { boxes.boxes.clear(); }
};

TEST_P(BasicListsTest, UnitNamesAreRequiredAndUniqueWithoutRegardToCase)
{
    insertRow(u"JqBasicUnit"_s, {{u"MID"_s, u"{U1}"_s}, {u"cUnitNo"_s, u"01"_s}, {u"cUnitName"_s, u"KG"_s}});
    TBasicUnitFrm units(services());
    units.show();
    EXPECT_FALSE(units.editPanel()->isVisible());
    trigger(units.ToolBar1(), ListEditBar::Add);
    EXPECT_TRUE(units.editPanel()->isVisible());
    EXPECT_FALSE(units.cxGrid1DBTableView1()->isEnabled());
    // Saved with the name still empty, which gives the first of the two boxes below. The refusal
    // keeps the panel open, so the next name goes into the same new line.
    trigger(units.ToolBar1(), ListEditBar::Save);
    // Differs from the stored KG only in case and must be refused as a duplicate.
    units.editPanel()->box(u"cUnitName"_s)->setText(u"kg"_s);
    trigger(units.ToolBar1(), ListEditBar::Save);
    EXPECT_EQ(boxTexts(), (QStringList{u"单位名称不能为空,请输入"_s, u"已存在该单位名称,请重新输入"_s}));
    units.editPanel()->box(u"cUnitNo"_s)->setText(u"02"_s);
    units.editPanel()->box(u"cUnitName"_s)->setText(u"m"_s);
    trigger(units.ToolBar1(), ListEditBar::Save);
    // Still the two earlier boxes, so the third save was not refused.
    EXPECT_EQ(boxTexts().size(), 2);
    EXPECT_EQ(count(u"JqBasicUnit"_s, u"cUnitName = 'm' AND cUnitNo = '02' AND cBranchCode = ?"_s, {Branch}),
              1);
    // Editing a unit keeps its own name.
    ASSERT_TRUE(units.Qry_Unit().locate({u"MID"_s}, {u"{U1}"_s}));
    // Saving without a change runs the uniqueness check on KG against the stored KG. The row has
    // to leave itself out, or no unit could be edited without renaming it.
    trigger(units.ToolBar1(), ListEditBar::Edit);
    trigger(units.ToolBar1(), ListEditBar::Save);
    EXPECT_EQ(boxTexts().size(), 2);
    // Confirms the question that Delete asks. Of the two units, KG and m, one remains.
    answers = {true};
    trigger(units.ToolBar1(), ListEditBar::Delete);
    EXPECT_EQ(count(u"JqBasicUnit"_s), 1);
}

TEST_P(BasicListsTest, CustomersAreTheUsersOwnAndTheirCodesAndNamesUnique)
{
    // A customer of another user. The list leaves it out, yet its code and name still count as
    // taken in the cases below.
    insertRow(u"Customers"_s, {{u"MID"_s, u"{C2}"_s},
                               {u"cCustNo"_s, u"K2"_s},
                               {u"cShortName"_s, u"Other"_s},
                               {u"cName"_s, u"Other Ltd"_s},
                               {u"cMaker"_s, u"u2"_s}});
    insertRow(u"Customers"_s, {{u"MID"_s, u"{C1}"_s},
                               {u"cCustNo"_s, u"K1"_s},
                               {u"cShortName"_s, u"Own"_s},
                               {u"cName"_s, u"Own Ltd"_s},
                               {u"cMaker"_s, u"u1"_s}});
    // An address belongs to its customer through LID, which holds the customer's MID.
    insertRow(u"ImportantFile"_s,
              {{u"MID"_s, u"{A1}"_s}, {u"LID"_s, u"{C1}"_s}, {u"cAddress"_s, u"Road 1"_s}});
    TCustomersFrm customers(services());
    customers.show();
    EXPECT_EQ(listed(customers.Qry_Customer(), u"cCustNo"_s), QStringList{u"K1"_s})
        << "u2's customer unlisted";
    EXPECT_EQ(listed(customers.Qry_CustInfo(), u"cAddress"_s), QStringList{u"Road 1"_s});

    struct Case
    {
        QString code, shortName, name, refusal;
    };
    // Each case breaks one rule and fills the other fields validly, so the box shows which check
    // refused it. Blanks count as empty for the code and the short name, and other ltd collides
    // with Other Ltd because case is ignored.
    const Case cases[] = {
        {u"  "_s, u"A"_s, u"A Ltd"_s, u"客户编号不能为空,请输入"_s},
        {u"K2"_s, u"A"_s, u"A Ltd"_s, u"已存在该编号,请重新输入"_s},
        {u"K3"_s, u" "_s, u"A Ltd"_s, u"客户简称不能为空,请输入"_s},
        {u"K3"_s, u"A"_s, u""_s, u"客户名称不能为空,请输入"_s},
        {u"K3"_s, u"A"_s, u"other ltd"_s, u"已存在该客户名称,请重新输入"_s},
    };
    // Add is pressed once for all the cases: a refusal leaves the new line in edit state, and the
    // next case types over it.
    trigger(customers.customerBar(), ListEditBar::Add);
    for (const Case &c : cases) {
        clearBoxes();
        customers.customerPanel()->box(u"cCustNo"_s)->setText(c.code);
        customers.customerPanel()->box(u"cShortName"_s)->setText(c.shortName);
        customers.customerPanel()->box(u"cName"_s)->setText(c.name);
        trigger(customers.customerBar(), ListEditBar::Save);
        EXPECT_EQ(boxTexts(), QStringList{c.refusal}) << c.code.toStdString();
    }
    // While a customer is edited, its addresses wait.
    clearBoxes();
    trigger(customers.addressBar(), ListEditBar::Add);
    EXPECT_EQ(boxTexts(), QStringList{u"请先保存客户信息"_s});
    // The panel still holds code K3 and short name A from the last case, so a free name is all it
    // takes to save.
    customers.customerPanel()->box(u"cName"_s)->setText(u"Third Ltd"_s);
    trigger(customers.customerBar(), ListEditBar::Save);
    EXPECT_EQ(count(u"Customers"_s, u"cCustNo = 'K3' AND cMaker = 'u1' AND cBranchCode = ?"_s, {Branch}), 1);

    // Deleting a customer leaves its addresses; without a customer no address is added.
    ASSERT_TRUE(customers.Qry_Customer().locate({u"MID"_s}, {u"{C1}"_s}));
    answers = {true};
    trigger(customers.customerBar(), ListEditBar::Delete);
    EXPECT_EQ(count(u"ImportantFile"_s, u"LID = '{C1}'"_s), 1);
    // The customer left in the list is K3, saved above. Deleting it empties the list although u2's
    // customer is still stored.
    customers.Qry_Customer().first();
    answers = {true};
    trigger(customers.customerBar(), ListEditBar::Delete);
    EXPECT_EQ(customers.Qry_Customer().recordCount(), 0);
    clearBoxes();
    trigger(customers.addressBar(), ListEditBar::Add);
    EXPECT_EQ(boxTexts(), QStringList{u"无可操作内容"_s});
    // The refused Add must not leave a blank line behind in the address list.
    EXPECT_EQ(customers.Qry_CustInfo().recordCount(), 0);
}

TEST_P(BasicListsTest, ADoubleClickedCustomerIsPickedAndItsAddressesAreKept)
{
    insertRow(u"Customers"_s, {{u"MID"_s, u"{C1}"_s},
                               {u"cCustNo"_s, u"K1"_s},
                               {u"cShortName"_s, u"Own"_s},
                               {u"cName"_s, u"Own Ltd"_s},
                               {u"cMaker"_s, u"u1"_s}});
    TCustomersFrm customers(services());
    customers.show();
    EXPECT_FALSE(customers.addressGrid()->isVisible());
    customers.showAddresses()->click();
    EXPECT_TRUE(customers.addressGrid()->isVisible());
    trigger(customers.addressBar(), ListEditBar::Add);
    // The value is written into the data set directly, since the address lines have their grid and
    // no edit panel is used here.
    customers.Qry_CustInfo().setFieldValue(u"cAddress"_s, u"Road 9"_s);
    trigger(customers.addressBar(), ListEditBar::Save);
    // The new address has taken its LID from the current customer without the test setting it.
    EXPECT_EQ(count(u"ImportantFile"_s, u"LID = '{C1}' AND cAddress = 'Road 9'"_s), 1);
    // Emitting the grid's signal stands in for a real double click on the current row.
    emit customers.customerGrid()->rowDoubleClicked();
    EXPECT_EQ(customers.result(), QDialog::Accepted);
    const ClientDataSet &picked = customers.Qry_Customer();
    // The picked customer is read from the current record after the dialog has closed, so
    // accepting must leave the cursor on it. Joining the four fields checks them in one
    // comparison.
    EXPECT_EQ(picked.field(u"cCustNo"_s).toText() + picked.field(u"cShortName"_s).toText() +
                  picked.field(u"cName"_s).toText() + picked.field(u"MID"_s).toText(),
              u"K1OwnOwn Ltd{C1}"_s);
}

TEST_P(BasicListsTest, TheSizeListTicksInMemoryAndKeepsTheLimit)
{
    addSize(u"{S}"_s, 1, u"S"_s);
    addSize(u"{M}"_s, 2, u"M"_s);
    addSize(u"{L}"_s, 3, u"L"_s);
    // Belongs to another branch and must stay out of the list.
    addSize(u"{X}"_s, 4, u"XL"_s, u"{OTHER}"_s);
    // XXL has no row and is passed over without a tick, while S and M are found.
    auto first = openPage(TPublicFrm::BasicSizesPage, u"S|XXL|M"_s);
    EXPECT_EQ(listed(first->sizePage().Qry_Size(), u"cSize"_s), (QStringList{u"S"_s, u"M"_s, u"L"_s}));
    EXPECT_EQ(first->sizePage().tickedSizes(), (QStringList{u"S"_s, u"M"_s}));
    // A second dialog keeps its own ticks, and no row carries them.
    auto second = openPage(TPublicFrm::BasicSizesPage);
    EXPECT_TRUE(second->sizePage().tickedSizes().isEmpty());
    // Rows count from 0 in the order S, M, L, so row 2 is L. The double click ticks the current
    // row.
    first->sizePage().Qry_Size().moveTo(2);
    first->sizePage().cxGridDBTableView2DblClick();
    EXPECT_EQ(first->sizePage().tickedSizes(), (QStringList{u"S"_s, u"M"_s, u"L"_s}));
    EXPECT_TRUE(second->sizePage().tickedSizes().isEmpty());
    EXPECT_EQ(first->width(), 350);
    EXPECT_EQ(first->height(), 435);
    // A click on a row's box ticks it, as the view's delegate sets it.
    DataSetGrid *grid = first->sizePage().cxGridDBTableView2();
    const QModelIndex box = grid->model()->index(2, grid->ticks()->tickColumn());
    // Writes through the model with the check state role, the way a delegate does, and must reach
    // the same ticks that tickedSizes() reads.
    EXPECT_TRUE(grid->model()->setData(box, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(first->sizePage().tickedSizes(), (QStringList{u"S"_s, u"M"_s}));
    // The rectangles below are real only while the grid is laid out on a visible window.
    first->show();
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = grid->visualRect(box);
    // Without this feature the style reserves no room for a check box and returns no usable
    // rectangle for it.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect indicator =
        grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    // The click has to hit the box itself, since a delegate ignores clicks elsewhere in the cell.
    // It goes to the viewport because visualRect() gives viewport coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, indicator.center());
    EXPECT_EQ(first->sizePage().tickedSizes(), (QStringList{u"S"_s, u"M"_s, u"L"_s}));
    first->hide();

    // The limit: 11 of 12 refused with both numbers, 10 accepted; an empty list confirms.
    for (int n = 4; n <= 12; ++n)
        addSize(u"{N%1}"_s.arg(n), n + 1, u"N%1"_s.arg(n));
    // The two sides of the limit: 11 is the first number refused and 10 the last accepted.
    for (const auto &[ticked, accepted] : {std::pair{11, false}, std::pair{10, true}}) {
        auto dialog = openPage(TPublicFrm::BasicSizesPage);
        tick(dialog->sizePage().cxGridDBTableView2(), 0, ticked);
        // Cleared after the dialog is open and ticked, so the list holds just what the OK button
        // shows.
        clearBoxes();
        dialog->sizePage().okButton()->click();
        EXPECT_EQ(dialog->result() == QDialog::Accepted, accepted) << ticked;
        EXPECT_EQ(boxTexts(),
                  accepted ? QStringList() : QStringList{u"系统设置限定尺码个数为[10]个,已选[11]个"_s});
    }
    // Removes the other branch's row as well. With nothing to tick, OK must still close the
    // dialog.
    connection().execute(u"DELETE FROM JqBasicSize"_s);
    auto empty = openPage(TPublicFrm::BasicSizesPage);
    empty->sizePage().okButton()->click();
    EXPECT_EQ(empty->result(), QDialog::Accepted);
}

TEST_P(BasicListsTest, SizesAreKeptWithTheirNumber)
{
    addSize(u"{S}"_s, 1, u"S"_s);
    addSize(u"{M}"_s, 2, u"M"_s);
    auto dialog = openPage(TPublicFrm::BasicSizesPage);
    BasicSizePage &page = dialog->sizePage();
    trigger(page.toolBar(), ListEditBar::Add);
    // The new line is saved empty, refused, and then completed in the same edit.
    trigger(page.toolBar(), ListEditBar::Save);
    EXPECT_EQ(boxTexts(), QStringList{u"尺码不能为空,请输入"_s});
    page.editPanel()->box(u"cSize"_s)->setText(u"L"_s);
    trigger(page.toolBar(), ListEditBar::Save);
    // The number is given on saving: after 1 and 2 the new size gets 3.
    EXPECT_EQ(
        value(u"SELECT iSerialNo FROM JqBasicSize WHERE cSize = 'L' AND cBranchCode = ?"_s, {Branch}).toInt(),
        3);
    // A name the branch has (any case) is refused; a row keeps its own name.
    clearBoxes();
    trigger(page.toolBar(), ListEditBar::Add);
    page.editPanel()->box(u"cSize"_s)->setText(u"m"_s);
    trigger(page.toolBar(), ListEditBar::Save);
    EXPECT_EQ(boxTexts(), QStringList{u"尺码“m”已存在，请重新输入"_s});
    // The refused line is still being edited, and the cursor can't move to another size until it
    // is dropped.
    trigger(page.toolBar(), ListEditBar::Cancel);
    EXPECT_EQ(count(u"JqBasicSize"_s, u"UPPER(cSize) = 'M'"_s), 1);
    ASSERT_TRUE(page.Qry_Size().locate({u"MID"_s}, {u"{M}"_s}));
    // Saves M under its own name. The box list is not cleared first, so the one refusal from
    // before has to remain the only one.
    trigger(page.toolBar(), ListEditBar::Edit);
    trigger(page.toolBar(), ListEditBar::Save);
    EXPECT_EQ(boxTexts(), QStringList{u"尺码“m”已存在，请重新输入"_s});
    ASSERT_TRUE(page.Qry_Size().locate({u"MID"_s}, {u"{S}"_s}));
    // Answers the question asked by Delete.
    answers = {true};
    trigger(page.toolBar(), ListEditBar::Delete);
    EXPECT_EQ(count(u"JqBasicSize"_s, u"MID = '{S}'"_s), 0);
}

TEST_P(BasicListsTest, ColoursAreKeptWithTheirDisplayColour)
{
    insertRow(u"JqBasicColor"_s, {{u"MID"_s, u"{R}"_s}, {u"iSerialNo"_s, 1}, {u"cColorNo"_s, u"R01"_s}});
    auto dialog = openPage(TPublicFrm::BasicColoursPage);
    BasicColourPage &page = dialog->colourPage();
    // Every column shows whole, the tick column "选择" last.
    QApplication::processEvents();
    DataSetGrid *grid = page.colourGrid();
    const QRect lastColumn = grid->visualRect(grid->model()->index(0, grid->model()->columnCount() - 1));
    // Contained in full means the last column isn't cut off and needs no scrolling. The numbers
    // are printed on failure to show which width is off.
    EXPECT_TRUE(grid->viewport()->rect().contains(lastColumn))
        << lastColumn.left() << " " << lastColumn.right() << " " << grid->viewport()->width() << " "
        << dialog->width() << " " << page.listWidth() << " " << grid->header()->length();
    trigger(page.toolBar(), ListEditBar::Add);
    // OK and Cancel are blocked as long as a line is open in the editor.
    EXPECT_FALSE(page.buttons()->isEnabled());
    // Closing is refused while a colour is edited.
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(boxTexts(), QStringList{u"数据尚未保存,请先保存再退出"_s});
    // Replaces the colour dialog with a fixed answer, so the button click returns at once with
    // pure red.
    page.chooseColour = [](const QColor &) { return QColor(255, 0, 0); };
    page.cxButton22Click();
    trigger(page.toolBar(), ListEditBar::Save);
    // The new row's key is generated, so it is found as the one that isn't {R}. Red is stored as
    // 255 because it takes the lowest byte.
    EXPECT_EQ(value(u"SELECT iColType FROM JqBasicColor WHERE MID <> '{R}'"_s).toInt(), 255);
    // One above the number of {R}, which is 1.
    EXPECT_EQ(value(u"SELECT iSerialNo FROM JqBasicColor WHERE MID <> '{R}'"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT cBranchCode FROM JqBasicColor WHERE MID <> '{R}'"_s).toString(), Branch);
    // The bytes run blue, green, red from the top: red 0x12, green 0x34 and blue 0x56 become
    // 0x563412. ColourOf undoes this, and both directions have to change together or stored
    // colours swap red and blue.
    EXPECT_EQ(BasicColourPage::ColourValue(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(BasicColourPage::ColourOf(0x563412), QColor(0x12, 0x34, 0x56));
    page.colourGrid()->ticks()->setTicked(0, true);
    page.okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Ticks are reported as row positions, counted from 0.
    EXPECT_EQ(page.tickedRows(), QList<int>{0});
}

TEST_P(BasicListsTest, TheRemarkNeedsAnyTextAndTakesARecentOne)
{
    struct Case
    {
        QString memo;
        bool accepted;
    };
    // A null text is refused while two blanks are accepted. The remark is not trimmed, unlike the
    // customer codes and short names.
    for (const Case &c : {Case{QString(), false}, Case{u"  "_s, true}}) {
        auto dialog = std::make_unique<TPublicFrm>(services());
        dialog->iShowPage = TPublicFrm::RemarkEditPage;
        dialog->show();
        RemarkPage &page = dialog->remarkPage();
        EXPECT_EQ(dialog->windowTitle(), u"编辑备注"_s);
        page.cxMemo1()->setPlainText(c.memo);
        // Return types a line break into the memo and must not press the default button.
        QTest::keyClick(page.cxMemo1(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << "Enter does not confirm";
        // Sets the text again because the key left a line break in the memo, and the empty case
        // would otherwise count as filled in.
        page.cxMemo1()->setPlainText(c.memo);
        clearBoxes();
        page.cxButton4()->click();
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(boxTexts(), c.accepted ? QStringList() : QStringList{u"请填写备注信息"_s});
    }
    TPublicFrm dialog(services());
    // The handler is registered first because EditRemark does not return until its dialog is
    // closed. It plays the user: choose a recent remark, double click it, press OK.
    AnswerNextDialog(
        [](QWidget *shown) {
            // The cast holds because the handler is registered for the class name TPublicFrm given
            // below.
            RemarkPage &page = static_cast<TPublicFrm *>(shown)->remarkPage();
            // Items count from 0, so this is the second remark. The double click copies it into
            // the memo in place of the old text.
            page.cxGrid1TableView1()->setCurrentItem(page.cxGrid1TableView1()->topLevelItem(1));
            page.cxGrid1TableView1CellDblClick();
            page.cxButton4()->click();
        },
        "TPublicFrm");
    // Goes in as the present remark and comes back as the chosen one.
    QString text = u"old"_s;
    EXPECT_TRUE(RemarkPage::EditRemark(dialog, text, {u"first"_s, u"second"_s}));
    EXPECT_EQ(text, u"second"_s);
}

TEST_P(BasicListsTest, SizeTemplatesAreFiledByCategoryAndInheritTheUnit)
{
    insertRow(u"JqNormalType"_s,
              {{u"MID"_s, u"{ROOT}"_s}, {u"cTypeName"_s, u"尺寸分类"_s}, {u"cBranchCode"_s, Branch}});
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{TOP}"_s},
                                  {u"PreMID"_s, u"{ROOT}"_s},
                                  {u"cTypeName"_s, u"上衣"_s},
                                  {u"cBranchCode"_s, Branch}});
    // Filed under the same category name but in another branch, so the category must still show no
    // line.
    insertRow(u"JqSizeTemplete"_s,
              {{u"MID"_s, u"{OTHER}"_s}, {u"cType"_s, u"上衣"_s}, {u"cBranchCode"_s, u"{B2}"_s}});
    insertRow(u"JqBasicUnit"_s, {{u"MID"_s, u"{U}"_s}, {u"cUnitName"_s, u"cm"_s}});
    // The branch differs on purpose: the choices of sizes are not limited to the user's branch,
    // unlike the list on the size page.
    addSize(u"{S}"_s, 1, u"S"_s, u"{ANY}"_s);
    TSizeTemplateFrm templates(services(), true);
    templates.show();
    EXPECT_EQ(templates.sizeChoices(), QStringList{u"S"_s}) << "every branch's sizes";
    EXPECT_EQ(templates.unitChoices(), QStringList{u"cm"_s});
    // The root is current: its lines are listed, other branches' never.
    TypeTreeView *tree = templates.dxDBTreeView3();
    // Selects the category 上衣 under the root. New lines are filed under the current category.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(templates.Qry_SizeTemplete().recordCount(), 0);
    trigger(templates.ToolBar1(), ListEditBar::Add);
    // There is no line before the first one to take a unit from.
    EXPECT_EQ(templates.Qry_SizeTemplete().field(u"cUnit"_s).toText(), QString());
    templates.Qry_SizeTemplete().setFieldValue(u"cUnit"_s, u"cm"_s);
    templates.Qry_SizeTemplete().setFieldValue(u"cNumber"_s, u"A1"_s);
    // Adding again saves the line first; the new line inherits its unit.
    trigger(templates.ToolBar1(), ListEditBar::Add);
    EXPECT_EQ(templates.Qry_SizeTemplete().field(u"cUnit"_s).toText(), u"cm"_s);
    // Numbering goes on from the line saved a moment ago, which had to be stored first.
    EXPECT_EQ(templates.Qry_SizeTemplete().field(u"iSerialNo"_s).toInt(), 2);
    trigger(templates.ToolBar1(), ListEditBar::Save);
    // Both lines are there under the category's name and the user's branch. The line of {B2} is
    // left out by the condition.
    EXPECT_EQ(count(u"JqSizeTemplete"_s, u"cType = '上衣' AND cBranchCode = ? AND cUnit = 'cm'"_s, {Branch}),
              2);
    // The picker returns the ticked lines.
    templates.cxGrid1DBTableView1()->ticks()->setTicked(0, true);
    const QList<QVariantMap> picked = templates.tickedLines();
    // Stops here on a wrong size, because first() on an empty list is not allowed.
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().value(u"cNumber"_s).toString(), u"A1"_s);

    // Without a category nothing is added.
    connection().execute(u"DELETE FROM JqNormalType"_s);
    // A new window is opened, since the one above read its categories before they were deleted.
    // The second argument is false here, which also hides the buttons checked last.
    TSizeTemplateFrm empty(services(), false);
    empty.show();
    clearBoxes();
    trigger(empty.ToolBar1(), ListEditBar::Add);
    EXPECT_EQ(boxTexts(), QStringList{u"模板分类为空,无法继续操作"_s});
    // Asks for the state relative to the window, so the answer comes from the buttons being hidden
    // and not from the window.
    EXPECT_FALSE(empty.buttons()->isVisibleTo(&empty));
}

TEST_P(BasicListsTest, LeavingTheSizeTemplatesWithALineBeingEditedAsks)
{
    insertRow(u"JqNormalType"_s,
              {{u"MID"_s, u"{ROOT}"_s}, {u"cTypeName"_s, u"尺寸分类"_s}, {u"cBranchCode"_s, Branch}});
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{TOP}"_s},
                                  {u"PreMID"_s, u"{ROOT}"_s},
                                  {u"cTypeName"_s, u"上衣"_s},
                                  {u"cBranchCode"_s, Branch}});
    // Both ways of leaving have to end in the same question. They take a plain QDialog, so neither
    // relies on a method of the template window.
    const std::pair<const char *, std::function<void(QDialog &)>> ways[] = {
        {"Esc", [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](QDialog &dialog) { dialog.close(); }},
    };
    // The rows stay in the database from one pass to the next, so the expected count runs on: 1, 1
    // for Esc and 2, 2 for the close box.
    int stored = 0;
    for (const auto &[way, leave] : ways)
        for (const bool keep : {true, false}) {
            // Names the way and the answer in a failure message, as the same checks run four
            // times.
            SCOPED_TRACE(std::string(way) + (keep ? " saved" : " dropped"));
            TSizeTemplateFrm templates(services(), true);
            templates.show();
            TypeTreeView *tree = templates.dxDBTreeView3();
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            trigger(templates.ToolBar1(), ListEditBar::Add);
            templates.Qry_SizeTemplete().setFieldValue(u"cNumber"_s, u"A1"_s);
            questions.clear();
            // True answers the question with yes and saves the line, false drops it. The window
            // closes either way.
            answers = {keep};
            leave(templates);
            EXPECT_EQ(questions, QStringList{u"\r\n尺寸模板尚未保存,是否保存?"_s});
            EXPECT_FALSE(templates.isVisible());
            stored += keep ? 1 : 0;
            EXPECT_EQ(count(u"JqSizeTemplete"_s, u"cNumber = 'A1'"_s), stored);
        }
    // Nothing typed: no question.
    TSizeTemplateFrm templates(services(), true);
    templates.show();
    questions.clear();
    QTest::keyClick(&templates, Qt::Key_Escape);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(templates.isVisible());
}

QELVO_BACKEND_TESTS(BasicListsTest);

} // namespace
