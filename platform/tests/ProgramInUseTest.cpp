/*
 * Checks that a program file counts as in use while a process runs it, with a copy of /bin/sleep
 * as the program.
 */
#include "ProgramInUse.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramInUse, WhileAProcessRunsTheFile)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("sleeper"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), copy));
    // A link must lead to the same answer as the file it points to.
    ASSERT_TRUE(QFile::link(copy, folder.filePath(QStringLiteral("symlink"))));
    const QString other = folder.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), other));

    EXPECT_FALSE(ProgramInUse(copy));
    QProcess sleeper;
    // Thirty seconds outlast the checks; kill() ends the process early.
    sleeper.start(copy, {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    EXPECT_TRUE(ProgramInUse(copy));
    EXPECT_TRUE(ProgramInUse(folder.filePath(QStringLiteral("symlink"))));
    EXPECT_FALSE(ProgramInUse(other)) << "same content, another file";
    EXPECT_FALSE(ProgramInUse(folder.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(ProgramInUse(QString()));
    sleeper.kill();
    // Waits until the process is really gone before asking again.
    sleeper.waitForFinished();
    EXPECT_FALSE(ProgramInUse(copy));
    EXPECT_TRUE(ProgramInUse(QCoreApplication::applicationFilePath()));
}
