#include "PageCountWorker.h"

#include "platform/ado/Connection.h"

#include <QThread>

#include <atomic>

// The part that lives on the worker's thread: its connection is opened, used and closed there.
class PageCountWorker::InThread : public QObject
{
public:
    std::unique_ptr<qelvo::ado::Connection> connection;
    std::atomic<bool> stopping = false;

    // The connection of this thread, opened at its first use; null with the reason in the
    // text when it cannot be opened.
    qelvo::ado::Connection *open(const qelvo::ado::ConnectionString &connectionString, QString &errorText)
    {
        if (connection && connection->isOpen())
            return connection.get();
        connection = std::make_unique<qelvo::ado::Connection>();
        if (connection->open(connectionString))
            return connection.get();
        errorText = connection->errorText();
        connection.reset();
        return nullptr;
    }
};

PageCountWorker::PageCountWorker(qelvo::ado::ConnectionString connectionString, QObject *parent)
    : QObject(parent), m_connectionString(std::move(connectionString)), m_thread(new QThread),
      m_inThread(new InThread)
{
    m_inThread->moveToThread(m_thread);
    // Emitted on the worker's thread as it ends: the connection goes with the thread that made it.
    connect(
        m_thread, &QThread::finished, m_inThread, [inThread = m_inThread] { inThread->connection.reset(); },
        Qt::DirectConnection);
    m_thread->setObjectName(QStringLiteral("PageCountWorker"));
    m_thread->start();
}

PageCountWorker::~PageCountWorker()
{
    m_inThread->stopping = true;
    m_thread->quit();
    m_thread->wait();
    delete m_inThread;
    delete m_thread;
}

void PageCountWorker::count(PageCuts::Kind kind, const SqlFragment &filter, int pageSize, Done done)
{
    ++m_waiting;
    QMetaObject::invokeMethod(
        m_inThread,
        [this, inThread = m_inThread, connectionString = m_connectionString, kind, filter, pageSize,
         done = std::move(done)]() mutable {
            if (inThread->stopping)
                return;
            Result result;
            if (qelvo::ado::Connection *connection = inThread->open(connectionString, result.errorText)) {
                result.rows = result.cuts.load(*connection, kind, filter, pageSize);
                if (result.rows < 0)
                    result.errorText = connection->errorText();
            }
            // Queued to this object, the answer is dropped when the worker is gone first.
            QMetaObject::invokeMethod(
                this,
                [this, result = std::move(result), done = std::move(done)] {
                    --m_waiting;
                    if (done)
                        done(result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
