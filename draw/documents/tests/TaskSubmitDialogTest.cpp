// The task submission dialog against both back ends: the rows a submission writes with and
// without a design task, its refusals and a failing statement, the task grid's marks, the
// locked fields, Enter, quick fill and the style categories.
#include "DocumentFrameFixture.h"
#include "PictureCatalogTable.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/documents/CNewCategoryDlg.h"
#include "draw/documents/CNewSeriesDlg.h"
#include "draw/documents/CStandardSizeDlg.h"
#include "draw/documents/CTaskSubmitDlg.h"
#include "draw/documents/ProgramSaveDialogs.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/DateTimeText.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The branch code expected in cBranchCode of the style, drawing and picture rows a submission
// writes. The standard sizes are inserted under the same code, so changing it here alone breaks
// both sides.
constexpr const char *Branch = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

// Holds the rows the tests share: one style number already in use and one delivery row that the
// tasks point to. The helpers address controls by numeric id, and those ids also serve as dialog
// results: 1042 is both the submit button and the result of a successful submission.
class TaskSubmitDialogTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        // 'KS-OLD' is the number the "in use" refusal collides with. The clean-up between
        // submission cases spares this row by its MID, 'OLD'.
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('OLD', 'KS-OLD')"));
        // Shipping, season, customer and brand live in this row and not in the tasks. Its customer
        // is '货期客户' while the drawing's own is '文档客户', so an expected text shows which of the two
        // sources was used.
        run(QStringLiteral(
            "INSERT INTO MarketAnalysis (MID, cShipping, iYear, cSeason, tDateA, tDateB, cCustomerName, "
            "cCustomerMID, cBrand) VALUES ('DELIVERY', '第一批', 2026, '夏', '2026-05-01 00:00:00', "
            "'2026-06-30 00:00:00', '货期客户', 'CUST-D', '货期品牌')"));
    }

    // Only the values that decide listing and colour vary; the rest are fixed because the tests
    // compare them literally. The sizes 'S,,L' have an empty middle entry on purpose, to show that
    // positions are kept. iStartNum is not set, so a new task does not count as submitted in
    // WrittenRows.
    void AddTask(const QString &mid, const QString &finish, const QString &remark, int issued = 1,
                 const QString &designer = QLatin1String(UserName))
    {
        // The placeholders follow the column order: key, issued, designer, finish date, remark.
        // That differs from the parameter order, so the bound list must be kept in step with the
        // columns.
        run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cPreMID, bIssuanced, cDesigner, iStyleDemand, "
                           "tAskFinishDate, "
                           "cRemark, iEndNum, cCustomerNo, cMaterialTypeA, cMaterialTypeB, cColor, cSizes, "
                           "iPriceA, iPriceB, "
                           "cCollection, cStyleA, cStyleB, cTheme, cSculpt, cSeriesName, iPlan) VALUES (?, "
                           "'DELIVERY', ?, ?, "
                           "6, ?, ?, 2, 'CN-7', '棉A', '棉B', '红色系', 'S,,L', 100, 200, '连衣裙', '上装', "
                           "'衬衫', '海洋', "
                           "'简约', '任务系列', 50)"),
            {mid, issued, designer, finish, remark});
    }

    // A new edited style-task drawing, its working file written.
    CSketchloomDoc &StyleTaskDrawing(const QString &taskKey)
    {
        // NewDrawing comes first because Active() is then expected to return the drawing just
        // made, which the following lines fill in.
        theApp.NewDrawing();
        CSketchloomDoc &document = Active();
        document.m_nDocType = 1;
        document.m_strDesignTaskMID = taskKey;
        // These four values differ from the delivery row's. With a task the submission must write
        // these; with a drawing that has no task, quick fill must show the delivery row's.
        document.m_strTaskCustomer = QStringLiteral("文档客户");
        document.m_strTaskCustomerMID = QStringLiteral("CUST-DOC");
        document.m_strTaskBrand = QStringLiteral("文档品牌");
        document.m_strTaskSeason = QStringLiteral("文档季节");
        Edit(document, 2);
        // The submission test compares the stored iFile with the working file byte by byte, so the
        // writes must have ended before a dialog reads that file.
        document.Layer().WaitSnapshotWrites();
        return document;
    }

    // Chooses the setter by the widget's class. An id that is unknown or names another kind of
    // control is skipped silently, so a wrong id shows up only in a later expectation. For a combo
    // box this sets the edit text and does not pick an item.
    static void Type(CTaskSubmitDlg &dialog, int id, const QString &text)
    {
        QWidget *widget = dialog.control(id);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(text);
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            box->setEditText(text);
    }

    // Anything that is not a line edit is taken to be a combo box without a check, so the id must
    // name one of these two kinds.
    static QString Text(CTaskSubmitDlg &dialog, int id)
    {
        QWidget *widget = dialog.control(id);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->text();
        return static_cast<QComboBox *>(widget)->currentText();
    }

    // The argument is appended to the statement as it stands, so a caller may pass a table name
    // followed by its own WHERE clause. Nothing is bound here; values inside the clause must
    // already be quoted.
    int Count(const QString &from)
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt();
    }

    // The five tables a submission writes.
    QList<int> WrittenRows()
    {
        // Task rows exist before a submission, so counting them all would show no change. Counting
        // those with iStartNum set makes the update of a task visible: the last number goes from 0
        // to 1 at a task's first submission.
        return {Count(QStringLiteral("JqBasicStyle")), Count(QStringLiteral("TBX_File")),
                Count(PictureTable()), Count(QStringLiteral("JqStyleSize")),
                Count(QStringLiteral("MarketAnalysis WHERE iStartNum IS NOT NULL"))};
    }

    // Keeps the order in which the boxes were shown. Comparing the whole list therefore checks the
    // number of boxes as well as their texts.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts.append(box.text);
        return texts;
    }

    // A file that cannot be opened gives an empty array, the same as an empty file. A caller
    // comparing contents must also check that they are not empty.
    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Both cases run on one database and in this order. The task case counts the task up to 1, and the
// case without a task must leave that 1 unchanged.
TEST_P(TaskSubmitDialogTest, ASubmissionWritesTheStyleItsDrawingPictureSizesAndTaskCount)
{
    AddTask(QStringLiteral("TASK"), QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("r"));
    struct TaskSubmitDialogCase
    {
        const char *name;
        const char *task;
        // Doubles as a switch: null leaves the fields as the dialog filled them from the task,
        // while non-null, even the empty text, makes the test type its own values.
        const char *sizes;
        // One entry per expected JqStyleSize row, the index being iSerialNo. "S,,L" gives S at 0,
        // an empty size at 1 and L at 2; an empty series still gives one row with an empty size.
        QStringList expectedSizes;
        // Column and value of the style row.
        QList<std::pair<const char *, QString>> style;
    };
    // With a task, customer, brand and season come from the document and the remaining listed
    // values from the task row, the material being cMaterialTypeB. Without one the typed texts are
    // written, yet cCustomerMID stays the document's 'CUST-DOC' because typing changes only the
    // customer's name.
    const TaskSubmitDialogCase cases[] = {
        {"with a task",
         "TASK",
         nullptr,
         {QStringLiteral("S"), QString(), QStringLiteral("L")},
         {{"cSizes", QStringLiteral("S,,L")},
          {"cCollection", QStringLiteral("连衣裙")},
          {"cDesignTaskMID", QStringLiteral("TASK")},
          {"cCustStyleNo", QStringLiteral("CN-7")},
          {"cCustomer", QStringLiteral("文档客户")},
          {"cCustomerMID", QStringLiteral("CUST-DOC")},
          {"cMaterials", QStringLiteral("棉B")},
          {"cColors", QStringLiteral("红色系")},
          {"iPriceA", QStringLiteral("100")},
          {"iPriceB", QStringLiteral("200")},
          {"cBrand", QStringLiteral("文档品牌")},
          {"cSeason", QStringLiteral("文档季节")},
          {"cStyleA", QStringLiteral("上装")},
          {"cStyleB", QStringLiteral("衬衫")},
          {"cDesigner", QLatin1String(UserName)},
          {"cTheme", QStringLiteral("海洋")},
          {"cStyle", QStringLiteral("简约")},
          {"cSeriesName", QStringLiteral("任务系列")}}},
        {"without a task",
         "",
         "",
         {QString()},
         {{"cSizes", QString()},
          {"cCollection", QStringLiteral("外套")},
          {"cDesignTaskMID", QString()},
          {"cCustStyleNo", QString()},
          {"cCustomer", QStringLiteral("输入客户")},
          {"cCustomerMID", QStringLiteral("CUST-DOC")},
          {"cMaterials", QStringLiteral("麻")},
          {"cColors", QStringLiteral("蓝色系")},
          {"iPriceA", QStringLiteral("7")},
          {"cBrand", QStringLiteral("输入品牌")},
          {"cSeason", QStringLiteral("冬")},
          {"cDesigner", QStringLiteral("设计者")},
          {"cTheme", QStringLiteral("山")},
          {"cStyle", QStringLiteral("复古")},
          {"cSeriesName", QStringLiteral("输入系列")}}},
    };
    for (const TaskSubmitDialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case wrote, since the checks below expect exactly one TBX_File
        // row and the number 'KS-9' to be free again. MarketAnalysis is left alone so that the
        // task's count carries over.
        run(QStringLiteral("DELETE FROM JqBasicStyle WHERE MID <> 'OLD'"));
        run(QStringLiteral("DELETE FROM TBX_File"));
        run(QStringLiteral("DELETE FROM JqStyleSize"));
        run(QStringLiteral("DELETE FROM ") + PictureTable());
        CSketchloomDoc &document = StyleTaskDrawing(QLatin1String(c.task));
        CTaskSubmitDlg dialog;
        // The flag follows from the drawing's task key: 'TASK' gives true, the empty key false.
        dialog.m_bHasTask = !document.m_strDesignTaskMID.isEmpty();
        dialog.Create();
        Type(dialog, 1113, QStringLiteral("KS-9"));
        Type(dialog, 1116, QStringLiteral("款式名"));
        // With a task these fields stay untouched, so the values found in the row can only have
        // come from the task and the document.
        if (c.sizes) {
            for (const auto &[id, text] :
                 {std::pair{1119, QString()}, std::pair{1578, QStringLiteral("外套")},
                  std::pair{1115, QStringLiteral("输入客户")}, std::pair{1179, QStringLiteral("麻")},
                  std::pair{1576, QStringLiteral("蓝色系")}, std::pair{1120, QStringLiteral("7")},
                  std::pair{1126, QString()}, std::pair{1575, QStringLiteral("输入品牌")},
                  std::pair{1187, QStringLiteral("冬")}, std::pair{1178, QStringLiteral("设计者")},
                  std::pair{1573, QStringLiteral("山")}, std::pair{1574, QStringLiteral("复古")},
                  std::pair{1114, QStringLiteral("输入系列")}})
                Type(dialog, id, text);
        }
        // A refused submission prints the message boxes it raised, which names the reason without
        // a debugger.
        ASSERT_TRUE(dialog.OnSubmit()) << BoxTexts().join(u'|').toStdString();
        EXPECT_EQ(dialog.result(), 1042);

        const QString style =
            m_sales.scalar(QStringLiteral("SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = 'KS-9'"))
                .toString();
        // The checks that follow look rows up by this key, so an empty one ends the test here
        // instead of failing each of them.
        ASSERT_FALSE(style.isEmpty());
        // The column name is part of the statement text because a column cannot be bound; the key
        // is bound. Reading through toString makes NULL and empty text look alike, so an expected
        // empty string accepts either.
        for (const auto &[column, expected] : c.style)
            EXPECT_EQ(
                value(QStringLiteral("SELECT %1 FROM JqBasicStyle WHERE MID = ?").arg(QLatin1String(column)),
                      style)
                    .toString(),
                expected)
                << column;
        for (const char *column : {"cMaker", "cModifyMan"})
            EXPECT_EQ(
                value(QStringLiteral("SELECT %1 FROM JqBasicStyle WHERE MID = ?").arg(QLatin1String(column)),
                      style)
                    .toString(),
                QLatin1String(UserName));
        // Null is tested in SQL because toString would give an empty text for it as well. Field
        // 1126 is typed empty in the second case, so one row matches; the task's price of 200
        // makes it none in the first.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM JqBasicStyle WHERE MID = ? AND iPriceB IS NULL"),
                        style)
                      .toInt(),
                  c.sizes ? 1 : 0)
            << "an empty price is null";
        EXPECT_EQ(
            value(QStringLiteral("SELECT cStyleCHName FROM JqBasicStyle WHERE MID = ?"), style).toString(),
            QStringLiteral("款式名"));
        EXPECT_EQ(value(QStringLiteral("SELECT cType FROM JqBasicStyle WHERE MID = ?"), style).toString(),
                  QStringLiteral("Normal"));
        EXPECT_EQ(
            value(QStringLiteral("SELECT cBranchCode FROM JqBasicStyle WHERE MID = ?"), style).toString(),
            QLatin1String(Branch));
        // The time written depends on the clock, so only its form is checked: it must parse as a
        // date and time.
        EXPECT_TRUE(
            qelvo::ado::parseDateTimeText(
                value(QStringLiteral("SELECT tMakeDate FROM JqBasicStyle WHERE MID = ?"), style).toString())
                .isValid());

        // The drawing's row: its file, a JPEG picture and a 128 x 128 thumbnail.
        EXPECT_EQ(Count(QStringLiteral("TBX_File")), 1);
        const QString file = m_sales.scalar(QStringLiteral("SELECT MID FROM TBX_File")).toString();
        // Reads one column of the single drawing row. Binary columns go through the same lambda
        // and are converted by the caller.
        const auto fileColumn = [&](const char *column) {
            return value(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(QLatin1String(column)),
                         file);
        };
        EXPECT_EQ(fileColumn("cFileName").toString(), QStringLiteral("款式图(KS-9)"));
        EXPECT_EQ(fileColumn("cStyleNo").toString(), QStringLiteral("KS-9"));
        EXPECT_EQ(fileColumn("cFileExt").toString(), QStringLiteral(".qod"));
        EXPECT_EQ(fileColumn("cFileType").toString(), QStringLiteral("ProductStyle"));
        EXPECT_EQ(fileColumn("cType").toString(), QStringLiteral("Draw"));
        EXPECT_EQ(fileColumn("LID").toString(), style);
        EXPECT_EQ(fileColumn("cMaker").toString(), QLatin1String(UserName));
        EXPECT_EQ(fileColumn("cBranchCode").toString(), QLatin1String(Branch));
        EXPECT_EQ(fileColumn("iFile").toByteArray(), FileBytes(document.WorkingFilePath()));
        // Guards the comparison above: an unreadable working file gives empty bytes and would
        // equal an empty column.
        EXPECT_FALSE(fileColumn("iFile").toByteArray().isEmpty());
        // FF D8 is the start-of-image marker that opens a JPEG stream.
        EXPECT_TRUE(fileColumn("iImage").toByteArray().startsWith("\xFF\xD8"));
        EXPECT_EQ(QImage::fromData(fileColumn("iMinPicture").toByteArray()).size(), QSize(128, 128));

        EXPECT_EQ(
            m_sales
                .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LID = ? AND cFileType = 'Plate' AND "
                                       "cBranchCode = ? AND iPicture IS NOT NULL AND iMinPicture IS NOT NULL")
                            .arg(PictureTable()),
                        QVariantList{style, QLatin1String(Branch)})
                .toInt(),
            1);
        QStringList sizes;
        for (int i = 0; i < c.expectedSizes.size(); ++i)
            sizes.append(
                m_sales
                    .scalar(QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = ? AND iSerialNo = ?"),
                            QVariantList{style, i})
                    .toString());
        EXPECT_EQ(sizes, c.expectedSizes);
        // The loop above reads only the serial numbers it expects; the total rules out further
        // rows.
        EXPECT_EQ(Count(QStringLiteral("JqStyleSize")), c.expectedSizes.size());
        // Still 1 after the second case, which has no task and so must not count anything.
        EXPECT_EQ(
            m_sales.scalar(QStringLiteral("SELECT iStartNum FROM MarketAnalysis WHERE MID = 'TASK'")).toInt(),
            1)
            << "counted once, by the task's submission only";

        // The document is bound to the new rows.
        EXPECT_EQ(document.m_strStyleNo, QStringLiteral("KS-9"));
        // The drawing's own key and its style-task key both take the TBX_File row's MID, while
        // m_strStyleMID takes the JqBasicStyle row's. Swapping them would tie the document to the
        // wrong table.
        EXPECT_EQ(document.m_strMID, file);
        EXPECT_EQ(document.m_strStyleTaskMID, file);
        EXPECT_EQ(document.m_strStyleMID, style);
        EXPECT_EQ(document.m_strStyleFileName, QStringLiteral("款式图(KS-9)"));
        EXPECT_EQ(document.m_strFileName, QStringLiteral("款式图(KS-9.qod"));
        EXPECT_EQ(document.m_strPaperState, QStringLiteral("1"));
        EXPECT_EQ(PopupText(), QStringLiteral("保存成功!"));
    }
}

// One dialog is kept through all refusals, which also shows that a refused submission leaves it
// open and usable. The row counts taken at the start are the measure for each case and for the
// failing statement at the end.
TEST_P(TaskSubmitDialogTest, RefusalsAndAFailedStatementWriteNothing)
{
    AddTask(QStringLiteral("TASK"), QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("r"));
    CSketchloomDoc &document = StyleTaskDrawing(QStringLiteral("TASK"));
    const QString fileKey = document.m_strMID;
    CTaskSubmitDlg dialog;
    dialog.show();
    const QList<int> before = WrittenRows();
    struct TaskSubmitDialogCase
    {
        const char *name;
        const char *styleNo;
        const char *styleName;
        QString message;
        // Id of the field that must have the focus after the refusal, so that the user can correct
        // it at once.
        int focus;
    };
    const TaskSubmitDialogCase cases[] = {
        {"no style number", "", "名", QStringLiteral("样板号不能为空!"), 1113},
        {"no style name", "KS-1", "", QStringLiteral("款式名称不能为空!"), 1116},
        {"a number in use", "KS-OLD", "名", QStringLiteral("款号_KS-OLD_已存在,请重新输入!"), 1113},
    };
    for (const TaskSubmitDialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // The focus is first put on the other field. For an expected 1113 it starts on 1116, so
        // finding it on 1113 proves that OnSubmit moved it.
        dialog.control(c.focus == 1113 ? 1116 : 1113)->setFocus();
        Type(dialog, 1113, QString::fromUtf8(c.styleNo));
        Type(dialog, 1116, QString::fromUtf8(c.styleName));
        EXPECT_FALSE(dialog.OnSubmit());
        EXPECT_EQ(BoxTexts(), QStringList{c.message});
        EXPECT_EQ(dialog.focusWidget(), dialog.control(c.focus));
        EXPECT_EQ(WrittenRows(), before);
        EXPECT_TRUE(document.m_strStyleNo.isEmpty());
        EXPECT_TRUE(dialog.isVisible());
    }
    // The boxes are cleared at the start of each case, so this is the box of the last one. The
    // mask picks the icon bits out of the type, which also carries the buttons.
    EXPECT_EQ(boxes.boxes().value(0).caption, QStringLiteral("提示"));
    EXPECT_EQ(boxes.boxes().value(0).type & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));

    // A refused picture row rolls the other four tables back and leaves the document alone.
    ASSERT_TRUE(RefusePictureRows(m_sales, provider()));
    boxes.clear();
    // A free number and a filled name pass the three checks tested above, so the failure comes
    // from the statements themselves.
    Type(dialog, 1113, QStringLiteral("KS-NEW"));
    Type(dialog, 1116, QStringLiteral("名"));
    EXPECT_FALSE(dialog.OnSubmit());
    EXPECT_EQ(boxes.boxes().size(), 1) << "the library shows the error";
    EXPECT_EQ(WrittenRows(), before);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(document.m_strStyleNo.isEmpty());
    EXPECT_TRUE(document.m_strStyleMID.isEmpty());
    // The key is the one read before any submission; a document rebound before the transaction
    // ended would show another.
    EXPECT_EQ(document.m_strMID, fileKey);
}

// The drawing names a task key for which no MarketAnalysis row was added. Number and name are
// valid, so the missing task is what stops the submission, and the counts show that no style row
// was left behind.
TEST_P(TaskSubmitDialogTest, ATaskWhoseRowIsGoneIsNotSubmitted)
{
    CSketchloomDoc &document = StyleTaskDrawing(QStringLiteral("GONE"));
    CTaskSubmitDlg dialog;
    dialog.Create();
    Type(dialog, 1113, QStringLiteral("KS-2"));
    Type(dialog, 1116, QStringLiteral("名"));
    const QList<int> before = WrittenRows();
    EXPECT_FALSE(dialog.OnSubmit());
    EXPECT_EQ(WrittenRows(), before);
    EXPECT_TRUE(document.m_strStyleNo.isEmpty());
}

// Passing the day in makes the marks independent of the machine's clock.
TEST_P(TaskSubmitDialogTest, DueMarksCompareTheFinishDateWithToday)
{
    const QDate today(2026, 3, 28);
    struct TaskSubmitDialogCase
    {
        const char *finish;
        CTaskSubmitDlg::DueMark mark;
    };
    // Calendar dates are compared and the time is ignored: 23:59:59 yesterday is overdue, 18:00
    // today is due soon. Three days ahead, 03-31, is the last day due soon, and 04-01 is not due.
    // The rows in other years catch a comparison by day of the year: 2027-03-29 is one such day
    // later but a year ahead. One-digit parts and a date without a time are read; empty or
    // unreadable text is not due.
    const TaskSubmitDialogCase cases[] = {
        {"2026-03-27 23:59:59", CTaskSubmitDlg::Overdue},
        {"2025-12-30 00:00:00", CTaskSubmitDlg::Overdue},
        {"2026-03-28 00:00:00", CTaskSubmitDlg::DueSoon},
        {"2026-03-28 18:00:00", CTaskSubmitDlg::DueSoon},
        {"2026-3-31 8:0:0", CTaskSubmitDlg::DueSoon},
        {"2026-03-31", CTaskSubmitDlg::DueSoon},
        {"2026-04-01 00:00:00", CTaskSubmitDlg::NotDue},
        {"2027-03-29 00:00:00", CTaskSubmitDlg::NotDue},
        {"", CTaskSubmitDlg::NotDue},
        {"soon", CTaskSubmitDlg::NotDue},
    };
    for (const TaskSubmitDialogCase &c : cases)
        EXPECT_EQ(CTaskSubmitDlg::TaskDueMark(QString::fromUtf8(c.finish), today), c.mark) << c.finish;
    // The same limit at the start of a year: 5 - 1 = 4 days, one more than the three that count as
    // soon.
    EXPECT_EQ(CTaskSubmitDlg::TaskDueMark(QStringLiteral("2026-01-05"), QDate(2026, 1, 1)),
              CTaskSubmitDlg::NotDue)
        << "four days ahead";
}

TEST_P(TaskSubmitDialogTest, TheGridListsTheUsersIssuedTasksRedAndBlue)
{
    struct Task
    {
        const char *remark;
        const char *finish;
        int issued;
        const char *designer;
        // An invalid colour stands for two outcomes: a row listed without a colour, or a task not
        // listed. The loop below tells them apart by the issued flag and the designer.
        QColor color;
    };
    const Task tasks[] = {
        {"overdue", "2026-03-27 00:00:00", 1, UserName, QColor(255, 0, 0)},
        {"today", "2026-03-28 09:00:00", 1, UserName, QColor(0, 0, 255)},
        {"in three days", "2026-03-31 00:00:00", 1, UserName, QColor(0, 0, 255)},
        {"next month", "2026-04-01 00:00:00", 1, UserName, QColor()},
        {"not issued", "2026-03-28 00:00:00", 0, UserName, QColor()},
        {"another designer", "2026-03-28 00:00:00", 1, "other", QColor()},
    };
    int number = 0;
    for (const Task &task : tasks)
        AddTask(QStringLiteral("T%1").arg(number++), QLatin1String(task.finish), QLatin1String(task.remark),
                task.issued, QLatin1String(task.designer));
    // The empty key makes a drawing without a task, the kind for which a task may be picked from
    // the grid.
    StyleTaskDrawing(QString());
    CTaskSubmitDlg dialog;
    // The grid already has its rows when Create returns, so the clock must be replaced before it.
    // 15:00 is later than the 09:00 finish of the "today" task, which must still be blue and not
    // red.
    dialog.m_clock = [] { return QDateTime(QDate(2026, 3, 28), QTime(15, 0)); };
    dialog.Create();
    QStandardItemModel *model = dialog.taskModel();
    // Six tasks less the one not issued and the one of another designer.
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(dialog.m_arTaskKeys.size(), 4);
    for (const Task &task : tasks) {
        // Column 3 shows the remark, which is different for each task, so a row is found without
        // relying on the grid's order.
        const QList<QStandardItem *> found =
            model->findItems(QLatin1String(task.remark), Qt::MatchExactly, 3);
        if (!task.color.isValid() && task.issued && QLatin1String(task.designer) == QLatin1String(UserName)) {
            ASSERT_EQ(found.size(), 1) << task.remark;
            // The raw role is read because foreground() returns a default brush when none is set,
            // which could not be told from a brush set to black.
            EXPECT_FALSE(model->item(found[0]->row(), 0)->data(Qt::ForegroundRole).isValid()) << task.remark;
            continue;
        }
        if (!task.color.isValid()) {
            EXPECT_TRUE(found.isEmpty()) << task.remark;
            continue;
        }
        ASSERT_EQ(found.size(), 1) << task.remark;
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(model->item(found[0]->row(), column)->foreground().color(), task.color) << task.remark;
    }

    // Selecting a row shows its task; quick fill copies it into the fields.
    const int row = model->findItems(QStringLiteral("today"), Qt::MatchExactly, 3)[0]->row();
    // Making a cell current is what loads the task; no further call is needed before the fields
    // are read. The theme is the task's own, while shipping, customer and customer key come from
    // the delivery row through cPreMID.
    dialog.taskGrid()->setCurrentIndex(model->index(row, 0));
    EXPECT_EQ(Text(dialog, 1571), QStringLiteral("海洋"));
    EXPECT_EQ(Text(dialog, 1572), QStringLiteral("第一批"));
    EXPECT_EQ(Text(dialog, 1125), QStringLiteral("货期客户"));
    EXPECT_EQ(Text(dialog, 1137), QStringLiteral("50"));
    EXPECT_EQ(dialog.m_strTaskCustomerKey, QStringLiteral("CUST-D"));
    Type(dialog, 1113, QStringLiteral("typed"));
    dialog.OnQuickFill();
    EXPECT_EQ(Text(dialog, 1113), QStringLiteral("typed")) << "a typed field survives";
    // Season, customer and brand must be the delivery row's here, not the document's '文档' texts;
    // the others are the task's own, with the material again from cMaterialTypeB.
    for (const auto &[id, expected] :
         {std::pair{1187, QStringLiteral("夏")}, std::pair{1573, QStringLiteral("海洋")},
          std::pair{1115, QStringLiteral("货期客户")}, std::pair{1575, QStringLiteral("货期品牌")},
          std::pair{1179, QStringLiteral("棉B")}, std::pair{1120, QStringLiteral("100")},
          std::pair{1119, QStringLiteral("S,,L")}, std::pair{1578, QStringLiteral("连衣裙")},
          std::pair{1178, QString::fromLatin1(UserName)}, std::pair{1114, QStringLiteral("任务系列")}})
        EXPECT_EQ(Text(dialog, id), expected) << id;

    // isVisible is true only for a child of a shown window, so the lower area cannot be checked
    // before this.
    dialog.show();
    // OnMore is a toggle: the first call expands the lower area, the second folds it again.
    dialog.OnMore();
    EXPECT_TRUE(dialog.lowerArea()->isVisible());
    EXPECT_TRUE(dialog.m_bExpanded);
    // Saving an image does not create missing folders.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-task-submit.png")));
    dialog.OnMore();
    EXPECT_FALSE(dialog.lowerArea()->isVisible());
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-task-submit-collapsed.png")));
}

TEST_P(TaskSubmitDialogTest, ATasksFieldsAreLockedAndEnterSubmitsOncePerPress)
{
    AddTask(QStringLiteral("TASK"), QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("r"));
    StyleTaskDrawing(QStringLiteral("TASK"));
    CTaskSubmitDlg dialog;
    dialog.m_bHasTask = true;
    dialog.show();
    for (int id : {1115, 1114, 1120, 1126})
        EXPECT_TRUE(static_cast<QLineEdit *>(dialog.control(id))->isReadOnly()) << id;
    // These combo boxes are locked through their line edit, which exists only while the box is
    // editable.
    for (int id : {1179, 1576, 1575, 1578, 1187, 1178, 1573, 1574})
        EXPECT_TRUE(static_cast<QComboBox *>(dialog.control(id))->lineEdit()->isReadOnly()) << id;
    // Style number, style name and sizes stay open, as the submitter may still have to enter or
    // adjust them even with a task.
    for (int id : {1113, 1116, 1119})
        EXPECT_FALSE(static_cast<QLineEdit *>(dialog.control(id))->isReadOnly()) << id;
    EXPECT_FALSE(dialog.control(1389)->isEnabled());
    EXPECT_FALSE(dialog.control(1186)->isEnabled());
    EXPECT_FALSE(dialog.control(1043)->isVisible());
    // The task's values are shown: its sizes, and the document's customer.
    EXPECT_EQ(Text(dialog, 1119), QStringLiteral("S,,L"));
    EXPECT_EQ(Text(dialog, 1115), QStringLiteral("文档客户"));
    EXPECT_EQ(Text(dialog, 1178), QLatin1String(UserName));

    // No menu over the categories of a task's drawing.
    AnsweringMenu menu;
    QWidget *categories = dialog.control(1389);
    // OnContextMenu takes a position on the screen, hence the conversion from the widget's own
    // coordinates.
    dialog.OnContextMenu(categories->mapToGlobal(categories->rect().center()));
    EXPECT_TRUE(menu.shown.isEmpty());

    QWidget *styleName = dialog.control(1116);
    styleName->setFocus();
    // The number is still empty, so each submission raises one box. An Enter handled by both the
    // field and the dialog would leave two in the list.
    QTest::keyClick(styleName, Qt::Key_Return);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("样板号不能为空!")}) << "one submission per press";
    EXPECT_TRUE(dialog.isVisible());
    boxes.clear();
    Type(dialog, 1113, QStringLiteral("KS-E"));
    Type(dialog, 1116, QStringLiteral("名"));
    styleName->setFocus();
    QTest::keyClick(styleName, Qt::Key_Return);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << BoxTexts().join(u'|').toStdString();
    EXPECT_EQ(dialog.result(), 1042);
    EXPECT_EQ(Count(QStringLiteral("JqBasicStyle WHERE cCompStyleNo = 'KS-E'")), 1);
}

TEST_P(TaskSubmitDialogTest, CategoriesAreKeptUnderTheRootType)
{
    StyleTaskDrawing(QString());
    {
        CTaskSubmitDlg dialog;
        dialog.Create();
        // The root type is not offered as a category itself, so the list is empty although the
        // root now exists.
        EXPECT_EQ(static_cast<QComboBox *>(dialog.control(1389))->count(), 0);
    }
    // COALESCE lets a root count whether its parent is stored as null or as empty text. Exactly
    // one is expected.
    EXPECT_EQ(Count(QStringLiteral("JqNormalType WHERE COALESCE(PreMID, '') = '' AND cTypeName = '款式'")), 1)
        << "a missing root is made";
    const QString root = CNewCategoryDlg::RootKey();
    ASSERT_FALSE(root.isEmpty());

    // The two name dialogs add and rename rows.
    CNewCategoryDlg category;
    category.Create();
    category.nameBox()->setText(QStringLiteral("上衣"));
    category.OnConfirm();
    ASSERT_EQ(category.result(), 1120);
    const QString top =
        m_sales
            .scalar(QStringLiteral("SELECT MID FROM JqNormalType WHERE PreMID = ? AND cTypeName = '上衣'"),
                    QVariantList{root})
            .toString();
    ASSERT_FALSE(top.isEmpty());
    // Inserted as 衬衫, then T恤, while the box further down must list T恤 first: its order is not
    // that of insertion.
    for (const char *name : {"衬衫", "T恤"}) {
        CNewSeriesDlg series;
        series.m_strParentMID = top;
        series.Create();
        series.nameBox()->setText(QString::fromUtf8(name));
        series.OnConfirm();
        EXPECT_EQ(series.result(), 1120);
    }

    CTaskSubmitDlg dialog;
    dialog.show();
    auto *categories = static_cast<QComboBox *>(dialog.control(1389));
    auto *subCategories = static_cast<QComboBox *>(dialog.control(1186));
    ASSERT_EQ(categories->count(), 1);
    EXPECT_EQ(categories->currentText(), QStringLiteral("上衣"));
    EXPECT_EQ(subCategories->itemText(0), QStringLiteral("T恤"));
    EXPECT_EQ(subCategories->count(), 2);

    // Renaming a sub-category through its menu, then deleting the category.
    AnsweringMenu menu;
    // Index 1 is 衬衫, as T恤 was just found at 0. This is the entry the rename below changes.
    subCategories->setCurrentIndex(1);
    menu.answer = CTaskSubmitDlg::CommandEditSubCategory;
    // The rename dialog is modal and blocks OnContextMenu until it closes. The timer is set
    // beforehand so that it fires inside the dialog's event loop and can fill in and confirm it.
    QTimer::singleShot(0, [] {
        if (auto *series = qobject_cast<CNewSeriesDlg *>(QApplication::activeModalWidget())) {
            series->nameBox()->setText(QStringLiteral("长衬衫"));
            series->OnConfirm();
        }
    });
    dialog.OnContextMenu(subCategories->mapToGlobal(subCategories->rect().center()));
    EXPECT_EQ(menu.shown.value(0).first, CTaskSubmitDlg::SubCategoryMenu);
    EXPECT_EQ(Count(QStringLiteral("JqNormalType WHERE cTypeName = '长衬衫'")), 1);
    EXPECT_EQ(Count(QStringLiteral("JqNormalType WHERE cTypeName = '衬衫'")), 0);
    EXPECT_EQ(subCategories->count(), 2);

    // The answer is set before the call because the question is asked inside OnDeleteCategory.
    // With "no" the category must stay, with "yes" it goes.
    boxes.setAnswer(IDNO);
    dialog.OnDeleteCategory();
    EXPECT_EQ(categories->count(), 1) << "no";
    boxes.setAnswer(IDYES);
    dialog.OnDeleteCategory();
    EXPECT_EQ(categories->count(), 0);
    EXPECT_EQ(Count(QStringLiteral("JqNormalType WHERE MID = '") + top + u'\''), 0);
    // Deleting removes the category's row alone; both children keep its key as their parent.
    EXPECT_EQ(Count(QStringLiteral("JqNormalType WHERE PreMID = '") + top + u'\''), 2)
        << "sub-categories stay";
}

TEST_P(TaskSubmitDialogTest, TheNameDialogsRefuseEmptyAndTakenNamesUnderTheSameParent)
{
    StyleTaskDrawing(QString());
    {
        // Creating the dialog makes the missing root row, without which RootKey() below would have
        // nothing to return.
        CTaskSubmitDlg made;
        made.Create();
    }
    const QString root = CNewCategoryDlg::RootKey();
    ASSERT_FALSE(root.isEmpty());
    // The insert gives no MID, so the key is read back by parent and name. That pair must be
    // unique for the right row to be found.
    auto add = [&](const QString &parent, const QString &name) {
        m_sales.execute(
            QStringLiteral("INSERT INTO JqNormalType (PreMID, cTypeName, cBranchCode) VALUES (?, ?, 'b')"),
            QVariantList{parent, name});
        return m_sales
            .scalar(QStringLiteral("SELECT MID FROM JqNormalType WHERE PreMID = ? AND cTypeName = ?"),
                    QVariantList{parent, name})
            .toString();
    };
    const QString coats = add(root, QStringLiteral("外套"));
    const QString shirts = add(root, QStringLiteral("衬衫"));
    add(coats, QStringLiteral("长款"));
    const struct
    {
        const char *name;
        bool series;
        // 0 adds a row and 1 renames the row of the given key, starting from the old name. Another
        // value, here 2, closes with 1120 but writes nothing.
        int mode;
        QString parent;
        QString key;
        QString typed;
        // 0 means that the dialog was not ended, 1120 that it was confirmed.
        int result;
        const char *message;
        // Parent under which the typed name must be found afterwards; empty means that the number
        // of rows must not change.
        QString stored;
    } cases[] = {
        {"empty name", false, 0, {}, {}, QString(), 0, "分类名不能为空!", {}},
        {"category taken", false, 0, {}, {}, QStringLiteral("外套"), 0, "分类名已存在,请重新填写!", {}},
        {"own name is taken", false, 1, {}, coats, QStringLiteral("外套"), 0, "分类名已存在,请重新填写!", {}},
        {"series taken", true, 0, coats, {}, QStringLiteral("长款"), 0, "系列名已存在,请重新填写!", {}},
        {"same series elsewhere", true, 0, shirts, {}, QStringLiteral("长款"), 1120, nullptr, shirts},
        {"as typed", false, 0, {}, {}, QStringLiteral(" O'Neil "), 1120, nullptr, root},
        {"no parent: top nodes",
         true,
         1,
         {},
         coats,
         QStringLiteral("款式"),
         0,
         "系列名已存在,请重新填写!",
         {}},
        {"other mode", false, 2, {}, {}, QStringLiteral("夹克"), 1120, nullptr, {}},
    };
    // A name is compared only within its own parent: 长款 is refused under 外套 but accepted under 衬衫.
    // A rename to the unchanged name counts as taken, and an empty parent checks the top nodes,
    // where 款式 is the root. The text " O'Neil " must arrive with its spaces and quote.
    for (const auto &c : cases) {
        boxes.clear();
        // Held through the common base so that both kinds go through the same steps; only the
        // parent key belongs to the series dialog and must be set before the pointer is handed
        // over.
        std::unique_ptr<CNormalTypeNameDlg> dialog;
        if (c.series) {
            auto *series = new CNewSeriesDlg;
            series->m_strParentMID = c.parent;
            dialog.reset(series);
        } else {
            dialog.reset(new CNewCategoryDlg);
        }
        dialog->m_nMode = c.mode;
        dialog->m_strTypeMID = c.key;
        dialog->m_strOldName = QStringLiteral("old");
        dialog->Create();
        EXPECT_EQ(dialog->nameBox()->text(), c.mode == 1 ? QStringLiteral("old") : QString()) << c.name;
        const int rows = Count(QStringLiteral("JqNormalType"));
        dialog->nameBox()->setText(c.typed);
        // The button is clicked instead of calling OnConfirm, so its connection is tested too.
        qobject_cast<QPushButton *>(FindControl(dialog.get(), 1120))->click();
        EXPECT_EQ(dialog->result(), c.result) << c.name;
        EXPECT_EQ(BoxTexts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.name;
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(m_sales
                          .scalar(QStringLiteral(
                                      "SELECT COUNT(*) FROM JqNormalType WHERE PreMID = ? AND cTypeName = ?"),
                                  QVariantList{c.stored, c.typed})
                          .toInt(),
                      1)
                << c.name;
        } else {
            EXPECT_EQ(Count(QStringLiteral("JqNormalType")), rows) << c.name;
        }
    }
    // "取消" ends with 1103 and writes nothing.
    CNewCategoryDlg cancelled;
    cancelled.Create();
    cancelled.nameBox()->setText(QStringLiteral("夹克"));
    qobject_cast<QPushButton *>(FindControl(&cancelled, 1103))->click();
    EXPECT_EQ(cancelled.result(), 1103);
    EXPECT_EQ(Count(QStringLiteral("JqNormalType WHERE cTypeName = '夹克'")), 0);
}

TEST_P(TaskSubmitDialogTest, TheSaveOfANewStyleTaskDrawingRunsTheDialog)
{
    ProgramSaveDialogs saveDialogs;
    // The application keeps a bare pointer to this local object, so it must be reset before the
    // test returns.
    theApp.m_pSaveDialogs = &saveDialogs;
    CSketchloomDoc &document = StyleTaskDrawing(QString());
    // Arms one answer for the next modal dialog and must be called before each OnFileSave, which
    // does not return until the dialog closes. Without a submission dialog on top the lambda does
    // nothing.
    const auto answer = [](bool submit) {
        QTimer::singleShot(0, [submit] {
            auto *dialog = qobject_cast<CTaskSubmitDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            EXPECT_FALSE(dialog->m_bHasTask);
            if (!submit)
                return void(dialog->close());
            Type(*dialog, 1113, QStringLiteral("KS-S"));
            Type(*dialog, 1116, QStringLiteral("名"));
            static_cast<QPushButton *>(dialog->control(1042))->click();
        });
    };
    answer(false);
    document.OnFileSave();
    // Closing the dialog counts as cancelling the save: the drawing stays modified and unnumbered,
    // so the second save opens the dialog again.
    EXPECT_TRUE(document.IsModified()) << "cancelled";
    EXPECT_TRUE(document.m_strStyleNo.isEmpty());
    answer(true);
    document.OnFileSave();
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.m_strStyleNo, QStringLiteral("KS-S"));
    EXPECT_FALSE(document.GetTitle().endsWith(u'*'));
    EXPECT_EQ(Count(QStringLiteral("TBX_File WHERE cStyleNo = 'KS-S'")), 1);
    theApp.m_pSaveDialogs = nullptr;
}

TEST_P(TaskSubmitDialogTest, TheStandardSizesTickedBecomeTheSizeSeries)
{
    run(QStringLiteral(
            "INSERT INTO JqBasicSize (cBranchCode, iSerialNo, cSize) VALUES (?, 1, 'S'), (?, 2, 'M'), "
            "(?, 3, 'L')"),
        {QLatin1String(Branch), QLatin1String(Branch), QLatin1String(Branch)});
    StyleTaskDrawing(QString());
    CTaskSubmitDlg dialog;
    dialog.m_bHasTask = false;
    dialog.show();
    EXPECT_TRUE(dialog.control(1043)->isVisible());
    Type(dialog, 1113, QStringLiteral("typed"));
    QTimer::singleShot(0, [] {
        auto *sizes = qobject_cast<CStandardSizeDlg *>(QApplication::activeModalWidget());
        if (!sizes)
            return;
        // Rows 0 and 2 are S and L in serial order. M is left unticked and must vanish from the
        // result without leaving an empty place: "S,L", not "S,,L".
        for (int row : {0, 2})
            sizes->grid()->item(row, CStandardSizeDlg::ColumnChoice)->setCheckState(Qt::Checked);
        sizes->OnConfirm();
    });
    // Returns only after the size dialog has closed, so the series can be read on the next line.
    // The number typed earlier must survive.
    dialog.OnStandardSize();
    EXPECT_EQ(Text(dialog, 1119), QStringLiteral("S,L"));
    EXPECT_EQ(Text(dialog, 1113), QStringLiteral("typed"));
}

TEST_P(TaskSubmitDialogTest, TheLanguageSettingsFileNamesTheCaptionAndButtons)
{
    StyleTaskDrawing(QString());
    ASSERT_TRUE(QDir().mkpath(theApp.m_strProgramFolder + QStringLiteral("Config")));
    QFile settings(theApp.m_strProgramFolder + QStringLiteral("Config/LanguageVesion.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The section and its first key are the dialog's number, the key giving the caption; other
    // keys are control ids. 1508 is left out on purpose to show what a missing key does to a
    // button's text.
    settings.write("[288]\r\n288=Submit the task\r\n1042=Write\r\n");
    settings.close();
    CTaskSubmitDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Submit the task"));
    EXPECT_EQ(static_cast<QPushButton *>(dialog.control(1042))->text(), QStringLiteral("Write"));
    EXPECT_EQ(static_cast<QPushButton *>(dialog.control(1508))->text(), QString()) << "a missing key empties";
    // Removed so that dialogs created later from the same program folder do not take these texts.
    EXPECT_TRUE(settings.remove());
}

} // namespace

// A TEST_P body runs only once its suite is instantiated; this line does that for the back ends,
// so it must stay after the tests.
QELVO_BACKEND_TESTS(TaskSubmitDialogTest);
