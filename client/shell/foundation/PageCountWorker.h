#pragma once

#include "PageCuts.h"
#include "SqlFragment.h"
#include "platform/ado/ConnectionString.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

// Counts a paged list's rows and cuts it into pages on a thread of its own, over a
// connection of its own to the database of the given connection string, so that the window
// that asked stays responsive while a long list is counted. Each answer comes back on the
// thread that made the worker, in the order the counts were asked for; an answer whose
// worker is gone is dropped. The thread's connection opens at the first count and stays
// open for the next.
class PageCountWorker : public QObject
{
public:
    struct Result
    {
        PageCuts cuts;
        qlonglong rows = -1; // -1: the count failed, errorText tells why
        QString errorText;
    };
    using Done = std::function<void(const Result &)>;

    explicit PageCountWorker(qelvo::ado::ConnectionString connectionString, QObject *parent = nullptr);
    // Waits for a count that is running; counts still waiting are not run.
    ~PageCountWorker() override;
    PageCountWorker(const PageCountWorker &) = delete;
    PageCountWorker &operator=(const PageCountWorker &) = delete;

    void count(PageCuts::Kind kind, const SqlFragment &filter, int pageSize, Done done);
    const qelvo::ado::ConnectionString &connectionString() const { return m_connectionString; }
    // Counts asked for whose answer has not come back yet.
    int waiting() const { return m_waiting; }

private:
    class InThread;

    qelvo::ado::ConnectionString m_connectionString;
    QThread *m_thread;
    InThread *m_inThread;
    int m_waiting = 0;
};
