#pragma once

#include <QStringList>

class TMainFrm;

// What the main window asks of its disk watching (the drive watchers, the attachment
// watcher and the store of changed and new files), which is installed into it with
// TMainFrm::installWatchers. Results come back through the main window: WM_TASKS_CHANGED
// posted to it, refreshDataBrowser(), quickFileOperations().SetQuickOpsFile(...).
class MainFrmWatchers
{
public:
    virtual ~MainFrmWatchers() = default;

    // Loads the watched extensions and starts one watcher per watched root and the one on
    // the attachment folder (the main window's creation, or at once when installed later).
    virtual void startWatching(TMainFrm &window) = 0;
    // WM_DRIVE_WATCH_ON / WM_DRIVE_WATCH_OFF.
    virtual void setDriveWatchActive(bool active) = 0;
    // WM_ACCESSORY_WATCH_ON / WM_ACCESSORY_WATCH_OFF.
    virtual void setAccessoryWatchActive(bool active) = 0;
    // The main window closes: every watcher is stopped and disposed of.
    virtual void stopWatching() = 0;
    // The exit confirmation: try the deletions that failed once more (PendingDeletes).
    virtual void retryPendingDeletes() = 0;
    // After stopWatching: the copies of the editing folder whose changes are not stored.
    virtual QStringList unstoredEditingCopies() const { return {}; }
};
