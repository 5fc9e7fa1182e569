#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// The sending end of one message to a window port: a blocking local-socket
// connection whose every step keeps to one deadline. The peer must run as
// the same user.
class PortConnection
{
public:
    enum class Status
    {
        Ok,
        NoPeer, // nothing listens at the path: the window or its process is gone
        TimedOut,
        Failed
    };

    PortConnection() = default;
    ~PortConnection();
    PortConnection(const PortConnection &) = delete;
    PortConnection &operator=(const PortConnection &) = delete;

    Status connectTo(const QString &socketPath, QDeadlineTimer deadline);
    Status writeAll(const QByteArray &data, QDeadlineTimer deadline);
    // Reads exactly size bytes; NoPeer when the peer closed before.
    Status readExactly(qsizetype size, QByteArray *data, QDeadlineTimer deadline);
    void close();

    QString errorString() const { return m_error; }

    // Whether the process at the other end of the connected socket fd runs as this user.
    static bool peerIsSameUser(int fd);

private:
    bool applyTimeout(int option, QDeadlineTimer deadline);
    Status failure(int error);

    int m_fd = -1;
    QString m_error;
};
