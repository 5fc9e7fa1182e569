/*
 * Compares what SystemInfo reports with a recorded mount table and with the machine the test runs
 * on. The recorded table fixes the exact list and its order; on the live machine only properties
 * that hold anywhere can be checked.
 */
#include "SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(SystemInfo, FixedDrivesAreTheLocalDiskFileSystemsOnce)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/mountinfo.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The list is compared in order. A mount table writes a space as \040 and a tab as \011, so
    // the two names with blanks show that these escapes are undone.
    const QStringList expected = {QStringLiteral("/"),
                                  QStringLiteral("/boot/efi"),
                                  QStringLiteral("/media/My Disk"),
                                  QStringLiteral("/home"),
                                  QStringLiteral("/data"),
                                  QStringLiteral("/mnt/windows"),
                                  QStringLiteral("/mnt/tab\tname")};
    EXPECT_EQ(SystemInfo::fixedDrivesIn(file.readAll()), expected);
    EXPECT_TRUE(SystemInfo::fixedDrivesIn(QByteArray()).isEmpty());
}

TEST(SystemInfo, FixedDrivesOfThisMachineAreFoldersListedOnce)
{
    const QStringList drives = SystemInfo::fixedDrives();
    // A set drops duplicates, so equal sizes mean that no drive is listed twice.
    EXPECT_EQ(QSet<QString>(drives.begin(), drives.end()).size(), drives.size());
    for (const QString &drive : drives)
        EXPECT_TRUE(QDir(drive).exists()) << drive.toStdString();
}

TEST(SystemInfo, NamesMatchWhatTheSystemToolsSay)
{
    // A tool that does not start or prints nothing gives an empty text, which then fails the
    // comparison with a real name. Trimming takes off the newline at the end of the output.
    const auto toolSays = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(5000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(SystemInfo::loginName(), toolSays(QStringLiteral("id"), {QStringLiteral("-un")}));
    EXPECT_EQ(SystemInfo::computerName(), toolSays(QStringLiteral("uname"), {QStringLiteral("-n")}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(SystemInfo::buildVersion())
                    .hasMatch())
        << SystemInfo::buildVersion().toStdString();
}
