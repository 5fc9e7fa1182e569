/*
 * Implements an event on a mutex, a condition and a flag, and holds the single shared lock and
 * event.
 */
#include "RenderSync.h"

#include <QDeadlineTimer>

void AutoResetEvent::set()
{
    {
        QMutexLocker locker(&m_mutex);
        m_signalled = true;
    }
    m_condition.wakeOne();
}

bool AutoResetEvent::wait(int timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(timeoutMs);
    // A wake-up without a signal waits again, against the same deadline, so the total wait stays
    // bounded.
    while (!m_signalled) {
        if (!m_condition.wait(&m_mutex, deadline))
            break;
    }
    const bool signalled = m_signalled;
    m_signalled = false;
    return signalled;
}

QRecursiveMutex &RenderLock()
{
    static QRecursiveMutex lock;
    return lock;
}

AutoResetEvent &RenderEvent()
{
    static AutoResetEvent event;
    return event;
}

int AfxLockDrawSection()
{
    // The lock is recursive: each call needs its own unlock on the same thread.
    RenderLock().lock();
    return 1;
}

int AfxUnlockDrawSection()
{
    RenderLock().unlock();
    return 1;
}
