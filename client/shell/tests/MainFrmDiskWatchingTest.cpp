/*
 * Tests the disk watching installed in a running main window, from a change on disk to the
 * database record. A changed file first waits as pending in store(), is stored once it has
 * settled, and raises the serial number of its record; an unregistered file is offered through
 * registration() instead. Closing the window stores what is still pending, stops the watchers and
 * clears the editing folder. Files are changed by a separate process or by direct writes, and the
 * tests wait for the watchers with time limits.
 */
#include "WatchTest.h"

#include "MainFrmDiskWatching.h"
#include "ManualTimerClock.h"
#include "NeighbourWindows.h"
#include "QuickFileOperations.h"
#include "SheetView.h"
#include "TMainFrm.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A logged-in main window with the disk watching of the client installed, watching the
// test's folder for the user's ".prj" files.
class MainFrmDiskWatchingTest : public WatchTest
{
protected:
    void SetUp() override
    {
        WatchTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first row describes the extension. The second, with iType 4, refers to it through
        // LID and names the logged-in user.
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{PRJ}"_s},
                                     {u"iType"_s, 0},
                                     {u"cName"_s, u".prj"_s},
                                     {u"cFileType"_s, u"Pattern"_s}});
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{PRJ-ON}"_s},
                                     {u"iType"_s, 4},
                                     {u"LID"_s, u"{PRJ}"_s},
                                     {u"cLogUser"_s, data().cUser}});
        // Written before the window and its watchers exist, so that they start with the test's
        // folder as root.
        IniFile(ClientSettingsFile::path(programFolder()))
            .writeString(u"AutoInfo"_s, u"WatchedRoots"_s, disk.path());
        // Confirms each such question at once, so that no test waits for an answer.
        Neighbours().askOkCancel = [](const QString &) { return true; };
        window = std::make_unique<TMainFrm>(data(), clock);
        auto installed = std::make_unique<MainFrmDiskWatching>();
        // The plain pointer is taken before ownership passes to the window, and it may be used
        // only as long as the window keeps the watchers.
        watching = installed.get();
        window->installWatchers(std::move(installed));
    }

    void TearDown() override
    {
        // The window goes first, while the neighbour hooks and the data module it works with are
        // still in place.
        window.reset();
        Neighbours() = NeighbourWindows();
        WatchTest::TearDown();
    }

    // Declared before window, so it is destroyed after it: the window runs on this clock.
    ManualTimerClock clock;
    std::unique_ptr<TMainFrm> window;
    MainFrmDiskWatching *watching = nullptr;
};

TEST_P(MainFrmDiskWatchingTest, TheRunningWindowStoresARegisteredFileChangedOnDisk)
{
    ASSERT_TRUE(window->started());
    // ".out" is watched in addition to the ".prj" registered by the fixture.
    EXPECT_EQ(watching->store().WatchedExtensions, (QStringList{u".prj"_s, u".out"_s}));
    EXPECT_EQ(watching->store().EditingDir, window->EditingDir);
    // The watched root, and the editing folder that lies outside it.
    ASSERT_EQ(watching->diskWatchers().DriveWatchers.size(), 2);
    EXPECT_TRUE(watching->diskWatchers().DriveWatchers[0]->isWatching());
    EXPECT_TRUE(watching->diskWatchers().DriveWatchers[1]->isWatching());
    EXPECT_EQ(watching->fileTypes().FileExts, (QStringList{u".qod"_s, u".prj"_s}));

    {
        QFile file(path(u"plan.prj"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const QString mid = addRecord(u"plan.prj"_s);
    // The change comes from another process, as from a drawing program, so it can be noticed only
    // through the disk.
    runOtherProcess(u"printf 'new drawing' > plan.prj"_s);
    // The record starts with serial 1, and 2 means the new content was stored once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) == 2; }, 2000));
    EXPECT_EQ(fileOf(mid), QByteArray("new drawing"));
    EXPECT_EQ(logsOf(mid), 1);
    // The stored file is also handed to the quick file operations, by path and by record key.
    EXPECT_EQ(window->quickFileOperations().pendingPath(), path(u"plan.prj"_s));
    EXPECT_EQ(window->quickFileOperations().pendingKey(), mid);
}

TEST_P(MainFrmDiskWatchingTest, ClosingStoresTheChangesStillWaitingAndStopsTheWatchers)
{
    {
        QFile file(path(u"plan.prj"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const QString mid = addRecord(u"plan.prj"_s);
    // Keeps the change pending for a minute, far beyond the waits of this test, so it is close()
    // that stores it.
    watching->store().settleMs = 60000;
    runOtherProcess(u"printf 'last change' > plan.prj"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watching->store().pendingCount() > 0; }, 2000));
    // Still the old serial: the change has been noticed but not stored.
    EXPECT_EQ(serialOf(mid), 1);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(serialOf(mid), 2);
    EXPECT_EQ(fileOf(mid), QByteArray("last change"));
    EXPECT_TRUE(watching->diskWatchers().DriveWatchers.isEmpty());
}

TEST_P(MainFrmDiskWatchingTest, EditsInTheEditingFolderReachTheRecordAndUnstoredCopiesAreKept)
{
    const QString editing = window->EditingDir;
    // The test is about a folder outside the watched root; were it inside, the checks below would
    // prove nothing.
    ASSERT_FALSE(editing.startsWith(disk.path()));
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(editing + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The browser's copy of the record, then the user's edit: stored though outside the roots.
    watching->store().settleMs = 100;
    const QString mid = addRecord(u"edit.prj"_s);
    write(u"edit.prj"_s, "old");
    // Waiting for a pending entry comes first. The next wait, for an empty queue, would otherwise
    // succeed at once, before the watcher had noticed the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watching->store().pendingCount() > 0; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watching->store().pendingCount() == 0; }, 2000));
    EXPECT_EQ(serialOf(mid), 1) << "the browser's own copy is no edit";
    write(u"edit.prj"_s, "edited");
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) == 2; }, 3000));
    EXPECT_EQ(fileOf(mid), QByteArray("edited"));
    // A copy of an audited record cannot be stored: closing asks before it deletes it.
    addRecord(u"locked.prj"_s, {{u"cAuditMan"_s, u"boss"_s}});
    write(u"locked.prj"_s, "changed");
    // The local copy equals the content of this record, so it can be deleted without a question.
    const QString readOnly = addRecord(u"seen.prj"_s, {{u"iFile"_s, QByteArray("seen")}});
    write(u"seen.prj"_s, "seen");
    QStringList questions;
    // Returning false keeps the file. It does not stop the window from closing.
    Neighbours().askYesCancel = [&](const QString &text) {
        questions << text;
        return false;
    };
    EXPECT_TRUE(window->close());
    // One question for the whole folder, naming the file that could not be stored and leaving out
    // the one that was.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(u"locked.prj"_s));
    EXPECT_FALSE(questions.first().contains(u"edit.prj"_s));
    EXPECT_TRUE(QFile::exists(editing + u"locked.prj"_s));
    EXPECT_FALSE(QFile::exists(editing + u"edit.prj"_s));
    EXPECT_FALSE(QFile::exists(editing + u"seen.prj"_s)) << readOnly.toStdString();
}

TEST_P(MainFrmDiskWatchingTest, ANewFileIsOfferedWithTheWindowsCurrentWorkItem)
{
    QList<NewFileValues> offered;
    // Records the offered values and declines, as the test is about what the dialog is given.
    watching->registration().setNewFileDialog([&offered](NewFileValues &values) {
        offered << values;
        return false;
    });
    // Set before the file appears, because the offer takes over the work item current at that
    // moment.
    window->CurrentSheetNo = u"S-7"_s;
    window->CurrentStyleNo = u"ST-1"_s;
    runOtherProcess(u"printf 'drawing' > fresh.prj"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 2000));
    EXPECT_EQ(offered.first().filePath, path(u"fresh.prj"_s));
    EXPECT_EQ(offered.first().sheetNo, u"S-7"_s);
    EXPECT_EQ(offered.first().styleNo, u"ST-1"_s);
}

TEST_P(MainFrmDiskWatchingTest, ARegisteredPatternFileMakesItsSheetTheCurrentOne)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s}, {u"cTempleteNo"_s, u"T-100"_s}});
    // Set to false so that the registration changes the current sheet without opening the sheet
    // view.
    watching->registration().SyncShowTemplateInfo = false;
    watching->registration().setNewFileDialog([](NewFileValues &values) {
        // Number T-100 leads to the JqTemplete row with MID {S1}. That key becomes the LID of the
        // new file record and then CurrentSheetMID, replacing {OLD}.
        values.sheetNo = u"T-100"_s;
        return true;
    });
    {
        QFile file(path(u"fresh.prj"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("drawing");
    }
    window->CurrentSheetMID = u"{OLD}"_s;
    // Called directly, so there is no watcher to wait for and the result can be checked at once.
    watching->registration().UploadFileAfterWatch(path(u"fresh.prj"_s));
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{S1}'"_s), 1);
    EXPECT_EQ(window->CurrentSheetMID, u"{S1}"_s);
    // The sheet view opens only with SyncShowTemplateInfo.
    EXPECT_TRUE(window->sheetView().sizeChartSheetKey().isEmpty());
}

TEST_P(MainFrmDiskWatchingTest, PrintOutputsKeptByTheUserLeaveThePendingDeletions)
{
    watching->deletion().addPendingDelete(path(u"a.out"_s));
    watching->deletion().addPendingDelete(path(u"b.out"_s));
    // The call goes through the neighbour hook and has to reach the deletion list of the installed
    // watchers: a.out leaves it, b.out stays.
    Neighbours().keepPendingDelete(path(u"a.out"_s));
    EXPECT_EQ(watching->deletion().PendingDeletes(), QStringList{path(u"b.out"_s)});
}

QELVO_BACKEND_TESTS(MainFrmDiskWatchingTest);

} // namespace
