#include "ShellMaterialContext.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/colours/CStandardColorDlg.h"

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
    if (document && document->m_nDocType == 1)
        document->SaveStyleTask();
}

void ShellMaterialContext::AddTemporaryRegion(const FillColorRegion &region)
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || !AfxGetActiveToolView())
        return;
    document->Layer().AddTempRegion(region);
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
    return theApp.m_choosePicture ? theApp.m_choosePicture(filter, parent) : QString();
}

std::optional<StandardColourChoice> ShellMaterialContext::ChooseStandardColour(QWidget *parent)
{
    if (!theApp.m_pMainWnd)
        return std::nullopt;
    CStandardColorDlg dialog(theApp.m_pMainWnd->Colours(), parent);
    if (dialog.DoModal() != CStandardColorDlg::ResultPicked)
        return std::nullopt;
    return StandardColourChoice{dialog.m_strColorNo, dialog.m_strColorEN, dialog.m_strColorSystem,
                                unsigned(dialog.m_crColor)};
}
