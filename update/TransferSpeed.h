#pragma once

#include <QString>

#include <optional>

// The speed shown while files arrive. Packets within a second of the last display are
// counted as 32768 bytes each; the first packet after that second gives the speed text
// of the count (not counting itself) and starts a new count.
class TransferSpeed
{
public:
    explicit TransferSpeed(qint64 startTick) : m_lastTick(startTick) {}

    // The new speed text when this packet shows one.
    std::optional<QString> packetArrived(qint64 tick);

    // "0.000 B/S", "0.000 KB/S" or "0.000 MB/S".
    static QString speedText(qint64 bytes);

private:
    qint64 m_lastTick;
    qint64 m_counted = 0;
};
