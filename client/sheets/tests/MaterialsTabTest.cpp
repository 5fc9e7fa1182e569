/*
 * Checks the materials tab of the sheet editor: how lines are picked from the library, typed,
 * replaced, edited and deleted, and how a save turns them into demand rows. The fixture stores a
 * sheet with one line and a library of three materials. Tests run the tab's commands by name
 * through run. Where a command opens the library dialog, answerLibrary must be called first,
 * because the dialog is answered while the command is still running. A line written straight to
 * the table while the editor is open is seen only after LoadSheetMaterials.
 */
#include "MaterialsTab.h"
#include "BandedHeaderView.h"
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditingTableView.h"
#include "NeighbourWindows.h"
#include "SheetWindows.h"
#include "SheetsTest.h"
#include "TMaterialFrm.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sheet {S} of u1 with sizes S, M, L and the line {L1} of material A01; the library holds
// A01, B01, C01 under 面料.
class MaterialsTabTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{S}"_s, u"S-1"_s, u"ST-1"_s);
        int serial = 0;
        for (const QString &size : {u"S"_s, u"M"_s, u"L"_s})
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{S}"_s}, {u"iSerialNo"_s, ++serial}, {u"cSize"_s, size}});
        insertRow(u"JqMaterialType"_s, {{u"MID"_s, u"{BT1}"_s},
                                        {u"cParentCode"_s, QString()},
                                        {u"cTypeNo"_s, u"F"_s},
                                        {u"cTypeName"_s, u"面料"_s},
                                        {u"cType"_s, u"MainMat"_s}});
        // Key, number, name and unit. B01 alone is counted in 码, so a line that takes over its
        // material shows this by its unit.
        const std::tuple<QString, QString, QString, QString> materials[] = {
            {u"{A}"_s, u"A01"_s, u"棉布"_s, u"米"_s},
            {u"{B}"_s, u"B01"_s, u"涤纶"_s, u"码"_s},
            {u"{C}"_s, u"C01"_s, u"麻布"_s, u"米"_s}};
        for (const auto &[mid, number, name, unit] : materials)
            insertRow(u"JqMaterial"_s, {{u"MID"_s, mid},
                                        {u"cMaterialNo"_s, number},
                                        {u"cMaterialName"_s, name},
                                        {u"cBigType"_s, u"面料"_s},
                                        {u"cUnit"_s, unit},
                                        {u"dPrice"_s, 8.0}});
        // The line carries the library key {A}, so picking A01 again meets a material the sheet
        // already has.
        addLine(u"{L1}"_s, 1, u"{A}"_s, u"A01"_s, u"米"_s);
        // Off, so that Material_Insert opens the library; the tests that type their lines turn it
        // on before they open the editor.
        setSystemFlag(u"b8"_s, false);
        // The sheet windows' own picker, as the client's start installs it.
        NeighbourWindows installed;
        // Installed into a local set, from which only the picker is taken over; the other windows
        // stay as the base fixture set them.
        InstallSheetWindows(installed);
        Neighbours().pickMaterials = installed.pickMaterials;
    }
    void addLine(const QString &mid, int serial, const QString &material, const QString &number,
                 const QString &unit, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},       {u"LID"_s, u"{S}"_s},       {u"iSerialNo"_s, serial},
                        {u"MLID"_s, material}, {u"cMaterialNo"_s, number}, {u"cUnit"_s, unit}};
        // Inserted last, so a value in extra wins over the default of the same name.
        row.insert(extra);
        insertRow(u"JqNeedMaterial"_s, row);
    }
    std::unique_ptr<TSizeFrm> openMaterials() { return openEditor(u"{S}"_s, TSizeFrm::Materials); }
    static void run(TSizeFrm &editor, const QString &command)
    {
        QAction *action = editor.materials().command(command);
        ASSERT_TRUE(action) << command.toStdString();
        action->trigger();
        // Lets events posted by the command be handled before the caller looks at the result.
        QApplication::processEvents();
    }
    // The library dialog's answer: the materials of 面料 listed, the rows ticked (or made
    // current when not ticking), then OK.
    static void answerLibrary(const QList<int> &rows, bool tick)
    {
        AnswerNextDialog(
            [rows, tick](QWidget *window) {
                auto *dialog = qobject_cast<TMaterialFrm *>(window);
                ASSERT_TRUE(dialog);
                QTreeWidgetItem *node = dialog->dxDBTreeView2()->itemByKey(u"{BT1}"_s);
                dialog->dxDBTreeView2()->setCurrentItem(node);
                emit dialog->dxDBTreeView2()->itemClicked(node, 0);
                for (int row : rows) {
                    // Without ticks the current row is the answer, so only the last of several
                    // rows would count.
                    if (tick)
                        dialog->cxGrid3DBTableView1()->ticks()->setTicked(row, true);
                    else
                        dialog->cxGrid3DBTableView1()->setCurrentIndex(
                            dialog->cxGrid3DBTableView1()->model()->index(row, 0));
                }
                dialog->okButton()->click();
            },
            "TMaterialFrm");
    }
    QStringList lineNumbers()
    {
        QStringList numbers;
        // Read from the table and not from the tab, in serial order, so a comparison checks both
        // what is stored and its sequence.
        qelvo::ado::Recordset rows = SelectOrStop(
            connection(), u"SELECT cMaterialNo FROM JqNeedMaterial WHERE LID = '{S}' ORDER BY iSerialNo"_s,
            {});
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
            numbers << rows.field(0).toText();
        return numbers;
    }
};

TEST_P(MaterialsTabTest, SizeBandsFollowTheSheetsSizes)
{
    auto editor = openMaterials();
    MaterialsTab &tab = editor->materials();
    BandedHeaderView *bands = tab.bands();
    // Each size has a band of its own, in the order of the sheet's sizes, with three columns in
    // it.
    for (int position = 0; position < 3; ++position) {
        const int band = MaterialsTab::FirstSizeBand + position;
        EXPECT_TRUE(bands->isBandVisible(band));
        EXPECT_EQ(bands->bandCaption(band), (QStringList{u"S"_s, u"M"_s, u"L"_s}).at(position));
        const QList<int> columns = bands->bandColumns(band);
        const int widths[] = {40, 50, 40};
        for (int part = 0; part < 3; ++part) {
            // Four letters are enough to tell the three columns apart and leave off the number at
            // the end: dNum2 gives dNum, iSizeNum2 gives iSiz.
            EXPECT_EQ(tab.Qry_Cloth().fieldNames().at(columns.at(part)).left(4),
                      (QStringList{u"cSpe"_s, u"dNum"_s, u"iSiz"_s}).at(part));
            EXPECT_EQ(bands->sectionSize(columns.at(part)), widths[part]);
            EXPECT_EQ(tab.cxGrid10()->model()->headerData(columns.at(part), Qt::Horizontal).toString(),
                      SysMgr().Text(154 + part));
        }
    }
    // The sheet has three sizes, so the fourth band stays hidden.
    EXPECT_FALSE(bands->isBandVisible(MaterialsTab::FirstSizeBand + 3));
    EXPECT_EQ(tab.Qry_Cloth().recordCount(), 1);
}

TEST_P(MaterialsTabTest, PickedMaterialsBecomeLinesAfterTheSheetsOwn)
{
    // X01 is not in the library. It takes serial number 2, so new lines must start after it and
    // not after A01.
    addLine(u"{L2}"_s, 2, u"{X}"_s, u"X01"_s, u"个"_s);
    auto editor = openMaterials();
    // A01 is already on the sheet and is passed over; B01 and C01 follow as numbers 3 and 4. The
    // toast counts both groups: 2 added, 1 already there.
    answerLibrary({0, 1, 2}, true);
    run(*editor, u"Material_Insert"_s);
    EXPECT_EQ(lineNumbers(), (QStringList{u"A01"_s, u"X01"_s, u"B01"_s, u"C01"_s}));
    EXPECT_EQ(value(u"SELECT iSerialNo FROM JqNeedMaterial WHERE cMaterialNo = 'C01'"_s).toInt(), 4);
    EXPECT_EQ(value(u"SELECT fPrice FROM JqNeedMaterial WHERE cMaterialNo = 'C01'"_s).toDouble(), 8.0);
    EXPECT_TRUE(toastTexts().contains(u"成功添加2种物料，有1种物料已存在无需添加！"_s));
    // Lines were added: editing starts at once.
    EXPECT_TRUE(editor->materials().editingLines());
    // The picked lines are stored at once, so the cancel ends the editing without taking them
    // back; the sheet still has 4 at the end.
    run(*editor, u"Material_Cancel"_s);

    // Two answers that add nothing, each with its own message: text 161 when every ticked material
    // is already on the sheet, text 158 when nothing is ticked.
    answerLibrary({0, 1}, true);
    run(*editor, u"Material_Insert"_s);
    answerLibrary({}, true);
    run(*editor, u"Material_Insert"_s);
    EXPECT_EQ(boxTexts(), (QStringList{SysMgr().Text(161), SysMgr().Text(158)}));
    EXPECT_EQ(lineNumbers().size(), 4);
    EXPECT_EQ(count(u"JqMaterial"_s, u"bSelected IS NOT NULL"_s), 0);
}

TEST_P(MaterialsTabTest, TypedLinesTakeTheLastUnitAndTheirOwnMaterialKey)
{
    setSystemFlag(u"b8"_s, true);
    auto editor = openMaterials();
    MaterialsTab &tab = editor->materials();
    // Outside editing no typing is taken, even in a column that is open to it afterwards.
    EXPECT_FALSE(tab.cellEditable(u"cMaterialName"_s));
    run(*editor, u"Material_Insert"_s);
    EXPECT_TRUE(tab.cellEditable(u"cMaterialName"_s));
    // Editing does not open every column: iStockNum stays closed.
    EXPECT_FALSE(tab.cellEditable(u"iStockNum"_s));
    // While lines are edited, the editor's tool bar and the change of tab are locked; the save
    // below opens the tool bar again.
    EXPECT_FALSE(editor->ToolBar1()->isEnabled());
    EXPECT_FALSE(editor->AllowTabChange);
    tab.Qry_Cloth().setFieldValue(u"cMaterialName"_s, u"手填"_s);
    run(*editor, u"Material_Save"_s);
    EXPECT_TRUE(editor->ToolBar1()->isEnabled());
    // Only the name was typed. The unit 米 comes from the line before, the serial number follows
    // it, and the line gets a material key of its own, neither empty nor that of A01.
    EXPECT_EQ(
        count(
            u"JqNeedMaterial"_s,
            u"cMaterialName = '手填' AND cUnit = '米' AND iSerialNo = 2 AND COALESCE(cMatchColor, 0) = 0 AND "
            "MLID <> '{A}' AND COALESCE(MLID, '') <> '' AND LID = '{S}'"_s),
        1);
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.at(53)));
}

TEST_P(MaterialsTabTest, TheNameCellsButtonReplacesATypedLineOnlyByAddedMaterials)
{
    setSystemFlag(u"b8"_s, true);
    auto editor = openMaterials();
    MaterialsTab &tab = editor->materials();
    run(*editor, u"Material_Insert"_s);
    tab.Qry_Cloth().setFieldValue(u"cMaterialName"_s, u"手填"_s);
    const auto pressCellButton = [&] {
        QTableView *grid = tab.cxGrid10();
        // The cell's editor is opened first, and its button is then looked up by name within the
        // grid. The record number serves as the row as it is.
        grid->edit(
            grid->model()->index(tab.Qry_Cloth().recNo(), tab.Qry_Cloth().fieldIndex(u"cMaterialName"_s)));
        QAction *button = grid->findChild<QAction *>(u"CellButton"_s);
        ASSERT_TRUE(button);
        button->trigger();
        QApplication::processEvents();
    };
    // Nothing added: the typed line stays as typed, still to be saved.
    answerLibrary({}, true);
    pressCellButton();
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(158)});
    EXPECT_EQ(tab.Qry_Cloth().field(u"cMaterialName"_s).toText(), u"手填"_s);
    // The typed line exists only in the dataset so far, which is why the table still lists A01
    // alone.
    EXPECT_TRUE(tab.editingLines());
    EXPECT_EQ(lineNumbers(), QStringList{u"A01"_s});
    // Two added: they take the typed line's place.
    answerLibrary({1, 2}, true);
    pressCellButton();
    // The two lines are in the table without a save, and the typed one never gets there.
    EXPECT_EQ(lineNumbers(), (QStringList{u"A01"_s, u"B01"_s, u"C01"_s}));
    EXPECT_EQ(count(u"JqNeedMaterial"_s, u"cMaterialName = '手填'"_s), 0);
    EXPECT_EQ(listed(tab.Qry_Cloth(), u"cMaterialNo"_s), (QStringList{u"A01"_s, u"B01"_s, u"C01"_s}));
}

TEST_P(MaterialsTabTest, ReplacingGivesTheLineANewKeyAndTheNewMaterial)
{
    auto editor = openMaterials();
    // Row 1 is B01, made current and not ticked: a replacement takes one material.
    answerLibrary({1}, false);
    run(*editor, u"N9"_s);
    // The line is not changed under its old key: {L1} is gone, and the new row has the key, number
    // and unit of B01.
    EXPECT_EQ(count(u"JqNeedMaterial"_s, u"MID = '{L1}'"_s), 0);
    EXPECT_EQ(count(u"JqNeedMaterial"_s,
                    u"LID = '{S}' AND MLID = '{B}' AND cMaterialNo = 'B01' AND cUnit = '码'"_s),
              1);
    EXPECT_TRUE(toastTexts().contains(u"成功替换物料A01为物料B01！"_s));
    // Ends the editing before the next attempt. The replacement stays, as the last check of this
    // test still finds B01.
    editor->materials().Material_CancelClick();
    // By a material another line has: refused, the line kept.
    addLine(u"{L2}"_s, 2, u"{C}"_s, u"C01"_s, u"米"_s);
    // {L2} went straight into the table, so the tab has to read its lines again to know of it.
    editor->materials().LoadSheetMaterials();
    // Row 2 is C01, which {L2} has already. The refusal leaves both lines and their order as they
    // were.
    answerLibrary({2}, false);
    run(*editor, u"N9"_s);
    EXPECT_EQ(boxTexts(), QStringList{editor->Ary_Txt.at(68)});
    EXPECT_EQ(lineNumbers(), (QStringList{u"B01"_s, u"C01"_s}));
}

TEST_P(MaterialsTabTest, DemandIsComputedOnSaveAndNotOnDelete)
{
    // The sheet's pieces: S 10, M 20, L 5; the lines take them on every save.
    const std::pair<QString, int> pieces[] = {{u"S"_s, 10}, {u"M"_s, 20}, {u"L"_s, 5}};
    for (const auto &[size, quantity] : pieces)
        insertRow(u"JqSize"_s, {{u"LID"_s, u"{S}"_s},
                                {u"iSerialNo"_s, 1},
                                {u"cColorNo"_s, u"W"_s},
                                {u"cColor"_s, u"白"_s},
                                {u"cSize"_s, size},
                                {u"fNum"_s, quantity}});
    // Usage is given for S and M only: 10 * 1.2 + 20 * 1.5 = 42. The 5 pieces of L add nothing to
    // it, yet count among the 35.
    connection().execute(u"UPDATE JqNeedMaterial SET dNum1 = 1.2, dNum2 = 1.5, dRate = 5, fPrice = 8, "
                         "cColorNo = 'R' WHERE MID = '{L1}'"_s);
    auto editor = openMaterials();
    // Nothing is typed in between: a save with no change must compute the demand as well.
    run(*editor, u"Material_Edit"_s);
    run(*editor, u"Material_Save"_s);
    const auto demand = [this](const char *column) {
        return value(u"SELECT %1 FROM JqMaterialDemand WHERE LID = '{S}' AND cMaterialNo = 'A01'"_s.arg(
                         QLatin1String(column)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(demand("dNum"), 35);
    EXPECT_DOUBLE_EQ(demand("dSum"), 42);
    EXPECT_NEAR(demand("dUnitNum"), 1.2, 1e-9);
    // 42 with 5 % loss is 42 * 1.05 = 44.1, and at a price of 8 that makes 352.8.
    EXPECT_NEAR(demand("dtotalMat"), 44.1, 1e-9);
    EXPECT_NEAR(demand("dAmount"), 352.8, 1e-9);
    EXPECT_NEAR(demand("dNotOutNum"), 44.1, 1e-9);
    EXPECT_DOUBLE_EQ(demand("dDiscount"), 5);
    // A second line of that number and colour adds in; another colour is its own row.
    addLine(u"{L2}"_s, 2, u"{A}"_s, u"A01"_s, u"米"_s, {{u"cColorNo"_s, u"R"_s}, {u"dNum3"_s, 2.0}});
    addLine(u"{L3}"_s, 3, u"{A}"_s, u"A01"_s, u"米"_s, {{u"cColorNo"_s, u"G"_s}});
    // The two new lines were written behind the tab's back and must be loaded before the save can
    // take them in.
    editor->materials().LoadSheetMaterials();
    run(*editor, u"Material_Edit"_s);
    run(*editor, u"Material_Save"_s);
    // Three lines make two rows, since lines are put together by material number and colour. The G
    // line has no usage at all and still gets its row.
    EXPECT_EQ(count(u"JqMaterialDemand"_s, u"LID = '{S}'"_s), 2);
    EXPECT_EQ(count(u"JqMaterialDemand"_s, u"LID = '{S}' AND cColorNo = 'G' AND dUnitNum = 0"_s), 1);
    const auto red = [this](const char *column) {
        return value(u"SELECT %1 FROM JqMaterialDemand WHERE LID = '{S}' AND cColorNo = 'R'"_s.arg(
                         QLatin1String(column)))
            .toDouble();
    };
    // Both R lines cover the whole sheet, so the pieces are 35 + 35 = 70. The second one uses 5 *
    // 2.0 = 10 for size L, which brings 42 to 52.
    EXPECT_DOUBLE_EQ(red("dNum"), 70);
    EXPECT_DOUBLE_EQ(red("dSum"), 52);
    // The demand page shows it; a delete leaves it till the next save.
    editor->materialPages()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(editor->materials().Qry_Demand().recordCount(), 2);
    editor->materialPages()->setCurrentIndex(0);
    QApplication::processEvents();
    // The line the user clicks is the one deleted.
    EditingTableView *grid = editor->materials().cxGrid10();
    // Making a cell of row 1 current also moves the dataset to {L2}, and the delete works on the
    // dataset's current line.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    EXPECT_EQ(editor->materials().Qry_Cloth().field(u"MID"_s).toText(), u"{L2}"_s);
    // The delete asks first; this is the yes.
    answers = {true};
    run(*editor, u"Material_Delete"_s);
    EXPECT_EQ(count(u"JqNeedMaterial"_s, u"LID = '{S}'"_s), 2);
    EXPECT_EQ(count(u"JqNeedMaterial"_s, u"MID = '{L2}'"_s), 0);
    EXPECT_EQ(count(u"JqMaterialDemand"_s, u"LID = '{S}'"_s), 2);
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.at(29)));
}

TEST_P(MaterialsTabTest, EveryLineTakesTypingWhileEditedAndANumberCellRefusesLetters)
{
    addLine(u"{L2}"_s, 2, u"{B}"_s, u"B01"_s, u"码"_s);
    auto editor = openMaterials();
    MaterialsTab &tab = editor->materials();
    EditingTableView *grid = tab.cxGrid10();
    QAbstractItemModel *model = grid->model();
    const int net = tab.Qry_Cloth().fieldIndex(u"dUnitNum"_s);
    // The cell is made current first, because cellEditable is asked by column only and speaks for
    // the current line. The result is that of setData, false when the text is refused.
    const auto typeNet = [&](int row, const QString &text) {
        grid->setCurrentIndex(model->index(row, net));
        EXPECT_TRUE(tab.cellEditable(u"dUnitNum"_s)) << row;
        return model->setData(model->index(row, net), text);
    };
    const auto stored = [this](const QString &line) {
        return value(u"SELECT dUnitNum FROM JqNeedMaterial WHERE MID = ?"_s, {line});
    };
    // The cancelled round comes first: it must leave both lines untouched, so the saved round
    // starts from the same empty values.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "cancelled");
        run(*editor, u"Material_Edit"_s);
        EXPECT_TRUE(typeNet(0, u"1.5"_s));
        EXPECT_TRUE(typeNet(1, u"2.5"_s));
        // Leaves only the message of the refused text to compare.
        boxes.boxes.clear();
        EXPECT_FALSE(typeNet(1, u"2,5m"_s));
        EXPECT_EQ(boxTexts(), QStringList{u"“2,5m”不是数字，请输入数字"_s});
        // A refused text does not clear the cell; the 2.5 typed before it stays.
        EXPECT_DOUBLE_EQ(model->index(1, net).data().toDouble(), 2.5);
        EXPECT_TRUE(typeNet(0, u"1.75"_s)) << "a line typed into before takes typing again";
        run(*editor, save ? u"Material_Save"_s : u"Material_Cancel"_s);
        EXPECT_FALSE(tab.editingLines());
        if (save) {
            EXPECT_DOUBLE_EQ(stored(u"{L1}"_s).toDouble(), 1.75);
            EXPECT_DOUBLE_EQ(stored(u"{L2}"_s).toDouble(), 2.5);
        } else {
            // Null and not 0: the cancel wrote nothing, and the grid is back to the stored state
            // too.
            EXPECT_TRUE(stored(u"{L1}"_s).isNull());
            EXPECT_TRUE(stored(u"{L2}"_s).isNull());
            EXPECT_TRUE(model->index(0, net).data().isNull());
            EXPECT_TRUE(model->index(1, net).data().isNull());
        }
    }
}

TEST_P(MaterialsTabTest, CommandsNeedLinesAndAnUnlockedSheet)
{
    // Emptied before the editor opens, so the tab starts with no line for Edit or N9 to work on.
    connection().execute(u"DELETE FROM JqNeedMaterial"_s);
    auto editor = openMaterials();
    run(*editor, u"Material_Edit"_s);
    run(*editor, u"N9"_s);
    // The sheet is audited while the editor is already open, so the command has to look at the
    // stored state and not at what was loaded on opening.
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'boss' WHERE MID = '{S}'"_s);
    // No answer for the library is prepared, because the refusal must come before the dialog would
    // open.
    run(*editor, u"Material_Insert"_s);
    // Text 34 appears twice, for Edit and for N9 without a line; text 44 is for the locked sheet.
    EXPECT_EQ(boxTexts(),
              (QStringList{editor->Ary_Txt.at(34), editor->Ary_Txt.at(34), editor->Ary_Txt.at(44)}));
}

QELVO_BACKEND_TESTS(MaterialsTabTest);

} // namespace
