#include "TransferSpeed.h"

std::optional<QString> TransferSpeed::packetArrived(qint64 tick)
{
    if (tick - m_lastTick < 1000) {
        m_counted += 32768;
        return std::nullopt;
    }
    const QString text = speedText(m_counted);
    m_lastTick = tick;
    m_counted = 0;
    return text;
}

QString TransferSpeed::speedText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::asprintf("%.3f B/S", double(bytes));
    if (bytes < 1048576)
        return QString::asprintf("%.3f KB/S", bytes / 1024.0);
    return QString::asprintf("%.3f MB/S", bytes / 1048576.0);
}
