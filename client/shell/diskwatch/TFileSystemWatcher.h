#pragma once

#include "platform/DirChange.h"

#include <QObject>
#include <QStringList>

#include <functional>

class DirWatcher;

enum TFileOperation
{
    foAdded = 0,
    foRemoved = 1,
    foModified = 2,
    foRenamed = 3
};

enum TNotifyFilter
{
    nfFileNameChange = 0,
    nfDirNameChange = 1,
    nfAttributeChange = 2,
    nfSizeChange = 3,
    nfWriteChange = 4,
    nfAccessChange = 5,
    nfCreationDateChange = 6,
    nfSecurityChange = 7
};
// A set of TNotifyFilter: member i is bit i.
using TNotifyFilters = quint8;
constexpr TNotifyFilters NotifyFilterBit(TNotifyFilter filter)
{
    return TNotifyFilters(1u << filter);
}

// (operation, name 1, name 2): name 2 is the new name of a rename, empty otherwise.
using TFileDealMethod = std::function<void(TFileOperation, const QString &, const QString &)>;

// The system change mask of a filter set (members 0 to 6 are bits 0x1 to 0x40, member 7 is 0x100).
quint32 ChangeMaskOf(TNotifyFilters filters);
// Whether the name passes the masks: every name for exactly "*.*"; otherwise its extension
// (from the last dot, dot included) equals one of the lines without regard to case.
bool PassesFileMasks(const QStringList &masks, const QString &name);
// The full path in its long form. Without drive letters and short names this is the path
// without a trailing separator.
QString LongPathOf(const QString &path);

// Watches one folder (optionally its subfolders) and reports each change that passes the
// masks to OnChange on the user-interface thread. A watcher without handler or inactive
// holds no worker.
class TFileSystemWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TFileSystemWatcher(QObject *owner = nullptr);
    ~TFileSystemWatcher() override;

    bool Active() const { return m_active; }
    void setActive(bool active);
    QString WatchedDir() const { return m_watchedDir; }
    void setWatchedDir(const QString &folder);
    bool WatchSubTree() const { return m_watchSubTree; }
    void setWatchSubTree(bool on);
    TNotifyFilters NotifyFilters() const { return m_filters; }
    void setNotifyFilters(TNotifyFilters filters);
    QStringList FileMasks() const { return m_masks; }
    void setFileMasks(const QStringList &masks);
    bool IncludePath() const { return m_includePath; }
    void setIncludePath(bool on) { m_includePath = on; }
    void setOnChange(const TFileDealMethod &handler);

    // Whether a worker watches the folder now.
    bool isWatching() const;

signals:
    // The folder could not be watched, the system's watch limit was reached, changes were
    // lost or the folder went away.
    void failed(const QString &message);

private:
    void pushSettings();
    void startWatching();
    void stopWatching();
    void dispatch(DirAction action, const QString &relativePath);
    void deliver(TFileOperation operation, QString name1, QString name2);
    QString folderWithDelimiter() const;

    bool m_active = false;
    QString m_watchedDir = QStringLiteral("/");
    bool m_watchSubTree = true;
    TNotifyFilters m_filters = NotifyFilterBit(nfFileNameChange) | NotifyFilterBit(nfDirNameChange);
    QStringList m_masks{QStringLiteral("*.*")};
    bool m_includePath = false;
    TFileDealMethod m_onChange;
    DirWatcher *m_worker = nullptr;
    QString m_renamedFrom;
};
