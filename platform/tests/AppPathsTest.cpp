#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>

#include "PlatformTestFiles.h"

#include <gtest/gtest.h>

namespace {

class AppPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedHome = qgetenv("QELVO_HOME");
        savedRoot = qgetenv("QELVO_DRIVE_ROOT");
        qunsetenv("QELVO_HOME");
        qunsetenv("QELVO_DRIVE_ROOT");
    }
    void TearDown() override
    {
        restore("QELVO_HOME", savedHome);
        restore("QELVO_DRIVE_ROOT", savedRoot);
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray savedHome;
    QByteArray savedRoot;
};

TEST_F(AppPathsTest, ProgramFolderIsTheExecutablesFolderByDefault)
{
    EXPECT_EQ(AppPaths::programFolder(), QCoreApplication::applicationDirPath());
    QDir parent(QCoreApplication::applicationDirPath());
    parent.cdUp();
    EXPECT_EQ(AppPaths::driveRoot(), parent.absolutePath());
}

TEST_F(AppPathsTest, EnvironmentNamesTheFolders)
{
    qputenv("QELVO_HOME", "/opt/qelvo/bin/");
    EXPECT_EQ(AppPaths::programFolder(), QStringLiteral("/opt/qelvo/bin"));
    EXPECT_EQ(AppPaths::driveRoot(), QStringLiteral("/opt/qelvo"));
    EXPECT_EQ(AppPaths::configFolder(), QStringLiteral("/opt/qelvo/bin/Config"));

    qputenv("QELVO_DRIVE_ROOT", "/srv/drive");
    EXPECT_EQ(AppPaths::driveRoot(), QStringLiteral("/srv/drive"));
    EXPECT_EQ(AppPaths::inDriveRoot(QStringLiteral("SoftConfig.ini")),
              QStringLiteral("/srv/drive/SoftConfig.ini"));
}

TEST_F(AppPathsTest, RootProgramFolderIsItsOwnDriveRoot)
{
    qputenv("QELVO_HOME", "/");
    EXPECT_EQ(AppPaths::programFolder(), QStringLiteral("/"));
    EXPECT_EQ(AppPaths::driveRoot(), QStringLiteral("/"));
    EXPECT_EQ(AppPaths::inDriveRoot(QStringLiteral("a.ini")), QStringLiteral("/a.ini"));
}

TEST_F(AppPathsTest, RelativeNamesMayUseWindowsSeparators)
{
    qputenv("QELVO_HOME", "/opt/qelvo/bin");
    const struct
    {
        const char *relative;
        const char *expected;
    } cases[] = {
        {"TempFolder\\EditingFiles\\", "/opt/qelvo/bin/TempFolder/EditingFiles/"},
        {"Config/SqlLog.ini", "/opt/qelvo/bin/Config/SqlLog.ini"},
        {"", "/opt/qelvo/bin"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppPaths::inProgramFolder(QString::fromUtf8(c.relative)), QString::fromUtf8(c.expected))
            << c.relative;
    EXPECT_EQ(AppPaths::inConfigFolder(QStringLiteral("System.ini")),
              QStringLiteral("/opt/qelvo/bin/Config/System.ini"));
}

TEST_F(AppPathsTest, RelativeHomeIsMadeAbsolute)
{
    qputenv("QELVO_HOME", "some\\folder");
    EXPECT_EQ(AppPaths::programFolder(), QDir::current().absoluteFilePath(QStringLiteral("some/folder")));
}

} // namespace
