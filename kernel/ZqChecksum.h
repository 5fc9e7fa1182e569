// CRC-32 (the IEEE polynomial, as zlib and PNG use it).
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ZqChecksum {

quint32 Crc32(const char *data, qint64 size);
// Continues a running CRC register (start with 0xFFFFFFFF, finish with ^ 0xFFFFFFFF).
quint32 Crc32Update(quint32 state, const char *data, qint64 size);
inline quint32 Crc32(const QByteArray &bytes)
{
    return Crc32(bytes.constData(), bytes.size());
}

} // namespace ZqChecksum
