/*
 * Exercises window-style messages between processes and threads: sends that wait for a result,
 * posts that do not, timeouts, dead handles and malformed bytes. The fixture starts a helper
 * process that opens a port and prints its handle, and the fixture's tests then talk to that
 * handle. The other tests open ports in the test process and reach them from a helper, from the
 * same thread or from another one. Expected numbers follow from the arithmetic in the receiving
 * handler, so a right result shows that the parameters and the reply made the trip.
 */
#include "MessagePort.h"
#include "HelperProcess.h"
#include "MessageFrame.h"
#include "PortConnection.h"
#include "RuntimeFolder.h"
#include "TestMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so a test that kills its helper or puts it
// to sleep does not disturb the next one.
class MessagePortWithHelper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(helper.start({QStringLiteral("port")}));
        const QByteArray line = helper.readLine();
        // The helper prints this line only after its port is open and its handler set; if open()
        // fails it prints "failed" with the reason, which then shows up in the test report.
        ASSERT_TRUE(line.startsWith("handle ")) << line.toStdString();
        // "handle " has seven characters. toInt() yields 0 for text that is no number, which the
        // next check rejects.
        handle = line.mid(7).toInt();
        ASSERT_GT(handle, 0);
    }

    HelperProcess helper;
    WindowHandle handle = 0;
};

TEST_F(MessagePortWithHelper, SendReturnsTheResultOfTheWindowInTheOtherProcess)
{
    EXPECT_TRUE(MessagePort::IsWindow(handle));
    // The helper answers Echo with wParam * 1000 + lParam, so 7 and 3 give 7003, while swapped
    // parameters would give 3007. The -2 below shows that the sign survives in both directions.
    const MessagePort::SendResult result = MessagePort::SendMessage(handle, TestMessage::Echo, 7, 3);
    ASSERT_TRUE(result.delivered()) << result.error.toStdString();
    EXPECT_EQ(result.result, 7003);
    EXPECT_EQ(MessagePort::SendMessage(handle, TestMessage::Echo, -2, 0, 1000).result, -2000);
}

TEST_F(MessagePortWithHelper, TextTravelsInsideTheMessage)
{
    const QString text = QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ? /* 文件 ✓ */");
    const MessagePort::SendResult result =
        MessagePort::SendMessage(handle, WindowMessage{TestMessage::Text, 0, 0, text});
    ASSERT_TRUE(result.delivered());
    // The size counts UTF-16 units, as the helper's handler returns QString::size(), not the bytes
    // of the UTF-8 line it prints.
    EXPECT_EQ(result.result, text.size());
    EXPECT_EQ(helper.readLine(), "text " + text.toUtf8());
}

TEST_F(MessagePortWithHelper, DeadHandleFailsAtOnce)
{
    EXPECT_EQ(MessagePort::windowsOfProcess(helper.pid()), QList<WindowHandle>{handle});
    // Kept in a variable because the lookup after kill() still needs the number of the ended
    // process.
    const qint64 pid = helper.pid();
    helper.kill();
    EXPECT_TRUE(MessagePort::windowsOfProcess(pid).isEmpty());
    QElapsedTimer clock;
    clock.start();
    const MessagePort::SendResult result = MessagePort::SendMessage(handle, TestMessage::Echo, 1, 1);
    EXPECT_EQ(result.status, MessagePort::SendStatus::NoWindow);
    EXPECT_FALSE(MessagePort::PostMessage(handle, TestMessage::Echo));
    EXPECT_FALSE(MessagePort::IsWindow(handle));
    // Covers the send, the post and the window check together; the bound holds only if they notice
    // the missing window instead of waiting for an answer.
    EXPECT_LT(clock.elapsed(), 100);
    // A port's socket is the entry of "wnd" named by the decimal handle, with a ".lock" file
    // beside it. Both must be gone after the calls on the dead handle.
    const QString socketPath = RuntimeFolder::entryPath(QStringLiteral("wnd"), QString::number(handle));
    EXPECT_FALSE(QFile::exists(socketPath)) << "what the dead window left is cleared";
    EXPECT_FALSE(QFile::exists(socketPath + QStringLiteral(".lock")));
}

TEST_F(MessagePortWithHelper, PostStormArrivesCompleteAndInOrder)
{
    constexpr int Count = 10000;
    // Each post carries its index, which the helper compares with the number of posts handled so
    // far. A lost, repeated or swapped post therefore spoils the result for good.
    for (int i = 0; i < Count; ++i)
        ASSERT_TRUE(MessagePort::PostMessage(handle, TestMessage::Storm, i)) << "post " << i;
    // This send must be handled after the posts before it. It returns their count, or -1 if one
    // came out of order; the ten seconds leave time to work through the queue.
    const MessagePort::SendResult result =
        MessagePort::SendMessage(handle, TestMessage::StormCount, 0, 0, 10000);
    ASSERT_TRUE(result.delivered());
    EXPECT_EQ(result.result, Count);
}

TEST_F(MessagePortWithHelper, TimeoutIsReportedToTheCaller)
{
    QElapsedTimer clock;
    clock.start();
    // The handler sleeps for 1000 ms while the sender waits only 50. The limit of 800 ms below
    // would be missed if the send waited for the handler to finish.
    const MessagePort::SendResult result = MessagePort::SendMessage(handle, TestMessage::Sleep, 1000, 0, 50);
    EXPECT_EQ(result.status, MessagePort::SendStatus::TimedOut);
    EXPECT_LT(clock.elapsed(), 800);
    // The Sleep handler returns 1, so getting 1002 also shows that the late reply is not taken for
    // the answer to this message.
    EXPECT_EQ(MessagePort::SendMessage(handle, TestMessage::Echo, 1, 2).result, 1002)
        << "the port still serves";
}

TEST_F(MessagePortWithHelper, MalformedRequestsAreDroppedWithoutHarm)
{
    const QString socketPath = RuntimeFolder::entryPath(QStringLiteral("wnd"), QString::number(handle));
    // Four kinds of bad input: text of another protocol, a frame with the byte at offset 4
    // changed, one with four bytes of 0xFF from offset 28, and one cut off after 34 bytes.
    const QByteArray requests[] = {
        QByteArray("GET / HTTP/1.0\r\n\r\n"),
        MessageFrame::encodeRequest(MessageFrame::Kind::Send, {TestMessage::Echo, 1, 1, {}})
            .replace(4, 1, "\x09"),
        MessageFrame::encodeRequest(MessageFrame::Kind::Send, {TestMessage::Echo, 1, 1, {}})
            .replace(28, 4, "\xff\xff\xff\xff"),
        MessageFrame::encodeRequest(MessageFrame::Kind::Send,
                                    {TestMessage::Echo, 1, 1, QStringLiteral("abc")})
            .left(34),
    };
    for (const QByteArray &request : requests) {
        // Each request gets its own connection, which goes out of scope after the write without a
        // reply being read.
        PortConnection connection;
        ASSERT_EQ(connection.connectTo(socketPath, QDeadlineTimer(1000)), PortConnection::Status::Ok);
        ASSERT_EQ(connection.writeAll(request, QDeadlineTimer(1000)), PortConnection::Status::Ok);
    }
    EXPECT_EQ(MessagePort::SendMessage(handle, TestMessage::Echo, 4, 2, 5000).result, 4002);
}

TEST(MessagePort, WindowOfThisProcessReceivesFromAnotherProcess)
{
    MessagePort port;
    ASSERT_TRUE(port.open()) << port.errorString().toStdString();
    QList<WindowMessage> received;
    port.setHandler([&](const WindowMessage &message) {
        received.append(message);
        return message.wParam + message.lParam;
    });
    HelperProcess sender;
    ASSERT_TRUE(sender.start({QStringLiteral("send"), QString::number(port.handle()), QStringLiteral("1212"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("拉链")}));
    // The helper prints this after its send has returned, so the handler has run by then and the
    // list can be checked. The result is 5 + 6.
    EXPECT_EQ(sender.readLine(), "result 11");
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].message, 1212u);
    EXPECT_EQ(received[0].text, QStringLiteral("拉链"));
}

TEST(MessagePort, WindowOfTheSameThreadIsCalledDirectlyAndPostsWaitForTheEventLoop)
{
    MessagePort port;
    ASSERT_TRUE(port.open());
    QList<quint32> received;
    port.setHandler([&](const WindowMessage &message) {
        received.append(message.message);
        return qint64(message.message) * 2;
    });
    // The handler doubles the message number, so this also pins WM_TRACE_TEXT to 13605. No event
    // loop runs in between: the call goes straight to the handler.
    EXPECT_EQ(MessagePort::SendMessage(port.handle(), WM_TRACE_TEXT).result, 2 * 13605);
    EXPECT_TRUE(MessagePort::PostMessage(port.handle(), WM_UPDATE_NONE));
    // The post has been accepted but must not show up before processEvents().
    EXPECT_EQ(received, QList<quint32>{WM_TRACE_TEXT});
    QCoreApplication::processEvents();
    EXPECT_EQ(received, (QList<quint32>{WM_TRACE_TEXT, WM_UPDATE_NONE}));

    MessagePort second;
    ASSERT_TRUE(second.open());
    // The handles are expected in the order in which the ports were opened.
    EXPECT_EQ(MessagePort::windowsOfProcess(QCoreApplication::applicationPid()),
              (QList<WindowHandle>{port.handle(), second.handle()}));

    const WindowHandle closed = port.handle();
    port.close();
    EXPECT_FALSE(MessagePort::IsWindow(closed));
    EXPECT_EQ(MessagePort::SendMessage(closed, WM_SHEET_REQUEST).status, MessagePort::SendStatus::NoWindow);
}

TEST(MessagePort, WindowOfAnotherThreadAnswersOnItsOwnThread)
{
    QThread thread;
    thread.start();
    MessagePort *port = new MessagePort;
    port->moveToThread(&thread);
    Qt::HANDLE handlerThread = nullptr;
    bool opened = false;
    // Opens the port on the thread that owns it. The blocking connection returns after the lambda
    // has finished, so opened is set when it is read below.
    QMetaObject::invokeMethod(
        port,
        [&] {
            opened = port->open();
            port->setHandler([&](const WindowMessage &message) {
                handlerThread = QThread::currentThreadId();
                return message.wParam + 1;
            });
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(opened);
    EXPECT_EQ(MessagePort::SendMessage(port->handle(), WM_SHEET_SHOWN, 41, 0, 5000).result, 42);
    EXPECT_NE(handlerThread, QThread::currentThreadId());
    // The port is deleted on its own thread, and before quit(), because a blocking call needs that
    // thread's event loop to be running.
    QMetaObject::invokeMethod(
        port, [port] { delete port; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

TEST(MessagePort, HandlesThatNeverExistedFail)
{
    for (const WindowHandle handle : {0, -5, 1})
        EXPECT_EQ(MessagePort::SendMessage(handle, WM_SHEET_REQUEST).status,
                  MessagePort::SendStatus::NoWindow)
            << handle;
    EXPECT_FALSE(MessagePort::PostMessage(0, WM_UPDATE_AVAILABLE));
}

} // namespace
