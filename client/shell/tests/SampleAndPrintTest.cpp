/*
 * Runs ConfirmSampleState and OutputFileForPrint on the file record F1, on each backend. Both are
 * called through RunUserOperation, which returns false when the operation is refused or fails,
 * with the reason in the recorded boxes. Printing also depends on state outside the database: the
 * Output section of the client settings and the Neighbours() callbacks, which a test sets before
 * the call. Afterwards the tests compare the rows, the written files and the boxes.
 */
#include "NeighbourWindows.h"
#include "PrintOutput.h"
#include "RecordsTest.h"
#include "SampleState.h"
#include "SilentStop.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

class SampleAndPrintTest : public RecordsTest
{
protected:
    void TearDown() override
    {
        // The settings file lies in the program folder and outlives the test, so the section is
        // removed to keep the next test from finding this one's program and folder.
        IniFile(ClientSettingsFile::path(SysMgr().programFolder())).deleteSection(QStringLiteral("Output"));
        RecordsTest::TearDown();
    }
    void addFile(const QVariantMap &extra)
    {
        QVariantMap row = {{QStringLiteral("MID"), QStringLiteral("F1")},
                           {QStringLiteral("cFileName"), QStringLiteral("A.PRJ")},
                           {QStringLiteral("cFileExt"), QStringLiteral(".PRJ")},
                           {QStringLiteral("cSort"), QStringLiteral("v1")},
                           {QStringLiteral("iFile"), QByteArray("pattern")},
                           {QStringLiteral("iImage"), QByteArray("picture")}};
        // Values in extra win over the defaults with the same key, so a test names only what
        // differs.
        row.insert(extra);
        insertRow(QStringLiteral("TBX_File"), row);
    }
    void setOutput(const QString &program, const QString &folder)
    {
        IniFile settings(ClientSettingsFile::path(SysMgr().programFolder()));
        settings.writeString(QStringLiteral("Output"), QStringLiteral("OutputExe"), program);
        settings.writeString(QStringLiteral("Output"), QStringLiteral("OutputPath"), folder);
    }
    QString readFile(const QString &path)
    {
        QFile file(path);
        // The marker tells a file that cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                              : QStringLiteral("<missing>");
    }
};

TEST_P(SampleAndPrintTest, ConfirmingTheSampleStoresStateAndRemark)
{
    addFile({});
    QString headline;
    // Capturing by reference works because the answer runs inside the ConfirmSampleState call
    // below, while these locals exist. The headline is read before the button is pressed, as the
    // dialog may be gone afterwards.
    AnswerNextDialog([&](QWidget *dialog) {
        headline = dialog->findChild<QLabel *>(QStringLiteral("cxLabel1"))->text();
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("descriptionMemo"))
            ->setPlainText(QStringLiteral("looks good"));
        PressButton(dialog, QStringLiteral("cxButton1"));
    });
    QString state;
    QString remark;
    ASSERT_TRUE(RunUserOperation([&] {
        ConfirmSampleState(QStringLiteral("F1"), QImage(), 0, state, remark, false);
    })) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(state, QStringLiteral("1"));
    EXPECT_EQ(remark, QStringLiteral("looks good"));
    EXPECT_TRUE(headline.contains(QStringLiteral("A.PRJ")));
    EXPECT_EQ(
        count(QStringLiteral("TBX_File"),
              QStringLiteral("cConfirmState = '1' AND cConfirmDesc = 'looks good' AND cConfirmMan = 'u1'")),
        1);

    // Confirming again is refused with the stored remark.
    EXPECT_FALSE(RunUserOperation(
        [&] { ConfirmSampleState(QStringLiteral("F1"), QImage(), 0, state, remark, false); }));
    // One box in total also shows that the first, successful run gave none. No answer was queued
    // for the second run, which is refused before a dialog opens.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxTexts().first().endsWith(QStringLiteral("\nlooks good")));
}

TEST_P(SampleAndPrintTest, SampleStateRefusalsChangeNothing)
{
    struct SampleAndPrintCase
    {
        const char *name;
        QVariantMap row;
        int mode;
        int catalogueText;
    };
    // Mode 0 confirms, 1 marks an exception and 2 resets. Each row is in a state its mode does not
    // accept, and the last number picks the expected text from the catalogue.
    const SampleAndPrintCase cases[] = {
        {"reset of a file in state 0", {}, 2, 136},
        {"exception twice", {{QStringLiteral("cConfirmState"), QStringLiteral("2")}}, 1, 135},
        {"audited file", {{QStringLiteral("cAuditMan"), QStringLiteral("boss")}}, 0, 182},
    };
    for (const SampleAndPrintCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds F1 again and expects exactly one box, so rows and boxes of the case
        // before have to go.
        connection().execute(QStringLiteral("DELETE FROM TBX_File"));
        boxes.boxes.clear();
        addFile(c.row);
        // A value the operation would not produce itself, so any write to the caller's state
        // shows.
        QString state = QStringLiteral("kept");
        QString remark;
        EXPECT_FALSE(RunUserOperation(
            [&] { ConfirmSampleState(QStringLiteral("F1"), QImage(), c.mode, state, remark, false); }));
        EXPECT_EQ(state, QStringLiteral("kept"));
        ASSERT_EQ(boxes.boxes.size(), 1);
        // The box shows the text with its placeholders filled in, so only the part before the
        // first % is compared: of "abc %s" that would be "abc ".
        EXPECT_TRUE(boxTexts().first().startsWith(SysMgr().Text(c.catalogueText).section(u'%', 0, 0)));
        // An empty cConfirmMan shows that the refused run left the record unconfirmed.
        EXPECT_EQ(count(QStringLiteral("TBX_File"), QStringLiteral("cConfirmMan IS NULL")), 1);
    }
}

TEST_P(SampleAndPrintTest, PrintOutputWritesTheFilesKeepsAHistoryAndStartsTheProgram)
{
    // The maker is u2 while u1 is logged in, so the log row checked below proves that the acting
    // user is recorded, not the file's maker.
    addFile({{QStringLiteral("bPrinted"), 1}, {QStringLiteral("cMaker"), QStringLiteral("u2")}});
    // The stored output lives in the picture catalog and is tied to the file by LID = F1.
    insertRow(QStringLiteral("jqerppictur.JqFileStorage"),
              {{QStringLiteral("MID"), QStringLiteral("O1")},
               {QStringLiteral("LID"), QStringLiteral("F1")},
               {QStringLiteral("FileName"), QStringLiteral("A.out")},
               {QStringLiteral("FileType"), QStringLiteral(".out")},
               {QStringLiteral("Files"), QByteArray("output")}});
    QTemporaryDir folder;
    // /bin/true starts and ends at once, so the start succeeds with no further effect.
    setOutput(QStringLiteral("/bin/true"), folder.path());
    QStringList kept;
    // Stands in for the neighbour that is told of each written file. The paths are kept in call
    // order, and the comparison below depends on that order.
    Neighbours().keepPendingDelete = [&](const QString &path) { kept << QFileInfo(path).fileName(); };
    ASSERT_TRUE(RunUserOperation([] { OutputFileForPrint(QStringLiteral("F1")); }))
        << boxTexts().join(u'\n').toStdString();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    const QDir out(folder.path());
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("A.PRJ"))), QStringLiteral("pattern"));
    // The picture takes its name from the file, in lower case and with a new extension: A.PRJ
    // gives a.emf.
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("a.emf"))), QStringLiteral("picture"));
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("A.out"))), QStringLiteral("output"));
    EXPECT_EQ(kept, (QStringList{QStringLiteral("A.PRJ"), QStringLiteral("a.emf"), QStringLiteral("A.out")}));
    EXPECT_EQ(
        count(QStringLiteral("TBX_File_Slave"), QStringLiteral("MID = 'F1' AND cBakupType = 'OutputPrint'")),
        1);
    // The description holds the file's cSort, v1, and a line break, so it is bound as a parameter
    // and not written into the condition.
    EXPECT_EQ(
        count(QStringLiteral("OperationLogFile"),
              QStringLiteral("LID = 'F1' AND cOperateType = 'OutputPrint' AND cMaker = 'u1' AND cSort = 'v1' "
                             "AND cDesc = ? AND tMakeDate IS NOT NULL"),
              {QStringLiteral("[进度版本]：v1\r\n[操作]： 打印输出")}),
        1);
}

TEST_P(SampleAndPrintTest, PrintOutputReportsAProgramThatCannotStart)
{
    addFile({});
    QTemporaryDir folder;
    // QFile creates the file without execute permission, so it passes a check for existence and
    // fails only when started.
    const QString program = QDir(folder.path()).filePath(QStringLiteral("printer"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // exists, but may not be run
    file.close();
    setOutput(program, folder.path());
    EXPECT_FALSE(RunUserOperation([] { OutputFileForPrint(QStringLiteral("F1")); }));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_TRUE(boxes.boxes.first().second.contains(program));
}

TEST_P(SampleAndPrintTest, PrintOutputAsksForAMissingProgramAndRefusesOtherFiles)
{
    addFile({});
    QTemporaryDir folder;
    setOutput(QStringLiteral("/no/such/program"), folder.path());
    QStringList asked;
    Neighbours().askYesCancel = [&](const QString &text) {
        asked << text;
        // False stands for Cancel. The question comes before any output, so A.PRJ must not be in
        // the folder afterwards.
        return false;
    };
    EXPECT_FALSE(RunUserOperation([] { OutputFileForPrint(QStringLiteral("F1")); }));
    EXPECT_EQ(asked, QStringList{u'\n' + SysMgr().Text(166)});
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("A.PRJ"))));

    // The extension alone now rules the file out. The single text expected below also shows that
    // the cancelled run before it gave no box.
    connection().execute(QStringLiteral("UPDATE TBX_File SET cFileExt = '.dxf'"));
    EXPECT_FALSE(RunUserOperation([] { OutputFileForPrint(QStringLiteral("F1")); }));
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(165)});
}

QELVO_BACKEND_TESTS(SampleAndPrintTest);

} // namespace
