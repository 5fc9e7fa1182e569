#include "DirWatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Change
{
    DirAction action;
    QString path;
    bool operator==(const Change &other) const = default;
    friend std::ostream &operator<<(std::ostream &out, const Change &change)
    {
        return out << int(change.action) << ":" << change.path.toStdString();
    }
};

class DirWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QObject::connect(&watcher, &DirWatcher::changed, [this](DirAction action, const QString &path) {
            seen.append({action, path});
        });
        QObject::connect(&watcher, &DirWatcher::failed,
                         [this](const QString &message) { failures.append(message); });
    }

    bool start(bool subTree = true, quint32 filter = DirChangeFilter::Default)
    {
        return watcher.start(root.path(), subTree, filter);
    }

    // Waits for the expected changes, then a little longer for any extra.
    std::vector<Change> expectNext(const std::vector<Change> &expected)
    {
        const QDeadlineTimer deadline(3000);
        while (seen.size() < qsizetype(expected.size()) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        settle();
        std::vector<Change> got(seen.begin(), seen.end());
        seen.clear();
        return got;
    }

    void settle()
    {
        const QDeadlineTimer quiet(60);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void write(const QString &relative, const QByteArray &bytes,
               QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(mode));
        file.write(bytes);
    }

    QTemporaryDir root;
    DirWatcher watcher;
    QList<Change> seen;
    QStringList failures;
};

TEST_F(DirWatcherTest, ChangesInNestedNewFoldersArriveOnceAndInOrder)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("a/b/c")));
    EXPECT_EQ(expectNext({{DirAction::Added, "a"}, {DirAction::Added, "a/b"}, {DirAction::Added, "a/b/c"}}),
              (std::vector<Change>{
                  {DirAction::Added, "a"}, {DirAction::Added, "a/b"}, {DirAction::Added, "a/b/c"}}));

    write("a/b/c/f.txt", "one");
    const std::vector<Change> created = {{DirAction::Added, "a/b/c/f.txt"},
                                         {DirAction::Modified, "a/b/c/f.txt"}};
    EXPECT_EQ(expectNext(created), created);
    // The kernel folds a change into an identical one not yet read, so each
    // write is awaited before the next.
    write("a/b/c/f.txt", "two", QIODevice::Append);
    ASSERT_TRUE(QFile::rename(root.filePath("a/b/c/f.txt"), root.filePath("a/b/c/g.txt")));
    ASSERT_TRUE(QDir(root.path()).mkdir("a/b/c/d"));
    const std::vector<Change> files = {{DirAction::Modified, "a/b/c/f.txt"},
                                       {DirAction::RenamedOld, "a/b/c/f.txt"},
                                       {DirAction::RenamedNew, "a/b/c/g.txt"},
                                       {DirAction::Added, "a/b/c/d"}};
    EXPECT_EQ(expectNext(files), files);

    write("a/b/c/d/h.txt", "deep");
    ASSERT_TRUE(QFile::remove(root.filePath("a/b/c/g.txt")));
    ASSERT_TRUE(QDir(root.path()).rename("a/b", "a/x"));
    write("a/x/c/d/h.txt", "after the folder was renamed", QIODevice::Append);
    const std::vector<Change> more = {
        {DirAction::Added, "a/b/c/d/h.txt"}, {DirAction::Modified, "a/b/c/d/h.txt"},
        {DirAction::Removed, "a/b/c/g.txt"}, {DirAction::RenamedOld, "a/b"},
        {DirAction::RenamedNew, "a/x"},      {DirAction::Modified, "a/x/c/d/h.txt"}};
    EXPECT_EQ(expectNext(more), more);

    QTemporaryDir outside;
    ASSERT_TRUE(QDir().rename(root.filePath("a/x"), outside.filePath("moved")));
    EXPECT_EQ(expectNext({{DirAction::Removed, "a/x"}}), (std::vector<Change>{{DirAction::Removed, "a/x"}}));
    QFile stray(outside.filePath("moved/c/stray.txt"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    EXPECT_EQ(expectNext({}), std::vector<Change>()) << "a folder moved out is no longer watched";
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(DirWatcherTest, EntriesMadeBeforeTheirNewFolderIsWatchedAreReportedOnce)
{
    ASSERT_TRUE(start(true, DirChangeFilter::FileName | DirChangeFilter::DirName));
    QStringList expected;
    for (const QString folder : {"p", "p/q", "p/q/r"}) {
        ASSERT_TRUE(QDir(root.path()).mkdir(folder));
        expected << folder;
        for (int i = 0; i < 20; ++i) {
            const QString file = QStringLiteral("%1/file%2.dat").arg(folder).arg(i);
            write(file, "x");
            expected << file;
        }
    }
    std::vector<Change> got = expectNext(std::vector<Change>(expected.size(), {DirAction::Added, {}}));
    QStringList added;
    for (const Change &change : got) {
        EXPECT_EQ(change.action, DirAction::Added) << change;
        added << change.path;
    }
    EXPECT_EQ(added.size(), expected.size());
    added.sort();
    expected.sort();
    EXPECT_EQ(added, expected);
}

TEST_F(DirWatcherTest, FilterAndSubTreeChooseWhatIsReported)
{
    ASSERT_TRUE(QDir(root.path()).mkdir("sub"));
    ASSERT_TRUE(start(false, DirChangeFilter::FileName));
    ASSERT_TRUE(QDir(root.path()).mkdir("folder"));
    write("top.dxf", "written, but writes are not asked for");
    write("sub/inner.dxf", "below the top folder");
    ASSERT_TRUE(QFile::rename(root.filePath("top.dxf"), root.filePath("top.DXF")));
    const std::vector<Change> expected = {{DirAction::Added, "top.dxf"},
                                          {DirAction::RenamedOld, "top.dxf"},
                                          {DirAction::RenamedNew, "top.DXF"}};
    EXPECT_EQ(expectNext(expected), expected);
}

TEST_F(DirWatcherTest, AttributeChangesAreReportedOnceForFilesAndFolders)
{
    ASSERT_TRUE(
        start(true, DirChangeFilter::Attributes | DirChangeFilter::FileName | DirChangeFilter::DirName));
    ASSERT_TRUE(QDir(root.path()).mkdir("folder"));
    EXPECT_EQ(expectNext({{DirAction::Added, "folder"}}),
              (std::vector<Change>{{DirAction::Added, "folder"}}));
    write("folder/file.txt", "x");
    EXPECT_EQ(expectNext({{DirAction::Added, "folder/file.txt"}}),
              (std::vector<Change>{{DirAction::Added, "folder/file.txt"}}));

    ASSERT_TRUE(QFile::setPermissions(root.filePath("folder"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(root.filePath("folder/file.txt"), QFile::ReadOwner));
    const std::vector<Change> expected = {{DirAction::Modified, "folder"},
                                          {DirAction::Modified, "folder/file.txt"}};
    EXPECT_EQ(expectNext(expected), expected);
}

TEST_F(DirWatcherTest, FilesMovedInAndOutAreAddedAndRemoved)
{
    QTemporaryDir outside;
    QFile incoming(outside.filePath("in.qod"));
    ASSERT_TRUE(incoming.open(QIODevice::WriteOnly));
    incoming.close();
    write("out.qod", "x");
    ASSERT_TRUE(start());
    ASSERT_TRUE(QFile::rename(outside.filePath("in.qod"), root.filePath("in.qod")));
    ASSERT_TRUE(QFile::rename(root.filePath("out.qod"), outside.filePath("out.qod")));
    const std::vector<Change> expected = {{DirAction::Added, "in.qod"}, {DirAction::Removed, "out.qod"}};
    EXPECT_EQ(expectNext(expected), expected);
}

TEST_F(DirWatcherTest, StopsCleanlyAndRefusesAMissingFolder)
{
    ASSERT_TRUE(start());
    write("before.txt", "x");
    watcher.stop();
    write("after.txt", "x");
    EXPECT_EQ(expectNext({}), std::vector<Change>());
    EXPECT_FALSE(watcher.isActive());

    EXPECT_FALSE(watcher.start(root.filePath("missing")));
    EXPECT_TRUE(watcher.errorString().contains("missing")) << watcher.errorString().toStdString();
    EXPECT_FALSE(watcher.isActive());
}

TEST_F(DirWatcherTest, RemovalOfTheWatchedFolderIsReported)
{
    QTemporaryDir parent;
    ASSERT_TRUE(QDir(parent.path()).mkdir("watched"));
    ASSERT_TRUE(watcher.start(parent.filePath("watched")));
    ASSERT_TRUE(QDir(parent.filePath("watched")).removeRecursively());
    const QDeadlineTimer deadline(3000);
    while (failures.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("removed"));
}

TEST_F(DirWatcherTest, FoldersThatExistedBeforeTheStartAreWatchedSoonAfter)
{
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("old/deeper")));
    ASSERT_TRUE(start());
    // The worker watches the existing folders just after start(): probe until it does.
    const QDeadlineTimer deadline(3000);
    int probes = 0;
    while (seen.isEmpty() && !deadline.hasExpired()) {
        write(QStringLiteral("old/deeper/probe%1").arg(probes++), "x");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.first().path.startsWith(QStringLiteral("old/deeper/probe"))) << seen.first();
    settle();
    seen.clear();
    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("old/deeper/probe0"))));
    EXPECT_EQ(expectNext({{DirAction::Removed, "old/deeper/probe0"}}),
              (std::vector<Change>{{DirAction::Removed, "old/deeper/probe0"}}));
}

} // namespace
