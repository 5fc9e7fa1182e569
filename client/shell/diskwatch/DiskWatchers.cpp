#include "DiskWatchers.h"

#include "PathText.h"
#include "TSysMgr.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

DiskWatchers::DiskWatchers(QObject *parent) : QObject(parent) {}

void DiskWatchers::StopWatchers()
{
    while (!DriveWatchers.isEmpty()) {
        TFileSystemWatcher *watcher = DriveWatchers.takeLast();
        watcher->setActive(false);
        delete watcher;
    }
    if (AccessoryWatcher)
        AccessoryWatcher->setActive(false);
}

void DiskWatchers::StartWatchers(const QStringList &roots, const QStringList &extensions,
                                 const QString &programFolder, const TFileDealMethod &handler)
{
    StopWatchers();
    for (const QString &root : roots) {
        if (!QFileInfo(root).isDir())
            continue;
        auto *watcher = new TFileSystemWatcher(this);
        connect(watcher, &TFileSystemWatcher::failed, this, &DiskWatchers::reportFailure);
        watcher->setIncludePath(true);
        watcher->setWatchedDir(root);
        watcher->setWatchSubTree(true);
        // Reads are no changes: the access filter is left out (every read would be one here).
        watcher->setNotifyFilters(NotifyFilterBit(nfFileNameChange) | NotifyFilterBit(nfDirNameChange) |
                                  NotifyFilterBit(nfSizeChange) | NotifyFilterBit(nfWriteChange));
        watcher->setFileMasks(extensions);
        watcher->setOnChange(handler);
        watcher->setActive(true);
        DriveWatchers << watcher;
    }
    const QString accessory =
        WithOneTrailingSlash(QDir::fromNativeSeparators(programFolder)) + u"TempLoadedAccessory/"_s;
    QDir().mkpath(accessory);
    if (!AccessoryWatcher) {
        AccessoryWatcher = new TFileSystemWatcher(this);
        connect(AccessoryWatcher, &TFileSystemWatcher::failed, this, &DiskWatchers::reportFailure);
    }
    AccessoryWatcher->setActive(false);
    AccessoryWatcher->setIncludePath(true);
    AccessoryWatcher->setFileMasks({u"*.*"_s});
    AccessoryWatcher->setWatchedDir(accessory);
    AccessoryWatcher->setWatchSubTree(false);
    // File names too: an editor's save renames its temporary file onto the attachment.
    AccessoryWatcher->setNotifyFilters(NotifyFilterBit(nfFileNameChange) | NotifyFilterBit(nfDirNameChange) |
                                       NotifyFilterBit(nfAttributeChange) | NotifyFilterBit(nfSizeChange) |
                                       NotifyFilterBit(nfWriteChange) |
                                       NotifyFilterBit(nfCreationDateChange));
    AccessoryWatcher->setOnChange(handler);
    AccessoryWatcher->setActive(true);
}

void DiskWatchers::setDriveWatchActive(bool active)
{
    for (TFileSystemWatcher *watcher : std::as_const(DriveWatchers))
        watcher->setActive(active);
}

void DiskWatchers::setAccessoryWatchActive(bool active)
{
    if (AccessoryWatcher)
        AccessoryWatcher->setActive(active);
}

void DiskWatchers::reportFailure(const QString &message)
{
    const bool limit = message.contains(u"limit"_s, Qt::CaseInsensitive);
    if (limit && m_limitReported)
        return;
    m_limitReported = m_limitReported || limit;
    if (limit)
        SysMgr().WarningMSNPop(message);
    emit watchFailed(message);
}
