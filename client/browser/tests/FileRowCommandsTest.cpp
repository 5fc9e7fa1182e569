#include "AuditLockCommand.h"
#include "DetailFrmTexts.h"
#include "FileDeleteCommand.h"
#include "FileRenameCommand.h"
#include "RecordsTest.h"
#include "RowCommandContext.h"
#include "SilentStop.h"
#include "TMsnForm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row commands of the file and sheet lists on the test's database, logged in as u1; the
// questions are answered from lists and the window's answers recorded.
class FileRowCommandsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        context = std::make_unique<RowCommandContext>(data(), DetailFrmTexts::builtIn());
        context->confirm = [this](const QString &text, const QString &caption) {
            questions << caption + u'|' + text;
            return confirmAnswer;
        };
        context->askText = [this](const QString &caption, const QString &prompt, QString &text) {
            offered << text;
            questions << caption + u'|' + prompt;
            if (names.isEmpty())
                return false;
            text = names.takeFirst();
            return true;
        };
        context->askYesCancel = [this](const QString &text) {
            questions << text;
            return yesAnswer;
        };
        context->refreshList = [this] { window << u"refresh"_s; };
        context->returnToRow = [this](const QString &key) { window << u"return "_s + key; };
        context->tasksChanged = [this] { window << u"tasks"_s; };
        context->resetQuickButtonsFor = [this](const QString &key) { window << u"quick "_s + key; };
        context->postOperationMessage = [this](const QString &key, const QString &side, const QString &type,
                                               const QString &receiver, const QString &text) {
            window << QStringList{u"message"_s, key, side, type, receiver, text}.join(u' ');
        };
        ToastRegistry::instance().closeAll();
    }
    void TearDown() override
    {
        ToastRegistry::instance().closeAll();
        IniFile(ClientSettingsFile::path(SysMgr().programFolder())).deleteSection(u"Output"_s);
        RecordsTest::TearDown();
    }
    void addFile(const QString &mid, const QString &name, const QVariantMap &extra = {})
    {
        QVariantMap row{
            {u"MID"_s, mid},          {u"cFileName"_s, name}, {u"cFileExt"_s, u".prj"_s},
            {u"cType"_s, u"Outer"_s}, {u"cMaker"_s, u"u1"_s}, {u"iFile"_s, QByteArray("pattern")}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    void addSheet(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},      {u"cTempleteNo"_s, u"T-"_s + mid}, {u"cMaker"_s, u"u1"_s},
                        {u"cType"_s, u"1"_s}, {u"cSynchState"_s, u"1"_s},        {u"cStatus"_s, u"完成"_s}};
        row.insert(extra);
        insertRow(u"JqTemplete"_s, row);
    }
    QString formText(int n) const { return DetailFrmTexts::builtIn().value(n); }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (QWidget *toast : ToastRegistry::instance().toasts())
            texts << qobject_cast<TMsnForm *>(toast)->message();
        return texts;
    }
    bool run(const std::function<void()> &command) { return RunUserOperation(command); }

    std::unique_ptr<RowCommandContext> context;
    QStringList questions;
    QStringList offered;
    QStringList names;
    QStringList window;
    bool confirmAnswer = true;
    bool yesAnswer = true;
};

TEST_P(FileRowCommandsTest, DeleteTakesOnlyOwnUnlockedFilesAndNamesTheRefused)
{
    addSheet(u"S1"_s);
    addFile(u"F1"_s, u"a.prj"_s, {{u"LID"_s, u"S1"_s}});
    addFile(u"F2"_s, u"b.prj"_s, {{u"cAuditMan"_s, u"boss"_s}});
    addFile(u"F3"_s, u"c.prj"_s, {{u"cMaker"_s, u"u2"_s}});
    FileDeleteCommand command(*context);
    ASSERT_TRUE(run([&] {
        command.DeleteSelectedFiles({{u"F1"_s, u"a.prj"_s}, {u"F2"_s, u"b.prj"_s}, {u"F3"_s, u"c.prj"_s}});
    }));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), u"删除所选文件|"_s + SysMgr().Text(2) +
                                     u"\r\n\r\n共选择文件3个\r\n(1)a.prj\r\n(2)b.prj\r\n(3)c.prj"_s);
    EXPECT_EQ(boxTexts(),
              QStringList{formText(15) + u"\r\n共选择文件:3, 已删除:1\r\n以下2个文件不符合删除条件："
                                         "\r\n(1)b.prj\r\n(2)c.prj\r\n"_s});
    EXPECT_EQ(count(u"TBX_File"_s), 2);
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = 'F1'"_s), 0);
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"MID = 'F1' AND bIsDelete = 1 AND tdeletetime IS NOT NULL AND "
                                         "cFileName = 'a.prj' AND iFile IS NOT NULL"_s),
              1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"MID = 'S1' AND cSynchState IS NULL AND cType = '0'"_s), 1);
    // A drawing open on the deleted file is refused by its stamp; the refused files keep theirs.
    EXPECT_EQ(count(u"QoRecordVersion"_s, u"cKind = 'TBX_File' AND cKey = 'F1' AND cModifyMan = 'u1'"_s), 1);
    EXPECT_EQ(count(u"QoRecordVersion"_s, u"cKind = 'TBX_File' AND cKey IN ('F2', 'F3')"_s), 0);
    EXPECT_EQ(count(u"OperationLogFile"_s,
                    u"LID = 'S1' AND cOperateType = 'SyncState' AND cMaker = 'u1' AND tMakeDate IS NOT NULL "
                    "AND cDesc = ?"_s,
                    {u"因关联的打版文件[a.prj]被删除，置空板单同步状态"_s}),
              1);
    EXPECT_EQ(window, (QStringList{u"tasks"_s, u"refresh"_s}));
}

TEST_P(FileRowCommandsTest, TwoFilesOfOneSheetResetItOnceAndLogTwice)
{
    addSheet(u"S1"_s);
    addSheet(u"S2"_s);
    addFile(u"F1"_s, u"a.prj"_s, {{u"LID"_s, u"S1"_s}});
    addFile(u"F2"_s, u"b.prj"_s, {{u"LID"_s, u"S1"_s}});
    FileDeleteCommand command(*context);
    ASSERT_TRUE(run([&] { command.DeleteSelectedFiles({{u"F1"_s, u"a.prj"_s}, {u"F2"_s, u"b.prj"_s}}); }));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(toastTexts(), QStringList{SysMgr().Text(45)});
    EXPECT_EQ(count(u"TBX_File"_s), 0);
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 2);
    EXPECT_EQ(count(u"OperationLogFile"_s, u"LID = 'S1'"_s), 2);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cType = '0'"_s), 1) << "the other sheet keeps its state";
}

TEST_P(FileRowCommandsTest, DeleteRefusalsAndCancelChangeNothing)
{
    addFile(u"F2"_s, u"b.prj"_s, {{u"cAuditMan"_s, u"boss"_s}});
    addFile(u"F3"_s, u"c.prj"_s);
    const struct
    {
        const char *name;
        QList<FileDeleteCommand::SelectedFile> selected;
        bool confirm;
        QString warning;
        int questions;
    } cases[] = {
        {"nothing selected", {}, true, formText(14), 0},
        {"only locked and gone",
         {{u"F2"_s, u"b.prj"_s}, {u"F9"_s, u"x.prj"_s}},
         true,
         formText(15) + u","_s + formText(18),
         0},
        {"cancelled", {{u"F3"_s, u"c.prj"_s}}, false, QString(), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        questions.clear();
        window.clear();
        confirmAnswer = c.confirm;
        FileDeleteCommand command(*context);
        run([&] { command.DeleteSelectedFiles(c.selected); });
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(count(u"TBX_File"_s), 2);
        EXPECT_EQ(count(u"TBX_File_Slave"_s), 0);
        EXPECT_TRUE(window.isEmpty());
    }
}

TEST_P(FileRowCommandsTest, AFailingHistoryCopyLeavesEveryRow)
{
    addSheet(u"S1"_s);
    addFile(u"F1"_s, u"a.prj"_s, {{u"LID"_s, u"S1"_s}});
    addFile(u"F2"_s, u"b.prj"_s);
    failInsertsInto(u"TBX_File_Slave"_s);
    FileDeleteCommand command(*context);
    EXPECT_FALSE(run([&] { command.DeleteSelectedFiles({{u"F1"_s, u"a.prj"_s}, {u"F2"_s, u"b.prj"_s}}); }));
    allowInsertsInto(u"TBX_File_Slave"_s);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxTexts().first().contains(u"injected"_s)) << boxTexts().first().toStdString();
    EXPECT_EQ(count(u"TBX_File"_s, u"bIsDelete IS NULL AND tdeletetime IS NULL"_s), 2);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cSynchState = '1' AND cType = '1'"_s), 1);
    EXPECT_EQ(count(u"OperationLogFile"_s), 0);
    EXPECT_TRUE(window.isEmpty());
}

TEST_P(FileRowCommandsTest, RenameOffersTheNameWithoutExtensionAndRenamesTheHistory)
{
    addFile(u"F1"_s, u"coat.prj"_s);
    insertRow(u"TBX_File_Slave"_s, {{u"MID"_s, u"F1"_s}, {u"cFileName"_s, u"coat.prj"_s}});
    names = {u"  jacket "_s};
    FileRenameCommand command(*context);
    ASSERT_TRUE(run([&] { command.Rename(u"F1"_s, u"coat.prj"_s, u".prj"_s); }));
    EXPECT_EQ(offered, QStringList{u"coat"_s});
    EXPECT_EQ(questions, QStringList{formText(151) + u'|' + formText(152)});
    EXPECT_EQ(value(u"SELECT cFileName FROM TBX_File WHERE MID = 'F1'"_s).toString(), u"jacket.prj"_s);
    EXPECT_EQ(value(u"SELECT cFileName FROM TBX_File_Slave WHERE MID = 'F1'"_s).toString(), u"jacket.prj"_s);
    EXPECT_EQ(window, QStringList{u"return F1"_s});
    EXPECT_EQ(toastTexts(), QStringList{SysMgr().Text(45)});
}

TEST_P(FileRowCommandsTest, RenameAsksAgainForATakenOrUnsafeName)
{
    addFile(u"F1"_s, u"coat.prj"_s);
    addFile(u"F2"_s, u"jacket.prj"_s);
    addFile(u"F3"_s, u"vest.prj"_s, {{u"cMaker"_s, u"u2"_s}});
    const QString unsafe = u"文件名称不能为空，也不能含有路径分隔符、\"..\"或控制字符"_s;
    const struct
    {
        const char *name;
        QString answer;
        QString warning;
    } cases[] = {
        {"the user's own file of that name", u"jacket"_s, formText(153)},
        {"a folder above", u"../x"_s, unsafe},
        {"a separator", u"a/b"_s, unsafe},
        {"a back slash", u"a\\b"_s, unsafe},
        {"a control character", u"a\u0001b"_s, unsafe},
        {"blanks only", u"   "_s, unsafe},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        offered.clear();
        names = {c.answer};
        FileRenameCommand command(*context);
        EXPECT_TRUE(run([&] { command.Rename(u"F1"_s, u"coat.prj"_s, u".prj"_s); }));
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
        EXPECT_EQ(offered, (QStringList{u"coat"_s, u"coat"_s})) << "asked again, then cancelled";
        EXPECT_EQ(value(u"SELECT cFileName FROM TBX_File WHERE MID = 'F1'"_s).toString(), u"coat.prj"_s);
    }
    // Another user's file of that name does not stand in the way; an unchanged answer ends it.
    boxes.boxes.clear();
    names = {u"coat"_s};
    FileRenameCommand command(*context);
    EXPECT_TRUE(run([&] { command.Rename(u"F1"_s, u"coat.prj"_s, u".prj"_s); }));
    names = {u"vest"_s};
    EXPECT_TRUE(run([&] { command.Rename(u"F1"_s, u"coat.prj"_s, u".prj"_s); }));
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(value(u"SELECT cFileName FROM TBX_File WHERE MID = 'F1'"_s).toString(), u"vest.prj"_s);
}

TEST_P(FileRowCommandsTest, LockTestsTheRightFirstAndTheStateSecond)
{
    addFile(u"F1"_s, u"a.prj"_s);
    addFile(u"F2"_s, u"b.prj"_s, {{u"cAuditMan"_s, u"u1"_s}});
    addSheet(u"S1"_s, {{u"cAuditMan"_s, u"u1"_s}});
    using Side = AuditLockCommand::Side;
    const struct
    {
        const char *name;
        quint32 rights;
        Side side;
        const char *key;
        bool lock;
        QString warning;
    } cases[] = {
        {"file without 0x40", 0x400, Side::File, "F1", true, u"您没有【文件锁定】权限"_s},
        {"own sheet without 0x400", 0x40, Side::Sheet, "S1", false, u"您没有【文件锁定】权限"_s},
        {"locked file", 0x40, Side::File, "F2", true, formText(85)},
        {"unlocked file", 0x40, Side::File, "F1", false, formText(149)},
        {"locked sheet", 0x400, Side::Sheet, "S1", true, formText(85)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        data().UserRights = c.rights;
        AuditLockCommand command(*context);
        EXPECT_FALSE(run([&] { command.SetAuditLock(c.side, QLatin1String(c.key), c.lock, u"文件锁定"_s); }));
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
        EXPECT_TRUE(window.isEmpty());
    }
    EXPECT_EQ(count(u"TBX_File"_s, u"cAuditMan IS NULL"_s), 1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cAuditMan = 'u1'"_s), 1);

    boxes.boxes.clear();
    data().UserRights = 0x40;
    AuditLockCommand command(*context);
    EXPECT_FALSE(run([&] { command.SetAuditLock(Side::File, u"F9"_s, true, u"文件锁定"_s); }));
    EXPECT_EQ(boxTexts(), QStringList{formText(77)});
    EXPECT_EQ(window, QStringList{u"refresh"_s});
}

TEST_P(FileRowCommandsTest, LockingAndUnlockingAFileKeepTheSheetInStep)
{
    addSheet(u"S1"_s, {{u"tCheckDate"_s, QDateTime::currentDateTime()}});
    addFile(u"F1"_s, u"a.dxf"_s, {{u"LID"_s, u"S1"_s}, {u"cFileExt"_s, u".dxf"_s}, {u"cMaker"_s, u"u2"_s}});
    data().UserRights = 0x40;
    AuditLockCommand command(*context);
    ASSERT_TRUE(run([&] {
        command.SetAuditLock(AuditLockCommand::Side::File, u"F1"_s, true, u"文件锁定"_s);
    })) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"TBX_File"_s, u"cAuditMan = 'u1' AND tAuditDate IS NOT NULL AND cPaperState = '3'"_s),
              1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cType = '3' AND tCheckDate IS NULL AND cStatus IS NULL"_s), 1);
    EXPECT_EQ(count(u"QoLogManager"_s, u"cFileMID = 'F1' AND cMoveType = '7' AND cAttriPerson = 'u2'"_s), 1);
    EXPECT_EQ(window, (QStringList{u"return F1"_s, u"message F1 Plate Audit u2 文件锁定"_s, u"quick F1"_s}));

    window.clear();
    ASSERT_TRUE(
        run([&] { command.SetAuditLock(AuditLockCommand::Side::File, u"F1"_s, false, u"取消锁定"_s); }));
    EXPECT_TRUE(questions.isEmpty()) << "neither printed nor sample-confirmed";
    EXPECT_EQ(count(u"TBX_File"_s, u"cAuditMan IS NULL AND tAuditDate IS NULL AND cPaperState = '2'"_s), 1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cType = '2' AND tPaperTempEnd IS NOT NULL"_s), 1);
    EXPECT_EQ(count(u"QoLogManager"_s, u"cFileMID = 'F1' AND cMoveType = '8'"_s), 1);
    EXPECT_EQ(window, (QStringList{u"return F1"_s, u"message F1 Plate Audit u2 取消锁定"_s}));
}

TEST_P(FileRowCommandsTest, LockingASheetWritesItsLockOnly)
{
    addSheet(u"S1"_s);
    data().UserRights = 0x400;
    AuditLockCommand command(*context);
    ASSERT_TRUE(
        run([&] { command.SetAuditLock(AuditLockCommand::Side::Sheet, u"S1"_s, true, u"文件锁定"_s); }));
    EXPECT_EQ(count(u"JqTemplete"_s, u"cAuditMan = 'u1' AND tAuditDate IS NOT NULL AND cType = '1'"_s), 1);
    ASSERT_TRUE(
        run([&] { command.SetAuditLock(AuditLockCommand::Side::Sheet, u"S1"_s, false, u"取消锁定"_s); }));
    EXPECT_EQ(count(u"JqTemplete"_s, u"cAuditMan IS NULL AND tAuditDate IS NULL"_s), 1);
    EXPECT_EQ(count(u"QoLogManager"_s), 0);
    EXPECT_EQ(window, (QStringList{u"return S1"_s, u"message S1 Template Audit u1 文件锁定"_s, u"return S1"_s,
                                   u"message S1 Template Audit u1 取消锁定"_s}));
}

TEST_P(FileRowCommandsTest, UnlockingAPrintedPatternRemovesItsOutputInsideTheOutputFolderOnly)
{
    QTemporaryDir disk;
    ASSERT_TRUE(QDir(disk.path()).mkpath(u"out"_s));
    const QString folder = disk.filePath(u"out"_s);
    IniFile(ClientSettingsFile::path(SysMgr().programFolder()))
        .writeString(u"Output"_s, u"OutputPath"_s, folder + u'/');
    const auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    ASSERT_TRUE(touch(folder + u"/coat.out"_s));
    ASSERT_TRUE(touch(folder + u"/keep.out"_s));
    ASSERT_TRUE(touch(disk.filePath(u"victim.out"_s)));
    const QVariantMap printed{{u"cAuditMan"_s, u"u1"_s},
                              {u"bPrinted"_s, 1},
                              {u"cFileType_"_s, u"Pattern"_s},
                              {u"cConfirmState"_s, u"1"_s}};
    addFile(u"F1"_s, u"coat.prj"_s, printed);
    addFile(u"F2"_s, u"../victim.prj"_s, printed);
    for (const auto &[mid, lid, name] :
         {std::tuple{"O1", "F1", "COAT.out"}, std::tuple{"O2", "F1", "OTHER.out"},
          std::tuple{"O3", "F2", "../VICTIM.out"}})
        insertRow(u"jqerppictur.JqFileStorage"_s, {{u"MID"_s, QLatin1String(mid)},
                                                   {u"LID"_s, QLatin1String(lid)},
                                                   {u"FileName"_s, QString::fromUtf8(name)},
                                                   {u"FileType"_s, u".out"_s}});
    data().UserRights = 0x40;
    AuditLockCommand command(*context);

    // Cancelling either question changes nothing.
    yesAnswer = false;
    EXPECT_FALSE(
        run([&] { command.SetAuditLock(AuditLockCommand::Side::File, u"F1"_s, false, u"取消锁定"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s, u"cAuditMan = 'u1' AND bPrinted = 1"_s), 2);
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), 3);
    EXPECT_TRUE(QFile::exists(folder + u"/coat.out"_s));

    yesAnswer = true;
    questions.clear();
    ASSERT_TRUE(
        run([&] { command.SetAuditLock(AuditLockCommand::Side::File, u"F1"_s, false, u"取消锁定"_s); }));
    EXPECT_EQ(questions.size(), 2) << "printed, then sample-confirmed";
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = 'F1' AND cAuditMan IS NULL AND bPrinted IS NULL"_s), 1);
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"LID = 'F1'"_s), 1) << "only the .out of that name";
    EXPECT_FALSE(QFile::exists(folder + u"/coat.out"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/keep.out"_s));

    ASSERT_TRUE(
        run([&] { command.SetAuditLock(AuditLockCommand::Side::File, u"F2"_s, false, u"取消锁定"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = 'F2' AND cAuditMan IS NULL"_s), 1);
    EXPECT_TRUE(QFile::exists(disk.filePath(u"victim.out"_s))) << "a crafted name reaches nothing outside";
    EXPECT_EQ(count(u"TBX_File"_s, u"cAuditMan = ''"_s), 0);
}

QELVO_BACKEND_TESTS(FileRowCommandsTest);

} // namespace
