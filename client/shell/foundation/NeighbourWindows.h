#pragma once

#include "NewDrawingSheetChoice.h"
#include "PendingSheetContext.h"
#include "SheetDetails.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

// The standard dialogs and stand-ins behind the defaults below.
QWidget *CreatePlaceholderBrowser(QWidget *owner);
bool BrowseWithFolderDialog(const QString &title, const QString &root, QString &folder);
bool AskWithWarningBox(const QString &text);
bool AskWithOkCancelWarning(const QString &text);
QString ChooseWithFileDialog(const QString &title, const QString &filter);
std::shared_ptr<void> ShowWaitCursor();

// The windows and standard dialogs of the data browser, the template sheets and the main
// window that the shared record routines open (tests replace the dialogs). Those areas
// install their openers here when they are built; until then each opener does the least its
// callers rely on ("none yet": nothing is shown and the result is a cancel).
struct NeighbourWindows
{
    // Folder browser BrowseForFolder (title, root, folder in and out): a folder dialog.
    std::function<bool(const QString &title, const QString &root, QString &folder)> browseForFolder =
        &BrowseWithFolderDialog;
    // A warning with Yes and Cancel: true for Yes.
    std::function<bool(const QString &text)> askYesCancel = &AskWithWarningBox;
    // A warning with OK and Cancel: true for OK.
    std::function<bool(const QString &text)> askOkCancel = &AskWithOkCancelWarning;
    // A program file chosen by the user (title, filter); empty when cancelled.
    std::function<QString(const QString &title, const QString &filter)> chooseProgram = &ChooseWithFileDialog;
    // User picker TSysUserFrm in its mode ('Design', 'Plate', 'Template' or empty for all
    // users) with the caption (empty: its own): the chosen user's cUserName; empty when
    // cancelled. Installed by the template-sheet windows.
    std::function<QString(QWidget *parent, const QString &mode, const QString &caption)> pickUser =
        [](QWidget *, const QString &, const QString &) { return QString(); };
    // Material picker TMaterialFrm in picking mode: true on OK with the ticked keys. Installed
    // by the template-sheet windows.
    std::function<bool(const QString &caption, QStringList &pickedKeys)> pickMaterials =
        [](const QString &, QStringList &) { return false; };
    // Cutting tables TCuttingTableFrm of a marker file (its key), modal. Installed by the
    // template-sheet windows.
    std::function<void(const QString &caption, const QString &sheetKey)> openCuttingTables =
        [](const QString &, const QString &) {};
    // Template-sheet editor TSizeFrm for one sheet, modal, behind the waiting window. Installed by the data
    // browser.
    std::function<void(const QString &sheetKey, int openMode)> openSheetEditor = [](const QString &, int) {};
    // Sync-state list TSyncStateFrm over the statement and its values. Installed by the data browser.
    std::function<void(const QString &statement, const QVariantList &values)> openSyncStates =
        [](const QString &, const QVariantList &) {};
    // The data browser's switch to the pattern side, for a file it is sent to: 0 when no switch
    // is needed (the browser is not in login mode 2), 1 when it can switch, 2 when its pattern
    // button is disabled; and the switch itself. Installed by the data browser while it is open.
    std::function<int()> browserPatternSwitch = [] { return 0; };
    std::function<void()> pressBrowserSwitch = [] {};
    // Associated files TAssociatedFileFrm over the statement: true with the chosen file's
    // name and key.
    std::function<bool(const QString &statement, const QVariantList &values, QString &name, QString &key)>
        pickAssociatedFile =
            [](const QString &, const QVariantList &, QString &, QString &) { return false; };
    // The waiting window TWaitLoadingFrm over a long piece of work, closed when the last
    // copy of the guard goes, on every path. Until that window is built: the wait cursor.
    std::function<std::shared_ptr<void>()> waitLoading = &ShowWaitCursor;
    // The main window sends the data browser WM_BROWSER_REFRESH (1267) synchronously, when the
    // browser is open; installed by the client's start with the main window.
    std::function<void()> refreshDataBrowser = [] {};
    // The data browser selects the file (WM_LOCATE_FILE); installed by the data browser.
    std::function<void(const QString &name, const QString &key)> locateFile = [](const QString &,
                                                                                 const QString &) {};
    // Work items TPublicFrm2 on its page "自取工作 - 板单信息" (false) or "后续工作项" (true). Installed by
    // the client's start.
    std::function<void(bool followUp)> openWorkItems = [](bool) {};
    // Picture viewer TPictrue: the pictures of one owner, the first shown read-only; metafile
    // when they are metafiles. Installed by the client's start (InstallPictureViewer).
    std::function<void(const QList<QByteArray> &pictures, const QString &caption, bool metafile)>
        showPictures = [](const QList<QByteArray> &, const QString &, bool) {};
    // Settings centre (OpenSettingsCentre); the client's start installs it with the main window.
    std::function<void()> openSettingsCentre = [] {};
    // Support chat of the distributor (the main window's support button). None yet: empty,
    // and the support button is disabled while it is.
    std::function<void()> openSupportChat;
    // The main window's list of files waiting for deletion: take the path off it. Installed by
    // the main window's disk watching.
    std::function<void(const QString &path)> keepPendingDelete = [](const QString &) {};
    // The main window resets its quick buttons (backup, version, audit lock) when they stand
    // on the file. Installed by the client's start with the main window.
    std::function<void(const QString &fileKey)> resetQuickButtonsFor = [](const QString &) {};
    // The main window's last opened sheet (caption, key). None yet.
    std::function<void(const QString &caption, const QString &key)> setLastOpenedSheet =
        [](const QString &, const QString &) {};
    // Template-sheet dialog TPublicFrm on page 5 "新增工艺开发" with the caption and its link
    // "上传款式图" shown: true on OK with the choice. Installed by the sheet windows.
    std::function<bool(const QString &caption, NewDrawingSheetChoice &choice)> chooseNewDrawingSheet =
        [](const QString &, NewDrawingSheetChoice &) { return false; };
    // TPublicFrm on page "绑定" (mode 22) with the caption and, when numberButton, the
    // button "生成": true on OK with the typed sheet and style numbers (both prefilled), for a
    // new sheet. Installed by the sheet windows.
    std::function<bool(const QString &caption, bool numberButton, QString &sheetNo, QString &styleNo)>
        bindSheetNumber = [](const QString &, bool, QString &, QString &) { return false; };
    // TPublicFrm on page "批量上传Excel文件" (mode 21) over the new attachment rows (keys of
    // JqFileStorage) with the sheet numbers as choices: the number of rows it bound after OK,
    // -1 after Cancel. Installed by the sheet windows.
    std::function<int(const QString &caption, const QStringList &attachmentKeys,
                      const QStringList &sheetNumbers)>
        bindSpreadsheets = [](const QString &, const QStringList &, const QStringList &) { return -1; };
    // TPublicFrm on page "请完善板单信息" (mode 27): true on OK with the page's fields in
    // details (prefilled). Installed by the sheet windows.
    std::function<bool(SheetDetails &details)> completeSheetDetails = [](SheetDetails &) { return false; };
    // TPublicFrm on page "设计文件" (mode 27) for a file of the extension: true on OK with the
    // typed name, with the extension, in fileName. Installed by the sheet windows.
    std::function<bool(const QString &extension, QString &fileName)> nameDesignFile =
        [](const QString &, QString &) { return false; };
    // TPublicFrm's category-tree page (mode 1) with the caption, rooted at the type name. Installed by the
    // template-sheet windows.
    std::function<void(const QString &caption, const QString &rootTypeName)> editCategoryTree =
        [](const QString &, const QString &) {};
    // TPublicFrm on page 6 "编辑备注": the memo shows text, the pick list the recent values; true
    // on OK with the memo's text in text. Installed by the template-sheet windows.
    std::function<bool(QString &text, const QStringList &recentValues)> editRemark =
        [](QString &, const QStringList &) { return false; };
    // Basic units TBasicUnitFrm for upkeep, modal. Installed by the template-sheet windows.
    std::function<void()> keepBasicUnits = [] {};
    // Materials TMaterialFrm ("面料辅料") for upkeep, modal (ShowMaterials). Installed by the
    // template-sheet windows.
    std::function<void()> keepMaterials = [] {};
    // Notice settings TNotificationDefineFrm, modal. Installed by the client's start.
    std::function<void()> showNoticeSettings = [] {};
    // Customers TCustomersFrm for upkeep with the caption, modal. Installed by the template-sheet windows.
    std::function<void(const QString &caption)> keepCustomers = [](const QString &) {};
    // TPublicFrm on its page "选择颜色尺码": the basic colours and sizes for upkeep. Installed by the
    // template-sheet windows.
    std::function<void()> keepColoursAndSizes = [] {};
    // Size templates TSizeTemplateFrm for upkeep (no ticks, no OK), modal. Installed by the template-sheet
    // windows.
    std::function<void()> keepSizeTemplates = [] {};
    // Template-sheet editor TSizeFrm for changes of one sheet (edit state "dsEdit"), modal.
    // Installed by the template-sheet windows.
    std::function<void(const QString &sheetKey, const QString &editState, const QString &caption)> editSheet =
        [](const QString &, const QString &, const QString &) {};
    // Output-print records TOutputPrintRecordFrm, modal: captioned with its own caption, " - "
    // and the file name, listing the statement's rows. Installed by the data browser.
    std::function<void(const QString &fileName, const QString &statement, const QVariantList &values)>
        showOutputPrintRecords = [](const QString &, const QString &, const QVariantList &) {};
    // Exception records TTemplateExceptionFrm ("异样记录") of a row, mode 0 or 1, modal. Installed by the
    // data browser.
    std::function<void(const QString &rowKey, int mode, const QString &caption, const QString &statement,
                       const QVariantList &values)>
        showExceptionRecords =
            [](const QString &, int, const QString &, const QString &, const QVariantList &) {};
    // Marker-program chooser TOpenMarkFrm ("打开排料程序"): the title and one line per program,
    // modal. Installed by the data browser.
    std::function<void(const QString &title, const QStringList &lines)> chooseMarkerProgram =
        [](const QString &, const QStringList &) {};
    // Pattern-file download dialog TDownloadPatternFilesFrm with the caption, modal. Installed by the
    // client's start.
    std::function<void(const QString &caption)> downloadPatternFiles = [](const QString &) {};
    // Attachments TAccessoryFrm of an owner ("cfPlate" or "cfTemplate"), modal, its list
    // empty at the start. Installed by the client's start.
    std::function<void(const QString &ownerKey, const QString &ownerKind)> showAttachments =
        [](const QString &, const QString &) {};
    // The main window's pending sheet context. None yet (not set).
    std::function<PendingSheetContext()> pendingSheetContext = [] { return PendingSheetContext(); };
    // A picture file chosen by the user (title, filter); empty when cancelled.
    std::function<QString(const QString &title, const QString &filter)> choosePicture = &ChooseWithFileDialog;
    // The data browser TDetailFrm, created once by the main window, which owns it; it takes
    // the browser messages (WM_TASK_COUNT_SHOWN, WM_BROWSER_REFRESH, ...) as events. Until
    // the data browser is built: an empty window of that name that ignores them.
    std::function<QWidget *(QWidget *owner)> createDataBrowser = &CreatePlaceholderBrowser;
    // Rollback dialog TOverrideFilesFrm behind THooliganFrm, for the refused changes of this
    // user at that address and computer. Installed by the data browser.
    std::function<void(QWidget *owner, const QString &address, const QString &computer)>
        offerRefusedChangesRollback = [](QWidget *, const QString &, const QString &) {};
    // Local-file delete dialog TDeleteFileFrm over the user's file records of the day
    // (statement and values), shown when the list has rows. Installed by the data browser.
    std::function<void(const QString &statement, const QVariantList &values)> offerLocalFileDeletion =
        [](const QString &, const QVariantList &) {};
    // Capture editor TCaptureFrm, modal; installed by the client's start with the main window.
    std::function<void()> openCaptureEditor = [] {};
    // A capture for a cutting table: the capture editor run in the main window's capture
    // mode; the saved picture's path, empty when none was saved. Installed by the client's
    // start with the main window.
    std::function<QString()> captureForCuttingTable = [] { return QString(); };
    // Help page of the settings centre TGuideFrm ("电子文档主页"), modal (OpenGuideHelp);
    // installed by the client's start with the main window.
    std::function<void()> openSettingsHelp = [] {};
    // The follow-up work items' count (Qry_TemplateTask); -1 while that window is not built,
    // and the open-task count stands in.
    std::function<int()> countFollowUpWorkItems = [] { return -1; };
    // Template-sheet window TSizeFrm in hand-over mode for the sheet, modal, with the caption
    // suffix. Installed by the template-sheet windows.
    std::function<void(QWidget *owner, const QString &sheetKey, const QString &captionSuffix)>
        showHandedOverSheet = [](QWidget *, const QString &, const QString &) {};
    // Style picture of the style number in the picture viewer TPictrue, pinned: the viewer's
    // frame, or an empty rectangle when there is no viewer. Installed by the client's start.
    std::function<QRect(const QString &styleNo)> showStylePicture = [](const QString &) { return QRect(); };
    // Size chart TSubTableInfoOfTemplateFrm of the sheet (refreshed when asked) at that left,
    // top (none: where it stands) and width, shown in front. Installed by the template sheets.
    std::function<void(const QString &sheetKey, bool refresh, int left, std::optional<int> top, int width)>
        showSizeChart = [](const QString &, bool, int, std::optional<int>, int) {};
    // TPublicFrm on page 0 "附件分类" for the attachments: the picks offered, any text taken,
    // text preselected; true on OK with the text in text. Installed by the sheet windows.
    std::function<bool(const QString &caption, const QStringList &picks, QString &text)>
        chooseAttachmentCategory = [](const QString &, const QStringList &, QString &) { return false; };
    // The main window's watcher of the attachment folder off or on (WM_ACCESSORY_WATCH_OFF /
    // WM_ACCESSORY_WATCH_ON), done when it returns. Installed by the main window's disk watching.
    std::function<void(bool on)> setAccessoryWatch = [](bool) {};
    // The main window deletes the uploaded local files when it is set to (DeleteSourcesAfterUpload).
    // Installed by the main window's disk watching.
    std::function<void(const QStringList &paths)> deleteSourcesAfterUpload = [](const QStringList &) {};
    // Runs the handler, for the receiver's life, whenever the attachment watcher stored a
    // changed copy back. Installed by the main window's disk watching.
    std::function<void(QObject *receiver, const std::function<void()> &handler)> watchAttachmentChanges =
        [](QObject *, const std::function<void()> &) {};
};

// The openers of the run.
NeighbourWindows &Neighbours();
