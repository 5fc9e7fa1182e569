#pragma once

#include "MainFrmTexts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SourceDeletion;

// What the new-file dialog TNewTaskFrm is prefilled with and returns after OK.
struct NewFileValues
{
    // Prefilled.
    QString filePath;
    QString extension;
    QString name;
    QString sheetNo;
    QString styleNo;
    QString styleType;
    QString styleSeries;
    QString folderLabel; // the folder shortened to 30 characters; the full folder is its hint
    QString metafile;    // the picture beside a ".prj" file, empty when none
    // Returned.
    bool sheetEnabled = true;
    QString unit;
    QString description;
    QString basicSize;
    QString styleTypeKey;
    QStringList tickedPatternFiles; // MIDs of the ticked pattern files of a marker
    bool patternListShown = false;
};

// The current work item of the main window, which prefills the new-file dialog.
struct CurrentWorkItem
{
    QString sheetNo;
    QString styleNo;
    QString styleType;
    QString styleSeries;
};

// Registers files that have no record yet as records of TBX_File: with the new-file
// dialog (UploadFileAfterWatch) or without (UploadChangedFile, RegisterFileRecord).
class FileRegistration : public QObject
{
    Q_OBJECT

public:
    // The new-file dialog: true on OK with the values filled in.
    using NewFileDialog = std::function<bool(NewFileValues &values)>;

    explicit FileRegistration(SourceDeletion &deletion, QObject *parent = nullptr);

    void setNewFileDialog(const NewFileDialog &dialog) { m_dialog = dialog; }
    void setCurrentWorkItem(const CurrentWorkItem &item) { m_workItem = item; }
    // AutoInfo switches of the main window.
    bool DelPrjAfterSavePla = false;
    QString FileLoadDir;
    bool SyncShowTemplateInfo = false;
    // The main window's numbered texts (toasts, action log).
    QStringList WindowTexts = MainFrmTexts::builtIn();

    void UploadFileAfterWatch(const QString &file);
    // The key of the file's row (empty when not stored); registered tells whether the row
    // is new.
    QString UploadChangedFile(const QString &file, bool makeThumbnail, bool *registered = nullptr);
    QString RegisterFileRecord(const QString &file, bool makeThumbnail);

signals:
    // A record was written for the file (the quick file operations follow it).
    void fileStored(const QString &path, const QString &mid);
    // WM_TASKS_CHANGED: the open-task count is to be refreshed.
    void tasksChanged();
    // A new pattern file was registered to a sheet: it becomes the current sheet, shown in the
    // sheet view when showSheet (SyncShowTemplateInfo).
    void sheetRegistered(const QString &sheetMid, bool showSheet);

private:
    void writeRegisteredFile(const NewFileValues &values, const QString &file);

    SourceDeletion &m_deletion;
    NewFileDialog m_dialog;
    CurrentWorkItem m_workItem;
};
