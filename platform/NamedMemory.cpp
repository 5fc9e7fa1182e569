/*
 * Shares memory between processes of one user, with flock on the block's descriptor standing in
 * for a count of its holders. create() and open() lead to attach(), which drops a stale block,
 * opens or makes the current one, takes a shared lock and maps it; release() undoes this and
 * removes the name when no other holder is left. Attaching and detaching run under one guard file,
 * but access to the contents takes no lock, so processes must order their own reads and writes.
 */
#include "NamedMemory.h"

#include "FileLock.h"
#include "RuntimeFolder.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Creating, opening and removing blocks is serialised between processes, so a
// staleness test never races a holder that is about to take its lock.
bool lockGuard(FileLock &guard)
{
    const QString folder = RuntimeFolder::path();
    return !folder.isEmpty() && guard.lock(folder + QStringLiteral("/memory.lock"));
}

// Succeeds only when no other open of the block holds its shared lock. On success fd itself holds
// the exclusive lock until it is closed.
bool hasNoHolder(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace

QByteArray NamedMemory::systemName(const QString &name)
{
    // Twelve hex digits of the folder's hash keep the name short while still separating sessions:
    // user 1000 gets "/qelvo-1000-", the digits, "-" and the encoded name.
    const QByteArray session =
        QCryptographicHash::hash(RuntimeFolder::path().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return "/qelvo-" + QByteArray::number(::geteuid()) + "-" + session + "-" + RuntimeFolder::encodedName(name);
}

NamedMemory::~NamedMemory()
{
    release();
}

bool NamedMemory::create(const QString &name, qsizetype size)
{
    if (size <= 0)
        return fail(QStringLiteral("The block \"%1\" needs a size above 0").arg(name));
    return attach(name, size, true, true);
}

bool NamedMemory::open(const QString &name, Access access)
{
    return attach(name, 0, false, access == Access::ReadWrite);
}

bool NamedMemory::attach(const QString &name, qsizetype minimumSize, bool create, bool writable)
{
    // release() takes the guard file itself, so it has to finish before the guard is taken below.
    release();
    if (name.isEmpty())
        return fail(QStringLiteral("A named block needs a name"));
    m_name = name;
    m_shmName = systemName(name);
    m_alreadyExisted = false;
    m_notFound = false;
    FileLock guard;
    if (!lockGuard(guard))
        return fail(QStringLiteral("No private runtime folder for the block \"%1\"").arg(name));

    const int mode = writable ? O_RDWR : O_RDONLY;
    bool fresh = false;
    m_fd = ::shm_open(m_shmName.constData(), mode, 0);
    if (m_fd < 0 && errno != ENOENT)
        return fail(QStringLiteral("Cannot open the block \"%1\": %2").arg(name, systemError()));
    if (m_fd >= 0 && hasNoHolder(m_fd)) {
        // Every holder died without releasing it: the block is gone.
        ::shm_unlink(m_shmName.constData());
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0) {
        if (!create) {
            // Set on this path alone, so callers can tell a missing block from one that failed to
            // open.
            m_notFound = true;
            return fail(QStringLiteral("The block \"%1\" does not exist").arg(name));
        }
        m_fd = ::shm_open(m_shmName.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        if (m_fd < 0)
            return fail(QStringLiteral("Cannot create the block \"%1\": %2").arg(name, systemError()));
        fresh = true;
        // The umask can strip bits from the mode given to shm_open, so the mode is set again;
        // ftruncate grows the empty block with zeros.
        if (::fchmod(m_fd, 0600) != 0 || ::ftruncate(m_fd, minimumSize) != 0) {
            // Kept now, because shm_unlink may change errno.
            const QString error = systemError();
            ::shm_unlink(m_shmName.constData());
            return fail(QStringLiteral("Cannot create the block \"%1\": %2").arg(name, error));
        }
    }
    // Also true after a successful open(), which makes no block of its own.
    m_alreadyExisted = !fresh;

    struct stat st;
    if (::fstat(m_fd, &st) != 0 || st.st_uid != ::geteuid())
        return fail(QStringLiteral("The block \"%1\" belongs to another user").arg(name));
    // open() passes a minimum of 0, so it refuses just an empty block. A create() of 4096 bytes
    // refuses a live block of 1024, but accepts one of 8192 and maps all of it.
    if (st.st_size < minimumSize || st.st_size <= 0)
        return fail(QStringLiteral("The block \"%1\" exists with %2 bytes, fewer than %3")
                        .arg(name)
                        .arg(st.st_size)
                        .arg(minimumSize));
    // Taken while the guard is still held: a fresh block without a lock would look stale to
    // another process and be removed.
    if (::flock(m_fd, LOCK_SH) != 0)
        return fail(QStringLiteral("Cannot hold the block \"%1\": %2").arg(name, systemError()));

    void *mapped =
        ::mmap(nullptr, st.st_size, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, m_fd, 0);
    if (mapped == MAP_FAILED)
        return fail(QStringLiteral("Cannot map the block \"%1\": %2").arg(name, systemError()));
    m_data = static_cast<uchar *>(mapped);
    m_size = st.st_size;
    m_writable = writable;
    m_error.clear();
    return true;
}

bool NamedMemory::fail(const QString &message)
{
    m_error = message;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return false;
}

void NamedMemory::release()
{
    if (m_data) {
        ::munmap(m_data, m_size);
        m_data = nullptr;
    }
    if (m_fd >= 0) {
        FileLock guard;
        // Turns this object's shared lock into an exclusive one, which works only for the last
        // holder. A failed try may drop the shared lock, which no longer matters since the
        // descriptor is closed next.
        if (lockGuard(guard) && hasNoHolder(m_fd))
            ::shm_unlink(m_shmName.constData());
        ::close(m_fd);
        m_fd = -1;
    }
    m_size = 0;
    m_writable = false;
}

QByteArray NamedMemory::toByteArray() const
{
    // A deep copy, so it stays valid after release().
    return m_data ? QByteArray(reinterpret_cast<const char *>(m_data), m_size) : QByteArray();
}

qsizetype NamedMemory::writeText(qsizetype byteOffset, const QString &text, qsizetype slotUnits)
{
    if (!m_data || !m_writable || slotUnits <= 0 || byteOffset < 0 || byteOffset + 2 * slotUnits > m_size)
        return -1;
    // One unit is kept for the terminator. With 8 slot units and 10 units of text, 7 are written;
    // if the seventh is a high surrogate, its partner would be cut off, so only 6 are.
    qsizetype units = qMin(text.size(), slotUnits - 1);
    if (units > 0 && units < text.size() && text.at(units - 1).isHighSurrogate())
        --units;
    uchar *slot = m_data + byteOffset;
    for (qsizetype i = 0; i < units; ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), slot + 2 * i);
    // Clears the terminator and whatever an earlier, longer text left: 3 units in a slot of 8
    // leave 10 bytes to zero.
    std::memset(slot + 2 * units, 0, 2 * (slotUnits - units));
    return units;
}

QString NamedMemory::readText(qsizetype byteOffset, qsizetype slotUnits) const
{
    if (!m_data || slotUnits <= 0 || byteOffset < 0 || byteOffset + 2 * slotUnits > m_size)
        return {};
    QString text;
    // A slot without a zero unit is read to its end and no further.
    for (qsizetype i = 0; i < slotUnits; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(m_data + byteOffset + 2 * i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}
