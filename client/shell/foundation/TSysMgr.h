#pragma once

#include "FormLanguage.h"
#include "GridLayouts.h"
#include "MessageBoxPresenter.h"
#include "MessageDisplay.h"
#include "ToastSettings.h"

#include <QHash>
#include <QStringList>
#include <memory>

class TMsnForm;

// The client's service object: the message catalogue, the three message operations,
// the folders excluded from disk watching, the page sizes of the paged queries, the
// fixed drives and the temporary folder. One instance for the run, reached by SysMgr().
// Page sizes and excluded folders are read from softconfig.ini on creation and written
// back on destruction.
class TSysMgr
{
public:
    explicit TSysMgr(const QString &programFolder);
    ~TSysMgr();
    void SaveSettings() const;
    TSysMgr(const TSysMgr &) = delete;
    TSysMgr &operator=(const TSysMgr &) = delete;

    QStringList Ary_Txt;
    QString FixedDrives;
    QStringList ExclusionList;
    QString TempDir;

    int PageSizeDesign = 20;
    int PageSizeFiles = 20;
    int PageSizeSheets = 20;
    int PageSizeFourGrid = 20;

    // Catalogue text by number; empty for a number outside the catalogue.
    QString Text(int index) const;
    // Rebuilds the catalogue: the built-in texts, then the overlay of the language file;
    // the language also serves the toasts from now on.
    void SetLanguageArr(const FormLanguage &language = {});

    // style 0 information toast, 1 warning box, 2 error box, 3 system-message toast.
    TMsnForm *ShowMSNPop(int style, int position, const QString &message, int delaySeconds);
    TMsnForm *SuccessMSNPop(const QString &message);
    void WarningMSNPop(const QString &message);
    void ErrorMSNPop(const QString &message);
    // A warning box, then a silent stop of the user's operation.
    [[noreturn]] void RefuseWith(const QString &message);
    QString DeletedConfirm() const;
    // The error display of database failures: catalogue text 10, then the provider's text.
    void ReportDatabaseError(const QString &providerText);
    // What grid layout stores show: catalogue text 45 as a toast, text 57 as an error box.
    GridLayouts::Messages GridLayoutMessages();

    // Folders compare without regard to case.
    void AddExcludedPath(const QString &folder);
    void RemoveExcludedPath(const QString &folder);
    bool IsExcludedPath(const QString &folder) const;
    // Waits the given seconds while the event loop runs, then removes the folder.
    void RemoveExcludedPathAfter(int seconds, const QString &folder);
    // Holds of the program's own work on a folder: it is excluded from the first hold to the
    // last release, unless it was on the list already, where it stays.
    void HoldExcludedPath(const QString &folder);
    void ReleaseExcludedPath(const QString &folder);

    const ToastSettings &toastSettings() const { return toast_; }
    MessageDisplay &messageDisplay() { return display_; }
    QString programFolder() const { return programFolder_; }

private:
    struct ExclusionHold
    {
        int count = 0;
        bool added = false;
    };

    QString programFolder_;
    QHash<QString, ExclusionHold> holds_;
    ToastSettings toast_;
    QtMessageBoxPresenter qtBoxes_;
    MessageDisplay display_;
};

// The run's service object, created on first use in the program folder.
TSysMgr &SysMgr();
