#include "UpdateTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UpdateRelativePath, PlainNamesInRelativeFolders)
{
    const struct
    {
        const char *name;
        const char *subFolder;
        const char *relative; // nullptr: refused
    } cases[] = {
        {"Stylewise", "", "Stylewise"},
        {"Stylewise", "  ", "Stylewise"},
        {"QElvoUp", "", "Update/Temp/QElvoUp"},
        {"QElvoUp", "Tools\\", "Tools/QElvoUp"},
        {"qelvoup", "", "qelvoup"},
        {"a.ini", "Language\\CH_CN\\", "Language/CH_CN/a.ini"},
        {"a.ini", "Language/CH_CN", "Language/CH_CN/a.ini"},
        {"../x", "", nullptr},
        {"x", "..\\", nullptr},
        {"x", "a\\..\\..\\", nullptr},
        {"x", ".\\", nullptr},
        {"x", "a\\\\b\\", nullptr},
        {"x", "\\etc\\", nullptr},
        {"x", "/etc/", nullptr},
        {"x", "C:\\Windows\\", nullptr},
        {"", "", nullptr},
        {"..", "", nullptr},
        {"a\\b", "", nullptr},
        {"/etc/x", "", nullptr},
    };
    for (const auto &c : cases) {
        QString error;
        const auto relative = UpdateRelativePath(QString::fromUtf8(c.name), QString::fromUtf8(c.subFolder),
                                                 QStringLiteral("QElvoUp"), &error);
        if (c.relative) {
            EXPECT_EQ(relative.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.relative))
                << c.name << " in " << c.subFolder;
        } else {
            EXPECT_FALSE(relative) << c.name << " in " << c.subFolder;
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(ResolvesInside, FollowsLinksOfTheFolder)
{
    QTemporaryDir program;
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(outside.path(), program.filePath(QStringLiteral("away"))));
    ASSERT_TRUE(
        QFile::link(program.filePath(QStringLiteral("real")), program.filePath(QStringLiteral("near"))));
    EXPECT_TRUE(ResolvesInside(program.path(), program.filePath(QStringLiteral("x"))));
    EXPECT_TRUE(ResolvesInside(program.path(), program.filePath(QStringLiteral("new/deeper/x"))));
    EXPECT_TRUE(ResolvesInside(program.path(), program.filePath(QStringLiteral("near/x"))));
    EXPECT_FALSE(ResolvesInside(program.path(), program.filePath(QStringLiteral("away/x"))));
    EXPECT_FALSE(ResolvesInside(program.path(), program.filePath(QStringLiteral("away/new/x"))));
    EXPECT_FALSE(ResolvesInside(program.path(), outside.filePath(QStringLiteral("x"))));
}
