/*
 * Drives the quick backup and quick audit actions of the main window's toolbar against a database
 * that holds one pattern file. A test names the pending file with SetQuickOpsFile, queues an
 * answer for the prompt, triggers an action, then reads back the rows, the message boxes and the
 * pending key. The answer has to be queued first, because trigger() does not return while the
 * modal prompt is open. Runs that are refused show a message box and no prompt, so they need no
 * answer.
 */
#include "QuickFileOperations.h"
#include "MainFrmToolBar.h"
#include "MainWindowTest.h"
#include "TInformationFrm.h"
#include "TMainFrm.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

class QuickFileOperationsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A skip or fatal failure in the base class only returns from that function, so without
        // this check the window would be built on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        window = makeWindow();
        addSheet(u"S1"_s, u"u1"_s, u"1"_s);
        // LID = S1 ties the file to the sheet added above. SerialNo starts at 4, so a finished
        // backup reads 5 and an untouched record still reads 4.
        insertRow(u"TBX_File"_s, {{u"MID"_s, u"F1"_s},
                                  {u"LID"_s, u"S1"_s},
                                  {u"cFileName"_s, u"coat.qpt"_s},
                                  {u"cFileExt"_s, u".qpt"_s},
                                  {u"cFileType_"_s, u"pattern"_s},
                                  {u"cType"_s, u"Upload"_s},
                                  {u"cMaker"_s, u"u2"_s},
                                  {u"SerialNo"_s, 4}});
    }
    void TearDown() override
    {
        // The window goes first, while what the base fixture set up is still in place.
        window.reset();
        MainWindowTest::TearDown();
    }

    QuickFileOperations &ops() { return window->quickFileOperations(); }
    const MainFrmToolBar &bar() { return window->controls(); }
    // Answers the next prompt with OK (and the memo) or Cancel.
    void answerPrompt(bool ok, const QString &memo = QString())
    {
        // This only queues the answer: a timer runs it once the prompt is visible. The static_cast
        // relies on AnswerNextDialog's default class name, which lets nothing but a
        // TInformationFrm through.
        AnswerNextDialog([ok, memo](QWidget *dialog) {
            auto *prompt = static_cast<TInformationFrm *>(dialog);
            // An empty memo leaves the prompt's own text alone instead of clearing it.
            if (!memo.isEmpty())
                prompt->remarkMemo->setPlainText(memo);
            (ok ? prompt->cxButton1 : prompt->cxButton2)->click();
        });
    }

    std::unique_ptr<TMainFrm> window;
};

TEST_P(QuickFileOperationsTest, PendingFileShowsOnEveryItemUntilReset)
{
    EXPECT_EQ(bar().Btn_BackUp->text(), u"备份文件"_s);
    EXPECT_EQ(bar().Btn_Audit->text(), u"审核锁定"_s);
    EXPECT_EQ(ops().glyphIndex(), 0);
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    EXPECT_EQ(bar().dxBarSubItem4->toolTip(), u"/work/files/coat.qpt"_s);
    EXPECT_EQ(bar().Btn_BackUp->text(), u"快速备份(coat.qpt)"_s);
    EXPECT_EQ(bar().Btn_Audit->text(), u"审核版本(coat.qpt)"_s);
    EXPECT_EQ(bar().Btn_BackUp->property("ImageIndex").toInt(), 8);
    EXPECT_TRUE(bar().Btn_BackUp->font().bold());
    EXPECT_EQ(ops().glyphIndex(), 1);
    EXPECT_EQ(ops().pendingKey(), u"F1"_s);
    ops().ResetQuickOps();
    EXPECT_TRUE(bar().dxBarSubItem4->toolTip().isEmpty());
    // Reset does not bring back the caption the window started with: the item began as 备份文件 and is
    // now 快速备份, without a file name.
    EXPECT_EQ(bar().Btn_BackUp->text(), u"快速备份"_s);
    EXPECT_EQ(bar().Btn_Audit->property("ImageIndex").toInt(), 7);
    EXPECT_FALSE(bar().Btn_Audit->font().bold());
    EXPECT_EQ(ops().glyphIndex(), 0);
}

TEST_P(QuickFileOperationsTest, BackupOncePerSerialNumber)
{
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    answerPrompt(true, u"before the sleeves"_s);
    bar().Btn_BackUp->trigger();
    // The backup raises SerialNo from 4 to 5, and the copy carries the new number 5, not the old
    // 4.
    EXPECT_EQ(value(u"SELECT SerialNo FROM TBX_File WHERE MID = 'F1'"_s).toInt(), 5);
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"MID = 'F1' AND cBakupType = 'Modify' AND SerialNo = 5"_s), 1);
    EXPECT_EQ(value(u"SELECT cBakMemo FROM TBX_File_Slave WHERE MID = 'F1'"_s).toString(),
              u"before the sleeves"_s);
    EXPECT_TRUE(ops().pendingKey().isEmpty());
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'|').toStdString();

    // The finished backup cleared the pending file, so it is named again. The record is still at 5
    // and a copy with 5 exists, so this run is refused, yet it clears the pending file too.
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    bar().Btn_BackUp->trigger();
    EXPECT_EQ(boxTexts(), QStringList{u"该文件已有备份"_s});
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 1);
    EXPECT_TRUE(ops().pendingKey().isEmpty());
}

TEST_P(QuickFileOperationsTest, CancelChangesNothingAndKeepsTheFilePending)
{
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    answerPrompt(false);
    bar().Btn_BackUp->trigger();
    // An answer serves one dialog only, so the second prompt needs its own.
    answerPrompt(false);
    bar().Btn_Audit->trigger();
    EXPECT_EQ(value(u"SELECT SerialNo FROM TBX_File WHERE MID = 'F1'"_s).toInt(), 4);
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 0);
    EXPECT_TRUE(value(u"SELECT cAuditMan FROM TBX_File WHERE MID = 'F1'"_s).isNull());
    EXPECT_EQ(ops().pendingKey(), u"F1"_s);
}

TEST_P(QuickFileOperationsTest, AuditLockOfAPatternLocksItsSheetToo)
{
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    answerPrompt(true);
    bar().Btn_Audit->trigger();
    EXPECT_EQ(value(u"SELECT cAuditMan FROM TBX_File WHERE MID = 'F1'"_s).toString(), u"u1"_s);
    EXPECT_EQ(value(u"SELECT cPaperState FROM TBX_File WHERE MID = 'F1'"_s).toString(), u"3"_s);
    EXPECT_FALSE(value(u"SELECT tAuditDate FROM TBX_File WHERE MID = 'F1'"_s).isNull());
    EXPECT_EQ(value(u"SELECT cType FROM JqTemplete WHERE MID = 'S1'"_s).toString(), u"3"_s);
    EXPECT_EQ(count(u"QoLogManager"_s), 1);
    EXPECT_TRUE(ops().pendingKey().isEmpty());

    // The file now has an auditor, so a second audit is refused with a box and the pending file is
    // dropped.
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    bar().Btn_Audit->trigger();
    EXPECT_EQ(boxTexts(), QStringList{u"当前文件已锁定审核"_s});
    EXPECT_TRUE(ops().pendingKey().isEmpty());
}

TEST_P(QuickFileOperationsTest, NoPendingFileOrDeletedRecordWarns)
{
    bar().Btn_BackUp->trigger();
    bar().Btn_Audit->trigger();
    // Named once for two triggers. The backup run empties pendingKey(), yet the audit run still
    // reports the missing record and not the lack of a file, so using up the file for one action
    // does not take it from the other.
    ops().SetQuickOpsFile(u"/work/files/gone.qpt"_s, u"GONE"_s);
    bar().Btn_BackUp->trigger();
    EXPECT_EQ(ops().pendingKey(), QString()) << "the backup item is idle";
    bar().Btn_Audit->trigger();
    EXPECT_EQ(boxTexts(), (QStringList{u"暂无可操作的文件"_s, u"暂无可操作的文件"_s,
                                       u"数据库中对应文件已被删除或不存在,无法继续操作"_s,
                                       u"数据库中对应文件已被删除或不存在,无法继续操作"_s}));
    EXPECT_EQ(ops().glyphIndex(), 0);
}

TEST_P(QuickFileOperationsTest, FailedBackupLeavesTheRecordAsItWas)
{
    // The copy cannot be stored, so the raised SerialNo must not survive either: the record has to
    // read 4 again, not 5.
    failInsertsInto(u"TBX_File_Slave"_s);
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    answerPrompt(true);
    bar().Btn_BackUp->trigger();
    EXPECT_EQ(value(u"SELECT SerialNo FROM TBX_File WHERE MID = 'F1'"_s).toInt(), 4);
    EXPECT_EQ(boxes.boxes.size(), 1);
    allowInsertsInto(u"TBX_File_Slave"_s);
    // The busy flag was cleared by the failed run.
    ops().SetQuickOpsFile(u"/work/files/coat.qpt"_s, u"F1"_s);
    // The first answer was used up by the failed run.
    answerPrompt(true);
    bar().Btn_BackUp->trigger();
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 1);
}

QELVO_BACKEND_TESTS(QuickFileOperationsTest);

} // namespace
