#include "TFileSystemWatcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Delivered
{
    TFileOperation operation;
    QString name1;
    QString name2;
    bool operator==(const Delivered &) const = default;
};

void PrintTo(const Delivered &d, std::ostream *out)
{
    *out << int(d.operation) << " " << d.name1.toStdString() << " " << d.name2.toStdString();
}

TEST(FileMasks, ExtensionsPassWithoutRegardToCase)
{
    struct FileSystemWatcherCase
    {
        QStringList masks;
        QString name;
        bool passes;
    };
    const QStringList prjOut{QStringLiteral(".PRJ"), QStringLiteral(".out")};
    const QStringList all{QStringLiteral("*.*")};
    const QList<FileSystemWatcherCase> cases = {
        {prjOut, QStringLiteral("A.prj"), true},
        {prjOut, QStringLiteral("a.OUT"), true},
        {prjOut, QStringLiteral("a.prj.bak"), false},
        {prjOut, QStringLiteral("README"), false},
        {prjOut, QStringLiteral("sub.prj/README"), false},
        {all, QStringLiteral("README"), true},
        {all, QStringLiteral("x.any"), true},
        {{QStringLiteral("*.dxf")}, QStringLiteral("a.dxf"), false},
        {{QStringLiteral("*.*"), QStringLiteral(".dxf")}, QStringLiteral("a.prj"), false},
    };
    for (const FileSystemWatcherCase &c : cases)
        EXPECT_EQ(PassesFileMasks(c.masks, c.name), c.passes) << c.name.toStdString();
}

TEST(FileMasks, NotifyFiltersMapToTheSystemMask)
{
    EXPECT_EQ(ChangeMaskOf(NotifyFilterBit(nfFileNameChange) | NotifyFilterBit(nfDirNameChange)), 0x3u);
    EXPECT_EQ(ChangeMaskOf(0x3B), 0x3Bu);
    EXPECT_EQ(ChangeMaskOf(NotifyFilterBit(nfSecurityChange) | NotifyFilterBit(nfCreationDateChange)),
              0x140u);
    EXPECT_EQ(LongPathOf(QStringLiteral("/home/a/")), QStringLiteral("/home/a"));
}

class FileSystemWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        watcher.setWatchedDir(folder.path());
        watcher.setNotifyFilters(0x3B);
        watcher.setOnChange([this](TFileOperation operation, const QString &name1, const QString &name2) {
            delivered.append({operation, name1, name2});
        });
    }
    void write(const QString &name, const QByteArray &bytes = "x")
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    bool waitFor(qsizetype count)
    {
        return QTest::qWaitFor([&] { return delivered.size() >= count; }, 3000);
    }

    QTemporaryDir folder;
    TFileSystemWatcher watcher;
    QList<Delivered> delivered;
};

TEST_F(FileSystemWatcherTest, NoWorkerWithoutHandlerOrWhileInactive)
{
    EXPECT_FALSE(watcher.isWatching());
    watcher.setActive(true);
    EXPECT_TRUE(watcher.isWatching());
    watcher.setOnChange({});
    EXPECT_FALSE(watcher.isWatching());
}

TEST_F(FileSystemWatcherTest, ChangesArriveInOrderWithRelativeOrFullNames)
{
    watcher.setFileMasks({QStringLiteral(".prj")});
    watcher.setActive(true);
    write(QStringLiteral("a.prj"));
    write(QStringLiteral("skip.txt"));
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("a.prj"))));
    ASSERT_TRUE(waitFor(3));
    QTest::qWait(50);
    EXPECT_EQ(delivered, (QList<Delivered>{{foAdded, QStringLiteral("a.prj"), {}},
                                           {foModified, QStringLiteral("a.prj"), {}},
                                           {foRemoved, QStringLiteral("a.prj"), {}}}));

    delivered.clear();
    watcher.setIncludePath(true);
    write(QStringLiteral("b.prj"));
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(delivered.first(), (Delivered{foAdded, folder.filePath(QStringLiteral("b.prj")), {}}));
}

TEST_F(FileSystemWatcherTest, ARenameIsOneChangeWithBothNames)
{
    write(QStringLiteral("old.prj"));
    write(QStringLiteral("tmp123"));
    watcher.setFileMasks({QStringLiteral(".prj")});
    watcher.setActive(true);
    ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("old.prj")),
                              folder.filePath(QStringLiteral("new.prj"))));
    // A temporary file renamed onto a watched name passes by its new name.
    ASSERT_TRUE(
        QFile::rename(folder.filePath(QStringLiteral("tmp123")), folder.filePath(QStringLiteral("a.prj"))));
    ASSERT_TRUE(waitFor(2));
    QTest::qWait(50);
    EXPECT_EQ(delivered, (QList<Delivered>{{foRenamed, QStringLiteral("old.prj"), QStringLiteral("new.prj")},
                                           {foRenamed, QStringLiteral("tmp123"), QStringLiteral("a.prj")}}));
}

TEST_F(FileSystemWatcherTest, ReactivatingStartsANewWorkerAndAMissingFolderDeliversNothing)
{
    watcher.setActive(true);
    watcher.setActive(false);
    write(QStringLiteral("while-off"));
    QTest::qWait(50);
    EXPECT_TRUE(delivered.isEmpty());
    watcher.setActive(true);
    write(QStringLiteral("while-on"));
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(delivered.first().name1, QStringLiteral("while-on"));

    TFileSystemWatcher missing;
    QStringList failures;
    QObject::connect(&missing, &TFileSystemWatcher::failed, [&](const QString &m) { failures << m; });
    missing.setWatchedDir(folder.filePath(QStringLiteral("nope")));
    missing.setOnChange([](TFileOperation, const QString &, const QString &) {});
    missing.setActive(true);
    EXPECT_FALSE(missing.isWatching());
    EXPECT_EQ(failures.size(), 1);
}

} // namespace
