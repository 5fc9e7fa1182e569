#include "WatchedFolders.h"
#include "DiskWatchers.h"
#include "FilePathExtRows.h"
#include "FileTypeTable.h"
#include "RecordsTest.h"
#include "TSysMgr.h"
#include "WatchSettings.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

class WatchedFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        drives = SysMgr().FixedDrives;
        excluded = SysMgr().ExclusionList;
        temp = SysMgr().TempDir;
        SysMgr().FixedDrives = QStringLiteral("/;/data/");
        SysMgr().ExclusionList = {QStringLiteral("/tmp/ex/")};
        SysMgr().TempDir = QStringLiteral("/var/clienttemp/");
    }
    void TearDown() override
    {
        SysMgr().FixedDrives = drives;
        SysMgr().ExclusionList = excluded;
        SysMgr().TempDir = temp;
    }
    QString drives;
    QStringList excluded;
    QString temp;
};

TEST_F(WatchedFoldersTest, ExcludedTemporaryAndRecycleFoldersAreNotProcessed)
{
    const QString program = QDir::fromNativeSeparators(SysMgr().programFolder());
    const QList<std::pair<QString, bool>> cases = {
        {QStringLiteral("/TMP/EX/Sub"), false},
        {QStringLiteral("/tmp/ex"), false},
        {QStringLiteral("/tmp/ex2"), true},
        {QStringLiteral("/home/anna/work/"), true},
        {QStringLiteral("/var/clienttemp/x"), false},
        {QStringLiteral("/data/$RECYCLE.BIN/S-1"), false},
        {QStringLiteral("/data/.Trash-%1/files").arg(::getuid()), false},
        {QStringLiteral("/$RECYCLE.BIN/"), false},
        {program + QStringLiteral("/TempLoadedAccessory"), false},
        {program + QStringLiteral("/TempFolder/Pic/a"), false},
        {program + QStringLiteral("/TempFolder"), true},
        {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
             QStringLiteral("/Trash/files"),
         false},
    };
    for (const auto &[folder, watched] : cases)
        EXPECT_EQ(IsPathWatched(folder), watched) << folder.toStdString();

    // A folder on no fixed drive is processed; with no fixed drive known nothing is.
    SysMgr().FixedDrives = QStringLiteral("/data/");
    EXPECT_TRUE(IsPathWatched(QStringLiteral("/mnt/usb/$RECYCLE.BIN")));
    SysMgr().FixedDrives.clear();
    EXPECT_FALSE(IsPathWatched(QStringLiteral("/data/a")));
}

using WatchSetupTest = RecordsTest;

TEST_P(WatchSetupTest, AUserWithoutFileTypesWatchesPrintOutputsOnly)
{
    FilePathExtRows rows(connection(), SysMgr());
    const WatchSettings settings = LoadWatchSettings(rows, programFolder(), QStringLiteral("User One"));
    EXPECT_EQ(settings.WatchedExtensions, QStringList{QStringLiteral(".out")});
    EXPECT_TRUE(settings.noFileTypes);
    EXPECT_EQ(settings.watchedRoots, QStringList{QDir::homePath()});

    FileTypeTable table;
    table.Build(connection(), SysMgr(), programFolder(), QStringLiteral("User One"));
    EXPECT_EQ(table.FileExts, QStringList{QStringLiteral(".qod")});
    EXPECT_EQ(table.FileTypeCaptions, QStringList{QStringLiteral("DrawFile")});
}

TEST_P(WatchSetupTest, TheUsersTypesMakeTheMasksAndTheTypeTable)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::green);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "JPG");
    const QList<std::tuple<QString, QString, QString, QVariant>> types = {
        {QStringLiteral("{A}"), QStringLiteral(".prj"), QStringLiteral("Pattern"), jpeg},
        {QStringLiteral("{B}"), QStringLiteral(".MRK"), QStringLiteral("Layout"), QVariant()},
        {QStringLiteral("{C}"), QStringLiteral(".out"), QStringLiteral("Grading"), QVariant()},
        {QStringLiteral("{D}"), QStringLiteral(".dxf"), QStringLiteral("Graph"), QVariant()}};
    for (const auto &[mid, name, type, picture] : types) {
        QVariantMap row = {{QStringLiteral("MID"), mid},
                           {QStringLiteral("iType"), 0},
                           {QStringLiteral("cName"), name},
                           {QStringLiteral("cFileType"), type}};
        if (picture.isValid())
            row.insert(QStringLiteral("iIcon"), picture);
        insertRow(QStringLiteral("FilePathExt"), row);
        if (mid != QStringLiteral("{D}"))
            insertRow(QStringLiteral("FilePathExt"),
                      {{QStringLiteral("MID"), mid + QStringLiteral("4")},
                       {QStringLiteral("iType"), 4},
                       {QStringLiteral("LID"), mid},
                       {QStringLiteral("cLogUser"), QStringLiteral("User One")}});
    }
    insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), QStringLiteral("{POLL}")},
                                              {QStringLiteral("iType"), 9},
                                              {QStringLiteral("cSize"), QStringLiteral("5")}});
    IniFile ini(ClientSettingsFile::path(programFolder()));
    ini.writeString(QStringLiteral("Output"), QStringLiteral("OutputPath"), QStringLiteral("/srv/out"));
    ini.writeString(QStringLiteral("AutoInfo"), QStringLiteral("WatchedRoots"), QStringLiteral("/a;/b"));

    FilePathExtRows rows(connection(), SysMgr());
    const WatchSettings settings = LoadWatchSettings(rows, programFolder(), QStringLiteral("User One"));
    QStringList sorted = settings.WatchedExtensions;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(sorted, (QStringList{QStringLiteral(".MRK"), QStringLiteral(".out"), QStringLiteral(".prj")}));
    EXPECT_FALSE(settings.noFileTypes);
    EXPECT_EQ(settings.watchedRoots, (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));

    FileTypeTable table;
    table.Build(connection(), SysMgr(), programFolder(), QStringLiteral("User One"));
    EXPECT_EQ(table.FileExts, (QStringList{QStringLiteral(".qod"), QStringLiteral(".out"),
                                           QStringLiteral(".MRK"), QStringLiteral(".prj")}));
    EXPECT_EQ(table.FileTypeCaptions.value(3), QStringLiteral("打版文件(.prj)"));
    EXPECT_EQ(table.FileIconIndexes, (QList<int>{0, -1, -1, 1}));
    EXPECT_EQ(table.FileIsPattern, (QList<bool>{false, false, false, true}));
    EXPECT_EQ(table.MarkerExts, QStringList{QStringLiteral(".mrk")});
    EXPECT_EQ(table.MarkerIconIndexes, QList<int>{-1});
    EXPECT_TRUE(QFileInfo::exists(programFolder() + QStringLiteral("/TempFolder/Pic/打版文件(.prj).jpg")));
    EXPECT_FALSE(QFileInfo::exists(programFolder() + QStringLiteral("/TempFolder/Pic/排料文件(.MRK).jpg")));
}

TEST_P(WatchSetupTest, StartingAgainReplacesTheWatchers)
{
    QTemporaryDir a, b;
    DiskWatchers watchers;
    const TFileDealMethod handler = [](TFileOperation, const QString &, const QString &) {};
    watchers.StartWatchers({a.path(), b.path(), a.filePath(QStringLiteral("missing"))},
                           {QStringLiteral(".prj")}, programFolder(), handler);
    watchers.StartWatchers({a.path(), b.path()}, {QStringLiteral(".prj")}, programFolder(), handler);
    ASSERT_EQ(watchers.DriveWatchers.size(), 2);
    EXPECT_TRUE(watchers.DriveWatchers[0]->isWatching());
    EXPECT_EQ(watchers.DriveWatchers[0]->NotifyFilters(), 0x1B);
    ASSERT_TRUE(watchers.AccessoryWatcher);
    EXPECT_TRUE(watchers.AccessoryWatcher->isWatching());
    EXPECT_EQ(watchers.AccessoryWatcher->FileMasks(), QStringList{QStringLiteral("*.*")});
    EXPECT_TRUE(QFileInfo(programFolder() + QStringLiteral("/TempLoadedAccessory")).isDir());
    watchers.setDriveWatchActive(false);
    EXPECT_FALSE(watchers.DriveWatchers[1]->isWatching());
    EXPECT_TRUE(watchers.AccessoryWatcher->isWatching());
    watchers.setAccessoryWatchActive(false);
    EXPECT_FALSE(watchers.AccessoryWatcher->isWatching());
    watchers.setDriveWatchActive(true);
    EXPECT_TRUE(watchers.DriveWatchers[1]->isWatching());
}

QELVO_BACKEND_TESTS(WatchSetupTest);

} // namespace
