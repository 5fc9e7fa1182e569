// The dialogs of document management that the shell opens. The program installs its own
// (draw/documents); without one nothing opens, a record open answers false, the document
// manager and the new-file sheet cancel and a save dialog cancels.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CBCGPBaseLanguageDlg;
class CQoViewHost;
class CSketchloomDoc;
class CZqPartDatas;
class PaneHost;
class QWidget;

class DocumentDialogs
{
public:
    virtual ~DocumentDialogs() = default;

    // CDocTreeManagerDlg::OpenRecord: opens the record into a new document.
    virtual bool OpenRecord(const QString &key, const QString &table, const QString &column,
                            const QString &kind, const QString &templateKey) = 0;
    // The theme plate of a theme or reference picture read again into its drawing, as the
    // plate is stored now; false when it cannot be.
    virtual bool ReopenThemePlate(CSketchloomDoc &document)
    {
        Q_UNUSED(document);
        return false;
    }
    // CDocTreeManagerDlg run modally (File Open): IDOK after it opened a record, otherwise
    // IDCANCEL with the application's cancel mark set.
    virtual int ManageDocuments() = 0;
    // CArrangeSheet: IDOK with the page that was active (0 style task, 1 CAPP task, 2 new
    // file), otherwise IDCANCEL; RunPageStep runs that page's own creation step.
    virtual int ArrangeNewFile(int &page) = 0;
    virtual void RunPageStep(int page) = 0;
    // CSaveDlg: stores the working file of the active document as a new record, or into the
    // task row the user picks, and binds the document to it; IDOK with the chosen file name,
    // otherwise IDCANCEL.
    virtual int SaveNewRecord(const QString &workingFile, QString &fileName) = 0;
    // CStyleMatchPaneDlg, the style-effect bar's panel (dialog 1122), not yet created; none
    // gives the bar an empty panel.
    virtual std::unique_ptr<CBCGPBaseLanguageDlg> CreateStyleMatchPane() = 0;
    // Loads the combination of the active drawing into the bar's panel made above.
    virtual void LoadCombination(CBCGPBaseLanguageDlg &pane) { Q_UNUSED(pane); }
    // The content of the frame's file-panel pane over the frame's pane host; none leaves the
    // pane empty.
    virtual QWidget *CreateFilePanelBar(PaneHost &) { return nullptr; }
    // Rebuilds the file panel from the open documents.
    virtual void RefreshFilePanel() {}
    // Draws the file panel's thumbnails again from their drawings as they are now.
    virtual void RepaintFilePanel() {}
    // The multi style-template save (dialog 1127), modeless, for parts read from dropped files.
    virtual void SaveStyleTemplates(CQoViewHost &, const QList<CZqPartDatas> &) {}
    // The style number query (dialog 904): 1102 with the chosen style keys, otherwise
    // cancelled.
    virtual int QueryStyles(QStringList &selection)
    {
        Q_UNUSED(selection);
        return 2;
    }
    // The employee picker (743) over owner; each of its two messages (1087, 1088) hands the
    // chosen person's name, code and key to take. Nothing opens without the program's dialogs.
    using PersonTaker = std::function<void(const QString &name, const QString &code, const QString &key)>;
    virtual void PickEmployee(QWidget *owner, const PersonTaker &take)
    {
        Q_UNUSED(owner);
        Q_UNUSED(take);
    }
};
