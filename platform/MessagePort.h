#pragma once

#include "FileLock.h"
#include "WindowMessages.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QLocalServer;
class QLocalSocket;

// The address of a window that other programs may send messages to. Opening
// the port gives the window its handle and a listening local socket in the
// runtime folder (only this user's processes may connect). Messages reach
// the handler on the port's thread in the order they were sent; a sent
// message waits for the handler's result.
class MessagePort : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<qint64(const WindowMessage &)>;

    enum class SendStatus
    {
        Delivered,
        NoWindow, // no such handle, or its process is gone
        TimedOut,
        Failed
    };
    struct SendResult
    {
        SendStatus status = SendStatus::Failed;
        qint64 result = 0;
        QString error;
        bool delivered() const { return status == SendStatus::Delivered; }
    };

    static constexpr int NoTimeout = -1;
    static constexpr int PostTimeoutMs = 5000;

    explicit MessagePort(QObject *parent = nullptr);
    ~MessagePort() override;

    // Claims a fresh handle and starts listening.
    bool open();
    void close();
    bool isOpen() const { return m_handle != 0; }
    WindowHandle handle() const { return m_handle; }
    QString errorString() const { return m_error; }

    // Called for every message, on the port's thread; its result answers a send.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Delivers the message and waits for the window's result. timeoutMs
    // NoTimeout waits as long as the window's process lives; a handle whose
    // process is gone fails at once with NoWindow.
    static SendResult SendMessage(WindowHandle target, const WindowMessage &message,
                                  int timeoutMs = NoTimeout);
    static SendResult SendMessage(WindowHandle target, quint32 message, qint64 wParam = 0, qint64 lParam = 0,
                                  int timeoutMs = NoTimeout);
    // Hands the message over without waiting for the window to handle it.
    static bool PostMessage(WindowHandle target, const WindowMessage &message);
    static bool PostMessage(WindowHandle target, quint32 message, qint64 wParam = 0, qint64 lParam = 0);
    // Whether a live window has that handle.
    static bool IsWindow(WindowHandle target);
    // The open windows of a process of this user, oldest first.
    static QList<WindowHandle> windowsOfProcess(qint64 pid);

private:
    void acceptConnections();
    void serveQueue();
    void dropStalledHead();
    qint64 deliver(const WindowMessage &message);

    WindowHandle m_handle = 0;
    FileLock m_handleLock;
    QLocalServer *m_server = nullptr;
    QList<QPointer<QLocalSocket>> m_queue;
    QTimer m_stallTimer;
    Handler m_handler;
    QString m_error;
};
