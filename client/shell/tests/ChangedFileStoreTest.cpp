#include "WatchTest.h"

#include "ExcludedFolderScope.h"
#include "TSysMgr.h"
#include "WatchLock.h"
#include "WatchedFileParts.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

using ChangedFileStoreTest = WatchTest;

// Each write is a new version of the file, as an edit a moment later is: the file system's
// clock ticks coarser than two writes of a test, which could otherwise get the same time.
void writeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo before(path);
    const QDateTime previous = before.exists() ? before.lastModified() : QDateTime();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.flush());
    if (previous.isValid() && QFileInfo(path).lastModified() <= previous) {
        ASSERT_TRUE(file.setFileTime(previous.addMSecs(10), QFileDevice::FileModificationTime));
    }
}

TEST_P(ChangedFileStoreTest, AFileChangedByAnotherProcessIsStoredWithinASecond)
{
    writeFile(path(QStringLiteral("plan.prj")), "old");
    const QString mid = addRecord(QStringLiteral("plan.prj"));
    QSignalSpy tasks(store.get(), &ChangedFileStore::tasksChanged);
    watch();
    runOtherProcess(QStringLiteral("printf 'new drawing' > plan.prj"));
    // From the moment the other process has written the file.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) == 2; }, 1000)) << clock.elapsed();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(fileOf(mid), QByteArray("new drawing"));
    EXPECT_EQ(logsOf(mid), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT cMoveDescribe FROM QoLogManager")).toString(),
              QStringLiteral("u1'编辑文件"));
    // The drawing program, if it has the record open, refuses to save over the stored file.
    EXPECT_EQ(
        value(QStringLiteral("SELECT cModifyMan FROM QoRecordVersion WHERE cKind = 'TBX_File' AND cKey = ? "
                             "AND iVersion = 1"),
              {mid})
            .toString(),
        QStringLiteral("u1"));
    EXPECT_EQ(stored, QStringList{path(QStringLiteral("plan.prj"))});
    EXPECT_EQ(tasks.count(), 1);
    EXPECT_TRUE(value(QStringLiteral("SELECT tLastAccessTime FROM TBX_File WHERE MID = ?"), {mid}).isValid());
    EXPECT_TRUE(dialogFiles.isEmpty());
}

TEST_P(ChangedFileStoreTest, SavingThroughATemporaryFileIsOneStore)
{
    writeFile(path(QStringLiteral("a.docx")), "old");
    const QString mid = addRecord(QStringLiteral("a.docx"));
    watch();
    // The editor's way: write a temporary file, then rename it onto the document.
    runOtherProcess(QStringLiteral("printf 'v2' > lu1234.tmp && mv lu1234.tmp a.docx"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) == 2; }, 1000));
    // The word processor's way: old file renamed away, temporary file renamed onto the
    // name, owner file and old file removed.
    runOtherProcess(QStringLiteral("printf o > '~$a.docx' && printf 'v3' > '~WRD0000.tmp' && "
                                   "mv a.docx '~WRL0001.tmp' && mv '~WRD0000.tmp' a.docx && "
                                   "rm '~WRL0001.tmp' '~$a.docx'"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) == 3; }, 1000));
    QTest::qWait(700);
    store->flush();
    EXPECT_EQ(serialOf(mid), 3);
    EXPECT_EQ(fileOf(mid), QByteArray("v3"));
    EXPECT_EQ(logsOf(mid), 2);
    EXPECT_TRUE(dialogFiles.isEmpty()) << dialogFiles.join(u' ').toStdString();
}

TEST_P(ChangedFileStoreTest, AnotherUsersRecordFollowsItsOwnerRules)
{
    // The same name in another folder and on another computer is no record of this file.
    insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QStringLiteral("{ELSEWHERE}")},
                                           {QStringLiteral("cFileName"), QStringLiteral("shared.prj")},
                                           {QStringLiteral("cFileExt"), QStringLiteral(".prj")},
                                           {QStringLiteral("cFilePath"), QStringLiteral("/other/")},
                                           {QStringLiteral("cComputerName"), ComputerName()},
                                           {QStringLiteral("cMaker"), QStringLiteral("u1")},
                                           {QStringLiteral("SerialNo"), 1}});
    insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QStringLiteral("{OTHER-PC}")},
                                           {QStringLiteral("cFileName"), QStringLiteral("shared.prj")},
                                           {QStringLiteral("cFileExt"), QStringLiteral(".prj")},
                                           {QStringLiteral("cFilePath"), disk.path() + QStringLiteral("/")},
                                           {QStringLiteral("cComputerName"), QStringLiteral("ANOTHER-PC")},
                                           {QStringLiteral("cMaker"), QStringLiteral("u1")},
                                           {QStringLiteral("SerialNo"), 1}});
    const QString file = path(QStringLiteral("shared.prj"));
    const QString theirs =
        addRecord(QStringLiteral("shared.prj"), {{QStringLiteral("cMaker"), QStringLiteral("U2")},
                                                 {QStringLiteral("cModifyMan"), QStringLiteral("u2")}});
    const struct
    {
        const char *name;
        quint32 rights;
        const char *auditMan;
        TFileOperation operation;
        int serial;    // of their record afterwards
        int copies;    // "Modify" history copies so far: once the user has modified it, none
        int rollbacks; // pending OverrideFiles rows so far
        int warnings;  // audit warnings of this change
    } cases[] = {
        {"no right", 0, "", foModified, 1, 0, 0, 0},
        {"no right, written anew", 0, "", foAdded, 1, 0, 0, 0},
        {"right 0x20", 0x20, "", foModified, 2, 1, 0, 0},
        {"right 0x20, written anew", 0x20, "", foAdded, 3, 1, 0, 0},
        {"audit-locked", 0x20, "boss", foModified, 3, 1, 1, 1},
        {"audit-locked, no right", 0, "boss", foModified, 3, 1, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        data().UserRights = c.rights;
        connection().execute(QStringLiteral("UPDATE TBX_File SET cAuditMan = ? WHERE MID = ?"),
                             qelvo::ado::Parameters(QVariantList{QString::fromLatin1(c.auditMan), theirs}));
        writeFile(file, QByteArray("mine ") + c.name);
        store->HandledKeys.clear();
        store->FileWatcherChange(c.operation, file, {});
        store->flush();
        EXPECT_EQ(serialOf(theirs), c.serial);
        EXPECT_EQ(count(QStringLiteral("TBX_File_Slave"), QStringLiteral("cBakupType = 'Modify'")), c.copies);
        EXPECT_EQ(count(QStringLiteral("OverrideFiles"), QStringLiteral("cFileMID = ?"), {theirs}),
                  c.rollbacks);
        EXPECT_EQ(boxes.boxes.size(), c.warnings);
        EXPECT_TRUE(dialogFiles.isEmpty());
        EXPECT_EQ(count(QStringLiteral("TBX_File")), 3);
    }
    EXPECT_EQ(fileOf(theirs), QByteArray("mine right 0x20, written anew"));
    EXPECT_TRUE(value(QStringLiteral("SELECT cBakMemo FROM TBX_File_Slave"))
                    .toString()
                    .contains(QStringLiteral("文件被u1修改")));
    EXPECT_EQ(serialOf(QStringLiteral("{ELSEWHERE}")), 1);
    EXPECT_EQ(serialOf(QStringLiteral("{OTHER-PC}")), 1);
    EXPECT_EQ(logsOf(QStringLiteral("{ELSEWHERE}")) + logsOf(QStringLiteral("{OTHER-PC}")), 0);
}

TEST_P(ChangedFileStoreTest, AStoreThatFailsShowsWhereItFailed)
{
    // The registration of a file without a record is where the failure is planted.
    registration->setNewFileDialog([](NewFileValues &) -> bool { throw std::runtime_error("disk gone"); });
    const struct
    {
        TFileOperation operation;
        const char *name;
        const char *text;
    } cases[] = {
        {foAdded, "a.docx", "Exception in foAdded - 1 when execute UploadFileAfterWatch\r\n"},
        {foAdded, "a.prj", "Exception in foAdded - 2 when execute UploadFileAfterWatch\r\n"},
        {foRemoved, "b.xlsx", "Exception in foRemoved when execute SaveModifiedFile\r\n"},
        {foModified, "c.prj", "Exception in foModified when execute SaveModifiedFile\r\n"},
        {foRenamed, "d.doc", "Exception in foRenamed - 1 when execute SaveModifiedFile\r\n"},
        {foRenamed, "e.cdr", "Exception in foRenamed - 2 when execute SaveModifiedFile\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        const QString file = path(QString::fromLatin1(c.name));
        writeFile(file, QByteArray(c.text));
        store->HandledKeys.clear();
        store->FileWatcherChange(c.operation, file, {});
        store->flush();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.first().second,
                  QString::fromLatin1(c.text) + file + QStringLiteral("\r\ndisk gone"));
    }
    // The handler goes on with the next change.
    registration->setNewFileDialog([](NewFileValues &) { return false; });
    const QString mid = addRecord(QStringLiteral("f.prj"));
    writeFile(path(QStringLiteral("f.prj")), "new");
    store->FileWatcherChange(foModified, path(QStringLiteral("f.prj")), {});
    store->flush();
    EXPECT_EQ(serialOf(mid), 2);
}

TEST_P(ChangedFileStoreTest, AHalfWrittenFileIsStoredOnlyWhenItsWriterIsDone)
{
    writeFile(path(QStringLiteral("slow.prj")), "old");
    const QString mid = addRecord(QStringLiteral("slow.prj"));
    store->settleMs = 100;
    watch();
    // A writer that creates the file anew and holds it open while writing in two parts.
    runOtherProcess(
        QStringLiteral("rm slow.prj && (printf 'part one ' && sleep 0.6 && printf 'part two') > slow.prj"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) >= 2; }, 2000));
    QTest::qWait(300);
    EXPECT_EQ(fileOf(mid), QByteArray("part one part two"));
    EXPECT_EQ(serialOf(mid), 2);
}

TEST_P(ChangedFileStoreTest, AuditLockedRecordsKeepOnePendingRollback)
{
    writeFile(path(QStringLiteral("locked.prj")), "old");
    const QString mid =
        addRecord(QStringLiteral("locked.prj"), {{QStringLiteral("cAuditMan"), QStringLiteral("boss")}});
    for (const char *content : {"one", "two"}) {
        writeFile(path(QStringLiteral("locked.prj")), content);
        store->SaveModifiedFile(path(QStringLiteral("locked.prj")));
    }
    EXPECT_EQ(boxes.boxes.size(), 2);
    EXPECT_TRUE(boxTexts().value(0).startsWith(QStringLiteral("监测到变化的文件已锁定审核")));
    EXPECT_EQ(count(QStringLiteral("OverrideFiles"), QStringLiteral("cFileMID = ?"), {mid}), 1);
    // The folder as it is spelled: the rollback writes there on a file system that tells case.
    EXPECT_EQ(value(QStringLiteral("SELECT cFilePath FROM OverrideFiles")).toString(),
              disk.path() + QStringLiteral("/"));
    EXPECT_EQ(serialOf(mid), 1);

    // Unlocked again, a store clears the pending rollback.
    connection().execute(QStringLiteral("UPDATE TBX_File SET cAuditMan = NULL"));
    store->SaveModifiedFile(path(QStringLiteral("locked.prj")));
    EXPECT_EQ(count(QStringLiteral("OverrideFiles")), 0);
    EXPECT_EQ(serialOf(mid), 2);
}

TEST_P(ChangedFileStoreTest, APatternFileWithItsPictureStoresPictureAndThumbnail)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path(QStringLiteral("x.emf")), "PNG"));
    writeFile(path(QStringLiteral("x.prj")), "pattern");
    writeFile(path(QStringLiteral("y.prj")), "pattern");
    const QString withPicture = addRecord(QStringLiteral("x.prj"));
    const QString without = addRecord(QStringLiteral("y.prj"));
    store->SaveModifiedFile(path(QStringLiteral("x.prj")));
    store->SaveModifiedFile(path(QStringLiteral("y.prj")));
    EXPECT_FALSE(value(QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = ?"), {withPicture})
                     .toByteArray()
                     .isEmpty());
    const QImage thumbnail = QImage::fromData(
        value(QStringLiteral("SELECT iMinPicture FROM TBX_File WHERE MID = ?"), {withPicture}).toByteArray());
    EXPECT_EQ(thumbnail.size(), QSize(200, 150));
    EXPECT_TRUE(value(QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = ?"), {without}).isNull());
    EXPECT_EQ(fileOf(without), QByteArray("pattern"));
}

TEST_P(ChangedFileStoreTest, ChangesOutsideTheWatchedFoldersAreLeftAlone)
{
    writeFile(path(QStringLiteral("a.prj")), "new");
    const QString mid = addRecord(QStringLiteral("a.prj"));
    SysMgr().ExclusionList = {disk.path().toLower() + QStringLiteral("/")};
    store->FileWatcherChange(foModified, path(QStringLiteral("a.prj")), {});
    store->flush();
    SysMgr().ExclusionList.clear();
    EXPECT_EQ(serialOf(mid), 1);
    // A file that vanished before it settled is ignored.
    store->FileWatcherChange(foModified, path(QStringLiteral("gone.prj")), {});
    store->flush();
    EXPECT_TRUE(dialogFiles.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_P(ChangedFileStoreTest, FilesTheProgramWroteAreNotRegisteredEvenWhenTheirChangeComesLate)
{
    const QString folder = disk.path() + QStringLiteral("/");
    SysMgr().ExclusionList.clear();
    {
        const ExcludedFolderScope download(folder);
        const ExcludedFolderScope overlapping(folder);
        writeFile(path(QStringLiteral("downloaded.prj")), "d");
    }
    // The watcher's news of the file arrives after the download has ended.
    store->FileWatcherChange(foAdded, path(QStringLiteral("downloaded.prj")), {});
    store->flush();
    EXPECT_TRUE(dialogFiles.isEmpty());
    // Once the changes have settled the folder is watched again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SysMgr().IsExcludedPath(folder); }, 10000));
    writeFile(path(QStringLiteral("drawn.prj")), "n");
    store->FileWatcherChange(foAdded, path(QStringLiteral("drawn.prj")), {});
    store->flush();
    EXPECT_EQ(dialogFiles, QStringList{path(QStringLiteral("drawn.prj"))});
    // A folder the user excluded stays excluded after the program's own work there.
    SysMgr().ExclusionList = {folder};
    {
        const ExcludedFolderScope download(folder);
    }
    QTest::qWait(ExcludedFolderScope::SettleMarginMs + 200);
    EXPECT_TRUE(SysMgr().IsExcludedPath(folder));
    SysMgr().ExclusionList.clear();
}

TEST_P(ChangedFileStoreTest, APrintOutputBecomesTheOneAttachmentOfItsPattern)
{
    const QString mid =
        addRecord(QStringLiteral("p1.prj"), {{QStringLiteral("cType"), QStringLiteral("Outer")}});
    for (const char *content : {"first", "second"}) {
        writeFile(path(QStringLiteral("p1.out")), content);
        store->FileWatcherChange(foModified, path(QStringLiteral("p1.out")), {});
        store->flush();
        store->HandledKeys.clear();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT bPrinted FROM TBX_File WHERE MID = ?"), {mid}).toInt(), 1);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqFileStorage"), QStringLiteral("LID = ?"), {mid}), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Files FROM jqerppictur.JqFileStorage")).toByteArray(),
              QByteArray("second"));
}

TEST_P(ChangedFileStoreTest, AFailingPrintOutputStoreShowsTheErrorAndChangesNothing)
{
    // The last fault closes the connection the client writes through.
    const struct
    {
        const char *pattern;
        std::function<void()> inject;
    } cases[] = {
        {"p1", [this] { failInsertsInto(data().ADOConnection2(), QStringLiteral("JqFileStorage")); }},
        {"p2", [this] { data().ADOConnection1().close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        boxes.boxes.clear();
        const QString pattern = QString::fromLatin1(c.pattern);
        const QString mid =
            addRecord(pattern + QStringLiteral(".prj"), {{QStringLiteral("cType"), QStringLiteral("Outer")}});
        writeFile(path(pattern + QStringLiteral(".out")), "printed");
        c.inject();
        store->FileWatcherChange(foModified, path(pattern + QStringLiteral(".out")), {});
        store->flush();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
        EXPECT_NE(value(QStringLiteral("SELECT bPrinted FROM TBX_File WHERE MID = ?"), {mid}).toInt(), 1);
        EXPECT_EQ(count(QStringLiteral("jqerppictur.JqFileStorage")), 0);
        EXPECT_FALSE(data().ADOConnection1().inTransaction());
        EXPECT_FALSE(data().ADOConnection2().inTransaction());
    }
}

TEST_P(ChangedFileStoreTest, AnOpenedAttachmentIsWrittenBackIntoItsRow)
{
    insertRow(QStringLiteral("jqerppictur.JqFileStorage"),
              {{QStringLiteral("MID"), QStringLiteral("{K1}")},
               {QStringLiteral("FileName"), QStringLiteral("spec.xlsx")},
               {QStringLiteral("FileType"), QStringLiteral(".xlsx")},
               {QStringLiteral("Files"), QByteArray("old")}});
    const QString folder = programFolder() + QStringLiteral("/TempLoadedAccessory/");
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("spec『{K1}』.xlsx"), "edited");
    writeFile(folder + QStringLiteral("plain.xlsx"), "other");
    QSignalSpy refreshed(store.get(), &ChangedFileStore::attachmentsChanged);
    store->FileWatcherChange(foModified, folder + QStringLiteral("spec『{K1}』.xlsx"), {});
    store->FileWatcherChange(foModified, folder + QStringLiteral("plain.xlsx"), {});
    store->flush();
    EXPECT_EQ(value(QStringLiteral("SELECT Files FROM jqerppictur.JqFileStorage")).toByteArray(),
              QByteArray("edited"));
    EXPECT_EQ(refreshed.count(), 1);
}

TEST_P(ChangedFileStoreTest, TheStoreRunsInsideTheWatchLock)
{
    writeFile(path(QStringLiteral("a.prj")), "new");
    const QString mid = addRecord(QStringLiteral("a.prj"));
    bool heldElsewhere = true;
    QObject::connect(store.get(), &ChangedFileStore::fileStored, [&] {
        std::thread other([&] {
            heldElsewhere = !WatchLock().tryLock();
            if (!heldElsewhere)
                WatchLock().unlock();
        });
        other.join();
    });
    heldElsewhere = false;
    store->FileWatcherChange(foModified, path(QStringLiteral("a.prj")), {});
    store->flush();
    EXPECT_EQ(serialOf(mid), 2);
    EXPECT_TRUE(heldElsewhere);
}

TEST_P(ChangedFileStoreTest, NewFilesAreRegisteredExceptOfficeTemporaryFiles)
{
    writeFile(path(QStringLiteral("~temp.docx")), "t");
    writeFile(path(QStringLiteral("plan.prj")), "p");
    for (const QString &name : {QStringLiteral("~temp.docx"), QStringLiteral("plan.prj")})
        store->FileWatcherChange(foAdded, path(name), {});
    store->flush();
    EXPECT_EQ(dialogFiles, QStringList{path(QStringLiteral("plan.prj"))});
    // The same version again is not offered twice.
    store->FileWatcherChange(foModified, path(QStringLiteral("plan.prj")), {});
    store->flush();
    EXPECT_EQ(dialogFiles.size(), 1);
}

TEST_P(ChangedFileStoreTest, FilesOfTheEditingFolderAreStoredIntoTheRecordTheyCameFrom)
{
    const QString editing = disk.filePath(QStringLiteral("editing"));
    QDir().mkpath(editing);
    store->EditingDir = editing + QStringLiteral("/");
    SysMgr().ExclusionList = {editing + QStringLiteral("/")};
    const QString mid =
        addRecord(QStringLiteral("their.prj"), {{QStringLiteral("cFilePath"), QStringLiteral("/elsewhere/")},
                                                {QStringLiteral("cMaker"), QStringLiteral("u2")},
                                                {QStringLiteral("cModifyMan"), QStringLiteral("u3")}});
    const QString file = editing + QStringLiteral("/their.prj");
    // The data browser puts the file there: that creation is not stored.
    writeFile(file, "downloaded");
    store->FileWatcherChange(foAdded, file, {});
    store->flush();
    store->FileWatcherChange(foModified, file, {});
    store->flush();
    EXPECT_EQ(serialOf(mid), 1);

    struct ChangedFileStoreCase
    {
        quint32 rights;
        int serial;
        int copies;
    };
    for (const ChangedFileStoreCase &c : {ChangedFileStoreCase{0, 1, 0}, ChangedFileStoreCase{0x20, 2, 1}}) {
        data().UserRights = c.rights;
        writeFile(file, "edited " + QByteArray::number(c.rights));
        store->FileWatcherChange(foModified, file, {});
        store->flush();
        EXPECT_EQ(serialOf(mid), c.serial) << c.rights;
        EXPECT_EQ(count(QStringLiteral("TBX_File_Slave"), QStringLiteral("cBakupType = 'Modify'")), c.copies);
    }
    EXPECT_TRUE(value(QStringLiteral("SELECT cBakMemo FROM TBX_File_Slave"))
                    .toString()
                    .contains(QStringLiteral("文件被u1修改")));
    SysMgr().ExclusionList.clear();
}

QELVO_BACKEND_TESTS(ChangedFileStoreTest);

} // namespace
