/*
 * Checks how the program's folder, file name and full path fit together, and the conversion of
 * texts to code page bytes. The expected file name is that of the test program itself.
 */
#include "AfxProgram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

TEST(AfxProgram, FolderAndFileMakeTheProgramPath)
{
    const QString folder = AfxGetFileAllPath();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(folder + AfxGetModuleFileName(), AfxGetModuleFilePath());
    EXPECT_EQ(AfxGetModuleFileName(), QStringLiteral("sqldb_tests"));
}

TEST(AfxProgram, ProgramFolderFollowsQelvoHome)
{
    // The variable replaces the folder only: a missing "/" is added at its end, and the file name
    // still comes from the running program.
    qputenv("QELVO_HOME", "/opt/qelvo");
    EXPECT_EQ(AfxGetFileAllPath(), QStringLiteral("/opt/qelvo/"));
    EXPECT_EQ(AfxGetModuleFilePath(), QStringLiteral("/opt/qelvo/sqldb_tests"));
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    qunsetenv("QELVO_HOME");
}

TEST(AfxProgram, TextInTheAnsiCodePage)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {{QStringLiteral("abc"), QByteArray("abc")},
                 {QStringLiteral("中文"), QByteArray("\xD6\xD0\xCE\xC4")}, // GBK, as python3 encodes it
                 {QString(), QByteArray()}};
    for (const auto &c : cases) {
        // The caller owns the returned array; the char[] form of unique_ptr releases it with
        // delete[].
        std::unique_ptr<char[]> bytes(AfxStringUniCodeTopChar(c.text));
        EXPECT_EQ(QByteArray(bytes.get()), c.bytes);
        // Checks the terminator at the byte length, not the character count: two Chinese
        // characters take four bytes, so it is at index 4. The empty text still gets a buffer with
        // the terminator at index 0.
        EXPECT_EQ(bytes[c.bytes.size()], '\0');
    }
}
