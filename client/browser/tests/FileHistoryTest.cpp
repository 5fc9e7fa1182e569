/*
 * Runs the restore, delete and remark commands of the history pages, and the dialog that sets a
 * progress version or takes a backup, against a test database, then compares the rows with what
 * the user would have seen. A test inserts file F1 and its copies, loads a page, selects a row and
 * calls the click handler directly inside RunUserOperation. Hooks installed in SetUp answer the
 * questions the handlers ask, while boxes, questions, browser callbacks and toasts are collected
 * for the checks. SerialNo numbers the states of the file and iFileVersion its history rows, so
 * most expectations are small sums over the inserted numbers. Table-driven tests empty the tables
 * and the records before each case.
 */
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "DetailHistoryPages.h"
#include "DetailTabPages.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "RowCommandContext.h"
#include "SilentStop.h"
#include "SortAndBackupCommand.h"
#include "TAccessoryFrm.h"
#include "TFileBackupFrm.h"
#include "TFileHistoryVersionFrm.h"
#include "TMsnForm.h"
#include "TSortAndBackupFrm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "platform/ado/Connection.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The history pages and the progress-and-backup dialog on the test's database, logged in
// as u1: file F1 with SerialNo 5 and its copies in TBX_File_Slave; questions answered from
// the fixture, the browser's answers recorded.
class FileHistoryTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A return inside the base SetUp ends only that function, so a skip or a fatal failure
        // there has to be tested again before the fixture goes on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The hooks read answer and remarkAnswer when a question is asked, not when they are
        // installed, so a test can change either between two commands.
        Neighbours().askOkCancel = [this](const QString &text) {
            questions << text;
            return answer;
        };
        Neighbours().askYesCancel = [this](const QString &text) {
            questions << text;
            return answer;
        };
        // An unset remarkAnswer acts as a cancelled edit. A set one is accepted even if it equals
        // the old text, which leaves it to the page to notice that nothing changed.
        Neighbours().editRemark = [this](QString &text, const QStringList &) {
            if (!remarkAnswer)
                return false;
            text = *remarkAnswer;
            return true;
        };
        // The registry is shared by the whole process, so toasts left by an earlier test would be
        // counted in toastTexts.
        ToastRegistry::instance().closeAll();
    }
    void TearDown() override
    {
        // gtest calls TearDown even if SetUp returned early, so this also runs when the hooks were
        // not installed.
        ToastRegistry::instance().closeAll();
        RecordsTest::TearDown();
    }
    void addFile(const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, u"F1"_s},
                        {u"cFileName"_s, u"coat.prj"_s},
                        {u"cFileExt"_s, u".prj"_s},
                        {u"cFileType_"_s, u"Pattern"_s},
                        {u"cType"_s, u"Outer"_s},
                        {u"cMaker"_s, u"u1"_s},
                        {u"SerialNo"_s, 5},
                        {u"cSort"_s, u"B"_s},
                        {u"iFile"_s, QByteArray("current")}};
        // Inserting a map replaces values under equal keys, so extra overrides the defaults above:
        // passing cMaker u2 gives a file of u2 with all other columns unchanged.
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // A copy of F1 whose iFile names its SerialNo.
    void addCopy(int serial, const QVariant &version, const QString &kind, const QVariantMap &extra = {})
    {
        // The bytes carry the serial, so serial 3 stores "copy 3" and a test can tell from the
        // content alone which copy ended up in the file table.
        QVariantMap row{
            {u"MID"_s, u"F1"_s},        {u"cFileName"_s, u"coat.prj"_s},
            {u"cFileExt"_s, u".prj"_s}, {u"cFileType_"_s, u"Pattern"_s},
            {u"cType"_s, u"Outer"_s},   {u"cMaker"_s, u"u1"_s},
            {u"SerialNo"_s, serial},    {u"iFileVersion"_s, version},
            {u"cBakupType"_s, kind},    {u"iFile"_s, QByteArray("copy ") + QByteArray::number(serial)}};
        row.insert(extra);
        insertRow(u"TBX_File_Slave"_s, row);
    }
    QByteArray fileBytes() { return value(u"SELECT iFile FROM TBX_File WHERE MID = 'F1'"_s).toByteArray(); }
    // The file's edit stamp by whom: a restore raises it, so the drawing program that has
    // the drawing open refuses to save over the restored file.
    QString stampedBy()
    {
        return value(u"SELECT cModifyMan FROM QoRecordVersion WHERE cKind = 'TBX_File' AND cKey = 'F1' AND "
                     u"iVersion = 1"_s)
            .toString();
    }
    // The column name is placed in the SQL text because a name cannot be a bound parameter;
    // callers pass literal column names.
    QVariant fileValue(const QString &column)
    {
        return value(u"SELECT %1 FROM TBX_File WHERE MID = 'F1'"_s.arg(column));
    }
    QStringList toastTexts() const
    {
        QStringList texts;
        // Relies on each registered toast being a TMsnForm, since the message is read straight
        // from the cast result.
        for (QWidget *toast : ToastRegistry::instance().toasts())
            texts << qobject_cast<TMsnForm *>(toast)->message();
        return texts;
    }
    // Moves the page's dataset to the copy with this serial, because the row commands work on the
    // current row. It returns void because ASSERT_TRUE needs that; a failed assertion leaves this
    // helper and not the calling test.
    template <typename Page> void select(Page &page, int serial)
    {
        ASSERT_TRUE(page.ADOQuery1().locate({u"SerialNo"_s}, {serial})) << serial;
    }
    template <typename Page> void watchBrowser(Page &page)
    {
        // Both callbacks write to one list, so comparing it also checks their order: a restore
        // must give "refresh" first and "return F1" second.
        page.refreshBrowser = [this] { browser << u"refresh"_s; };
        page.returnToFile = [this](const QString &key) { browser << u"return "_s + key; };
    }
    // Before each case of a table: no boxes, questions, browser answers or toasts recorded.
    void clearRecorded()
    {
        boxes.boxes.clear();
        questions.clear();
        browser.clear();
        ToastRegistry::instance().closeAll();
    }
    // The same with no rows.
    void reset()
    {
        // The log table is emptied as well because the dialog test expects exactly one log row for
        // each accepted case.
        for (const char *table : {"TBX_File", "TBX_File_Slave", "QoLogManager"})
            connection().execute(u"DELETE FROM "_s + QLatin1String(table));
        clearRecorded();
    }

    QStringList questions;
    QStringList browser;
    // Questions are accepted unless a test says otherwise, so a refusal seen with this value comes
    // from a check of the command and not from the user.
    bool answer = true;
    std::optional<QString> remarkAnswer;
};

// Tag 0 is the replacing restore. With the file at SerialNo 5 and copies 3 and 4, restoring copy 3
// makes it the file with SerialNo 5 + 1 = 6 and iFileVersion 0. The former content is not kept, so
// only copy 4 remains in the history.
TEST_P(FileHistoryTest, ReplaceTakesTheCopyAsTheFileAndDropsIt)
{
    // Restore is open to every user who lists the file: F1 and its copies belong to u2.
    addFile({{u"cMaker"_s, u"u2"_s}});
    addCopy(3, 1, u"Modify"_s, {{u"cMaker"_s, u"u2"_s}});
    addCopy(4, 2, u"Modify"_s, {{u"cMaker"_s, u"u2"_s}});
    TFileBackupFrm page(data());
    watchBrowser(page);
    ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
    ASSERT_EQ(page.ADOQuery1().recordCount(), 2);
    select(page, 3);
    // The picture is for looking at only; the result of save is not checked, so an unwritable temp
    // folder does not fail the test.
    page.grab().save(QDir::temp().filePath(u"TFileBackupFrm.png"_s));
    ASSERT_TRUE(RunUserOperation([&] { page.R2Click(0); }));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(questions, QStringList{u"\n"_s + page.Ary_Txt.value(4)});
    EXPECT_EQ(fileBytes(), QByteArray("copy 3"));
    EXPECT_EQ(stampedBy(), u"u1"_s);
    EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 6);
    EXPECT_EQ(fileValue(u"iFileVersion"_s).toInt(), 0);
    EXPECT_EQ(count(u"TBX_File"_s), 1);
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 1) << "one history row fewer";
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"SerialNo = 4"_s), 1);
    EXPECT_EQ(browser, (QStringList{u"refresh"_s, u"return F1"_s}));
    EXPECT_EQ(toastTexts(), QStringList{u"备份文件还原"_s + SysMgr().Text(45)});
    // The page has reloaded its own list: two rows before the restore, one after it, without
    // another load by the test.
    EXPECT_EQ(page.ADOQuery1().recordCount(), 1);
}

// Tag 1 is the exchanging restore. The file is at S = 5: the restored copy takes 6 and the
// replaced file goes to the history with 7. Its iFileVersion is 3, one above the versions 1 and 2
// already there.
TEST_P(FileHistoryTest, SwapNumbersTheRestoredAndTheReplacedRows)
{
    addFile({{u"cReason"_s, u"current reason"_s}});
    addCopy(3, 1, u"Modify"_s, {{u"cReason"_s, u"copied reason"_s}, {u"cBakMemo"_s, u"copied memo"_s}});
    addCopy(4, 2, u"Modify"_s);
    TFileBackupFrm page(data());
    ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
    select(page, 3);
    ASSERT_TRUE(RunUserOperation([&] { page.R2Click(1); }));
    EXPECT_EQ(questions, QStringList{u"\n"_s + page.Ary_Txt.value(6)});
    EXPECT_EQ(fileBytes(), QByteArray("copy 3"));
    EXPECT_EQ(stampedBy(), u"u1"_s);
    EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 6) << "S + 1";
    EXPECT_EQ(fileValue(u"iFileVersion"_s).toInt(), 0);
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 2) << "the count is unchanged";
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"SerialNo = 3"_s), 0);
    // The memo is written by the program and contains a part that varies between runs, so LIKE
    // leaves the text after the user's name open with a percent sign.
    EXPECT_EQ(
        count(
            u"TBX_File_Slave"_s,
            u"SerialNo = 7 AND iFileVersion = 3 AND cBakupType = 'Modify' AND iFile = ? AND cBakMemo LIKE ?"_s,
            {QByteArray("current"),
             u"由[u1]于[%进行[更改管理 - 还原/对调]操作时，系统自动产生的更改管理记录"_s}),
        1);
    // Both rows moved whole: the history columns go with them.
    EXPECT_EQ(fileValue(u"cReason"_s).toString(), u"copied reason"_s);
    EXPECT_EQ(fileValue(u"cBakMemo"_s).toString(), u"copied memo"_s);
    // The copy had the kind Modify, but that column describes a history row and must be empty once
    // the row is the file.
    EXPECT_TRUE(fileValue(u"cBakupType"_s).isNull());
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"SerialNo = 7 AND cReason = 'current reason'"_s), 1);
}

// Each case breaks one condition of the restore. The file must keep its bytes and SerialNo 5, the
// history must keep its single row and no toast may appear. The copy with serial 5 counts as equal
// to the file because the file is at SerialNo 5 too, although their bytes differ here.
TEST_P(FileHistoryTest, RefusedOrCancelledRestoresLeaveTheRows)
{
    // An empty warning means that no box is expected. GRADING and pattern are spelled in unusual
    // case to show that the file types are compared without regard to case.
    const struct
    {
        const char *name;
        QVariantMap file;
        int copySerial;
        QVariantMap copy;
        int tag;
        bool answer;
        QString warning;
    } cases[] = {
        {"the copy equals the file", {}, 5, {}, 0, true, u"该备份文件与当前文件相同，无需还原"_s},
        {"locked for audit",
         {{u"cAuditMan"_s, u"boss"_s}},
         3,
         {},
         1,
         true,
         u"文件已锁定审核，不能使用该备份进行还原"_s},
        {"a grading file from a pattern copy",
         {{u"cFileType_"_s, u"GRADING"_s}},
         3,
         {{u"cFileType_"_s, u"pattern"_s}},
         0,
         true,
         u"当前文件类型为放码文件,无法使用打版文件进行还原操作"_s},
        {"cancelled", {}, 3, {}, 1, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        addFile(c.file);
        addCopy(c.copySerial, 1, u"Modify"_s, c.copy);
        answer = c.answer;
        TFileBackupFrm page(data());
        ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
        select(page, c.copySerial);
        // The result is ignored because the table mixes refusals with a cancelled question; the
        // boxes and the rows decide the case.
        RunUserOperation([&] { page.R2Click(c.tag); });
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(fileBytes(), QByteArray("current"));
        EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 5);
        EXPECT_EQ(count(u"TBX_File_Slave"_s), 1);
        EXPECT_TRUE(toastTexts().isEmpty());
    }
}

// A restore is several statements on two tables, so a failure in the middle must undo the earlier
// ones. The trigger lets the batch start and fails one insert; afterwards both rows must be as
// they were inserted and no transaction may be open.
TEST_P(FileHistoryTest, ATriggerFailingMidBatchLeavesBothTables)
{
    const struct
    {
        const char *name;
        bool versions;
        int tag;
        QString failingTable;
    } cases[] = {
        {"replace, the insert into the file table fails", false, 0, u"TBX_File"_s},
        {"swap, the last insert into the history fails", false, 1, u"TBX_File_Slave"_s},
        {"version exchange, the last insert into the history fails", true, 0, u"TBX_File_Slave"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        addFile();
        // The version gets the label A because the file has B. A version labelled B would be
        // refused by the label check, and the batch would never reach the failing insert.
        addCopy(3, 1, c.versions ? u"Version"_s : u"Modify"_s, {{u"cSort"_s, u"A"_s}});
        // Armed only after the rows exist, since addFile and addCopy insert into the same tables.
        failInsertsInto(c.failingTable);
        bool done = false;
        if (c.versions) {
            TFileHistoryVersionFrm page(data());
            ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
            select(page, 3);
            done = RunUserOperation([&] { page.R1Click(); });
        } else {
            TFileBackupFrm page(data());
            ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
            select(page, 3);
            done = RunUserOperation([&] { page.R2Click(c.tag); });
        }
        // Lifted before the checks and before the next case, whose own inserts would otherwise
        // fail.
        allowInsertsInto(c.failingTable);
        // On PostgreSQL the trigger calls a separate function, which has to go before the next
        // case: two cases in a row use TBX_File_Slave and so the same function name. The drop
        // comes after the trigger is lifted, because PostgreSQL refuses to drop a function that a
        // trigger still depends on.
        if (provider() == qelvo::ado::Provider::PostgreSQL)
            connection().executeScript(u"DROP FUNCTION fail_%1()"_s.arg(c.failingTable));
        EXPECT_FALSE(done);
        ASSERT_EQ(boxTexts().size(), 1);
        EXPECT_TRUE(boxTexts().first().contains(u"injected"_s)) << boxTexts().first().toStdString();
        EXPECT_EQ(fileBytes(), QByteArray("current"));
        EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 5);
        EXPECT_EQ(count(u"TBX_File_Slave"_s), 1);
        EXPECT_EQ(count(u"TBX_File_Slave"_s, u"SerialNo = 3 AND iFile = ?"_s, {QByteArray("copy 3")}), 1);
        EXPECT_FALSE(data().ADOConnection1().inTransaction());
        EXPECT_TRUE(toastTexts().isEmpty());
    }
}

// Here the numbers run the other way round than in the swap: with S = 5 the replaced file enters
// the history as a version with 6 and the restored one becomes the file with 7. The label travels
// with each row, so the file changes from B to A and the new version is labelled B.
TEST_P(FileHistoryTest, VersionRestoreExchangesTheVersionWithTheFile)
{
    addFile();
    addCopy(2, 1, u"Version"_s, {{u"cSort"_s, u"A"_s}});
    addCopy(4, 2, u"Modify"_s);
    TFileHistoryVersionFrm page(data());
    watchBrowser(page);
    ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
    // The page leaves out the Modify copy, so its single row is already the current one and no
    // select is needed before the restore.
    ASSERT_EQ(page.ADOQuery1().recordCount(), 1) << "versions only";
    ASSERT_TRUE(RunUserOperation([&] { page.R1Click(); }));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(fileBytes(), QByteArray("copy 2"));
    EXPECT_EQ(stampedBy(), u"u1"_s);
    EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 7) << "S + 2";
    // A restored version leaves iFileVersion null, whereas a restored backup leaves 0.
    EXPECT_TRUE(fileValue(u"iFileVersion"_s).isNull());
    EXPECT_EQ(fileValue(u"cSort"_s).toString(), u"A"_s);
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 2) << "the count is unchanged";
    EXPECT_EQ(
        count(u"TBX_File_Slave"_s,
              u"SerialNo = 6 AND cBakupType = 'Version' AND cSort = 'B' AND iFileVersion = 3 AND iFile = ?"_s,
              {QByteArray("current")}),
        1);
    EXPECT_EQ(browser, (QStringList{u"refresh"_s, u"return F1"_s}));
    EXPECT_EQ(toastTexts(), QStringList{u"还原"_s + SysMgr().Text(45)});
}

// The exchange turns the current file into a version labelled with the file's cSort. That label
// must therefore not be blank, and no version may carry it yet; otherwise the history would hold
// no label or two versions under one.
TEST_P(FileHistoryTest, VersionRestoreRefusals)
{
    const struct
    {
        const char *name;
        QVariantMap file;
        QVariantMap version;
        bool labelTaken;
        bool answer;
        QString warning;
    } cases[] = {
        {"locked for audit",
         {{u"cAuditMan"_s, u"boss"_s}},
         {},
         false,
         true,
         u"文件已锁定审核,无法继续还原操作"_s},
        {"a grading file from a pattern version",
         {{u"cFileType_"_s, u"Grading"_s}},
         {},
         false,
         true,
         u"当前文件类型为放码文件,无法使用打版文件进行还原操作"_s},
        {"no progress version",
         {{u"cSort"_s, u"  "_s}},
         {},
         false,
         true,
         u"当前文件的进度版本为空,无法继续操作,请先确定进度版本"_s},
        {"its progress version labels a version", {}, {}, true, true, u"进度版本中已存在[B],无法继续操作"_s},
        {"cancelled", {}, {}, false, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        addFile(c.file);
        QVariantMap version = c.version;
        // Set after the case's own values are copied, so the version to restore is labelled A in
        // each case and differs from the file's B.
        version.insert(u"cSort"_s, u"A"_s);
        addCopy(2, 1, u"Version"_s, version);
        // This second version carries the file's own label B. The page then lists two rows, which
        // is why the version with serial 2 is selected explicitly below.
        if (c.labelTaken)
            addCopy(1, 3, u"Version"_s, {{u"cSort"_s, u"B"_s}});
        answer = c.answer;
        TFileHistoryVersionFrm page(data());
        ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
        select(page, 2);
        RunUserOperation([&] { page.R1Click(); });
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(fileBytes(), QByteArray("current"));
        EXPECT_EQ(count(u"TBX_File_Slave"_s, u"SerialNo = 2 AND cBakupType = 'Version'"_s), 1);
    }
}

// A copy can go if its cMaker is the logged-in user and it was not taken at grading. U1 against
// the login u1 shows that the names are compared without regard to case.
TEST_P(FileHistoryTest, DeleteTakesOnlyTheUsersOwnUngradedCopies)
{
    const struct
    {
        const char *name;
        QVariantMap copy;
        bool answer;
        QString warning;
        int left;
    } cases[] = {
        {"another user's copy", {{u"cMaker"_s, u"u2"_s}}, true, u"您不能操作他人所属的文件"_s, 1},
        {"a pattern copy taken at grading",
         {{u"cBakupType"_s, u"Grading"_s}, {u"tGradingDate"_s, u"2026-01-02 10:00:00"_s}},
         true,
         u"当前更改管理记录为放码时产生的打版文件备份,不能删除"_s,
         1},
        {"answered no", {}, false, QString(), 1},
        {"the user's own copy", {{u"cMaker"_s, u"U1"_s}}, true, QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        addFile();
        addCopy(3, 1, u"Modify"_s, c.copy);
        answer = c.answer;
        TFileBackupFrm page(data());
        watchBrowser(page);
        ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
        RunUserOperation([&] { page.N14Click(); });
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(count(u"TBX_File_Slave"_s), c.left);
        EXPECT_EQ(toastTexts(), c.left == 0 ? QStringList{SysMgr().Text(45)} : QStringList());
        // Deleting a copy does not touch the file row, so the browser is only asked to return to
        // F1 and not to refresh.
        EXPECT_EQ(browser, c.left == 0 ? QStringList{u"return F1"_s} : QStringList());
    }
}

// The first edit is accepted with the text unchanged and must show no toast. The second changes
// "old" to "new" on serial 3 and must leave the remark of serial 4 alone.
TEST_P(FileHistoryTest, ARemarkIsWrittenOnlyWhenItChanged)
{
    addFile();
    addCopy(3, 1, u"Modify"_s, {{u"cBakMemo"_s, u"old"_s}});
    addCopy(4, 2, u"Modify"_s, {{u"cBakMemo"_s, u"other"_s}});
    TFileBackupFrm page(data());
    ASSERT_TRUE(RunUserOperation([&] { page.load(u"F1"_s); }));
    select(page, 3);
    EXPECT_EQ(page.remarkBox()->toPlainText(), u"old"_s);
    remarkAnswer = u"old"_s;
    ASSERT_TRUE(RunUserOperation([&] { page.N22Click(); }));
    EXPECT_TRUE(toastTexts().isEmpty());
    remarkAnswer = u"new"_s;
    ASSERT_TRUE(RunUserOperation([&] { page.N22Click(); }));
    EXPECT_EQ(toastTexts(), QStringList{SysMgr().Text(45)});
    EXPECT_EQ(value(u"SELECT cBakMemo FROM TBX_File_Slave WHERE SerialNo = 3"_s).toString(), u"new"_s);
    EXPECT_EQ(value(u"SELECT cBakMemo FROM TBX_File_Slave WHERE SerialNo = 4"_s).toString(), u"other"_s);
    // Saving must not lose the user's place: the current row is still serial 3 and the remark box
    // shows its new text.
    EXPECT_EQ(page.ADOQuery1().field(u"SerialNo"_s).value().toInt(), 3) << "the row is selected again";
    EXPECT_EQ(page.remarkBox()->toPlainText(), u"new"_s);
}

// F1 has no copies, so both lists load without a row. Each command must then stop with exactly one
// box instead of working on a missing current row; which text it shows depends on the command.
TEST_P(FileHistoryTest, AnEmptyPageRefusesEveryRowCommand)
{
    addFile();
    TFileBackupFrm backups(data());
    TFileHistoryVersionFrm versions(data());
    ASSERT_TRUE(RunUserOperation([&] { backups.load(u"F1"_s); }));
    ASSERT_TRUE(RunUserOperation([&] { versions.load(u"F1"_s); }));
    const struct
    {
        const char *name;
        std::function<void()> command;
        QString warning;
    } cases[] = {
        {"restore", [&] { backups.R2Click(0); }, SysMgr().Text(63)},
        {"delete", [&] { backups.N14Click(); }, SysMgr().Text(63)},
        {"remark", [&] { backups.N22Click(); }, SysMgr().Text(63)},
        {"view a backup", [&] { backups.N_ViewBackUpClick(); }, SysMgr().Text(58)},
        {"version restore", [&] { versions.R1Click(); }, SysMgr().Text(63)},
        {"view a version", [&] { versions.N_ViewVersionClick(); }, SysMgr().Text(58)},
        {"the large picture", [&] { versions.ImageEnDBView1DblClick(); }, SysMgr().Text(53)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the records are cleared; the file and the two loaded pages serve all the cases.
        clearRecorded();
        // A refusal counts as an operation that did not complete, so RunUserOperation returns
        // false even though the box has been shown.
        EXPECT_FALSE(RunUserOperation(c.command));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxTexts().first(), c.warning);
    }
    EXPECT_EQ(fileBytes(), QByteArray("current"));
}

// Changing A to B first stores the file as a version labelled A, then labels the file B. Both end
// at SerialNo 6, as the version is a copy of the state the file had. Giving a file without a label
// its first one creates no version, so the count stays 0.
TEST_P(FileHistoryTest, ProgressVersionsAndBackupsOfTheDialog)
{
    const struct
    {
        const char *name;
        QString current;
        QString chosen;
        bool accepted;
        QString message;
        // The number of version rows after the command, including one inserted by the case itself:
        // the refused label C expects 1 because that version was there before.
        int versions;
    } cases[] = {
        {"the first progress version", QString(), u" A "_s, true, u"操作完成，进度版本已修改为[A]"_s, 0},
        {"a new progress version", u"A"_s, u"B"_s, true, u"操作完成，进度版本已由[A]修改为[B]"_s, 1},
        {"the same one again", u"A"_s, u"A"_s, false, QString(), 0},
        {"none chosen", u"A"_s, u"  "_s, false, u"请确定进度版本"_s, 0},
        {"one that labels a version", u"A"_s, u"C"_s, false,
         u"所选文件对应的进度版本中已存在该进度版本,无法继续操作"_s, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        addFile({{u"cSort"_s, c.current}});
        if (c.chosen == u"C"_s)
            addCopy(2, 1, u"Version"_s, {{u"cSort"_s, u"C"_s}});
        TSortAndBackupFrm dialog(data());
        // FormShow and btn_OKClick are called by hand in place of a modal run, so the key and the
        // current label have to be set first.
        dialog.FileMID = u"F1"_s;
        dialog.CurrentSort = c.current;
        ASSERT_TRUE(RunUserOperation([&] { dialog.FormShow(); }));
        dialog.cxComboBox1->setCurrentText(c.chosen);
        dialog.grab().save(QDir::temp().filePath(u"TSortAndBackupFrm.png"_s));
        RunUserOperation([&] { dialog.btn_OKClick(); });
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(toastTexts(), QStringList{c.message});
            // The chosen text is trimmed before it is stored: " A " becomes "A", and a choice of
            // blanks counts as none.
            EXPECT_EQ(fileValue(u"cSort"_s).toString(), c.chosen.trimmed());
            EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 6);
            EXPECT_EQ(fileValue(u"cModifyMan"_s).toString(), u"u1"_s);
            EXPECT_EQ(count(u"QoLogManager"_s, u"cFileName = 'coat.prj'"_s), 1);
        } else {
            EXPECT_EQ(boxTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            EXPECT_EQ(fileValue(u"cSort"_s).toString(), c.current);
            EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 5);
        }
        EXPECT_EQ(count(u"TBX_File_Slave"_s, u"cBakupType = 'Version'"_s), c.versions);
        // The refused label C also leaves one version, but that is the inserted one; only an
        // accepted change writes a version with the automatic memo.
        if (c.accepted && c.versions == 1) {
            EXPECT_EQ(
                count(u"TBX_File_Slave"_s,
                      u"cSort = 'A' AND SerialNo = 6 AND iFileVersion = 1 AND cBakMemo = ? AND iFile = ?"_s,
                      {u"因指定进度版本系统自动产生的版本管理记录"_s, QByteArray("current")}),
                1);
        }
    }
}

// The first backup raises the file from SerialNo 5 to 6 and stores a copy with 6. The second try
// finds a copy whose serial equals the file's and stops, so the file stays at 6 with one copy.
TEST_P(FileHistoryTest, TheDialogTakesOneBackupOfAState)
{
    addFile();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        clearRecorded();
        TSortAndBackupFrm dialog(data());
        dialog.FileMID = u"F1"_s;
        dialog.setBackupOnly();
        // The first backup goes through with an empty memo, so a memo is not required. The second
        // one has a text, which shows that a new memo does not make the state a new one.
        dialog.cxMemo1->setPlainText(attempt == 0 ? QString() : u"again"_s);
        RunUserOperation([&] { dialog.btn_OKClick(); });
        EXPECT_EQ(dialog.result() == QDialog::Accepted, attempt == 0);
        EXPECT_EQ(dialog.DoneKind, attempt == 0 ? 1 : 0);
    }
    // The second try finds the backup of the state it would copy and refuses.
    EXPECT_EQ(boxTexts(), QStringList{u"该文件已有备份"_s});
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 1);
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"cBakupType = 'Modify' AND SerialNo = 6 AND iFileVersion = 1"_s),
              1);
    EXPECT_EQ(fileValue(u"SerialNo"_s).toInt(), 6);
}

// The list joins the labels of the type tree with those in use on files, and leaves out the
// current label and the labels of F1's versions. Of the tree's three, the first is current and the
// third labels a version, so the second remains; the label of the other file F2 is added.
TEST_P(FileHistoryTest, ThePicksOfferTheTreeAndTheLabelsInUse)
{
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"R"_s}, {u"cTypeName"_s, SysMgr().Text(26)}});
    insertRow(
        u"JqNormalType"_s,
        {{u"MID"_s, u"C1"_s}, {u"PreMID"_s, u"R"_s}, {u"cTypeName"_s, u"二版"_s}, {u"cTypeNo"_s, u"2"_s}});
    insertRow(
        u"JqNormalType"_s,
        {{u"MID"_s, u"C2"_s}, {u"PreMID"_s, u"R"_s}, {u"cTypeName"_s, u"初版"_s}, {u"cTypeNo"_s, u"1"_s}});
    insertRow(
        u"JqNormalType"_s,
        {{u"MID"_s, u"C3"_s}, {u"PreMID"_s, u"R"_s}, {u"cTypeName"_s, u"三版"_s}, {u"cTypeNo"_s, u"3"_s}});
    addFile({{u"cSort"_s, u"初版"_s}});
    addCopy(2, 1, u"Version"_s, {{u"cSort"_s, u"三版"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"F2"_s}, {u"cSort"_s, u"外版"_s}});
    TSortAndBackupFrm dialog(data());
    dialog.FileMID = u"F1"_s;
    dialog.CurrentSort = u"初版"_s;
    // Loading twice shows that the list is refilled rather than appended to, and that the base
    // entry, which the first load adds to the tree, is found again by the second.
    for (int load = 0; load < 2; ++load)
        ASSERT_TRUE(RunUserOperation([&] { dialog.LoadProgressVersions(); }));
    QStringList picks;
    for (int i = 0; i < dialog.cxComboBox1->count(); ++i)
        picks << dialog.cxComboBox1->itemText(i);
    EXPECT_EQ(picks, (QStringList{u"基本版"_s, u"二版"_s, u"外版"_s}));
    EXPECT_EQ(
        count(u"JqNormalType"_s, u"PreMID = 'R' AND cTypeName = '基本版' AND cBranchCode IS NOT NULL"_s), 1)
        << "made once";
}

// The command checks the key, the file, the audit lock and the owner before it builds a dialog. An
// existing backup of the state stops it only while progress versions are off; with them on, the
// dialog still opens because a new label can be chosen.
TEST_P(FileHistoryTest, VersionNavigationChecksTheFileBeforeTheDialog)
{
    const QStringList formTexts = DetailFrmTexts::builtIn();
    const struct
    {
        const char *name;
        QString key;
        QVariantMap file;
        bool progressVersions;
        bool backedUp;
        QString warning;
        int mode;
    } cases[] = {
        {"no current file", QString(), {}, true, false, formTexts.value(218), -1},
        {"a file gone", u"F9"_s, {}, true, false, formTexts.value(77), -1},
        {"locked for audit", u"F1"_s, {{u"cAuditMan"_s, u"boss"_s}}, true, false, formTexts.value(85), -1},
        {"another user's file",
         u"F1"_s,
         {{u"cMaker"_s, u"u2"_s}},
         true,
         false,
         u"您不能操作他人所属的记录"_s,
         -1},
        {"backups only, the state is backed up", u"F1"_s, {}, false, true, u"该文件已有备份"_s, -1},
        {"backups only", u"F1"_s, {}, false, false, QString(), 1},
        {"progress versions in use", u"F1"_s, {}, true, true, QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        addFile(c.file);
        // A copy with SerialNo 5 matches the file's own 5, which is what makes the current state
        // count as backed up.
        if (c.backedUp)
            addCopy(5, 1, u"Modify"_s);
        setSystemFlag(u"b13"_s, c.progressVersions);
        RowCommandContext context(data(), formTexts);
        context.refreshList = [this] { browser << u"refresh"_s; };
        SortAndBackupCommand command(context);
        // Stays -1 if the dialog is never offered, so the expected mode -1 in the table means that
        // a check stopped the command.
        int shownMode = -1;
        // Stands in for the modal run: it looks at the prepared dialog and returns true as if the
        // user had confirmed, which is what leads to the refresh of the list.
        command.showDialog = [&](TSortAndBackupFrm &dialog) {
            shownMode = dialog.Mode;
            EXPECT_EQ(dialog.FileMID, u"F1"_s);
            EXPECT_EQ(dialog.CurrentSort, u"B"_s);
            // isHidden tells whether the panel itself was hidden. isVisible would be false in both
            // modes, because the dialog is never put on the screen here.
            EXPECT_EQ(dialog.Panel2->isHidden(), c.mode == 1);
            EXPECT_EQ(dialog.cxRadioGroup1->isEnabled(), c.mode == 0);
            return true;
        };
        RunUserOperation([&] { command.Run(c.key, nullptr); });
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(shownMode, c.mode);
        EXPECT_EQ(browser, c.mode < 0 ? QStringList() : QStringList{u"refresh"_s});
    }
}

// The tabs get their pages from factories and open them by key. Each page must be a child of the
// tab and not a window of its own, and the backup page must reach the two callbacks given to
// FillDetailTabPages without the test setting them on the page.
TEST_P(FileHistoryTest, TheDetailTabsEmbedThePagesWithTheBrowsersAnswers)
{
    addFile();
    addCopy(3, 1, u"Modify"_s);
    insertRow(u"jqerppictur.JqFileStorage"_s,
              {{u"MID"_s, u"{A}"_s}, {u"LID"_s, u"F1"_s}, {u"FileName"_s, u"a.doc"_s}});
    DetailTabPages pages;
    FillDetailTabPages(
        pages, data(), [this] { browser << u"refresh"_s; },
        [this](const QString &key) { browser << u"return "_s + key; });
    QWidget tab;
    auto *backups = qobject_cast<TFileBackupFrm *>(pages.backups.create(&tab));
    ASSERT_NE(backups, nullptr);
    EXPECT_FALSE(backups->isWindow());
    pages.backups.open(backups, QString(), u"F1"_s);
    ASSERT_EQ(backups->ADOQuery1().recordCount(), 1);
    ASSERT_TRUE(RunUserOperation([&] { backups->R2Click(1); }));
    EXPECT_EQ(browser, (QStringList{u"refresh"_s, u"return F1"_s}));
    auto *versions = qobject_cast<TFileHistoryVersionFrm *>(pages.versions.create(&tab));
    ASSERT_NE(versions, nullptr);
    // An empty key is what a tab gets when no file is current; the page must accept it without
    // running a query.
    pages.versions.open(versions, QString(), QString());
    EXPECT_FALSE(versions->ADOQuery1().isActive()) << "no file: the list is only closed";
    auto *attachments = qobject_cast<TAccessoryFrm *>(pages.attachments.create(&tab));
    ASSERT_NE(attachments, nullptr);
    EXPECT_FALSE(attachments->isWindow());
    pages.attachments.open(attachments, u"cfPlate"_s, u"F1"_s);
    EXPECT_EQ(attachments->Qry_Accessory().recordCount(), 1);
}

// TEST_P only defines the tests; gtest runs them once the suite is instantiated with its
// parameters.
QELVO_BACKEND_TESTS(FileHistoryTest);

} // namespace
