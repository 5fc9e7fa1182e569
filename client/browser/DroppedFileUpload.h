#pragma once

#include "DroppedFileWalk.h"

#include <QStringList>

#include <functional>

class TDataModule2;

// What the drop handling takes from the data browser and the main window: the login state,
// the window's numbered texts, the file steps of the main window, the dialogs and the
// window's answers. The dialogs default to the client's own.
struct DropUploadContext
{
    DropUploadContext(TDataModule2 &data, QStringList formTexts);

    TDataModule2 &data;
    QStringList formTexts; // the window's Ary_Txt

    DroppedFileWalk::Upload uploadFile = [](const QString &, bool, bool &registered) {
        registered = false;
        return QString();
    };
    // Removes local files after their upload when the user's setting asks for it.
    std::function<void(const QStringList &files)> deleteSourcesAfterUpload = [](const QStringList &) {};
    // The file-details window over the stored rows: true after its save.
    std::function<bool(const QStringList &keys)> editFileInfo;
    // The shell's question (kind 2) with its caption: true on OK.
    std::function<bool(const QString &text, const QString &caption)> confirm;
    // A warning with Yes and Cancel: true for Yes.
    std::function<bool(const QString &text)> askYesCancel;
    // The window shows the uploaded files: the filter applied again, the first key located.
    std::function<void(const QString &firstKey)> showUploadedFiles = [](const QString &) {};
    // The window shows the sheet that got an attachment (WM_BROWSER_REFRESH, then the row).
    std::function<void(const QString &sheetKey)> showSheet = [](const QString &) {};
    // The window's list is filtered again (WM_BROWSER_REFRESH).
    std::function<void()> refreshList = [] {};
    // The four-grid view shows the style's files again (the style tree's selection re-run).
    std::function<void()> showStyleFiles = [] {};

    QString formText(int index) const { return formTexts.value(index); }
};

// Uploads of files dropped on the data browser: files and folders on the file list become
// rows of TBX_File and are completed in the file-details window; spreadsheets on a sheet
// become its attachments (JqFileStorage), several at once bound in the batch dialog.
class DroppedFileUpload
{
public:
    explicit DroppedFileUpload(DropUploadContext &context);

    // The enabled extensions of the user.
    QStringList EnabledExtensions() const;
    DroppedFileWalk UploadDroppedFiles(const QStringList &dropped, const QStringList &extensions) const;
    // The file-details window over the walk's rows. After its Cancel the pattern rows this drop
    // registered are deleted and the walk holds the rows that remain. The kept count.
    int EditUploadedFileInfo(DroppedFileWalk &walk) const;
    // A drop on the file list.
    void FileGridDrop(const QStringList &dropped) const;
    // A drop on the four-grid view's pattern grid; mayDevelop: the pattern-development
    // function is open to the user.
    void PatternGridDrop(const QStringList &dropped, bool mayDevelop) const;
    // A drop on the sheet (its key, empty without one, and the style number to prefill).
    void UploadSheetAttachments(const QStringList &dropped, const QString &sheetKey,
                                const QString &styleNo) const;
    void UploadSpreadsheetBatch(const QStringList &files, bool limitOn, int limitKb) const;

private:
    // The stored rows of the drop after the file-details window; the local sources go when
    // rows were kept. The kept count.
    int keepUploaded(DroppedFileWalk &walk) const;
    void attachToNewSheet(const QString &file, const QString &styleNo) const;

    DropUploadContext &m_context;
};
