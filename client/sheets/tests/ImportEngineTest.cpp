/*
 * Imports small workbook files into a database table through the engine and checks the stored
 * rows, the toasts and the message boxes. Each test writes a sheet, may store rules or rows
 * beforehand, and runs the engine with hooks that act for the user: they choose the file, fill in
 * the rule dialog and answer the preview and the questions. The hooks take their answers from
 * fixture members and record there what they were asked, so the answers must be set before an
 * import. Many tests import several times, and later counts include rows left by earlier steps.
 */
#include "ClientDataSet.h"
#include "SheetsTest.h"
#include "TExcel.h"
#include "WorkbookScript.h"

#include "platform/FileLock.h"
#include "platform/Spreadsheet.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

using Choices = ImportChoices;

// The engine on a grid of a test table, rows 2–11 of a workbook under the header row 1.
class ImportEngineTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // A return or a skip inside the base set-up does not end this method, so without the check
        // the code below would go on without a usable connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // MID is the only key, so the same cName can be stored more than once; the duplicate tests
        // rely on that.
        createSchema(
            data().ADOConnection1(),
            u"CREATE TABLE ImportTarget (MID TEXT NOT NULL PRIMARY KEY, LID TEXT, cName TEXT, fPrice REAL, "
            u"iCount INTEGER, bFlag FLAG, tDate DATETIME, cAuditMan TEXT, bIssuanced FLAG, cMaker TEXT, "
            u"tMakeDate DATETIME, cBranchCode TEXT)"_s);
        master.setConnection(&data().ADOConnection1());
        // The master is one literal row, and imported rows get its MID as their LID.
        ASSERT_TRUE(master.open(u"SELECT '{OWNER}' AS MID"_s));
        target.setConnection(&data().ADOConnection1());
        ASSERT_TRUE(target.open(u"SELECT * FROM ImportTarget WHERE LID = ?"_s, QVariantList{u"{OWNER}"_s}));
        // The last column, cMemo, is not in the table, so the engine has to report it as omitted
        // and offer rules for the first five only.
        view = {{u"名称"_s, u"cName"_s}, {u"单价"_s, u"fPrice"_s}, {u"数量"_s, u"iCount"_s},
                {u"标志"_s, u"bFlag"_s}, {u"日期"_s, u"tDate"_s},  {u"备注"_s, u"cMemo"_s}};
    }

    // Ten rows "n1" … "n10" with price 1.5, count 2, flag "yes", date 2024-03-07.
    static QJsonArray tenRows()
    {
        // The headers take sheet row 1, so row number i of the data is in sheet row i + 1: n1 in
        // row 2, n10 in row 11.
        QJsonArray rows{QJsonArray{u"Name"_s, u"Price"_s, u"Count"_s, u"Flag"_s, u"Date"_s}};
        for (int i = 1; i <= 10; ++i)
            rows.append(QJsonArray{u"n%1"_s.arg(i), 1.5, 2, u"yes"_s, u"2024-03-07"_s});
        return rows;
    }
    // Hands the rows as JSON to the workbook script. The counter gives each call its own file,
    // import1.xlsx, import2.xlsx and so on, so a file that already carries cell comments is not
    // overwritten by the next one.
    QString workbook(const QJsonArray &rows)
    {
        const QString path = QDir(dir.path()).filePath(u"import%1.xlsx"_s.arg(++files));
        RunWorkbookScript(
            {u"rows"_s, path, QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
        return path;
    }
    // Imports the file with the choices the setter makes (the rules as built: each field
    // takes the header of its place).
    void import(const QString &path, const std::function<void(Choices &)> &choose = {})
    {
        TExcel engine(data(), SysMgr(), hooks(path, choose));
        engine.ImportToGrid(target, view, u"TImportFrm"_s, u"cdsTarget"_s, master);
    }
    // The hooks capture the fixture by pointer and must not outlive it; the path and the setter
    // are copied into them.
    TExcel::Hooks hooks(const QString &path, const std::function<void(Choices &)> &choose)
    {
        TExcel::Hooks result;
        result.chooseFile = [path] { return path; };
        result.ruleDialog = [this, choose](const ImportRuleSetup &setup, Choices &choices) {
            ++dialogs;
            omitted = setup.omittedFields;
            // Rule i is mapped to column i before the setter runs, so the setter has the last
            // word: a rule it sets to "-1" stays unmapped.
            for (int i = 0; i < choices.rules.size(); ++i)
                choices.rules[i].excelColumnIndex = QString::number(i);
            if (choose)
                choose(choices);
            return dialogAnswer;
        };
        result.preview = [this](ClientDataSet &) { return previewAnswer; };
        result.askOkCancel = [this](const QString &text) {
            questions << text;
            // Answers are used up in order, and once the list is empty each further question
            // counts as OK. With {false, true} the first question is cancelled, the second
            // confirmed.
            return answers.isEmpty() || answers.takeFirst();
        };
        return result;
    }
    // Stores template number 0 with a single rule that marks the field as distinct. Tests pair it
    // with chosenTemplate = 0, the number written to iModelNo here.
    void storeUniqueRule(const QString &field, const QString &type, const QString &column)
    {
        insertRow(u"QoDoExcelInput"_s, {{u"cFormName"_s, u"TImportFrm"_s},
                                        {u"cTableName"_s, u"cdsTarget"_s},
                                        {u"cFieldName"_s, field},
                                        {u"iSerialNo"_s, 0},
                                        {u"IsDistinct"_s, 1},
                                        {u"cFieldType"_s, type},
                                        {u"cExcelColumnIndex"_s, column},
                                        {u"iModelNo"_s, 0},
                                        {u"cModelName"_s, u"T"_s}});
    }
    // The key is made from the name, so "n1" gives "{S-n1}" and a second call with the same name
    // would break the primary key. Values in extra replace the defaults of the same column.
    void storeRow(const QString &name, const QVariantMap &extra = {})
    {
        QVariantMap values{{u"MID"_s, u"{S-%1}"_s.arg(name)}, {u"LID"_s, u"{OWNER}"_s}, {u"cName"_s, name}};
        values.insert(extra);
        insertRow(u"ImportTarget"_s, values);
    }
    // Sorted as text, so "n10" comes before "n2". The column goes into the statement as it is and
    // must be a plain column name. If the query cannot be run, the list is empty.
    QStringList stored(const QString &column = u"cName"_s)
    {
        QStringList values;
        auto query =
            data().ADOConnection1().select(u"SELECT "_s + column + u" FROM ImportTarget ORDER BY cName"_s);
        while (query && query->next())
            values << query->value(0).toString();
        return values;
    }

    // Gives an empty text when there was no toast yet, so that a test fails on the comparison
    // instead of reading from an empty list.
    static QString lastToast()
    {
        const QStringList texts = toastTexts();
        return texts.isEmpty() ? QString() : texts.last();
    }
    QString lastBox() const
    {
        const QStringList texts = boxTexts();
        return texts.isEmpty() ? QString() : texts.last();
    }

    // Removes itself and the workbooks in it when the fixture is destroyed.
    QTemporaryDir dir;
    int files = 0;
    ClientDataSet master;
    ClientDataSet target;
    QList<ImportViewColumn> view;
    // Captions of the fields left out, as given to the latest rule dialog.
    QStringList omitted;
    // Counts the rule dialogs shown, so a test can tell that a refusal came before the dialog.
    int dialogs = 0;
    bool dialogAnswer = true;
    bool previewAnswer = true;
};

// The last data row is 11: start row 11 imports n10 alone, while start row 12 imports nothing and
// shows a box.
TEST_P(ImportEngineTest, RowsFromTheStartRowBecomeRowsOfTheOwner)
{
    const QString file = workbook(tenRows());
    import(file, [](Choices &c) { c.startRow = u"11"_s;
});
EXPECT_EQ(stored(), QStringList{u"n10"_s});
EXPECT_EQ(omitted, QStringList{u"备注"_s});
EXPECT_EQ(value(u"SELECT LID FROM ImportTarget"_s).toString(), u"{OWNER}"_s);
// cMaker is not a column of the view; the engine fills it from cUserCode by itself.
EXPECT_EQ(value(u"SELECT cMaker FROM ImportTarget"_s).toString(), data().cUserCode);
EXPECT_EQ(value(u"SELECT fPrice FROM ImportTarget"_s).toDouble(), 1.5);
EXPECT_EQ(value(u"SELECT iCount FROM ImportTarget"_s).toInt(), 2);
EXPECT_EQ(value(u"SELECT bFlag FROM ImportTarget"_s).toInt(), 1);
EXPECT_EQ(lastToast(), u"本次导入共导入1条记录"_s);

    import(file, [](Choices &c) { c.startRow = u"12"_s;
    } // namespace
);
EXPECT_EQ(count(u"ImportTarget"_s), 1);
EXPECT_EQ(lastBox(), u"所选行数已大于Excel已有数据的最大行数！"_s);

// Two equal rows of one file are no duplicates of each other.
const QString twice =
    workbook(QJsonArray{QJsonArray{u"Name"_s}, QJsonArray{u"same"_s}, QJsonArray{u"same"_s}});
// With this rule cName decides what a duplicate is. No "same" is stored before the import, and
// although duplicates are skipped both rows must arrive: rows added by the running import do not
// count against later ones.
storeUniqueRule(u"cName"_s, u"String"_s, u"0"_s);
    import(twice, [](Choices &c) {
        c.duplicates = Choices::Duplicates::Skip;
    c.chosenTemplate = 0;
    });
    EXPECT_EQ(count(u"ImportTarget"_s, u"cName = 'same'"_s), 2);
    }

    // The flag is set for "yes", "True" and "TRUE". Other texts, even "1" and "Y", quietly give 0,
    // whereas a text in a number column cancels the import.
    TEST_P(ImportEngineTest, FlagCellsAndBadNumbers)
    {
        const struct
        {
            QString cell;
            int flag;
        } flags[] = {{u"yes"_s, 1}, {u"True"_s, 1}, {u"TRUE"_s, 1}, {u"1"_s, 0},
                     {u"Y"_s, 0},   {u"NO"_s, 0},   {u""_s, 0}};
        // The name carries the cell text so that each stored row can be found again. The sheet has
        // four columns, yet the date rule is mapped to index 4, past its end, which must not
        // disturb the import.
        QJsonArray rows{QJsonArray{u"Name"_s, u"Price"_s, u"Count"_s, u"Flag"_s}};
        for (const auto &f : flags)
            rows.append(QJsonArray{u"flag-"_s + f.cell, 1, 1, f.cell});
        import(workbook(rows));
        for (const auto &f : flags)
            EXPECT_EQ(
                value(u"SELECT bFlag FROM ImportTarget WHERE cName = ?"_s, {u"flag-"_s + f.cell}).toInt(),
                f.flag)
                << f.cell.toStdString();

        // The good row before the bad one must not stay either, so the count remains at the seven
        // flag rows. B3 in the message counts the header: "bad" is in sheet row 3 and the price in
        // the second column.
        const int before = count(u"ImportTarget"_s);
        import(workbook(QJsonArray{QJsonArray{u"Name"_s, u"Price"_s}, QJsonArray{u"ok"_s, 1}, QJsonArray {
                                       u"bad"_s,
                                       u"abc"_s
                                   }}));
        EXPECT_EQ(count(u"ImportTarget"_s), before);
        EXPECT_EQ(lastBox(), u"单元格B3（单价）的内容“abc”不是有效的数值或日期，导入已取消"_s);

        // Blank number cells stay blank, not 0.
        import(workbook(QJsonArray{QJsonArray{u"Name"_s, u"Price"_s, u"Count"_s},
                                   QJsonArray{u"blank"_s, u""_s, u" "_s}, QJsonArray{u"zero"_s, 0, 0}}));
        // A single space counts as blank just like an empty text. Both give NULL, while a typed 0
        // is stored as 0.
        EXPECT_EQ(count(u"ImportTarget"_s, u"cName = 'blank' AND fPrice IS NULL AND iCount IS NULL"_s), 1);
        EXPECT_EQ(count(u"ImportTarget"_s, u"cName = 'zero' AND fPrice = 0 AND iCount = 0"_s), 1);
    }

    // Looks at the rules as the engine offers them, before anyone changes them. A field without a
    // stored mapping is offered as "-1", and one that is still "-1" when the dialog closes gets no
    // value instead of that of some other column.
    TEST_P(ImportEngineTest, FieldsTheTemplateDoesNotMapStayUnmappedAndAreLeftOut)
    {
        const QString file = workbook(tenRows());
        struct Case
        {
            const char *name;
            QList<QPair<QString, QString>> stored; // field, column index
            QStringList offered;
        };
        // The order matters: the first case needs a target without stored rules, and the second
        // then adds its own. That template maps cName, names fPrice as unmapped and says nothing
        // of the other three fields; both kinds must be offered as "-1".
        const QList<Case> cases{
            {"no template", {}, {u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s}},
            {"a shorter template",
             {{u"cName"_s, u"0"_s}, {u"fPrice"_s, u"-1"_s}},
             {u"0"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            for (int i = 0; i < c.stored.size(); ++i)
                insertRow(u"QoDoExcelInput"_s, {{u"cFormName"_s, u"TImportFrm"_s},
                                                {u"cTableName"_s, u"cdsTarget"_s},
                                                {u"cFieldName"_s, c.stored.at(i).first},
                                                {u"iSerialNo"_s, i},
                                                {u"cExcelColumnIndex"_s, c.stored.at(i).second},
                                                {u"iModelNo"_s, 0},
                                                {u"cModelName"_s, u"T"_s}});
            // Without this the second round would count the ten rows of the first as well.
            connection().execute(u"DELETE FROM ImportTarget"_s);
            QStringList offered;
            TExcel::Hooks h = hooks(file, {});
            // Takes the place of the hook from hooks(), which would map each field by its position
            // and so hide the unmapped ones.
            h.ruleDialog = [&](const ImportRuleSetup &setup, Choices &choices) {
                for (const ImportRule &rule : setup.rules)
                    offered << rule.excelColumnIndex;
                // The name and the count are mapped; the price is left out.
                choices.rules[0].excelColumnIndex = u"0"_s;
                choices.rules[2].excelColumnIndex = u"2"_s;
                return true;
            };
            TExcel engine(data(), SysMgr(), h);
            engine.ImportToGrid(target, view, u"TImportFrm"_s, u"cdsTarget"_s, master);
            EXPECT_EQ(offered, c.offered);
            EXPECT_EQ(count(u"ImportTarget"_s), 10);
            // Each sheet row has a price and a date, so NULL in both shows that unmapped columns
            // were not read.
            EXPECT_EQ(count(u"ImportTarget"_s, u"fPrice IS NULL AND iCount = 2 AND tDate IS NULL"_s), 10);
            EXPECT_EQ(count(u"ImportTarget"_s, u"cName = 'n3' AND cMaker IS NOT NULL"_s), 1);
        }
    }

    // The steps build on each other: the table holds 1 row, then 2, then 11, and the last part
    // also needs the comment that the stop left in the file.
    TEST_P(ImportEngineTest, DuplicatesAreImportedSkippedMarkedOrStopTheImport)
    {
        const QString file = workbook(tenRows());
        // No stored rule: any row of the owner makes every row a duplicate.
        storeRow(u"old"_s);
    import(file, [](Choices &c) { c.duplicates = Choices::Duplicates::Skip;
    });
    EXPECT_EQ(stored(), QStringList{u"old"_s});
    EXPECT_EQ(lastToast(), u"本次导入共导入0条记录"_s);

    storeUniqueRule(u"cName"_s, u"String"_s, u"0"_s);
    // n10 is the last row of the file, so n1 to n9 are taken in before the duplicate is met.
    storeRow(u"n10"_s);
    import(file, [](Choices &c) {
        c.duplicates = Choices::Duplicates::Stop;
    c.duplicateStop = Choices::StopAction::Restore;
    c.chosenTemplate = 0;
    });
    // Restore takes those nine out again, which leaves "old" and the stored n10.
    EXPECT_EQ(count(u"ImportTarget"_s), 2);
    EXPECT_EQ(lastToast(), u"遇到重复数据，数据已恢复！"_s);

    import(file, [](Choices &c) {
        c.duplicates = Choices::Duplicates::Stop;
    c.duplicateStop = Choices::StopAction::Mark;
    c.chosenTemplate = 0;
    });
    // Mark keeps them, 2 + 9 = 11, and notes the stop as a comment in sheet row 11, the row of
    // n10.
    EXPECT_EQ(count(u"ImportTarget"_s), 11);
    EXPECT_EQ(lastToast(), u"遇到重复记录，已成功导入9条数据！"_s);
    Spreadsheet marked;
    ASSERT_TRUE(marked.open(file));
    EXPECT_EQ(marked.comment(11, 1), u"数据重复停止行！"_s);

    // Skipped and marked twice: one comment, the skip text.
    for (int run = 0; run < 2; ++run)
        import(file, [](Choices &c) {
            c.duplicates = Choices::Duplicates::Skip;
    c.markSkippedDuplicates = true;
    c.chosenTemplate = 0;
    });
    // Opened again to see the file as the two runs left it. All ten names are stored by now, so
    // each row is skipped, and the stop text in row 11 has given way to the skip text.
    ASSERT_TRUE(marked.open(file));
    EXPECT_EQ(marked.comment(2, 1), u"数据重复跳过行！"_s);
    EXPECT_EQ(marked.comment(11, 1), u"数据重复跳过行！"_s);
    EXPECT_EQ(count(u"ImportTarget"_s), 11);
    }

    // The choice for duplicates is left at its default, which imports them; importAllCheck adds a
    // question when the stored row has an auditor or is issued. n3 to n10 match no stored row and
    // raise none.
    TEST_P(ImportEngineTest, AnAuditedDuplicateIsImportedOnlyAfterTheQuestion)
    {
        storeUniqueRule(u"cName"_s, u"String"_s, u"0"_s);
        storeRow(u"n1"_s, {{u"cAuditMan"_s, u"u2"_s}});
        storeRow(u"n2"_s, {{u"bIssuanced"_s, 1}});
        // Used in file order: false for n1, true for n2.
        answers = {false, true};
    import(workbook(tenRows()), [](Choices &c) {
        c.importAllCheck = Choices::ImportAllCheck::AuditedOrIssued;
    c.chosenTemplate = 0;
    });
    EXPECT_EQ(questions, QStringList({u"已存在与此重复并已审核数据，确定仍继续导入？"_s,
                                      u"已存在与此重复并已发布数据，确定仍继续导入？"_s}));
    // n1 dropped by Cancel, n2 imported again by OK.
    EXPECT_EQ(count(u"ImportTarget"_s, u"cName = 'n1'"_s), 1);
    EXPECT_EQ(count(u"ImportTarget"_s, u"cName = 'n2'"_s), 2);
    // Two rows stored beforehand plus the nine imported ones, n2 to n10.
    EXPECT_EQ(count(u"ImportTarget"_s), 2 + 9);
    }

    // The middle row holds two spaces and no price, and must count as blank although its first
    // cell is not empty.
    TEST_P(ImportEngineTest, BlankRowsAreImportedSkippedOrStopTheImport)
    {
        QJsonArray rows{QJsonArray{u"Name"_s, u"Price"_s}};
        rows.append(QJsonArray{u"a"_s, 1});
        rows.append(QJsonArray{u"  "_s});
        rows.append(QJsonArray{u"c"_s, 3});
        const QString file = workbook(rows);
        // A stop at the blank row never reaches "c". With Nothing the row "a" stays, which gives
        // 1; with Restore it goes too, which gives 0.
        const struct
        {
            Choices::Blanks blanks;
            Choices::StopAction stop;
            int stored;
            QString toast;
        } cases[] = {
            {Choices::Blanks::Import, Choices::StopAction::Nothing, 3, u"本次导入共导入3条记录"_s},
            {Choices::Blanks::Skip, Choices::StopAction::Nothing, 2, u"本次导入共导入2条记录"_s},
            {Choices::Blanks::Stop, Choices::StopAction::Nothing, 1, u"遇到空白数据，已成功导入1条数据！"_s},
            {Choices::Blanks::Stop, Choices::StopAction::Restore, 0, u"遇到空白数据，数据已恢复！"_s}};
        for (const auto &c : cases) {
            // Each case needs an empty table, or its count would include the rows of the case
            // before.
            ASSERT_GE(data().ADOConnection1().execute(u"DELETE FROM ImportTarget"_s), 0);
        import(file, [&](Choices &choices) {
            choices.blanks = c.blanks;
        choices.blankStop = c.stop;
        });
        EXPECT_EQ(count(u"ImportTarget"_s), c.stored) << c.toast.toStdString();
        EXPECT_EQ(lastToast(), c.toast);
    }
    // Imported, the blank row has its fixed columns only.
    ASSERT_GE(data().ADOConnection1().execute(u"DELETE FROM ImportTarget"_s), 0);
    import(file);
    // The blank name may be stored as NULL, as an empty text or as spaces, so the condition
    // accepts all three.
    EXPECT_EQ(count(u"ImportTarget"_s,
                    u"TRIM(COALESCE(cName, '')) = '' AND fPrice IS NULL AND LID = '{OWNER}'"_s),
              1);
    }

    // Goes through the ways an import can end without rows. The steps share one table, so it is
    // emptied after the one step in between that does import.
    TEST_P(ImportEngineTest, RefusalsAndFailuresWriteNothing)
    {
        const QString file = workbook(tenRows());
        // A grid over two tables is refused before any file is chosen.
        ClientDataSet joined;
        joined.setConnection(&data().ADOConnection1());
        ASSERT_TRUE(joined.open(u"SELECT a.* FROM ImportTarget a, JqTemplete b WHERE a.LID = ?"_s,
                                QVariantList{u"{OWNER}"_s}));
        bool chosen = false;
        // Hides the fixture's hooks() within this test; import() still uses that one. The chooser
        // only records that it was called, so a flag that stays false shows the grid was refused
        // first.
        TExcel::Hooks hooks;
        hooks.chooseFile = [&] {
            chosen = true;
            return file;
        };
        TExcel(data(), SysMgr(), hooks).ImportToGrid(joined, view, u"TImportFrm"_s, u"cdsTarget"_s, master);
        EXPECT_FALSE(chosen);
        EXPECT_EQ(lastBox(), u"该表格不支持此功能！"_s);

        FileLock lock;
        // The test holds the lock itself and so plays another program that has the file open. The
        // dialog count of 0 below shows that the file is tried before the rules are asked for.
        ASSERT_EQ(lock.tryLock(file), FileLock::Result::Acquired);
        import(file);
        EXPECT_EQ(lastBox(), u"该Excel已经被打开，请关闭再导入！"_s);
        EXPECT_EQ(dialogs, 0);
        // Without the release the imports below would end at the same box.
        lock.unlock();

        const QString error = u"导入出错！原因可能是数据起始行数设置不正确或者数据类型设置不正确！"_s;
        // A field whose header is not on this sheet is left out of the import.
    import(file, [](Choices &c) { c.rules[0].excelColumnIndex = u"-1"_s;
    });
    EXPECT_EQ(count(u"ImportTarget"_s, u"cName IS NULL AND fPrice = 1.5"_s), 10);
    // Clears the ten rows just imported, so that the zero counts below speak for the failing
    // imports.
    ASSERT_GE(data().ADOConnection1().execute(u"DELETE FROM ImportTarget"_s), 0);
    // A stored field name is a column of the table or an error, never part of a statement.
    storeUniqueRule(u"x;DROP TABLE ImportTarget"_s, u"String"_s, u"0"_s);
    import(file, [](Choices &c) { c.chosenTemplate = 0;
    });
    EXPECT_EQ(lastBox(), error);
    EXPECT_EQ(count(u"ImportTarget"_s), 0);
    // Takes the bad rule away so that it plays no part in the imports that follow.
    ASSERT_GE(data().ADOConnection1().execute(u"DELETE FROM QoDoExcelInput"_s), 0);

    // Inserts into the table are refused until allowInsertsInto() is called, to see that an error
    // while writing leaves no rows behind.
    failInsertsInto(data().ADOConnection1(), u"ImportTarget"_s);
    import(file);
    EXPECT_EQ(lastBox(), error);
    allowInsertsInto(u"ImportTarget"_s);
    EXPECT_EQ(count(u"ImportTarget"_s), 0);

    // Cancelling the preview or the rule dialog is silent. The number of toasts is taken first and
    // must be unchanged after both.
    const int toasts = int(toastTexts().size());
    previewAnswer = false;
    import(file, [](Choices &c) { c.preview = true;
    });
    dialogAnswer = false;
    import(file);
    EXPECT_EQ(count(u"ImportTarget"_s), 0);
    EXPECT_EQ(int(toastTexts().size()), toasts);
    }

    // The values are compared as numbers: the cell text "12.50" equals the stored 12.5 and is
    // skipped, which a comparison of texts would miss. "13" has no match and is imported.
    TEST_P(ImportEngineTest, AStoredPriceOfTheSameValueIsADuplicate)
    {
        storeUniqueRule(u"fPrice"_s, u"Float"_s, u"1"_s);
        storeRow(u"old"_s, {{u"fPrice"_s, 12.5}});
    import(workbook(QJsonArray{QJsonArray{u"Name"_s, u"Price"_s}, QJsonArray{u"new"_s, u"12.50"_s},
                               QJsonArray{u"other"_s, u"13"_s}}),
           [](Choices &c) {
               c.duplicates = Choices::Duplicates::Skip;
    c.chosenTemplate = 0;
    });
    EXPECT_EQ(stored(), QStringList({u"old"_s, u"other"_s}));
    }

    TEST_P(ImportEngineTest, CallbacksComeInTheirOrder)
    {
        QStringList calls;
        TExcel::Callbacks callbacks;
        // Builds a callback that records its name and its last argument. The name is captured by
        // value, because the parameter is a reference that may be gone when the engine calls back.
        auto step = [&](const QString &name) {
            return
                [&calls, name](Spreadsheet &, int, int value) { calls << u"%1 %2"_s.arg(name).arg(value); };
        };
        callbacks.OnRulesClosed = step(u"rules"_s);
        callbacks.OnRowAppended = step(u"appended"_s);
        callbacks.OnRowFilled = step(u"filled"_s);
        callbacks.OnImportFinished = step(u"finished"_s);
        callbacks.OnBeforeCommit = [&] { calls << u"before"_s; };
        callbacks.OnAfterCommit = [&] { calls << u"after"_s; };
        // Not limited to one owner, unlike target, and the call below passes no master.
        ClientDataSet all;
        all.setConnection(&data().ADOConnection1());
        ASSERT_TRUE(all.open(u"SELECT * FROM ImportTarget"_s));
        const QString file = workbook(QJsonArray{QJsonArray{u"Name"_s}, QJsonArray{u"a"_s}});
        // The table name ends in a blank, which the engine has to cope with.
        TExcel(data(), SysMgr(), hooks(file, {}))
            .ImportWithCallbacks(view, all, callbacks, u"ImportTarget "_s, u"TImportFrm"_s);
        // The row is appended before it is filled, and the finish comes only after the commit. The
        // one data row is sheet row 2.
        EXPECT_EQ(calls, QStringList({u"rules 2"_s, u"appended 2"_s, u"filled 2"_s, u"before"_s, u"after"_s,
                                      u"finished 2"_s}));
        EXPECT_EQ(value(u"SELECT cBranchCode FROM ImportTarget"_s).toString(),
                  u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s);
        EXPECT_EQ(lastToast(), u"本次导入共导入1条记录"_s);

        calls.clear();
        // Start row 3 is past the last row, 2. The two row callbacks drop out, but the commit pair
        // and the finish still run, and a toast reports 0 records. The rules step still carries 2,
        // so that number is not the chosen start row.
        TExcel(data(), SysMgr(), hooks(file, [](Choices &c) { c.startRow = u"3"_s; }))
            .ImportWithCallbacks(view, all, callbacks, u"ImportTarget "_s, u"TImportFrm"_s);
        EXPECT_EQ(calls, QStringList({u"rules 2"_s, u"before"_s, u"after"_s, u"finished 2"_s}));
        EXPECT_EQ(lastBox(), u"所选行数已大于Excel已有数据的最大行数！"_s);
        EXPECT_EQ(lastToast(), u"本次导入共导入0条记录"_s);
    }

    QELVO_BACKEND_TESTS(ImportEngineTest);

    } // namespace
