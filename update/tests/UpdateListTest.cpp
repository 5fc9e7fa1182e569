#include "UpdateList.h"
#include "TUpdateListItem.h"
#include "TimeText.h"
#include "TransferSpeed.h"
#include "UpdateTestFiles.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ParseUpdateListLine, SplitsTrimsAndCuts)
{
    const TUpdateListItem full =
        ParseUpdateListLine(QStringLiteral(" 7 ; Stylewise ; 12KB ;12288; sha256:ab ; Language\\CH_CN\\ "));
    EXPECT_EQ(full.ulColumn1, QStringLiteral("7"));
    EXPECT_EQ(full.ulFileName, QStringLiteral("Stylewise"));
    EXPECT_EQ(full.ulSizeText, QStringLiteral("12KB"));
    EXPECT_EQ(full.ulColumn4, QStringLiteral("12288"));
    EXPECT_EQ(full.ulColumn5, QStringLiteral("sha256:ab"));
    EXPECT_EQ(full.ulSubFolder, QStringLiteral("Language\\CH_CN\\"));

    const TUpdateListItem shortLine = ParseUpdateListLine(QStringLiteral("a;b"));
    EXPECT_EQ(shortLine.ulColumn1, QStringLiteral("a"));
    EXPECT_TRUE(shortLine.ulFileName.isEmpty());
    EXPECT_TRUE(shortLine.ulSizeText.isEmpty());
    EXPECT_TRUE(shortLine.ulColumn4.isEmpty());
    EXPECT_TRUE(shortLine.ulColumn5.isEmpty());
    EXPECT_EQ(shortLine.ulSubFolder, QStringLiteral("b"));

    const TUpdateListItem longLine =
        ParseUpdateListLine(QString(12, QLatin1Char('x')) + QStringLiteral(";n;s;c;d;"));
    EXPECT_EQ(longLine.ulColumn1.size(), 10);
}

TEST(UpdateSizeText, KilobytesRoundedUp)
{
    const struct
    {
        qint64 bytes;
        const char *text;
    } cases[] = {{0, "0KB"}, {1, "1KB"}, {1024, "1KB"}, {1025, "2KB"}, {2048, "2KB"}, {2049, "3KB"}};
    for (const auto &c : cases)
        EXPECT_EQ(UpdateSizeText(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST(TrimUpdateList, KeepsLinesWhoseFileHasTheSizeText)
{
    QTemporaryDir program;
    ASSERT_TRUE(writeFileMakingFolder(program.filePath(QStringLiteral("big.bin")), QByteArray(1025, 'x')));
    ASSERT_TRUE(writeFileMakingFolder(program.filePath(QStringLiteral("empty.txt")), QByteArray()));
    ASSERT_TRUE(
        writeFileMakingFolder(program.filePath(QStringLiteral("sub/inner.txt")), QByteArray(10, 'y')));
    const QByteArray kept2KB = "1;big.bin;2KB;1025;sha256:00;";
    const QByteArray dropped1KB = "2;big.bin;1KB;1025;sha256:00;";
    const QByteArray kept0KB = "3;empty.txt;0KB;0;sha256:00;";
    const QByteArray droppedMissing = "4;missing.txt;1KB;1;sha256:00;";
    const QByteArray keptSub = "5;inner.txt;1KB;10;sha256:00;sub\\";
    const QByteArray droppedOutside = "6;passwd;1KB;10;sha256:00;..\\..\\etc\\";
    const QString list = program.filePath(QStringLiteral("Update/UpdateList.dat"));
    ASSERT_TRUE(writeFileMakingFolder(list, kept2KB + "\r\n" + dropped1KB + "\n" + kept0KB + "\r\n" +
                                                droppedMissing + "\r\n" + keptSub + "\r\n" + droppedOutside));
    ASSERT_TRUE(TrimUpdateList(list, program.path(), CodePage("CP936")));
    EXPECT_EQ(fileBytes(list), kept2KB + "\r\n" + kept0KB + "\r\n" + keptSub + "\r\n");

    const QString none = program.filePath(QStringLiteral("Update/none.dat"));
    EXPECT_TRUE(TrimUpdateList(none, program.path(), CodePage("CP936")));
    EXPECT_FALSE(QFile::exists(none));
}

TEST(TransferSpeed, TextOfThePacketsCountedWithinASecond)
{
    const struct
    {
        int packets;
        const char *text;
    } cases[] = {{0, "0.000 B/S"}, {3, "96.000 KB/S"}, {48, "1.500 MB/S"}};
    for (const auto &c : cases) {
        TransferSpeed speed(1000);
        for (int i = 0; i < c.packets; ++i)
            EXPECT_FALSE(speed.packetArrived(1000 + i)) << c.packets;
        EXPECT_EQ(speed.packetArrived(2000).value_or(QString()), QLatin1String(c.text)) << c.packets;
        EXPECT_EQ(speed.packetArrived(3000).value_or(QString()), QStringLiteral("0.000 B/S"));
    }
}

TEST(TimeText, WrittenAndReadWithAnyDateSeparator)
{
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(TimeText(time), QStringLiteral("2024-03-05 14:07:09"));
    for (const char *text : {"2024-03-05 14:07:09", "2024/03/05 14:07:09", "2024.03.05 14:07:09"})
        EXPECT_EQ(TimeFromText(QLatin1String(text)), time) << text;
    EXPECT_FALSE(TimeFromText(QStringLiteral("yesterday")).isValid());
}
