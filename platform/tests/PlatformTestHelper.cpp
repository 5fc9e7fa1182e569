// Second process of the platform tests: holds a mutex or a memory block,
// serves a message port, or sends one message, as its arguments say.
#include "MessagePort.h"
#include "NamedMemory.h"
#include "NamedMutex.h"
#include "TestMessages.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Flushes each line, since output to a pipe is buffered and the test would otherwise wait for a
// line while the helper waits for its input to end.
void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Blocks until the test closes our standard input (or kills us).
void waitForEndOfInput()
{
    std::string line;
    while (std::getline(std::cin, line)) {
    }
}

// The mutex lives in this function, so blocking here is what keeps it held. Without ownership it
// returns at once, which lets a test use it as a quick query.
int holdMutex(const QString &name)
{
    NamedMutex mutex(name);
    const NamedMutex::Result result = mutex.create();
    say(result == NamedMutex::Result::Created         ? "created"
        : result == NamedMutex::Result::AlreadyExists ? "exists"
                                                      : "failed");
    if (result == NamedMutex::Result::Created)
        waitForEndOfInput();
    return 0;
}

int writeMemory(const QString &name, qsizetype size, const QByteArray &hex)
{
    NamedMemory block;
    if (!block.create(name, size)) {
        say("failed " + block.errorString().toUtf8());
        return 1;
    }
    const QByteArray bytes = QByteArray::fromHex(hex);
    // Copies at most size bytes, and fewer if the hex text is shorter: "ff" for a block of 7172
    // sets just the first byte.
    std::copy(bytes.begin(), bytes.begin() + qMin(bytes.size(), size), block.data());
    say("ready");
    waitForEndOfInput();
    return 0;
}

int readMemory(const QString &name)
{
    NamedMemory block;
    if (!block.open(name))
        say("missing");
    else
        say(block.toByteArray().toHex());
    return 0;
}

int servePort(int argc, char **argv)
{
    // Declared before the port, so that the application object exists for the port's whole life.
    QCoreApplication app(argc, argv);
    MessagePort port;
    if (!port.open()) {
        say("failed " + port.errorString().toUtf8());
        return 1;
    }
    qint64 posted = 0;
    bool inOrder = true;
    port.setHandler([&](const WindowMessage &message) -> qint64 {
        switch (message.message) {
        case TestMessage::Echo:
            return message.wParam * 1000 + message.lParam;
        case TestMessage::Text:
            say("text " + message.text.toUtf8());
            return message.text.size();
        case TestMessage::Storm:
            // posted is both the count and the next expected index. After 0 and 1 it is 2, so an
            // index of 3 clears inOrder, and StormCount answers -1 from then on.
            inOrder = inOrder && message.wParam == posted;
            ++posted;
            return 0;
        case TestMessage::StormCount:
            return inOrder ? posted : -1;
        case TestMessage::Sleep:
            // Blocks the thread that runs the handler, which gives the sender's timeout something
            // to run into.
            QThread::msleep(message.wParam);
            return 1;
        case TestMessage::Quit:
            app.quit();
            return 0;
        default:
            return 0;
        }
    });
    // Printed after setHandler(), because a test may send as soon as it has read the handle.
    say("handle " + QByteArray::number(port.handle()));
    return app.exec();
}

int sendMessage(char **argv, int argc)
{
    // main() has made sure that argv[5] exists; only the text is optional. Numbers that cannot be
    // parsed make std::stoul and its relatives throw.
    const WindowMessage message{quint32(std::stoul(argv[3])), std::stoll(argv[4]), std::stoll(argv[5]),
                                argc > 6 ? QString::fromUtf8(argv[6]) : QString()};
    const MessagePort::SendResult result = MessagePort::SendMessage(std::stoi(argv[2]), message, 5000);
    // Without delivery the test gets the numeric value of the status instead of a result.
    say(result.delivered() ? "result " + QByteArray::number(result.result)
                           : "status " + QByteArray::number(int(result.status)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Modes with a fixed argument list need the exact count, so a missing or extra argument ends
    // in the usage text and exit code 2.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "mutex" && argc == 3)
        return holdMutex(QString::fromUtf8(argv[2]));
    if (mode == "memory-write" && argc == 5)
        return writeMemory(QString::fromUtf8(argv[2]), std::stoll(argv[3]), argv[4]);
    if (mode == "memory-read" && argc == 3)
        return readMemory(QString::fromUtf8(argv[2]));
    if (mode == "port")
        return servePort(argc, argv);
    if (mode == "send" && argc >= 6)
        return sendMessage(argv, argc);
    std::fprintf(stderr,
                 "usage: %s mutex NAME | memory-write NAME SIZE HEX | memory-read NAME | port | "
                 "send HANDLE MESSAGE WPARAM LPARAM [TEXT]\n",
                 argv[0]);
    return 2;
}
