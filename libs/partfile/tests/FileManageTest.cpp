/*
 * Runs CQoFileManage and ZipPacker against real files in the temporary folder that PartTestHome
 * makes for each test. The fixture supplies the object under test and two helpers, one that makes
 * a one-byte file and one that takes its write permission away. Results are 1 for done and 0 for
 * refused or failed, so most checks pair a return value with a look at the disk. Steps within a
 * test build on each other: a file that one call refused to delete is the target of the next.
 */
#include "CQoFileManage.h"
#include "PartTestHome.h"
#include "ZipPacker.h"

#include <QFile>

class FileManageTest : public PartTestHome
{
protected:
    // WriteAll makes missing parent folders, so a path such as t/sub/4.a works at once. A failed
    // assertion here ends this helper but not the calling test.
    void Touch(const QString &relative) { ASSERT_TRUE(WriteAll(Home(relative), "x")); }
    // Replaces the whole permission set, so the owner's write bit goes. On POSIX systems the
    // folder's mode decides whether a file can be unlinked, so a refused delete there has to come
    // from a look at the file's own mode.
    static void SetReadOnly(const QString &path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }
    CQoFileManage files;
};

TEST_F(FileManageTest, CreateFolderMakesEveryMissingLevel)
{
    // Neither a nor b exists yet and the path ends in a separator; both levels are made by the one
    // call.
    EXPECT_EQ(files.QoCreateFolder(Home(QStringLiteral("a/b/"))), 1);
    EXPECT_TRUE(QFileInfo(Home(QStringLiteral("a/b"))).isDir());
    // A folder that is already there counts as success.
    EXPECT_EQ(files.QoCreateFolder(Home(QStringLiteral("a/b"))), 1);
    struct FileManageCase
    {
        const char *path;
        int result;
    };
    // These paths all give 0. The root is among them although it exists, unlike the existing
    // folder above, which gives 1.
    const FileManageCase cases[] = {{"", 0},   {"x", 0},   {"/", 0}, {"no_such_relative_name", 0},
                                    {"Z:", 0}, {"Z:\\", 0}};
    for (const FileManageCase &c : cases)
        EXPECT_EQ(files.QoCreateFolder(QString::fromLatin1(c.path)), c.result) << c.path;
}

TEST_F(FileManageTest, ExistenceTests)
{
    Touch(QStringLiteral("f.txt"));
    EXPECT_EQ(files.QoFileExist(Home(QStringLiteral("f.txt"))), 1);
    EXPECT_EQ(files.QoFileExist(m_home.path()), 0) << "folders carry no archive attribute";
    EXPECT_EQ(files.QoFolderExist(m_home.path()), 1);
    EXPECT_EQ(files.QoFolderExist(Home(QStringLiteral("f.txt"))), 0);
    // A null path is answered with 0 like a missing file.
    EXPECT_EQ(files.QoFileExist(QString()), 0);
}

TEST_F(FileManageTest, CopyMoveDelete)
{
    Touch(QStringLiteral("from.txt"));
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("to.txt")), "old contents"));
    // With 0 as third argument an existing target is overwritten: to.txt held "old contents" and
    // then reads "x", the byte that Touch wrote.
    EXPECT_EQ(files.QoCopyFile(Home(QStringLiteral("from.txt")), Home(QStringLiteral("to.txt")), 0), 1);
    EXPECT_EQ(ReadAll(Home(QStringLiteral("to.txt"))), QByteArray("x"));
    EXPECT_EQ(files.QoCopyFile(Home(QStringLiteral("none")), Home(QStringLiteral("to2.txt")), 0), 0);
    // The refused move has to leave from.txt in place, because the next move takes the same
    // source.
    EXPECT_EQ(files.QoMoveFile(Home(QStringLiteral("from.txt")), Home(QStringLiteral("to.txt"))), 0)
        << "a move does not overwrite";
    EXPECT_EQ(files.QoMoveFile(Home(QStringLiteral("from.txt")), Home(QStringLiteral("moved.txt"))), 1);
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("from.txt"))));
    SetReadOnly(Home(QStringLiteral("moved.txt")));
    EXPECT_EQ(files.QoDeleteFile(Home(QStringLiteral("moved.txt"))), 0);
    // The refused delete left moved.txt on disk, so this copy meets an existing read-only target,
    // which 0 as third argument does not override.
    EXPECT_EQ(files.QoCopyFile(Home(QStringLiteral("to.txt")), Home(QStringLiteral("moved.txt")), 0), 0)
        << "a read-only target stays";
    EXPECT_EQ(files.QoDeleteFile(Home(QStringLiteral("to.txt"))), 1);
    // The file went with the call before; deleting a missing file is a failure, not a success
    // without work.
    EXPECT_EQ(files.QoDeleteFile(Home(QStringLiteral("to.txt"))), 0);
}

TEST_F(FileManageTest, FolderTreesAndCounts)
{
    for (const char *f : {"t/1.a", "t/2.a", "t/3.b", "t/sub/4.a", "t/sub/5"})
        Touch(QLatin1String(f));
    // The result is a number of entries, not bytes. With 1 the files below t are counted: three in
    // t and two in t/sub make 5.
    EXPECT_EQ(files.QoGetFileSize(Home(QStringLiteral("t")), QString(), 1), 5);
    // With 0 the result is 4, which matches the three files in t plus the folder sub itself.
    EXPECT_EQ(files.QoGetFileSize(Home(QStringLiteral("t")), QString(), 0), 4);
    // Three files in the tree end in .a, but the result is 2: t/sub/4.a is not counted when a
    // suffix is given, even with 1 as third argument.
    EXPECT_EQ(files.QoGetFileSize(Home(QStringLiteral("t")), QStringLiteral(".a"), 1), 2);
    // The parent folder copy does not exist before this call and is made on the way.
    EXPECT_EQ(files.QoCopyFolder(Home(QStringLiteral("t")), Home(QStringLiteral("copy/t"))), 1);
    EXPECT_EQ(files.QoGetFileSize(Home(QStringLiteral("copy/t")), QString(), 1), 5);
    EXPECT_EQ(files.QoDeleteFolder(Home(QStringLiteral("copy"))), 1);
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("copy"))));
    // One read-only file deep in the tree makes the whole delete report 0, yet what could be
    // removed is gone: t/1.a disappears while t/sub/5 stays. A 0 therefore does not mean that the
    // tree is untouched.
    SetReadOnly(Home(QStringLiteral("t/sub/5")));
    EXPECT_EQ(files.QoDeleteFolder(Home(QStringLiteral("t"))), 0);
    EXPECT_TRUE(QFileInfo::exists(Home(QStringLiteral("t/sub/5"))));
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("t/1.a"))));
}

TEST_F(FileManageTest, PathSplitting)
{
    struct FileManageCase
    {
        const char *path, *folder, *name;
    };
    // The cut comes after the last slash, backslash or colon, and the separator stays with the
    // folder, so folder plus name gives the path back. "d/e\f.g" splits at the backslash into
    // "d/e\" and "f.g"; "C:name.txt" splits after the colon.
    const FileManageCase cases[] = {
        {"C:\\a\\b\\c.qoprt", "C:\\a\\b\\", "c.qoprt"},
        {"/home/u/x.txt", "/home/u/", "x.txt"},
        {"d/e\\f.g", "d/e\\", "f.g"},
        {"C:name.txt", "C:", "name.txt"},
        {"plain", "", "plain"},
        {"/folder/", "/folder/", ""},
    };
    for (const FileManageCase &c : cases) {
        QString folder, name;
        files.QoSplitPath(QLatin1String(c.path), folder, name);
        EXPECT_EQ(folder, QLatin1String(c.folder)) << c.path;
        EXPECT_EQ(name, QLatin1String(c.name)) << c.path;
        // The two single-value getters have to agree with QoSplitPath on the same path.
        EXPECT_EQ(files.QoGetFileName(QLatin1String(c.path)), QLatin1String(c.name));
        EXPECT_EQ(files.GetFolderName(QLatin1String(c.path)), QLatin1String(c.folder));
    }
}

TEST_F(FileManageTest, ProgramFolderIsTheHomeWithASeparator)
{
    // SetUp put this folder into QELVO_HOME, so the result follows the environment. The closing
    // slash lets a caller append a file name directly.
    EXPECT_EQ(files.QoGetModuleFolder(), m_home.path() + QLatin1Char('/'));
    EXPECT_TRUE(files.QoGetModuleFilePath().startsWith(files.QoGetModuleFolder()));
}

TEST_F(FileManageTest, ZipPacksAndUnpacksATree)
{
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("src/a.txt")), "alpha"));
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("src/深/b.bin")), QByteArray(5000, '\x07')));
    // The first argument picks the direction: 1 packs a folder into a zip, 0 unpacks a zip into a
    // folder. Entries are named relative to src, so src/a.txt comes back as dst/a.txt with no src
    // level between.
    EXPECT_EQ(files.QoCompressOrExtractFile(1, Home(QStringLiteral("src")), Home(QStringLiteral("out.zip"))),
              1);
    EXPECT_EQ(files.QoCompressOrExtractFile(0, Home(QStringLiteral("out.zip")), Home(QStringLiteral("dst"))),
              1);
    EXPECT_EQ(ReadAll(Home(QStringLiteral("dst/a.txt"))), QByteArray("alpha"));
    EXPECT_EQ(ReadAll(Home(QStringLiteral("dst/深/b.bin"))), QByteArray(5000, '\x07'));
    EXPECT_EQ(files.QoCompressOrExtractFile(1, Home(QStringLiteral("none")), Home(QStringLiteral("n.zip"))),
              0);
    // Packing a missing folder must not leave an empty archive behind.
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("n.zip"))));
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("junk.zip")), "not a zip"));
    EXPECT_EQ(files.QoCompressOrExtractFile(0, Home(QStringLiteral("junk.zip")), Home(QStringLiteral("j"))),
              0);
}

TEST_F(FileManageTest, ZipEntriesLeavingTheFolderAreRefused)
{
    // A zip with the one entry "../evil.txt" (stored), written by python3's zipfile.
    const QString zip = QStringLiteral(QELVO_TEST_DATA "/escape.zip");
    // The target is the folder in, so "../evil.txt" would resolve to evil.txt in the home folder,
    // which is where the next line looks.
    EXPECT_EQ(files.QoCompressOrExtractFile(0, zip, Home(QStringLiteral("in"))), 0);
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("evil.txt"))));
}

TEST_F(FileManageTest, HostileZipsAreRefusedWithAReason)
{
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("src/a.txt")), "alpha"));
    // Calls ZipPacker directly, because its Extract also hands back the error text that the table
    // below checks.
    ASSERT_TRUE(ZipPacker::Compress(Home(QStringLiteral("src")), Home(QStringLiteral("good.zip"))));
    // The others are written by python3's zipfile (make_vectors.py).
    const QString data = QStringLiteral(QELVO_TEST_DATA "/");
    struct FileManageCase
    {
        QString zip;
        bool unpacked;
        const char *reason;
    };
    const FileManageCase cases[] = {
        {Home(QStringLiteral("good.zip")), true, ""},
        {data + QStringLiteral("longname.zip"), false, "5000 bytes is longer than the system allows"},
        {data + QStringLiteral("zeroname.zip"), false, "would land outside the folder"},
        {data + QStringLiteral("escape.zip"), false, "would land outside the folder"},
        {data + QStringLiteral("damaged.zip"), false, "the zip archive is damaged"},
    };
    for (const FileManageCase &c : cases) {
        // Each archive gets a folder named after itself, so files from one case cannot satisfy or
        // spoil the check of another.
        const QString folder = Home(QStringLiteral("out/") + QFileInfo(c.zip).fileName());
        QString error;
        EXPECT_EQ(ZipPacker::Extract(c.zip, folder, &error), c.unpacked) << c.zip.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason)))
            << c.zip.toStdString() << ": " << error.toStdString();
    }
    EXPECT_EQ(ReadAll(Home(QStringLiteral("out/good.zip/a.txt"))), QByteArray("alpha"));
    // A refused archive must not leave this file in its target folder.
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("out/zeroname.zip/safe.txt"))));
}
