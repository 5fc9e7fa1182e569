#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one unit of the update exchange, sent and received whole: 33136 bytes, integers
// little-endian, texts as short strings (a length byte, then that many bytes in the ANSI
// code page, the rest of the field zero). Texts are kept here as those bytes.
struct TUpdatePacket
{
    static constexpr int Size = 33136;
    static constexpr int DataCapacity = 32768;

    QByteArray upCommand;   // at most 20 bytes
    QByteArray upData;      // the valid bytes; their count is upDataLength
    QByteArray upFileName;  // at most 255 bytes
    qint32 upFileSize = 0;  // of the whole file; in a command packet the list flag
    QByteArray upFileTime;  // at most 20 bytes
    QByteArray upSubFolder; // at most 50 bytes
    qint32 upTotalSize = 0;
    bool upFileFinished = false;
    bool upAllFinished = false;

    // Texts longer than their field and data beyond 32768 bytes are cut.
    QByteArray encode() const;
    // Fails with *error on a packet of another size, a length byte beyond its field or
    // an upDataLength outside 0..32768.
    static std::optional<TUpdatePacket> decode(const QByteArray &bytes, QString *error);

    static TUpdatePacket command(const QByteArray &name, bool listFollows);
    static TUpdatePacket listData(const QByteArray &piece, qint32 listSize);
    static TUpdatePacket fileFinished();
};
