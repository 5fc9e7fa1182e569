#include "ZqSnapshotWriter.h"

ZqSnapshotWriter::~ZqSnapshotWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ZqSnapshotWriter::Post(Job job)
{
    Enqueue({std::move(job), false});
}

void ZqSnapshotWriter::PostRewrite(Job job)
{
    Enqueue({std::move(job), true});
}

void ZqSnapshotWriter::Enqueue(Queued queued)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (queued.rewrite)
            std::erase_if(m_jobs, [](const Queued &waiting) { return waiting.rewrite; });
        m_taken.wait(lock, [this] { return m_jobs.size() < kMaxQueued; });
        m_jobs.push_back(std::move(queued));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

bool ZqSnapshotWriter::WaitIdle(QString *error)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    if (m_error.isEmpty())
        return true;
    if (error)
        *error = m_error;
    m_error.clear();
    return false;
}

void ZqSnapshotWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front().job);
        m_jobs.pop_front();
        m_busy = true;
        m_taken.notify_all();
        lock.unlock();
        const QString failure = job();
        job = nullptr;
        lock.lock();
        m_busy = false;
        if (!failure.isEmpty() && m_error.isEmpty())
            m_error = failure;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
