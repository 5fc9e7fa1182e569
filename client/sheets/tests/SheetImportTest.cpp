/*
 * Drives the sheet editor's workbook import from its toolbar action to the stored rows, once
 * carried through and once cancelled at the file dialog. The answers to the dialogs are queued
 * before the action is triggered, because the dialogs open while it runs. The tests then compare
 * the database, the toast and the editor's own dataset with the workbook's rows or with the sheet
 * as it was.
 */
#include "SheetsTest.h"
#include "TSizeFrm.h"
#include "WorkbookScript.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sheet editor's "数据导入" through its real dialogs: the file dialog, the rule dialog
// and the preview.
class SheetImportTest : public SheetsTest
{
protected:
    // Maps each field of the rule dialog to the column of its caption, dates to the date
    // column, numbers to the number column and leaves the rest unmapped (the empty first
    // choice), then OK.
    static void mapAndConfirm(QWidget *dialog, const QStringList &headers)
    {
        auto *grid = dialog->findChild<QTableWidget *>(u"cxGrid7"_s);
        ASSERT_TRUE(grid);
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QString caption = grid->item(row, 0)->text();
            auto *box = qobject_cast<QComboBox *>(grid->cellWidget(row, 1));
            ASSERT_TRUE(box);
            // An exact caption wins. The two fallbacks run only after indexOf gave -1, so a field
            // captioned 制板日期 keeps its own column.
            int column = int(headers.indexOf(caption));
            if (column < 0 && caption.endsWith(u"日期"_s))
                column = int(headers.indexOf(u"制板日期"_s));
            if (column < 0 && (caption == u"样板数量"_s || caption == u"分值"_s))
                column = int(headers.indexOf(u"样板数量"_s));
            EXPECT_EQ(box->currentIndex(), 0) << "without a template every field starts unmapped";
            EXPECT_TRUE(box->itemText(0).isEmpty());
            // Choice 0 is the empty one, so header n sits at n + 1: 款式名称 is header 1 and becomes
            // choice 2, while -1 becomes 0. Setting the index from code does not emit activated,
            // which Qt keeps for a choice by the user, so the next line emits it.
            box->setCurrentIndex(column + 1);
            emit box->activated(box->currentIndex());
        }
        PressButton(dialog, u"btn_OK"_s);
    }
};

TEST_P(SheetImportTest, TheEditorsImportMakesSheetsFromTheRowsOfAWorkbook)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"sheets.xlsx"_s);
    const QStringList headers{u"板单号"_s, u"款式名称"_s, u"制板日期"_s, u"样板数量"_s};
    // The first inner list is the caption row and must agree with headers, whose positions
    // mapAndConfirm turns into choices. The other two lists are the two sheets counted below.
    ASSERT_TRUE(RunWorkbookScript({u"rows"_s, file, uR"([["板单号", "款式名称", "制板日期", "样板数量"],
                                        ["T-01", "衬衫", "2024-03-07", 3], ["T-02", "外套", "2024-03-08", 5]])"_s}));
    std::unique_ptr<TSizeFrm> editor = openEditor();
    chooseFileInNextDialog(file);
    AnswerNextDialog([headers](QWidget *dialog) { mapAndConfirm(dialog, headers); }, "TExcelAwoke");
    bool previewed = false;
    AnswerNextDialog(
        [&previewed](QWidget *dialog) {
            previewed = true;
            PressButton(dialog, u"btn_OK"_s);
        },
        "TExcelInputPreview");
    auto *import = editor->findChild<QAction *>(u"ToolButton1"_s);
    ASSERT_TRUE(import);
    ASSERT_TRUE(import->isEnabled());
    import->trigger();

    // Set only by the preview's answer, so this fails if rows are stored without the preview being
    // shown.
    EXPECT_TRUE(previewed);
    EXPECT_EQ(count(u"JqTemplete"_s), 2);
    EXPECT_EQ(value(u"SELECT cStyleCName FROM JqTemplete WHERE cTempleteNo = 'T-02'"_s).toString(),
              u"外套"_s);
    EXPECT_EQ(value(u"SELECT fNum FROM JqTemplete WHERE cTempleteNo = 'T-01'"_s).toDouble(), 3);
    EXPECT_EQ(value(u"SELECT cBranchCode FROM JqTemplete WHERE cTempleteNo = 'T-01'"_s).toString(),
              u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s);
    EXPECT_TRUE(toastTexts().contains(u"本次导入共导入2条记录"_s));
    // Maker and date as a new sheet gets them: the sheets are found in the lists of today.
    EXPECT_EQ(count(u"JqTemplete"_s, u"cMaker = ? AND tMakeDate IS NOT NULL"_s, {data().cUserCode}), 2);
}

TEST_P(SheetImportTest, CancellingTheFileDialogLeavesTheOpenSheetAsItWas)
{
    addSheet(u"{S}"_s, u"YB-9"_s, u"衬衫"_s);
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S}"_s);
    const QString before = editor->SheetMID;
    ASSERT_EQ(editor->Qry_Template().field(u"MID"_s).toText(), before);
    AnswerNextDialog([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); }, "QFileDialog");
    editor->findChild<QAction *>(u"ToolButton1"_s)->trigger();
    EXPECT_EQ(editor->SheetMID, before);
    // Would catch an import that closes or refills the dataset before a file is chosen, even if
    // SheetMID stayed the same.
    EXPECT_TRUE(editor->Qry_Template().isActive());
    EXPECT_EQ(editor->Qry_Template().field(u"MID"_s).toText(), before);
}

QELVO_BACKEND_TESTS(SheetImportTest);

} // namespace
