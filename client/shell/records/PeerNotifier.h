#pragma once

#include <QString>

#include <memory>

namespace qelvo::ado {
class Connection;
}
class CodePage;
class QTcpSocket;

// Tells a logged-in user's client about a new message: one TCP connection to the address
// that UserLoginList_Brisk lists for the receiver, on which the peer-notice records are
// written. One socket serves every notice of a run; a notice closes the previous
// connection first. Connect and write waits are bounded so that the caller's thread is
// held only briefly by an unreachable peer.
class PeerNotifier
{
public:
    static constexpr int DefaultWaitMs = 1500;

    struct PeerAddress
    {
        quint16 port = 0;
        QString address;
        bool loggedIn = false;
    };

    PeerNotifier(qelvo::ado::Connection &connection, const CodePage &codePage, int waitMs = DefaultWaitMs);
    ~PeerNotifier();
    PeerNotifier(const PeerNotifier &) = delete;
    PeerNotifier &operator=(const PeerNotifier &) = delete;

    // The first UserLoginList_Brisk row of the user; no row: port 0, no address, not logged in.
    PeerAddress GetPeerAddress(const QString &userCode);
    // Sends the notice when the receiver is logged in. True when the records were written;
    // false when the receiver is not logged in, the peer could not be reached within the
    // wait (errorString() tells) or the write failed.
    bool NotifyPeer(const QString &text, const QString &receiver, const QString &kind);
    // The connection and write steps of NotifyPeer.
    bool send(const QString &address, quint16 port, const QByteArray &records);

    QString errorString() const { return m_error; }

private:
    qelvo::ado::Connection &m_connection;
    const CodePage &m_codePage;
    int m_waitMs;
    std::unique_ptr<QTcpSocket> m_socket;
    QString m_error;
};
