/*
 * Looks up the receiver's address in the login list, builds the notice records and writes them
 * over a blocking TCP connection. The socket is created on first use and kept between notices.
 * m_error carries the reason of a failure to the caller.
 */
#include "PeerNotifier.h"
#include <memory>

#include "PeerNoticeRecords.h"
#include "platform/ado/Connection.h"

#include <QHostAddress>
#include <QSqlQuery>
#include <QTcpSocket>

PeerNotifier::PeerNotifier(qelvo::ado::Connection &connection, const CodePage &codePage, int waitMs)
    : m_connection(connection), m_codePage(codePage), m_waitMs(waitMs)
{
}

// Defined here because the unique_ptr needs the complete QTcpSocket, which the header only
// declares.
PeerNotifier::~PeerNotifier() = default;

PeerNotifier::PeerAddress PeerNotifier::GetPeerAddress(const QString &userCode)
{
    PeerAddress peer;
    const std::unique_ptr<QSqlQuery> query = m_connection.select(
        QStringLiteral("SELECT LoginIP, LoginPort, LoginState FROM UserLoginList_Brisk WHERE UserName = ?"),
        QVariantList{userCode});
    // A failed query returns the same empty peer as an unknown user; only m_error tells them
    // apart.
    if (!query) {
        m_error = m_connection.errorText();
        return peer;
    }
    if (query->next()) {
        peer.address = query->value(0).toString();
        peer.port = static_cast<quint16>(query->value(1).toUInt());
        peer.loggedIn = query->value(2).toInt() != 0;
    }
    query->finish();
    return peer;
}

bool PeerNotifier::NotifyPeer(const QString &text, const QString &receiver, const QString &kind)
{
    // Cleared first so that false with an empty errorString() means a receiver who is not logged
    // in; PostOperationMessage depends on this.
    m_error.clear();
    const PeerAddress peer = GetPeerAddress(receiver);
    if (!peer.loggedIn)
        return false;
    return send(peer.address, peer.port, PeerNoticeRecords::notice(text, receiver, kind, m_codePage));
}

bool PeerNotifier::send(const QString &address, quint16 port, const QByteArray &records)
{
    // QHostAddress only parses a literal address; a host name gives a null host and is refused
    // without a lookup.
    const QHostAddress host(address);
    if (host.isNull() || host.protocol() != QAbstractSocket::IPv4Protocol) {
        m_error = QStringLiteral("\"%1\" is no IPv4 address.").arg(address);
        return false;
    }
    if (!m_socket)
        m_socket = std::make_unique<QTcpSocket>();
    // The last notice leaves its connection open, and a new connectToHost needs an unconnected
    // socket.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_socket->connectToHost(host, port);
    if (!m_socket->waitForConnected(m_waitMs)) {
        m_error = m_socket->errorString();
        m_socket->abort();
        return false;
    }
    m_socket->write(records);
    // write() only queues the bytes, so they are pushed out here. The wait bounds each round, not
    // the whole transfer.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(m_waitMs)) {
            m_error = m_socket->errorString();
            m_socket->abort();
            return false;
        }
    }
    return true;
}
