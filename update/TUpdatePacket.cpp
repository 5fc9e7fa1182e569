#include "TUpdatePacket.h"

#include <QtEndian>

namespace {

struct Field
{
    int offset;
    int size;
};

constexpr Field Command{0, 21};
constexpr Field Data{21, 32768};
constexpr int DataLengthOffset = 32792;
constexpr Field FileName{32796, 256};
constexpr int FileSizeOffset = 33052;
constexpr Field FileTime{33056, 21};
constexpr Field SubFolder{33077, 51};
constexpr int TotalSizeOffset = 33128;
constexpr int FileFinishedOffset = 33132;
constexpr int AllFinishedOffset = 33133;

void putShortString(QByteArray &packet, Field field, const QByteArray &text)
{
    const QByteArray cut = text.left(field.size - 1);
    packet[field.offset] = char(cut.size());
    packet.replace(field.offset + 1, cut.size(), cut);
}

std::optional<QByteArray> shortString(const QByteArray &packet, Field field)
{
    const int length = quint8(packet.at(field.offset));
    if (length > field.size - 1)
        return std::nullopt;
    return packet.mid(field.offset + 1, length);
}

void putInt(QByteArray &packet, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, packet.data() + offset);
}

qint32 intAt(const QByteArray &packet, int offset)
{
    return qFromLittleEndian<qint32>(packet.constData() + offset);
}

} // namespace

QByteArray TUpdatePacket::encode() const
{
    QByteArray packet(Size, '\0');
    putShortString(packet, Command, upCommand);
    const QByteArray data = upData.left(DataCapacity);
    packet.replace(Data.offset, data.size(), data);
    putInt(packet, DataLengthOffset, qint32(data.size()));
    putShortString(packet, FileName, upFileName);
    putInt(packet, FileSizeOffset, upFileSize);
    putShortString(packet, FileTime, upFileTime);
    putShortString(packet, SubFolder, upSubFolder);
    putInt(packet, TotalSizeOffset, upTotalSize);
    packet[FileFinishedOffset] = upFileFinished ? 1 : 0;
    packet[AllFinishedOffset] = upAllFinished ? 1 : 0;
    return packet;
}

std::optional<TUpdatePacket> TUpdatePacket::decode(const QByteArray &bytes, QString *error)
{
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (bytes.size() != Size)
        return fail(QStringLiteral("更新数据包有 %1 字节，应为 %2 字节").arg(bytes.size()).arg(Size));
    const qint32 dataLength = intAt(bytes, DataLengthOffset);
    if (dataLength < 0 || dataLength > DataCapacity)
        return fail(QStringLiteral("更新数据包的数据长度为 %1").arg(dataLength));
    const auto command = shortString(bytes, Command);
    const auto fileName = shortString(bytes, FileName);
    const auto fileTime = shortString(bytes, FileTime);
    const auto subFolder = shortString(bytes, SubFolder);
    if (!command || !fileName || !fileTime || !subFolder)
        return fail(QStringLiteral("更新数据包中的文字超出了它的字段"));
    TUpdatePacket packet;
    packet.upCommand = *command;
    packet.upData = bytes.mid(Data.offset, dataLength);
    packet.upFileName = *fileName;
    packet.upFileSize = intAt(bytes, FileSizeOffset);
    packet.upFileTime = *fileTime;
    packet.upSubFolder = *subFolder;
    packet.upTotalSize = intAt(bytes, TotalSizeOffset);
    packet.upFileFinished = bytes.at(FileFinishedOffset) != 0;
    packet.upAllFinished = bytes.at(AllFinishedOffset) != 0;
    return packet;
}

TUpdatePacket TUpdatePacket::command(const QByteArray &name, bool listFollows)
{
    TUpdatePacket packet;
    packet.upCommand = name;
    packet.upFileSize = listFollows ? 1 : 0;
    return packet;
}

TUpdatePacket TUpdatePacket::listData(const QByteArray &piece, qint32 listSize)
{
    TUpdatePacket packet;
    packet.upData = piece;
    packet.upFileName = "UpdateList.dat";
    packet.upFileSize = listSize;
    packet.upTotalSize = listSize;
    return packet;
}

TUpdatePacket TUpdatePacket::fileFinished()
{
    TUpdatePacket packet;
    packet.upFileFinished = true;
    return packet;
}
