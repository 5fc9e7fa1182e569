/*
 * Answers the material dialogs' requests from the application object, the active document, the
 * main frame and the shared fabric editor. It keeps no state of its own: values are looked up at
 * the moment of the call, so an answer can change when the user activates another drawing. Where
 * no drawing or main frame exists, the calls that need one do nothing or return an empty result.
 * The fabric calls belong together: EditFabric runs the one shared CFabricEditDlg, and the variant
 * calls then read, relabel or empty the image list which that same instance holds.
 */
#include "ShellMaterialContext.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/colours/CStandardColorDlg.h"
#include "draw/imaging/fabric/CFabricEditDlg.h"

CSQLDataSetBase &ShellMaterialContext::DataSet()
{
    return theApp.m_dataSet;
}

QString ShellMaterialContext::UserCode() const
{
    return theApp.m_strUserCode;
}

QString ShellMaterialContext::BranchCode() const
{
    return theApp.m_strBranchCode;
}

QString ShellMaterialContext::ProgramFolder() const
{
    return theApp.m_strProgramFolder;
}

void ShellMaterialContext::ShowPopupMessage(int skin, const QString &title, const QString &message,
                                            const QString &caption)
{
    theApp.ShowPopupMessage(skin, title, message, caption, 0, 0, 0, 0, 0);
}

bool ShellMaterialContext::HasActiveDocument() const
{
    return AfxGetActiveDoc() != nullptr;
}

void ShellMaterialContext::MarkActiveDocumentChanged()
{
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        document->SetModifiedFlag(true);
}

void ShellMaterialContext::SaveActiveStyleTask()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    // Documents whose type is not 1 are passed over silently; the caller gets no sign that nothing
    // was saved.
    if (document && document->m_nDocType == 1)
        document->SaveStyleTask();
}

void ShellMaterialContext::AddTemporaryRegion(const FillColorRegion &region)
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    // An active document is not enough here: without an active tool view the region is dropped and
    // the document stays unmarked.
    if (!document || !AfxGetActiveToolView())
        return;
    document->Layer().AddTempRegion(region);
    // Runs after the region has been added, so that the layer already holds it when the temporary
    // save is made.
    document->Layer().DaoTempFileSave(1, 0, QString());
    document->SetModifiedFlag(true);
}

QString ShellMaterialContext::ActiveDesignTaskKey() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? document->m_strDesignTaskMID : QString();
}

void ShellMaterialContext::SetCurrentThemePosition(int group, int theme)
{
    if (CMainFrame *frame = theApp.m_pMainWnd) {
        frame->m_nCurrentThemeGroup = group;
        frame->m_nCurrentTheme = theme;
    }
}

QString ShellMaterialContext::PictureExtension() const
{
    return theApp.m_strPicExt;
}

void ShellMaterialContext::SetPictureExtension(const QString &extension)
{
    theApp.m_strPicExt = extension;
}

QString ShellMaterialContext::ChoosePictureFile(const QString &filter, QWidget *parent)
{
    // The chooser is a callable that may be unset; an empty string then comes back, as if no file
    // had been named.
    return theApp.m_choosePicture ? theApp.m_choosePicture(filter, parent) : QString();
}

std::optional<StandardColourChoice> ShellMaterialContext::ChooseStandardColour(QWidget *parent)
{
    // The dialog is built on the colours the main frame owns, so there is nothing to pick from
    // before that frame exists.
    if (!theApp.m_pMainWnd)
        return std::nullopt;
    CStandardColorDlg dialog(theApp.m_pMainWnd->Colours(), parent);
    if (dialog.DoModal() != CStandardColorDlg::ResultPicked)
        return std::nullopt;
    return StandardColourChoice{dialog.m_strColorNo, dialog.m_strColorEN, dialog.m_strColorSystem,
                                unsigned(dialog.m_crColor)};
}

std::optional<FabricEditResult> ShellMaterialContext::EditFabric(const QString &sourcePath,
                                                                 const QString &materialNo, QWidget *)
{
    CFabricEditDlg &fabric = CFabricEditDlg::GetInstance();
    // m_strPicturePath carries data both ways: it is the source picture going in and is read again
    // as the result once the dialog reports ResultSaved. Because the instance is shared, both
    // fields are set anew before the dialog runs.
    fabric.m_strPicturePath = sourcePath;
    fabric.m_strLabelPrefix = materialNo;
    if (fabric.DoModal() != CFabricEditDlg::ResultSaved)
        return std::nullopt;
    return FabricEditResult{fabric.m_strPicturePath, fabric.m_strSecondPicturePath};
}

QList<FabricVariant> ShellMaterialContext::FabricVariants() const
{
    QList<FabricVariant> variants;
    for (const FabricImageEntry &entry : CFabricEditDlg::GetInstance().ImageList())
        variants.append({entry.image, entry.colorNo, entry.colorSystem, entry.colorName, entry.label});
    return variants;
}

void ShellMaterialContext::SetFabricVariants(const QList<FabricVariant> &variants)
{
    QList<FabricImageEntry> &entries = CFabricEditDlg::GetInstance().ImageList();
    // Variants are matched to images by position, so the caller must keep the order FabricVariants
    // gave. The shorter list sets the limit: with 5 variants and 3 images, the first 3 images are
    // relabelled and the other 2 variants are ignored. The images themselves are not touched, and
    // no entry is added or removed.
    for (int i = 0; i < variants.size() && i < entries.size(); ++i) {
        entries[i].colorNo = variants[i].colorNo;
        entries[i].colorSystem = variants[i].colorSystem;
        entries[i].colorName = variants[i].color;
        entries[i].label = variants[i].code;
    }
}

void ShellMaterialContext::ClearFabricVariants()
{
    CFabricEditDlg::GetInstance().ClearImageList();
}

void ShellMaterialContext::RepaintMainWindow()
{
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->repaint();
}

void ShellMaterialContext::ShowStatementText(const QString &text, QWidget *parent)
{
    if (theApp.m_showStatement)
        theApp.m_showStatement(text, parent);
}

QString ShellMaterialContext::ActiveThemePlateKey() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? document->m_strBoardKey : QString();
}
