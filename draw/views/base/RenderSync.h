// The two synchronisation objects of the tool views' double-buffered drawing: the render
// lock, held while one view's buffers are written or copied to the screen (re-entrant, as
// nested drawing calls take it again), and the render event, an auto-reset event that
// releases one waiting render thread per signal. Waits on it are always bounded, so a
// signal that woke another thread costs a waiter at most one interval.
#pragma once

#include <QMutex>
#include <QRecursiveMutex>
#include <QWaitCondition>

class AutoResetEvent
{
public:
    void set();
    // True when the event was signalled within timeoutMs; the signal is then used up.
    bool wait(int timeoutMs);

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_signalled = false;
};

QRecursiveMutex &RenderLock();
AutoResetEvent &RenderEvent();

// Enter and leave the render lock; both return TRUE.
int AfxLockDrawSection();
int AfxUnlockDrawSection();
