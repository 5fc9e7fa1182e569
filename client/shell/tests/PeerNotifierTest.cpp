#include "PeerNotifier.h"
#include "PeerNoticeRecords.h"
#include "ShellSchema.h"
#include "platform/CodePage.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace qelvo::dbtest;

namespace {

const QString Mid = QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

// The records built byte by byte from the wire layout.
QByteArray HandMadeNotice(const QByteArray &kind, const QByteArray &receiver, const QByteArray &text)
{
    QByteArray header(36, '\0');
    header += char(kind.size()) + kind + QByteArray(10 - kind.size(), '\0');
    header += QByteArray(70, '\0');
    header += char(receiver.size()) + receiver + QByteArray(30 - receiver.size(), '\0');
    header += QByteArray(40, '\0');
    QByteArray body = char(text.size()) + text + QByteArray(254 - text.size(), '\0');
    return header + body + '\1' + body + '\0';
}

// A loopback listener that never accepts and whose queue is full: a connect to it is
// neither refused nor completed, as with a peer behind a silent firewall.
class SilentListener
{
public:
    SilentListener()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listener, 0);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        for (int &filler : m_fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
        }
        ::usleep(50000);
    }
    ~SilentListener()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_fillers[4] = {-1, -1, -1, -1};
    quint16 m_port = 0;
};

class PeerNotifierTest : public BackendTest
{
protected:
    void setUpDatabase() override
    {
        QFile file(QStringLiteral(QELVO_SCHEMA_DIR "/main-013-client-roads.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        createSchema(QString::fromUtf8(file.readAll()));
    }

    void addLogin(const QString &user, const QString &ip, int port, bool state)
    {
        ASSERT_EQ(connection().execute(QStringLiteral("INSERT INTO UserLoginList_Brisk (UserName, LoginIP, "
                                                      "LoginPort, LoginState) VALUES (?, ?, ?, ?)"),
                                       QVariantList{user, ip, port, state ? 1 : 0}),
                  1);
    }

    static QByteArray receive(QTcpServer &server, qsizetype size)
    {
        if (!server.waitForNewConnection(2000))
            return QByteArray();
        QTcpSocket *socket = server.nextPendingConnection();
        QByteArray bytes;
        while (bytes.size() < size && socket->waitForReadyRead(2000))
            bytes += socket->readAll();
        return bytes;
    }

    const CodePage codePage{"CP936"};
};

TEST(PeerNoticeRecordsTest, LayoutByteForByte)
{
    const CodePage codePage("CP936");
    EXPECT_EQ(PeerNoticeRecords::notice(Mid, QStringLiteral("zhang"), QStringLiteral("Notice"), codePage),
              HandMadeNotice("Notice", "zhang", Mid.toLatin1()));
    EXPECT_EQ(PeerNoticeRecords::header(QStringLiteral("Task"), QString(), codePage).size(), 188);
}

TEST(PeerNoticeRecordsTest, LongTextsAreCutToTheirFields)
{
    const CodePage codePage("CP936");
    struct PeerNotifierCase
    {
        QString receiver;
        QByteArray sent;
    };
    const PeerNotifierCase cases[] = {
        {QString(40, QLatin1Char('r')), QByteArray(30, 'r')},
        {QString(30, QLatin1Char('r')), QByteArray(30, 'r')},
        // Two-byte characters: 15 of them fill the 30 bytes exactly, a 16th is left out whole.
        {QString(16, QChar(0x5F20)), codePage.fromUnicode(QString(15, QChar(0x5F20)))},
        {QStringLiteral("a") + QString(15, QChar(0x5F20)),
         codePage.fromUnicode(QStringLiteral("a") + QString(14, QChar(0x5F20)))},
    };
    for (const PeerNotifierCase &c : cases) {
        const QByteArray header = PeerNoticeRecords::header(QStringLiteral("Notice"), c.receiver, codePage);
        EXPECT_EQ(header.at(117), char(c.sent.size())) << c.receiver.toStdString();
        EXPECT_EQ(header.mid(118, c.sent.size()), c.sent);
        EXPECT_EQ(header.mid(118 + c.sent.size()).count('\0'), header.size() - 118 - c.sent.size());
    }
    // GB18030 writes U+20000 in four bytes (python3: 95 32 82 36): a cut never sends half of
    // its surrogate pair as a '?'.
    const CodePage gb18030("GB18030");
    const QString pair = QString::fromUtf16(u"\U00020000");
    const QByteArray cut =
        PeerNoticeRecords::header(QStringLiteral("Notice"), QString(28, 'r') + pair, gb18030);
    EXPECT_EQ(cut.at(117), char(28));
    EXPECT_EQ(cut.mid(118, 30), QByteArray(28, 'r') + QByteArray(2, '\0'));
    EXPECT_EQ(
        PeerNoticeRecords::header(QStringLiteral("Notice"), QString(26, 'r') + pair, gb18030).mid(117, 31),
        char(30) + QByteArray(26, 'r') + QByteArray("\x95\x32\x82\x36"));
    const QByteArray body = PeerNoticeRecords::body(QString(300, QLatin1Char('t')), true, codePage);
    EXPECT_EQ(body.size(), 256);
    EXPECT_EQ(static_cast<unsigned char>(body.at(0)), 254);
    EXPECT_EQ(body.at(255), '\1');
}

TEST_P(PeerNotifierTest, LoggedInReceiverGetsTheRecordsOnLoopback)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    addLogin(QStringLiteral("zhang"), QStringLiteral("127.0.0.1"), listener.serverPort(), true);

    PeerNotifier notifier(connection(), codePage);
    ASSERT_TRUE(notifier.NotifyPeer(Mid, QStringLiteral("zhang"), QStringLiteral("Notice")))
        << notifier.errorString().toStdString();
    EXPECT_EQ(receive(listener, 700), HandMadeNotice("Notice", "zhang", Mid.toLatin1()));

    // The next notice closes the first connection and opens a new one.
    ASSERT_TRUE(
        notifier.NotifyPeer(QStringLiteral("second"), QStringLiteral("zhang"), QStringLiteral("Task")));
    EXPECT_EQ(receive(listener, 700), HandMadeNotice("Task", "zhang", "second"));
}

TEST_P(PeerNotifierTest, AddressLookup)
{
    addLogin(QStringLiteral("li"), QStringLiteral("10.0.0.7"), 6001, false);
    PeerNotifier notifier(connection(), codePage);
    const PeerNotifier::PeerAddress known = notifier.GetPeerAddress(QStringLiteral("li"));
    EXPECT_EQ(known.address, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(known.port, 6001);
    EXPECT_FALSE(known.loggedIn);
    const PeerNotifier::PeerAddress unknown = notifier.GetPeerAddress(QStringLiteral("nobody"));
    EXPECT_EQ(unknown.port, 0);
    EXPECT_TRUE(unknown.address.isEmpty());
    EXPECT_FALSE(unknown.loggedIn);

    EXPECT_FALSE(notifier.NotifyPeer(Mid, QStringLiteral("li"), QStringLiteral("Notice")));
    EXPECT_TRUE(notifier.errorString().isEmpty()) << "a logged-out receiver is not contacted";
}

TEST_P(PeerNotifierTest, UnreachablePeersGiveUpWithinTheWait)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const SilentListener silent;
    struct PeerNotifierCase
    {
        const char *what;
        QString address;
        quint16 port;
    };
    const PeerNotifierCase cases[] = {
        {"refused", QStringLiteral("127.0.0.1"), closedPort},
        {"silent listener", QStringLiteral("127.0.0.1"), silent.port()},
        {"no address", QStringLiteral("not-an-address"), 9},
    };
    constexpr int waitMs = 300;
    PeerNotifier notifier(connection(), codePage, waitMs);
    for (const PeerNotifierCase &c : cases) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(notifier.send(c.address, c.port, QByteArray(700, 'x'))) << c.what;
        EXPECT_LT(timer.elapsed(), waitMs + 500) << c.what;
        EXPECT_FALSE(notifier.errorString().isEmpty()) << c.what;
    }
}

QELVO_BACKEND_TESTS(PeerNotifierTest);

} // namespace
