#pragma once

#include "WindowMessages.h"

#include <QByteArray>

// Wire form of a window message on a port's socket, little-endian:
// request = magic "QOWM", kind (1 send, 2 post), 3 zero bytes, message (u32),
// wParam (i64), lParam (i64), text length in UTF-16 units (u32), the text;
// reply = magic "QOWR", 4 zero bytes, result (i64).
class MessageFrame
{
public:
    enum class Kind : quint8
    {
        Send = 1,
        Post = 2
    };
    enum class Decoded
    {
        Complete,
        Incomplete,
        Malformed
    };

    static constexpr qsizetype HeaderSize = 32;
    static constexpr qsizetype ReplySize = 16;
    static constexpr quint32 MaxTextUnits = 8 * 1024 * 1024;

    static QByteArray encodeRequest(Kind kind, const WindowMessage &message);
    // Length of the request whose header starts buffer: 0 while fewer than
    // HeaderSize bytes are there, -1 when the header is malformed.
    static qsizetype requestSize(const QByteArray &buffer);
    // Decodes the request at the start of buffer; frameSize is its length in bytes.
    static Decoded decodeRequest(const QByteArray &buffer, Kind *kind, WindowMessage *message,
                                 qsizetype *frameSize);
    static QByteArray encodeReply(qint64 result);
    static Decoded decodeReply(const QByteArray &buffer, qint64 *result);
};
