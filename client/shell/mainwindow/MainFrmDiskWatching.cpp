/*
 * Connects the disk watchers, the store of changed files, the registration and the deferred
 * deletions with one main window. startWatching hands the window's options to these parts, hooks
 * up their signals and starts the watchers, whose callback passes each change to the store.
 * Results travel back through signals to the window, while other windows reach the deletions and
 * the store through the hooks in Neighbours(). Callback and hooks hold raw pointers to members of
 * this object, so the watchers have to stop before those members go.
 */
#include "MainFrmDiskWatching.h"

#include "ClientMessages.h"
#include "FilePathExtRows.h"
#include "NeighbourWindows.h"
#include "QuickFileOperations.h"
#include "TDataModule2.h"
#include "TInitFrm.h"
#include "TMainFrm.h"
#include "TSysMgr.h"
#include "WatchSettings.h"

#include <QDebug>
#include <QDir>

// Members are built in the order the header declares them: the registration needs m_deletion and
// the store needs m_registration, so reordering the declarations would hand over objects not yet
// constructed.
MainFrmDiskWatching::MainFrmDiskWatching()
    : m_registration(m_deletion), m_store(DataModule2().options().programFolder, m_registration)
{
    // The message is an argument of "%s" and not the format itself, because a percent sign in it
    // would otherwise be read as a placeholder.
    QObject::connect(&m_watchers, &DiskWatchers::watchFailed,
                     [](const QString &message) { qWarning("%s", qUtf8Printable(message)); });
}

MainFrmDiskWatching::~MainFrmDiskWatching()
{
    m_watchers.StopWatchers();
    // The installed hook points to m_deletion, which is about to be destroyed. A function that
    // does nothing takes its place, since calling an empty std::function would throw.
    Neighbours().keepPendingDelete = [](const QString &) {};
}

void MainFrmDiskWatching::startWatching(TMainFrm &window)
{
    TDataModule2 &module = DataModule2();
    const QString programFolder = module.options().programFolder;
    FilePathExtRows rows(module.ADOConnection1(), SysMgr());
    WatchSettings settings = LoadWatchSettings(rows, programFolder, module.cUser);
    // Both conditions must hold for the wizard to appear. The settings are read again after it, so
    // that rows it changed already count for this start.
    if (settings.noFileTypes && window.FirstRun) {
        runFirstRunWizard(window);
        settings = LoadWatchSettings(rows, programFolder, module.cUser);
    }
    // Everything up to the extensions is set before StartWatchers, so the first reported change
    // already meets the window's options.
    m_deletion.setEnabled(window.AutoDeleteSource);
    m_registration.DelPrjAfterSavePla = window.DelPrjAfterSavePla;
    m_registration.FileLoadDir = window.FileLoadDir;
    m_registration.SyncShowTemplateInfo = window.SyncShowTemplateInfo;
    m_registration.WindowTexts = window.Ary_Txt;
    m_store.WindowTexts = window.Ary_Txt;
    m_store.OutputDir = window.OutputDir;
    m_store.EditingDir = window.EditingDir;
    m_store.WatchedExtensions = settings.WatchedExtensions;
    m_store.HandledKeys.clear();
    connectWindow(window);
    ChangedFileStore *store = &m_store;
    FileRegistration *registration = &m_registration;
    // The pointer turns null when the window is destroyed. A change arriving after that still
    // reaches the store, but leaves the registration's work item as it was.
    QPointer<TMainFrm> owner = &window;
    // The new-file dialog is prefilled with the window's work item of the change's moment.
    // Edits of stored files reach their records wherever the watched roots lie.
    QDir().mkpath(window.EditingDir);
    m_watchers.StartWatchers(
        WithFolderWatched(settings.watchedRoots, window.EditingDir), settings.WatchedExtensions,
        programFolder,
        [store, registration, owner](TFileOperation operation, const QString &name1, const QString &name2) {
            // Set before the change is handed over, because the store may register a new file
            // while it handles it.
            if (owner)
                registration->setCurrentWorkItem({owner->CurrentSheetNo, owner->CurrentStyleNo,
                                                  owner->CurrentStyleType, owner->CurrentStyleSeries});
            store->FileWatcherChange(operation, name1, name2);
        });
    m_fileTypes.Build(module.ADOConnection1(), SysMgr(), programFolder, module.cUser);
}

// The result of exec() is ignored: a cancelled wizard clears FirstRun too, so a later
// startWatching on the same window does not bring it up again.
void MainFrmDiskWatching::runFirstRunWizard(TMainFrm &window)
{
    TDataModule2 &module = DataModule2();
    TInitFrm wizard(module.ADOConnection1(), SysMgr(), module.cUser, &window);
    // The splash stays on top: it would hide the wizard.
    module.closeSplash();
    wizard.exec();
    window.FirstRun = false;
}

void MainFrmDiskWatching::connectWindow(TMainFrm &window)
{
    // On a second start the connections to the previous window are dropped first; with the same
    // window, each signal would otherwise be handled twice. A null m_window means a first start or
    // a destroyed window, whose connections Qt has already removed.
    if (m_window)
        for (QObject *sender : std::initializer_list<QObject *>{&m_store, &m_registration})
            QObject::disconnect(sender, nullptr, m_window.data(), nullptr);
    m_window = &window;
    TMainFrm *target = &window;
    // The store forwards the registration's fileStored and tasksChanged.
    QObject::connect(&m_store, &ChangedFileStore::fileStored, target,
                     [target](const QString &path, const QString &mid) {
                         target->quickFileOperations().SetQuickOpsFile(path, mid);
                     });
    QObject::connect(&m_store, &ChangedFileStore::tasksChanged, target,
                     [target] { PostClientMessage(target, WM_TASKS_CHANGED); });
    QObject::connect(&m_store, &ChangedFileStore::browserRefresh, target,
                     [target] { target->refreshDataBrowser(); });
    // The sheet becomes current before the button's handler runs, and also when showSheet is
    // false.
    QObject::connect(&m_registration, &FileRegistration::sheetRegistered, target,
                     [target](const QString &sheetMid, bool showSheet) {
                         target->CurrentSheetMID = sheetMid;
                         if (showSheet)
                             target->dxBarLargeButton1Click();
                     });
    SourceDeletion *deletion = &m_deletion;
    NeighbourWindows &neighbours = Neighbours();
    // Each hook holds one function, so assigning it replaces the one from an earlier start.
    neighbours.keepPendingDelete = [deletion](const QString &path) { deletion->keepPendingDelete(path); };
    neighbours.deleteSourcesAfterUpload = [deletion](const QStringList &paths) {
        deletion->DeleteSourcesAfterUpload(paths);
    };
    neighbours.setAccessoryWatch = [target](bool on) {
        SendClientMessage(target, on ? WM_ACCESSORY_WATCH_ON : WM_ACCESSORY_WATCH_OFF);
    };
    ChangedFileStore *store = &m_store;
    neighbours.watchAttachmentChanges = [store](QObject *receiver, const std::function<void()> &handler) {
        // The receiver is the connection's context object: Qt drops the connection when it is
        // destroyed, and the handler is not called afterwards.
        QObject::connect(store, &ChangedFileStore::attachmentsChanged, receiver, handler);
    };
}

void MainFrmDiskWatching::setDriveWatchActive(bool active)
{
    m_watchers.setDriveWatchActive(active);
}

void MainFrmDiskWatching::setAccessoryWatchActive(bool active)
{
    m_watchers.setAccessoryWatchActive(active);
}

void MainFrmDiskWatching::stopWatching()
{
    // The store is flushed while the watchers still run and before the handled keys are cleared;
    // unstoredEditingCopies is meant to be asked after this method.
    m_store.flush();
    m_watchers.StopWatchers();
    m_store.HandledKeys.clear();
}

void MainFrmDiskWatching::retryPendingDeletes()
{
    m_deletion.RetryPendingDeletes();
}
