#include "TFileSystemWatcher.h"

#include "PathText.h"
#include "platform/DirWatcher.h"

#include <QFileInfo>

namespace {

const QString AllFiles = QStringLiteral("*.*");

QString extensionOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > slash ? name.mid(dot) : QString();
}

} // namespace

quint32 ChangeMaskOf(TNotifyFilters filters)
{
    quint32 mask = filters & 0x7F;
    if (filters & NotifyFilterBit(nfSecurityChange))
        mask |= DirChangeFilter::Security;
    return mask;
}

bool PassesFileMasks(const QStringList &masks, const QString &name)
{
    if (masks.size() == 1 && masks.first() == AllFiles)
        return true;
    const QString extension = extensionOf(name).toUpper();
    for (const QString &mask : masks) {
        if (mask.toUpper() == extension)
            return true;
    }
    return false;
}

QString LongPathOf(const QString &path)
{
    QString result = path;
    while (result.size() > 1 && result.endsWith(u'/'))
        result.chop(1);
    return result;
}

TFileSystemWatcher::TFileSystemWatcher(QObject *owner) : QObject(owner) {}

TFileSystemWatcher::~TFileSystemWatcher()
{
    stopWatching();
}

void TFileSystemWatcher::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    pushSettings();
    if (active)
        startWatching();
    else
        stopWatching();
}

void TFileSystemWatcher::setWatchedDir(const QString &folder)
{
    if (folder.compare(m_watchedDir, Qt::CaseInsensitive) == 0)
        return;
    m_watchedDir = folder;
    pushSettings();
}

void TFileSystemWatcher::setWatchSubTree(bool on)
{
    if (on == m_watchSubTree)
        return;
    m_watchSubTree = on;
    pushSettings();
}

void TFileSystemWatcher::setNotifyFilters(TNotifyFilters filters)
{
    if (filters == m_filters)
        return;
    m_filters = filters;
    pushSettings();
}

void TFileSystemWatcher::setFileMasks(const QStringList &masks)
{
    m_masks = masks.isEmpty() ? QStringList{AllFiles} : masks;
}

void TFileSystemWatcher::setOnChange(const TFileDealMethod &handler)
{
    m_onChange = handler;
    if (m_onChange && m_active)
        startWatching();
    else
        stopWatching();
    pushSettings();
}

bool TFileSystemWatcher::isWatching() const
{
    return m_worker && m_worker->isActive();
}

QString TFileSystemWatcher::folderWithDelimiter() const
{
    return WithOneTrailingSlash(m_watchedDir);
}

// A new start reopens the folder with the current settings; changes of the old run
// are no longer delivered.
void TFileSystemWatcher::pushSettings()
{
    if (!m_worker)
        return;
    m_renamedFrom.clear();
    if (!m_active) {
        m_worker->stop();
        return;
    }
    if (!m_worker->start(folderWithDelimiter(), m_watchSubTree, ChangeMaskOf(m_filters)))
        emit failed(m_worker->errorString());
}

void TFileSystemWatcher::startWatching()
{
    if (!m_onChange || m_worker)
        return;
    m_worker = new DirWatcher(this);
    connect(m_worker, &DirWatcher::changed, this, &TFileSystemWatcher::dispatch);
    connect(m_worker, &DirWatcher::failed, this, &TFileSystemWatcher::failed);
    pushSettings();
}

void TFileSystemWatcher::stopWatching()
{
    if (!m_worker)
        return;
    m_worker->stop();
    m_worker->deleteLater();
    m_worker = nullptr;
}

void TFileSystemWatcher::dispatch(DirAction action, const QString &relativePath)
{
    const QString name = relativePath.trimmed().isEmpty() ? QString() : relativePath;
    switch (action) {
    case DirAction::Added:
        deliver(foAdded, name, {});
        break;
    case DirAction::Removed:
        deliver(foRemoved, name, {});
        break;
    case DirAction::Modified:
        deliver(foModified, name, {});
        break;
    case DirAction::RenamedOld:
        m_renamedFrom = name;
        break;
    case DirAction::RenamedNew:
        deliver(foRenamed, std::exchange(m_renamedFrom, QString()), name);
        break;
    }
}

// A rename passes when either name does: saving through a temporary file renames the
// temporary file onto the watched name.
void TFileSystemWatcher::deliver(TFileOperation operation, QString name1, QString name2)
{
    if (!m_onChange || !m_active)
        return;
    const bool passes =
        PassesFileMasks(m_masks, name1) || (operation == foRenamed && PassesFileMasks(m_masks, name2));
    if (!passes)
        return;
    if (m_includePath) {
        name1 = LongPathOf(folderWithDelimiter() + name1);
        if (operation == foRenamed)
            name2 = LongPathOf(folderWithDelimiter() + name2);
    }
    const TFileDealMethod handler = m_onChange;
    handler(operation, name1, name2);
}
