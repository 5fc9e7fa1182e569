/*
 * Follows the routes a user takes to the sheet windows: from a command in the data browser, a list
 * cell or the main window's sheet view to the window behind it, and from there into the database.
 * The fixture installs the window openers, inserts sheet {S1} and opens the browser. A test
 * registers its answer with AnswerNextDialog before it triggers a command; the answer works in the
 * dialog and closes it, and the test then checks captions or stored rows. Where a dialog opens a
 * second one, the second answer is registered inside the first.
 */
#include "BandedHeaderView.h"
#include "BasicColourPage.h"
#include "BasicSizePage.h"
#include "ClientDataSet.h"
#include "ColourSizeTab.h"
#include "DataSetGrid.h"
#include "DetailFrmControls.h"
#include "DetailFrmTexts.h"
#include "ListCellActions.h"
#include "MaterialsTab.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SheetHeaderBoxes.h"
#include "SheetView.h"
#include "SheetWindows.h"
#include "SilentStop.h"
#include "SizeChartModel.h"
#include "SizeChartTab.h"
#include "TCuttingTableFrm.h"
#include "TDetailFrm.h"
#include "TMaterialFrm.h"
#include "TPublicFrm.h"
#include "TSizeDataChooseFrm.h"
#include "TSizeFrm.h"
#include "TSubTableInfoOfTemplateFrm.h"
#include "TickColumnModel.h"
#include "TypeTreePage.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sheet windows as the data browser opens them, with the openers the client's start
// installs.
class SheetRoutesTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // The base fixture may skip or fail, and returning from its SetUp does not end this one,
        // so the state is checked before data() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallSheetWindows(Neighbours());
        insertRow(u"JqTemplete"_s,
                  {{u"MID"_s, u"{S1}"_s},
                   {u"cTempleteNo"_s, u"T-01"_s},
                   {u"cCompStyleNo"_s, u"S1"_s},
                   {u"cMaker"_s, u"u1"_s},
                   {u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode)},
                   {u"tMakeDate"_s, connection().serverTimeText()}});
        browser = std::make_unique<TDetailFrm>(data(), DetailFrmContext{});
        browser->show();
    }
    void TearDown() override
    {
        // The browser was built on data() from the base fixture, so it has to go before the base
        // is torn down. reset() on an empty pointer does nothing, which covers a SetUp that
        // returned early.
        browser.reset();
        RecordsTest::TearDown();
    }
    // The sheet's sizes M and L, and with them a chart of one line: chest 100 in M.
    void insertSizes()
    {
        // The serial starts at 1: i = 0 gives M with 1, i = 1 gives L with 2. The chart tests
        // address M's column by the name 1, so the order of the two sizes counts.
        for (int i = 0; i < 2; ++i)
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{S1}"_s}, {u"iSerialNo"_s, i + 1}, {u"cSize"_s, i ? u"L"_s : u"M"_s}});
    }
    void insertSizesAndAChestLine()
    {
        insertSizes();
        // bBeforeOrAfter is left unset, which makes this a line of the before-washing side: a test
        // further down changes it through beforeModel().
        insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{S1}"_s},
                                   {u"iSerialNo"_s, 1},
                                   {u"cPositionCN"_s, u"胸围"_s},
                                   {u"cSize"_s, u"M"_s},
                                   {u"fNum"_s, u"100"_s}});
    }
    // The sheet view's "板单" for the fixture's sheet; the size-chart window it shows.
    TSubTableInfoOfTemplateFrm *showSizeChart(SheetView &view)
    {
        QString current = u"{S1}"_s;
        RunUserOperation([&] { view.Show(current, {}); });
        return ShownSizeChart();
    }
    std::unique_ptr<TDetailFrm> browser;
};

TEST_P(SheetRoutesTest, TheBrowsersEditButtonOpensTheSheetInEditState)
{
    browser->SwitchFunction(u"_lbbtn_Template"_s);
    // Edit works on the current row of the sheet list, so the page is chosen and the sheet located
    // before the click.
    ASSERT_TRUE(browser->Qry_Template().locate({u"MID"_s}, {u"{S1}"_s}));
    // The expectations sit in the answer, which would be passed over in silence if no dialog came
    // up. The flag turns that case into a failure.
    bool opened = false;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            // The cast is unchecked and relies on the class name given as the last argument, which
            // ties this answer to a TSizeFrm window.
            auto *editor = static_cast<TSizeFrm *>(dialog);
            opened = true;
            EXPECT_EQ(editor->windowTitle(), u"板单信息"_s);
            EXPECT_EQ(editor->LayoutControl_Helper()->box(u"cTempleteNo"_s)->text(), u"T-01"_s);
            EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled()) << "the header starts in edit state";
            editor->command(u"tbCancel"_s)->trigger();
            editor->close();
        },
        "TSizeFrm");
    browser->controls().btn_Edit->click();
    EXPECT_TRUE(opened);
}

TEST_P(SheetRoutesTest, TheCategoryCommandsOpenTheirTrees)
{
    struct Case
    {
        QMenu *menu;
        QString command;
        QString root;
    };
    const DetailFrmControls &c = browser->controls();
    // The 款式 tree is reached by two routes, dxBarBtn_SetStyle in one menu and N59 in another; both
    // have to give the same root.
    for (const Case &route : {Case{c.dxBarSubItem1Menu, u"dxBarBtn_SetStyle"_s, u"款式"_s},
                              Case{c.dxBarSubItem1Menu, u"dxBarBtn_SetFileSort"_s, u"样板分类"_s},
                              Case{c.Pop_Type, u"N59"_s, u"款式"_s}}) {
        QAction *command = route.menu->findChild<QAction *>(route.command);
        ASSERT_TRUE(command) << route.command.toStdString();
        QString caption;
        QString root;
        AnswerNextDialog(
            [&](QWidget *dialog) {
                auto *tree = static_cast<TPublicFrm *>(dialog);
                caption = tree->windowTitle();
                root = tree->sRootName;
                // isVisibleTo asks whether the bar would show together with its window, so the
                // result does not depend on whether the window itself is on screen yet.
                EXPECT_TRUE(tree->treePage().ToolBar1()->isVisibleTo(tree)) << "edit mode";
                tree->reject();
            },
            "TPublicFrm");
        command->trigger();
        EXPECT_EQ(caption, command->toolTip());
        EXPECT_EQ(root, route.root) << route.command.toStdString();
    }
}

TEST_P(SheetRoutesTest, TheColoursAndSizesAreSetInTheEditorOpenedFromTheBrowser)
{
    // The sheet has no sizes or colours of its own yet, so what the queries at the end find must
    // come from the editor.
    insertRow(u"JqBasicSize"_s,
              {{u"MID"_s, u"{SZ}"_s},
               {u"iSerialNo"_s, 1},
               {u"cSize"_s, u"M"_s},
               {u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode)}});
    insertRow(
        u"JqBasicColor"_s,
        {{u"MID"_s, u"{CR}"_s}, {u"iSerialNo"_s, 1}, {u"cColorNo"_s, u"R01"_s}, {u"cColor"_s, u"红"_s}});
    browser->SwitchFunction(u"_lbbtn_Template"_s);
    ASSERT_TRUE(browser->Qry_Template().locate({u"MID"_s}, {u"{S1}"_s}));
    // Registers the answer for the next picker: true ticks the first size, false the first colour.
    // The inner lambda copies the flag, because it runs after this function has returned and a
    // reference would no longer be valid.
    const auto tickFirst = [](bool sizes) {
        AnswerNextDialog(
            [sizes](QWidget *dialog) {
                auto *pick = static_cast<TPublicFrm *>(dialog);
                if (sizes) {
                    pick->sizePage().cxGridDBTableView2()->ticks()->setTicked(0, true);
                    pick->sizePage().okButton()->click();
                } else {
                    pick->colourPage().colourGrid()->ticks()->setTicked(0, true);
                    pick->colourPage().okButton()->click();
                }
            },
            "TPublicFrm");
    };
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *editor = static_cast<TSizeFrm *>(dialog);
            editor->command(u"tbCancel"_s)->trigger();
            EXPECT_EQ(editor->cxPageControl1()->currentIndex(), TSizeFrm::ColoursAndSizes);
            QToolBar *bar = editor->colourSizes().ToolBar_SizeColor();
            // The answer has to be waiting before the menu entry is triggered, since the picker
            // opens within that trigger call. Sizes and colours go the same way, one after the
            // other.
            tickFirst(true);
            bar->findChild<QToolButton *>(u"tbSizeColor_SetSize"_s)
                ->menu()
                ->findChild<QAction *>(u"MenuAdd"_s)
                ->trigger();
            tickFirst(false);
            bar->findChild<QToolButton *>(u"tbSizeColor_SetColor"_s)
                ->menu()
                ->findChild<QAction *>(u"N_Add"_s)
                ->trigger();
            editor->colourSizes().command(u"tbSizeColor_Save"_s)->trigger();
            editor->close();
        },
        "TSizeFrm");
    browser->controls().btn_Edit->click();
    // The size is found twice, as a row of JqStyleSize and in the cSize column of the sheet
    // itself, while the colour goes to JqSize.
    EXPECT_EQ(value(u"SELECT cSize FROM JqStyleSize WHERE LID = '{S1}'"_s).toString(), u"M"_s);
    EXPECT_EQ(value(u"SELECT cColorNo FROM JqSize WHERE LID = '{S1}'"_s).toString(), u"R01"_s);
    EXPECT_EQ(value(u"SELECT cSize FROM JqTemplete WHERE MID = '{S1}'"_s).toString(), u"M"_s);
}

TEST_P(SheetRoutesTest, MaterialsArePickedFromTheLibraryInTheEditorOpenedFromTheBrowser)
{
    insertRow(u"JqStyleSize"_s, {{u"LID"_s, u"{S1}"_s}, {u"iSerialNo"_s, 1}, {u"cSize"_s, u"M"_s}});
    insertRow(u"JqMaterialType"_s, {{u"MID"_s, u"{BT}"_s},
                                    {u"cTypeNo"_s, u"F"_s},
                                    {u"cTypeName"_s, u"面料"_s},
                                    {u"cType"_s, u"MainMat"_s}});
    // The material belongs to the type through the type's name: cBigType repeats cTypeName, while
    // the tree finds its node by the key {BT}.
    insertRow(u"JqMaterial"_s, {{u"MID"_s, u"{M1}"_s},
                                {u"cMaterialNo"_s, u"A01"_s},
                                {u"cMaterialName"_s, u"棉布"_s},
                                {u"cBigType"_s, u"面料"_s}});
    browser->SwitchFunction(u"_lbbtn_Template"_s);
    ASSERT_TRUE(browser->Qry_Template().locate({u"MID"_s}, {u"{S1}"_s}));
    QString pickerCaption;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *editor = static_cast<TSizeFrm *>(dialog);
            editor->command(u"tbCancel"_s)->trigger();
            editor->cxPageControl1()->setCurrentIndex(TSizeFrm::Materials);
            // Registered while the editor is open, so that it meets the picker that
            // Material_Insert opens below.
            AnswerNextDialog(
                [&](QWidget *window) {
                    auto *picker = static_cast<TMaterialFrm *>(window);
                    pickerCaption = picker->windowTitle();
                    QTreeWidgetItem *node = picker->dxDBTreeView2()->itemByKey(u"{BT}"_s);
                    // Qt sends itemClicked for mouse clicks, not when an item is selected in code,
                    // so the signal is emitted by hand before a material is ticked.
                    emit picker->dxDBTreeView2()->itemClicked(node, 0);
                    picker->cxGrid3DBTableView1()->ticks()->setTicked(0, true);
                    picker->okButton()->click();
                },
                "TMaterialFrm");
            editor->materials().command(u"Material_Insert"_s)->trigger();
            EXPECT_EQ(editor->materials().Qry_Cloth().recordCount(), 1);
            editor->materials().command(u"Material_Save"_s)->trigger();
            editor->close();
        },
        "TSizeFrm");
    browser->controls().btn_Edit->click();
    EXPECT_EQ(pickerCaption, u"选择面料辅料"_s);
    EXPECT_EQ(
        value(u"SELECT cMaterialNo FROM JqNeedMaterial WHERE LID = '{S1}' AND MLID = '{M1}'"_s).toString(),
        u"A01"_s);
    // The sheet has the single size M and one material was picked, which gives one demand row
    // beside the row in JqNeedMaterial.
    EXPECT_EQ(count(u"JqMaterialDemand"_s, u"LID = '{S1}' AND cMaterialNo = 'A01'"_s), 1);
}

TEST_P(SheetRoutesTest, AMarkerFilesCuttingTableCellOpensItsCuttingTables)
{
    insertRow(u"FilePathExt"_s, {{u"iType"_s, 0}, {u"cName"_s, u".dxf"_s}, {u"cFileType"_s, u"Layout"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{M1}"_s},
                              {u"LID"_s, u"{S1}"_s},
                              {u"cType"_s, u"Outer"_s},
                              {u"cFileName"_s, u"m.dxf"_s},
                              {u"cFileExt"_s, u".dxf"_s},
                              {u"cFileType_"_s, u"Layout"_s},
                              {u"cMaker"_s, u"u1"_s}});
    // The chain runs from sheet to file to cutting table: the file's LID is {S1}, and the cutting
    // table's LID is the file's MID, {M1}.
    insertRow(u"TBX_CuttingTable"_s,
              {{u"MID"_s, u"{R1}"_s}, {u"LID"_s, u"{M1}"_s}, {u"cMaterialNo"_s, u"A01"_s}});
    ClientDataSet files;
    ClientDataSet sheets;
    files.setConnection(&connection());
    sheets.setConnection(&connection());
    ASSERT_TRUE(files.open(u"SELECT * FROM TBX_File WHERE MID = '{M1}'"_s));
    ASSERT_TRUE(sheets.open(u"SELECT * FROM JqTemplete WHERE MID = '{S1}'"_s));
    QString caption;
    QStringList listed;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *tables = static_cast<TCuttingTableFrm *>(dialog);
            caption = tables->windowTitle();
            // The keys are copied out while the window is open, because its data set is reached
            // through the window and may be gone once the click returns.
            for (int row = 0; row < tables->Qry_CuttingTable().recordCount(); ++row)
                listed << tables->Qry_CuttingTable()
                              .value(row, tables->Qry_CuttingTable().fieldIndex(u"MID"_s))
                              .toString();
            tables->reject();
        },
        "TCuttingTableFrm");
    ListCellActions actions(data(), DetailFrmTexts::builtIn(), files, sheets);
    RunUserOperation([&] { actions.fileCellClicked(u"CuttingTable_"_s); });
    EXPECT_EQ(caption, u"床次管理 - m.dxf"_s);
    EXPECT_EQ(listed, QStringList{u"{R1}"_s});
}

TEST_P(SheetRoutesTest, TheSizeChartIsKeptInTheEditorOpenedFromTheBrowser)
{
    insertSizes();
    browser->SwitchFunction(u"_lbbtn_Template"_s);
    ASSERT_TRUE(browser->Qry_Template().locate({u"MID"_s}, {u"{S1}"_s}));
    // Each add asks for the side in the real chooser: before washing, then after.
    const auto chooseSide = [](int side) {
        AnswerNextDialog(
            [side](QWidget *dialog) {
                auto *chooser = static_cast<TSizeDataChooseFrm *>(dialog);
                EXPECT_EQ(chooser->windowTitle(), u" 操作选择"_s);
                chooser->item(side)->setChecked(true);
                chooser->findChild<QPushButton *>(u"cxButton1"_s)->click();
            },
            "TSizeDataChooseFrm");
    };
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *editor = static_cast<TSizeFrm *>(dialog);
            editor->command(u"tbCancel"_s)->trigger();
            editor->cxPageControl1()->setCurrentIndex(TSizeFrm::SizeChart);
            SizeChartTab &chart = editor->sizeChart();
            EXPECT_EQ(chart.sizes(), (QStringList{u"M"_s, u"L"_s}));
            // Side 0 fills the model before washing and side 1 the one after it. A side is saved
            // before the next is begun, and editing() must be false by then.
            for (int side : {0, 1}) {
                chooseSide(side);
                chart.command(u"ToolButton24"_s)->trigger();
                SizeChartModel *model = side ? chart.afterModel() : chart.beforeModel();
                ASSERT_EQ(model->lines.size(), 1);
                model->setData(model->index(0, SizeChartModel::ColumnOf(u"cPositionCN"_s)), u"胸围"_s);
                // Column 1 belongs to the size with serial 1, which is M: the last query finds
                // this 51 under cSize = 'M'.
                model->setData(model->index(0, SizeChartModel::ColumnOf(u"1"_s)), side ? u"51"_s : u"50"_s);
                chart.command(u"ToolButton27"_s)->trigger();
                EXPECT_FALSE(chart.editing());
            }
            // The increment tab shows the same lines with their increments.
            editor->cxPageControl1()->setCurrentIndex(TSizeFrm::Increments);
            EXPECT_TRUE(chart.beforeHeader()->isBandVisible(56));
            editor->close();
        },
        "TSizeFrm");
    browser->controls().btn_Edit->click();
    // A chart line is stored as one row for each size. The one line for 胸围 gives rows for M and L,
    // although a number was typed for M alone. COALESCE counts a missing side as before washing.
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{S1}' AND COALESCE(bBeforeOrAfter, 0) <> 1"_s), 2);
    EXPECT_EQ(value(u"SELECT fNum FROM JqMeasure WHERE LID = '{S1}' AND bBeforeOrAfter = 1 AND cSize = 'M'"_s)
                  .toString(),
              u"51"_s);
}

TEST_P(SheetRoutesTest, TheMainWindowsSheetViewShowsTheSheetsSizeChartBesideTheWork)
{
    insertSizesAndAChestLine();
    // The main window's "板单" button: the style picture (no viewer here), then the chart.
    SheetView view;
    TSubTableInfoOfTemplateFrm *window = showSizeChart(view);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"板单: T-01"_s);
    EXPECT_EQ(window->width(), 250);
    ASSERT_EQ(window->chart()->lines.size(), 1);
    EXPECT_EQ(window->chart()->lines.first().value(u"1"_s).toString(), u"100"_s);
    EXPECT_TRUE(window->ToolBar_Size()->isVisible());
    // Shown again for the same sheet: the same window, not read again.
    window->chart()->lines.clear();
    // Emptying the lines by hand leaves a mark: if the second Show had loaded the chart again, the
    // 100 for M would be back in the list.
    EXPECT_EQ(showSizeChart(view), window);
    EXPECT_TRUE(window->chart()->lines.isEmpty());
    delete window;
    EXPECT_EQ(ShownSizeChart(), nullptr);
}

// The sheet editor opened while the size-chart window stays beside the work: once the editor
// closes, the window shows what it saved (and so holds the stamps its saves left).
TEST_P(SheetRoutesTest, TheSizeChartWindowFollowsASheetEditorThatSavedTheChart)
{
    insertSizesAndAChestLine();
    SheetView view;
    TSubTableInfoOfTemplateFrm *window = showSizeChart(view);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->chart()->lines.size(), 1);

    browser->SwitchFunction(u"_lbbtn_Template"_s);
    ASSERT_TRUE(browser->Qry_Template().locate({u"MID"_s}, {u"{S1}"_s}));
    AnswerNextDialog(
        [](QWidget *dialog) {
            auto *editor = static_cast<TSizeFrm *>(dialog);
            editor->command(u"tbCancel"_s)->trigger();
            editor->cxPageControl1()->setCurrentIndex(TSizeFrm::SizeChart);
            SizeChartTab &chart = editor->sizeChart();
            // Replaces the question for the chart side with a fixed answer, so no chooser opens.
            // True means the side before washing, whose model is edited next.
            chart.askChartSide = []() -> std::optional<bool> { return true; };
            chart.command(u"ToolButton25"_s)->trigger();
            SizeChartModel *model = chart.beforeModel();
            model->setData(model->index(0, SizeChartModel::ColumnOf(u"1"_s)), u"101"_s);
            // The inch tick is saved with the chart but belongs to the sheet: it ends up in
            // JqTemplete.IsInch.
            chart.ckIsInch()->setChecked(true);
            chart.command(u"ToolButton27"_s)->trigger();
            EXPECT_FALSE(chart.editing());
            editor->close();
        },
        "TSizeFrm");
    browser->controls().btn_Edit->click();
    // The stored flag is asserted first. If the save had failed, the comparisons below would say
    // nothing about whether the window follows it.
    ASSERT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{S1}'"_s).toInt(), 1);
    // value(0) gives an empty line when the list is empty, so a chart reloaded without lines fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(window->chart()->lines.value(0).value(u"1"_s).toString(), u"101"_s);
    EXPECT_TRUE(window->ckIsInch()->isChecked());
    delete window;
}

TEST_P(SheetRoutesTest, TheBasicListCommandsOpenTheirWindows)
{
    struct Case
    {
        QString command;
        const char *window;
        QString caption;
    };
    const DetailFrmControls &c = browser->controls();
    for (const Case &route : {Case{u"dxBarBtn_SetBasicUnit"_s, "TBasicUnitFrm", u"基本单位"_s},
                              Case{u"dxBarBtn_SetCustInfo"_s, "TCustomersFrm", u"设置客户信息"_s},
                              Case{u"dxBarBtn_SetColorSize"_s, "TPublicFrm", u"选择颜色尺码"_s},
                              Case{u"dxBarBtn_SetSizeTemplate"_s, "TSizeTemplateFrm", u"尺寸模板"_s}}) {
        QAction *command = c.dxBarSubItem1Menu->findChild<QAction *>(route.command);
        ASSERT_TRUE(command) << route.command.toStdString();
        QString caption;
        AnswerNextDialog(
            [&](QWidget *dialog) {
                caption = dialog->windowTitle();
                // One of the four commands opens a TPublicFrm. qobject_cast gives null for the
                // other windows, so they skip the page checks.
                if (auto *upkeep = qobject_cast<TPublicFrm *>(dialog)) {
                    EXPECT_EQ(upkeep->iShowPage, TPublicFrm::ColourSizeUpkeepPage);
                    EXPECT_TRUE(upkeep->colourPage().listPane()->isVisibleTo(upkeep));
                    EXPECT_TRUE(upkeep->sizePage().listPane()->isVisibleTo(upkeep));
                    EXPECT_FALSE(upkeep->sizePage().buttons()->isVisibleTo(upkeep));
                }
                static_cast<QDialog *>(dialog)->reject();
            },
            route.window);
        command->trigger();
        EXPECT_EQ(caption, route.caption) << route.command.toStdString();
    }
}

QELVO_BACKEND_TESTS(SheetRoutesTest);

} // namespace
