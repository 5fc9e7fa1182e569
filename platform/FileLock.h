#pragma once

#include <QString>

// An exclusive flock on a file. The kernel frees it when the holding process
// ends in any way, so a crashed holder never leaves a stale lock. The file is
// opened close-on-exec: programs started by the holder do not inherit it.
class FileLock
{
public:
    enum class Result
    {
        Acquired,
        Busy,
        Failed
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock without waiting (Busy when another open file holds it).
    Result tryLock(const QString &path);
    // Waits until the lock is free, then takes it.
    bool lock(const QString &path);
    // Frees the lock; with removeFile the file is unlinked first, while still held.
    void unlock(bool removeFile = false);

    bool isLocked() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    int fileDescriptor() const { return m_fd; }
    QString errorString() const { return m_error; }

    // Whether some process holds the lock on path now.
    static bool isHeld(const QString &path);

private:
    Result acquire(const QString &path, bool wait);

    int m_fd = -1;
    QString m_path;
    QString m_error;
};
