#pragma once

#include <QTcpServer>
#include <QTcpSocket>

// A listener of peer notices on loopback for the tests: a user registered at its port gets
// the notices here.
class NoticeListener final : public QTcpServer
{
public:
    bool listenOnLoopback() { return listen(QHostAddress::LocalHost); }
    // The bytes of the next notice that reached the listener; empty when none came.
    QByteArray received()
    {
        if (!waitForNewConnection(300))
            return {};
        QTcpSocket *socket = nextPendingConnection();
        QByteArray bytes;
        while (bytes.size() < 700 && socket->waitForReadyRead(1000))
            bytes += socket->readAll();
        return bytes;
    }
};
