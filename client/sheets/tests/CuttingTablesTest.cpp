/*
 * Checks the cutting table window of a marker file: choosing materials creates its rows, and each
 * row can hold one picture that is added, replaced, captured or deleted. Tests run the window's
 * commands by name and compare the message boxes, the window's dataset and the stored rows. The
 * material dialog, the file choice and the screen capture are replaced by prepared answers, which
 * must be in place before the command that asks for them.
 */
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "NeighbourWindows.h"
#include "SheetsTest.h"
#include "TCuttingTableFrm.h"
#include "TMaterialFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The marker file {M1}; materials C01, A01, B01 of 面料 (listed by number: A01, B01, C01).
class CuttingTablesTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"TBX_File"_s,
                  {{u"MID"_s, u"{M1}"_s}, {u"cFileName"_s, u"m.dxf"_s}, {u"cFileType"_s, u"Layout"_s}});
        // The key {BT} is how tickMaterials finds this type in the tree; the materials refer to
        // the type by its name.
        insertRow(u"JqMaterialType"_s, {{u"MID"_s, u"{BT}"_s},
                                        {u"cTypeNo"_s, u"F"_s},
                                        {u"cTypeName"_s, u"面料"_s},
                                        {u"cType"_s, u"MainMat"_s}});
        // The materials go in as C, A, B, so a list in number order cannot come from the insertion
        // order by chance.
        for (const auto &[mid, number, width] :
             {std::tuple{u"{C}"_s, u"C01"_s, u"140"_s}, std::tuple{u"{A}"_s, u"A01"_s, u"150"_s},
              std::tuple{u"{B}"_s, u"B01"_s, u"160"_s}})
            insertRow(u"JqMaterial"_s, {{u"MID"_s, mid},
                                        {u"cMaterialNo"_s, number},
                                        {u"cMaterialName"_s, u"料"_s + number},
                                        {u"cBigType"_s, u"面料"_s},
                                        {u"cWidth"_s, width}});
    }
    std::unique_ptr<TCuttingTableFrm> openTables()
    {
        // The owner key is set before show(), and pending events are processed so that work queued
        // by showing the window is done before a test looks at it.
        auto tables = std::make_unique<TCuttingTableFrm>(services());
        tables->OwnerKey = u"{M1}"_s;
        tables->show();
        QApplication::processEvents();
        return tables;
    }
    // The materials dialog's answer: 面料 listed, the rows ticked, OK.
    static void tickMaterials(TCuttingTableFrm &tables, const QList<int> &rows)
    {
        tables.materialDialogShown = [](TMaterialFrm &) {};
        AnswerNextDialog(
            [rows](QWidget *window) {
                auto *picker = static_cast<TMaterialFrm *>(window);
                QTreeWidgetItem *node = picker->dxDBTreeView2()->itemByKey(u"{BT}"_s);
                // Emitting the signal stands in for a mouse click on the type. It has to come
                // before the ticks, which refer to the rows it lists.
                emit picker->dxDBTreeView2()->itemClicked(node, 0);
                for (int row : rows)
                    picker->cxGrid3DBTableView1()->ticks()->setTicked(row, true);
                picker->okButton()->click();
            },
            "TMaterialFrm");
    }
    static void run(TCuttingTableFrm &tables, const QString &command)
    {
        tables.command(command)->trigger();
        QApplication::processEvents();
    }
    QString pictureFile(const QString &name)
    {
        const QString path = folder.filePath(name);
        // The file object closes when the function returns, so the bytes are on disk before anyone
        // opens the path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(smallPng());
        return path;
    }
    QByteArray storedPicture(const QString &number)
    {
        return value(u"SELECT iImage FROM TBX_CuttingTable WHERE cMaterialNo = ?"_s, {number}).toByteArray();
    }
    QTemporaryDir folder;
};

TEST_P(CuttingTablesTest, PickedMaterialsBecomeRowsInTheListsOrder)
{
    auto tables = openTables();
    EXPECT_TRUE(tables->command(u"tb_CuttingTable_Del"_s)->isEnabled()) << "at the start";
    // Without any row, Edit and A1 both answer with the first text. New with nothing ticked gives
    // text 158, which makes three boxes in this order and no stored row.
    run(*tables, u"tb_CuttingTable_Edit"_s);
    run(*tables, u"A1"_s);
    tickMaterials(*tables, {});
    run(*tables, u"tb_CuttingTable_New"_s);
    EXPECT_EQ(boxTexts(), (QStringList{tables->Ary_Txt.at(0), tables->Ary_Txt.at(0), SysMgr().Text(158)}));
    EXPECT_EQ(count(u"TBX_CuttingTable"_s), 0);

    tickMaterials(*tables, {0, 1, 2});
    run(*tables, u"tb_CuttingTable_New"_s);
    EXPECT_EQ(listed(tables->Qry_CuttingTable(), u"cMaterialNo"_s),
              (QStringList{u"A01"_s, u"B01"_s, u"C01"_s}));
    // The rows are stored as soon as they are picked, before Save, and carry the material's key
    // and width.
    EXPECT_EQ(count(u"TBX_CuttingTable"_s, u"LID = '{M1}' AND cMaterialMID = '{B}' AND cWidth = '160'"_s), 1);
    EXPECT_EQ(value(u"SELECT COUNT(DISTINCT MID) FROM TBX_CuttingTable"_s).toInt(), 3);
    // Adding rows leaves the window in edit mode, so New stays disabled until the edit ends.
    EXPECT_TRUE(tables->editMode());
    EXPECT_TRUE(tables->command(u"tb_CuttingTable_Save"_s)->isEnabled());
    EXPECT_FALSE(tables->command(u"tb_CuttingTable_New"_s)->isEnabled());
    // The ticks live in the dialog; picking must not mark the shared material rows.
    EXPECT_EQ(count(u"JqMaterial"_s, u"bSelected IS NOT NULL"_s), 0);
    // The value goes to the current row alone, hence exactly one stored row with it after the
    // save.
    tables->Qry_CuttingTable().setFieldValue(u"cCutNo"_s, u"1"_s);
    run(*tables, u"tb_CuttingTable_Save"_s);
    EXPECT_EQ(count(u"TBX_CuttingTable"_s, u"cCutNo = '1'"_s), 1);
    EXPECT_FALSE(tables->editMode());
    EXPECT_TRUE(toastTexts().contains(SysMgr().Text(45)));
    // The rows of the file come back in material-number order.
    auto again = openTables();
    EXPECT_EQ(listed(again->Qry_CuttingTable(), u"cMaterialNo"_s),
              (QStringList{u"A01"_s, u"B01"_s, u"C01"_s}));
}

TEST_P(CuttingTablesTest, PicturesAreAddedReplacedCapturedAndDeleted)
{
    for (const auto &[mid, number] : {std::pair{u"{R1}"_s, u"A01"_s}, std::pair{u"{R2}"_s, u"B01"_s}})
        insertRow(u"TBX_CuttingTable"_s,
                  {{u"MID"_s, mid}, {u"LID"_s, u"{M1}"_s}, {u"cMaterialNo"_s, number}});
    const QString first = pictureFile(u"first.png"_s);
    QString chosen = first;
    // The path is captured by reference, so assigning it later changes what the next A1 picks.
    Neighbours().choosePicture = [&chosen](const QString &, const QString &) { return chosen; };
    auto tables = openTables();
    // While a row is edited pictures wait.
    run(*tables, u"tb_CuttingTable_Edit"_s);
    run(*tables, u"A1"_s);
    EXPECT_EQ(boxTexts(), QStringList{tables->Ary_Txt.at(1)});
    run(*tables, u"tb_CuttingTable_Cancel"_s);
    run(*tables, u"A1"_s);
    EXPECT_EQ(storedPicture(u"A01"_s), smallPng());
    EXPECT_TRUE(questions.isEmpty()) << "no picture yet: no question";
    // Replacing asks first; Cancel keeps the picture.
    QFile::copy(first, folder.filePath(u"second.png"_s));
    // Extra bytes at the end make the second file differ from the first, so the stored bytes show
    // which of the two was kept and that they were stored unaltered.
    QFile second(folder.filePath(u"second.png"_s));
    second.open(QIODevice::Append);
    second.write("tail");
    second.close();
    chosen = second.fileName();
    answers = {false};
    run(*tables, u"A1"_s);
    EXPECT_EQ(storedPicture(u"A01"_s), smallPng());
    answers = {true};
    run(*tables, u"A1"_s);
    EXPECT_EQ(storedPicture(u"A01"_s), smallPng() + "tail");
    // One question came from the refused replacement and one from the accepted one; the first
    // picture needed none.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.last(), u"\r\n"_s + tables->Ary_Txt.at(2));
    // Deleting the picture keeps the row.
    answers = {true};
    // D1 empties the picture column to null and clears the preview, but both rows stay in the
    // table.
    run(*tables, u"D1"_s);
    EXPECT_TRUE(value(u"SELECT iImage FROM TBX_CuttingTable WHERE MID = '{R1}'"_s).isNull());
    EXPECT_EQ(count(u"TBX_CuttingTable"_s), 2);
    EXPECT_TRUE(tables->ImageEnDBView1()->pixmap().isNull());
    run(*tables, u"D1"_s);
    EXPECT_EQ(boxTexts().last(), tables->Ary_Txt.at(0)) << "no picture to delete";
    // A capture is stored on the current row.
    const QString captured = pictureFile(u"床次截图.jpg"_s);
    Neighbours().captureForCuttingTable = [captured] { return captured; };
    // A capture goes to the current row, so {R2} is made current first.
    ASSERT_TRUE(tables->Qry_CuttingTable().locate({u"MID"_s}, {u"{R2}"_s}));
    run(*tables, u"N2"_s);
    EXPECT_EQ(storedPicture(u"B01"_s), smallPng());
    Neighbours().captureForCuttingTable = [] { return QString(); };
    // A row another user deleted meanwhile.
    connection().execute(u"DELETE FROM TBX_CuttingTable WHERE MID = '{R2}'"_s);
    run(*tables, u"A1"_s);
    EXPECT_EQ(boxTexts().last(), tables->Ary_Txt.at(3));
}

QELVO_BACKEND_TESTS(CuttingTablesTest);

} // namespace
