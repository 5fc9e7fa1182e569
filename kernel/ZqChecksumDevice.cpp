/*
 * Forwards writes to the target and sums what it took; reading always fails.
 */
#include "ZqChecksumDevice.h"

#include "ZqChecksum.h"

ZqChecksumDevice::ZqChecksumDevice(QIODevice *target) : m_target(target)
{
    open(QIODevice::WriteOnly);
}

quint32 ZqChecksumDevice::Checksum() const
{
    return m_state ^ 0xFFFFFFFFu;
}

qint64 ZqChecksumDevice::readData(char *data, qint64 maxSize)
{
    Q_UNUSED(data);
    Q_UNUSED(maxSize);
    return -1;
}

qint64 ZqChecksumDevice::writeData(const char *data, qint64 size)
{
    const qint64 n = m_target ? m_target->write(data, size) : -1;
    if (n > 0) {
        // Only the n bytes accepted count, so the rest of a short write can be sent again.
        m_state = ZqChecksum::Crc32Update(m_state, data, n);
        m_written += n;
    }
    return n;
}
