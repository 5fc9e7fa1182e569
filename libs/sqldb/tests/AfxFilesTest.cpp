/*
 * Runs the path and file helpers against real files in temporary folders, which QTemporaryDir
 * removes at the end of each test. Path splitting is checked on plain texts, without the disk.
 * Where a helper may report an error, a MessageBoxRecorder takes the box, so that the run does not
 * wait for a user and the test can read the message.
 */
#include "AfxFiles.h"
#include "MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns void because ASSERT_TRUE needs that; a failure leaves this helper only, and the calling
// test goes on. The file is closed when the object goes out of scope.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(AfxFiles, PathParts)
{
    // The name comes without its extension, and only the last dot separates the two. The dot in
    // "my.dir" belongs to the folder, so that file has no extension.
    const struct
    {
        const char *path;
        const char *name;
        const char *extension;
    } cases[] = {{"C:\\a\\b.txt", "b", ".txt"},     {"C:\\a\\b", "b", ""},
                 {"/x/y/z.tar.gz", "z.tar", ".gz"}, {"c:file.qod", "file", ".qod"},
                 {"C:\\my.dir\\file", "file", ""},  {"", "", ""}};
    for (const auto &c : cases) {
        EXPECT_EQ(AFxGetFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(AFxGetFileExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(AfxFiles, ExeFileNameDropsLastExtension)
{
    // The dot left at the end after ".exe" is removed too, hence "a.b" and not "a.b.".
    EXPECT_EQ(AfxGetExeFileName(QStringLiteral("a.b..exe")), QStringLiteral("a.b"));
    // The cut is at the last dot of the whole text, even when it lies in a folder name, unlike in
    // AFxGetFileName.
    EXPECT_EQ(AfxGetExeFileName(QStringLiteral("C:\\my.dir\\file")), QStringLiteral("C:\\my"));
    EXPECT_EQ(AfxGetExeFileName(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(AfxFiles, CheckFileIsHaveForFilesAndFolders)
{
    QTemporaryDir dir;
    touch(dir.filePath("f"));
    EXPECT_EQ(AfxCheckFileIsHave(dir.path()), 1);
    EXPECT_EQ(AfxCheckFileIsHave(dir.filePath("f")), 1);
    EXPECT_EQ(AfxCheckFileIsHave(dir.filePath("none")), 0);
    EXPECT_EQ(AfxCheckFileIsHave(QString()), 0);
}

TEST(AfxFiles, CreateDirectoryMakesEveryLevel)
{
    QTemporaryDir dir;
    MessageBoxRecorder boxes;
    EXPECT_EQ(AfxCreateDirectory(dir.filePath("a/b/c")), 1);
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    // A folder that already exists counts as success, and a trailing separator in the path is
    // accepted.
    EXPECT_EQ(AfxCreateDirectory(dir.filePath("a/b/c")), 1);
    EXPECT_EQ(AfxCreateDirectory(dir.filePath("x/y/")), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A plain file in the place of a parent folder makes creation fail for any user, without
    // relying on permissions.
    touch(dir.filePath("file"));
    EXPECT_EQ(AfxCreateDirectory(dir.filePath("file/sub")), 0);
    // ASSERT rather than EXPECT, because first() must not be called on an empty list.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("创建文件夹失败!"));
}

// Only the last level is created: "one" appears, but "no/two" does not because "no" is missing.
TEST(AfxFiles, CreateFileDirectoryNeedsParent)
{
    QTemporaryDir dir;
    AfxCreateFileDirectory(dir.filePath("one"));
    AfxCreateFileDirectory(dir.filePath("no/two"));
    EXPECT_TRUE(QFileInfo(dir.filePath("one")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no/two")));
}

TEST(AfxFiles, DelFileDirectoryRemovesTree)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    QDir().mkpath(root + "/sub/deeper");
    touch(root + "/a");
    touch(root + "/sub/b");
    // A hidden entry must be deleted as well, since a folder that still holds it could not be
    // removed.
    touch(root + "/sub/deeper/.hidden");
    EXPECT_EQ(AfxDelFileDirectory(root), 1);
    EXPECT_FALSE(QFileInfo::exists(root));
    // A tree that is already gone reports 0, not success.
    EXPECT_EQ(AfxDelFileDirectory(root), 0);
}

TEST(AfxFiles, DelFileDirectoryKeepsReadOnlyFiles)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    QDir().mkpath(root + "/sub");
    touch(root + "/sub/locked");
    touch(root + "/free");
    MessageBoxRecorder boxes;
    AfxSetFileIsReadOnly(root + "/sub/locked", 1);
    // One locked file makes the result 0 but does not stop the work: the unlocked file beside its
    // folder is still deleted.
    EXPECT_EQ(AfxDelFileDirectory(root), 0);
    EXPECT_TRUE(QFileInfo::exists(root + "/sub/locked"));
    EXPECT_FALSE(QFileInfo::exists(root + "/free"));
    // With the lock lifted, a second call finishes what the first one left.
    AfxSetFileIsReadOnly(root + "/sub/locked", 0);
    EXPECT_EQ(AfxDelFileDirectory(root), 1);
}

TEST(AfxFiles, DelFileDirectoryDoesNotFollowLinks)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    QDir().mkpath(outside);
    touch(outside + "/keep");
    const QString root = dir.filePath("tree");
    QDir().mkpath(root);
    // One link to a folder and one to a file: the links must go with the tree while their targets
    // stay.
    ASSERT_TRUE(QFile::link(outside, root + "/link"));
    ASSERT_TRUE(QFile::link(outside + "/keep", root + "/filelink"));
    EXPECT_EQ(AfxDelFileDirectory(root), 1);
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep"));

    // When the root itself is a link, the call is refused with 0 and the target keeps its content.
    const QString linkedRoot = dir.filePath("linkedroot");
    ASSERT_TRUE(QFile::link(outside, linkedRoot));
    EXPECT_EQ(AfxDelFileDirectory(linkedRoot), 0);
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep"));
}

TEST(AfxFiles, SetFileIsReadOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f");
    touch(file);
    MessageBoxRecorder boxes;
    AfxSetFileIsReadOnly(file, 1);
    // Looks at the owner's write permission, which the flag must clear with 1 and give back with
    // 0.
    EXPECT_FALSE(QFileInfo(file).permissions() & QFileDevice::WriteOwner);
    AfxSetFileIsReadOnly(file, 0);
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    AfxSetFileIsReadOnly(dir.filePath("missing"), 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("File Error !"));
    // MB_OK is 0, so equality also proves that the box carries no icon flag.
    EXPECT_EQ(boxes.boxes().first().type, unsigned(MB_OK));
}
