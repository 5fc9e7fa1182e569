#pragma once

#include "FileLock.h"

#include <QString>

// A named mutex created with initial ownership, as programs take it to run as a
// single instance. Held as an flock'ed file in the runtime folder: freed when
// released, when the object dies, or when the holding process ends or crashes.
class NamedMutex
{
public:
    // The system's "already exists" error code, reported by lastError().
    static constexpr int ErrorAlreadyExists = 183;

    enum class Result
    {
        Created,
        AlreadyExists,
        Failed
    };

    explicit NamedMutex(const QString &name);
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    // Creates the mutex owned by this object. AlreadyExists when another holder
    // (another process, or another object of this one) owns the name.
    Result create();
    void release();

    QString name() const { return m_name; }
    bool isOwned() const { return m_lock.isLocked(); }
    // 0 after a create that owns the mutex, ErrorAlreadyExists, or -1 on failure.
    int lastError() const { return m_lastError; }
    QString errorString() const { return m_error; }

private:
    QString m_name;
    FileLock m_lock;
    int m_lastError = 0;
    QString m_error;
};
