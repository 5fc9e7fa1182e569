/*
 * Exercises the file of remembered login names, one marked Base64 line per name. Reading skips
 * lines it cannot use and folds spellings that differ in case, while writing appends and leaves
 * foreign lines in place. The raw bytes are compared next to names(), because the two deliberately
 * differ.
 */
#include "LoginHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unreadable file gives an empty array, the same as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(LoginHistory, MissingFileHoldsNoNames)
{
    QTemporaryDir folder;
    EXPECT_TRUE(LoginHistory(folder.filePath(QStringLiteral("history.dat"))).names().isEmpty());
}

TEST(LoginHistory, RemembersEachNameOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.dat"));
    const LoginHistory history(path);
    ASSERT_TRUE(history.remember(QStringLiteral("admin")));
    ASSERT_TRUE(history.remember(QStringLiteral("张三")));
    ASSERT_TRUE(history.remember(QStringLiteral("admin")));
    // names() keeps the first spelling, so "ADMIN" adds a line to the file but no entry to the
    // list.
    ASSERT_TRUE(history.remember(QStringLiteral("ADMIN")));
    EXPECT_EQ(history.names(), (QStringList{QStringLiteral("admin"), QStringLiteral("张三")}));
    // "admin" is not appended twice; the other spelling gets its own line.
    EXPECT_EQ(contents(path).count('\n'), 3);
    // The names of past logins are the owner's only.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST(LoginHistory, LineFormatAndForeignLines)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.dat"));
    EXPECT_EQ(LoginHistory::encodeLine(QStringLiteral("admin")), QStringLiteral("qelvo-user:YWRtaW4="));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Mixes CRLF and LF endings, a line without the marker, a marker with invalid Base64 and
        // bytes that are not UTF-8.
        file.write("garbage without marker\r\nqelvo-user:YWRtaW4=\r\nqelvo-user:!!notbase64\n\xff\xfe\n"
                   "qelvo-user:QURNSU4=\n");
    }
    const LoginHistory history(path);
    EXPECT_EQ(history.names(), QStringList{QStringLiteral("admin")});
    ASSERT_TRUE(history.remember(QStringLiteral("lisi")));
    // Appending keeps the unusable lines byte for byte but turns CRLF into LF.
    const QByteArray after = contents(path);
    EXPECT_TRUE(
        after.startsWith("garbage without marker\nqelvo-user:YWRtaW4=\nqelvo-user:!!notbase64\n\xff\xfe\n"));
    EXPECT_TRUE(after.endsWith("qelvo-user:bGlzaQ==\n"));
}

TEST(LoginHistory, UnwritableFileReportsFailure)
{
    QTemporaryDir folder;
    // The folder "missing" does not exist and remember() does not create it, so opening the file
    // fails.
    const LoginHistory history(folder.filePath(QStringLiteral("missing/history.dat")));
    EXPECT_FALSE(history.remember(QStringLiteral("admin")));
}
