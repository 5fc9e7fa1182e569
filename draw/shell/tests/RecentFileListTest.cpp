#include "RecentFileList.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"

#include "platform/FileLock.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(RecentFileList, NewestFirstOnceAndAtMostFour)
{
    RecentFileList list;
    for (const char *path : {"/r/a", "/r/b", "/r/c", "/r/a", "/r/d", "/r/e"})
        list.Add(QLatin1String(path));
    EXPECT_EQ(list.entries(), (QStringList{"/r/e", "/r/d", "/r/a", "/r/c"}));
    list.Remove(1);
    list.Remove(7);
    EXPECT_EQ(list.entries(), (QStringList{"/r/e", "/r/a", "/r/c"}));
}

TEST(RecentFileList, PruningKeepsOnlyTheWorkingRoot)
{
    const struct
    {
        const char *entry;
        bool kept;
    } cases[] = {
        {"/p/File/TempFile/a.qod", true},  {"/p/File/TempFile/", true},       {"/p/File/TempFil", false},
        {"/q/File/TempFile/a.qod", false}, {"/p/file/tempfile/a.qod", false}, {"", false},
    };
    for (const auto &c : cases) {
        RecentFileList list;
        list.Add(QLatin1String(c.entry));
        list.Prune(QStringLiteral("/p/File/TempFile/"));
        EXPECT_EQ(list.entries().size(), c.kept ? 1 : 0) << c.entry;
    }
}

TEST(RecentFileList, MenuItemsSkipMissingFoldersAndKeepTheirNumbers)
{
    QTemporaryDir root;
    const QString first = root.filePath(QStringLiteral("one"));
    const QString third = root.filePath(QStringLiteral("three"));
    QDir().mkpath(first);
    QDir().mkpath(third);
    RecentFileList list;
    list.Add(third);
    list.Add(root.filePath(QStringLiteral("two")));
    list.Add(first);
    const QList<RecentFileList::MenuItem> items = list.MenuItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text, QStringLiteral("1. ") + first);
    EXPECT_EQ(items[0].command, 44180);
    EXPECT_EQ(items[1].text, QStringLiteral("3. ") + third);
    EXPECT_EQ(items[1].command, 44182);
}

TEST(RecentFileList, KeptInTheRegistry)
{
    QTemporaryDir folder;
    Registry registry(Registry::Root::CurrentUser, folder.filePath(QStringLiteral("registry.ini")));
    RecentFileList list;
    list.Add(QStringLiteral("/p/b"));
    list.Add(QStringLiteral("/p/a"));
    list.WriteList(registry);
    EXPECT_EQ(registry.readString(QLatin1String(RecentFileList::RegistryKey), QStringLiteral("File1")),
              QStringLiteral("/p/a"));
    RecentFileList read;
    read.ReadList(registry);
    EXPECT_EQ(read.entries(), list.entries());
    list.Remove(0);
    list.WriteList(registry);
    read.ReadList(registry);
    EXPECT_EQ(read.entries(), QStringList{QStringLiteral("/p/b")});
}

// File times set by the test: modification times, read through the time function.
TEST(RecentFileList, NewestWorkingFileCountsFromTheEighthOfAugust2008)
{
    const QDateTime threshold(QDate(2008, 8, 8), QTime(8, 8, 8));
    const struct
    {
        const char *name;
        qint64 secondsAfter;
    } files[] = {{"early.qod", -1}, {"file.ini", 100}, {"a.qod", 0}, {"b.qod", 0}};
    QTemporaryDir folder;
    const auto make = [&](const char *name, qint64 seconds) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        ASSERT_TRUE(file.setFileTime(threshold.addSecs(seconds), QFileDevice::FileModificationTime));
    };
    const auto modified = [](const QFileInfo &file) { return file.lastModified(); };
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.path(), modified), QString());
    make(files[0].name, files[0].secondsAfter);
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.path(), modified), QString());
    make(files[1].name, files[1].secondsAfter);
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.path(), modified), QString());
    make(files[2].name, files[2].secondsAfter);
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.path(), modified), QStringLiteral("a.qod"));
    make(files[3].name, files[3].secondsAfter);
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.path(), modified), QStringLiteral("b.qod"));
    make("c.qod", 60);
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.path(), modified), QStringLiteral("c.qod"));
    EXPECT_EQ(RecentFileList::NewestWorkingFile(folder.filePath(QStringLiteral("none")), modified),
              QString());
}

} // namespace

namespace {

TEST(WorkingFolders, AtStartOnlyRecentAndHeldFoldersStay)
{
    QTemporaryDir program;
    CSketchloomApp app;
    app.m_strProgramFolder = program.path() + QLatin1Char('/');
    const QString root = app.m_strProgramFolder + QStringLiteral("File/TempFile/");
    for (const char *name : {"recent.qod", "stale.qod", "held.qod", "File3"}) {
        ASSERT_TRUE(QDir().mkpath(root + QLatin1String(name)));
        QFile file(root + QLatin1String(name) + QStringLiteral("/Inkframe Express1.qod"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile outside(app.m_strProgramFolder + QStringLiteral("File/keep.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    app.m_recentFiles.Add(root + QStringLiteral("recent.qod"));
    FileLock lock;
    ASSERT_EQ(
        lock.tryLock(root + QStringLiteral("held.qod/") + QLatin1String(CSketchloomDoc::FolderLockName)),
        FileLock::Result::Acquired);
    app.RemoveStaleWorkingFolders();
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("held.qod"), QStringLiteral("recent.qod")}));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("recent.qod/Inkframe Express1.qod")));
    EXPECT_TRUE(outside.exists());
}

} // namespace
