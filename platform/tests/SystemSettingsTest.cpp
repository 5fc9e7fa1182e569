/*
 * Reads settings from missing, written and shipped files and checks which value wins. A usable
 * value in the file replaces the built-in default; a missing file, an empty text or an unusable
 * number falls back to it. The last tests look at where the file lives and who may read it.
 */
#include "SystemSettings.h"
#include "PlatformTestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SystemSettingsTest, MissingFileGivesTheDefaults)
{
    const SystemSettings settings(testDataPath(QStringLiteral("no-such-file.ini")));
    EXPECT_EQ(settings.ansiCodePage(), QStringLiteral("CP936"));
    EXPECT_EQ(settings.sharedKeyText(), QStringLiteral("quibt"));
    EXPECT_EQ(settings.passwordKeyText(), QStringLiteral("dorek4718"));
    EXPECT_EQ(settings.emptyPasswordText(), QStringLiteral("pemvortaq"));
}

TEST(SystemSettingsTest, FileOverridesTheDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("System.ini"));
    // Section and key names are matched without regard to case, and the blanks around the equals
    // sign are dropped, while the blank inside "other key" stays.
    ASSERT_TRUE(writeFileBytes(path, "[system]\r\nansicodepage = GB18030\r\n[CIPHER]\r\n"
                                     "SharedKeyText=other key\r\nPasswordKeyText=\r\n"
                                     "[Session]\r\nEmptyPasswordText=blank\r\n"));
    const SystemSettings settings(path);
    EXPECT_EQ(settings.ansiCodePage(), QStringLiteral("GB18030"));
    EXPECT_EQ(settings.sharedKeyText(), QStringLiteral("other key"));
    EXPECT_EQ(settings.passwordKeyText(), QStringLiteral("dorek4718")); // empty means the default
    EXPECT_EQ(settings.emptyPasswordText(), QStringLiteral("blank"));
}

TEST(SystemSettingsTest, TrackerHandleSizeFallsBackToFour)
{
    EXPECT_EQ(SystemSettings(testDataPath(QStringLiteral("no-such-file.ini"))).oleInPlaceBorderWidth(), 4);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("System.ini"));
    // Only a whole number from 1 up is taken; zero, a negative number, a word and an empty value
    // give 4.
    const struct
    {
        const char *value;
        int expected;
    } cases[] = {{"6", 6}, {"1", 1}, {"0", 4}, {"-3", 4}, {"wide", 4}, {"", 4}};
    for (const auto &c : cases) {
        // The same path is written anew for each case, so the settings are built again to read it.
        ASSERT_TRUE(
            writeFileBytes(path, QByteArray("[windows]\r\noleinplaceborderwidth=") + c.value + "\r\n"));
        EXPECT_EQ(SystemSettings(path).oleInPlaceBorderWidth(), c.expected) << c.value;
    }
}

TEST(SystemSettingsTest, LivesInTheConfigFolder)
{
    // Only the end of the path is compared, as the folder before it depends on where the program
    // is.
    EXPECT_TRUE(SystemSettings::defaultPath().endsWith(QStringLiteral("/Config/System.ini")));
}

// The key texts decipher the database login: the shipped file is its owner's alone.
TEST(SystemSettingsTest, TheProgramFoldersFileIsReadableByItsOwnerOnly)
{
    const QString path = QStringLiteral(QELVO_BIN_DIR "/Config/") + QLatin1String(SystemSettings::FileName);
    ASSERT_TRUE(QFileInfo::exists(path));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The owner's read bit is in the mask as well, so one comparison asks that it is set and the
    // six others are clear. Mode 0600 passes and 0640 fails; the owner's write bit is not looked
    // at.
    EXPECT_EQ(QFile::permissions(path) & (others | QFileDevice::ReadOwner), QFileDevice::ReadOwner);
    EXPECT_EQ(SystemSettings(path).sharedKeyText(), QStringLiteral("quibt"));
}

} // namespace
