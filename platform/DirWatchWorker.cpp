#include "DirWatchWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace {

// How long a move-out record waits for its move-in partner in the next read.
constexpr int PendingMoveMs = 10;
constexpr size_t ReadBufferSize = 64 * 1024;

QString childPath(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

QString watchLimitText(const QString &folder)
{
    return QStringLiteral("The system's limit of watched folders (fs.inotify.max_user_watches) is reached: "
                          "\"%1\" and the folders below it are not watched")
        .arg(folder);
}

bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

DirWatchWorker::DirWatchWorker(const QString &root, bool watchSubTree, quint32 filter, Deliver deliver,
                               Report report)
    : m_root(QDir::cleanPath(QFileInfo(root).absoluteFilePath())), m_watchSubTree(watchSubTree),
      m_filter(filter), m_deliver(std::move(deliver)), m_report(std::move(report))
{
}

DirWatchWorker::~DirWatchWorker()
{
    stop();
}

bool DirWatchWorker::start(QString *error)
{
    if (!QFileInfo(m_root).isDir()) {
        *error = QStringLiteral("The folder \"%1\" does not exist").arg(m_root);
        return false;
    }
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0) {
        *error = errno == EMFILE ? QStringLiteral("The system's limit of change watchers "
                                                  "(fs.inotify.max_user_instances) is reached")
                                 : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wake < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        stop();
        return false;
    }
    if (!watchFolder(QString())) {
        *error = errno == ENOSPC ? watchLimitText(m_root)
                                 : QStringLiteral("Cannot watch the folder \"%1\": %2")
                                       .arg(m_root, QString::fromLocal8Bit(std::strerror(errno)));
        stop();
        return false;
    }
    m_thread = std::thread(&DirWatchWorker::run, this);
    return true;
}

void DirWatchWorker::stop()
{
    if (m_thread.joinable()) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof(one));
        m_thread.join();
    }
    if (m_inotify >= 0)
        ::close(m_inotify);
    if (m_wake >= 0)
        ::close(m_wake);
    m_inotify = -1;
    m_wake = -1;
    m_folders.clear();
    m_foundByScan.clear();
    m_pendingMove = PendingMove();
}

void DirWatchWorker::run()
{
    // The folders that exist already are watched here, so a large tree does
    // not hold up the caller of start().
    if (m_watchSubTree) {
        const QStringList children = QDir(m_root).entryList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
        for (const QString &child : children)
            watchTree(child, nullptr);
    }
    alignas(inotify_event) char buffer[ReadBufferSize];
    pollfd fds[2] = {{m_inotify, POLLIN, 0}, {m_wake, POLLIN, 0}};
    for (;;) {
        const int rc = ::poll(fds, 2, m_pendingMove.cookie != 0 ? PendingMoveMs : -1);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0) {
            m_report(QStringLiteral("Watching \"%1\" stopped: %2")
                         .arg(m_root, QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        if (fds[1].revents != 0)
            return;
        QList<DirChange> batch;
        if (rc == 0) {
            resolvePendingMove(&batch);
        } else {
            const ssize_t length = ::read(m_inotify, buffer, sizeof(buffer));
            if (length < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (length <= 0) {
                m_report(
                    QStringLiteral("Watching \"%1\" stopped: the change queue cannot be read").arg(m_root));
                return;
            }
            for (ssize_t offset = 0; offset < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
                handle(*event, &batch);
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        if (!batch.isEmpty())
            m_deliver(batch);
    }
}

void DirWatchWorker::handle(const inotify_event &event, QList<DirChange> *batch)
{
    if (event.mask & IN_Q_OVERFLOW) {
        resolvePendingMove(batch);
        m_report(
            QStringLiteral("Changes in \"%1\" were lost: the system's change queue overflowed").arg(m_root));
        return;
    }
    const auto found = m_folders.constFind(event.wd);
    if (found == m_folders.constEnd())
        return;
    if (event.mask & IN_IGNORED) {
        m_folders.erase(found);
        return;
    }
    const QString folder = found.value();
    if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
        if (folder.isEmpty())
            m_report(QStringLiteral("The watched folder \"%1\" was removed or moved").arg(m_root));
        return;
    }
    if (event.len == 0)
        return; // a folder's own record: its parent's watch reports the change
    const QString path = childPath(folder, QFile::decodeName(event.name));
    const bool isDir = event.mask & IN_ISDIR;

    // A move-out is paired only with the very next record.
    if (m_pendingMove.cookie != 0) {
        if ((event.mask & IN_MOVED_TO) && event.cookie == m_pendingMove.cookie) {
            const PendingMove move = std::exchange(m_pendingMove, PendingMove());
            emitChange(DirAction::RenamedOld, move.path, isDir, batch);
            emitChange(DirAction::RenamedNew, path, isDir, batch);
            if (isDir)
                renameWatched(move.path, path);
            return;
        }
        resolvePendingMove(batch);
    }

    if (event.mask & IN_MOVED_FROM) {
        m_foundByScan.remove(path);
        m_pendingMove = PendingMove{event.cookie, path, isDir};
    } else if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
        if (m_foundByScan.remove(path))
            return; // reported, and watched, when its new parent folder was scanned
        emitChange(DirAction::Added, path, isDir, batch);
        if (isDir && m_watchSubTree)
            watchTree(path, (event.mask & IN_CREATE) ? batch : nullptr);
    } else if (event.mask & IN_DELETE) {
        m_foundByScan.remove(path);
        emitChange(DirAction::Removed, path, isDir, batch);
    } else if ((event.mask & IN_CLOSE_WRITE) || (event.mask & IN_ATTRIB) ||
               ((event.mask & IN_ACCESS) && !isDir)) {
        emitChange(DirAction::Modified, path, isDir, batch);
    }
}

void DirWatchWorker::resolvePendingMove(QList<DirChange> *batch)
{
    if (m_pendingMove.cookie == 0)
        return;
    // Moved out of the tree: for the watcher it is gone.
    const PendingMove move = std::exchange(m_pendingMove, PendingMove());
    emitChange(DirAction::Removed, move.path, move.isDir, batch);
    if (move.isDir)
        unwatchTree(move.path);
}

bool DirWatchWorker::watchFolder(const QString &relative)
{
    quint32 mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                   IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
    if (m_filter & (DirChangeFilter::Size | DirChangeFilter::LastWrite))
        mask |= IN_CLOSE_WRITE;
    if (m_filter & (DirChangeFilter::Attributes | DirChangeFilter::Security))
        mask |= IN_ATTRIB;
    if (m_filter & DirChangeFilter::LastAccess)
        mask |= IN_ACCESS;
    const int wd = ::inotify_add_watch(m_inotify, QFile::encodeName(absolute(relative)).constData(), mask);
    if (wd < 0)
        return false;
    m_folders.insert(wd, relative);
    return true;
}

// Watches a folder and the folders below it. With found, every entry met is
// reported as Added: it may have been made before the watch was in place.
void DirWatchWorker::watchTree(const QString &relative, QList<DirChange> *found)
{
    if (!watchFolder(relative)) {
        if (errno == ENOSPC && !m_limitReported) {
            m_limitReported = true;
            m_report(watchLimitText(absolute(relative)));
        }
        return;
    }
    const QDir::Filters filter = found ? QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System
                                       : QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden;
    const QFileInfoList entries = QDir(absolute(relative)).entryInfoList(filter, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString child = childPath(relative, entry.fileName());
        const bool isDir = entry.isDir() && !entry.isSymLink();
        if (found) {
            m_foundByScan.insert(child);
            emitChange(DirAction::Added, child, isDir, found);
        }
        if (isDir)
            watchTree(child, found);
    }
}

void DirWatchWorker::renameWatched(const QString &from, const QString &to)
{
    for (auto it = m_folders.begin(); it != m_folders.end(); ++it) {
        if (isInside(it.value(), from))
            it.value() = to + it.value().mid(from.size());
    }
}

void DirWatchWorker::unwatchTree(const QString &relative)
{
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (isInside(it.value(), relative)) {
            ::inotify_rm_watch(m_inotify, it.key());
            it = m_folders.erase(it);
        } else {
            ++it;
        }
    }
}

void DirWatchWorker::emitChange(DirAction action, const QString &path, bool isDir,
                                QList<DirChange> *batch) const
{
    if (action != DirAction::Modified &&
        !(m_filter & (isDir ? DirChangeFilter::DirName : DirChangeFilter::FileName)))
        return;
    batch->append(DirChange{action, path});
}

QString DirWatchWorker::absolute(const QString &relative) const
{
    if (relative.isEmpty())
        return m_root;
    return m_root.endsWith(QLatin1Char('/')) ? m_root + relative : m_root + QLatin1Char('/') + relative;
}
