#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <optional>

// The update client's TCP connection. Every wait (connect, write, each read) is bounded
// by the time-out and runs in short slices, handling the program's events in between,
// so the window stays responsive on the one thread.
class UpdateConnection
{
public:
    static constexpr int MaxLineLength = 4096;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    bool connectTo(const QString &host, quint16 port, QString *error);
    void disconnectFromHost();
    bool isConnected() const;

    bool send(const QByteArray &bytes, QString *error);
    std::optional<QByteArray> read(qint64 count, QString *error);
    // One line ended by LF, without the LF and a CR before it.
    std::optional<QByteArray> readLine(QString *error);

private:
    bool waitUntil(const std::function<bool()> &done, const QString &what, QString *error);

    QTcpSocket m_socket;
    int m_timeoutMs = 5000;
};
