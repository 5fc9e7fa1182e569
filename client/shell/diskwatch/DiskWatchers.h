#pragma once

#include "TFileSystemWatcher.h"

#include <QList>
#include <QObject>
#include <QStringList>

// The main window's disk watchers: one on each watched root (with its subfolders) for
// the user's file types, and one on the attachment download folder for every file.
class DiskWatchers : public QObject
{
    Q_OBJECT

public:
    explicit DiskWatchers(QObject *parent = nullptr);

    // Disposes of the watchers there are, then starts the new ones with the handler.
    // Roots that are no folder are left out.
    void StartWatchers(const QStringList &roots, const QStringList &extensions, const QString &programFolder,
                       const TFileDealMethod &handler);
    void StopWatchers();
    // Pauses or resumes the drive watchers (WM_DRIVE_WATCH_ON / OFF) or the attachment
    // watcher (WM_ACCESSORY_WATCH_ON / OFF).
    void setDriveWatchActive(bool active);
    void setAccessoryWatchActive(bool active);

    QList<TFileSystemWatcher *> DriveWatchers;
    TFileSystemWatcher *AccessoryWatcher = nullptr;

signals:
    // A watcher could not watch everything. The watch limit is also shown as a warning,
    // once a run.
    void watchFailed(const QString &message);

private:
    void reportFailure(const QString &message);

    bool m_limitReported = false;
};
