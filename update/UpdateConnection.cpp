#include "UpdateConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr int SliceMs = 10;

} // namespace

bool UpdateConnection::waitUntil(const std::function<bool()> &done, const QString &what, QString *error)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (m_socket.state() == QAbstractSocket::UnconnectedState) {
            if (error)
                *error = what + QStringLiteral("：") + m_socket.errorString();
            return false;
        }
        if (clock.elapsed() >= m_timeoutMs) {
            if (error)
                *error = what + QStringLiteral("：更新服务器 %1 毫秒内没有应答").arg(m_timeoutMs);
            return false;
        }
        QCoreApplication::processEvents();
        if (done())
            return true;
        if (m_socket.state() == QAbstractSocket::ConnectedState) {
            if (m_socket.bytesToWrite() > 0)
                m_socket.waitForBytesWritten(SliceMs);
            else
                m_socket.waitForReadyRead(SliceMs);
        } else {
            m_socket.waitForConnected(SliceMs);
        }
    }
    return true;
}

bool UpdateConnection::connectTo(const QString &host, quint16 port, QString *error)
{
    disconnectFromHost();
    m_socket.connectToHost(host, port);
    const bool connected = waitUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                                     QStringLiteral("连接 %1:%2").arg(host).arg(port), error);
    if (!connected)
        m_socket.abort();
    return connected;
}

void UpdateConnection::disconnectFromHost()
{
    m_socket.abort();
}

bool UpdateConnection::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool UpdateConnection::send(const QByteArray &bytes, QString *error)
{
    if (m_socket.write(bytes) != bytes.size()) {
        if (error)
            *error = QStringLiteral("向更新服务器发送数据：") + m_socket.errorString();
        return false;
    }
    return waitUntil([this] { return m_socket.bytesToWrite() == 0; }, QStringLiteral("向更新服务器发送数据"),
                     error);
}

std::optional<QByteArray> UpdateConnection::read(qint64 count, QString *error)
{
    if (!waitUntil([&] { return m_socket.bytesAvailable() >= count; }, QStringLiteral("从更新服务器接收数据"),
                   error))
        return std::nullopt;
    return m_socket.read(count);
}

std::optional<QByteArray> UpdateConnection::readLine(QString *error)
{
    bool tooLong = false;
    auto lineReady = [&] {
        if (m_socket.canReadLine())
            return true;
        tooLong = m_socket.bytesAvailable() > MaxLineLength;
        return tooLong;
    };
    if (!waitUntil(lineReady, QStringLiteral("读取更新服务器的应答"), error))
        return std::nullopt;
    if (tooLong) {
        if (error)
            *error = QStringLiteral("更新服务器的应答超过 %1 字节").arg(MaxLineLength);
        return std::nullopt;
    }
    QByteArray line = m_socket.readLine();
    line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}
