#pragma once

#include <QByteArray>
#include <QString>

// A named block of shared memory (POSIX shm, mode 0600: only this user's
// processes can open it). Every attached object holds a shared flock on the
// block; the last one to release it removes the name, and a block whose
// holders all died is found stale and removed by the next create or open.
class NamedMemory
{
public:
    enum class Access
    {
        ReadOnly,
        ReadWrite
    };

    NamedMemory() = default;
    ~NamedMemory();
    NamedMemory(const NamedMemory &) = delete;
    NamedMemory &operator=(const NamedMemory &) = delete;

    // Creates the block zero-filled and maps it read-write. When a live block of
    // that name exists it is opened instead and alreadyExisted() is true; it must
    // be at least size bytes.
    bool create(const QString &name, qsizetype size);
    // Opens an existing live block and maps all of it.
    bool open(const QString &name, Access access = Access::ReadOnly);
    void release();

    // The POSIX name of the block: per user and per runtime folder, so blocks are
    // shared within one login session like the mutexes and message sockets.
    static QByteArray systemName(const QString &name);

    bool isAttached() const { return m_data != nullptr; }
    bool alreadyExisted() const { return m_alreadyExisted; }
    // After a failed open: no live block has that name (rather than one that
    // could not be opened or mapped).
    bool notFound() const { return m_notFound; }
    QString name() const { return m_name; }
    qsizetype size() const { return m_size; }
    // Null when the block is not attached or mapped read-only.
    uchar *data() { return m_writable ? m_data : nullptr; }
    const uchar *constData() const { return m_data; }
    QByteArray toByteArray() const;
    QString errorString() const { return m_error; }

    // Writes text as UTF-16 LE into the slot of slotUnits code units at
    // byteOffset: at most slotUnits - 1 units (never half a surrogate pair), a
    // zero unit, zeros to the end of the slot. Returns the units of text
    // written, or -1 when the slot lies outside the block or it is read-only.
    qsizetype writeText(qsizetype byteOffset, const QString &text, qsizetype slotUnits);
    // Reads UTF-16 LE text from the slot up to its first zero unit.
    QString readText(qsizetype byteOffset, qsizetype slotUnits) const;

private:
    bool attach(const QString &name, qsizetype minimumSize, bool create, bool writable);
    bool fail(const QString &message);

    QString m_name;
    QByteArray m_shmName;
    int m_fd = -1;
    uchar *m_data = nullptr;
    qsizetype m_size = 0;
    bool m_writable = false;
    bool m_alreadyExisted = false;
    bool m_notFound = false;
    QString m_error;
};
