/*
 * Checks the per-user folder for runtime entries: its owner and mode, and how arbitrary names
 * become file names in it.
 */
#include "RuntimeFolder.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(RuntimeFolder, IsPrivateToThisUser)
{
    const QString folder = RuntimeFolder::path();
    ASSERT_FALSE(folder.isEmpty());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(RuntimeFolder, EncodesNamesIntoSafeFileNames)
{
    // Other characters become %XX for each UTF-8 byte, so one Chinese character turns into three
    // groups.
    const struct
    {
        QString name;
        QByteArray encoded;
    } cases[] = {
        {QStringLiteral("onlyoneinstance"), "onlyoneinstance"},
        {QStringLiteral("S_DATA"), "S_DATA"},
        {QStringLiteral("Global\\a/b"), "Global%5Ca%2Fb"},
        {QStringLiteral(".."), ".."},
        {QStringLiteral("a b~"), "a%20b%7E"},
        {QStringLiteral("更新"), "%E6%9B%B4%E6%96%B0"},
        {QString(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RuntimeFolder::encodedName(c.name), c.encoded) << c.name.toStdString();

    const QByteArray longName = RuntimeFolder::encodedName(QString(200, QLatin1Char('x')));
    EXPECT_TRUE(longName.startsWith("sha1-"));
    // "sha1-" and 40 hex digits make 45 characters. Names of 200 and 201 letters still differ, as
    // the hash covers the whole name.
    EXPECT_EQ(longName.size(), 45);
    EXPECT_NE(longName, RuntimeFolder::encodedName(QString(201, QLatin1Char('x'))));
    // Encoded slashes keep the name a single path component.
    EXPECT_FALSE(
        RuntimeFolder::entryPath(QStringLiteral("mutex"), QStringLiteral("a/../b")).contains("/../"));
}
