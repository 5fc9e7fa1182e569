// Writes and deletes snapshot files on a thread of its own, in the order the jobs were posted,
// so the user-interface thread does not wait for the disk. Whoever reads a snapshot file first
// waits for the jobs before it (WaitIdle).
#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class ZqSnapshotWriter
{
public:
    // A job returns an empty text on success, else what went wrong.
    using Job = std::function<QString()>;
    static constexpr size_t kMaxQueued = 4;

    ZqSnapshotWriter() = default;
    ZqSnapshotWriter(const ZqSnapshotWriter &) = delete;
    ZqSnapshotWriter &operator=(const ZqSnapshotWriter &) = delete;
    // Finishes every posted job.
    ~ZqSnapshotWriter();

    // Queues job; waits first while kMaxQueued jobs are waiting, so a disk slower than the
    // edits holds back the edits instead of piling up steps in memory.
    void Post(Job job);
    // Queues the rewrite of the file of the step that just became current, in place of a
    // rewrite still waiting from an earlier undo or redo, which it supersedes: undo at
    // key-repeat pace waits neither for the disk nor for files nobody will read.
    void PostRewrite(Job job);
    // Waits until every posted job is done. False when one failed since the last wait; error
    // then says what went wrong first.
    bool WaitIdle(QString *error = nullptr);

private:
    struct Queued
    {
        Job job;
        bool rewrite;
    };
    void Enqueue(Queued queued);
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::condition_variable m_taken;
    std::deque<Queued> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    QString m_error;
    std::thread m_thread;
};
