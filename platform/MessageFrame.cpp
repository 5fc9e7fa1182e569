#include "MessageFrame.h"

#include <QtEndian>

namespace {

constexpr quint32 RequestMagic = 0x4D574F51; // "QOWM"
constexpr quint32 ReplyMagic = 0x52574F51;   // "QOWR"

const uchar *bytes(const QByteArray &buffer, qsizetype offset = 0)
{
    return reinterpret_cast<const uchar *>(buffer.constData()) + offset;
}

} // namespace

QByteArray MessageFrame::encodeRequest(Kind kind, const WindowMessage &message)
{
    const quint32 units = quint32(qMin<qsizetype>(message.text.size(), MaxTextUnits));
    QByteArray frame(HeaderSize + 2 * units, '\0');
    uchar *out = reinterpret_cast<uchar *>(frame.data());
    qToLittleEndian<quint32>(RequestMagic, out);
    out[4] = uchar(kind);
    qToLittleEndian<quint32>(message.message, out + 8);
    qToLittleEndian<qint64>(message.wParam, out + 12);
    qToLittleEndian<qint64>(message.lParam, out + 20);
    qToLittleEndian<quint32>(units, out + 28);
    for (quint32 i = 0; i < units; ++i)
        qToLittleEndian<quint16>(message.text.at(i).unicode(), out + HeaderSize + 2 * i);
    return frame;
}

qsizetype MessageFrame::requestSize(const QByteArray &buffer)
{
    if (buffer.size() >= 4 && qFromLittleEndian<quint32>(bytes(buffer)) != RequestMagic)
        return -1;
    if (buffer.size() < HeaderSize)
        return 0;
    const uchar rawKind = bytes(buffer)[4];
    const quint32 units = qFromLittleEndian<quint32>(bytes(buffer, 28));
    if ((rawKind != uchar(Kind::Send) && rawKind != uchar(Kind::Post)) || units > MaxTextUnits)
        return -1;
    return HeaderSize + 2 * qsizetype(units);
}

MessageFrame::Decoded MessageFrame::decodeRequest(const QByteArray &buffer, Kind *kind,
                                                  WindowMessage *message, qsizetype *frameSize)
{
    const qsizetype size = requestSize(buffer);
    if (size < 0)
        return Decoded::Malformed;
    if (size == 0 || buffer.size() < size)
        return Decoded::Incomplete;
    const quint32 units = quint32((size - HeaderSize) / 2);
    *kind = Kind(bytes(buffer)[4]);
    message->message = qFromLittleEndian<quint32>(bytes(buffer, 8));
    message->wParam = qFromLittleEndian<qint64>(bytes(buffer, 12));
    message->lParam = qFromLittleEndian<qint64>(bytes(buffer, 20));
    message->text.resize(units);
    for (quint32 i = 0; i < units; ++i)
        message->text[i] = QChar(qFromLittleEndian<quint16>(bytes(buffer, HeaderSize + 2 * i)));
    *frameSize = size;
    return Decoded::Complete;
}

QByteArray MessageFrame::encodeReply(qint64 result)
{
    QByteArray frame(ReplySize, '\0');
    uchar *out = reinterpret_cast<uchar *>(frame.data());
    qToLittleEndian<quint32>(ReplyMagic, out);
    qToLittleEndian<qint64>(result, out + 8);
    return frame;
}

MessageFrame::Decoded MessageFrame::decodeReply(const QByteArray &buffer, qint64 *result)
{
    if (buffer.size() >= 4 && qFromLittleEndian<quint32>(bytes(buffer)) != ReplyMagic)
        return Decoded::Malformed;
    if (buffer.size() < ReplySize)
        return Decoded::Incomplete;
    *result = qFromLittleEndian<qint64>(bytes(buffer, 8));
    return Decoded::Complete;
}
