/*
 * Maps the outcome of one non-blocking file lock to a mutex result, an error code and a message.
 * The lock itself is the only record of ownership, so create() and release() keep no flag in step
 * with it.
 */
#include "NamedMutex.h"

#include "RuntimeFolder.h"

NamedMutex::NamedMutex(const QString &name) : m_name(name) {}

NamedMutex::~NamedMutex()
{
    release();
}

NamedMutex::Result NamedMutex::create()
{
    // A repeated create() on the owner succeeds without trying the lock again, so it does not meet
    // itself as a busy holder.
    if (isOwned()) {
        m_lastError = 0;
        return Result::Created;
    }
    if (m_name.isEmpty()) {
        m_lastError = -1;
        m_error = QStringLiteral("A named mutex needs a name");
        return Result::Failed;
    }
    const QString path = RuntimeFolder::entryPath(QStringLiteral("mutex"), m_name);
    if (path.isEmpty()) {
        m_lastError = -1;
        m_error = QStringLiteral("No private runtime folder for the mutex \"%1\"").arg(m_name);
        return Result::Failed;
    }
    switch (m_lock.tryLock(path)) {
    case FileLock::Result::Acquired:
        m_lastError = 0;
        m_error.clear();
        return Result::Created;
    case FileLock::Result::Busy:
        m_lastError = ErrorAlreadyExists;
        m_error = QStringLiteral("The mutex \"%1\" already exists").arg(m_name);
        return Result::AlreadyExists;
    // Leaves the switch for the shared failure report below; the other outcomes have returned by
    // then.
    case FileLock::Result::Failed:
        break;
    }
    m_lastError = -1;
    m_error = QStringLiteral("Cannot create the mutex \"%1\": %2").arg(m_name, m_lock.errorString());
    return Result::Failed;
}

void NamedMutex::release()
{
    m_lock.unlock(true);
}
