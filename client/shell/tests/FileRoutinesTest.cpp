#include "FileRoutines.h"
#include "FileLists.h"
#include "FileVersionMarker.h"
#include "ImageFormat.h"

#include <FileLock.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
class FilesFixture : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return QDir(folder.path()).filePath(relative); }
    QString write(const QString &relative, const QByteArray &content)
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return full;
    }
    QStringList relative(const QStringList &paths) const
    {
        QStringList names;
        for (const QString &p : paths)
            names.append(QDir(folder.path()).relativeFilePath(p));
        names.sort();
        return names;
    }

    QTemporaryDir folder;
};

TEST(ImageFormat, FirstTwoBytesNameTheFormat)
{
    struct FileRoutinesCase
    {
        QByteArray head;
        QString format;
    };
    const FileRoutinesCase cases[] = {
        {"BM..", u"BMP"_s},
        {QByteArray::fromHex("ffd8ffe0"), u"JPEG"_s},
        {"GIF89a", u"GIF"_s},
        {QByteArray::fromHex("0a05"), u"PCX"_s},
        {QByteArray::fromHex("89504e47"), u"PNG"_s},
        {"8BPS", u"PSD"_s},
        {QByteArray::fromHex("59a6"), u"RAS"_s},
        {QByteArray::fromHex("01da"), u"SGI"_s},
        {"II*\0", u"TIFF"_s},
        {QByteArray::fromHex("01000000"), u"EMF"_s},
        {"MM", u"ERR"_s},
        {"B", u"ERR"_s},
        {"", u""_s},
    };
    for (const FileRoutinesCase &c : cases) {
        QByteArray bytes = c.head;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(bytes.size());
        EXPECT_EQ(DetectImageFormat(buffer), c.format) << c.head.toHex().toStdString();
    }
}

TEST_F(FilesFixture, PicturesAreScaledToFitTwoHundred)
{
    struct FileRoutinesCase
    {
        QSize source;
        QSize result;
    };
    const FileRoutinesCase cases[] = {
        {{400, 100}, {200, 50}}, {{150, 120}, {150, 120}}, {{300, 301}, {199, 200}}};
    for (const FileRoutinesCase &c : cases) {
        QImage picture(c.source, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString source = path(u"in.png"_s);
        ASSERT_TRUE(picture.save(source));
        const QString jpeg = CompressEmfToJpeg(source, folder.path());
        ASSERT_EQ(jpeg, path(u"TmpCompressEMF.jpg"_s));
        EXPECT_EQ(QImage(jpeg).size(), c.result);
    }
    EXPECT_EQ(CompressEmfToJpeg(path(u"missing.emf"_s), folder.path()), QString());
}

TEST_F(FilesFixture, FileTimesAtTwoSecondsInTheLocaleForm)
{
    const QString file = write(u"a.prj"_s, "x");
    const QDateTime when(QDate(2025, 11, 3), QTime(8, 5, 7));
    ASSERT_TRUE(SetFileTimes(file, when));
    EXPECT_EQ(GetFileTimeText(file, FileTimeKind::LastWrite, u'/'), u"2025/11/03 08:05:06"_s);
    EXPECT_EQ(GetFileTimeText(path(u"*.prj"_s), FileTimeKind::LastAccess, u'-'), u"2025-11-03 08:05:06"_s);
    EXPECT_FALSE(GetFileTimeText(file, FileTimeKind::Creation).isEmpty());
    EXPECT_EQ(GetFileTimeText(path(u"*.dxf"_s), FileTimeKind::LastWrite), QString());
    EXPECT_FALSE(SetFileTimes(path(u"missing"_s), when));
}

TEST_F(FilesFixture, SetFileTimesOnAReadOnlyFileKeepsItReadOnly)
{
    const QString file = write(u"ro.txt"_s, "x");
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(SetFileTimes(file, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 6))));
    EXPECT_EQ(QFile::permissions(file) & QFileDevice::WriteOwner, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(file).lastModified(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 6)));
}

TEST_F(FilesFixture, SizeAndLockOfMissingAndPresentFiles)
{
    const QString file = write(u"s.bin"_s, QByteArray(1500, 'a'));
    EXPECT_EQ(GetFileSize(file), 1500);
    EXPECT_EQ(GetFileSize(path(u"missing"_s)), -1);
    EXPECT_FALSE(IsFileLocked(file));
    EXPECT_FALSE(IsFileLocked(path(u"missing"_s)));
}

TEST_F(FilesFixture, VersionMarkerOfAProgramFile)
{
    struct FileRoutinesCase
    {
        QByteArray content;
        QString version;
    };
    const QByteArray marker = QELVO_FILE_VERSION_PREFIX;
    const FileRoutinesCase cases[] = {
        {"\x7f"
         "ELF...." +
             marker + "5.2.1.0" + QByteArray(1, '\0') + "rest",
         u"5.2.1.0"_s},
        {marker + QByteArray(1, '\0') + "junk" + marker + "1.0.12.7" + QByteArray(1, '\0'), u"1.0.12.7"_s},
        {QByteArray(3 << 20, 'x') + marker + "2.0.0.1" + QByteArray(1, '\0'), u"2.0.0.1"_s},
        {marker + "5.2.1" + QByteArray(1, '\0'), u""_s},
        {"no version here", u""_s},
    };
    for (const FileRoutinesCase &c : cases)
        EXPECT_EQ(GetFileVersionText(write(u"prog"_s, c.content)), c.version);
    EXPECT_EQ(GetFileVersionText(path(u"missing"_s)), QString());
}

TEST_F(FilesFixture, DeleteFolderFilesKeepsTheFolders)
{
    write(u"t/a.txt"_s, "1");
    write(u"t/sub/b.txt"_s, "2");
    write(u"t/sub/deeper/.hidden"_s, "3");
    const QString outside = write(u"keep.txt"_s, "4");
    QFile::link(outside, path(u"t/link.txt"_s));
    DeleteFolderFiles(path(u"t"_s));
    EXPECT_TRUE(QDir(path(u"t/sub/deeper"_s)).exists());
    EXPECT_TRUE(QDir(path(u"t"_s)).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    EXPECT_TRUE(QDir(path(u"t/sub/deeper"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(FilesFixture, ListFilesByExtensionWithoutRegardToCase)
{
    write(u"l/a.xls"_s, "");
    write(u"l/B.XLS"_s, "");
    write(u"l/c.xlsx"_s, "");
    write(u"l/sub/d.xls"_s, "");
    EXPECT_EQ(relative(ListFilesByExt(path(u"l"_s), u".XLS"_s)), (QStringList{u"l/B.XLS"_s, u"l/a.xls"_s}));
    EXPECT_EQ(relative(ListFilesByExt(path(u"l"_s), u".*"_s)),
              (QStringList{u"l/B.XLS"_s, u"l/a.xls"_s, u"l/c.xlsx"_s, u"l/sub"_s}));
    EXPECT_TRUE(ListFilesByExt(path(u"nowhere"_s), u".xls"_s).isEmpty());
}

TEST_F(FilesFixture, SubFoldersDepthFirst)
{
    write(u"f/a/a1/x"_s, "");
    write(u"f/b/x"_s, "");
    write(u"f/.cache/x"_s, "");
    QStringList list{u"given"_s};
    ListSubFolders(path(u"f"_s), list);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], u"given"_s);
    EXPECT_EQ(QDir(folder.path()).relativeFilePath(list[1]), u"f/a"_s);
    EXPECT_EQ(QDir(folder.path()).relativeFilePath(list[2]), u"f/a/a1"_s);
    EXPECT_EQ(QDir(folder.path()).relativeFilePath(list[3]), u"f/b"_s);
}

TEST_F(FilesFixture, SpreadsheetFilesUnderTheSizeLimit)
{
    write(u"x/small.xls"_s, QByteArray(102400, 'a'));
    write(u"x/sub/large.XLSX"_s, QByteArray(102912, 'a'));
    write(u"x/sub/other.txt"_s, "a");
    const QString single = write(u"y.xlsx"_s, QByteArray(10, 'a'));
    EXPECT_EQ(relative(ListExcelFiles(path(u"x"_s), true, 100)), QStringList{u"x/small.xls"_s});
    EXPECT_EQ(relative(ListExcelFiles(path(u"x"_s), false, 100)),
              (QStringList{u"x/small.xls"_s, u"x/sub/large.XLSX"_s}));
    EXPECT_EQ(relative(ListExcelFilesOf({path(u"x/sub"_s), single, path(u"x/sub/other.txt"_s)}, false, 0)),
              (QStringList{u"x/sub/large.XLSX"_s, u"y.xlsx"_s}));
}

TEST_F(FilesFixture, FileHeldByAnotherLockIsLocked)
{
    const QString file = write(u"held.xls"_s, "x");
    FileLock lock;
    ASSERT_EQ(lock.tryLock(file), FileLock::Result::Acquired);
    EXPECT_TRUE(IsFileLocked(file));
    EXPECT_TRUE(ListExcelFiles(folder.path(), false, 0).isEmpty());
    lock.unlock();
    EXPECT_FALSE(IsFileLocked(file));
}

} // namespace
