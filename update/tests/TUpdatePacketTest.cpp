#include "TUpdatePacket.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Vectors written by data/make_packets.py with python3's struct.
QByteArray vector(const char *name)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray ListText = "1;a.txt;1KB;5;sha256:00;\r\n";

} // namespace

TEST(TUpdatePacket, ClientPacketsMatchTheVectors)
{
    const struct
    {
        const char *file;
        TUpdatePacket packet;
    } cases[] = {
        {"command-getIsUpdate-list.bin", TUpdatePacket::command("getIsUpdate", true)},
        {"command-getUpdateFile-nolist.bin", TUpdatePacket::command("getUpdateFile", false)},
        {"list-data.bin", TUpdatePacket::listData(ListText, qint32(ListText.size()))},
        {"list-end.bin", TUpdatePacket::fileFinished()},
    };
    for (const auto &c : cases) {
        const QByteArray expected = vector(c.file);
        ASSERT_EQ(expected.size(), TUpdatePacket::Size) << c.file;
        EXPECT_TRUE(c.packet.encode() == expected) << c.file;
    }
}

TEST(TUpdatePacket, ServerPacketsDecode)
{
    const CodePage gbk("CP936");
    QString error;
    const auto data = TUpdatePacket::decode(vector("server-file-data.bin"), &error);
    ASSERT_TRUE(data) << error.toStdString();
    EXPECT_EQ(gbk.toUnicode(data->upFileName), QStringLiteral("说明.txt"));
    EXPECT_EQ(gbk.toUnicode(data->upSubFolder), QStringLiteral("文档\\"));
    EXPECT_EQ(data->upData, QByteArray("hello"));
    EXPECT_EQ(data->upFileSize, 5);
    EXPECT_EQ(data->upTotalSize, 12);
    EXPECT_FALSE(data->upFileFinished);
    EXPECT_FALSE(data->upAllFinished);
    EXPECT_TRUE(data->encode() == vector("server-file-data.bin"));

    const auto end = TUpdatePacket::decode(vector("server-file-end.bin"), &error);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->upFileFinished);
    EXPECT_EQ(end->upFileTime, QByteArray("2024-03-05 14:07:09"));
    EXPECT_TRUE(end->upData.isEmpty());
}

TEST(TUpdatePacket, MalformedPacketsAreRefused)
{
    const QByteArray good = vector("server-file-data.bin");
    ASSERT_EQ(good.size(), TUpdatePacket::Size);
    auto withByte = [&](int offset, char value) {
        QByteArray bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    auto withInt = [&](int offset, qint32 value) {
        QByteArray bytes = good;
        qToLittleEndian<qint32>(value, bytes.data() + offset);
        return bytes;
    };
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"command length 60", withByte(0, 60)},       {"sub-folder length 60", withByte(33077, 60)},
        {"file time length 21", withByte(33056, 21)}, {"data length 32769", withInt(32792, 32769)},
        {"data length -1", withInt(32792, -1)},       {"one byte short", good.left(TUpdatePacket::Size - 1)},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(TUpdatePacket::decode(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    QString error;
    EXPECT_TRUE(TUpdatePacket::decode(withByte(33077, 50), &error)) << "a full sub-folder field is allowed";
    EXPECT_TRUE(TUpdatePacket::decode(withInt(32792, 32768), &error));
    EXPECT_TRUE(TUpdatePacket::decode(withInt(32792, 0), &error));
}
