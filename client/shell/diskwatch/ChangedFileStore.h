#pragma once

#include "MainFrmTexts.h"
#include "SettledFile.h"
#include "TFileSystemWatcher.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

class FileRegistration;

// The change handler of the disk watchers: a changed file with a record is stored into
// it (bytes, picture, thumbnail, serial number, action log), an attachment opened from
// the picture catalog into its row, a print output as an attachment of its pattern
// record; a new file of a watched type is registered. A change is handled once its file
// has settled: no event for settleMs, no process writing to it.
class ChangedFileStore : public QObject
{
    Q_OBJECT

public:
    ChangedFileStore(const QString &programFolder, FileRegistration &registration, QObject *parent = nullptr);

    // The OnChange handler of every watcher (IncludePath on: full paths).
    void FileWatcherChange(TFileOperation operation, const QString &fileName1, const QString &fileName2);
    // Handles every change waiting to settle now (the main window's close, tests).
    void flush();
    int pendingCount() const { return int(m_order.size()); }

    void SaveModifiedFile(const QString &file);
    // The files of the editing folder whose content differs from the record they came from:
    // changes not stored (yet); a file without a record is none.
    QStringList unstoredEditingCopies() const;
    void SaveAccessoryFile(const QString &file);
    void SaveOutputFile(const QString &file);

    // Fields of the main window the handler reads.
    QString OutputDir;             // with a trailing "/", empty when none
    QString EditingDir;            // the data browser's editing folder, empty when none
    QStringList WatchedExtensions; // the drive watchers' masks: a renamed-to name is checked against them
    // The version key last handled of each file: further changes of that version are ignored.
    QHash<QString, QString> HandledKeys;
    // The main window's numbered texts (saved toast, history memo, action log).
    QStringList WindowTexts = MainFrmTexts::builtIn();
    int settleMs = 500;

signals:
    // A changed file was stored into its record (the quick file operations follow it).
    void fileStored(const QString &path, const QString &mid);
    // WM_TASKS_CHANGED (1135).
    void tasksChanged();
    // WM_BROWSER_REFRESH (1267).
    void browserRefresh();
    // An attachment row was rewritten: the data browser's attachment list is to be reread.
    void attachmentsChanged();

private:
    struct Pending
    {
        TFileOperation operation;
        qint64 due = 0;
        FileStamp stamp;
    };

    void enqueue(TFileOperation operation, const QString &path);
    void handleDue(bool all);
    void handleChange(TFileOperation operation, const QString &file);
    void dispatchChange(TFileOperation operation, const QString &file, const QString &key);
    bool hasRecord(const QString &file);
    bool isAccessoryFolder(const QString &folder) const;

    QString m_programFolder;
    FileRegistration &m_registration;
    QHash<QString, Pending> m_pending;
    QStringList m_order;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
