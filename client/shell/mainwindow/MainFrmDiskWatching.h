#pragma once

#include "ChangedFileStore.h"
#include "DiskWatchers.h"
#include "FileRegistration.h"
#include "FileTypeTable.h"
#include "MainFrmWatchers.h"
#include "SourceDeletion.h"

#include <QPointer>

// The main window's disk watching: the drive watchers and the attachment watcher feed the
// store of changed files, which registers new ones; the deletions after upload wait in
// one list. Results go back to the window (task count, data browser, quick file operations).
class MainFrmDiskWatching final : public MainFrmWatchers
{
public:
    MainFrmDiskWatching();
    ~MainFrmDiskWatching() override;

    void startWatching(TMainFrm &window) override;
    void setDriveWatchActive(bool active) override;
    void setAccessoryWatchActive(bool active) override;
    void stopWatching() override;
    void retryPendingDeletes() override;
    QStringList unstoredEditingCopies() const override { return m_store.unstoredEditingCopies(); }

    SourceDeletion &deletion() { return m_deletion; }
    FileRegistration &registration() { return m_registration; }
    ChangedFileStore &store() { return m_store; }
    DiskWatchers &diskWatchers() { return m_watchers; }
    const FileTypeTable &fileTypes() const { return m_fileTypes; }

private:
    void connectWindow(TMainFrm &window);
    void runFirstRunWizard(TMainFrm &window);

    SourceDeletion m_deletion;
    FileRegistration m_registration;
    ChangedFileStore m_store;
    DiskWatchers m_watchers;
    FileTypeTable m_fileTypes;
    QPointer<TMainFrm> m_window;
};
