#include "MessagePort.h"

#include "MessageFrame.h"
#include "PortConnection.h"
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>

#include <ctime>
#include <limits>
#include <unistd.h>

namespace {

constexpr int MaxHandleAttempts = 64;
constexpr int ListenBacklog = 1024;
constexpr int StalledSenderMs = 2000;

// This process's open ports. A send to a port of the calling thread calls
// its handler directly, as the system does for a window of the same thread.
struct LocalPort
{
    MessagePort *port = nullptr;
    QThread *thread = nullptr;
};

class LocalPorts
{
public:
    static LocalPorts &instance()
    {
        static LocalPorts ports;
        return ports;
    }
    void add(WindowHandle handle, MessagePort *port)
    {
        QMutexLocker locker(&m_mutex);
        m_ports.insert(handle, {port, port->thread()});
    }
    void remove(WindowHandle handle)
    {
        QMutexLocker locker(&m_mutex);
        m_ports.remove(handle);
    }
    bool contains(WindowHandle handle)
    {
        QMutexLocker locker(&m_mutex);
        return m_ports.contains(handle);
    }
    // The port, when it lives on the calling thread.
    MessagePort *onThisThread(WindowHandle handle)
    {
        QMutexLocker locker(&m_mutex);
        const LocalPort local = m_ports.value(handle);
        return local.thread == QThread::currentThread() ? local.port : nullptr;
    }

private:
    QMutex m_mutex;
    QHash<WindowHandle, LocalPort> m_ports;
};

QString socketPathOf(WindowHandle handle)
{
    return RuntimeFolder::entryPath(QStringLiteral("wnd"), QString::number(handle));
}

MessagePort::SendStatus statusOf(PortConnection::Status status)
{
    switch (status) {
    case PortConnection::Status::Ok:
        return MessagePort::SendStatus::Delivered;
    case PortConnection::Status::NoPeer:
        return MessagePort::SendStatus::NoWindow;
    case PortConnection::Status::TimedOut:
        return MessagePort::SendStatus::TimedOut;
    case PortConnection::Status::Failed:
        break;
    }
    return MessagePort::SendStatus::Failed;
}

// Connects to the target's port and writes one request.
PortConnection::Status transmit(PortConnection &connection, WindowHandle target, MessageFrame::Kind kind,
                                const WindowMessage &message, QDeadlineTimer deadline)
{
    const QString path = socketPathOf(target);
    if (path.isEmpty())
        return PortConnection::Status::Failed;
    const PortConnection::Status connected = connection.connectTo(path, deadline);
    if (connected != PortConnection::Status::Ok)
        return connected;
    return connection.writeAll(MessageFrame::encodeRequest(kind, message), deadline);
}

// A handle whose process died keeps its socket and lock file; the first
// sender that finds nobody listening removes them.
void removeLeftovers(WindowHandle target)
{
    const QString socketPath = socketPathOf(target);
    FileLock lock;
    if (socketPath.isEmpty() ||
        lock.tryLock(socketPath + QStringLiteral(".lock")) != FileLock::Result::Acquired)
        return;
    QFile::remove(socketPath);
    lock.unlock(true);
}

MessagePort::SendStatus finished(PortConnection::Status status, WindowHandle target)
{
    if (status == PortConnection::Status::NoPeer)
        removeLeftovers(target);
    return statusOf(status);
}

} // namespace

MessagePort::MessagePort(QObject *parent) : QObject(parent)
{
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(StalledSenderMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &MessagePort::dropStalledHead);
}

MessagePort::~MessagePort()
{
    close();
}

bool MessagePort::open()
{
    close();
    if (RuntimeFolder::path().isEmpty()) {
        m_error = QStringLiteral("No private runtime folder for window ports");
        return false;
    }
    for (int attempt = 0; attempt < MaxHandleAttempts; ++attempt) {
        const WindowHandle candidate =
            QRandomGenerator::system()->bounded(1, std::numeric_limits<qint32>::max());
        const QString socketPath = socketPathOf(candidate);
        if (m_handleLock.tryLock(socketPath + QStringLiteral(".lock")) != FileLock::Result::Acquired)
            continue;
        // Owner and moment of opening, so a process's windows can be listed in order.
        struct timespec now;
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + ' ' +
                                 QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + '\n';
        if (::ftruncate(m_handleLock.fileDescriptor(), 0) != 0 ||
            ::write(m_handleLock.fileDescriptor(), owner.constData(), owner.size()) != owner.size()) {
            m_error = QStringLiteral("Cannot record the window handle");
            m_handleLock.unlock(true);
            return false;
        }
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->setListenBacklogSize(ListenBacklog);
        QLocalServer::removeServer(socketPath); // left behind by a crashed holder of this handle
        if (!m_server->listen(socketPath)) {
            m_error = QStringLiteral("Cannot listen for window messages: %1").arg(m_server->errorString());
            delete m_server;
            m_server = nullptr;
            m_handleLock.unlock(true);
            return false;
        }
        connect(m_server, &QLocalServer::newConnection, this, &MessagePort::acceptConnections);
        m_handle = candidate;
        LocalPorts::instance().add(m_handle, this);
        m_error.clear();
        return true;
    }
    m_error = QStringLiteral("No free window handle found");
    return false;
}

void MessagePort::close()
{
    if (m_handle == 0)
        return;
    LocalPorts::instance().remove(m_handle);
    m_stallTimer.stop();
    m_queue.clear();
    delete m_server; // closes every connection and removes the socket file
    m_server = nullptr;
    m_handleLock.unlock(true);
    m_handle = 0;
}

void MessagePort::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!PortConnection::peerIsSameUser(int(socket->socketDescriptor()))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, &MessagePort::serveQueue);
        connect(socket, &QLocalSocket::disconnected, this, &MessagePort::serveQueue);
        m_queue.append(socket);
    }
    serveQueue();
}

// Connections are served one after another in the order they were accepted,
// which is the order the senders connected: messages keep their order.
void MessagePort::serveQueue()
{
    while (!m_queue.isEmpty()) {
        QPointer<QLocalSocket> socket = m_queue.first();
        if (!socket) {
            m_queue.removeFirst();
            continue;
        }
        const qsizetype size = MessageFrame::requestSize(socket->peek(MessageFrame::HeaderSize));
        const bool complete = size > 0 && socket->bytesAvailable() >= size;
        if (!complete && size >= 0 && socket->state() == QLocalSocket::ConnectedState) {
            if (!m_stallTimer.isActive())
                m_stallTimer.start();
            return;
        }
        m_stallTimer.stop();
        m_queue.removeFirst();
        MessageFrame::Kind kind;
        WindowMessage message;
        qsizetype frameSize = 0;
        if (!complete || MessageFrame::decodeRequest(socket->read(size), &kind, &message, &frameSize) !=
                             MessageFrame::Decoded::Complete) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The handler may run a nested event loop that serves later connections,
        // or close this port.
        QPointer<MessagePort> self(this);
        const qint64 result = deliver(message);
        if (socket) {
            if (kind == MessageFrame::Kind::Send) {
                socket->write(MessageFrame::encodeReply(result));
                socket->flush();
            }
            socket->abort();
            socket->deleteLater();
        }
        if (!self)
            return;
    }
}

void MessagePort::dropStalledHead()
{
    if (!m_queue.isEmpty()) {
        if (QLocalSocket *socket = m_queue.takeFirst()) {
            socket->abort();
            socket->deleteLater();
        }
    }
    serveQueue();
}

qint64 MessagePort::deliver(const WindowMessage &message)
{
    return m_handler ? m_handler(message) : 0;
}

MessagePort::SendResult MessagePort::SendMessage(WindowHandle target, const WindowMessage &message,
                                                 int timeoutMs)
{
    SendResult outcome;
    if (target <= 0) {
        outcome.status = SendStatus::NoWindow;
        outcome.error = QStringLiteral("No window handle");
        return outcome;
    }
    if (MessagePort *local = LocalPorts::instance().onThisThread(target)) {
        outcome.status = SendStatus::Delivered;
        outcome.result = local->deliver(message);
        return outcome;
    }
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    PortConnection connection;
    PortConnection::Status status = transmit(connection, target, MessageFrame::Kind::Send, message, deadline);
    QByteArray reply;
    if (status == PortConnection::Status::Ok)
        status = connection.readExactly(MessageFrame::ReplySize, &reply, deadline);
    outcome.status = finished(status, target);
    outcome.error = connection.errorString();
    if (outcome.delivered() &&
        MessageFrame::decodeReply(reply, &outcome.result) != MessageFrame::Decoded::Complete) {
        outcome.status = SendStatus::Failed;
        outcome.error = QStringLiteral("The window answered with a malformed reply");
    }
    return outcome;
}

MessagePort::SendResult MessagePort::SendMessage(WindowHandle target, quint32 message, qint64 wParam,
                                                 qint64 lParam, int timeoutMs)
{
    return SendMessage(target, WindowMessage{message, wParam, lParam, QString()}, timeoutMs);
}

bool MessagePort::PostMessage(WindowHandle target, const WindowMessage &message)
{
    if (target <= 0)
        return false;
    if (MessagePort *local = LocalPorts::instance().onThisThread(target)) {
        return QMetaObject::invokeMethod(
            local, [local, message] { local->deliver(message); }, Qt::QueuedConnection);
    }
    PortConnection connection;
    return finished(
               transmit(connection, target, MessageFrame::Kind::Post, message, QDeadlineTimer(PostTimeoutMs)),
               target) == SendStatus::Delivered;
}

bool MessagePort::PostMessage(WindowHandle target, quint32 message, qint64 wParam, qint64 lParam)
{
    return PostMessage(target, WindowMessage{message, wParam, lParam, QString()});
}

bool MessagePort::IsWindow(WindowHandle target)
{
    if (target <= 0)
        return false;
    if (LocalPorts::instance().contains(target))
        return true;
    const QString path = socketPathOf(target);
    return !path.isEmpty() && FileLock::isHeld(path + QStringLiteral(".lock"));
}

QList<WindowHandle> MessagePort::windowsOfProcess(qint64 pid)
{
    const QString folder = RuntimeFolder::path();
    if (folder.isEmpty() || pid <= 0)
        return {};
    QList<std::pair<qint64, WindowHandle>> found; // (moment of opening, handle)
    const QStringList locks = QDir(folder).entryList({QStringLiteral("wnd-*.lock")}, QDir::Files);
    for (const QString &name : locks) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> owner = file.readLine().trimmed().split(' ');
        if (owner.size() != 2 || owner[0].toLongLong() != pid || !FileLock::isHeld(path))
            continue;
        const WindowHandle handle = name.mid(4, name.size() - 9).toInt();
        found.append({owner[1].toLongLong(), handle});
    }
    std::sort(found.begin(), found.end());
    QList<WindowHandle> handles;
    for (const auto &entry : found)
        handles.append(entry.second);
    return handles;
}
