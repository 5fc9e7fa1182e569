/*
 * Talks to a local stream socket with blocking calls that share the caller's deadline. connectTo()
 * comes first and checks the peer's user; writeAll() and readExactly() then move whole buffers,
 * looping over partial transfers. Before a blocking call applyTimeout() hands the kernel the time
 * left, and failure() turns an errno into a Status and closes the socket.
 */
#include "PortConnection.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

PortConnection::~PortConnection()
{
    close();
}

bool PortConnection::peerIsSameUser(int fd)
{
    // The kernel supplies these credentials, so the check rests on nothing the peer sends.
    struct ucred credentials;
    socklen_t length = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::geteuid();
}

PortConnection::Status PortConnection::connectTo(const QString &socketPath, QDeadlineTimer deadline)
{
    close();
    const QByteArray path = QFile::encodeName(socketPath);
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path so that a zero from the memset ends it.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path)) {
        m_error = QStringLiteral("Invalid socket path \"%1\"").arg(socketPath);
        return Status::Failed;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return failure(errno);
    // On Linux the send timeout bounds connect() as well.
    if (!applyTimeout(SO_SNDTIMEO, deadline))
        return Status::TimedOut;
    int rc;
    do {
        rc = ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    } while (rc != 0 && errno == EINTR && !deadline.hasExpired());
    if (rc != 0)
        return failure(errno);
    if (!peerIsSameUser(m_fd)) {
        m_error = QStringLiteral("The port belongs to another user");
        close();
        return Status::Failed;
    }
    return Status::Ok;
}

PortConnection::Status PortConnection::writeAll(const QByteArray &data, QDeadlineTimer deadline)
{
    qsizetype written = 0;
    while (written < data.size()) {
        // The kernel's timeout counts per call, so it is set anew each round; otherwise a peer
        // taking small pieces could stretch the total past the deadline.
        if (!applyTimeout(SO_SNDTIMEO, deadline))
            return Status::TimedOut;
        // MSG_NOSIGNAL makes a closed peer show up as EPIPE, which failure() reports as NoPeer,
        // instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(m_fd, data.constData() + written, data.size() - written, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        written += n;
    }
    return Status::Ok;
}

PortConnection::Status PortConnection::readExactly(qsizetype size, QByteArray *data, QDeadlineTimer deadline)
{
    // Sized up front, so the buffer has its full length even when fewer bytes arrived; its content
    // counts only after Ok.
    data->resize(size);
    qsizetype received = 0;
    while (received < size) {
        if (!applyTimeout(SO_RCVTIMEO, deadline))
            return Status::TimedOut;
        const ssize_t n = ::recv(m_fd, data->data() + received, size - received, 0);
        if (n == 0) {
            m_error = QStringLiteral("The window closed the connection without an answer");
            return Status::NoPeer;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        received += n;
    }
    return Status::Ok;
}

void PortConnection::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool PortConnection::applyTimeout(int option, QDeadlineTimer deadline)
{
    struct timeval timeout = {0, 0}; // zero: wait without limit
    if (!deadline.isForever()) {
        const qint64 remaining = deadline.remainingTimeNSecs();
        if (remaining <= 0) {
            m_error = QStringLiteral("The window did not answer in time");
            return false;
        }
        timeout.tv_sec = remaining / 1000000000;
        // A remainder under a microsecond would round to 0, and a zero timeval means no limit,
        // hence the minimum of 1. 2500000000 ns become 2 s and 500000 µs.
        timeout.tv_usec = qMax<qint64>(1, (remaining % 1000000000) / 1000);
    }
    return ::setsockopt(m_fd, SOL_SOCKET, option, &timeout, sizeof(timeout)) == 0;
}

PortConnection::Status PortConnection::failure(int error)
{
    m_error = QString::fromLocal8Bit(std::strerror(error));
    close();
    // No socket file, nobody listening on it, or a peer that went away: all mean there is no
    // window to answer.
    if (error == ENOENT || error == ECONNREFUSED || error == ECONNRESET || error == EPIPE)
        return Status::NoPeer;
    // A blocking send or receive whose socket timeout runs out reports EAGAIN, so here it means
    // the time is up.
    if (error == EAGAIN || error == EWOULDBLOCK || error == ETIMEDOUT || error == EINPROGRESS)
        return Status::TimedOut;
    return Status::Failed;
}
