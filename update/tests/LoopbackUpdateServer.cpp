#include "LoopbackUpdateServer.h"

#include "TUpdateListItem.h"
#include "TUpdatePacket.h"

#include <QCryptographicHash>
#include <QTcpSocket>

LoopbackUpdateServer::LoopbackUpdateServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackUpdateServer::accept);
}

bool LoopbackUpdateServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QByteArray LoopbackUpdateServer::listText() const
{
    QByteArray text;
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        const File &file = m_files.at(i);
        QByteArray checksum = QCryptographicHash::hash(file.content, QCryptographicHash::Sha256).toHex();
        if (i == 0 && m_fault == Fault::BadChecksum)
            checksum[0] = checksum.at(0) == '0' ? '1' : '0';
        const QByteArray vouchers = m_fault == Fault::PlainList
                                        ? QByteArray("2024-03-05;")
                                        : QByteArray::number(file.content.size()) + ";sha256:" + checksum;
        text += QByteArray::number(i + 1) + ';' + file.name + ';' +
                UpdateSizeText(file.content.size()).toLatin1() + ';' + vouchers + ';' + file.subFolder +
                "\r\n";
    }
    return text;
}

void LoopbackUpdateServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        emit clientConnected();
        auto *peer = new Peer;
        peer->setParent(this);
        peer->socket = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, peer] { serve(*peer); });
        connect(socket, &QTcpSocket::disconnected, this, [this, peer] {
            peer->socket->disconnect(this);
            peer->socket->deleteLater();
            peer->deleteLater();
        });
    }
}

void LoopbackUpdateServer::serve(Peer &peer)
{
    peer.buffer += peer.socket->readAll();
    while (peer.buffer.size() >= TUpdatePacket::Size) {
        const auto packet = TUpdatePacket::decode(peer.buffer.left(TUpdatePacket::Size), nullptr);
        peer.buffer.remove(0, TUpdatePacket::Size);
        if (!packet)
            continue;
        if (!peer.pendingCommand.isEmpty()) {
            if (!packet->upFileFinished) {
                peer.list += packet->upData;
                continue;
            }
            m_receivedList = peer.list;
            const QByteArray command = peer.pendingCommand;
            peer.pendingCommand.clear();
            peer.list.clear();
            answer(peer, command);
            continue;
        }
        m_commands.append(packet->upCommand);
        if (packet->upCommand == "getUpdateList") {
            sendList(peer.socket);
        } else if (packet->upCommand == "getIsUpdate" || packet->upCommand == "getUpdateFile") {
            m_receivedListFlag = packet->upFileSize == 1;
            if (packet->upFileSize == 1)
                peer.pendingCommand = packet->upCommand;
            else
                answer(peer, packet->upCommand);
        }
    }
}

void LoopbackUpdateServer::answer(Peer &peer, const QByteArray &command)
{
    if (m_fault == Fault::Silent)
        return;
    peer.socket->write(m_answer + '\n');
    if (command == "getUpdateFile" && m_answer == "0")
        sendFiles(peer.socket);
}

void LoopbackUpdateServer::sendFiles(QTcpSocket *socket)
{
    qint32 total = 0;
    for (const File &file : m_files)
        total += qint32(file.content.size());
    for (const File &file : m_files) {
        for (qsizetype at = 0; at == 0 || at < file.content.size(); at += TUpdatePacket::DataCapacity) {
            TUpdatePacket data;
            data.upData = file.content.mid(at, TUpdatePacket::DataCapacity);
            data.upFileName = file.name;
            data.upSubFolder = file.subFolder;
            data.upFileSize = qint32(file.content.size());
            data.upTotalSize = total;
            if (m_fault == Fault::ZeroFileSize)
                data.upFileSize = 0;
            if (m_fault == Fault::GrowsPastSize)
                data.upFileSize = qint32(file.content.size()) - 1;
            socket->write(data.encode());
            if (m_fault == Fault::HangUpMidFile) {
                socket->flush();
                socket->disconnectFromHost();
                return;
            }
        }
        TUpdatePacket end = TUpdatePacket::fileFinished();
        end.upFileTime = file.time;
        socket->write(end.encode());
    }
    TUpdatePacket done;
    done.upAllFinished = true;
    socket->write(done.encode());
}

void LoopbackUpdateServer::sendList(QTcpSocket *socket)
{
    const QByteArray list = listText() + m_listTail;
    for (qsizetype at = 0; at < list.size(); at += TUpdatePacket::DataCapacity)
        socket->write(
            TUpdatePacket::listData(list.mid(at, TUpdatePacket::DataCapacity), qint32(list.size())).encode());
    socket->write(TUpdatePacket::fileFinished().encode());
}
